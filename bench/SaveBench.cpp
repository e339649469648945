// Saving slots of a full bakery's save: what the main thread pays, the whole save against a bare
// atomic write that makes the same system calls, and how many writes the saves of one frame make.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "Limits.h"
#include "StorageFolder.h"
#include "data/storage/LocalDataStorageModule.h"
#include "data/storage/SaveDataClassification.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/StorageRoots.h"

namespace {

using nlohmann::json;
using SDC = velku::SaveDataClassification;
using Clock = std::chrono::steady_clock;
using bench::StorageFolder;

constexpr double kMainThreadLimitMs = 0.5;
// Serialising the store and the calls through the file system layer, on top of the bare calls.
constexpr double kWholeSaveLimit = 1.2;

std::string padded(int n, int width) {
  std::string digits = std::to_string(n);
  return std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits;
}

// Every slot of a bakery late in the game: about 50 KB of JSON.
json fullBakery() {
  json items = json::object();
  for (int i = 0; i < 900; ++i) items["QXDECO" + padded(i, 4)] = i % 7;
  for (int i = 1; i <= 5; ++i) items["MN0000" + std::to_string(i)] = 123456 * i;
  json bread = json::object();
  for (int i = 0; i < 60; ++i)
    bread["QXBREAD" + padded(i, 4)] = {{"code", "QXBREAD" + padded(i, 4)}, {"exp", i * 13}, {"level", i % 5}, {"isOpen", 1}, {"isVisible", 1}};
  json quests = json::array();
  for (int i = 0; i < 40; ++i)
    quests.push_back({{"code", "QXQUEST" + padded(i, 4)}, {"state", "1"}, {"conds", json::array({{{"cv", i}}, {{"cv", 2 * i}}})}});
  json machines = {{"jx", "default_uid"}, {"TG", "tdb"}};
  for (int i = 1; i <= 10; ++i)
    machines[std::to_string(i)] =
        json{{"code", "QXDECO0" + padded(400 + i, 3)}, {"state", 2}, {"breadCode", "QXBREAD0012"}, {"count", 8}, {"startTime", 1767139200000}}.dump();
  json regulars = json::object();
  for (int i = 0; i < 12; ++i) regulars["QXCHAR" + padded(i, 4)] = {{"favor", i}, {"startTime", "1767139200000"}};
  json milestones = json::object();
  for (const auto* name : {"gold_admobs", "heart_feed", "exp_booster_time", "ad_free_time", "free_shop", "daily", "lottery"})
    milestones[name] = 1767139200000;
  std::string mapData;
  for (int i = 0; mapData.size() < 22000; ++i) mapData += "eJzLSM3JyQcABiwCFQ" + std::to_string(i);
  return {{SDC::ITEM, items},
          {SDC::BREAD, bread},
          {SDC::QUEST, {{"lastNormalIndex", 38}, {"lastStoryIndex", 12}, {"data", quests}}},
          {SDC::MAP, {{"startPoint", "(15,16)"}, {"currentSize", "(17,17)"}, {"mapData", mapData}}},
          {SDC::OVEN, machines},
          {SDC::STAND, machines},
          {SDC::FREEZER, machines},
          {SDC::REGULAR_CUSTOMER, regulars},
          {SDC::CONFIG, {{"bgm", 1}, {"effect", 1}, {"push", 1}, {"isContracted", 1}}},
          {SDC::USERDATA, {{"cloth", "QXCOTM0003"}, {"maxDeco", 950}, {"nick", "벨쿠 베이커리"}}},
          {SDC::NICKNAME, "벨쿠 베이커리"},
          {SDC::MILESTONE, milestones},
          {SDC::DAILY_COUNT, {{"idx", 17}, {"time", 1767139200000}}},
          {SDC::SHOW_NOTICE, {{"time", 1767139200000}, {"check", 0}}}};
}

// The operating system's file system, counting the files it creates (one a write of the save).
class CountingFileSystem final : public platform::FileSystem {
 public:
  std::atomic<int> filesCreated = 0;

  std::error_code readAll(const std::filesystem::path& f, std::string& c) override { return real().readAll(f, c); }
  bool exists(const std::filesystem::path& f) override { return real().exists(f); }
  std::error_code createFolders(const std::filesystem::path& f) override { return real().createFolders(f); }
  std::error_code create(const std::filesystem::path& f, std::unique_ptr<platform::WritableFile>& out) override {
    ++filesCreated;
    return real().create(f, out);
  }
  std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return real().rename(from, to);
  }
  std::error_code link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return real().link(from, to);
  }
  std::error_code remove(const std::filesystem::path& f) override { return real().remove(f); }
  std::error_code syncFolder(const std::filesystem::path& f) override { return real().syncFolder(f); }

 private:
  static platform::FileSystem& real() { return platform::FileSystem::real(); }
};

// The save module on a fresh folder, holding a full bakery.
struct SavingBakery {
  SavingBakery() : module(files) {
    platform::StorageRoots::configure(folder.path(), folder.path());
    module.init();
    for (const auto& [slot, value] : bakery.items()) module.save(slot, value);
    endFrame();
    files.filesCreated = 0;
  }

  static void endFrame() {
    platform::MainThreadQueue::instance().drain();
    platform::waitForStorageThread();
  }

  StorageFolder folder;
  CountingFileSystem files;
  velku::LocalDataStorageModule module;
  json bakery = fullBakery();
};

// What AtomicFile::write asks of the system, called directly: the folder checked, the temporary
// written and flushed, the backup linked and renamed into place, the temporary renamed over the
// file and the folder flushed.
bool bareAtomicWrite(const std::filesystem::path& folder, const std::string& text) {
  const std::string target = (folder / "save").string(), temporary = target + ".tmp";
  const std::string backup = target + ".bak", backupTemporary = backup + ".tmp";
  struct stat info{};
  if (::stat(folder.c_str(), &info) != 0) return false;
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written) return false;
  if (::stat(target.c_str(), &info) == 0) {
    ::unlink(backupTemporary.c_str());
    if (::link(target.c_str(), backupTemporary.c_str()) != 0 || ::rename(backupTemporary.c_str(), backup.c_str()) != 0)
      return false;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) return false;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  const bool synced = ::fsync(dir) == 0;
  return ::close(dir) == 0 && synced;
}

double msPerIteration(Clock::duration total, const benchmark::State& state) {
  return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
}

// One slot saved and its frame ended, against serialising the same store and the bare write, in
// turn so that both meet the same disk.
void BM_SaveOverBareAtomicWrite(benchmark::State& state) {
  SavingBakery saving;
  StorageFolder bareFolder;
  json oven = saving.bakery[SDC::OVEN];
  json bare = saving.bakery;
  int n = 0;
  Clock::duration mainThread{}, whole{}, bareWrite{};
  for (auto _ : state) {
    oven["1"] = std::to_string(++n);
    const auto t0 = Clock::now();
    saving.module.save(SDC::OVEN, oven);
    platform::MainThreadQueue::instance().drain();
    const auto t1 = Clock::now();
    platform::waitForStorageThread();
    const auto t2 = Clock::now();
    bare[SDC::OVEN]["1"] = std::to_string(n);
    if (!bareAtomicWrite(bareFolder.path(), bare.dump())) {
      state.SkipWithError("the bare write failed");
      return;
    }
    mainThread += t1 - t0;
    whole += t2 - t0;
    bareWrite += Clock::now() - t2;
  }
  state.counters["bytes"] = static_cast<double>(saving.module.JsonStringify().size());
  state.counters["save_ms"] = msPerIteration(whole, state);
  state.counters["bare_ms"] = msPerIteration(bareWrite, state);
  bench::expectAtMost(state, "save: main thread ms", msPerIteration(mainThread, state), kMainThreadLimitMs);
  bench::expectAtMost(state, "save over a bare write of the same calls",
                      msPerIteration(whole, state) / msPerIteration(bareWrite, state), kWholeSaveLimit);
}
BENCHMARK(BM_SaveOverBareAtomicWrite)->Unit(benchmark::kMillisecond);

// A batch that saves five slots in one frame.
void BM_FiveSavesInOneFrame(benchmark::State& state) {
  SavingBakery saving;
  const std::string* const kSlots[] = {&SDC::ITEM, &SDC::BREAD, &SDC::OVEN, &SDC::USERDATA, &SDC::MILESTONE};
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (const std::string* slot : kSlots) {
      json value = saving.bakery[*slot];
      value["bench"] = n;
      saving.module.save(*slot, value);
    }
    SavingBakery::endFrame();
  }
  bench::expectAtMost(state, "writes for five saves in one frame",
                      static_cast<double>(saving.files.filesCreated) / static_cast<double>(state.iterations()), 1);
}
BENCHMARK(BM_FiveSavesInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
