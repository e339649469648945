#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "data/LevelTableManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "game/production/MachineScreenFixture.h"
#include "platform/core/MainThreadQueue.h"
#include "view/gameobj/deco/DecoModeWiring.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/shop/FurnitureScreens.h"
#include "view/ui/shop/ShopItemCard.h"

namespace velku::test {

// The default bakery with the UI root on the stage, the shop pictures loaded, the decorate-mode
// batches and the furniture screens installed.
class ShopTest : public MachineScreenTest {
 protected:
  void SetUp() override {
    MachineScreenTest::SetUp();
    DecoModeWiring::install();
    FurnitureScreens::install();
    bool loaded = false;
    GameAssetManager::getInstance().loadSwf(SWFDomains::SHOP_ITEM_DP, "app:/package/swf/ShopItemDP.vlib",
                                            [&loaded] { loaded = true; });
    for (int wait = 0; wait < 500 && !loaded; ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  static void setLevel(int level) {
    int exp = 0;
    while (LevelTableManager::getInstance().calcLevel(exp) < level) exp += 5;
    ItemDataManager::getInstance().findItemByCode("IT00002")->setCnt(exp);
  }
  static void setStock(const std::string& code, int count) { ItemDataManager::getInstance().findItemByCode(code)->setCnt(count); }
  static int popupCount() { return RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER)->numChildren(); }
  template <class P>
  static int popupsOfKind() {
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    int found = 0;
    for (int i = 0; i < layer->numChildren(); ++i) found += dynamic_cast<P*>(layer->getChildAt(i).get()) != nullptr;
    return found;
  }
  static std::string toastText() {
    ToastPopup* toast = ToastPopup::instance();
    const auto text = toast ? std::dynamic_pointer_cast<UILabel>(toast->findChildByID("descTf1")) : nullptr;
    return text ? text->text() : "";
  }
  static std::string text(const std::string& key) { return TextDataManager::getInstance().getText(key); }
  // The cards of a list in their order.
  template <class Card>
  static std::vector<std::shared_ptr<Card>> cards(const AbstractUIComp& list) {
    std::vector<std::shared_ptr<Card>> found;
    const auto lister = std::dynamic_pointer_cast<UIScrollLister>(list.findChildByID("inpanelhlister"));
    for (int i = 0; lister && i < lister->numItems(); ++i)
      if (auto card = std::dynamic_pointer_cast<Card>(lister->getItemAt(i))) found.push_back(card);
    return found;
  }
  // Lets a popup finish popping in.
  void settle() { runFor(AbstractPopup::POP_IN_TIME + 0.1); }
};

}  // namespace velku::test
