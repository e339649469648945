/*
 * Sends finger paths to pictures, buttons and toggles and checks which taps are announced, what
 * they sound and look like, and when the tutorial holds them back. Touches reach a picture, which
 * announces them as selection events that its parents hear too, and Announcements notes the ones
 * that end a touch. During the tutorial IndicationHelper keeps a queue of targets: an accepted tap
 * on the current one advances the queue, and checkIndication then redraws the tints and the
 * pointer. Tests of that gate need both an unfinished tutorial and a state other than the entry
 * state.
 */
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/GameStateManager.h"
#include "data/event/UICompEvent.h"
#include "game/ui/UITestFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Touch.h"
#include "view/ui/IndicationExemptPopup.h"
#include "view/ui/UIButton.h"
#include "view/ui/UIImage.h"
#include "view/ui/UIToggle.h"
#include "view/ui/daily/DailyBonusPopup.h"
#include "view/ui/event/BannerScrollPopup.h"
#include "view/ui/levelup/LevelUpPopup.h"
#include "view/ui/levelup/LevelupEventPopup.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/quest/HelpMsgPopup.h"
#include "view/ui/quest/QuestClearPopup.h"
#include "view/ui/quest/QuestPopup.h"
#include "data/event/ToggleUIEvent.h"

namespace velku {
namespace {

using nlohmann::json;
using platform::Point;
using platform::TouchPhase;

// Records the phases of the selection events a component hears, by the announcing picture's name.
class Announcements {
 public:
  // The listener captures this, so the object must stay where it is and outlive the last event the
  // component sends.
  explicit Announcements(platform::DisplayObject& comp) {
    comp.addEventListener(UICompEvent::SELECTED, [this](platform::Event& event) {
      auto& selected = static_cast<UICompEvent&>(event);
      auto* source = dynamic_cast<platform::DisplayObject*>(selected.target());
      // The touch is looked up for the picture that announced it, which may be a child of the
      // component listened to.
      const auto* touch = selected.touchEvent()->getTouch(source);
      if (touch && touch->phase() == TouchPhase::ENDED) taps.push_back(source->name());
    });
  }
  std::vector<std::string> taps;
};

class PictureTouchTest : public test::UITest {
 protected:
  std::shared_ptr<UIImage> pictureAt(const std::string& id, float x, float y, const std::string& type = "image") {
    return show<UIImage>(picture(id, x, y, type));
  }
  // Both steps are needed: with the tutorial finished, or in the entry state, pictures accept taps
  // without any indication.
  void startTutorial() {
    finishTutorial(false);
    GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  }
  // The pointer is looked for as the topmost child. Where that child is something else the cast
  // gives null, which the tests read as no pointer shown. The image needs at least one child.
  static std::shared_ptr<platform::MovieClip> markerOf(const UIImage& image) {
    return std::dynamic_pointer_cast<platform::MovieClip>(image.getChildAt(image.numChildren() - 1));
  }
};

TEST_F(PictureTouchTest, ATapIsAFingerPathUnderFiftyPixels) {
  struct Case {
    const char* what;
    std::vector<Point> path;
    bool taps;
  };
  // The length of the path counts, not the distance between its ends: 20 + 29 = 49 is a tap, while
  // 30 out and 30 back make 60 and are not. The limit itself is already too long.
  const std::vector<Case> cases = {
      {"no movement", {{10, 10}, {10, 10}}, true},
      {"49 px in two steps", {{10, 10}, {30, 10}, {59, 10}}, true},
      {"exactly 50 px", {{10, 10}, {60, 10}}, false},
      {"30 px away and 30 px back", {{10, 10}, {40, 10}, {10, 10}}, false},
  };
  auto image = pictureAt("pic", 0, 0);
  Announcements heard(*image);
  // The same picture serves all the cases, so this also shows that the length starts from zero
  // with a new touch.
  for (const Case& c : cases) {
    heard.taps.clear();
    drag(c.path);
    EXPECT_EQ(heard.taps.size(), c.taps ? 1u : 0u) << c.what;
  }
}

TEST_F(PictureTouchTest, ASecondFingerSilencesPictures) {
  auto image = pictureAt("pic", 0, 0);
  Announcements heard(*image);
  down(10, 10);
  // The second finger lands far from the picture and still silences it, because it is down when
  // the first one lifts.
  stage->touchProcessor().onTouch(2, TouchPhase::BEGAN, 600, 600);
  up(10, 10);
  stage->touchProcessor().onTouch(2, TouchPhase::ENDED, 600, 600);
  EXPECT_TRUE(heard.taps.empty());
}

TEST_F(PictureTouchTest, ButtonPulsesAtTouchBeginAndClicksAtAnAcceptedEnd) {
  // At 100, 100 the button spans 200 x 140 at its far corner, so the touches at 150, 120 hit its
  // middle.
  auto button = pictureAt("btn", 100, 100, "button");
  auto& clock = platform::Juggler::main();
  down(150, 120);
  // Halfway through the pulse the scale is at its smallest. Another 0.1 s brings it back to 1
  // although the finger is still down.
  clock.advanceTime(0.1);
  EXPECT_NEAR(button->scaleX(), 0.8, 1e-4);
  EXPECT_NEAR(button->scaleY(), 0.8, 1e-4);
  EXPECT_EQ(clicks(), 0) << "the sound waits for the end";
  clock.advanceTime(0.1);
  EXPECT_NEAR(button->scaleX(), 1, 1e-4) << "the pressed look is a 0.2 s pulse";
  up(150, 120);
  EXPECT_EQ(clicks(), 1);

  drag({{150, 120}, {250, 120}});
  EXPECT_EQ(clicks(), 1) << "a drag plays nothing";

  auto panel = show<UIButton>(picture("panel", 400, 400, "button", {{"children", json::array({picture("icon", 0, 0)})}}));
  Announcements heard(*panel);
  // The tap hits the icon inside the panel. Both announce it, and with the one click from before
  // the total becomes 3.
  tap(410, 410);
  EXPECT_EQ(heard.taps, (std::vector<std::string>{"icon", "panel"})) << "the inner picture announces first";
  EXPECT_EQ(clicks(), 3) << "the button clicks for each announcing picture";
}

TEST_F(PictureTouchTest, TheGateLetsOnlyTheIndicatedPictureThroughAndMovesThePointer) {
  startTutorial();
  auto head = show({{"children", json::array({picture("A", 0, 0), picture("B", 200, 0)})}});
  auto a = std::dynamic_pointer_cast<UIImage>(head->findChildByID("A"));
  auto b = std::dynamic_pointer_cast<UIImage>(head->findChildByID("B"));
  Announcements heard(*head);
  auto& gate = IndicationHelper::getInstance();
  gate.pushIndications({indication("A", {5, -5}), indication("B")});
  // Pushing the indications draws nothing by itself. This call puts the pointer on the current
  // target and greys the others.
  head->checkIndication();
  ASSERT_TRUE(markerOf(*a));
  EXPECT_EQ(markerOf(*a)->numFrames(), 6) << "the shipped pointer's frames";
  // Half the 100 px picture less half the 90 px frame is 5, and the offset makes it 10. Vertically
  // 20 - 55 - 5 gives -40, so the pointer starts above the picture.
  EXPECT_EQ(markerOf(*a)->x(), 50 - 45 + 5) << "its 90 x 110 frames centred on the picture plus the offset";
  EXPECT_EQ(markerOf(*a)->y(), 20 - 55 - 5);
  EXPECT_EQ(b->image()->color(), GameConstants::TUTORIAL_FADE_COLOR);

  tap(210, 10);
  EXPECT_TRUE(heard.taps.empty()) << "B is not current yet";
  EXPECT_EQ(gate.currentIndication()->target, "A");

  tap(10, 10);
  EXPECT_EQ(heard.taps, std::vector<std::string>{"A"});
  EXPECT_EQ(gate.currentIndication()->target, "B");
  EXPECT_EQ(queuedChecks, 1) << "advancing queues one redraw check";

  // The queue has advanced, but the pointer and the tints follow only when the check runs.
  head->checkIndication();
  EXPECT_FALSE(markerOf(*a));
  EXPECT_EQ(a->image()->color(), GameConstants::TUTORIAL_FADE_COLOR);
  EXPECT_TRUE(markerOf(*b));
  EXPECT_EQ(b->image()->color(), GameConstants::TUTORIAL_NOT_INDICATED);

  // With nothing left to advance to, the counter has to stay at its earlier value of 1.
  gate.clearIndications();
  gate.goNextIndication();
  EXPECT_EQ(queuedChecks, 1) << "advancing an empty queue queues nothing";
}

TEST_F(PictureTouchTest, WithoutIndicationTheTutorialPassesOnlyExemptPopupsAndTheEntryState) {
  // The exemption comes from the base class, so a popup is let through by inheriting it, with no
  // list of names to maintain.
  struct TutorialToast : AbstractUIComp, IndicationExemptPopup {
    using AbstractUIComp::AbstractUIComp;
  };
  startTutorial();
  auto plain = pictureAt("plain", 0, 0);
  // The picture sits at y 200, clear of the plain one that ends at 40, so each tap can reach just
  // one of them.
  auto toast = std::make_shared<TutorialToast>(ui_node::make({{"children", json::array({picture("checkbtn", 0, 200)})}}));
  stage->addChild(toast);
  Announcements heardPlain(*plain), heardToast(*toast);
  tap(10, 10);
  tap(10, 210);
  EXPECT_TRUE(heardPlain.taps.empty());
  EXPECT_EQ(heardToast.taps, std::vector<std::string>{"checkbtn"});
  plain->checkIndication();
  EXPECT_EQ(plain->image()->color(), GameConstants::TUTORIAL_FADE_COLOR) << "everything is grey";

  GameStateManager::getInstance().setState(GameStateConstants::ENTRY_STATE);
  tap(10, 10);
  EXPECT_EQ(heardPlain.taps.size(), 1u);

  // The state is put back first, so that the finished tutorial alone explains why the next tap
  // passes.
  GameStateManager::getInstance().setState(GameStateConstants::IN_GAME_STATE);
  finishTutorial(true);
  tap(10, 10);
  EXPECT_EQ(heardPlain.taps.size(), 2u);
  plain->checkIndication();
  EXPECT_EQ(plain->image()->color(), GameConstants::TUTORIAL_NOT_INDICATED);
}

// The popups the tutorial itself may show let their pictures through its gate.
TEST(TutorialGate, ThePopupsOfTheTutorialAreExempt) {
  // The answers are fixed at compile time and no popup is constructed, so the test needs no
  // fixture. Keeping them in a table reports each popup that lacks the base by name, where a
  // static assertion would stop the build.
  const std::vector<std::pair<const char*, bool>> popups{
      {"QuestPopup", std::is_base_of_v<IndicationExemptPopup, QuestPopup>},
      {"HelpMsgPopup", std::is_base_of_v<IndicationExemptPopup, HelpMsgPopup>},
      {"QuestClearPopup", std::is_base_of_v<IndicationExemptPopup, QuestClearPopup>},
      {"ChoiceToastPopup", std::is_base_of_v<IndicationExemptPopup, ChoiceToastPopup>},
      {"ToastPopup", std::is_base_of_v<IndicationExemptPopup, ToastPopup>},
      {"DailyBonusPopup", std::is_base_of_v<IndicationExemptPopup, DailyBonusPopup>},
      {"DailyRewardPopup", std::is_base_of_v<IndicationExemptPopup, DailyRewardPopup>},
      {"LevelUpPopup", std::is_base_of_v<IndicationExemptPopup, LevelUpPopup>},
      {"LevelupEventPopup", std::is_base_of_v<IndicationExemptPopup, LevelupEventPopup>},
      {"BannerScrollPopup", std::is_base_of_v<IndicationExemptPopup, BannerScrollPopup>},
  };
  for (const auto& [name, exempt] : popups) EXPECT_TRUE(exempt) << name;
}

TEST_F(PictureTouchTest, ToggleSwitchesOnlyOnItsVisibleInactiveLook) {
  // The active and inactive looks of a side share one place, so the visible one decides what a tap
  // there hits.
  auto head = show({{"children", json::array({picture("ONbtn_act1", 0, 0), picture("ONbtn_inact1", 0, 0),
                                              picture("OFFbtn_act1", 200, 0), picture("OFFbtn_inact1", 200, 0)})}});
  auto look = [&](const std::string& id) { return head->getChildByName(id); };
  UIToggle toggle(look("ONbtn_act1"), look("ONbtn_inact1"), look("OFFbtn_act1"), look("OFFbtn_inact1"));
  int changes = 0;
  toggle.addEventListener(ToggleUIEvent::TOGGLE_CHANGED, [&](platform::Event&) { ++changes; });
  EXPECT_TRUE(toggle.isFirstState());
  // The toggle starts on its first side, so the second side shows its inactive look here and the
  // tap switches it.
  tap(210, 10);
  EXPECT_FALSE(toggle.isFirstState());
  EXPECT_TRUE(look("OFFbtn_act1")->visible());
  EXPECT_FALSE(look("OFFbtn_inact1")->visible());
  EXPECT_EQ(changes, 1);
  tap(210, 10);
  EXPECT_EQ(changes, 1) << "the active look takes the tap without switching";
  // A listener that sets the toggle from code is therefore not called again by its own change.
  toggle.setFirstState(true);
  EXPECT_EQ(changes, 1) << "code sets the state silently";
}

}  // namespace
}  // namespace velku
