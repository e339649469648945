/*
 * Shared base for the shop tests: it prepares a bakery with the shop screens ready, and offers
 * helpers that set the player's means and read back what the popups show. The setters write
 * straight into the inventory singleton, so they take effect before a screen is built but do not
 * update one by themselves. The readers search the popup layer and the labels by id, and answer
 * with an empty or marker value when nothing is found, so a test fails on a comparison rather than
 * on a null pointer.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/LevelTableManager.h"
#include "data/TextDataManager.h"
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
    // The load finishes through the main-thread queue, which nothing else drains here, so the loop
    // drains it between naps. It ends as soon as the callback has run, or after 500 naps of 10 ms,
    // about five seconds.
    for (int wait = 0; wait < 500 && !loaded; ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // The level is derived from the experience held as item IT00002, so it cannot be set directly.
  // Experience is raised in steps of 5 from 0 until the level table answers with the wanted level;
  // a lower level than before works too, since the count starts afresh.
  static void setLevel(int level) {
    int exp = 0;
    while (LevelTableManager::getInstance().calcLevel(exp) < level) exp += 5;
    ItemDataManager::getInstance().findItemByCode("IT00002")->setCnt(exp);
  }
  static void setStock(const std::string& code, int count) { ItemDataManager::getInstance().findItemByCode(code)->setCnt(count); }
  // Counts everything on the popup layer, toasts included.
  static int popupCount() { return RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER)->numChildren(); }
  template <class P>
  static int popupsOfKind() {
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    int found = 0;
    // The comparison adds 1 or 0. The cast also accepts classes derived from P.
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
    // A list without this lister yields no cards. The lister hands out items it has already made,
    // so cards of a list that builds them lazily can be fewer than its records.
    const auto lister = std::dynamic_pointer_cast<UIScrollLister>(list.findChildByID("inpanelhlister"));
    for (int i = 0; lister && i < lister->numItems(); ++i)
      if (auto card = std::dynamic_pointer_cast<Card>(lister->getItemAt(i))) found.push_back(card);
    return found;
  }
  // Lets a popup finish popping in.
  void settle() { runFor(AbstractPopup::POP_IN_TIME + 0.1); }

  // Null when the code belongs to an item that is not a game object, such as a currency.
  static GameObjectPtr record(const std::string& code) {
    return std::dynamic_pointer_cast<GameObjectVO>(ItemDataManager::getInstance().findItemByCode(code));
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
    // The marker tells a missing label from one that exists and is empty.
    return found ? found->text() : "<none>";
  }
  // Reads the records behind a list; comparing the result with cardCodes shows whether a card was
  // made for each of them.
  static std::vector<std::string> codes(const std::vector<GameObjectPtr>& records) {
    std::vector<std::string> out;
    for (const auto& each : records) out.push_back(each->code());
    return out;
  }
  // The codes of the cards a list has made so far, in list order.
  static std::vector<std::string> cardCodes(const AbstractUIComp& list) {
    std::vector<std::string> out;
    for (const auto& card : cards<ShopItemCard>(list)) out.push_back(card->valueObject()->code());
    return out;
  }
};

}  // namespace velku::test
