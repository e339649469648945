/*
 * Checks the texts that identify event types and the way events travel through a parent chain. A
 * table spells out each listed constant as prefix plus suffix, and a set built from the same rows
 * catches two constants sharing a text. The bubbling tests build a two-node tree, a button inside
 * a popup, and record which listeners hear an event dispatched on the button. The last test ties
 * an event's time to the settable wall clock.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "batch/BatchEvent.h"
#include "data/event/CustomerEvent.h"
#include "data/event/DPEvent.h"
#include "data/event/DataLoaderEvent.h"
#include "data/event/GameDataEvent.h"
#include "data/event/GameStateEvent.h"
#include "data/event/LotteryEvent.h"
#include "data/event/PopupEvent.h"
#include "data/event/QuestEvent.h"
#include "data/event/TextureReleaseEvent.h"
#include "data/event/ToggleUIEvent.h"
#include "data/event/UICompEvent.h"
#include "data/event/UITabEvent.h"
#include "platform/core/WallClock.h"
#include "platform/events/EventDispatcher.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

// Holds the event class's own string by reference, so a row reads the constant itself while prefix
// and suffix are separate literals to compare it with. The reference member also means rows can be
// copied into the vector but not assigned to each other.
struct TypeText {
  const std::string& constant;
  std::string prefix;
  std::string suffix;
};

// The prefix matters as much as the suffix: UICompEvent::SELECTED and DPEvent::SELECTED both end
// in "selected", and only "UICompEvent_" against "dp_event" keeps their listeners apart. A new
// constant gets this protection once it has a row here.
TEST(EventTypes, EveryTypeTextIsItsPrefixFollowedByItsSuffixAndUnique) {
  const std::vector<TypeText> table = {
      {BatchEvent::BATCH_COMPLETE, "BatchEvent", "batch_complete"},
      {BatchEvent::BATCH_PROGRESSED, "BatchEvent", "batch_progressed"},
      {BatchEvent::BATCH_ALL_COMPLETE, "BatchEvent", "batch_all_complete"},
      {GameDataEvent::DATA_ACTION_SUCCESS, "gameDataEvent", "success"},
      {GameDataEvent::DATA_ACTION_FAILURE, "gameDataEvent", "failure"},
      {DataLoaderEvent::LOAD_COMPLETE, "DataLoaderEvent", "load_complete"},
      {GameStateEvent::STATE_CHANGED, "GameStateEvent", "state_changed"},
      {GameStateEvent::FEVER_STARTED, "GameStateEvent", "fever_started"},
      {GameStateEvent::FEVER_ENDED, "GameStateEvent", "fever_ended"},
      {TextureReleaseEvent::RELEASED, "textureReleaseEvent", "Released"},
      {PopupEvent::HIDE_POPUP, "popup_event", "hide_popup"},
      {PopupEvent::SELECTED_YES, "popup_event", "selected_yes"},
      {PopupEvent::SELECTED_NO, "popup_event", "selected_no"},
      {PopupEvent::REQUEST_UPDATE, "popup_event", "request_update"},
      {UICompEvent::SELECTED, "UICompEvent_", "selected"},
      {DPEvent::SELECTED, "dp_event", "selected"},
      {UITabEvent::TAB_CHANGED, "UITabEvent_", "tab_changed"},
      {ToggleUIEvent::TOGGLE_CHANGED, "toggle_ui_event", "toggle_changed"},
      {QuestEvent::CLEARED, "quest_event", "cleared"},
      {QuestEvent::CASH_CLEARED, "quest_event", "cash_cleared"},
      {QuestEvent::DIRECT_LINK, "quest_event", "direct_link"},
      {QuestEvent::GET_READY_QUEST_CHARACTER, "quest_event", "get_ready_quest_character"},
      {CustomerEvent::DISPOSED, "CustomerEvent", "disposed"},
      {LotteryEvent::ENABLE_INPUT, "lottery_event", "enable_input"},
      {LotteryEvent::DISABLE_INPUT, "lottery_event", "disable_input"},
  };
  std::set<std::string> seen;
  for (const auto& row : table) {
    EXPECT_EQ(row.constant, row.prefix + row.suffix);
    // insert().second is false when the text is already in the set, so the failure is reported at
    // the second of two equal rows and names the shared text.
    EXPECT_TRUE(seen.insert(row.constant).second) << "shared type text " << row.constant;
  }
}

// A stand-in for a display object: its bubble parent is the object that holds it.
class Node : public platform::EventDispatcher {
 public:
  explicit Node(Node* parent = nullptr) : parent_(parent) {}

 protected:
  // A null parent ends the chain, which is how the popup in the test below becomes the top of the
  // tree.
  platform::EventDispatcher* bubbleParent() const override { return parent_; }

 private:
  // Not owned: the parent has to outlive the child's dispatches, as the popup does here by living
  // to the end of the test.
  Node* parent_;
};

class EventBubbling : public test::CleanStateTest {};

// Both objects listen for REQUEST_UPDATE, so an event that wrongly climbed would show up as an
// extra "popup update". The selection has a listener on the popup alone, and its target must still
// be the button that dispatched it.
TEST_F(EventBubbling, SelectionBubblesToThePopupButRequestUpdateOnItselfStaysThere) {
  auto popup = std::make_shared<Node>();
  auto button = std::make_shared<Node>(popup.get());
  std::vector<std::string> heard;
  popup->addEventListener(UICompEvent::SELECTED, [&](platform::Event& event) {
    heard.push_back("popup selected");
    EXPECT_EQ(event.target(), button.get());
  });
  popup->addEventListener(PopupEvent::REQUEST_UPDATE, [&](platform::Event&) { heard.push_back("popup update"); });
  button->addEventListener(PopupEvent::REQUEST_UPDATE, [&](platform::Event&) { heard.push_back("button update"); });

  // The third argument asks for bubbling; without it the popup would hear nothing. The update
  // event below is built from its type alone and is expected to stay on the button.
  UICompEvent selected(UICompEvent::SELECTED, nullptr, true);
  button->dispatchEvent(selected);
  PopupEvent update(PopupEvent::REQUEST_UPDATE);
  button->dispatchEvent(update);

  // Comparing the whole vector checks order and count too, so a listener called twice fails as
  // well.
  EXPECT_EQ(heard, (std::vector<std::string>{"popup selected", "button update"}));
}

TEST_F(EventBubbling, SelectionIsStampedWithTheWallClock) {
  // The clock is set before the event is built, because the event is expected to carry the time of
  // its creation.
  platform::wallClock().setNowMs(1'234'567);
  EXPECT_EQ(UICompEvent(UICompEvent::SELECTED, nullptr).time(), 1'234'567);
}

}  // namespace
}  // namespace velku
