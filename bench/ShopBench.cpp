// Opening the interior list on a tab of 200 pieces against making one card: beyond the list's own
// frame (the same list without pieces), only the cards in view, the next one and the one that
// measures the card size are made, not the 200.
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Limits.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/GameConstants.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/storage/StorageRoots.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/shop/FurnitureDP.h"
#include "view/ui/shop/ShopSelectPopups.h"

namespace {

// The thread's own processor time: other work on a loaded machine does not count.
double cpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void loadShop() {
  const auto storage = std::filesystem::temp_directory_path() / "velku_shop_bench";
  std::filesystem::create_directories(storage / "downloaded" / "ui");
  // The list layouts come with the resource package, unpacked into the storage folder.
  for (const char* layout : {"shop_interior_config.json", "itemdp_config.json"})
    std::filesystem::copy_file(std::filesystem::path(VELKU_APP_DIR) / "package" / "ui" / layout,
                               storage / "downloaded" / "ui" / layout, std::filesystem::copy_options::overwrite_existing);
  platform::StorageRoots::configure(VELKU_APP_DIR, storage);
  velku::GameConstants::SCREEN_WIDTH = 1280;
  velku::GameConstants::SCREEN_HEIGHT = 720;
  velku::GameConstants::ASSET_WIDTH = 1280;
  velku::GameConstants::ASSET_HEIGHT = 720;
  int loaded = 0;
  velku::GameAssetManager& assets = velku::GameAssetManager::getInstance();
  assets.loadSwf(velku::SWFDomains::USER_INTERFACE, "app:/assets/KO/embedSWF/1280x720/UserInterface.vlib", [&loaded] { ++loaded; });
  assets.loadSwf(velku::SWFDomains::SHOP_ITEM_DP, "app:/package/swf/ShopItemDP.vlib", [&loaded] { ++loaded; });
  while (loaded < 2) platform::MainThreadQueue::instance().drain();
}

velku::GameObjectPtr decoration(int index) {
  return std::make_shared<velku::GameObjectVO>(nlohmann::json{
      {"code", "QXDECO0251"}, {"name", "화분 " + std::to_string(index)}, {"type", "deco"}, {"layer", "over"},
      {"sizeX", 1}, {"sizeY", 1}, {"rotate1", "QXDECO0251"}, {"levelLimit", index % 12}, {"decoPts", "1"},
      {"isForSale", 1}});
}

double msSince(double start) { return cpuMs() - start; }

void BM_InteriorListOver200PiecesAgainstOneCard(benchmark::State& state) {
  loadShop();
  std::vector<velku::GameObjectPtr> pieces;
  for (int i = 0; i < 200; ++i) pieces.push_back(decoration(i));
  double opening = 0, frame = 0, card = 0;
  int inView = 0, made = 0;
  // Each from nothing held: the pictures let go of last time come back from their libraries, as
  // they do when a player opens a screen once more.
  const auto timedList = [&](const std::vector<velku::GameObjectPtr>& shown, double& total) {
    const double start = cpuMs();
    const auto list = std::make_shared<velku::ShopInteriorSelectPopup>(shown, "tab3");
    total += msSince(start);
    if (!shown.empty()) {
      inView = list->lister()->numPerScroll();
      made = list->lister()->numItems();
    }
    list->dispose();
  };
  for (auto _ : state) {
    timedList(pieces, opening);
    timedList({}, frame);
    const double start = cpuMs();
    const auto one = std::make_shared<velku::FurnitureDP>(pieces.front());
    card += msSince(start);
    one->dispose();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["list_ms"] = opening / runs;
  state.counters["empty_list_ms"] = frame / runs;
  state.counters["card_ms"] = card / runs;
  state.counters["cards_made"] = made;
  bench::expectAtMost(state, "interior list of 200 pieces beyond its frame, in cards", (opening - frame) / card, inView + 3);
}
BENCHMARK(BM_InteriorListOver200PiecesAgainstOneCard)->Unit(benchmark::kMillisecond);

}  // namespace
