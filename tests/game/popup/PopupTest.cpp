/*
 * Exercises the popup layer of RootUI through taps at stage points and a clock that the tests move
 * by hand. A popup added to the layer ignores taps until its pop-in is over, then answers a tap by
 * sending its events and leaving the layer. Around this path the tests cover the key registry, the
 * order in which popups cover each other and the HUD, their placement on the stage, and the
 * rebuilding of the HUD when the game state changes. The last ones show that startup prompts, the
 * offline notice, the splash layers and the action queue all work on that same root.
 */
#include <gtest/gtest.h>

#include "batch/queue/ActionQueueHooks.h"
#include "batch/startup/StartupPrompts.h"
#include "data/GameStateManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/event/UICompEvent.h"
#include "data/storage/DataLinkageManager.h"
#include "game/popup/PopupFixture.h"
#include "platform/app/NativeApplication.h"
#include "platform/display/Touch.h"
#include "platform/net/NetworkInfo.h"
#include "util/SoundKeyConst.h"
#include "view/splash/SplashLayers.h"
#include "view/ui/UIImage.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/popup/PopupIdentifier.h"
#include "view/ui/popup/PopupPresenters.h"

namespace velku {
namespace {

using test::PopupTest;

TEST_F(PopupTest, KeyedAddsAreRefusedUntilTheKeyIsCleared) {
  auto first = std::make_shared<platform::Sprite>();
  auto second = std::make_shared<platform::Sprite>();
  EXPECT_TRUE(root().addObjectAtLayer(UILayerConstants::POPUP_LAYER, first, "quest"));
  EXPECT_FALSE(root().addObjectAtLayer(UILayerConstants::POPUP_LAYER, second, "quest"));
  EXPECT_EQ(second->parent(), nullptr) << "a refused add shows nothing";
  // The local pointer keeps this sprite alive, and that is why its key is still taken after it has
  // left the layer. Once the object itself is freed, the key counts as unregistered, as the next
  // test shows.
  first->removeFromParent();
  EXPECT_FALSE(root().addObjectAtLayer(UILayerConstants::POPUP_LAYER, second, "quest"))
      << "the registry does not notice removals by itself";
  root().clearID("quest");
  EXPECT_TRUE(root().addObjectAtLayer(UILayerConstants::POPUP_LAYER, second, "quest"));
  EXPECT_FALSE(root().addObjectAtLayer(4, std::make_shared<platform::Sprite>())) << "no layer 4";
}

// The registry may not own what it registers. After the reset no reference is left in the test, so
// the weak pointer expires just when the root holds none either.
TEST_F(PopupTest, TheKeyRegistryDoesNotKeepAClosedPopupAlive) {
  auto popup = std::make_shared<platform::Sprite>();
  const std::weak_ptr<platform::Sprite> watch = popup;
  ASSERT_TRUE(root().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup, "quest"));
  popup->removeFromParent();
  popup.reset();
  EXPECT_TRUE(watch.expired()) << "a closed popup is freed before its key is cleared";
  EXPECT_FALSE(root().isRegistered("quest"));
}

TEST_F(PopupTest, AKeyedToastFreesItsKeyWhenClosed) {
  // The key is given twice: in the options, so that the toast knows which key to free when it
  // closes, and to the layer, which registers it.
  const auto keyed = [] { return std::make_shared<ToastPopup>("", ToastOptions{PopupIdentifier::HELP_CNT_ERROR}); };
  auto toast = keyed();
  ASSERT_TRUE(root().addObjectAtLayer(UILayerConstants::POPUP_LAYER, toast, PopupIdentifier::HELP_CNT_ERROR));
  EXPECT_FALSE(root().addObjectAtLayer(UILayerConstants::POPUP_LAYER, keyed(), PopupIdentifier::HELP_CNT_ERROR));
  advance(AbstractPopup::POP_IN_TIME + 0.01);
  tapAt(BACKDROP);
  EXPECT_EQ(popups()->numChildren(), 0);
  // The first toast is still held by the test, so this add succeeds because closing freed the key,
  // not because the toast was destroyed.
  EXPECT_TRUE(root().addObjectAtLayer(UILayerConstants::POPUP_LAYER, keyed(), PopupIdentifier::HELP_CNT_ERROR));
}

// Follows one question through its pop-in. While the popup grows, a tap goes through it to the
// HUD; when it is at full size, the backdrop takes the taps that miss its controls.
TEST_F(PopupTest, TapsDuringThePopInFallThroughToWhatLiesBelow) {
  auto below = show<UIImage>(picture("hud", 0, 0, "image"));
  below->setScale(20);  // covers the screen, under the UI root
  // Index 0 is the bottom of the stage, so the popup has the first chance at a tap and the image
  // gets what it lets through.
  stage->setChildIndex(below.get(), 0);
  std::vector<std::string> hudTaps;
  below->addEventListener(UICompEvent::SELECTED, [&](platform::Event& event) {
    // Counting the ENDED phase alone makes one tap one entry, even if its earlier phases are
    // reported too.
    if (static_cast<UICompEvent&>(event).touchEvent()->getTouch(below.get(), platform::TouchPhase::ENDED))
      hudTaps.push_back("hud");
  });
  auto choice = std::make_shared<ChoiceToastPopup>("?");
  std::vector<std::string> seen;
  record(*choice, seen);
  root().addObjectAtLayer(UILayerConstants::POPUP_LAYER, choice);

  // A quarter of a second falls inside the pop-in. The 0.26 added later brings the clock to 0.51,
  // where the scale has to be exactly 1, so a longer pop-in would break this test.
  advance(0.25);
  EXPECT_LT(choice->scaleX(), 1.0f) << "mid pop-in";
  // The point is converted through the popup's current scale, so the tap hits the button where it
  // stands mid-animation. It is ignored because of the pop-in, not because it missed.
  tapAt(yesOf(*choice));
  EXPECT_TRUE(seen.empty()) << "the popup ignores taps during its pop-in";
  EXPECT_EQ(hudTaps.size(), 1u) << "the tap reached the HUD below";

  advance(0.26);
  EXPECT_EQ(choice->scaleX(), 1.0f);
  tapAt(BACKDROP);
  EXPECT_EQ(hudTaps.size(), 1u) << "once interactive, the backdrop covers the screen";
  tapAt(yesOf(*choice));
  EXPECT_EQ(seen, (std::vector<std::string>{"yes", "hide"})) << "the answer comes before the hide notice";

  // No time passes between adding this popup and tapping it, so it has to be interactive from the
  // start.
  auto plain = std::make_shared<AbstractPopup>("plain_popup.json", true);
  root().addObjectAtLayer(UILayerConstants::POPUP_LAYER, plain);
  EXPECT_TRUE(plain->isInteractive()) << "no pop-in without the effect";
  tapAt(cancleOf(*plain));
  EXPECT_EQ(plain->parent(), nullptr) << "\"cancle\" closes the popup at once";
}

TEST_F(PopupTest, DialogsCloseOnTheirOwnTaps) {
  struct Case {
    const char* what;
    // A factory, so that each dialog is built when its own case runs and not together with the
    // table.
    std::function<std::shared_ptr<AbstractPopup>()> make;
    std::function<platform::Point(const AbstractPopup&)> where;
    std::vector<std::string> sent;  // empty: the dialog stays open
  };
  const auto backdrop = [](const AbstractPopup&) { return PopupTest::BACKDROP; };
  // Toasts close on a tap on the backdrop or on the panel, while a question stays open until one
  // of its buttons is hit. An answer is sent before "hide"; "cancle" closes without an answer, so
  // "hide" comes alone.
  const std::vector<Case> cases = {
      {"toast, backdrop", [] { return std::make_shared<ToastPopup>("hi"); }, backdrop, {"hide"}},
      {"toast, panel", [] { return std::make_shared<ToastPopup>("hi"); }, panelOf, {"hide"}},
      {"heart, backdrop", [] { return std::make_shared<NotEnoughHeartPopup>(); }, backdrop, {"hide"}},
      {"failure, backdrop", [] { return std::make_shared<FailPopup>("x"); }, backdrop, {"hide"}},
      {"yes/no, no", [] { return std::make_shared<ChoiceToastPopup>("?"); }, noOf, {"no", "hide"}},
      {"yes/no, backdrop", [] { return std::make_shared<ChoiceToastPopup>("?"); }, backdrop, {}},
      {"yes/no, panel", [] { return std::make_shared<ChoiceToastPopup>("?"); }, panelOf, {}},
      {"cash, yes", [] { return std::make_shared<NotEnoughCashPopup>(); }, yesOf, {"yes", "hide"}},
      {"cash, cancle", [] { return std::make_shared<NotEnoughCashPopup>(); }, cancleOf, {"hide"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = open(c.make());
    std::vector<std::string> seen;
    record(*dialog, seen);
    tapAt(c.where(*dialog));
    EXPECT_EQ(seen, c.sent);
    // Both directions count: a dialog that sent something must have left the layer, and one that
    // sent nothing must still be on it.
    EXPECT_EQ(dialog->parent() == nullptr, !c.sent.empty());
    // Needed after the cases whose dialog stays open, such as the question tapped on its panel;
    // otherwise it would lie below the next dialog.
    root().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  }
}

// The same tap closes a toast when no indication is running, so the toast staying open here comes
// from the indication alone.
TEST_F(PopupTest, TheBackdropSwallowsTapsWhileATutorialIndicationRuns) {
  IndicationHelper::getInstance().pushIndications({indication("shopBtn")});
  ASSERT_TRUE(IndicationHelper::getInstance().currentIndication());
  auto toast = open(std::make_shared<ToastPopup>("hi"));
  tapAt(BACKDROP);
  EXPECT_NE(toast->parent(), nullptr);
}

TEST_F(PopupTest, AnyClosingPopupLiftsTheVoiceBlock) {
  // A blocked voice starts no sound, so the call is judged by whether the counter of started
  // sounds rises.
  const auto voicePlays = [this] {
    const int before = sound->startedCount();
    SoundPlayer::playSound("effect_sound_1", false, SoundKeyConst::VELKU_VOICE);
    return sound->startedCount() > before;
  };
  auto lower = open(std::make_shared<FailPopup>("lower"));
  auto upper = open(std::make_shared<FailPopup>("upper"));
  EXPECT_FALSE(voicePlays());
  // One of the two popups is closed and the other is still open, yet the voice plays again. Code
  // that relies on the block can't take an open popup as proof of it.
  upper->hide();
  EXPECT_NE(lower->parent(), nullptr);
  EXPECT_TRUE(voicePlays()) << "a flag, not a count";
}

// Clearing the layer is a real close for each popup: HIDE_POPUP is sent and the popup is disposed,
// not just detached. Listeners hear it in the order in which the popups were opened.
TEST_F(PopupTest, ClearingTheLayerClosesEveryPopupOldestFirst) {
  std::vector<std::string> seen;
  auto older = open(std::make_shared<FailPopup>("a"));
  auto newer = open(std::make_shared<FailPopup>("b"));
  older->addEventListener(PopupEvent::HIDE_POPUP, [&](platform::Event&) { seen.push_back("older"); });
  newer->addEventListener(PopupEvent::HIDE_POPUP, [&](platform::Event&) { seen.push_back("newer"); });
  root().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  EXPECT_EQ(seen, (std::vector<std::string>{"older", "newer"}));
  EXPECT_TRUE(older->isDisposed() && newer->isDisposed());
}

// What a popup's backdrop covers: everything beneath the root and on the HUD, the popups below
// it, never what lies in it or above the popup layer.
TEST_F(PopupTest, APopupLiesAboveTheHudTheMapAndTheOlderPopups) {
  // Puts a new sprite into the holder and returns it, so that the question can be asked for an
  // object at any depth.
  const auto inside = [](platform::DisplayObjectContainer& holder) {
    auto object = std::make_shared<platform::Sprite>();
    holder.addChild(object);
    return object;
  };
  const auto onHud = inside(*root().layer(UILayerConstants::BASE_UI_LAYER));
  const auto onMap = std::make_shared<platform::Sprite>();
  // Index 0 places the sprite on the stage beneath the UI root, where the map would be.
  stage->addChildAt(onMap, 0);
  // Added to the root itself and after its layers, so it is drawn above them and no popup covers
  // it.
  const auto onRoot = inside(root());
  EXPECT_FALSE(root().liesUnderAPopup(*onHud));
  EXPECT_FALSE(root().liesUnderAPopup(*onMap));

  auto lower = open(std::make_shared<FailPopup>("lower"));
  const auto inLower = inside(*lower);
  for (const auto& covered : {onHud, onMap}) EXPECT_TRUE(root().liesUnderAPopup(*covered));
  EXPECT_FALSE(root().liesUnderAPopup(*inLower)) << "the top popup's own controls";
  EXPECT_FALSE(root().liesUnderAPopup(*onRoot)) << "objects on the root lie above the layers";

  auto upper = open(std::make_shared<FailPopup>("upper"));
  // The same object was uncovered while its popup was on top; the answer depends on the popups
  // open now, not on the object.
  EXPECT_TRUE(root().liesUnderAPopup(*inLower));
  EXPECT_FALSE(root().liesUnderAPopup(*inside(*upper)));
  upper->hide();
  lower->hide();
  EXPECT_FALSE(root().liesUnderAPopup(*onHud)) << "once every popup has closed";
}

// instance() follows construction and disposal, not what is on the screen. A null from it
// therefore doesn't prove that no toast is open.
TEST_F(PopupTest, TheToastInstanceIsTheLastBuiltAndAnyDisposalEmptiesIt) {
  auto older = open(std::make_shared<ToastPopup>("a"));
  auto newer = open(std::make_shared<ToastPopup>("b"));
  EXPECT_EQ(ToastPopup::instance(), newer.get());
  older->back();
  EXPECT_EQ(ToastPopup::instance(), nullptr) << "as the dialogs are specified, though the newer toast is open";
}

TEST_F(PopupTest, ToastsAndQuestionsAreCentredAboveTheBottomBanner) {
  const std::shared_ptr<AbstractPopup> popups[] = {std::make_shared<ToastPopup>("a"), std::make_shared<ChoiceToastPopup>("b")};
  for (const auto& popup : popups) {
    // The popups have no parent and the clock has not moved, so the position must already be set
    // by construction.
    const platform::Rectangle bounds = popup->getBounds(nullptr);
    EXPECT_FLOAT_EQ(bounds.x + bounds.width / 2, 640);
    // The centre is at 720 * 0.38 = 273.6, so a panel 100 high reaches from 223.6 to 323.6.
    EXPECT_FLOAT_EQ(bounds.y + bounds.height / 2, 720 * 0.38f);
  }
}

// The shipped yes/no panel is 635 high: centred at 0.38 of the screen its top would be cut off.
TEST_F(PopupTest, EveryDialogStaysOnTheStageHoweverTallItsText) {
  // At 700 the label, which starts at y 20, ends at 720. Such a dialog is as tall as the stage and
  // fits in one position only, with its top at 0.
  for (const float textHeight : {635.0f, 700.0f}) {
    const nlohmann::json layout = {
        {"type", "head"},
        {"children",
         {{{"type", "image"}, {"id", "popupbase"}, {"filename", "panel.png"}}, picture("yesbtn", 0, 60, "button"),
          {{"type", "label"}, {"id", "descTf1"}, {"y", 20}, {"width", 300}, {"height", textHeight}, {"fontsize", 20}}}}};
    // Replaces the small layouts written by the fixture. This has to come before the dialogs are
    // built, since they take their layout while being constructed.
    for (const char* file : {"toast_popup_config.json", "yes_no_popup_config.json", "fail_popup.json"})
      writeText(UILayoutParser::embeddedFolder() + file, layout.dump());
    const std::shared_ptr<AbstractPopup> dialogs[] = {std::make_shared<ToastPopup>("a"), std::make_shared<ChoiceToastPopup>("b"),
                                                      std::make_shared<FailPopup>("c")};
    for (const auto& dialog : dialogs) {
      const platform::Rectangle bounds = dialog->getBounds(nullptr);
      EXPECT_FLOAT_EQ(bounds.x + bounds.width / 2, 640) << textHeight;
      EXPECT_GE(bounds.y, 0) << textHeight;
      EXPECT_LE(bounds.y + bounds.height, 720) << textHeight;
    }
  }
}

// Walks through four state changes and looks at which HUD parts are built, emptied or kept. Both
// states get a maker for each of the three slots, so a part missing after a change is the root's
// choice and not a lack of a maker.
TEST_F(PopupTest, StateChangesRebuildTheHudAndKeepTheQuestLister) {
  auto& states = GameStateManager::getInstance();
  for (const char* state : {GameStateConstants::IN_GAME_STATE, GameStateConstants::DECORATE_STATE})
    for (HudSlot slot : {HudSlot::LEFT_TOP, HudSlot::RIGHT, HudSlot::QUEST_LISTER})
      root().setOverlayMaker(state, slot, [slot] {
        return std::make_shared<AbstractUIComp>(ui_node::make({{"id", "slot" + std::to_string(static_cast<int>(slot))}}));
      });
  const auto base = root().layer(UILayerConstants::BASE_UI_LAYER);

  states.setState(GameStateConstants::IN_GAME_STATE);
  ASSERT_EQ(base->numChildren(), 3);
  EXPECT_EQ(base->getChildAt(2), root().leftTopUI()) << "the left-top bar lies on top";
  const auto lister = root().questLister();

  states.setState(GameStateConstants::DECORATE_STATE);
  // Three makers exist for this state too, but one part is built. The quest lister of the previous
  // state is off the layer and can still be reached through the root.
  EXPECT_EQ(base->numChildren(), 1) << "decoration builds only the left-top bar of these";
  EXPECT_EQ(root().rightUI(), nullptr) << "a slot of the previous state is emptied";
  EXPECT_EQ(root().questLister(), lister) << "the quest lister stays referenced";

  // The popup layer is hidden in this state and shown again on the way back, whereas the HUD parts
  // are removed and made anew.
  states.setState(GameStateConstants::NOVEL_EVENT_STATE);
  EXPECT_EQ(base->numChildren(), 0);
  EXPECT_FALSE(popups()->visible());
  states.setState(GameStateConstants::IN_GAME_STATE);
  EXPECT_TRUE(popups()->visible());
  EXPECT_NE(root().questLister(), lister) << "a fresh set";
}

}  // namespace
}  // namespace velku

namespace velku {
namespace {

// Adds the presenters to the popup fixture, so that prompts asked for through StartupPrompts
// appear as dialogs on the root.
class StartupPopupsTest : public test::PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    PopupPresenters::install();
  }
  // The newest popup, or null when the top child is not an AbstractPopup; the layer must not be
  // empty.
  std::shared_ptr<AbstractPopup> top() const {
    return std::dynamic_pointer_cast<AbstractPopup>(popups()->getChildAt(popups()->numChildren() - 1));
  }
};

TEST_F(StartupPopupsTest, PromptsAndTheOfflineNoticeArePopupsOnTheRoot) {
  int yes = 0, hidden = 0;
  StartupPrompts::getInstance().showChoice("update?", [&] { ++yes; });
  advance(AbstractPopup::POP_IN_TIME + 0.01);
  tapAt(yesOf(*top()));
  // The question has closed by now, so the backdrop tap below can only be meant for this toast.
  StartupPrompts::getInstance().showToast("notice", [&] { ++hidden; });
  EXPECT_EQ(hidden, 0) << "the toast waits for the player";
  advance(AbstractPopup::POP_IN_TIME + 0.01);
  tapAt(BACKDROP);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(hidden, 1);

  // An empty list of interfaces means there is no network. The load that follows then puts up a
  // toast, and the exit is requested when the player closes it, not when it appears.
  platform::NetworkInfo::getInstance().setSource([] { return std::vector<platform::NetworkInterface>{}; });
  DataLinkageManager::getInstance().findModule("server")->load("http://127.0.0.1:9/none");
  ASSERT_EQ(popups()->numChildren(), 1);
  EXPECT_FALSE(platform::NativeApplication::getInstance().isExitRequested());
  advance(AbstractPopup::POP_IN_TIME + 0.01);
  tapAt(BACKDROP);
  EXPECT_TRUE(platform::NativeApplication::getInstance().isExitRequested()) << "closing the offline toast exits";
}

}  // namespace
}  // namespace velku

namespace velku {
namespace {

// Addresses are compared, so the splash screens must hand out the root's own objects. Keys are
// shared as well: one taken through the queue is refused there a second time, and clearing it
// through the queue frees it in the root.
TEST_F(PopupTest, TheSplashScreensAndTheActionQueueReachTheRoot) {
  EXPECT_EQ(&SplashLayers::getInstance().baseLayer(), root().layer(UILayerConstants::BASE_UI_LAYER).get());
  EXPECT_EQ(&SplashLayers::getInstance().uiRoot(), &root());
  auto& queue = ActionQueueHooks::getInstance();
  auto quest = std::make_shared<platform::Sprite>();
  EXPECT_TRUE(queue.addPopupWithKey(quest, "quest"));
  EXPECT_EQ(quest->parent(), popups().get());
  EXPECT_FALSE(queue.addPopupWithKey(std::make_shared<platform::Sprite>(), "quest"));
  queue.clearPopupKey("quest");
  EXPECT_FALSE(root().isRegistered("quest"));
}

}  // namespace
}  // namespace velku
