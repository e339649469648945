/*
 * Checks quest counting by text key from both ends: how a condition's type and target become a
 * key, and when an event's key satisfies such a key. The first two tests go through keyOf, which
 * wraps the condition in JSON for the key builder, while the third hands finished keys straight to
 * matches. Expected keys are written out in full as literals, so a change of format shows up as a
 * failed row that names its type and target.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/constants/QuestTargetKey.h"

namespace velku {
namespace {

using K = QuestTargetKey;

// The type goes in twice, as the string argument and as the number under Cond_type, so the two
// agree in each call. std::stoi throws on text that does not begin with a number, so the type has
// to be numeric.
std::optional<std::string> keyOf(const std::string& type, const std::string& target) {
  return K::makeCondTargetValue(type, {{"Cond_type", std::stoi(type)}, {"Cond_target", target}});
}

// An expected nullopt means the type has no key at all, which differs from a type that ignores its
// target: FRIEND_VISIT with "x" still gives "friend.visit". Bake and harvest level types spell out
// the levels up to the target, so bread level 3 ends in ".1.2.3", while an empty or non-numeric
// target leaves the chain off.
TEST(QuestTargetKey, KeyOfEachKindOfType) {
  struct Case {
    std::string type, target;
    std::optional<std::string> key;
  };
  // The row using this list passes the target "ignored", so all ten codes have to come from the
  // type alone.
  const std::string allMaterials =
      "material.harvest.amount.QXMETL0001.QXMETL0002.QXMETL0003.QXMETL0004.QXMETL0005.QXMETL0006.QXMETL0007."
      "QXMETL0008.QXMETL0009.QXMETL0010";
  for (const Case& c : std::vector<Case>{
           {K::BAKERY_BAKE_BUILD, "cake", "bakery.build.cake.5.4.3.2.1"},
           {K::BAKE_HARVEST, "QXBREAD0022", "bakery.harvest.QXBREAD0022.5.4.3.2.1"},
           {K::BAKE_SELL, "bread.cookie.cake.pie", "bakery.sell.bread.cookie.cake.pie.5.4.3.2.1"},
           {K::BAKERY_SOLD_OUT, "pie", "bakery.sold.out.pie.5.4.3.2.1"},
           {K::BAKERY_BAKE_LEVEL_BUILD, "5.4", "bakery.build.bread.cookie.cake.pie.5.4"},
           {K::MATERIAL_BUILD, "QXMETL0003", "material.build.QXMETL0003"},
           {K::MATERIAL_HARVEST_AMOUNTS, "ignored", allMaterials},
           {K::FRIEND_VISIT, "x", "friend.visit"},
           {K::RECIPE_REQUST_HELP, "", "recipe.help.friend"},
           {K::RECIPE_HELP_FRIEND, "", "recipe.help.friend"},
           {K::INTERIOR_PLACE, "QXDECO0006", "interior.place.QXDECO0006"},
           {K::INTERIOR_PLACE_TYPE, "deco", "interior.place.deco"},
           {K::INTERIOR_PURCHASE_MN00001, "", "interior.purchase.MN00001"},
           {K::MAP_EXTENDED, "QXEXTEND0001.QXEXTEND0002.QXEXTEND0003",
            "map.extend.QXEXTEND0001.QXEXTEND0002.QXEXTEND0003"},
           {K::BREAD_BAKE_LEVEL, "3", "bakery.build.bread.1.2.3"},
           {K::BREAD_BAKE_LEVEL, "", "bakery.build.bread"},
           {K::CAKE_HARVEST_LEVEL, "2", "bakery.harvest.cake.1.2"},
           {K::PIE_BAKE_LEVEL, "x", "bakery.build.pie"},
           {K::COOKIE_SELL_LEVEL, "2", "total.cookie.2.sell"},
           {K::RECIPE_LEVEL_AMOUNTS_3, "bread.cake", "recipe.bread.amounts.level.3#recipe.cake.amounts.level.3"},
           {K::RECIPE_LEVEL_AMOUNTS_5, "pie", "recipe.pie.amounts.level.5"},
           {K::LOTTERY_DO, "x", std::nullopt},
           {K::RECIPE_LEVEL_AMOUNTS, "x", std::nullopt},
           {"1", "x", std::nullopt},
           {"41", "x", std::nullopt},
       }) {
    EXPECT_EQ(keyOf(c.type, c.target), c.key) << "type " << c.type << " target " << c.target;
  }
}

TEST(QuestTargetKey, EveryTypeOfTheVocabularyButTwoHasAKey) {
  int withKey = 0;
  // has_value adds 1 for a type with a key and 0 otherwise. Of the 61 numbers probed, 50 must
  // answer; the rest include numbers outside the vocabulary, which must add nothing.
  for (int type = 0; type <= 60; ++type) withKey += keyOf(std::to_string(type), "1").has_value();
  EXPECT_EQ(withKey, 52 - 2) << "52 types; lottery and the plain recipe amounts have no key";
}

// A target is cut at "#" and each part has to occur in the event key as plain text, wherever it
// stands there.
TEST(QuestTargetKey, MatchingAgainstEventKeys) {
  // One part for all kinds together, one for each kind and one for the recipe's code. A target
  // ending in "pie.5.4" is found in the first part, but "pie.4" is not, because there "pie" is
  // followed by ".5".
  const std::string bakeBread =
      "bakery.build.bread.cookie.cake.pie.5.4.3.2.1#bakery.build.bread.5.4.3.2.1#bakery.build.cookie.5.4.3.2.1#"
      "bakery.build.cake.5.4.3.2.1#bakery.build.pie.5.4.3.2.1#bakery.build.QXBREAD0022.5.4.3.2.1";
  // QXMETL0002 is found only through the last part, since in the long part "material.build." is
  // followed by QXMETL0001. QXMETL0003 does occur in the text, but never right after
  // "material.build.", so it does not match.
  const std::string orderSecondMaterial =
      "material.build.QXMETL0001.QXMETL0002.QXMETL0003.QXMETL0004.QXMETL0005.QXMETL0006.QXMETL0007.QXMETL0008."
      "QXMETL0009.QXMETL0010#material.build.QXMETL0002";
  struct Case {
    std::string target, event;
    bool match;
  };
  for (const Case& c : std::vector<Case>{
           // Level chains: a level condition means that level or above.
           {"bakery.build.bread.1.2.3", "bakery.build.bread.1.2.3.4", true},
           {"bakery.build.bread.1.2.3", "bakery.build.bread.1.2.3", true},
           {"bakery.build.bread.1.2.3", "bakery.build.bread.1.2", false},
           {"bakery.build.bread.1.2", "bakery.build.cake.1.2.3", false},
           // The closing tail keeps a kind or code from matching inside a longer one.
           {"bakery.build.bread.5.4.3.2.1", bakeBread, true},
           {"bakery.build.bread.5.4.3.2.1", "bakery.build.bread.cookie.cake.pie.5.4.3.2.1", false},
           {"bakery.build.QXBREAD0022.5.4.3.2.1", bakeBread, true},
           {"bakery.build.QXBREAD002.5.4.3.2.1", bakeBread, false},
           {"bakery.build.bread.cookie.cake.pie.5.4", bakeBread, true},
           {"bakery.build.bread.cookie.cake.pie.4", bakeBread, false},
           // The first material code opens the all-materials part, so it matches every order.
           {"material.build.QXMETL0001", orderSecondMaterial, true},
           {"material.build.QXMETL0002", orderSecondMaterial, true},
           {"material.build.QXMETL0003", orderSecondMaterial, false},
           // A target ending in "#" has an empty last part, which always occurs.
           {"friend.visit#", "friend.visit", true},
           {"friend.box#", "friend.visit", false},
           // Recipe list parts in any order, with other keys between; all must occur.
           {"recipe.bread.amounts.level.2#recipe.cake.amounts.level.2",
            "recipe.cake.amounts.level.2#recipe.pie.amounts.level.2#recipe.bread.amounts.level.2#", true},
           {"recipe.bread.amounts.level.2#recipe.cake.amounts.level.2", "recipe.bread.amounts.level.2#", false},
           // Case matters; an empty event key matches nothing.
           {"friend.visit", "Friend.visit", false},
           {"", "", false},
           {"friend.visit", "", false},
       }) {
    EXPECT_EQ(K::matches(c.target, c.event), c.match) << c.target << " in " << c.event;
  }
}

}  // namespace
}  // namespace velku
