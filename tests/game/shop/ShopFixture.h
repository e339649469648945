#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFDomains.h"
#include "data/vo/UserVO.h"
#include "game/map/MapFixture.h"
#include "platform/core/MainThreadQueue.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/shop/FurnitureCard.h"
#include "view/ui/shop/FurnitureListPopup.h"

namespace velku::test {

// The shipped bakery on show past the tutorial, the UI root on the stage.
class ShopTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
    showMap();
    // Only the map under the UI root.
    while (root->numChildren() > 1) root->getChildAt(1)->removeFromParent();
    if (RootUI::getInstance().parent() == nullptr) stage->addChild(RootUI::getInstance().sharedFromThis());
    UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
    bool loaded = false;
    GameAssetManager::getInstance().loadSwf(SWFDomains::SHOP_ITEM_DP, "app:/package/swf/ShopItemDP.vlib", [&loaded] { loaded = true; });
    for (int wait = 0; !loaded && wait < 2000; ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(loaded) << "the shop pictures";
  }
  static GameObjectPtr record(const std::string& code) {
    return std::dynamic_pointer_cast<GameObjectVO>(ItemDataManager::getInstance().findItemByCode(code));
  }
  static void setStock(const std::string& code, int count) { ItemDataManager::getInstance().findItemByCode(code)->setCnt(count); }
  // Experience for exactly that level of the shipped table.
  static void setLevel(int level) {
    static const int thresholds[] = {0, 0, 18, 72, 169, 380, 720, 1400, 2220, 3220, 4520, 6220, 8320};
    setStock("IT00002", thresholds[level]);
  }
  static std::shared_ptr<platform::DisplayObjectContainer> popupLayer() {
    return RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
  }
  template <class P>
  static std::vector<std::shared_ptr<P>> popups() {
    std::vector<std::shared_ptr<P>> found;
    const auto layer = popupLayer();
    for (int i = 0; i < layer->numChildren(); ++i)
      if (auto popup = std::dynamic_pointer_cast<P>(layer->getChildAt(i))) found.push_back(popup);
    return found;
  }
  static std::string said(const std::string& key, const nlohmann::json& params = nullptr) {
    return TextDataManager::getInstance().getText(key, params);
  }
  static std::string text(const AbstractUIComp& comp, const std::string& id) {
    const auto found = std::dynamic_pointer_cast<UILabel>(comp.findChildByID(id));
    return found ? found->text() : "<none>";
  }
  // The codes of the cards made so far, in list order.
  static std::vector<std::string> cardCodes(const FurnitureListPopup& list) {
    std::vector<std::string> codes;
    const auto lister = list.lister();
    for (int i = 0; i < lister->numItems(); ++i)
      if (const auto card = std::dynamic_pointer_cast<FurnitureCard>(lister->getItemAt(i))) codes.push_back(card->record()->code());
    return codes;
  }
  static std::vector<std::string> codes(const std::vector<GameObjectPtr>& records) {
    std::vector<std::string> out;
    for (const auto& each : records) out.push_back(each->code());
    return out;
  }
  void tap(const AbstractUIComp& popup, const std::string& id) {
    const auto control = popup.findChildByID(id);
    ASSERT_TRUE(control) << id;
    tapOn(*control);
  }
};

}  // namespace velku::test
