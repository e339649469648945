/*
 * Builds the item catalogue from parsed tables and keeps the player's stock as counts on those
 * same records. A record is shared between a typed list, the full list and the code lookup, so a
 * count changed through one is seen through the others. Gains and payments go through getItem and
 * loseItem, which also write the new count into the live map behind the "item" slot. Restoring
 * saves needs the catalogue loaded first, because saved codes are matched against it. The worn
 * costume is kept here too, and setting it redraws the character and saves the user data.
 */
#include "data/ItemDataManager.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <sstream>

#include "data/BakeryMapHooks.h"
#include "data/LocalSlots.h"
#include "data/TimeManager.h"
#include "data/UserDataManager.h"
#include "data/constants/DebugFlags.h"
#include "data/constants/ItemCode.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "platform/core/Numbers.h"
#include "platform/core/WallClock.h"
#include "util/LogTag.h"

namespace velku {
namespace {

// The worn costume's code is appended to this, so the default costume gives
// "QXCHAR0001_QXCOTM0000".
constexpr const char* kPlayerCharacterPrefix = "QXCHAR0001_";

// The rows of a table section; an absent section is empty, a section of another shape is
// logged and read as empty.
const nlohmann::json& sectionRows(const nlohmann::json& parent, const std::string& name) {
  // Static because a reference to it is returned and must outlive the call.
  static const nlohmann::json none = nlohmann::json::array();
  const nlohmann::json& rows = vo::field(parent, name);
  if (rows.is_array()) return rows;
  if (!rows.is_null()) platform::logError(LogTag::DATA_LOAD, "table section \"" + name + "\" is not a list; read as empty");
  return none;
}

// Rows that cannot become a record: not an object, or without a code.
bool isUsableRow(const nlohmann::json& row, const std::string& section) {
  // The code is the key of the catalogue and of the save map, so a row without one could be
  // neither found nor saved.
  if (row.is_object() && !vo::readText(row, "code").empty()) return true;
  platform::logWarning(LogTag::DATA_LOAD, "a row of \"" + section + "\" without a code is skipped: " + row.dump());
  return false;
}

const nlohmann::json& dataOf(const nlohmann::json& table, const std::string& tableName) {
  const nlohmann::json& data = vo::field(table, "Data");
  if (!data.is_object()) platform::logError(LogTag::DATA_LOAD, tableName + " has no \"Data\" object; read as empty");
  return data;
}

// Builds one record per usable row of the section and hands each to keep.
template <class Record, class Keep>
void readSection(const nlohmann::json& data, const std::string& section, Keep keep) {
  // Since keep receives the concrete record type, a caller can put one shared record in its typed
  // list and in the catalogue.
  for (const auto& row : sectionRows(data, section)) {
    if (isUsableRow(row, section)) keep(std::make_shared<Record>(row));
  }
}

// A payment below 0 would pay the player.
bool refusedAsNegative(int amount, const std::string& what) {
  if (amount >= 0) return false;
  platform::logError(LogTag::ITEM_STOCK, "refused to take " + std::to_string(amount) + " of " + what);
  return true;
}

}  // namespace

// When a code occurs twice, the later record answers lookups while both remain in items_. Stock
// changes by code then reach the later one alone.
void ItemDataManager::addToCatalogue(const ItemPtr& item) {
  items_.push_back(item);
  itemHash_[item->code()] = item;
}

// Must run before the other loaders: it empties items_ and itemHash_, which they add to. Running
// it later would drop furniture, recipes and packages from the lookup.
void ItemDataManager::loadFromJson(const nlohmann::json& table) {
  items_.clear();
  cashItem_.clear();
  extensions_.clear();
  materials_.clear();
  costumes_.clear();
  slotExtension_.clear();
  itemHash_.clear();

  const nlohmann::json& data = dataOf(table, "ItemData.json");
  readEventDue(data);
  readSection<ItemVO>(data, "Item", [this](auto item) { addToCatalogue(item); });
  readSection<CashItemVO>(data, "CashItem", [this](auto item) {
    cashItem_.push_back(item);
    addToCatalogue(item);
  });
  readSection<ExtensionVO>(data, "Extension", [this](auto item) {
    extensions_.push_back(item);
    addToCatalogue(item);
  });
  readSection<MaterialOrderVO>(data, "MaterialOrder", [this](auto item) {
    materials_.push_back(item);
    addToCatalogue(item);
  });
  readSection<SlotExtensionVO>(data, "SlotExtension", [this](auto item) {
    slotExtension_.push_back(item);
    addToCatalogue(item);
  });
  for (const auto& row : sectionRows(data, "Costumes")) {
    // A costume that is not open gets no record, so lookups by its code return null and a saved
    // count for it stays in the save map only.
    if (!isUsableRow(row, "Costumes") || vo::readInt(row, "isOpen") != 1) continue;
    auto costume = std::make_shared<CostumeVO>(row);
    costumes_.push_back(costume);
    addToCatalogue(costume);
  }
}

// Expects year, month and day separated by dots. Text after the day is ignored, and a value that
// does not parse leaves eventDueMs_ untouched.
void ItemDataManager::readEventDue(const nlohmann::json& data) {
  std::string due = vo::readText(data, "EventDue");
  if (due.empty()) return;
  int year = 0, month = 0, day = 0;
  char dot1 = 0, dot2 = 0;
  std::istringstream in(due);
  if (!(in >> year >> dot1 >> month >> dot2 >> day) || dot1 != '.' || dot2 != '.') {
    platform::logWarning(LogTag::DATA_LOAD, "\"EventDue\" \"" + due + "\" is not a date; no event due date");
    return;
  }
  // That calendar day at the local time of day of loading.
  std::time_t now = static_cast<std::time_t>(platform::wallClock().nowMs() / 1000);
  // Filled from the current time first, so that hour, minute and second carry over and only the
  // calendar day is replaced.
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_year = year - 1900;
  // tm counts months from 0 and years from 1900, so month 3 is stored as 2.
  local.tm_mon = month - 1;
  local.tm_mday = day;
  // A negative value makes mktime work out whether daylight saving applies on the due day, rather
  // than reuse today's setting and risk being an hour off.
  local.tm_isdst = -1;
  eventDueMs_ = static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

void ItemDataManager::loadDecoItemFromJson(const nlohmann::json& table) {
  furnitures_.clear();
  if (!table.is_array()) {
    platform::logError(LogTag::DATA_LOAD, "DecoItemData.json is not a list of rows; no furniture");
    return;
  }
  for (const auto& row : table) {
    if (!row.is_object() || vo::readInt(row, "isOpen") != 1) continue;
    auto piece = std::make_shared<GameObjectVO>(row);
    // The code is asked of the built record, not of a "code" field in the row, so isUsableRow
    // would be the wrong test here.
    if (piece->code().empty()) {
      platform::logWarning(LogTag::DATA_LOAD, "a furniture row without \"rotate1\" is skipped: " + row.dump());
      continue;
    }
    furnitures_.push_back(piece);
    addToCatalogue(piece);
  }
}

void ItemDataManager::loadBreadFromJson(const nlohmann::json& table) {
  // The table holds a percentage and the field a fraction: 30 becomes 0.3.
  breadCashUpgradeDiscountRate_ = vo::readReal(table, "UpgradeCashDiscount") / 100;
  breads_.clear();
  groupBreads(sectionRows(table, "Bread"));
  // Linking comes after grouping because a recipe may name one that stands later in the table.
  linkRecipeChain();
}

// Gathers the rows of each code into one recipe, in order of first appearance. A recipe enters the
// catalogue when every grade from 1 up to its highest one has a row. With rows for grades 1 and 3
// only, grades has three entries and the second is null, so the recipe is dropped. With 1 and 2 it
// is kept.
void ItemDataManager::groupBreads(const nlohmann::json& rows) {
  struct Group {
    std::string code;
    std::vector<nlohmann::json> grades;
    nlohmann::json premium;
  };
  std::vector<Group> groups;
  for (const auto& row : rows) {
    if (!isUsableRow(row, "Bread")) continue;
    std::string code = vo::readText(row, "code");
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.code == code; });
    // insert may move the vector's contents, so the iterator it returns replaces the old one
    // before group is used again.
    if (group == groups.end()) group = groups.insert(groups.end(), Group{code, {}, nullptr});
    // Premium rows are set aside before the grade check, so their grade is not examined. A premium
    // row alone does not make a recipe, since grades stays empty.
    if (vo::readText(row, "type") == "premium") {
      group->premium = row;
      continue;
    }
    int grade = vo::readInt(row, "grade");
    if (grade < 1 || grade > BreadGroupVO::MAX_RECIPE_LEVEL) {
      platform::logWarning(LogTag::DATA_LOAD, "recipe " + code + " has a row of grade " + std::to_string(grade) + "; skipped");
      continue;
    }
    // Growing fills the new places with null, which marks grades not yet seen. Rows may thus come
    // in any order, and a repeated grade replaces the earlier row.
    if (group->grades.size() < static_cast<std::size_t>(grade)) group->grades.resize(grade);
    group->grades[grade - 1] = row;
  }
  for (const Group& group : groups) {
    bool complete = !group.grades.empty() &&
                    std::none_of(group.grades.begin(), group.grades.end(), [](const auto& row) { return row.is_null(); });
    if (!complete) {
      platform::logWarning(LogTag::DATA_LOAD, "recipe " + group.code + " misses a grade row; it is not in the catalogue");
      continue;
    }
    nlohmann::json grouped = {{"breads", group.grades}};
    if (!group.premium.is_null()) grouped["premiumBread"] = group.premium;
    auto recipe = BreadGroupVO::create(std::move(grouped));
    breads_.push_back(recipe);
    addToCatalogue(recipe);
  }
}

void ItemDataManager::linkRecipeChain() {
  for (const auto& recipe : breads_) {
    if (recipe->unlockBreadCode().empty()) continue;
    // The cast gives null both for an unknown code and for an item that is not a recipe; either
    // way the chain ends here.
    auto next = std::dynamic_pointer_cast<BreadGroupVO>(findItemByCode(recipe->unlockBreadCode()));
    if (!next) continue;
    // Both links are raw pointers and keep nothing alive; the shared pointers in breads_ and
    // itemHash_ own the recipes.
    recipe->setUnlockBread(next.get());
    next->setPrevBread(recipe.get());
  }
}

void ItemDataManager::loadIABFromJson(const nlohmann::json& table) {
  iabItem_.clear();
  packageItem_.clear();
  const nlohmann::json& data = dataOf(table, "IABItemData.json");
  readSection<IABItemVO>(data, "BillingItem", [this](auto item) {
    iabItem_.push_back(item);
    addToCatalogue(item);
  });
  readSection<PackageVO>(data, "Package", [this](auto package) {
    packageItem_.push_back(package);
    addToCatalogue(package);
    // Packages are indexed a second time by their billing code, which findPackageByIABCode looks
    // up instead of the item code.
    packageHash_[package->iabCode()] = package;
  });
}

ItemPtr ItemDataManager::findItemByCode(const std::string& code) const {
  auto it = itemHash_.find(code);
  return it == itemHash_.end() ? nullptr : it->second;
}

PackagePtr ItemDataManager::findPackageByIABCode(const std::string& iabCode) const {
  auto it = packageHash_.find(iabCode);
  return it == packageHash_.end() ? nullptr : it->second;
}

std::vector<BreadGroupPtr> ItemDataManager::findBreadsByTypeAndLevel(const std::string& type, int level) const {
  std::vector<BreadGroupPtr> found;
  for (const auto& recipe : breads_) {
    if ((type.empty() || recipe->type() == type) && recipe->level() >= level) found.push_back(recipe);
  }
  return found;
}

std::vector<BreadGroupPtr> ItemDataManager::unlockedBread() const {
  constexpr int kOpensNextAt = 4;
  std::vector<BreadGroupPtr> unlocked;
  for (const auto& recipe : breads_) {
    const BreadGroupVO* previous = recipe->prevBread();
    // A recipe with no predecessor is open from the start. Otherwise a predecessor at level 3
    // keeps it closed and one at level 4 opens it.
    if (DebugFlags::SKIP_PURCHASE_CHECK || !previous || previous->level() >= kOpensNextAt) unlocked.push_back(recipe);
  }
  return unlocked;
}

int ItemDataManager::owningExtensions() const {
  int owned = 0;
  for (const auto& extension : extensions_) owned += extension->cnt();
  return owned;
}

int ItemDataManager::leftEventDate() const {
  if (!eventDueMs_) return -1;
  double leftMs = static_cast<double>(*eventDueMs_) - TimeManager::getInstance().currentTime();
  // Milliseconds to seconds to days: 259,200,000 ms left gives 3.
  return platform::clampToInt<int>(leftMs / 1000 / 86400);
}

void ItemDataManager::getItem(const std::string& code, int amount, bool /*flag*/) {
  ItemPtr item = findItemByCode(code);
  if (!item) return;
  int before = item->cnt();
  // Added in 64 bits because the int sum could overflow: 2147483000 plus 1000 is 2147484000, which
  // is then clamped to 2147483647.
  const auto sum = static_cast<std::int64_t>(before) + amount;
  item->setCnt(static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
  platform::logInfo(LogTag::ITEM_STOCK, code + " " + std::to_string(before) + " -> " + std::to_string(item->cnt()));
  (*saveMap_)[code] = item->cnt();
}

// A true result means the caller may go on, not that stock was taken: with SKIP_PURCHASE_CHECK
// set, a known item reports success and its count stays. An amount of 0 passes for any known item
// whose count is not below 0.
bool ItemDataManager::loseItem(const std::string& code, int amount) {
  if (refusedAsNegative(amount, code)) return false;
  ItemPtr item = findItemByCode(code);
  if (!item) return false;
  if (DebugFlags::SKIP_PURCHASE_CHECK) {
    platform::logInfo(LogTag::ITEM_STOCK, "pay check skipped for " + code);
    return true;
  }
  int before = item->cnt();
  if (before < amount) return false;
  item->setCnt(before - amount);
  platform::logInfo(LogTag::ITEM_STOCK, code + " " + std::to_string(before) + " -> " + std::to_string(item->cnt()));
  (*saveMap_)[code] = item->cnt();
  return true;
}

// Checks the combined funds before touching either stock, so a refused payment leaves both as they
// were. With 30 event cash and 100 cash, a price of 50 takes all 30 event cash and then 20 cash; a
// price of 131 takes nothing. With cashOnly the event cash is not considered, even if cash alone
// falls short.
bool ItemDataManager::loseCash(int amount, bool cashOnly) {
  if (refusedAsNegative(amount, "cash")) return false;
  if (DebugFlags::SKIP_PURCHASE_CHECK) return true;
  auto countOf = [this](const char* code) {
    ItemPtr item = findItemByCode(code);
    return item ? item->cnt() : 0;
  };
  int cash = countOf(ItemCode::CASH);
  int eventCash = countOf(ItemCode::EVENT_CASH);
  if (cashOnly) return amount <= cash && loseItem(ItemCode::CASH, amount);
  if (amount <= eventCash) return loseItem(ItemCode::EVENT_CASH, amount);
  if (amount > eventCash + cash) return false;
  // The result is not needed: without event cash this takes nothing and the next line charges the
  // whole amount to cash.
  loseItem(ItemCode::EVENT_CASH, eventCash);
  return loseItem(ItemCode::CASH, amount - eventCash);
}

int ItemDataManager::cashCnt() const {
  int total = 0;
  for (const char* code : {ItemCode::CASH, ItemCode::EVENT_CASH}) {
    if (ItemPtr item = findItemByCode(code)) total += item->cnt();
  }
  return total;
}

CostumePtr ItemDataManager::wearingCloth() {
  // Looked up on first use, not at construction, because the catalogue has to be loaded. A failed
  // lookup leaves the field null, so the next call tries again.
  if (!wearingCloth_) wearingCloth_ = std::dynamic_pointer_cast<CostumeVO>(findItemByCode(DEFAULT_COSTUME));
  return wearingCloth_;
}

void ItemDataManager::setWearingCloth(CostumePtr costume) {
  if (costume) {
    // Read from the field and not through wearingCloth(), so the first costume ever set has no
    // previous one and hasChangedCostume stays false.
    previousCloth_ = wearingCloth_;
    wearingCloth_ = std::move(costume);
  } else if (!wearingCloth_) {
    wearingCloth_ = std::dynamic_pointer_cast<CostumeVO>(findItemByCode(DEFAULT_COSTUME));
  }
  // Reached for a null costume as well: the one already worn is kept, yet it is still redrawn and
  // saved.
  drawPlayerCharacter();
  UserDataManager::getInstance().saveUserData();
}

void ItemDataManager::drawPlayerCharacter() {
  const auto& setPlayerCharacter = BakeryMapHooks::getInstance().setPlayerCharacter;
  const CostumePtr costume = wearingCloth();
  if (costume && setPlayerCharacter) setPlayerCharacter(kPlayerCharacterPrefix + costume->code());
}

bool ItemDataManager::hasChangedCostume() const {
  // Compares only the last two costumes set. Putting on A, then B, gives true; setting B once more
  // makes both the same and gives false.
  return wearingCloth_ && previousCloth_ && wearingCloth_->code() != previousCloth_->code();
}

void ItemDataManager::saveItemData() const { LocalSlots::saveLive(SLOT, saveMap_); }

// Counts are added to what the records already hold, so a record at 0 with a saved 12 ends at 12,
// and one at 5 ends at 17.
void ItemDataManager::setSaveData(const nlohmann::json& record) {
  const nlohmann::json& saved = vo::field(record, "items");
  stockUnknown_ = !saved.is_object();
  if (stockUnknown_) {
    platform::logWarning(LogTag::DATA_LOAD,
                         "the \"item\" slot is not a map of codes to counts; the stock stays as it is and the map is laid uncut");
    // Leaving before bindLive means this call does not tie the slot to a map that lacks the unread
    // counts.
    return;
  }
  // The slot shares the map itself, so the entries added below and by later stock changes are seen
  // without binding again.
  LocalSlots::bindLive(SLOT, saveMap_);
  for (const auto& [code, count] : saved.items()) {
    if (findItemByCode(code)) {
      getItem(code, vo::toCount(count));
    } else {
      platform::logWarning(LogTag::DATA_LOAD, "saved item " + code + " is not in the catalogue; kept in the save only");
      (*saveMap_)[code] = count;
    }
  }
}

nlohmann::json ItemDataManager::breadSaveData() const {
  nlohmann::json saved = nlohmann::json::object();
  for (const auto& recipe : breads_) saved[recipe->code()] = recipe->saveData();
  return saved;
}

void ItemDataManager::setBreadSaveData(const nlohmann::json& saved) {
  if (!saved.is_object()) {
    platform::logWarning(LogTag::DATA_LOAD, "the \"bread\" slot is not an object; the recipes stay as built");
    return;
  }
  // Walks the recipes, not the saved entries: a saved code without a recipe is passed over, and a
  // recipe without an entry keeps its state.
  for (const auto& recipe : breads_) {
    auto entry = saved.find(recipe->code());
    if (entry != saved.end()) recipe->setSaveData(*entry);
  }
}

}  // namespace velku
