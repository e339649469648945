/*
 * Drives the decorate-mode ring with simulated touches on a started game and checks what ends up
 * held, placed, stashed, asked or bought. Pieces enter through take() or a touch on the map, are
 * shifted with moveHeld() and leave by a button tap or by treatHandlingObject(). The fixture swaps
 * the batch and screen hooks for recorders, so a purchase stops where its batch would begin; the
 * test then plays the batch by writing RESULT and calling onComplete. Ring, hooks, managers and
 * GameConstants::PLACING_OBJECT are shared state, so a held piece has to be settled before the
 * next step takes another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "batch/ItemLists.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "platform/core/MainThreadQueue.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/event/PopupEvent.h"
#include "data/vo/UserVO.h"
#include "batch/queue/ActionQueueHooks.h"
#include "game/map/MapFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "view/gameobj/PositionUtil.h"
#include "platform/sound/SimulatedSoundBackend.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/deco/DecoRing.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {
namespace {

using Source = DecoObjectHandlingOverlay::Source;

// The default bakery in decorate mode on show: floor from (7, 7) to (13, 13) inside the walls, the
// oven on (7, 7), the freezer on (7, 11), the counter on (10, 10), a chair on (12, 9), the entrance
// (13, 12). Batches and screens the ring
// starts are recorded instead of run.
class DecoRingTest : public test::MapTest {
 protected:
  // One recorded batch start. The param is the shared object the ring passed on, so a RESULT
  // written here is what the ring's callback finds.
  struct Started {
    std::string name;
    BatchParamPtr param;
    HudHooks::Done onComplete;
  };

  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
    showMap();
    while (root->numChildren() > 1) root->getChildAt(1)->removeFromParent();
    UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
    // The confirm test looks for a sound effect by name, so the library is loaded and the
    // main-thread queue emptied before the simulated backend goes in.
    GameAssetManager::getInstance().loadSwf(SWFDomains::SOUND, "app:/assets/KO/embedSWF/Sound.vlib");
    platform::MainThreadQueue::instance().drain();
    sound = std::make_shared<platform::SimulatedSoundBackend>();
    platform::SoundMixer::getInstance().setBackend(sound);
    HudHooks& hooks = HudHooks::getInstance();
    // Records the start and returns without calling done. The ring therefore stays in its waiting
    // state until a test calls onComplete itself.
    hooks.startBatch = [this](const std::string& name, BatchParamPtr batchParam, HudHooks::Done done) {
      started.push_back({name, std::move(batchParam), std::move(done)});
    };
    // The callback is dropped, so a screen opened in these tests gives no report back to the ring.
    hooks.openScreen = [this](const std::string& screen, const HudHooks::Done&) { screens.push_back(screen); };
    // Set last, when both hooks already record, so nothing started from decorate mode can run a
    // real batch.
    GameStateManager::getInstance().setState(GameStateConstants::DECORATE_STATE);
  }

  static DecoObjectHandlingOverlay& ring() { return DecoObjectHandlingOverlay::getInstance(); }
  // The cast to Furniture is unchecked, so ask for cells whose object is furniture or which are
  // empty.
  static FurniturePtr placedAt(IntegerPair cell) {
    return std::static_pointer_cast<Furniture>(GameObject::shared(over().getObjectAt(cell.x, cell.y)));
  }
  // Adds the piece straight to the map, past the ring, so the ring's placing checks and questions
  // play no part in the setup.
  static FurniturePtr addOver(const std::string& code, IntegerPair cell) {
    auto made = piece(code, cell);
    over().addSubObject(made);
    return made;
  }
  // A new piece from the stash or the shop, put at the cell first.
  static FurniturePtr takeNew(const std::string& code, IntegerPair cell, Source source) {
    auto made = piece(code, cell);
    // An EXPECT, because the ASSERT macros return without a value and do not compile in a function
    // that returns one. A refused take() therefore still hands the piece back.
    EXPECT_TRUE(ring().take(made, source)) << code;
    return made;
  }
  // Stands in for a drag and needs a held piece. The grid cell and the place of the picture are
  // set separately: with the cell alone, the picture and the ring on it would stay over the old
  // tile.
  static void moveHeld(IntegerPair cell) {
    const FurniturePtr& held = ring().handlingObject();
    held->setPosition(cell);
    held->setScreenCoordPosition(PositionUtil::getTileDisplayCoord(cell));
  }

  // Both phases of a tap carry the same touch id, which makes them one touch.
  void touch(platform::TouchPhase phase, platform::Point at) { stage->touchProcessor().onTouch(7, phase, at.x, at.y); }
  void tapAt(platform::Point at) {
    touch(platform::TouchPhase::BEGAN, at);
    touch(platform::TouchPhase::ENDED, at);
  }
  // Brings the held piece to the screen centre and taps the ring's button.
  void tapButton(const std::string& id) {
    const FurniturePtr held = ring().handlingObject();
    // A failed ASSERT leaves this helper but not the test that called it, so later failures in the
    // same test may just follow from this one.
    ASSERT_NE(held, nullptr) << id;
    // Uses the same shift from cell to tile as tapPiece(): a piece on (12, 8) is centred as tile
    // (27, 24).
    world().placeTileOnCenterInScreen(IntegerPair(15 + held->position().x, 16 + held->position().y));
    const auto button = ring().ring()->findChildByID(id);
    ASSERT_TRUE(button && button->visible()) << id;
    // The bounds are read after the map has been centred, because centring moves the button on the
    // screen. Read earlier, they would send the tap to the old spot.
    const platform::Rectangle box = button->getBounds(nullptr);
    tapAt({box.x + box.width / 2, box.y + box.height / 2});
  }
  void tapPiece(const Furniture& target) {
    world().placeTileOnCenterInScreen(IntegerPair(15 + target.position().x, 16 + target.position().y));
    const platform::Rectangle box = target.furnitureImg()->getBounds(nullptr);
    // Aims at the lower part of the picture: with a box 100 high the touch lands 70 below its top
    // edge.
    tapAt({box.x + box.width / 2, box.y + box.height * 0.7f});
  }

  // The popups on the popup layer, newest last.
  template <class T>
  static std::vector<std::shared_ptr<T>> popups() {
    // Filters by dynamic type, so popups of a class derived from T are counted too. Keep that in
    // mind when checking an exact count.
    std::vector<std::shared_ptr<T>> found;
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    for (int i = 0; i < layer->numChildren(); ++i)
      if (auto popup = std::dynamic_pointer_cast<T>(layer->getChildAt(i))) found.push_back(popup);
    return found;
  }
  static std::string message(const AbstractUIComp& popup) {
    const auto label = std::dynamic_pointer_cast<UILabel>(popup.findChildByID("descTf1"));
    // The fallback text makes a popup without the label fail the comparison readably instead of
    // crashing on null.
    return label ? label->text() : "(no message)";
  }
  // The event goes out while the popup is still on its layer, and the popup is removed afterwards.
  // That removal is why tests can expect a count of one again for the next question. Callers pass
  // an element of the temporary vector from popups(), which lives until the call has ended and so
  // keeps the popup alive during its own removal.
  static void answer(AbstractUIComp& popup, bool yes) {
    PopupEvent event(yes ? PopupEvent::SELECTED_YES : PopupEvent::SELECTED_NO);
    popup.dispatchEvent(event);
    popup.removeFromParent(true);
  }
  static std::string text(const std::string& key, const nlohmann::json& params = nullptr) {
    return TextDataManager::getInstance().getText(key, params);
  }
  // The order comes from this list and not from the screen, so expected lists must be written as
  // confirm, cancel, copy, all, rotate, stash.
  static std::vector<std::string> visibleButtons() {
    std::vector<std::string> shown;
    for (const auto& id : {DecoRing::CONFIRM, DecoRing::CANCEL, DecoRing::COPY, DecoRing::ALL, DecoRing::ROTATE,
                           DecoRing::STASH})
      if (ring().ring()->isButtonVisible(id)) shown.push_back(id);
    return shown;
  }

  std::shared_ptr<platform::SimulatedSoundBackend> sound;
  std::vector<Started> started;
  std::vector<std::string> screens;
};

using Buttons = std::vector<std::string>;

// In the table, tiles and walls have "all" where furniture has "rotate", and shop pieces lose
// "copy" and "stash". Shopping mode goes with the shop, moving mode with the counter pulled back
// and with the pick-up at the end.
TEST_F(DecoRingTest, EachSourceSetsTheButtonsAndModesAndTheRingSitsOnThePicture) {
  const Buttons furniture{"confirm", "cancel", "copy", "rotate", "stash"};
  const struct Case {
    const char* what;
    std::string code;
    Source source;
    Buttons buttons;
    bool shopping, moving;
  } cases[] = {
      {"a pot from the stash", "QXDECO0251", Source::STASH, furniture, false, false},
      {"a floor tile from the stash", "QXDECO0040", Source::STASH, {"confirm", "cancel", "copy", "all", "stash"}, false,
       false},
      {"a pot from the shop", "QXDECO0251", Source::SHOP, {"confirm", "cancel", "rotate"}, true, false},
      {"a wall from the shop", "QXDECO0042", Source::SHOP, {"confirm", "cancel", "all"}, true, false},
      {"the counter pulled back", "QXDECO0004", Source::CASHER_PULL_BACK, furniture, false, true},
  };
  EXPECT_EQ(visibleButtons(), furniture) << "a new ring decorates furniture";
  for (const Case& c : cases) {
    const FurniturePtr held = takeNew(c.code, IntegerPair(12, 8), c.source);
    EXPECT_EQ(visibleButtons(), c.buttons) << c.what;
    EXPECT_EQ(ring().shoppingMode(), c.shopping) << c.what;
    EXPECT_EQ(ring().movingMode(), c.moving) << c.what;
    // These pieces did not come from a cell, so there is none to return to. The pick-up at the end
    // of the test is the case that fills originalPosition().
    EXPECT_FALSE(held->originalPosition().has_value()) << c.what;
    EXPECT_EQ(held->parent(), bakery().decoLayer().get()) << c.what;
    EXPECT_EQ(ring().ring()->parent(), held.get()) << c.what;
    const auto& picture = *held->furnitureImg();
    // The picture begins at minus its offset inside the piece. The ring is centred on it sideways
    // and its lower edge lies at half the picture's height: with offset (20, 30) and a picture of
    // 80 by 100, the ring's centre is at x 20 and its bottom at y 20.
    EXPECT_FLOAT_EQ(ring().ring()->x() + ring().ring()->width() / 2, -held->offset().x + picture.width() / 2) << c.what;
    EXPECT_FLOAT_EQ(ring().ring()->y() + ring().ring()->height(), -held->offset().y + picture.height() / 2) << c.what;
    // Empties the ring for the next row; otherwise take() would first have to settle the piece
    // still held.
    tapButton(DecoRing::CANCEL);
    EXPECT_EQ(ring().handlingObject(), nullptr);
    EXPECT_EQ(ring().ring()->parent(), nullptr) << c.what << ": the ring leaves with it";
  }

  const FurniturePtr pot = addOver("QXDECO0251", IntegerPair(12, 8));
  tapPiece(*pot);
  EXPECT_EQ(ring().handlingObject(), pot) << "a touch on a placed piece picks it up";
  EXPECT_EQ(visibleButtons(), furniture);
  EXPECT_TRUE(ring().movingMode());
  EXPECT_EQ(pot->originalPosition(), IntegerPair(12, 8));
  EXPECT_EQ(pot->parent(), bakery().decoLayer().get());
}

// Goes through three refusals: an occupied cell, one counter too many, and a cell that is closed
// in. After the first two the piece is checked to be still in hand.
TEST_F(DecoRingTest, ConfirmPlacesOrReportsWhyNot) {
  const FurniturePtr pot = addOver("QXDECO0251", IntegerPair(12, 8));
  ASSERT_TRUE(ring().take(pot, Source::PICK_UP));
  moveHeld(IntegerPair(7, 7));
  tapButton(DecoRing::CONFIRM);
  ASSERT_EQ(popups<ToastPopup>().size(), 1u);
  EXPECT_EQ(message(*popups<ToastPopup>().back()), text("#UI_TEXT_000039")) << "on the oven";
  EXPECT_EQ(ring().handlingObject(), pot) << "still held where it is";
  EXPECT_EQ(pot->position(), IntegerPair(7, 7));
  EXPECT_EQ(world().camState(), CameraActionState::IDLE);

  // The refused pot is still held, so it is moved on without another take(). The second confirm
  // shows that the refusal left no state behind that blocks placing.
  moveHeld(IntegerPair(8, 8));
  tapButton(DecoRing::CONFIRM);
  EXPECT_EQ(ring().handlingObject(), nullptr);
  EXPECT_EQ(placedAt(IntegerPair(8, 8)), pot) << "placed at its new cell";
  EXPECT_EQ(ring().ring()->parent(), nullptr);
  const auto playing = sound->playingNames();
  EXPECT_NE(std::find(playing.begin(), playing.end(), "effect_sound_19"), playing.end());

  // (8, 12) is free, so this refusal comes from the counter already standing on (10, 10) and not
  // from the cell.
  const FurniturePtr counter = takeNew("QXDECO0004", IntegerPair(8, 12), Source::STASH);
  tapButton(DecoRing::CONFIRM);
  ASSERT_EQ(popups<ChoiceToastPopup>().size(), 1u) << "a second counter";
  EXPECT_EQ(message(*popups<ChoiceToastPopup>().back()), text("#UI_TEXT_000038"));
  answer(*popups<ChoiceToastPopup>().back(), true);
  EXPECT_EQ(screens, std::vector<std::string>{"FurnitureLimitInfoPopup"});
  EXPECT_EQ(ring().handlingObject(), counter);

  // The counter is still held after the question, and the ring must be empty before the next
  // pick-up.
  ASSERT_TRUE(ring().treatHandlingObject());
  // These are the four neighbours of (8, 12). With pots on all of them the cell is free but cannot
  // be reached, which leads to a message of its own with a name filled in.
  for (const IntegerPair& side : {IntegerPair(9, 12), IntegerPair(7, 12), IntegerPair(8, 13), IntegerPair(8, 11)})
    addOver("QXDECO0251", side);
  ASSERT_TRUE(ring().take(placedAt(IntegerPair(10, 13)), Source::PICK_UP));
  moveHeld(IntegerPair(8, 12));
  tapButton(DecoRing::CONFIRM);
  EXPECT_EQ(message(*popups<ToastPopup>().back()), text("#UI_TEXT_000037", {{"{1}", "베이직 진열대"}}));
}

// Cancel does not undo a move: a piece picked up from the map goes to the stash and its old cell
// stays empty. An oven, stand or freezer that is already owned brings up a question first, and the
// piece leaves the ring on yes.
TEST_F(DecoRingTest, CancelPutsAPickedUpPieceInTheStashAndAsksBeforeAMachine) {
  const FurniturePtr pot = addOver("QXDECO0251", IntegerPair(12, 8));
  // Read while the pot still stands on the map, so a count of 3 here has to be 4 after the cancel.
  const int unplaced = pot->vo()->owningCnt();
  tapPiece(*pot);
  tapButton(DecoRing::CANCEL);
  EXPECT_EQ(ring().handlingObject(), nullptr);
  EXPECT_EQ(over().getObjectAt(12, 8), nullptr) << "not put back";
  EXPECT_EQ(pot->parent(), nullptr);
  EXPECT_EQ(pot->vo()->owningCnt(), unplaced + 1) << "back in the stash";
  // The pot must leave all three flags alone. This also gives the starting point for the checks
  // below, where a flag found true can only have been set since.
  EXPECT_FALSE(bakery().ovenChanged || bakery().standChanged || bakery().freezerChanged);

  const auto oven = placedAt(IntegerPair(7, 7));
  ASSERT_NE(oven, nullptr);
  tapPiece(*oven);
  ASSERT_EQ(ring().handlingObject(), oven);
  tapButton(DecoRing::STASH);
  ASSERT_EQ(popups<ChoiceToastPopup>().size(), 1u);
  EXPECT_EQ(message(*popups<ChoiceToastPopup>().back()), text("#UI_TEXT_000042"));
  answer(*popups<ChoiceToastPopup>().back(), false);
  EXPECT_EQ(ring().handlingObject(), oven) << "no keeps it held";
  EXPECT_TRUE(bakery().ovenChanged) << "the oven is marked even on no";
  // Cancel and stash bring the oven to the same question. The popup answered with no is already
  // gone, so back() is the new one.
  tapButton(DecoRing::CANCEL);
  answer(*popups<ChoiceToastPopup>().back(), true);
  EXPECT_EQ(ring().handlingObject(), nullptr);
  EXPECT_EQ(over().findFurnitureByCode("QXDECO0030").size(), 0u);

  const struct {
    std::string code, question;
    // A pointer to member lets each row name the flag it expects, read below as
    // bakery().*m.changed.
    bool UserMap::*changed;
  } machines[] = {{"QXDECO0006", "#UI_TEXT_000040", &UserMap::standChanged},
                  {"QXDECO0255", "#UI_TEXT_000041", &UserMap::freezerChanged}};
  for (const auto& m : machines) {
    takeNew(m.code, IntegerPair(12, 8), Source::STASH);
    tapButton(DecoRing::CANCEL);
    EXPECT_EQ(message(*popups<ChoiceToastPopup>().back()), text(m.question)) << m.code;
    EXPECT_TRUE(bakery().*m.changed) << m.code;
    answer(*popups<ChoiceToastPopup>().back(), true);
    EXPECT_EQ(ring().handlingObject(), nullptr) << m.code;
  }
  // The same item that asked a question from the stash is dropped at once when it comes from the
  // shop, since it has not been bought yet.
  takeNew("QXDECO0006", IntegerPair(12, 8), Source::SHOP);
  tapButton(DecoRing::CANCEL);
  EXPECT_EQ(ring().handlingObject(), nullptr) << "a shop piece goes without a question";
}

TEST_F(DecoRingTest, CopyLaysARunThatZigZagsAndChangesRowWhenBlocked) {
  // Four pots in the stash; a run starting at (11, 8): row 8 is two rows below the start row 6.
  ItemDataManager::getInstance().getItem("QXDECO0251", 4 - ItemDataManager::getInstance().findItemByCode("QXDECO0251")->cnt() +
                                                               static_cast<int>(over().findFurnitureByCode("QXDECO0251").size()));
  // The top-up adds 4 minus the count plus the number already placed, so that 4 remain free. With
  // a count of 1 and 2 placed it adds 5: the count is 6, and 6 - 2 = 4.
  ASSERT_EQ(piece("QXDECO0251")->vo()->owningCnt(), 4);
  takeNew("QXDECO0251", IntegerPair(8, 8), Source::STASH);
  // The run starts at (8, 8) and steps down in x to 7, where the floor ends. It then changes to
  // row 9, turns round and counts up again: (7, 9), (8, 9) and later (9, 9).
  const std::vector<IntegerPair> run{IntegerPair(7, 8), IntegerPair(7, 9), IntegerPair(8, 9)};
  for (const IntegerPair& next : run) {
    tapButton(DecoRing::COPY);
    ASSERT_NE(ring().handlingObject(), nullptr);
    EXPECT_EQ(ring().handlingObject()->position(), next);
    EXPECT_FALSE(ring().shoppingMode());
    EXPECT_FALSE(ring().movingMode());
  }
  // The first pot and its three copies have used up the four from the stash, so this copy has to
  // change the ring over to shopping mode.
  tapButton(DecoRing::COPY);
  ASSERT_NE(ring().handlingObject(), nullptr) << "none left, for sale: the next one is bought";
  EXPECT_EQ(ring().handlingObject()->position(), IntegerPair(9, 9));
  EXPECT_TRUE(ring().shoppingMode());
  EXPECT_EQ(visibleButtons(), (Buttons{"confirm", "cancel", "rotate"}));
  for (const IntegerPair& cell : {IntegerPair(8, 8), IntegerPair(7, 8), IntegerPair(7, 9), IntegerPair(8, 9)})
    EXPECT_NE(placedAt(cell), nullptr) << cell.toCoordString();
  // Settling also works for a piece that is not bought yet, and it frees the ring for the counter.
  ASSERT_TRUE(ring().treatHandlingObject());

  const auto counter = placedAt(IntegerPair(10, 10));
  ASSERT_NE(counter, nullptr);
  // Precondition for the last part: with no spare counter in the stash, a copy has nothing to
  // continue with. It still puts the held counter down, as the final check shows.
  ASSERT_EQ(counter->vo()->owningCnt(), 0);
  tapPiece(*counter);
  ASSERT_EQ(ring().handlingObject(), counter);
  tapButton(DecoRing::COPY);
  EXPECT_EQ(ring().handlingObject(), nullptr) << "none left, not for sale: nothing held";
  EXPECT_EQ(placedAt(IntegerPair(10, 10)), counter);
}

TEST_F(DecoRingTest, ShoppingConfirmBuysThePieceAndOffersTheNext) {
  const FurniturePtr pot = takeNew("QXDECO0251", IntegerPair(12, 8), Source::SHOP);
  tapButton(DecoRing::CONFIRM);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].name, "PurchaseAndPlaceBatch");
  // Refers to the shared param and not to the vector element, so it stays valid when a later start
  // makes the vector grow.
  const BatchParam& param = *started[0].param;
  EXPECT_EQ(param.getOr<std::string>(BatchParameterType::ACTION_DESC, ""), "ITEM_PURCHASE(QXDECO0251)");
  EXPECT_EQ(param.get<GameObject>(BatchParameterType::TARGET), pot);
  EXPECT_EQ(param.get<Furniture>(BatchParameterType::FURNITURE), pot);
  ASSERT_NE(param.get<ItemVO>(BatchParameterType::COST), nullptr);
  EXPECT_EQ(param.get<ItemVO>(BatchParameterType::COST)->code(), "MN00001");
  EXPECT_EQ(param.get<ItemVO>(BatchParameterType::COST)->cnt(), 100);
  // The order of the gains is checked as well: the bought piece comes first, then the IT00002 that
  // goes with it.
  const auto* gain = ItemLists::of(param, BatchParameterType::GAIN);
  ASSERT_TRUE(gain != nullptr && gain->size() == 2u);
  EXPECT_EQ((*gain)[0]->code() + "x" + std::to_string((*gain)[0]->cnt()), "QXDECO0251x1");
  EXPECT_EQ((*gain)[1]->code() + "x" + std::to_string((*gain)[1]->cnt()), "IT00002x1");
  // The flag is up from the start of the batch until its onComplete. It is global, so a test that
  // left it set would affect whatever runs next.
  EXPECT_TRUE(GameConstants::PLACING_OBJECT);

  // tapButton() requires a visible button, so this also shows that the waiting ring keeps its
  // buttons on show and merely ignores them.
  tapButton(DecoRing::CANCEL);
  EXPECT_EQ(ring().handlingObject(), pot) << "taps wait while the purchase runs";
  EXPECT_EQ(started.size(), 1u);

  // RESULT has to be in the param before onComplete runs, because the callback decides by it
  // whether the piece is placed or stays held.
  started[0].param->set(BatchParameterType::RESULT, false);
  started[0].onComplete();
  EXPECT_FALSE(GameConstants::PLACING_OBJECT);
  EXPECT_EQ(ring().handlingObject(), pot) << "a failed purchase keeps it held";
  EXPECT_TRUE(ring().shoppingMode());

  tapButton(DecoRing::CONFIRM);
  ASSERT_EQ(started.size(), 2u);
  started[1].param->set(BatchParameterType::RESULT, true);
  started[1].onComplete();
  EXPECT_EQ(placedAt(IntegerPair(12, 8)), pot);
  ASSERT_NE(ring().handlingObject(), nullptr);
  // One step down in x from (12, 8), the direction in which a copy run starts too.
  EXPECT_EQ(ring().handlingObject()->position(), IntegerPair(11, 8)) << "the next one, still to be bought";
  EXPECT_TRUE(ring().shoppingMode());
}

// The floor has 7 by 7 cells, so tiles count 49, and walls count 14, two sides of 7. The total is
// the price of one times that count: 10 x 49 = 490 for the gold tiles and 20 x 14 = 280 for the
// gold walls.
TEST_F(DecoRingTest, FillAllCountsThePlacesAndPricesThem) {
  const auto tile = [](const std::string& code, const std::string& currency = "", int price = 0) {
    // Works on a clone, so the prices set for single rows do not reach the record that the item
    // manager shares with the other rows.
    auto record = std::static_pointer_cast<GameObjectVO>(
        std::dynamic_pointer_cast<GameObjectVO>(ItemDataManager::getInstance().findItemByCode(code))->clone());
    // With no currency given, the item keeps its own price, read again from the manager's record.
    record->setPrice(currency.empty() ? std::dynamic_pointer_cast<GameObjectVO>(
                                            ItemDataManager::getInstance().findItemByCode(code))->price()
                                      : ItemVO::makeAmount(currency, price));
    return record;
  };
  // Every place is charged and replaced, pieces already there included, and the question says so.
  const struct {
    const char* what;
    std::shared_ptr<GameObjectVO> item;
    bool shopping;
    int count;
    std::string totalCode;
    int total;
    std::string picture, text;
  } cases[] = {
      {"gold tiles", tile("QXDECO0001"), true, 49, "MN00001", 490, "CSIT0005", "490 골드를 내고 모든 칸을 이것으로 바꿀까요? 이미 놓인 것도 바뀌어요."},
      {"gold walls", tile("QXDECO0002"), true, 14, "MN00001", 280, "CSIT0005", "280 골드를 내고 모든 칸을 이것으로 바꿀까요? 이미 놓인 것도 바뀌어요."},
      {"cash tiles", tile("QXDECO0001", "MN00002", 2), true, 49, "MN00002", 98, "IABIT0006", "98 캐시를 내고 모든 칸을 이것으로 바꿀까요? 이미 놓인 것도 바뀌어요."},
      {"heart walls", tile("QXDECO0042"), true, 14, "MN00003", 700, "QUESTICON26", "700 하트를 내고 모든 칸을 이것으로 바꿀까요? 이미 놓인 것도 바뀌어요."},
      {"sticker tiles", tile("QXDECO0001", "IT00003", 1), true, 49, "IT00003", 49, "IT00003",
       "49 " + ItemDataManager::getInstance().findItemByCode("IT00003")->name()},
      {"tiles from the stash", tile("QXDECO0040"), false, 49, "", 0, "QXDECO0040", "보관함에 있는 만큼 모든 칸을 이것으로 바꿀까요? 이미 놓인 것도 바뀌어요."},
  };
  for (const auto& c : cases) {
    const FillAllOffer offer = FillAllOffer::of(*c.item, bakery().currentSize(), c.shopping);
    EXPECT_EQ(offer.count, c.count) << c.what;
    // There is no total when nothing has to be paid, so null is turned into plain values here
    // before the comparison.
    EXPECT_EQ(offer.total ? offer.total->code() : "", c.totalCode) << c.what;
    EXPECT_EQ(offer.total ? offer.total->cnt() : 0, c.total) << c.what;
    // A money total shows an icon with a code of its own, such as CSIT0005 for MN00001. A total in
    // IT00003 shows that item itself, and a fill from the stash shows the tile being laid.
    EXPECT_EQ(offer.pictureCode, c.picture) << c.what;
    EXPECT_EQ(offer.text, c.text) << c.what;
  }
}

// Both sources go through the same steps: ask, refuse, ask again, accept, wait, finish. Taps are
// ignored in two stretches, while the question is open and while the batch runs.
TEST_F(DecoRingTest, FillAllAsksThenRunsItsBatchWhileTheRingWaits) {
  const struct {
    Source source;
    std::string batch;
    bool priced;
  } cases[] = {{Source::SHOP, "PurchaseAndPlaceAllBatch", true}, {Source::STASH, "PlaceAllBatch", false}};
  for (const auto& c : cases) {
    // The checks below read started[0], so the start recorded for the previous row has to go.
    started.clear();
    const FurniturePtr held = takeNew("QXDECO0040", IntegerPair(9, 9), c.source);
    tapButton(DecoRing::ALL);
    ASSERT_EQ(popups<PurchaseConfirmPopup>().size(), 1u) << c.batch;
    tapButton(DecoRing::CANCEL);
    EXPECT_EQ(ring().handlingObject(), held) << "the ring waits for the answer";
    answer(*popups<PurchaseConfirmPopup>().back(), false);
    EXPECT_TRUE(started.empty()) << "no buys nothing";
    tapButton(DecoRing::ALL);
    answer(*popups<PurchaseConfirmPopup>().back(), true);
    ASSERT_EQ(started.size(), 1u) << c.batch;
    EXPECT_EQ(started[0].name, c.batch);
    const BatchParam& param = *started[0].param;
    EXPECT_EQ(param.getOr<std::string>(BatchParameterType::ACTION_DESC, ""), "ITEM_PURCHASE(QXDECO0040)");
    EXPECT_EQ(param.get<Furniture>(BatchParameterType::FURNITURE), held);
    // A fill from the stash carries no COST, although its ACTION_DESC has the same purchase
    // wording as the one from the shop.
    EXPECT_EQ(param.get<ItemVO>(BatchParameterType::COST) != nullptr, c.priced) << c.batch;
    if (c.priced) {
      // One tile costs 30, so 49 places come to 1470. The gain is a single entry with a count of
      // 49, not 49 entries.
      EXPECT_EQ(param.get<ItemVO>(BatchParameterType::COST)->cnt(), 30 * 49);
      const auto* gain = ItemLists::of(param, BatchParameterType::GAIN);
      ASSERT_TRUE(gain != nullptr && gain->size() == 1u);
      EXPECT_EQ((*gain)[0]->cnt(), 49);
    }
    EXPECT_TRUE(GameConstants::PLACING_OBJECT);
    tapButton(DecoRing::ALL);
    EXPECT_EQ(popups<PurchaseConfirmPopup>().size(), 0u) << "taps wait while the fill runs";
    // No RESULT is written here: the callback alone has to lower the flag. The tile is still held
    // afterwards, which the cancel below relies on.
    started[0].onComplete();
    EXPECT_FALSE(GameConstants::PLACING_OBJECT);
    tapButton(DecoRing::CANCEL);
    EXPECT_EQ(ring().handlingObject(), nullptr) << c.batch << ": the ring takes taps again";
  }
}

// treatHandlingObject() returns a moved piece to its original cell, and take() settles the held
// piece in the same way before it accepts another. If that fails, take() gives false and the old
// piece stays in hand.
TEST_F(DecoRingTest, SettlingPutsAMovedPieceBackAndANewPieceWaitsWhileItCannot) {
  const FurniturePtr pot = addOver("QXDECO0251", IntegerPair(12, 8));
  tapPiece(*pot);
  moveHeld(IntegerPair(11, 11));
  ASSERT_TRUE(ring().treatHandlingObject());
  EXPECT_EQ(placedAt(IntegerPair(12, 8)), pot) << "back where it was picked up";
  EXPECT_FALSE(ring().movingMode());

  tapPiece(*pot);
  moveHeld(IntegerPair(11, 11));
  // Occupies the cell the pot came from while the pot is held elsewhere, so that going back
  // becomes impossible.
  addOver("QXDECO0260", IntegerPair(12, 8));
  const FurniturePtr fromStash = piece("QXDECO0251", IntegerPair(9, 12));
  EXPECT_FALSE(ring().take(fromStash, Source::STASH)) << "the held pot cannot go back";
  EXPECT_EQ(ring().handlingObject(), pot);
  // The pot has already been shifted to its old cell when placing it there is refused. It stays
  // held at (12, 8) and not at (11, 11), where it was dragged.
  EXPECT_EQ(pot->position(), IntegerPair(12, 8));
  EXPECT_EQ(fromStash->parent(), nullptr) << "the new piece is not taken";
  EXPECT_EQ(message(*popups<ToastPopup>().back()), text("#UI_TEXT_000039"));
  EXPECT_TRUE(ring().movingMode());
}

TEST_F(DecoRingTest, RotateTurnsTheHeldPieceAndRealignsTheRing) {
  const FurniturePtr bench = takeNew("QXDECO0272", IntegerPair(9, 9), Source::STASH);
  tapButton(DecoRing::ROTATE);
  EXPECT_EQ(bench->currentTextureIdx(), 1);
  EXPECT_EQ(bench->size(), IntegerPair(2, 1));
  EXPECT_EQ(bench->parent(), bakery().decoLayer().get());
  EXPECT_EQ(ring().handlingObject(), bench);
  // The turned bench shows another texture, which may differ in height, so the ring's lower edge
  // has to be worked out again from the new picture and offset.
  EXPECT_FLOAT_EQ(ring().ring()->y() + ring().ring()->height(),
                  -bench->offset().y + bench->furnitureImg()->height() / 2);
}

// The order of the checks matters: ring() creates the overlay when there is none, so exists() has
// to be asked before ring() is used again. held() can be called without that effect.
TEST_F(DecoRingTest, DisposeForgetsTheRingAndTheQueueCheckMakesOne) {
  takeNew("QXDECO0251", IntegerPair(12, 8), Source::STASH);
  DecoObjectHandlingOverlay::dispose();
  EXPECT_FALSE(DecoObjectHandlingOverlay::exists());
  EXPECT_EQ(DecoObjectHandlingOverlay::held(), nullptr);
  EXPECT_FALSE(DecoObjectHandlingOverlay::exists()) << "asking for the held piece makes no ring";
  ActionQueueHooks::getInstance().checkDecoIndication();
  EXPECT_TRUE(DecoObjectHandlingOverlay::exists());
  EXPECT_FALSE(ring().shoppingMode());
  EXPECT_FALSE(ring().movingMode());
}

}  // namespace
}  // namespace velku
