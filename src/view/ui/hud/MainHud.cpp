/*
 * Tells the UI root which part to build for each game state and slot, and lets scripts read what
 * the top bars display. The two top bars serve all three states listed in install, while the other
 * slots are filled for the in-game state, and the right-bottom one for decorating as well. Values
 * are read back from the labels and not from the user data, so the printout shows what is on
 * screen.
 */
#include "view/ui/hud/MainHud.h"

#include <nlohmann/json.hpp>

#include "batch/queue/ActionQueueHooks.h"
#include "data/GameStateConstants.h"
#include "platform/app/ScriptProbes.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/hud/DecoRightBottomUI.h"
#include "view/ui/hud/MainLeftTopUI.h"
#include "view/ui/hud/MainRightBottomUI.h"
#include "view/ui/hud/MainRightTopUI.h"
#include "view/ui/hud/MainSideUI.h"

namespace velku {

namespace {

// Yields a function that builds a new part per call, so registering a part constructs nothing yet.
template <class Part>
RootUI::OverlayMaker maker() {
  return [] { return std::make_shared<Part>(); };
}

// The values the top bars show, by the labels the bars fill.
struct ShownValue {
  const char* key;
  // A pointer to the getter, not to a bar, because the bar in a slot can change between two
  // prints.
  std::shared_ptr<AbstractUIComp> (RootUI::*bar)() const;
  const char* box;  // the label's box inside the bar, or null
  const char* label;
};

constexpr ShownValue kShownValues[] = {
    {"hearts", &RootUI::rightTopUI, nullptr, "counttext1"},
    {"gold", &RootUI::rightTopUI, nullptr, "counttext2"},
    {"cash", &RootUI::rightTopUI, nullptr, "counttext3"},
    {"level", &RootUI::leftTopUI, nullptr, "LvTf"},
    {"experience", &RootUI::leftTopUI, "main_userpopup", "expTf"},
    {"material", &RootUI::leftTopUI, nullptr, "count1Tf"},
    {"decoration", &RootUI::leftTopUI, nullptr, "count2Tf"},
};

nlohmann::ordered_json shownText(const ShownValue& value) {
  std::shared_ptr<AbstractUIComp> holder = (RootUI::getInstance().*value.bar)();
  // A bar that exists but is off the stage counts as not shown, so its old label text is not
  // reported.
  if (!holder || !holder->stage()) return nullptr;
  // For "experience" the search first goes into main_userpopup and then looks for expTf there; a
  // missing box or label ends in null as well.
  if (value.box) holder = holder->findChildByID(value.box);
  const auto label = holder ? std::dynamic_pointer_cast<UILabel>(holder->findChildByID(value.label)) : nullptr;
  return label ? nlohmann::ordered_json(label->text()) : nlohmann::ordered_json();
}

// "hud {...}": each value as its label shows it; null while its bar is not on the screen.
std::string printHud() {
  nlohmann::ordered_json shown = nlohmann::ordered_json::object();
  for (const ShownValue& value : kShownValues) shown[value.key] = shownText(value);
  // An indent of -1 keeps the output on one line, and the replace handler swaps invalid UTF-8 for
  // a substitute character where the default would throw.
  return "hud " + shown.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void MainHud::install() {
  RootUI& root = RootUI::getInstance();
  for (const char* state : {GameStateConstants::IN_GAME_STATE, GameStateConstants::DECORATE_STATE, GameStateConstants::VISIT_FRIEND}) {
    root.setOverlayMaker(state, HudSlot::LEFT_TOP, maker<MainLeftTopUI>());
    root.setOverlayMaker(state, HudSlot::RIGHT_TOP, maker<MainRightTopUI>());
  }
  const std::string inGame = GameStateConstants::IN_GAME_STATE;
  root.setOverlayMaker(inGame, HudSlot::RIGHT, maker<MainRightUI>());
  root.setOverlayMaker(inGame, HudSlot::LEFT_BOTTOM, maker<MainLeftBottomUI>());
  root.setOverlayMaker(inGame, HudSlot::RIGHT_BOTTOM, maker<MainRightBottomUI>());
  root.setOverlayMaker(inGame, HudSlot::QUEST_LISTER, maker<QuestLister>());
  root.setOverlayMaker(GameStateConstants::DECORATE_STATE, HudSlot::RIGHT_BOTTOM, maker<DecoRightBottomUI>());
  platform::ScriptProbes::getInstance().addPrinter("hud", printHud);
  ActionQueueHooks::getInstance().setMainDockOpen = [](bool open) {
    // While decorating, the slot holds a DecoRightBottomUI, so the cast gives null and the request
    // is ignored.
    const auto corner = std::dynamic_pointer_cast<MainRightBottomUI>(RootUI::getInstance().rightBottomUI());
    if (!corner) return;
    open ? corner->openDock() : corner->closeDock();
  };
}

}  // namespace velku
