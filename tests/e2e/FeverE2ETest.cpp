#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::GameRunner;

const std::vector<std::string> OPTIONS{"--headless", "--clock", "1800000000000"};

// The stock of each `print slot item`.
std::vector<json> printedItems(const std::string& out) {
  std::istringstream in(out);
  std::string line;
  std::vector<json> found;
  const std::string head = "slot item ";
  while (std::getline(in, line))
    if (line.rfind(head, 0) == 0) found.push_back(json::parse(line.substr(head.size()), nullptr, false));
  return found;
}

// A first run makes the save; it then holds a returning player's bakery with 15 stickers.
void saveBakeryWithFifteenStickers(GameRunner& game) {
  ASSERT_EQ(game.run(velku::test::playOpening(), OPTIONS).status, 0);
  std::ifstream in(game.saveFile());
  json save = json::parse(in, nullptr, false);
  in.close();
  save["quest"] = {{"lastNormalIndex", 5}};
  save["item"]["IT00003"] = 15;
  velku::test::markAttendanceTaken(save, 1800000000000.0);
  std::ofstream(game.saveFile()) << save.dump();
}

TEST(Fever, TheFeverPaperStartsTheParadeAndItsEndPaysTheRewardForFifteenStickers) {
  GameRunner game;
  saveBakeryWithFifteenStickers(game);
  const auto splash = game.file("splash.png"), parade = game.file("parade.png"), notice = game.file("notice.png");
  // The splash shows while the camera rests on the shop; the leader is back at the entrance with
  // its first followers some 14 s after the tap, and the fever ends 40 s after its spawn.
  const std::string script = "wait-state in_game 60\nwait 1\ntap name closeBtn\nwait 0.6\nprint slot item\n"
                             "tap name instance\nwait 1.2\nshot " + splash.string() + "\nwait 12.8\nshot " + parade.string() +
                             "\nprint figures\nwait 30\nshot " + notice.string() + "\ntap name checkbtn\nwait 1\nprint slot item\n";
  const auto run = game.run(script, OPTIONS, "VELKU_RANDOM_SEED=3");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const auto items = printedItems(run.out);
  ASSERT_EQ(items.size(), 2u) << run.out;
  EXPECT_EQ(items[0].value("IT00003", 0), 15);
  EXPECT_EQ(items[1].value("IT00003", 0), 0) << "the fever took 15 stickers";
  const long long gold = items[1].value("MN00001", 0LL) - items[0].value("MN00001", 0LL);
  const long long hearts = items[1].value("MN00003", 0LL) - items[0].value("MN00003", 0LL);
  // No stand sells, so nothing is taken out: the combo stays 0 and pays 100 gold or 1 heart.
  EXPECT_TRUE((gold == 100 && hearts == 0) || (gold == 0 && hearts == 1)) << gold << " gold, " << hearts << " hearts";
  EXPECT_NE(run.out.find("QXFEVERCHAR0001 fever"), std::string::npos) << "the leader parades";
  for (const auto& shot : {splash, parade, notice}) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
