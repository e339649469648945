#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRunner;
using velku::test::TO_PLAY;

// The store stand-in sells the boosters.
constexpr const char* STORE = "VELKU_STORE_APPLICATION_ID=app-1 ";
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

// Buttons of the popups and screens that play opens, tapped by name when one of them is shown
// (the options' log-out button is not among them).
constexpr const char* CONTROLS[] = {
    "checkbtn",      "checkBtn",        "yesbtn",          "nobtn",           "cancle",         "cancel",
    "confirm",       "closeBtn",        "backbtn",         "takeReward",      "talkbtn",        "makebtn",
    "upgradebtn",    "cashsellbtn",     "goldBtn",         "cashBtn",         "tab1_off",       "tab2_off",
    "tab3_off",      "tab2",            "tab3",            "tab5",            "all",            "stash",
    "editend",       "managementBtn",   "shopBtn",         "stashBtn",        "decoBtn",        "characterroombtn",
    "community",     "helpfriend",      "returnbtn",       "letter",          "acceptBtn",      "tryBtn",
    "costbumBuybtn", "kitchinbtn",      "interiorgetboxbtn", "quickgobtn",    "quickclearbtn",  "oven_stand_by",
    "oven_baking",   "oven_bake_done",  "stand_sold_out",  "freezer_delivered", "DP_QXBREAD0022", "DP_QXMETL0001",
    "DP_TQ1_1",      "DP_MQ1_1",        "DP_MQ1_2",        "DP_SQ1_1",        "main_heartbox",  "expbooster",
    "limitInfoBtn",  "exp_notice_btn",  "btn_extend",      "DP_QXEXTEND0001",
};
// Decorations of the shop's interior list, bought with gold once placed in decorate mode.
constexpr const char* SHOP_PIECES = "DP_QXDECO0251,DP_QXDECO0272,DP_QXDECO0270";

class RandomPlay {
 public:
  // A new player is in the tutorial, which takes only the taps it points at: no screen is opened
  // and no visit begun for it by the runner (no player could).
  RandomPlay(unsigned seed, bool pastTutorial) : draw_(seed), pastTutorial_(pastTutorial) {}

  // About two and a half game minutes of play drawn from the seed: taps anywhere, on the machines
  // and on named controls, drags, waits long enough for countdowns to end under open popups,
  // screens opened and left with Back, visits to the neighbour and back, purchases with gold in
  // the shop and from the store (answered either way). Nothing in it logs out or quits.
  std::string script() {
    std::string script;
    double played = 0;
    while (played < 150) {
      const int kind = pick(0, 99);
      if (kind < 22) {
        script += "tap " + std::to_string(pick(0, 1279)) + " " + std::to_string(pick(0, 719)) + "\n";
      } else if (kind < 32) {
        script += "drag " + std::to_string(pick(100, 1180)) + " " + std::to_string(pick(100, 620)) + " " +
                  std::to_string(pick(100, 1180)) + " " + std::to_string(pick(100, 620)) + " 0.4\n";
      } else if (kind < 40) {
        // A machine's screen (the oven, where the start camera shows it), or its progress popup
        // left open past its countdown.
        script += "tap 640 271\ntap " + std::to_string(pick(500, 900)) + " " + std::to_string(pick(250, 550)) + "\n";
      } else if (kind < 60) {
        script += controlTaps(pick(1, 3));
      } else if (kind < 68) {
        const int seconds = pick(5, 35);
        script += "wait " + std::to_string(seconds) + "\n";
        played += seconds;
      } else if (kind < 75 && pastTutorial_) {
        const char* screens[] = {"ShopPopup", "StashPopup", "LotteryPopup", "FreeShopPopup"};
        script += "debug open " + std::string(screens[pick(0, 3)]) + "\nwait 0.8\n" + controlTaps(pick(0, 2)) +
                  "key back\nwait 0.5\n";
      } else if (kind < 81 && pastTutorial_) {
        script += "debug visit-neighbour\nwait 1\n" + controlTaps(pick(0, 2)) +
                  (pick(0, 2) > 0 ? "tap shown cancle,closeBtn,checkbtn\nwait 0.4\ntap shown returnbtn\nwait 1\n" : "");
      } else if (kind < 87) {
        // The piece comes up held over the middle of the bakery and is dragged to a cell.
        script += "tap shown managementBtn\nwait 0.5\ntap shown shopBtn\nwait 1\ntap shown interiorbtn\nwait 0.5\n"
                  "tap shown tab3_off\nwait 0.5\ntap shown " + std::string(SHOP_PIECES) + "\nwait 1\ndrag 640 340 " +
                  std::to_string(pick(300, 980)) + " " + std::to_string(pick(200, 560)) +
                  " 0.6\nwait 0.3\ntap shown confirm\nwait 1\ntap shown editend\nwait 1\n";
      } else if (kind < 92) {
        script += std::string("tap shown expbooster\nwait 0.7\ntap shown boostercard_") + std::to_string(pick(1, 3)) +
                  "\nwait 0.1\nnative purchase " + (pick(0, 1) == 0 ? "ok" : "fail") +
                  " if-waiting\nwait 0.7\ntap shown checkbtn,closeBtn\nwait 0.3\n";
      } else {
        script += "give MN00001 " + std::to_string(pick(1, 5000)) + "\n";
      }
      script += "wait 0.2\n";
      played += 0.2;
    }
    return script;
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw_); }

  // Taps on whichever of a few controls drawn from the list is shown.
  std::string controlTaps(int count) {
    std::string taps;
    for (; count > 0; --count) {
      std::string names;
      for (int name = 0; name < 6; ++name)
        names += (names.empty() ? "" : ",") + std::string(CONTROLS[pick(0, std::size(CONTROLS) - 1)]);
      taps += "tap shown " + names + "\nwait 0.4\n";
    }
    return taps;
  }

  std::mt19937 draw_;
  bool pastTutorial_;
};

void expectPlayable(GameRunner& game, const std::string& start, unsigned seed, bool pastTutorial) {
  const std::string script = start + RandomPlay(seed, pastTutorial).script() + "print state\n";
  const std::string seeded = "VELKU_RANDOM_SEED=" + std::to_string(seed) + " " + STORE;
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS), seeded);
  const std::string failed = "seed " + std::to_string(seed) + ", script:\n" + script;
  EXPECT_EQ(run.status, 0) << failed << run.err;
  const auto lines = velku::test::allLines(run.out);
  EXPECT_TRUE(!lines.empty() && lines.back().starts_with("state ")) << "the script did not run to its end\n" << failed;
  for (const char* report : SANITIZER_REPORTS) EXPECT_EQ(run.err.find(report), std::string::npos) << failed << run.err;
  std::ifstream file(game.saveFile());
  EXPECT_FALSE(json::parse(file, nullptr, false).is_discarded()) << "the save does not parse\n" << failed;
  const auto next = game.run("wait-state in_game 60\n", clockAt(FIXED_CLOCK_MS + 600'000), seeded);
  EXPECT_EQ(next.status, 0) << "the next start does not reach play\n" << failed << next.err;
}

// The seeds: VELKU_RANDOM_PLAY_SEEDS (numbers joined by ",") replays others, as printed by a failure.
std::vector<unsigned> seeds() {
  const char* listed = std::getenv("VELKU_RANDOM_PLAY_SEEDS");
  if (listed == nullptr || *listed == '\0') return {11u, 23u, 37u};
  std::vector<unsigned> chosen;
  std::istringstream words(listed);
  for (std::string word; std::getline(words, word, ',');) chosen.push_back(static_cast<unsigned>(std::stoul(word)));
  return chosen;
}

TEST(RandomPlay, SeededPlayKeepsTheGameWholeFromANewAndAReturningPlayer) {
  for (const unsigned seed : seeds()) {
    SCOPED_TRACE(seed);
    GameRunner fresh;
    expectPlayable(fresh, velku::test::playOpening(), seed, false);
    GameRunner returning;
    velku::test::startReturningPlayer(returning, FIXED_CLOCK_MS, makeMachinesBusy);
    expectPlayable(returning, TO_PLAY, seed, true);
  }
}

}  // namespace
