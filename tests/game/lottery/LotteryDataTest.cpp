/*
 * Checks the lottery data without a screen: how a number from 0 to 1 picks one of several weighted
 * prizes, and how JSON tables become lotteries. The draw cases build a LotteryVO directly and hand
 * the number in, so each result is exact and not a matter of chance. The loading case goes through
 * the shared LotteryDataManager, whose list grows with each load.
 */
#include <gtest/gtest.h>

#include "data/lottery/LotteryDataManager.h"
#include "game/data/DataFixtures.h"
#include "support/TestSupport.h"

namespace velku::test {
namespace {

using nlohmann::json;

class LotteryDataTest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    // Needed before a lottery is built, because a prize or cost whose code is not in the item
    // table is left out.
    loadItemTable();
  }
  // A lottery of currency prizes ("MN00001" gold, "MN00003" hearts, "MN00005" event cash) with these weights.
  static LotteryVO lotteryWeighing(const std::vector<json>& weights) {
    static const char* codes[] = {"MN00001", "MN00003", "MN00005"};
    json rewards = json::array();
    for (std::size_t i = 0; i < weights.size(); ++i) {
      json reward = {{"code", codes[i]}, {"cnt", 1}, {"rarity", "normal"}};
      // A null weight leaves "prob" out altogether, which is a different input from a weight of 0.
      if (!weights[i].is_null()) reward["prob"] = weights[i];
      rewards.push_back(reward);
    }
    return LotteryVO({{"code", "LTRY"}, {"cost", {{"code", "MN00002"}, {"cnt", 10}}}, {"pickCnt", 5}, {"rewards", rewards}});
  }
};

TEST_F(LotteryDataTest, TheDrawWalksTheWeightsInOrderAndRAtZeroCountsAsWon) {
  struct Case {
    std::vector<json> weights;
    double uniform;
    std::string winner;
  };
  // Taking the weights off r in turn until it is 0 or less gives these winners. For {3, 0, 5} at
  // 4.0 / 8, r is 4: 4 - 3 leaves 1, 1 - 0 leaves 1, and 1 - 5 falls below 0, so the third prize
  // wins.
  const Case cases[] = {
      {{0, 0, 0}, 0.0, "MN00001"},        {{nullptr, nullptr}, 0.99, "MN00001"},  // all 0: always the first
      {{3, 5}, 0.0, "MN00001"},           {{3, 5}, 3.0 / 8, "MN00001"},           // r 0..3: the first
      {{3, 5}, 3.999 / 8, "MN00001"},     {{3, 5}, 4.0 / 8, "MN00003"},           // r 4..7: the second
      {{3, 5}, 0.999, "MN00003"},         {{3, 0, 5}, 4.0 / 8, "MN00005"},        // a later 0 never wins
      {{3, 0, 5}, 3.0 / 8, "MN00001"},    {{0, 5}, 0.0, "MN00001"},               // a first 0 wins at r = 0
      {{0, 5}, 0.2, "MN00003"},           {{-4, 2}, 0.0, "MN00001"},              // a negative weight is 0
      {{-4, 2}, 0.5, "MN00003"},
  };
  for (const Case& c : cases) {
    const auto reward = lotteryWeighing(c.weights).pickLottery(c.uniform);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->item()->code(), c.winner) << json(c.weights).dump() << " at " << c.uniform;
  }
}

TEST_F(LotteryDataTest, EachLoadAppendsAndCodesOutsideTheCatalogueAreLeftOut) {
  const json table = {{"Data",
                       {{"Lotteries",
                         {{{"code", "LTRY00001"},
                           {"cost", {{"code", "MN00002"}, {"cnt", 15}}},
                           {"pickCnt", 1},
                           {"serverType", 2},
                           {"rewards", {{{"code", "MN00001"}, {"cnt", 100}, {"prob", 3}}, {{"code", "QXNOTHING"}, {"prob", 9}}}}},
                          {{"code", "LTRY00002"}, {"cost", {{"code", "QXNOTHING"}, {"cnt", 10}}}, {"pickCnt", 5}, {"rewards", json::array()}}}}}}};
  LotteryDataManager& lotteries = LotteryDataManager::getInstance();
  lotteries.loadFromJson(table);
  lotteries.loadFromJson(table);
  ASSERT_EQ(lotteries.lotteries().size(), 4u);
  const LotteryVO& single = *lotteries.lotteryAt(0);
  EXPECT_EQ(single.totalCostCnt(), 15);
  ASSERT_EQ(single.rewards().size(), 1u);
  EXPECT_EQ(single.rewards()[0]->item()->cnt(), 100);
  // An unknown cost code does not drop the lottery, so cost() can be null for a listed one.
  EXPECT_EQ(lotteries.lotteryAt(1)->cost(), nullptr);
  EXPECT_EQ(lotteries.lotteryAt(1)->pickLottery(0.5), nullptr) << "no prizes, no draw";
  EXPECT_EQ(lotteries.lotteryAt(4), nullptr);

  lotteries.loadFromJson(json::parse("[1, 2]"));
  EXPECT_EQ(lotteries.lotteries().size(), 4u) << "a table without the list adds nothing";
}

}  // namespace
}  // namespace velku::test
