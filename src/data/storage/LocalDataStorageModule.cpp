/*
 * Keeps the slots in memory and writes them out as one whole text. save() changes the store and
 * asks for a write, which a main-thread task later turns into text and hands to the storage
 * thread. Opening reads the save and its backup, rescues what it can and moves unusable files
 * aside. Code that opens, deletes or changes the file calls finishPendingWrite() first, so that no
 * earlier write lands on top of its work.
 */
#include "data/storage/LocalDataStorageModule.h"

#include <ctime>

#include "data/constants/GameConstants.h"
#include "data/constants/PathManager.h"
#include "data/event/GameDataEvent.h"
#include "data/storage/SaveFileName.h"
#include "data/storage/SaveFileNotices.h"
#include "platform/core/Json.h"
#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/WallClock.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageRoots.h"
#include "util/LogTag.h"

namespace velku {

namespace {

constexpr const char* DEFAULT_USER_CODE = "default_uid";

// "unreadable-20261231-002946": when the file was found unusable, in UTC.
std::string unreadableLabel() {
  const std::time_t seconds = static_cast<std::time_t>(platform::wallClock().nowMs() / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return std::string("unreadable-") + stamp;
}

}  // namespace

LocalDataStorageModule::LocalDataStorageModule(platform::FileSystem& fileSystem)
    : fs_(fileSystem), userCode_([] { return std::string(DEFAULT_USER_CODE); }) {}

std::filesystem::path LocalDataStorageModule::fileFor(const std::string& userCode) const {
  return platform::StorageRoots::resolve(PathManager::LOCAL_DATA_PATH + saveFileName(userCode));
}

LocalDataStorageModule::~LocalDataStorageModule() {
  // The queued task does nothing once alive_ is gone, so a save still waiting would be lost
  // without this.
  if (writeScheduled_) finishPendingWrite();
}

void LocalDataStorageModule::init() { openSaveFile(); }

void LocalDataStorageModule::openSaveFile() {
  // Comes before file_ and store_ change: a waiting write belongs to the old file and the old
  // slots.
  finishPendingWrite();
  file_.emplace(fileFor(userCode_()), fs_);
  file_->removeTemporaries();
  store_ = nlohmann::json::object();
  backupStore_ = nlohmann::json::object();
  unusable_.clear();
  GameConstants::LOCALFILE_EXIST = false;
  if (!fs_.exists(file_->target())) return;  // a new player; the first save creates the file

  auto saved = readSave(file_->target());
  // Read even when the save itself is good, because backupSlot() serves these values later.
  auto backup = fs_.exists(file_->backup()) ? readSave(file_->backup()) : std::nullopt;
  if (saved && saved->unreadable.empty()) {
    store_ = std::move(saved->slots);
    if (backup) backupStore_ = std::move(backup->slots);
    GameConstants::LOCALFILE_EXIST = true;
    return;
  }
  moveAsideUnusable(file_->target());
  if (saved) {
    store_ = std::move(saved->slots);
    for (const auto& slot : saved->unreadable) {
      const bool inBackup = backup && backup->slots.contains(slot);
      // If "item" reads and "map" does not, the store gets the save's "item" and the backup's
      // "map". With no "map" in the backup either, the slot stays absent and loads as null.
      if (inBackup) store_[slot] = backup->slots[slot];
      platform::logWarning(LogTag::DATA_LOAD, "the slot \"" + slot + "\" does not read; " +
                                                  (inBackup ? "the backup's is used" : "it is left out"));
    }
    // Moved only now, since the loop above still reads these slots.
    if (backup) backupStore_ = std::move(backup->slots);
  } else if (backup) {
    // backupStore_ stays empty here: the backup's slots have become the store itself.
    store_ = std::move(backup->slots);
    platform::logWarning(LogTag::DATA_LOAD, "restored the backup " + file_->backup().string());
  } else {
    // backup is also null when there was no such file, so existence is asked again. Returning
    // below leaves LOCALFILE_EXIST false, as for a new player.
    if (fs_.exists(file_->backup())) moveAsideUnusable(file_->backup());
    platform::logError(LogTag::DATA_LOAD, "no usable save in " + file_->target().parent_path().string() + "; starting empty");
    SaveFileNotices::setAside(true);
    return;
  }
  GameConstants::LOCALFILE_EXIST = true;
  SaveFileNotices::setAside(false);
}

std::optional<SaveFileSlots> LocalDataStorageModule::readSave(const std::filesystem::path& file) {
  std::string text;
  if (auto error = fs_.readAll(file, text)) {
    platform::logError(LogTag::DATA_LOAD, "cannot read " + file.string() + ": " + error.message());
    return std::nullopt;
  }
  auto read = readSaveFileText(text);
  if (!read) platform::logError(LogTag::DATA_LOAD, file.string() + " does not hold a JSON object");
  return read;
}

void LocalDataStorageModule::moveAsideUnusable(const std::filesystem::path& file) {
  // Listed before the attempt, so that a file that cannot be moved now is tried again by
  // writeNow().
  unusable_.push_back(file);
  moveAsidePending();
}

bool LocalDataStorageModule::moveAsidePending() {
  while (!unusable_.empty()) {
    std::error_code error;
    const auto aside = file_->moveAside(unusable_.back(), unreadableLabel(), error);
    if (!aside) {
      platform::logError(LogTag::DATA_SAVE, "cannot move " + unusable_.back().string() + " aside: " + error.message());
      return false;
    }
    platform::logWarning(LogTag::DATA_LOAD, "kept the unusable " + unusable_.back().string() + " as " + aside->string());
    // Dropped only after its move worked; a failure above leaves this file and those before it in
    // the list.
    unusable_.pop_back();
  }
  return true;
}

void LocalDataStorageModule::save(const std::string& target, const nlohmann::json& data, StorageCallback) {
  store_[target] = data;
  writeStore();
  // Success means that the store has the value, not that it is on disk; a failed write shows up
  // later, in the log and the notice.
  sendSuccess(data);
}

void LocalDataStorageModule::load(const std::string& target, const nlohmann::json&, StorageCallback callback) {
  // A copy, so a callback that saves to the same slot does not change what the event carries.
  const nlohmann::json value = slotValue(target);
  if (callback) callback(value);
  sendSuccess(value);
}

void LocalDataStorageModule::deleteStore() {
  // A write still on its way to the storage thread would otherwise bring the file back after it is
  // deleted.
  finishPendingWrite();
  store_ = nlohmann::json::object();
  backupStore_ = nlohmann::json::object();
  // The live values are no longer written after this until their owners bind them again.
  liveSlots_.clear();
  unusable_.clear();
  if (file_) {
    if (auto error = file_->removeWithBackup())
      platform::logError(LogTag::DATA_SAVE, "cannot delete " + file_->target().string() + ": " + error.message());
  }
}

void LocalDataStorageModule::reset() {
  deleteStore();
  // The user code is asked for again, as it may differ from the one the file was opened with.
  file_.emplace(fileFor(userCode_()), fs_);
  writeStore();
  sendSuccess(nullptr);
}

void LocalDataStorageModule::wipe() {
  deleteStore();
  file_.reset();
  // writeStore() returns early on this flag, and nothing sets it back.
  wiped_ = true;
  platform::logInfo(LogTag::DATA_SAVE, "the save is wiped; nothing more is saved in this run");
}

std::string LocalDataStorageModule::JsonStringify() const {
  // Text that is not UTF-8 must not stop a save: it is written with replacement characters.
  auto text = [](const nlohmann::json& store) { return store.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); };
  if (liveSlots_.empty()) return text(store_);
  nlohmann::json store = store_;
  // Laid over a copy, read at this moment: with 1 in store_ and 2 in the live value, the file gets
  // 2 and store_ keeps 1.
  for (const auto& [slot, value] : liveSlots_) store[slot] = *value;
  return text(store);
}

void LocalDataStorageModule::sync(const std::string&, const std::function<void()>& callback) {
  finishPendingWrite();
  if (wiped_) {
    if (callback) callback();
    return;
  }
  // The store carries over to the new name; the file of the former code is left where it is.
  file_.emplace(fileFor(userCode_()), fs_);
  writeStore();
  if (callback) callback();
}

void LocalDataStorageModule::bindLiveSlot(const std::string& target, std::shared_ptr<const nlohmann::json> value) {
  liveSlots_[target] = std::move(value);
}

nlohmann::json LocalDataStorageModule::backupSlot(const std::string& target) const {
  auto stored = backupStore_.find(target);
  return stored != backupStore_.end() ? *stored : nlohmann::json();
}

nlohmann::json LocalDataStorageModule::slotValue(const std::string& target) const {
  // A bound slot answers with its live value, even if save() has put another one in store_.
  if (auto live = liveSlots_.find(target); live != liveSlots_.end()) return *live->second;
  auto stored = store_.find(target);
  return stored != store_.end() ? *stored : nlohmann::json();
}

void LocalDataStorageModule::writeStore() {
  // With three saves in one frame, the first posts the task and the other two find the flag set;
  // the one write carries all three values.
  if (writeScheduled_ || wiped_) return;
  writeScheduled_ = true;
  platform::MainThreadQueue::instance().post([this, alive = std::weak_ptr<int>(alive_)] {
    // finishPendingWrite() may have done this write already; the cleared flag then makes the task
    // do nothing.
    if (!alive.expired() && writeScheduled_) writeNow();
  });
}

void LocalDataStorageModule::writeNow() {
  // Cleared before the early returns below, so that a later save can ask for a write again.
  writeScheduled_ = false;
  if (!file_) {
    platform::logError(LogTag::DATA_SAVE, "save before the save file was opened; kept in memory only");
    return;
  }
  if (!unusable_.empty()) {
    platform::waitForStorageThread();  // the file system is only used from one thread at a time
    if (!moveAsidePending()) {
      platform::logError(LogTag::DATA_SAVE, "not saved: an unusable save is still in the way");
      return;
    }
  }
  // The text is made here, on the calling thread, so the storage thread never reads the store or
  // live values while they change. The task holds its own copies and does not touch the module.
  platform::runOnStorageThread([file = *file_, text = JsonStringify(), failing = failing_]() mutable {
    auto error = file.write(text);
    if (!error) return failing->store(false);
    platform::logError(LogTag::DATA_SAVE, "cannot save " + file.target().string() + ": " + error.message() +
                                              "; the next save tries again");
    // Told once, and again only after a save has gone through.
    if (!failing->exchange(true))
      platform::MainThreadQueue::instance().post([] { SaveFileNotices::saveFailed(); });
  });
}

void LocalDataStorageModule::finishPendingWrite() {
  if (writeScheduled_) writeNow();
  // Waits even when nothing was scheduled, since a write handed over earlier may still be running.
  platform::waitForStorageThread();
}

void LocalDataStorageModule::sendSuccess(const nlohmann::json& data) {
  GameDataEvent event(GameDataEvent::DATA_ACTION_SUCCESS, data);
  dispatchEvent(event);
}

}  // namespace velku
