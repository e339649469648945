#pragma once

// The UI root on a 1280 x 720 stage, with one small layout shared by every dialog file name:
// a 300 x 100 panel centred on the screen, "yesbtn" at its left bottom and "nobtn" at its right
// bottom, and the message label.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/event/PopupEvent.h"
#include "game/ui/UITestFixture.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILayoutParser.h"

namespace velku::test {

class PopupTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    GameConstants::SCREEN_WIDTH = 1280;
    GameConstants::SCREEN_HEIGHT = 720;
    const nlohmann::json layout = {
        {"type", "head"},
        {"id", "head"},
        {"children",
         {{{"type", "image"}, {"id", "popupbase"}, {"filename", "panel.png"}}, picture("yesbtn", 0, 60, "button"),
          picture("nobtn", 200, 60, "button"), picture("cancle", 100, 0, "button"),
          {{"type", "label"}, {"id", "descTf1"}, {"x", 0}, {"y", 0}, {"width", 300}, {"height", 50}, {"fontsize", 20}}}}};
    for (const char* file : {"toast_popup_config.json", "yes_no_popup_config.json", "not_enough_cash_popup_config.json",
                             "not_enough_heart_popup.json", "fail_popup.json", "plain_popup.json"})
      writeText(UILayoutParser::embeddedFolder() + file, layout.dump());
    stage->addChild(RootUI::getInstance().sharedFromThis());
  }

  static RootUI& root() { return RootUI::getInstance(); }
  static std::shared_ptr<platform::DisplayObjectContainer> popups() {
    return root().layer(UILayerConstants::POPUP_LAYER);
  }
  static void advance(double seconds) { platform::Juggler::main().advanceTime(seconds); }
  // The popup on the layer, finished with its pop-in.
  template <class T>
  static std::shared_ptr<T> open(std::shared_ptr<T> popup) {
    root().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup);
    advance(AbstractPopup::POP_IN_TIME + 0.01);
    return popup;
  }
  // Stage points of the controls of the shared layout, and of the backdrop outside the panel.
  static platform::Point yesOf(const AbstractPopup& popup) { return popup.localToGlobal({50, 80}); }
  static platform::Point noOf(const AbstractPopup& popup) { return popup.localToGlobal({250, 80}); }
  static platform::Point cancleOf(const AbstractPopup& popup) { return popup.localToGlobal({150, 20}); }
  static platform::Point panelOf(const AbstractPopup& popup) { return popup.localToGlobal({150, 50}); }
  static constexpr platform::Point BACKDROP{40, 40};
  void tapAt(platform::Point point) { tap(point.x, point.y); }

  // Writes what the popup sends, in order: "yes", "no", "hide".
  static void record(platform::EventDispatcher& popup, std::vector<std::string>& seen) {
    popup.addEventListener(PopupEvent::SELECTED_YES, [&seen](platform::Event&) { seen.push_back("yes"); });
    popup.addEventListener(PopupEvent::SELECTED_NO, [&seen](platform::Event&) { seen.push_back("no"); });
    popup.addEventListener(PopupEvent::HIDE_POPUP, [&seen](platform::Event&) { seen.push_back("hide"); });
  }
};

}  // namespace velku::test
