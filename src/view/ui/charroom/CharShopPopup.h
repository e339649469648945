#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/character/RegularCustomerVO.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/charroom/CharShopTabConstants.h"
#include "view/ui/charroom/CostumeCorner.h"
#include "view/ui/charroom/StoryAlbum.h"
#include "view/ui/heartbox/HeartBoxButton.h"

namespace velku {

class UITabMenu;

// The character room: the player's hearts, gold and cash, and four tabs: the owned costumes, the
// costume shop, the regular customers to call into the bakery and the story album. Closing it
// after a change of costume first announces the recipes the new decoration points unlock.
class CharShopPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "charshop_config.json";

  explicit CharShopPopup(std::vector<RegularCustomerPtr> regulars,
                         const std::string& firstTab = CharShopTabConstants::COSTUME_SHOP);
  ~CharShopPopup() override;

  // The room on the stage, if any.
  static std::shared_ptr<CharShopPopup> getInstance() { return instance_.lock(); }
  // The character store's regulars, in the order of its table.
  static std::vector<RegularCustomerPtr> storeRegulars();

  // Refreshes the counters.
  void update(const std::any& param = {}) override;
  // Closes through the close-time costume batch when the costume changed.
  void hide() override;
  // Closes and opens the lottery in its place.
  void moveToGacha();

  std::string currentTab() const;
  CostumeCorner& costumes() { return costumes_; }
  StoryAlbum& album() { return album_; }

 protected:
  void onClick(UICompEvent& event) override;
  void onDispose() override;

 private:
  std::shared_ptr<UITabMenu> tabMenu() const;
  // The control of that id in the shown view of a tab.
  std::shared_ptr<AbstractUIComp> inTab(const std::string& tab, const std::string& id) const;
  void onTabChanged();
  void drawRegulars();
  void call(RegularCustomerPtr regular);
  void tapHeartBox();
  void tapGoldBox();
  void close();
  void forget();

  static inline std::weak_ptr<CharShopPopup> instance_;
  std::vector<RegularCustomerPtr> regulars_;
  CostumeCorner costumes_;
  StoryAlbum album_;
  HeartBoxButton heartBox_;
  bool batchRunning_ = false;
  bool closing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
