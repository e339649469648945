/*
 * Plays the drink game end to end: a tap on a thirsty customer, the spoken order, two choices, the
 * result card, the payment and the walk home. The fixture puts a customer with a controlled action
 * queue into a running bakery, and the tests move time by hand through the main juggler, so delays
 * are exact. Taps go through the stage, and results are read from labels, overlays, stock and
 * quest counters. Control returns to the map when the card closes or a popup is taken away. One
 * test runs the serving batch directly to see what it hands back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "batch/ItemLists.h"
#include "batch/drink/DrinkSteps.h"
#include "batch/drink/ServeDrinkBatch.h"
#include "data/TextDataManager.h"
#include "data/character/CharacterDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/QuestTargetKey.h"
#include "data/drink/DrinkDataManager.h"
#include "data/vo/BreadGroupVO.h"
#include "game/production/MachineFixture.h"
#include "game/quest/ReceivedQuest.h"
#include "platform/anim/Juggler.h"
#include "platform/app/NativeApplication.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/Customer.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/overlay/CommentOverlay.h"
#include "view/gameobj/overlay/DrinkOverlay.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/drink/DrinkMaterialSelectPopup.h"
#include "view/ui/drink/DrinkResultPopup.h"

namespace velku {
namespace {

using Action = CharacterActionConstant;
using nlohmann::json;

// Gives the tests a way to drop whatever the customer has queued and is playing, so that they
// decide its next actions themselves.
class HeldCustomer : public Customer {
 public:
  using Customer::Customer;
  void stop() {
    clearQueue();
    cancelAnimation();
  }
};

// The default bakery in play with a selling stand and a customer of the shipped table whose drink
// chance is open.
class DrinkGameTest : public test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // The UI root above the map, as in play.
    root->addChild(RootUI::getInstance().sharedFromThis());
    // A fixed seed makes the random choices repeat from run to run.
    platform::RandomSource::getInstance().seed(15);
    const auto group = std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"));
    // The count is set on a clone, so the 50 pieces for the stand do not change the record that
    // the shared item manager hands out.
    BreadPtr bread = group->currentBread()->clone();
    bread->setCnt(50);
    stand()->startSelling(bread);
    CustomerSpawnHandler::getInstance().initialize();
    const auto& record = *CharacterDataManager::getInstance().findCharacterByCode(CODE);
    bool loaded = false;
    GameAssetManager::getInstance().loadSwf(record.textureName(), CustomerSpawnHandler::libraryPath(record.textureName()),
                                            [&loaded] { loaded = true; });
    // The loader reports back through the main thread queue, which nothing else drains here, so
    // the loop drains it between sleeps. It gives up after 500 rounds of 10 ms, about five
    // seconds, and the assertion below then ends the set-up.
    for (int wait = 0; wait < 500 && !loaded; ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(loaded);
    customer = std::make_shared<HeldCustomer>(CharacterDataManager::getInstance().findCharacterByCode(CODE));
    customer->setPosition(bakery().entrance());
    over().addSubObject(customer);
    // Comes after the customer joins the map, so that anything queued by then is dropped. The two
    // actions pushed next are then the whole queue: one opens the drink chance, the other keeps
    // the customer busy while the test taps it.
    customer->stop();
    customer->pushAction(std::make_shared<GameAction>(Action::REQUEST_DRINK, GameAction::Params{}));
    customer->pushAction(std::make_shared<GameAction>(Action::ANIMATION_TO_CURRENT_DIR, GameAction::Params{std::string("eat"), 10}));
  }
  void TearDown() override {
    // The fixture object outlives TearDown, so the customer is let go by hand before the base
    // class takes the bakery down.
    customer.reset();
    MachineTest::TearDown();
  }
  // Moves time in tenths, as frames would, so 2.5 s becomes 25 steps and chained delays can start
  // one after another. Adding 0.1 repeatedly may fall a hair short of the sum, and the last tiny
  // step carries the clock past a delay that ends exactly there. Amounts finer than a tenth are
  // rounded.
  static void advance(double seconds) {
    for (long frame = std::lround(seconds * 10); frame > 0; --frame) platform::Juggler::main().advanceTime(0.1);
    platform::Juggler::main().advanceTime(1e-6);
  }
  // Searches from the top child down, so with two popups of one type the newer one in front is
  // returned. Null means that none is on the layer.
  template <class Popup>
  static std::shared_ptr<Popup> shown() {
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    for (int i = layer->numChildren() - 1; i >= 0; --i)
      if (auto popup = std::dynamic_pointer_cast<Popup>(layer->getChildAt(i))) return popup;
    return nullptr;
  }
  // "(none)" tells a missing or differently typed child from a label whose text is empty.
  static std::string label(const AbstractUIComp& popup, const std::string& id) {
    const auto found = std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id));
    return found ? found->text() : "(none)";
  }
  // The id has to name an existing UILabel, since the result of the cast is used at once.
  static platform::Color colour(const AbstractUIComp& popup, const std::string& id) {
    return std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id))->textfield()->color();
  }
  // Taps the picture of the choice named so, once the popup has popped in.
  void choose(const std::string& name) {
    advance(AbstractPopup::POP_IN_TIME + 0.1);
    const auto popup = shown<DrinkMaterialSelectPopup>();
    ASSERT_TRUE(popup);
    for (const char* number : {"1", "2", "3"}) {
      if (label(*popup, std::string("item") + number + "NameTf") != name) continue;
      const auto holder = popup->findChildByID(std::string("materialHolder") + number);
      ASSERT_EQ(holder->numChildren(), 1) << "the picture";
      // The tap goes to the picture inside the holder, and returning here keeps the FAIL below for
      // the case that no label matched.
      return tapOn(*holder->getChildAt(0));
    }
    FAIL() << "no choice " << name;
  }
  // The order the customer says in its bubble.
  DrinkOrderVO spokenOrder() const {
    const auto bubble = std::dynamic_pointer_cast<CommentOverlay>(customer->overlay());
    // An EXPECT, because gtest's fatal assertions need a void function and this one returns a
    // value. The bubble is therefore checked for null again in the loop.
    EXPECT_TRUE(bubble) << "the order in a bubble";
    for (const auto& order : customer->vo()->drinks())
      if (bubble && bubble->text() == order.requestComment) return order;
    ADD_FAILURE() << "no order says that";
    // An empty order has no drink code, so the caller's own assertion on the looked-up drink stops
    // the test.
    return {};
  }

  static inline const std::string CODE = "QXCHAR0101";
  std::shared_ptr<HeldCustomer> customer;
};

// Follows one clock from the tap. The waits of 1 s and 2.5 s reach 3.5 s, when the order is in its
// bubble; another 2.5 s reaches 6 s, when the bubble has gone and the first choice is up. From
// there the test's own taps drive the game.
TEST_F(DrinkGameTest, ATapOnAThirstyCustomerPlaysTheGameAndTheRightDrinkPaysGoldAndASticker) {
  ASSERT_TRUE(customer->isThirsty());
  ASSERT_TRUE(std::dynamic_pointer_cast<DrinkOverlay>(customer->overlay())) << "the drink icon";
  // The counters come back in the order of these keys, which the indexes 0, 1 and 2 further down
  // rely on.
  const auto counted = test::receiveQuestCounting(
      {QuestTargetKey::BEVERAGE_BUILD, QuestTargetKey::BEVERAGE_EARN_STAR, QuestTargetKey::STICKER_HARVEST});
  // Taken before the tap so that the payment can be checked as a difference, whatever the bakery
  // starts with.
  const int gold = stock("MN00001"), stickers = stock("IT00003");
  tapOn(*customer);
  EXPECT_FALSE(customer->isThirsty()) << "the chance is taken";
  EXPECT_TRUE(GameConstants::DOES_DRINKING_CUSTOMER_EXIST) << "held through the game";
  EXPECT_FALSE(world().touchable());
  advance(1);
  EXPECT_FLOAT_EQ(world().scaleX(), 0.75f);
  advance(2.5);
  // The test does not assume which of the customer's orders was picked; it reads the order from
  // the bubble and derives the right base and additive from it.
  const DrinkOrderVO order = spokenOrder();
  const DrinkPtr ordered = DrinkDataManager::getInstance().findDrinkByCode(order.drinkCode);
  ASSERT_TRUE(ordered);
  EXPECT_FALSE(shown<DrinkMaterialSelectPopup>()) << "the choice comes 6 s after the tap";
  advance(2.5);
  EXPECT_EQ(customer->overlay(), nullptr) << "the bubble goes after 3 s";
  const auto first = shown<DrinkMaterialSelectPopup>();
  ASSERT_TRUE(first);
  EXPECT_EQ(label(*first, "levelTf"), "1단계");
  EXPECT_EQ(label(*first, "descTf"), "어떤 음료를 고를까?");
  EXPECT_EQ(label(*first, "item1NameTf") + "," + label(*first, "item2NameTf") + "," + label(*first, "item3NameTf"),
            "사이다,뜨거운 물,우유");
  EXPECT_TRUE(playing(SelectBaseTask::SOUND));
  EXPECT_FLOAT_EQ(first->y(), 360 - 70);

  choose(ordered->base->name());
  EXPECT_EQ(first->selectedMaterial(), ordered->base);
  const auto second = shown<DrinkMaterialSelectPopup>();
  ASSERT_TRUE(second);
  // Both steps use the same popup type, so a different object is the proof that the second step
  // has opened.
  ASSERT_NE(second, first);
  EXPECT_EQ(label(*second, "levelTf"), "2단계");
  // The second step offers the additives of the chosen base, so its first label must be that
  // base's first material.
  EXPECT_EQ(label(*second, "item1NameTf"), ordered->base->materials[0]->name());
  choose(ordered->material->name());

  const auto card = shown<DrinkResultPopup>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->satisfaction(), 3);
  EXPECT_EQ(label(*card, "titleTf"), ordered->name());
  EXPECT_EQ(label(*card, "explanationTf"), order.requestComment);
  EXPECT_EQ(stock("MN00001"), gold) << "paid once the card closes";
  // Lets the card finish popping in before it is tapped; the gold is still unchanged up to that
  // tap.
  advance(AbstractPopup::POP_IN_TIME + 0.1);
  tapOn(*card);
  EXPECT_FALSE(shown<DrinkResultPopup>());
  EXPECT_EQ(stock("MN00001"), gold + 100);
  EXPECT_EQ(stock("IT00003"), stickers + 1);
  EXPECT_EQ(counted[0]->currentValue(), 1) << "one drink made";
  // This quest counts stars, not drinks, so a single perfect drink moves it by three.
  EXPECT_EQ(counted[1]->currentValue(), 3) << "three stars earned";
  EXPECT_EQ(counted[2]->currentValue(), 1) << "a sticker harvested";
  EXPECT_TRUE(world().touchable());
  EXPECT_FALSE(GameConstants::DOES_DRINKING_CUSTOMER_EXIST);
  EXPECT_FLOAT_EQ(world().scaleX(), 0.75f) << "the view stays";

  const auto reaction = std::dynamic_pointer_cast<GameObjectOverlay>(customer->overlay());
  ASSERT_TRUE(reaction) << "the happy mark";
  // The happy mark gives way to the spoken comment after two seconds; the extra tenth steps past
  // the change.
  advance(2.1);
  const auto said = std::dynamic_pointer_cast<CommentOverlay>(customer->overlay());
  ASSERT_TRUE(said);
  EXPECT_EQ(said->text(), customer->vo()->comments()[0]) << "the first comment for three stars";
  advance(3);
  EXPECT_EQ(customer->overlay(), nullptr);
  // Generous time for the walk home, after which the customer must be hidden and standing at the
  // street cell.
  advance(40);
  EXPECT_FALSE(customer->visible());
  EXPECT_EQ(customer->position(), IntegerPair(0, 16)) << "home by the first street cell";
}

// Builds cards directly, without the batch, so the mix can be chosen freely. Coffee ordered but
// mixed from the tea's base and additive gives a matching base and a wrong additive: two stars, a
// green and a red row, and the title of the tea.
TEST_F(DrinkGameTest, TheCardShowsWhatWasMadeWithGreenAndRedRowsAndItsStarsGrowOneAfterAnother) {
  const auto& drinks = DrinkDataManager::getInstance();
  const DrinkOrderVO coffee{"QXDRINK0004", "커피 주세요"};
  const auto card = std::make_shared<DrinkResultPopup>(coffee, *drinks.findDrinkByCode("QXDRINK0004"),
                                                       *drinks.findBaseByCode("QXDRBS0002"), *drinks.findMaterialByCode("QXDRMT0005"));
  EXPECT_EQ(card->satisfaction(), 2);
  EXPECT_EQ(label(*card, "titleTf"), "홍차");
  EXPECT_EQ(label(*card, "baseResultTf"), TextDataManager::getInstance().getText(DrinkResultPopup::MATCH_TEXT));
  EXPECT_EQ(colour(*card, "baseResultTf"), 0x00AA00u);
  EXPECT_EQ(label(*card, "materialResultTf"), TextDataManager::getInstance().getText(DrinkResultPopup::MISMATCH_TEXT));
  EXPECT_EQ(colour(*card, "materialResultTf"), 0xFF0000u);
  EXPECT_FALSE(card->findChildByID("star3")->visible());
  ASSERT_EQ(card->findChildByID("drinkHolder")->numChildren(), 1);
  // The drink picture must let touches through, so that a tap on it still counts as a tap on the
  // card.
  EXPECT_FALSE(card->findChildByID("drinkHolder")->getChildAt(0)->touchable());

  // Both parts are wrong here, yet one star remains, the lowest result these tests meet.
  const auto banana = std::make_shared<DrinkResultPopup>(DrinkOrderVO{"QXDRINK0001", ""}, *drinks.findDrinkByCode("QXDRINK0001"),
                                                         *drinks.findBaseByCode("QXDRBS0001"), *drinks.findMaterialByCode("QXDRMT0008"));
  EXPECT_EQ(banana->satisfaction(), 1);
  EXPECT_EQ(colour(*banana, "baseResultTf"), 0xFF0000u);
  EXPECT_EQ(colour(*banana, "materialResultTf"), 0xFF0000u);

  // Three stars: 0.2-0.7 s, 1.1-1.6 s, 2.2-2.7 s after the card is shown, each around its centre.
  const auto best = std::make_shared<DrinkResultPopup>(DrinkOrderVO{"QXDRINK0001", ""}, *drinks.findDrinkByCode("QXDRINK0001"),
                                                       *drinks.findBaseByCode("QXDRBS0003"), *drinks.findMaterialByCode("QXDRMT0001"));
  const auto star = [&best](int number) { return best->findChildByID("star" + std::to_string(number)); };
  const auto frame = [&best](int number) { return best->findChildByID("starbg" + std::to_string(number)); };
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, best);
  struct Moment {
    double at;
    int grown;    // stars at full size
    int growing;  // the star on its way, 0 for none
  };
  double now = 0;
  // The moments fall before, within and after each growth span. At 1.35 s, for instance, star 1 is
  // full, star 2 is on its way and star 3 is still at zero. They must stay in rising order,
  // because the juggler is fed the differences.
  for (const Moment& moment : {Moment{0.15, 0, 0}, Moment{0.45, 0, 1}, Moment{0.75, 1, 0}, Moment{1.05, 1, 0}, Moment{1.35, 1, 2},
                               Moment{1.65, 2, 0}, Moment{2.15, 2, 0}, Moment{2.45, 2, 3}, Moment{2.75, 3, 0}}) {
    platform::Juggler::main().advanceTime(moment.at - now);
    now = moment.at;
    for (int number = 1; number <= 3; ++number) {
      const float scale = star(number)->scaleX();
      if (number <= moment.grown) EXPECT_FLOAT_EQ(scale, 1) << "star " << number << " at " << moment.at;
      else if (number == moment.growing) EXPECT_GT(scale, 0) << "star " << number << " at " << moment.at;
      else EXPECT_FLOAT_EQ(scale, 0) << "star " << number << " at " << moment.at;
    }
  }
  // Both rectangles are measured in the card's own space, so they can be compared although the
  // star and its frame are separate children. Growing around a corner instead of the centre would
  // shift them apart.
  const platform::Rectangle grown = star(2)->getBounds(best.get()), empty = frame(2)->getBounds(best.get());
  EXPECT_NEAR(grown.x, empty.x, 0.01) << "a star grows in place over its frame";
  EXPECT_NEAR(grown.y, empty.y, 0.01);
  EXPECT_TRUE(frame(3)->visible());
}

// The game holds the map and a global flag while it runs, so an abnormal end has to give both
// back. The test first shows that the player cannot leave the choice, then removes the popup by
// code and expects no pay, no counted drink and a customer that still goes home.
TEST_F(DrinkGameTest, TheChoiceCannotBeLeftButAPopupTakenAwayEndsTheGameUnpaid) {
  const auto counted = test::receiveQuestCounting({QuestTargetKey::BEVERAGE_BUILD});
  const int gold = stock("MN00001");
  tapOn(*customer);
  advance(6 + AbstractPopup::POP_IN_TIME + 0.1);
  const auto popup = shown<DrinkMaterialSelectPopup>();
  ASSERT_TRUE(popup);
  tapAt(20, 700);
  platform::NativeApplication::getInstance().dispatchKeyDown(platform::KeyCode::Back);
  EXPECT_EQ(shown<DrinkMaterialSelectPopup>(), popup) << "neither the clear backdrop nor Back closes it";
  EXPECT_FALSE(world().touchable());

  // No time passes between this call and the checks below, so the clean-up must happen during the
  // removal itself.
  popup->removeFromParent();
  EXPECT_FALSE(shown<DrinkMaterialSelectPopup>()) << "the game does not go on";
  EXPECT_EQ(stock("MN00001"), gold);
  EXPECT_EQ(counted[0]->currentValue(), 0) << "no drink made";
  EXPECT_TRUE(world().touchable());
  EXPECT_FALSE(GameConstants::DOES_DRINKING_CUSTOMER_EXIST);
  EXPECT_EQ(customer->overlay(), nullptr);
  advance(40);
  EXPECT_FALSE(customer->visible()) << "it went home";

  // A customer whose orders name no drink of the catalogue opens no chance.
  auto record = std::make_shared<CharacterVO>(json{{"code", "X"}, {"type", "normal"}, {"texture", {"Guest_Rabbit"}},
                                                   {"drinkOrder", {{{"code", "QXDRINK9999"}, {"requestComment", "?"}}}},
                                                   {"comment", {"a", "b", "c"}}});
  auto dry = std::make_shared<Customer>(record);
  // This customer is never put on the map; the checks directly after the push show that the
  // request is handled at once and opens nothing.
  dry->pushAction(std::make_shared<GameAction>(Action::REQUEST_DRINK, GameAction::Params{}));
  EXPECT_FALSE(dry->isThirsty());
  EXPECT_FALSE(GameConstants::DOES_DRINKING_CUSTOMER_EXIST);
}

// Runs the batch on its own, with the parameters filled in by hand, and inspects the parameter
// object passed to its callback. For three stars the gains are gold and a sticker, but the list of
// items to pop out holds the gold alone.
TEST_F(DrinkGameTest, TheBatchHandsBackTheStarsAndTheBaseAndPopsOutTheGoldAlone) {
  struct Case {
    DrinkOrderVO order;
    const char* base;
    const char* additive;
    int stars;
    const char* baseCode;
    int gold;
    std::vector<std::string> gains;
  };
  const Case cases[] = {
      {{"QXDRINK0004", "커피 주세요"}, "뜨거운 물", "홍찻잎", 2, "QXDRBS0002", 50, {"MN00001"}},
      {{"QXDRINK0001", "바나나우유 주세요"}, "우유", "바나나", 3, "QXDRBS0003", 100, {"MN00001", "IT00003"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order.drinkCode);
    auto param = std::make_shared<BatchParam>();
    param->set(BatchParameterType::DRINK_REQUESTED, std::make_shared<DrinkOrderVO>(c.order));
    param->set(BatchParameterType::TARGET, std::static_pointer_cast<GameObject>(customer));
    BatchParamPtr handed;
    // The test keeps no pointer to the batch, so it must stay alive by other means until it ends.
    // The callback stores the result, and a still empty pointer later means that the batch never
    // finished.
    std::make_shared<ServeDrinkBatch>()->startBatch(param, [&handed](BatchParamPtr done) { handed = std::move(done); });
    advance(6);
    // Read afresh in each round, because the first case has already paid its 50 gold when the
    // second begins.
    const int gold = stock("MN00001");
    choose(c.base);
    choose(c.additive);
    advance(AbstractPopup::POP_IN_TIME + 0.1);
    tapAt(20, 20);  // on the backdrop, before the stars are through
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->get<int>(BatchParameterType::DRINK_SATISFACTION), c.stars);
    ASSERT_TRUE(handed->get<DrinkBaseVO>(BatchParameterType::DRINK_BASE));
    EXPECT_EQ(handed->get<DrinkBaseVO>(BatchParameterType::DRINK_BASE)->code(), c.baseCode);
    EXPECT_EQ(handed->get<bool>(BatchParameterType::RESULT), true);
    const auto* gains = ItemLists::of(*handed, BatchParameterType::GAIN);
    // ItemLists::of gives a pointer, null when the parameter holds no such list, hence the
    // assertions before the lists are read.
    ASSERT_TRUE(gains);
    std::vector<std::string> gained;
    for (const auto& gain : *gains) gained.push_back(gain->code());
    EXPECT_EQ(gained, c.gains);
    const auto* popped = ItemLists::of(*handed, BatchParameterType::POPOUT);
    ASSERT_TRUE(popped);
    ASSERT_EQ(popped->size(), 1u);
    EXPECT_EQ(popped->front()->code(), "MN00001");
    EXPECT_EQ(stock("MN00001"), gold + c.gold);
    EXPECT_TRUE(world().touchable());
  }
}

}  // namespace
}  // namespace velku
