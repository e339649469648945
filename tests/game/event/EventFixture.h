#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/shop/ShopFixture.h"
#include "view/ui/event/BannerScrollPopup.h"
#include "view/ui/freecharge/RewardScreens.h"
#include "view/ui/invite/InviteScreens.h"
#include "view/ui/ScreenRegistry.h"
#include "view/ui/shop/ShopPopup.h"

namespace velku::test {

using Screens = std::vector<std::string>;

// The default bakery with the UI root, the screens of the shop, the rewards, the invitations and
// the event list registered as start-up registers them.
class EventTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    RewardScreens::install();
    ShopPopup::install();
    InviteScreens::install();
    EventScreens::install();
  }
  // The class names of the popups on the popup layer, bottom first.
  static std::vector<std::string> shownScreens() {
    std::vector<std::string> names;
    const auto layer = popupLayer();
    for (int i = 0; i < layer->numChildren(); ++i) {
      const auto& object = *layer->getChildAt(i);
      int status = 0;
      char* plain = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
      const std::string name = status == 0 ? plain : typeid(object).name();
      std::free(plain);
      names.push_back(name.substr(name.rfind(':') + 1));
    }
    return names;
  }
  static void closeAll() {
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    runFor(0.2);
  }
};

}  // namespace velku::test
