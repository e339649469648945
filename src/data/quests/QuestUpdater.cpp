/*
 * Translates player actions into quest progress. Each updater describes one action; update() asks
 * its createKey() for an event key and an amount, stores the amount and compares the key with the
 * condition's target. updateAmounts() then applies the stored amount, so it belongs directly after
 * the update() call that returned true, before the same updater is asked about another condition.
 * Keys are texts whose parts are joined by "#", and most of the helpers here build such parts.
 */
#include "data/quests/QuestUpdater.h"

#include <algorithm>
#include <array>
#include <map>

#include "data/BakeryMapHooks.h"
#include "data/ItemDataManager.h"
#include "data/StringFormatter.h"
#include "data/constants/QuestTargetKey.h"
#include "data/quests/QuestHooks.h"

namespace velku {

namespace {

using K = QuestTargetKey;

constexpr std::array<const char*, 4> KINDS = {"bread", "cookie", "cake", "pie"};

// Codes numbered 1 to last, such as QXMETL0001.
std::vector<std::string> numberedCodes(const std::string& prefix, int first, int last) {
  // Both ends are included: 4 to 6 gives three codes, and a first above last gives none.
  std::vector<std::string> codes;
  for (int i = first; i <= last; ++i) codes.push_back(prefix + StringFormatter::IntegerStringfier(i, 4));
  return codes;
}

// verb.bread.cookie.cake.pie, then verb.KIND for each kind, then verb.CODE; tail after each.
std::string kindKey(const std::string& prefix, const std::string& code, const std::string& tail) {
  // Gives six parts: the four kinds together, each kind alone, and the code. Only the last depends
  // on the bread; the kinds are listed whatever its own kind is.
  std::vector<std::string> parts{prefix + "bread.cookie.cake.pie" + tail};
  for (const char* kind : KINDS) parts.push_back(prefix + kind + tail);
  parts.push_back(prefix + code + tail);
  return StringFormatter::join(parts, "#");
}

// Puts the closing tail after each part, whereas upgradeKey() passes none; the two forms are not
// interchangeable.
std::string bakeryKey(const std::string& verb, const BreadVO& bread) {
  return kindKey("bakery." + verb + ".", bread.code(), K::CLOSING_TAIL);
}

std::string upgradeKey(const BreadVO& bread) { return kindKey("bakery.upgrade.", bread.code(), ""); }

std::string materialKey(const std::string& verb, const MaterialOrderVO& order) {
  // Two parts: all ten codes from QXMETL0001 to QXMETL0010 in one, the order's own code in the
  // other.
  return "material." + verb + "." + StringFormatter::join(numberedCodes("QXMETL", 1, 10), ".") + "#material." + verb + "." + order.code();
}

// A recipe at level 3 also names the levels below it: for bread the key is
// total.bread.1.sell#total.bread.2.sell#total.bread.3.sell. Level 0 yields no parts.
std::string sellLevelKey(const std::string& kind, int level) {
  std::vector<std::string> parts;
  for (int i = 1; i <= level; ++i) parts.push_back("total." + kind + "." + std::to_string(i) + ".sell");
  return StringFormatter::join(parts, "#");
}

int groupLevel(const std::string& breadCode) {
  const BreadGroupPtr group = recipeGroupOf(breadCode);
  return group ? group->level() : 0;
}

// Answers that always read the same: a fixed key and an amount of 1 added.
std::optional<QuestUpdater::Answer> fixedAnswer(const std::map<std::string, std::string>& keys, const std::string& type) {
  // An unlisted type gives no answer, so a createKey() can end with this call.
  const auto found = keys.find(type);
  if (found == keys.end()) return std::nullopt;
  return QuestUpdater::Answer{found->second};
}

}  // namespace

BreadGroupPtr recipeGroupOf(const std::string& breadCode) {
  // The cast also turns a catalogue item of another class into null, so callers need only one
  // check.
  return std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode(breadCode));
}

bool QuestUpdater::update(int condType, const std::string& condTarget) {
  // The type is compared as text, since the QuestTargetKey constants serve as text keys in the
  // maps below.
  const auto answer = createKey(std::to_string(condType));
  // Leaves the amount of an earlier call in place, so updateAmounts() means nothing after a false
  // result.
  if (!answer) return false;
  amounts_ = answer->amount;
  isOverwrited_ = answer->overwrite;
  return QuestTargetKey::matches(condTarget, answer->key);
}

std::int32_t QuestUpdater::updateAmounts(std::int32_t current) const {
  // With an amount of 3, a current value of 5 becomes 8 when adding but stays 5 when overwriting;
  // a current value of 2 would rise to 3. An overwriting answer never lowers progress.
  return isOverwrited_ ? std::max(current, amounts_) : current + amounts_;
}

std::optional<QuestUpdater::Answer> FriendQuestUpdater::createKey(const std::string& type) const {
  if (type == K::FRIEND_CNT) {
    // The hook may not be installed yet, and calling an empty std::function throws. The 0 used
    // instead cannot lower a value, because this answer overwrites.
    const auto& count = QuestHooks::getInstance().friendGameCount;
    return Answer{"friend.count", count ? count() : 0, true};
  }
  return fixedAnswer({{K::FRIEND_VISIT, "friend.visit"}, {K::FRIEND_GIVE_HELP, "friend.give_help"}}, type);
}

std::optional<QuestUpdater::Answer> StickerQuestUpdater::createKey(const std::string& type) const {
  return fixedAnswer({{K::STICKER_HARVEST, "sticker.harvest"}, {K::FRVER_INVOKE, "fever.invoke"}}, type);
}

std::optional<QuestUpdater::Answer> ShopManagementQuestUpdater::createKey(const std::string& type) const {
  // A fixed 10 for each action; StandQuestUpdater answers the same type with the gold of the sale.
  if (type == K::GOLD_EARN) return Answer{"gold.earn", 10};
  return fixedAnswer(
      {{K::TABLE_CLEAR, "table.clear"}, {K::TRASH_CLEAR, "trash.clear"}, {K::GUEST_WAKE, "guest.wake"}}, type);
}

std::optional<QuestUpdater::Answer> TakeOutQuestUpdater::createKey(const std::string& type) const {
  return fixedAnswer({{K::GUEST_TAKEOUT, "guest.takeout"}}, type);
}

std::optional<QuestUpdater::Answer> SendBoxQuestUpdater::createKey(const std::string& type) const {
  return fixedAnswer({{K::FRIENDBOX_SEND, "friend.box.send"}}, type);
}

std::optional<QuestUpdater::Answer> BeverageQuestUpdater::createKey(const std::string& type) const {
  // A satisfaction below 3 was stored as 0, so the condition can still match but does not move.
  if (type == K::BEVERAGE_EARN_STAR) return Answer{"beverage.earn.star", satisfactionCnt_};
  return fixedAnswer({{K::BEVERAGE_BUILD, "beverage.build"}}, type);
}

std::optional<QuestUpdater::Answer> InteriorQuestUpdater::createKey(const std::string& type) const {
  if (type == K::INTERIOR_POINTS) {
    // Answered ahead of the item check because the sum belongs to the whole map and not to one
    // item.
    const auto& points = BakeryMapHooks::getInstance().decoPtsSum;
    return Answer{"interior.points", points ? points() : 0, true};
  }
  if (!item_) return std::nullopt;
  // Adds the price paid and not the number of items; an item without a price adds 0.
  if (type == K::INTERIOR_PURCHASE_MN00001)
    return Answer{"interior.purchase.MN00001", item_->price() ? item_->price()->cnt() : 0};
  if (type == K::INTERIOR_PURCHASE) {
    static const std::array<std::string, 9> byType = {"deco",  "tile", "wall",  "hanger", "stand",
                                                      "freezer", "oven", "table", "chair"};
    // Listed types are reported by type, all others by item code: two ovens add 2 under
    // interior.purchase.oven.
    const bool named = std::find(byType.begin(), byType.end(), item_->type()) != byType.end();
    return Answer{"interior.purchase." + (named ? item_->type() : item_->code()), item_->cnt()};
  }
  if (type == K::INTERIOR_PLACE_TYPE) return Answer{"interior.place." + item_->type()};
  if (type == K::INTERIOR_PLACE)
    return Answer{"interior.place." + item_->code() + "#interior.place." + item_->type()};
  return std::nullopt;
}

std::optional<QuestUpdater::Answer> RecipeResearchQuestUpdater::createKey(const std::string& type) const {
  // Must stay ahead of the bread check, as an updater for help is built without a bread. Both
  // types share one key.
  if (type == K::RECIPE_HELP_FRIEND || type == K::RECIPE_REQUST_HELP) return Answer{"recipe.help.friend"};
  if (!breadVO_) return std::nullopt;
  if (type == K::RECIPE_RESEARCH) return Answer{"recipe.research"};
  // Reports the level reached, so it overwrites; reporting the same level twice changes nothing.
  if (type == K::RECIPE_LEVEL_UP)
    return Answer{"recipe.levelup." + breadVO_->code(), groupLevel(breadVO_->code()), true};
  if (type == K::BAKERY_UPGRADE_GOLD) return Answer{upgradeKey(*breadVO_)};
  return std::nullopt;
}

std::optional<QuestUpdater::Answer> ExtendedQuestUpdater::createKey(const std::string& type) const {
  if (type != K::MAP_EXTENDED || !itemVO_) return std::nullopt;
  // Walks six groups of three codes, 1 to 3 up to 16 to 18. QXEXTEND0005 falls in the second, and
  // the key names 0004, 0005 and 0006 together, so each extension of a group gives the same key.
  for (int first = 1; first <= 16; first += 3) {
    const std::string text = StringFormatter::join(numberedCodes("QXEXTEND", first, first + 2), ".");
    // A plain substring search is enough because the numbers are padded to a fixed width, so no
    // code is the start of another.
    if (text.find(itemVO_->code()) != std::string::npos) return Answer{"map.extend." + text};
  }
  return std::nullopt;
}

// The group is looked up through breadVO_ because the parameter has been moved from by then. This
// relies on breadVO_ being declared before breadGroupVO_ in the class.
BakeryQuestUpdater::BakeryQuestUpdater(BreadPtr bread)
    : breadVO_(std::move(bread)), breadGroupVO_(breadVO_ ? recipeGroupOf(breadVO_->code()) : nullptr) {}

std::optional<QuestUpdater::Answer> BakeryQuestUpdater::createKey(const std::string& type) const {
  if (!breadVO_) return std::nullopt;
  // Counts the material spent, the bread's build cost, while the other answers here count 1 for
  // each action.
  if (type == K::USE_MATERIAL) return Answer{"material.use", breadVO_->buildCost()};
  if (type == K::BAKERY_BAKE_BUILD || type == K::BAKERY_BAKE_LEVEL_BUILD) return Answer{bakeryKey("build", *breadVO_)};
  if (type == K::BAKE_HARVEST) return Answer{bakeryKey("harvest", *breadVO_)};
  if (type == K::BAKERY_UPGRADE_GOLD) return Answer{upgradeKey(*breadVO_)};
  static const std::map<std::string, std::string> chains{
      {K::BREAD_HARVEST_LEVEL, "bakery.harvest.bread"}, {K::CAKE_HARVEST_LEVEL, "bakery.harvest.cake"},
      {K::COOKIE_HARVEST_LEVEL, "bakery.harvest.cookie"}, {K::PIE_HARVEST_LEVEL, "bakery.harvest.pie"},
      {K::BREAD_BAKE_LEVEL, "bakery.build.bread"},       {K::CAKE_BAKE_LEVEL, "bakery.build.cake"},
      {K::COOKIE_BAKE_LEVEL, "bakery.build.cookie"},     {K::PIE_BAKE_LEVEL, "bakery.build.pie"}};
  const auto chain = chains.find(type);
  if (chain == chains.end()) return std::nullopt;
  // A bread without a recipe group is treated as level 0.
  return Answer{QuestTargetKey::levelChain(chain->second, breadGroupVO_ ? breadGroupVO_->level() : 0)};
}

std::optional<QuestUpdater::Answer> StandQuestUpdater::createKey(const std::string& type) const {
  if (!breadVO_) return std::nullopt;
  // The gold for the whole batch: a price of 12 and an outcome of 30 give 360. Selling and earning
  // move by this amount, selling out and the level types by 1.
  const int earned = breadVO_->sellPrice() * breadVO_->outcome();
  if (type == K::BAKE_SELL) return Answer{bakeryKey("sell", *breadVO_), earned};
  if (type == K::GOLD_EARN) return Answer{"gold.earn", earned};
  if (type == K::BAKERY_SOLD_OUT) return Answer{bakeryKey("sold.out", *breadVO_)};
  static const std::map<std::string, std::string> kinds{{K::BREAD_SELL_LEVEL, "bread"},
                                                        {K::CAKE_SELL_LEVEL, "cake"},
                                                        {K::COOKIE_SELL_LEVEL, "cookie"},
                                                        {K::PIE_SELL_LEVEL, "pie"}};
  const auto kind = kinds.find(type);
  if (kind == kinds.end()) return std::nullopt;
  return Answer{sellLevelKey(kind->second, groupLevel(breadVO_->code()))};
}

std::optional<QuestUpdater::Answer> MaterialQuestUpdater::createKey(const std::string& type) const {
  if (!material_) return std::nullopt;
  if (type == K::MATERIAL_BUILD) return Answer{materialKey("build", *material_)};
  if (type == K::MATERIAL_HARVEST) return Answer{materialKey("harvest", *material_)};
  // Moves by the yield of the order, whereas MATERIAL_HARVEST counts the harvest itself as 1.
  if (type == K::MATERIAL_HARVEST_AMOUNTS) return Answer{materialKey("harvest.amount", *material_), material_->outcome()};
  return std::nullopt;
}

// With groups at levels 1, 3 and 5, level 3 gives 2.
int RecipeQuestUpdater::getAmount(int level) {
  const auto& breads = ItemDataManager::getInstance().breads();
  return static_cast<int>(
      std::count_if(breads.begin(), breads.end(), [level](const BreadGroupPtr& group) { return group->level() >= level; }));
}

std::optional<QuestUpdater::Answer> RecipeQuestUpdater::createKey(const std::string& type) const {
  static const std::map<std::string, int> levels{{K::RECIPE_LEVEL_AMOUNTS_2, 2},
                                                 {K::RECIPE_LEVEL_AMOUNTS_3, 3},
                                                 {K::RECIPE_LEVEL_AMOUNTS_4, 4},
                                                 {K::RECIPE_LEVEL_AMOUNTS_5, 5}};
  const auto found = levels.find(type);
  if (found == levels.end()) return std::nullopt;
  // The level comes from the condition type; of checkVO_ only the target is read here.
  const int n = found->second;
  std::string key;
  // Each target kind gets a part for every level from n to 5. Target bread.cake with n = 4 gives
  // recipe.bread.amounts.level.4# and recipe.bread.amounts.level.5#, then the same two for cake.
  for (const std::string& kind : StringFormatter::split(checkVO_.target, '.')) {
    for (int level = n; level <= 5; ++level) key += "recipe." + kind + ".amounts.level." + std::to_string(level) + "#";
  }
  // The count is taken afresh from the catalogue each time, so it overwrites; adding it would
  // count the same recipes again.
  return Answer{key, getAmount(n), true};
}

std::optional<QuestUpdater::Answer> SpecialGuestQuestUpdater::createKey(const std::string& type) const {
  // Without a character there is no code to build the key from, so the type goes unanswered.
  if (type != K::GUEST_RECALL || !character_) return std::nullopt;
  return Answer{"guest.recall." + character_->code()};
}

}  // namespace velku
