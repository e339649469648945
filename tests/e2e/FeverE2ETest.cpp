#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRunner;

// A first run makes the save; it then holds a returning player's bakery with 15 stickers.
void saveBakeryWithFifteenStickers(GameRunner& game) {
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS, [](json& save) { save["item"]["IT00003"] = 15; });
}

TEST(Fever, TheFeverPaperStartsTheParadeAndItsEndPaysTheRewardForFifteenStickers) {
  GameRunner game;
  saveBakeryWithFifteenStickers(game);
  const auto splash = game.file("splash.png"), parade = game.file("parade.png"), notice = game.file("notice.png");
  // The splash shows while the camera rests on the shop; the leader is back at the entrance with
  // its first followers some 14 s after the tap, and the fever ends 40 s after its spawn.
  const std::string script = std::string(velku::test::TO_PLAY) + "print slot item\n"
                             "tap name instance\nwait 1.2\nshot " + splash.string() + "\nwait 12.8\nshot " + parade.string() +
                             "\nprint figures\nwait 30\nshot " + notice.string() + "\ntap name checkbtn\nwait 1\nprint slot item\n";
  const auto run = game.run(script, velku::test::clockAt(FIXED_CLOCK_MS), "VELKU_RANDOM_SEED=3");
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const auto items = velku::test::printedSlots(run.out, "item");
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
