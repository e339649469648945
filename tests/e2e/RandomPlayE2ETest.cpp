#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRunner;
using velku::test::TO_PLAY;

constexpr const char* SANITIZER_REPORTS[] = {"runtime error", "AddressSanitizer", "LeakSanitizer"};

// A bakery at work: an oven baking, a stand selling, a freezer delivering.
void makeMachinesBusy(json& save) {
  const auto slot = [](const json& record) {
    return json{{"jx", "test"}, {"TG", "default_tdb"}, {"1", record.dump()}, {"2", ""}};
  };
  save["oven"] = slot({{"pos", "(7,7)"}, {"state", "baking"}, {"startTime", FIXED_CLOCK_MS - 10'000},
                       {"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 5}});
  save["stand"] = slot({{"pos", "(10,13)"}, {"state", "selling"}, {"startTime", FIXED_CLOCK_MS},
                        {"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", 5}});
  save["freezer"] = slot({{"pos", "(7,11)"}, {"state", "delivering"}, {"startTime", FIXED_CLOCK_MS},
                          {"material", "QXMETL0001"}});
  save["item"]["MN00001"] = 50000;
  save["item"]["MN00002"] = 100;
}

// About two game minutes of play drawn from the seed: taps anywhere and on the machines, drags,
// waits long enough for countdowns to end under open popups, screens opened and left with Back,
// visits to the neighbour and purchases. Nothing in it logs out or quits.
std::string randomPlay(unsigned seed) {
  std::mt19937 draw(seed);
  const auto pick = [&draw](int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw); };
  const char* screens[] = {"ShopPopup", "StashPopup", "LotteryPopup", "FreeShopPopup"};
  std::string script;
  double played = 0;
  while (played < 120) {
    const int kind = pick(0, 99);
    if (kind < 35) {
      script += "tap " + std::to_string(pick(0, 1279)) + " " + std::to_string(pick(0, 719)) + "\n";
    } else if (kind < 50) {
      script += "drag " + std::to_string(pick(100, 1180)) + " " + std::to_string(pick(100, 620)) + " " +
                std::to_string(pick(100, 1180)) + " " + std::to_string(pick(100, 620)) + " 0.4\n";
    } else if (kind < 60) {
      // A machine's screen, or its progress popup left open past its countdown.
      script += "tap 640 271\ntap " + std::to_string(pick(500, 900)) + " " + std::to_string(pick(250, 550)) + "\n";
    } else if (kind < 70) {
      const int seconds = pick(5, 35);
      script += "wait " + std::to_string(seconds) + "\n";
      played += seconds;
    } else if (kind < 78) {
      script += "debug open " + std::string(screens[pick(0, 3)]) + "\nwait 0.8\n";
      for (int taps = pick(0, 3); taps > 0; --taps)
        script += "tap " + std::to_string(pick(200, 1080)) + " " + std::to_string(pick(120, 600)) + "\nwait 0.3\n";
      script += "key back\nwait 0.5\n";
    } else if (kind < 84) {
      script += "debug visit-neighbour\nwait 1\n";
    } else {
      script += "give MN00001 " + std::to_string(pick(1, 5000)) + "\n";
    }
    script += "wait 0.2\n";
    played += 0.2;
  }
  return script;
}

void expectPlayable(GameRunner& game, const std::string& start, unsigned seed) {
  const std::string script = start + randomPlay(seed);
  const std::string seeded = "VELKU_RANDOM_SEED=" + std::to_string(seed) + " ";
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS), seeded);
  const std::string failed = "seed " + std::to_string(seed) + ", script:\n" + script;
  EXPECT_EQ(run.status, 0) << failed << run.err;
  for (const char* report : SANITIZER_REPORTS) EXPECT_EQ(run.err.find(report), std::string::npos) << failed << run.err;
  std::ifstream file(game.saveFile());
  EXPECT_FALSE(json::parse(file, nullptr, false).is_discarded()) << "the save does not parse\n" << failed;
  const auto next = game.run("wait-state in_game 60\n", clockAt(FIXED_CLOCK_MS + 600'000), seeded);
  EXPECT_EQ(next.status, 0) << "the next start does not reach play\n" << failed << next.err;
}

TEST(RandomPlay, SeededPlayKeepsTheGameWholeFromANewAndAReturningPlayer) {
  for (const unsigned seed : {11u, 23u, 37u}) {
    SCOPED_TRACE(seed);
    GameRunner fresh;
    expectPlayable(fresh, velku::test::playOpening(), seed);
    GameRunner returning;
    velku::test::startReturningPlayer(returning, FIXED_CLOCK_MS, makeMachinesBusy);
    expectPlayable(returning, TO_PLAY, seed);
  }
}

}  // namespace
