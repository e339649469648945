#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/storage/AbstractDataStorageModule.h"
#include "data/storage/SaveFileReader.h"
#include "platform/storage/AtomicFile.h"

namespace velku {

// The save file: one JSON object of slots in "configs/" of the private storage folder, named by the
// user code. The saves of one frame make one write of the whole file, done on the storage thread
// after the frame (in the order asked): it replaces the file in one step, keeping the previous save
// as "<name>.bak". A file that cannot be used is never written over: it is moved
// aside as "<name>.unreadable-<time>"; the slots of it that read are kept, the others taken from
// the backup. A failed write is logged and leaves the value in the store; the next save writes it
// again. The player is told when a save is set aside or cannot be written.
class LocalDataStorageModule : public AbstractDataStorageModule {
 public:
  using UserCodeSource = std::function<std::string()>;

  explicit LocalDataStorageModule(platform::FileSystem& fileSystem = platform::FileSystem::real());
  // Writes a save still waiting for the end of the frame, and waits for it.
  ~LocalDataStorageModule() override;
  LocalDataStorageModule(const LocalDataStorageModule&) = delete;
  LocalDataStorageModule& operator=(const LocalDataStorageModule&) = delete;

  // Opens the save file of the current user code; sets GameConstants::LOCALFILE_EXIST.
  void init() override;
  // Sets the slot and asks for the file to be written after this frame, then sends DATA_ACTION_SUCCESS with the data; the
  // callback is not called.
  void save(const std::string& target, const nlohmann::json& data, StorageCallback callback = {}) override;
  // Calls back at once with the slot's value (null when absent), then sends DATA_ACTION_SUCCESS.
  void load(const std::string& target, const nlohmann::json& args = nullptr, StorageCallback callback = {}) override;
  // Empties the store, deletes the current file and starts the file of the current user code with "{}".
  void reset() override;
  // Ends the player's save on this device: empties the store and deletes the file with its backup,
  // and nothing is written again in this run, so the next start is a new player's.
  void wipe();
  bool isWiped() const { return wiped_; }

  // The backup's value of the slot, as it was when the save file was opened; null when absent.
  // For a slot whose value in the save does not read.
  nlohmann::json backupSlot(const std::string& target) const;

  std::string JsonStringify() const;
  // Writes the whole store to the file of the current user code, which becomes the save file.
  void sync(const std::string& ignored, const std::function<void()>& callback);

  // Makes the slot a view of its owner's live value: from now on every write of the file, for
  // whatever slot, carries that value's contents at the time. For the maps that their managers
  // keep live (inventory, option flags, milestones).
  void bindLiveSlot(const std::string& target, std::shared_ptr<const nlohmann::json> value);

  // Where the player's code comes from; "default_uid" until set.
  void setUserCodeSource(UserCodeSource source) { userCode_ = std::move(source); }

 private:
  void openSaveFile();
  std::optional<SaveFileSlots> readSave(const std::filesystem::path& file);
  void moveAsideUnusable(const std::filesystem::path& file);
  bool moveAsidePending();
  // Asks for one write of the whole store when the frame's work is done.
  void writeStore();
  void writeNow();
  // Before the file is read, removed or changed: the writes asked for are done first.
  void finishPendingWrite();
  // Forgets every slot and deletes the save file and its backup.
  void deleteStore();
  nlohmann::json slotValue(const std::string& target) const;
  std::filesystem::path fileFor(const std::string& userCode) const;
  void sendSuccess(const nlohmann::json& data);

  platform::FileSystem& fs_;
  UserCodeSource userCode_;
  std::optional<platform::AtomicFile> file_;
  nlohmann::json store_ = nlohmann::json::object();
  nlohmann::json backupStore_ = nlohmann::json::object();
  std::map<std::string, std::shared_ptr<const nlohmann::json>> liveSlots_;
  // Unusable files that could not yet be moved aside; nothing is written while one is left.
  std::vector<std::filesystem::path> unusable_;
  bool writeScheduled_ = false;
  bool wiped_ = false;
  // Whether the last write failed; set and read on the storage thread.
  std::shared_ptr<std::atomic<bool>> failing_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace velku
