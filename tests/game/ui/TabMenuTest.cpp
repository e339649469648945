/*
 * Builds a menu of four tabs, taps them and records the name of the current tab whenever the menu
 * announces a change. A tap on the current tab is ignored, while setCurrentActive announces even
 * when the tab stays the same.
 */
#include <gtest/gtest.h>

#include "data/event/UITabEvent.h"
#include "game/ui/UITestFixture.h"
#include "view/ui/UITabMenu.h"

namespace velku {
namespace {

using nlohmann::json;

class TabMenuTest : public test::UITest {
 protected:
  // Four tabs 150 px apart, each with an "active" and an "inactive" picture, under one cover picture.
  std::shared_ptr<UITabMenu> menu() {
    // Tabs are 150 px apart and their pictures 100 wide, so neighbours do not overlap.
    json tabs = json::array();
    for (int i = 0; i < 4; ++i)
      tabs.push_back({{"id", "tab" + std::to_string(i + 1)},
                      {"x", 150 * i},
                      {"active", picture("active", 0, 0)},
                      {"inactive", picture("inactive", 0, 0)}});
    auto built = show<UITabMenu>({{"type", "tabmenu"}, {"id", "tabmenu"}, {"tabs", tabs},
                                  {"children", json::array({picture("cover", 0, 300)})}});
    // The menu is captured as a raw pointer because it holds this listener itself: a shared
    // pointer would keep the menu alive for good.
    built->addEventListener(UITabEvent::TAB_CHANGED, [this, menu = built.get()](platform::Event&) {
      changes.push_back(menu->currentActive()->name());
    });
    return built;
  }
  std::vector<std::string> changes;
};

TEST_F(TabMenuTest, TheFirstTabStartsCurrentAndOnlyANewTabDispatches) {
  auto tabs = menu();
  ASSERT_EQ(tabs->tabs().size(), 4u);
  EXPECT_EQ(tabs->currentActive()->name(), "tab1");
  for (const auto& tab : tabs->tabs()) {
    EXPECT_EQ(tab->activeSprite()->visible(), tab->name() == "tab1") << tab->name();
    EXPECT_EQ(tab->inactiveSprite()->visible(), tab->name() != "tab1") << tab->name();
  }
  EXPECT_EQ(tabs->getChildAt(0)->name(), "tab4") << "each later tab lies below the earlier ones";
  EXPECT_EQ(tabs->getChildAt(4)->name(), "cover") << "the menu's own children lie above the tabs";

  tap(10, 10);
  EXPECT_TRUE(changes.empty()) << "tapping the current tab changes nothing";
  // x 310 falls in the third tab, which starts at 300.
  tap(310, 10);
  EXPECT_EQ(changes, std::vector<std::string>{"tab3"});
  EXPECT_TRUE(tabs->findTabByID("tab3")->active());
  EXPECT_FALSE(tabs->findTabByID("tab1")->active());

  tabs->setCurrentActive(tabs->currentActive());
  EXPECT_EQ(changes, (std::vector<std::string>{"tab3", "tab3"})) << "writing the current tab dispatches again";
  EXPECT_EQ(tabs->findTabByID("tab9"), nullptr);
}

}  // namespace
}  // namespace velku
