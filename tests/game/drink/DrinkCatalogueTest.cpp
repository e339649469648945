/*
 * Checks the drink catalogue from its shipped table through to the reward a served drink earns.
 * The fixture fills the shared item and drink managers by running the real loading steps, so the
 * first two tests depend on the content of the app folder. They follow codes from drinks to bases
 * and additives, then feed such records to the judgement and its stars to the reward step. The
 * last test overwrites the catalogue with hand-written rows to pin down what happens to unusable
 * ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "batch/BatchProcessManager.h"
#include "batch/drink/DrinkSteps.h"
#include "batch/gamedata/TableSteps.h"
#include "data/constants/ItemCode.h"
#include "data/drink/DrinkDataManager.h"
#include "data/drink/DrinkJudgement.h"
#include "platform/core/Logger.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

using nlohmann::json;

// The shipped catalogue (and the items it pays), read by the game's own start-up steps.
class DrinkCatalogue : public test::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    // The roots come before the batch because its steps read through them: the app folder supplies
    // the shipped files, and the temporary folder keeps anything written out of it.
    platform::StorageRoots::configure(VELKU_APP_DIR, storage.path());
    auto batch = std::make_shared<BatchProcessManager>();
    batch->addBatchProcess(std::make_shared<LoadItemDataTask>());
    batch->addBatchProcess(std::make_shared<LoadDrinkDataTask>());
    // The tests read the managers straight after this call, so both steps have to finish within
    // it.
    batch->startBatch();
  }
  static const DrinkDataManager& drinks() { return DrinkDataManager::getInstance(); }
  // Keeps one entry per record, with "-" for a null pointer, so a hole in a list shows up at its
  // position instead of crashing the comparison.
  static std::vector<std::string> codes(const auto& records) {
    std::vector<std::string> found;
    for (const auto& record : records) found.push_back(record ? record->code() : "-");
    return found;
  }

  test::TempFolder storage;
};

TEST_F(DrinkCatalogue, TheShippedTableHoldsNineAdditivesThreeBasesAndNineDrinksInFileOrder) {
  // Opened in binary and read raw, past the game's own reader, to prove that the mark really is in
  // the shipped file. Otherwise the successful load would say nothing about skipping it.
  std::ifstream raw(std::filesystem::path(VELKU_APP_DIR) / "assets/KO" / DrinkDataManager::TABLE, std::ios::binary);
  std::string head(3, '\0');
  raw.read(head.data(), 3);
  EXPECT_EQ(head, "\xEF\xBB\xBF") << "the file starts with a byte-order mark, which reading skips";

  // The sizes are asserted, not just expected, because the lines below index into these lists.
  ASSERT_EQ(drinks().drinkMaterial().size(), 9u);
  ASSERT_EQ(drinks().drinkBase().size(), 3u);
  ASSERT_EQ(drinks().drink().size(), 9u);
  EXPECT_EQ(drinks().drinkMaterial()[4]->name(), "홍찻잎");
  EXPECT_EQ(codes(drinks().drinkBase()), (std::vector<std::string>{"QXDRBS0001", "QXDRBS0002", "QXDRBS0003"}));
  EXPECT_EQ(drinks().drinkBase()[1]->name(), "뜨거운 물");
  EXPECT_EQ(codes(drinks().drink()).back(), "QXDRINK0009");
  const DrinkBasePtr milk = drinks().findBaseByCode("QXDRBS0003");
  ASSERT_TRUE(milk);
  EXPECT_EQ(codes(milk->materials), (std::vector<std::string>{"QXDRMT0001", "QXDRMT0002", "QXDRMT0003"}));
  // Compares the pointers, not the codes: a base must refer to the catalogue's own additive
  // records, not to copies of them.
  EXPECT_EQ(milk->materials[1], drinks().findMaterialByCode("QXDRMT0002")) << "the records themselves";
  const DrinkPtr tea = drinks().findDrinkByCode("QXDRINK0005");
  ASSERT_TRUE(tea);
  EXPECT_EQ(tea->base, drinks().findBaseByCode("QXDRBS0002"));
  EXPECT_EQ(tea->material, drinks().findMaterialByCode("QXDRMT0005"));

  struct Pair {
    const char *base, *additive, *made;
  };
  // The third pair is a valid base and additive that make no drink; the fourth is the tea pair
  // with its arguments swapped. Both must give null, so the order of base and additive counts.
  for (const Pair& pair : {Pair{"QXDRBS0002", "QXDRMT0005", "홍차"}, Pair{"QXDRBS0001", "QXDRMT0009", "블루베리에이드"},
                           Pair{"QXDRBS0003", "QXDRMT0007", nullptr}, Pair{"QXDRMT0005", "QXDRBS0002", nullptr}}) {
    const DrinkPtr made = drinks().findDrinkByMaterials(pair.base, pair.additive);
    EXPECT_EQ(made ? made->name() : std::string("nothing"), pair.made ? pair.made : "nothing") << pair.base << "+" << pair.additive;
  }
  EXPECT_FALSE(drinks().findBaseByCode("QXDRMT0001")) << "each kind has its own table";
}

// The table amounts to one star plus one for each match. Ordering QXDRINK0004 and mixing
// QXDRBS0002 with QXDRMT0005 gets the base right and the additive wrong: 2 stars and 50 gold,
// while the card still names the tea that was made.
TEST_F(DrinkCatalogue, TheResultCardJudgesByCodesAndPaysByStars) {
  struct Case {
    const char *ordered, *base, *additive;
    int stars;
    bool baseMatches, additiveMatches;
    const char* made;
    int gold, stickers;
  };
  const Case cases[] = {
      {"QXDRINK0004", "QXDRBS0002", "QXDRMT0005", 2, true, false, "홍차", 50, 0},
      {"QXDRINK0001", "QXDRBS0001", "QXDRMT0007", 1, false, false, "레몬에이드", 30, 0},
      {"QXDRINK0001", "QXDRBS0001", "QXDRMT0009", 1, false, false, "블루베리에이드", 30, 0},
      {"QXDRINK0001", "QXDRBS0003", "QXDRMT0001", 3, true, true, "바나나우유", 100, 1},
  };
  for (const Case& c : cases) {
    const auto judgement = DrinkJudgement::judge(*drinks().findDrinkByCode(c.ordered), *drinks().findBaseByCode(c.base),
                                                 *drinks().findMaterialByCode(c.additive));
    EXPECT_EQ(judgement.stars(), c.stars) << c.ordered << " " << c.base << " " << c.additive;
    EXPECT_EQ(judgement.baseMatches, c.baseMatches) << c.ordered;
    EXPECT_EQ(judgement.additiveMatches, c.additiveMatches) << c.ordered;
    ASSERT_TRUE(judgement.made);
    EXPECT_EQ(judgement.made->name(), c.made) << "the card names what was made";
    const auto gains = ShowResultTask::gainsFor(c.stars);
    // The sticker is a second entry that exists only at three stars; for fewer stars the list is
    // one entry long, not padded with a zero count.
    ASSERT_EQ(gains.size(), c.stickers > 0 ? 2u : 1u) << c.stars;
    EXPECT_EQ(gains[0]->code(), ItemCode::GOLD);
    EXPECT_EQ(gains[0]->cnt(), c.gold);
    if (c.stickers > 0) {
      EXPECT_EQ(gains[1]->code(), ItemCode::STICKER);
    }
  }
}

// Being left out carries over. B2 names the unknown M9 and B3 lists a number, so both bases go; D2
// then falls because it rests on B2, and D3 because of M9. Those four rows together cause one
// warning, not four.
TEST_F(DrinkCatalogue, RowsTheGameCannotUseAreLeftOutWithOneLogLineAndALaterCodeWinsItsTable) {
  int warnings = 0;
  // The sink captures a local variable by reference, so it has to be taken off again before this
  // test ends.
  platform::Logger::setSink([&warnings](platform::LogLevel level, std::string_view, std::string_view message) {
    if (level == platform::LogLevel::Warning && message.find("left out") != std::string_view::npos) ++warnings;
  });
  DrinkDataManager::getInstance().loadFromJson(json::parse(R"({
    "Material": [{"code": "M1", "name": "first"}, {"code": "M2", "name": "two"}, {"code": "M1", "name": "again"}],
    "Base": [{"code": "B1", "name": "base", "material": ["M1", "M2"]},
             {"code": "B2", "name": "lacking", "material": ["M2", "M9"]},
             {"code": "B3", "name": "odd", "material": [7]}],
    "Drink": [{"code": "D1", "name": "good", "base": "B1", "material": "M1"},
              {"code": "D2", "name": "no base", "base": "B2", "material": "M2"},
              {"code": "D3", "name": "no additive", "base": "B1", "material": "M9"}]})"));
  platform::Logger::setSink(nullptr);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(codes(drinks().drinkMaterial()), (std::vector<std::string>{"M1", "M2", "M1"})) << "both rows stay listed";
  // The list keeps both M1 rows, but the lookup by code holds one record per code and the later
  // row takes the place.
  EXPECT_EQ(drinks().findMaterialByCode("M1")->name(), "again");
  EXPECT_EQ(codes(drinks().drinkBase()), std::vector<std::string>{"B1"});
  EXPECT_EQ(codes(drinks().drink()), std::vector<std::string>{"D1"});
  EXPECT_FALSE(drinks().findDrinkByCode("D2"));

  const std::vector<DrinkOrderVO> orders{{"D9", "unknown"}, {"D1", "known"}};
  // An order is servable when its drink code is in the catalogue. D9 is dropped and D1 keeps its
  // own comment, so one order is left.
  const auto servable = drinks().servableOrders(orders);
  ASSERT_EQ(servable.size(), 1u);
  EXPECT_EQ(servable[0].requestComment, "known");

  // A table without any of the three keys is accepted and leaves the catalogue empty; nothing of
  // the previous load may shine through.
  DrinkDataManager::getInstance().loadFromJson(json::object());
  EXPECT_TRUE(drinks().drink().empty() && drinks().drinkBase().empty() && drinks().drinkMaterial().empty())
      << "a load replaces the whole catalogue";
  EXPECT_TRUE(drinks().servableOrders(orders).empty());
}

}  // namespace
}  // namespace velku
