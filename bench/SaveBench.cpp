// Saving one slot of a full bakery's save against a bare atomic write of the same bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "data/storage/LocalDataStorageModule.h"
#include "data/storage/SaveDataClassification.h"
#include "platform/storage/StorageRoots.h"

namespace {

using nlohmann::json;
using SDC = velku::SaveDataClassification;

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

class StorageFolder {
 public:
  StorageFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velku-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~StorageFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void BM_SaveOneSlotOfAFullBakery(benchmark::State& state) {
  StorageFolder folder;
  platform::StorageRoots::configure(folder.path(), folder.path());
  velku::LocalDataStorageModule module;
  module.init();
  const json bakery = fullBakery();
  for (const auto& [slot, value] : bakery.items()) module.save(slot, value);
  json oven = bakery[SDC::OVEN];
  int n = 0;
  for (auto _ : state) {
    oven["1"] = std::to_string(++n);
    module.save(SDC::OVEN, oven);
  }
  state.counters["bytes"] = static_cast<double>(module.JsonStringify().size());
}
BENCHMARK(BM_SaveOneSlotOfAFullBakery)->Unit(benchmark::kMicrosecond);

// Serialise, write, flush to the device and rename over the file; nothing else.
void BM_BareAtomicWriteOfTheSameBytes(benchmark::State& state) {
  StorageFolder folder;
  const std::string target = (folder.path() / "save").string();
  const std::string temporary = target + ".tmp";
  json bakery = fullBakery();
  int n = 0;
  for (auto _ : state) {
    bakery[SDC::OVEN]["1"] = std::to_string(++n);
    const std::string text = bakery.dump();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0) {
      state.SkipWithError("write failed");
      break;
    }
    ::close(fd);
    ::rename(temporary.c_str(), target.c_str());
  }
  state.counters["bytes"] = static_cast<double>(bakery.dump().size());
}
BENCHMARK(BM_BareAtomicWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
