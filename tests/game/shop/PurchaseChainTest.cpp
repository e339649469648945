/*
 * Runs the purchase batches of decorate mode against the real bakery, inventory and UI root. A
 * piece is taken into the handling ring as coming from the shop, the purchase is started by the
 * confirm button or directly as a batch, and time is then stepped until the chain has ended. The
 * checks compare money, experience, owned pieces and pieces on the map, because a purchase has to
 * change them together or not at all.
 */
#include <gtest/gtest.h>

#include "batch/ItemLists.h"
#include "batch/item/PurchaseAndPlaceBatches.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/constants/BatchParameterType.h"
#include "game/shop/ShopFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/core/MainThreadQueue.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/deco/DecoRing.h"
#include "view/splash/SplashLayers.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku::test {
namespace {

using Source = DecoObjectHandlingOverlay::Source;

// The real purchase chains behind decorate mode's confirm and fill-all.
class PurchaseChainTest : public ShopTest {
 protected:
  // The base set-up comes first because it prepares the bakery and installs the decorate-mode
  // batches. The hook gives the splash layers the same UI root on which veilShown looks for the
  // loading veil.
  void SetUp() override {
    ShopTest::SetUp();
    GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
    SplashLayers::getInstance().uiRootHook = [] { return &RootUI::getInstance(); };
  }
  static DecoObjectHandlingOverlay& ring() { return DecoObjectHandlingOverlay::getInstance(); }
  // Replaces the fixture's settle for this class. The queue is drained after each tenth of a
  // second, so work posted by one animation step runs before the next step, as a chain of batches
  // needs. One long advance would leave the later links waiting.
  static void settle(double seconds = 1.2) {
    for (double t = 0; t < seconds; t += 0.1) {
      platform::Juggler::main().advanceTime(0.1);
      platform::MainThreadQueue::instance().drain();
    }
  }
  static bool veilShown() { return RootUI::getInstance().getChildByName("pageloading") != nullptr; }
  // Counts direct children of the layer only; objects that are not furniture fail the cast and are
  // passed over.
  static int countOf(const GameObject& layer, const std::string& code) {
    int found = 0;
    for (const auto& object : layer.subObjects())
      if (const auto piece = std::dynamic_pointer_cast<Furniture>(object); piece && piece->vo()->code() == code) ++found;
    return found;
  }
  // Brings the held piece to the screen centre and taps the ring's confirm button.
  void confirm() {
    const FurniturePtr held = ring().handlingObject();
    // ASSERT macros return from the function they stand in, so a failure here ends confirm and not
    // the calling test.
    ASSERT_NE(held, nullptr);
    world().placeTileOnCenterInScreen(IntegerPair(15 + held->position().x, 16 + held->position().y));
    const auto button = ring().ring()->findChildByID(DecoRing::CONFIRM);
    ASSERT_TRUE(button && button->visible());
    tapOn(*button);
  }
};

TEST_F(PurchaseChainTest, PlacingABoughtPieceTakesItsPriceOrLeavesItInHand) {
  // The pot costs 100 gold, so the cases lie on both sides of the limit. The cells differ because
  // the pot bought first stays on the map.
  const struct {
    const char* what;
    int gold;
    IntegerPair cell;
    bool bought;
  } cases[] = {{"exactly enough", 100, IntegerPair(12, 8), true}, {"one gold short", 99, IntegerPair(11, 11), false}};
  for (const auto& c : cases) {
    setStock("MN00001", c.gold);
    const int experience = ItemDataManager::getInstance().findItemByCode("IT00002")->cnt();
    const FurniturePtr pot = piece("QXDECO0251", c.cell);
    ASSERT_TRUE(ring().take(pot, Source::SHOP)) << c.what;
    // Counted after the piece is taken into the ring, so any difference later comes from
    // confirming it.
    const int pots = countOf(over(), "QXDECO0251");
    const int owned = stock("QXDECO0251");
    confirm();
    // Checked before time moves: the veil and the gauge must appear within the tap itself, and
    // both must be gone once the chain has ended, whether or not it succeeded.
    EXPECT_TRUE(veilShown()) << c.what;
    EXPECT_TRUE(pot->gauge()) << c.what << ": the gauge runs over the piece";
    settle();
    EXPECT_FALSE(veilShown()) << c.what;
    EXPECT_FALSE(pot->gauge()) << c.what;
    EXPECT_FALSE(GameConstants::PLACING_OBJECT) << c.what;
    // A refused purchase takes nothing, so the 99 gold stay whole; a successful one goes from 100
    // to 0.
    EXPECT_EQ(stock("MN00001"), c.bought ? 0 : c.gold) << c.what;
    EXPECT_EQ(stock("IT00002"), experience + (c.bought ? record("QXDECO0251")->placeExp() : 0)) << c.what;
    EXPECT_EQ(stock("QXDECO0251"), owned + (c.bought ? 1 : 0)) << c.what;
    EXPECT_EQ(countOf(over(), "QXDECO0251"), pots + (c.bought ? 1 : 0)) << c.what;
    if (c.bought) {
      // After a purchase the ring holds a new piece of the same kind ready to buy, so the pointer
      // differs; after a refusal the same object has to remain.
      EXPECT_NE(ring().handlingObject(), pot) << "the next pot is offered";
    } else {
      EXPECT_EQ(ring().handlingObject(), pot) << "still in hand";
      ASSERT_EQ(popups<ToastPopup>().size(), 1u);
      EXPECT_EQ(text(*popups<ToastPopup>().front(), "descTf1"), said("#UI_TEXT_000134"));
    }
    ring().treatHandlingObject();
    // The refused case expects exactly one toast, so nothing may be left on the popup layer from
    // the case before.
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  }
}

TEST_F(PurchaseChainTest, FillingA10By10MapBuysEveryPlaceAtOnce) {
  // Owning an extension of widths 8 and 9 lets the square grow to 10.
  for (const int width : {8, 9})
    for (const auto& extension : ItemDataManager::getInstance().extensions())
      if (extension->name().find(std::to_string(width)) != std::string::npos) {
        // One owned extension per width is enough, hence the break after the first match on the
        // name.
        extension->setCnt(1);
        break;
      }
  bakery().setSaveData({{"mapData", MapText::encode(mapText(10))}});
  // Stops here if the square was not accepted, since the expected numbers of places hold for a 10
  // by 10 map only.
  ASSERT_EQ(bakery().currentSize(), IntegerPair(10, 10));
  const struct {
    const char* code;
    int places;
  } cases[] = {{"QXDECO0048", 81}, {"QXDECO0002", 18}};
  for (const auto& c : cases) {
    const GameObjectPtr item = record(c.code);
    const int unit = item->price()->cnt();
    // Money for exactly the expected places: a final balance of 0 shows that one price was paid
    // for each, neither more nor fewer.
    setStock("MN00001", unit * c.places);
    setStock(c.code, 0);
    const FurniturePtr held = piece(c.code, IntegerPair(bakery().startPoint().x + 1, bakery().startPoint().y + 1));
    ASSERT_TRUE(ring().take(held, Source::SHOP));
    const FillAllOffer offer = FillAllOffer::of(*item, bakery().currentSize(), true);
    ASSERT_EQ(offer.count, c.places) << c.code;
    // The parameters are filled by hand in place of a dialog: the total cost, the pieces gained
    // and the held piece. The batch writes its RESULT into the same object, which is why the test
    // keeps hold of it.
    auto param = std::make_shared<BatchParam>();
    param->set(BatchParameterType::COST, offer.total);
    ItemLists::set(*param, BatchParameterType::GAIN, {ItemVO::makeAmount(c.code, offer.count)});
    param->set(BatchParameterType::FURNITURE, held);
    std::make_shared<PurchaseAndPlaceAllBatch>()->startBatch(param);
    settle();
    EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), true) << c.code;
    EXPECT_EQ(stock("MN00001"), 0) << c.code << ": " << c.places << " x " << unit;
    // An exact count, so the held piece must be one of the filled places and not an extra on top
    // of them.
    EXPECT_EQ(countOf(under(), c.code), c.places) << c.code;
    EXPECT_EQ(item->owningCnt(), 0) << c.code;
    EXPECT_EQ(ring().handlingObject(), nullptr) << c.code;
    EXPECT_FALSE(veilShown());
  }
}

}  // namespace
}  // namespace velku::test
