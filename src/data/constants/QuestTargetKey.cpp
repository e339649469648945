/*
 * Turns a quest's condition row into a dotted target key and tests such a key against the key of
 * an event. A static table maps a condition type to a builder function, and makeCondTargetValue
 * runs the builder it finds on the row's target text. Because matches looks for plain substrings,
 * the order and ending of the segments in a built key decide which events satisfy it.
 */
#include "data/constants/QuestTargetKey.h"

#include <algorithm>
#include <functional>
#include <map>

#include "data/StringFormatter.h"
#include "data/vo/ValueConversion.h"

namespace velku {

namespace {

using Builder = std::function<std::string(const std::string& target)>;

// Ignores the row's target text, so all conditions of such a type share one key.
Builder fixed(std::string key) {
  // The lambda owns its copy of the text, because it stays in the static table long after this
  // call has returned.
  return [key = std::move(key)](const std::string&) { return key; };
}
// With the closing tail, prefix "bakery.build." and target "bread" give
// "bakery.build.bread.5.4.3.2.1"; without a suffix the key ends in the target itself.
Builder prefixed(std::string prefix, std::string suffix = "") {
  return [prefix = std::move(prefix), suffix = std::move(suffix)](const std::string& t) { return prefix + t + suffix; };
}
// Reads the target text as a level: "3" on the base "bakery.harvest.cake" gives
// "bakery.harvest.cake.1.2.3".
Builder chainOf(std::string base) {
  return [base = std::move(base)](const std::string& t) {
    return QuestTargetKey::levelChain(base, vo::toInt(nlohmann::json(t)));
  };
}
// The target stands before a closing ".sell", so "total.cake.3.sell" is not found in
// "total.cake.30.sell".
Builder totalSell(std::string kind) {
  return [kind = std::move(kind)](const std::string& t) { return "total." + kind + "." + t + ".sell"; };
}
// One "recipe.KIND.amounts.level.L" per kind of the target, joined by "#".
Builder recipeList(int level) {
  // At level 2 the target "bread.cake" gives
  // "recipe.bread.amounts.level.2#recipe.cake.amounts.level.2", and an event key must then contain
  // both parts.
  return [level](const std::string& t) {
    std::vector<std::string> parts;
    for (const std::string& kind : StringFormatter::split(t, '.'))
      parts.push_back("recipe." + kind + ".amounts.level." + std::to_string(level));
    return StringFormatter::join(parts, "#");
  };
}

// A type without an entry, such as LOTTERY_DO or RECIPE_LEVEL_AMOUNTS, gets no target key.
const std::map<std::string, Builder>& builders() {
  using K = QuestTargetKey;
  const std::string& tail = K::CLOSING_TAIL;
  // Built once, on the first call. RECIPE_HELP_FRIEND and RECIPE_REQUST_HELP yield the same key,
  // so an event that matches one matches the other.
  static const std::map<std::string, Builder> table{
      {K::BAKERY_BAKE_BUILD, prefixed("bakery.build.", tail)},
      {K::MATERIAL_BUILD, prefixed("material.build.")},
      {K::MATERIAL_HARVEST, prefixed("material.harvest.")},
      {K::FRIEND_VISIT, fixed("friend.visit")},
      {K::FRIEND_GIVE_HELP, fixed("friend.give_help")},
      {K::TABLE_CLEAR, fixed("table.clear")},
      {K::TRASH_CLEAR, fixed("trash.clear")},
      {K::BEVERAGE_BUILD, fixed("beverage.build")},
      {K::GUEST_TAKEOUT, fixed("guest.takeout")},
      {K::FRVER_INVOKE, fixed("fever.invoke")},
      {K::INTERIOR_PLACE, prefixed("interior.place.")},
      {K::GUEST_RECALL, prefixed("guest.recall.")},
      {K::GOLD_EARN, fixed("gold.earn")},
      {K::BAKE_HARVEST, prefixed("bakery.harvest.", tail)},
      {K::BAKERY_BAKE_LEVEL_BUILD, prefixed("bakery.build.bread.cookie.cake.pie.")},
      {K::INTERIOR_PURCHASE, prefixed("interior.purchase.")},
      {K::INTERIOR_POINTS, fixed("interior.points")},
      {K::GUEST_WAKE, fixed("guest.wake")},
      {K::FRIEND_CNT, fixed("friend.count")},
      {K::STICKER_HARVEST, fixed("sticker.harvest")},
      {K::RECIPE_LEVEL_UP, prefixed("recipe.levelup.")},
      {K::INTERIOR_PURCHASE_MN00001, fixed("interior.purchase.MN00001")},
      {K::MAP_EXTENDED, prefixed("map.extend.")},
      {K::USE_MATERIAL, fixed("material.use")},
      {K::BEVERAGE_EARN_STAR, fixed("beverage.earn.star")},
      {K::BAKE_SELL, prefixed("bakery.sell.", tail)},
      {K::BAKERY_UPGRADE_GOLD, prefixed("bakery.upgrade.")},
      {K::FRIENDBOX_SEND, fixed("friend.box.send")},
      {K::BAKERY_SOLD_OUT, prefixed("bakery.sold.out.", tail)},
      {K::RECIPE_HELP_FRIEND, fixed("recipe.help.friend")},
      {K::RECIPE_RESEARCH, fixed("recipe.research")},
      {K::RECIPE_REQUST_HELP, fixed("recipe.help.friend")},
      {K::MATERIAL_HARVEST_AMOUNTS,
       fixed("material.harvest.amount.QXMETL0001.QXMETL0002.QXMETL0003.QXMETL0004.QXMETL0005.QXMETL0006.QXMETL0007."
             "QXMETL0008.QXMETL0009.QXMETL0010")},
      {K::BREAD_HARVEST_LEVEL, chainOf("bakery.harvest.bread")},
      {K::CAKE_HARVEST_LEVEL, chainOf("bakery.harvest.cake")},
      {K::COOKIE_HARVEST_LEVEL, chainOf("bakery.harvest.cookie")},
      {K::PIE_HARVEST_LEVEL, chainOf("bakery.harvest.pie")},
      {K::BREAD_SELL_LEVEL, totalSell("bread")},
      {K::CAKE_SELL_LEVEL, totalSell("cake")},
      {K::COOKIE_SELL_LEVEL, totalSell("cookie")},
      {K::PIE_SELL_LEVEL, totalSell("pie")},
      {K::BREAD_BAKE_LEVEL, chainOf("bakery.build.bread")},
      {K::CAKE_BAKE_LEVEL, chainOf("bakery.build.cake")},
      {K::COOKIE_BAKE_LEVEL, chainOf("bakery.build.cookie")},
      {K::PIE_BAKE_LEVEL, chainOf("bakery.build.pie")},
      {K::RECIPE_LEVEL_AMOUNTS_2, recipeList(2)},
      {K::RECIPE_LEVEL_AMOUNTS_3, recipeList(3)},
      {K::RECIPE_LEVEL_AMOUNTS_4, recipeList(4)},
      {K::RECIPE_LEVEL_AMOUNTS_5, recipeList(5)},
      {K::INTERIOR_PLACE_TYPE, prefixed("interior.place.")},
  };
  return table;
}

}  // namespace

// A longer chain contains the shorter ones of its base, so a target for level 3, "base.1.2.3", is
// found in an event chain for level 5, "base.1.2.3.4.5", but not in one for level 2, "base.1.2".
std::string QuestTargetKey::levelChain(const std::string& base, int level) {
  std::string chain = base;
  for (int i = 1; i <= level; ++i) chain += "." + std::to_string(i);
  return chain;
}

// The type picks the builder and the row supplies only its "Cond_target" text; fixed builders
// receive that text too but drop it.
std::optional<std::string> QuestTargetKey::makeCondTargetValue(const std::string& type, const nlohmann::json& row) {
  const auto found = builders().find(type);
  if (found == builders().end()) return std::nullopt;
  return found->second(vo::readText(row, "Cond_target"));
}

bool QuestTargetKey::matches(const std::string& target, const std::string& eventKey) {
  // Needed because an empty part is found in any string, even in an empty event key.
  if (eventKey.empty()) return false;
  const auto parts = StringFormatter::split(target, '#');
  // The parts may occur in any order and anywhere in the event key, but the segments inside one
  // part must be adjacent and in order.
  return std::all_of(parts.begin(), parts.end(),
                     [&eventKey](const std::string& part) { return eventKey.find(part) != std::string::npos; });
}

}  // namespace velku
