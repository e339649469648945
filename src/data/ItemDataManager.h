#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/vo/BreadGroupVO.h"
#include "data/vo/CashItemVO.h"
#include "data/vo/CostumeVO.h"
#include "data/vo/ExtensionVO.h"
#include "data/vo/GameObjectVO.h"
#include "data/vo/IABItemVO.h"
#include "data/vo/MaterialOrderVO.h"
#include "data/vo/PackageVO.h"
#include "data/vo/SlotExtensionVO.h"
#include "platform/core/Singleton.h"

namespace velku {

// Every item the game knows and how many of each the player holds: the count of a catalogue
// record is the player's stock of it. Built from four tables at start-up, always in this order:
// "ItemData.json" (which empties the catalogue), "DecoItemData.json", "BreadData.json",
// "IABItemData.json". It also keeps the worn costume and the values of the "item" and "bread"
// save slots.
class ItemDataManager : public platform::Singleton<ItemDataManager> {
 public:
  static constexpr const char* DEFAULT_COSTUME = "QXCOTM0000";
  static constexpr const char* SLOT = "item";

  // Loaders, each given the parsed table.
  void loadFromJson(const nlohmann::json& table);
  void loadDecoItemFromJson(const nlohmann::json& table);
  void loadBreadFromJson(const nlohmann::json& table);
  void loadIABFromJson(const nlohmann::json& table);

  ItemPtr findItemByCode(const std::string& code) const;
  PackagePtr findPackageByIABCode(const std::string& iabCode) const;
  // Recipes of that type (any type when empty) whose level is at least level, in table order.
  std::vector<BreadGroupPtr> findBreadsByTypeAndLevel(const std::string& type, int level) const;
  // Recipes without a previous recipe, or whose previous recipe has reached level 4.
  std::vector<BreadGroupPtr> unlockedBread() const;

  // The live lists; callers filter them and must not change them.
  const std::vector<ItemPtr>& items() const { return items_; }
  const std::vector<GameObjectPtr>& furnitures() const { return furnitures_; }
  const std::vector<ExtensionPtr>& extensions() const { return extensions_; }
  const std::vector<std::shared_ptr<MaterialOrderVO>>& materials() const { return materials_; }
  const std::vector<CostumePtr>& costumes() const { return costumes_; }
  const std::vector<BreadGroupPtr>& breads() const { return breads_; }
  const std::vector<std::shared_ptr<CashItemVO>>& cashItem() const { return cashItem_; }
  const std::vector<std::shared_ptr<IABItemVO>>& IABItem() const { return iabItem_; }
  const std::vector<PackagePtr>& packageItem() const { return packageItem_; }
  const std::vector<std::shared_ptr<SlotExtensionVO>>& slotExtension() const { return slotExtension_; }

  // Extensions owned, all kinds together.
  int owningExtensions() const;
  double breadCashUpgradeDiscountRate() const { return breadCashUpgradeDiscountRate_; }
  // Whole days to the shop event's due date, -1 without one.
  int leftEventDate() const;

  // Adds amount (any sign) to the stock of code, which stays within the int range; an unknown code
  // does nothing. The flag changes nothing.
  void getItem(const std::string& code, int amount, bool flag = true);
  // Takes amount when the stock holds at least that much; otherwise, or for an amount below 0,
  // changes nothing.
  bool loseItem(const std::string& code, int amount);
  // Pays cash, event cash ("MN00005") first unless cashOnly; all or nothing, nothing below 0.
  bool loseCash(int amount, bool cashOnly = false);
  // Cash plus event cash.
  int cashCnt() const;

  // The worn costume; the default costume until another is set.
  CostumePtr wearingCloth();
  // Wears the costume (or, given none while none is worn, the default), redraws the player
  // character and saves the "userData" slot.
  void setWearingCloth(CostumePtr costume);
  bool hasChangedCostume() const;
  // Draws the player character in the worn costume on the map.
  void drawPlayerCharacter();

  // The value of the "item" slot: code to count of every item changed in this run. Saved codes
  // the catalogue no longer knows are carried along unchanged and ignored in play.
  const nlohmann::json& saveData() const { return *saveMap_; }
  // Writes the "item" slot, which from then on follows the live map.
  void saveItemData() const;
  // Restores {"items": {code: count}} by adding each saved count to the stock; from then on the
  // "item" slot follows the live map. A value that is no such map leaves the stock unknown.
  void setSaveData(const nlohmann::json& record);
  // Whether the held counts came from an "item" slot that did not read: what the player owns is
  // then not known, and nothing may be taken away for not being held.
  bool stockUnknown() const { return stockUnknown_; }
  // The value of the "bread" slot: every recipe's save record under its code.
  nlohmann::json breadSaveData() const;
  void setBreadSaveData(const nlohmann::json& saved);

 private:
  friend class platform::Singleton<ItemDataManager>;
  ItemDataManager() = default;

  void addToCatalogue(const ItemPtr& item);
  void readEventDue(const nlohmann::json& data);
  void groupBreads(const nlohmann::json& rows);
  void linkRecipeChain();

  std::unordered_map<std::string, ItemPtr> itemHash_;
  std::vector<ItemPtr> items_;
  std::vector<std::shared_ptr<CashItemVO>> cashItem_;
  std::vector<ExtensionPtr> extensions_;
  std::vector<std::shared_ptr<MaterialOrderVO>> materials_;
  std::vector<std::shared_ptr<SlotExtensionVO>> slotExtension_;
  std::vector<CostumePtr> costumes_;
  std::vector<GameObjectPtr> furnitures_;
  std::vector<BreadGroupPtr> breads_;
  std::vector<std::shared_ptr<IABItemVO>> iabItem_;
  std::vector<PackagePtr> packageItem_;
  std::unordered_map<std::string, PackagePtr> packageHash_;
  std::shared_ptr<nlohmann::json> saveMap_ = std::make_shared<nlohmann::json>(nlohmann::json::object());
  CostumePtr wearingCloth_;
  CostumePtr previousCloth_;
  double breadCashUpgradeDiscountRate_ = 0;
  std::optional<std::int64_t> eventDueMs_;
  bool stockUnknown_ = false;
};

}  // namespace velku
