/*
 * Checks what charge items and packages show, when they are offered and what buying them changes.
 * Gold packs go through a batch that takes the shown price as its cost, and the outcome is read
 * from the batch parameter, the item counts and the saved item slot. Packages go through the store
 * instead: a tap on a banner records a request, and the gains are checked only after the recorder
 * has answered it. The fixture loads the Korean text table because the expected strings are
 * Korean.
 */
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/item/BuyGoldBatch.h"
#include "batch/item/ItemLedgerSteps.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/vo/CashItemVO.h"
#include "data/vo/IABItemVO.h"
#include "game/levelup/LevelUpFixture.h"
#include "platform/native/StoreBilling.h"
#include "view/ui/charge/ChargeItemPanels.h"
#include "view/ui/charge/ChargeSelectPopup.h"
#include "view/ui/package/PackagePopups.h"

namespace velku::test {
namespace {

using nlohmann::json;

class ChargeAndPackageTest : public RewardScreenTest {
 protected:
  void SetUp() override {
    RewardScreenTest::SetUp();
    TextDataManager::getInstance().loadTable(shipped("assets/KO/json/TextData.json"));
  }
  // Builds a pack without the shipped table, so a test can vary price, bonus and rewards alone;
  // the code and the other fields stay the same and play no part in the expected texts.
  static std::shared_ptr<CashItemVO> pack(int price, int bonus, json rewards) {
    return std::make_shared<CashItemVO>(json{{"code", "QXCASH0009"}, {"name", "골드"}, {"type", "cash"}, {"priceCode", "MN00002"},
                                             {"priceCnt", price}, {"isForSale", 1}, {"bonus", bonus}, {"reward", rewards}});
  }
  static std::shared_ptr<CashItemVO> shippedPack(const std::string& code) {
    for (const auto& each : ItemDataManager::getInstance().cashItem())
      if (each->code() == code) return each;
    // An unknown code gives null, so callers assert the result before they dereference it.
    return nullptr;
  }
  static BatchParamPtr buyGold(const CashItemVO& pack) {
    auto param = std::make_shared<BatchParam>();
    std::vector<ItemPtr> gains = pack.reward();
    ItemGains::set(*param, gains);
    // The cost comes from shownPrice, the price after halving, and not from the raw priceCnt. The
    // amount charged therefore follows the text on screen.
    param->set(BatchParameterType::COST, ItemVO::makeAmount("MN00002", CashItemDP::shownPrice(pack)));
    std::make_shared<BuyGoldBatch>()->startBatch(param);
    // Callers read RESULT straight from this parameter, which relies on the batch having finished
    // when startBatch returns.
    return param;
  }
  // MN00005 is set to zero along with MN00002, so an amount left in it by the loaded data cannot
  // influence whether a purchase succeeds.
  static void setCash(int value) {
    ItemDataManager::getInstance().findItemByCode("MN00002")->setCnt(value);
    ItemDataManager::getInstance().findItemByCode("MN00005")->setCnt(0);
  }
  static platform::RecordingStoreBilling& store() { return *platform::StoreBilling::getInstance().recorder(); }
};

TEST_F(ChargeAndPackageTest, PackTextsShowTheHalvedPriceTheBonusAndTheSecondReward) {
  const json gold = {{"code", "MN00001"}, {"cnt", 1000}};
  const json hearts = {{"code", "MN00003"}, {"cnt", 5}};
  EXPECT_EQ(CashItemDP::priceText(*pack(100, 0, {gold})), "100→50");
  EXPECT_EQ(CashItemDP::decoText(*pack(100, 0, {gold})), "") << "no percentage for bonus 0, no (+ for one reward";
  // The bracket holds the count of the second reward: 1000 gold and 5 hearts give (+5), and the
  // 1000 does not appear. The bonus part drops out on its own when the bonus is 0, as the next
  // check shows.
  EXPECT_EQ(CashItemDP::decoText(*pack(100, 20, {gold, hearts})), "보너스 20%(+5)");
  EXPECT_EQ(CashItemDP::decoText(*pack(100, 0, {gold, hearts})), "(+5)");
  const auto product = ItemDataManager::getInstance().IABItem()[1];
  EXPECT_EQ(IABItemDP::decoText(*product), "50(+5)");
  EXPECT_EQ(ChargeSelectPopup::eventBadge(3), std::optional<std::string>("이벤트 3일 남음"));
  EXPECT_EQ(ChargeSelectPopup::eventBadge(0), std::nullopt);
  EXPECT_EQ(ChargeSelectPopup::eventBadge(-1), std::nullopt) << "no due date";
}

TEST_F(ChargeAndPackageTest, AGoldPackCostsItsShownPriceAndTooLittleCashBuysNothing) {
  const auto bonusPack = shippedPack("QXCASH0002");
  ASSERT_TRUE(bonusPack);
  setCash(30);
  const int gold = count("MN00001");
  EXPECT_EQ(buyGold(*bonusPack)->get<bool>(BatchParameterType::RESULT), true);
  // The pack's shown price is 25, so 30 leaves 5. That remainder is what makes the second purchase
  // below fail, so the two purchases must stay in this order.
  EXPECT_EQ(count("MN00002"), 30 - 25);
  EXPECT_EQ(count("MN00001"), gold + 6000);
  EXPECT_EQ(savedSlot("item")["MN00002"], 5);

  EXPECT_EQ(buyGold(*bonusPack)->get<bool>(BatchParameterType::RESULT), false);
  EXPECT_EQ(count("MN00002"), 5);
  EXPECT_EQ(count("MN00001"), gold + 6000) << "no gold without the price";
}

TEST_F(ChargeAndPackageTest, PackagesAreListedWithinTheirLevelRangeWhenForSale) {
  const auto row = [](const std::string& code, json lv, int forSale) {
    json package = {{"code", code}, {"name", code}, {"type", "billing"}, {"iabCode", code}, {"isForSale", forSale},
                    {"price", {{"code", "MN00004"}, {"cnt", 1000}}}, {"reward", json::array()}};
    // A null range leaves the key out altogether, which is how P_nolv becomes a package without a
    // level range.
    if (!lv.is_null()) package["lv"] = lv;
    return package;
  };
  ItemDataManager::getInstance().loadIABFromJson(
      {{"Data", {{"BillingItem", json::array()},
                 {"Package", {row("P_range", {5, 10}, 1), row("P_closed", {1, 40}, 0), row("P_nolv", nullptr, 1)}}}}});
  // Both ends of the range 5 to 10 belong to it, hence the probes at 4, 5, 10 and 11. P_closed
  // covers all four levels but is not for sale, and P_nolv is for sale but has no range, so
  // neither may appear.
  for (const auto& [lvl, listed] : std::vector<std::pair<int, bool>>{{4, false}, {5, true}, {10, true}, {11, false}}) {
    std::vector<std::string> codes;
    for (const auto& package : PackagePurchase::listedAt(lvl)) codes.push_back(package->code());
    EXPECT_EQ(codes, listed ? std::vector<std::string>{"P_range"} : std::vector<std::string>{}) << lvl;
  }
}

TEST_F(ChargeAndPackageTest, ADragOverABannerBuysNothingAndATapBuysWithTheGainList) {
  useShippedItemLayouts({PackageBannerDP::LAYOUT});
  const PackagePtr package = ItemDataManager::getInstance().packageItem().front();
  const auto row = std::make_shared<PackageBannerDP>(package);
  stage->addChild(row);
  // Two steps of 25 px add up to 50 px and cancel the tap, while the single 30 px move below still
  // counts as one. Each step here is shorter than 30 px, so the limit cannot be judged step by
  // step.
  drag({{100, 100}, {125, 100}, {150, 100}});
  EXPECT_TRUE(store().asked().empty()) << "50 px in all";
  drag({{100, 100}, {130, 100}});
  EXPECT_EQ(store().asked(), std::deque<std::string>{"package0008"});
  // The request stays open until this answer; the counts below change only through it.
  ASSERT_TRUE(store().answerPurchase(true));
  EXPECT_EQ(count("Package_8"), 1);
  EXPECT_EQ(count("QXCOTM0003"), 1);
  const std::vector<ItemPtr> gains = PackagePurchase::gainsOf(*package);
  // One entry more than the reward list: the package is itself an item that is credited, and its
  // count of 1 goes together with isBought turning true.
  ASSERT_EQ(gains.size(), package->reward().size() + 1);
  EXPECT_EQ(gains.back()->code(), "Package_8") << "the package itself comes last";
  EXPECT_TRUE(PackagePurchase::isBought(*package));
}

}  // namespace
}  // namespace velku::test
