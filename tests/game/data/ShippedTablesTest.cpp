/*
 * Checks the JSON tables that ship with the game against each other and against the limits the
 * code relies on, with no made-up rows. The fixture loads the item, level and title tables into
 * the singleton managers before a test runs, and the tests then look codes up through those
 * managers. Some tests also read a table raw, because a manager may drop or hide a row that refers
 * to nothing. Others load what only they need, such as the neighbour or the texts. A failure here
 * usually points to a row in a table, so the messages carry the code or key concerned.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/UserTitleDataManager.h"
#include "data/friend/FriendsDataManager.h"
#include "view/gameobj/MapText.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

using nlohmann::json;

// A missing file is reported by name with EXPECT, which does not stop the function. The parse of
// the unreadable stream then throws, so a test never goes on with an empty table.
json readTable(const std::string& relative) {
  std::ifstream in(std::filesystem::path(VELKU_APP_DIR) / relative);
  EXPECT_TRUE(in) << relative;
  return json::parse(in);
}

// Every table the game ships, loaded through the managers in the game's order.
class ShippedTables : public test::CleanStateTest {
 protected:
  // The base set-up runs first, so that the tables are loaded into the state it prepares and are
  // not loaded before it.
  void SetUp() override {
    CleanStateTest::SetUp();
    ItemDataManager& items = ItemDataManager::getInstance();
    items.loadFromJson(readTable("assets/KO/json/ItemData.json"));
    items.loadDecoItemFromJson(readTable("assets/KO/json/DecoItemData.json"));
    items.loadBreadFromJson(readTable("package/BreadData.json"));
    items.loadIABFromJson(readTable("package/IABItemData.json"));
    LevelTableManager::getInstance().loadFromJson(readTable("package/LevelTable.json"));
    UserTitleDataManager::getInstance().loadFromJson(readTable("assets/KO/json/TitleData.json"));
  }
  // Gives a pointer that tests as false for an unknown code. It is static so that lambdas without
  // a capture, such as everyRewardExists below, can call it too.
  static ItemPtr find(const std::string& code) { return ItemDataManager::getInstance().findItemByCode(code); }
};

TEST_F(ShippedTables, NamedCodesExist) {
  for (const char* code : {"MN00001", "MN00002", "MN00003", "MN00004", "MN00005", "IT00001", "IT00002", "IT00003",
                           "IT00007", "QXCOTM0000", "QXMETL0001", "QXBREAD0022", "Package_8", "Package_9"}) {
    EXPECT_TRUE(find(code)) << code;
  }
}

// A code stands once in the catalogue: a later row would hide an earlier one from lookups while
// lists still show both.
TEST_F(ShippedTables, EveryCatalogueCodeStandsOnce) {
  // The raw table is read here, not the manager, because lookups by code would show only one of
  // two rows with the same code.
  const json catalogue = readTable("assets/KO/json/ItemData.json")["Data"];
  // Furniture has its own file whose rows stand at the top level, so it is given a group name of
  // its own for the messages. The other groups are the arrays under "Data"; values there that are
  // not arrays are passed over.
  std::vector<std::pair<std::string, json>> groups{{"furniture", readTable("assets/KO/json/DecoItemData.json")}};
  for (const auto& [group, rows] : catalogue.items())
    if (rows.is_array()) groups.emplace_back(group, rows);
  std::set<std::string> seen;
  for (const auto& [group, rows] : groups) {
    for (const auto& row : rows) {
      const std::string code = row.value("code", "");
      // Rows without a code are left out, or the second of them would count as a duplicate of the
      // empty text. The set spans the groups, so the same code in two different groups fails as
      // well.
      if (!code.empty()) {
        EXPECT_TRUE(seen.insert(code).second) << group << ": " << code;
      }
    }
  }
  // Without this bound the test would pass on empty tables, since the loops would have nothing to
  // compare. At least 81 different codes are needed.
  EXPECT_GT(seen.size(), 80u) << "the tables were read";
}

// The default map and the starter stock: every piece is in the catalogue, of a kind that fits
// its place, and together they stay within a new player's furniture limits.
TEST_F(ShippedTables, DefaultMapAndStarterItems) {
  const std::map<std::string, std::string> mapPieces = {
      {"QXDECO0001", "tile"},   {"QXDECO0002", "wall"},    {"QXDECO0016", "hanger"}, {"QXDECO0020", "hanger"},
      {"QXDECO0004", "casher"}, {"QXDECO0010", "table"},   {"QXDECO0012", "chair"},  {"QXDECO0006", "stand"},
      {"QXDECO0030", "oven"},   {"QXDECO0255", "freezer"}, {"QXDECO0251", "deco"}};
  for (const auto& [code, type] : mapPieces) {
    // The cast gives null both for an unknown code and for a record that is not furniture. ASSERT
    // ends the test then, as the lines below use the pointer.
    auto piece = std::dynamic_pointer_cast<GameObjectVO>(find(code));
    ASSERT_TRUE(piece) << code;
    EXPECT_EQ(piece->type(), type) << code;
    // Only tiles and walls lie on the "under" layer. A table or an oven, for example, has to
    // report "over".
    EXPECT_EQ(piece->layer(), type == "tile" || type == "wall" ? "under" : "over") << code;
    EXPECT_EQ(piece->code().substr(0, 6), "QXDECO");
    // Six letters of prefix and four digits make the ten characters, as in QXDECO0001. The map
    // text stores pieces by number, so a code of another shape could not be expected to come back
    // from a number.
    EXPECT_EQ(piece->code().size(), 10u);
  }
  const std::pair<const char*, int> starter[] = {{"QXDECO0006", 2}, {"QXDECO0012", 1}, {"QXDECO0010", 1}, {"QXDECO0020", 1},
                                                 {"QXDECO0016", 1}, {"QXDECO0030", 1}, {"QXDECO0004", 1}, {"QXDECO0251", 1},
                                                 {"QXDECO0255", 1}};
  std::map<std::string, int> perType;
  int materialCapacity = 0;
  for (const auto& [code, count] : starter) {
    // Used without a null check: each starter code also stands in mapPieces, where a missing piece
    // has already ended the test. A starter code added here needs an entry there too.
    auto piece = std::dynamic_pointer_cast<GameObjectVO>(find(code));
    perType[piece->type()] += count;
    // Capacity counts per piece owned, so an item held twice adds its limit twice.
    materialCapacity += piece->materialLimit() * count;
  }
  const UserVO& user = *UserDataManager::getInstance().user();
  for (const char* type : {"table", "chair", "oven", "freezer", "stand"}) {
    // Both bounds matter: more pieces than the limit could not all be placed, and a kind with none
    // would leave a gap in the bakery. The two QXDECO0006, for instance, give a count of 2 for
    // "stand", which must not exceed the user's limit for stands.
    EXPECT_LE(perType[type], user.getLimitSum(type)) << type;
    EXPECT_GE(perType[type], 1) << type;
  }
  EXPECT_EQ(perType["casher"], 1);
  EXPECT_GE(materialCapacity, 200);  // a new player's starting material fits
  EXPECT_TRUE(std::dynamic_pointer_cast<CostumeVO>(find("QXCOTM0000")));
}

// The neighbour's bakery can be visited: a 9 x 9 square with its machines, and a known bread for
// every stand.
TEST_F(ShippedTables, TheNeighbourHasABakeryWithABreadPerStand) {
  FriendsDataManager& friends = FriendsDataManager::getInstance();
  friends.loadNPCFriendsFromJson(readTable("package/NPCFriendsData.json"));
  ASSERT_EQ(friends.npcFriends().size(), 1u);
  const NPCFriendVO& neighbour = *friends.npcFriends()[0];
  EXPECT_EQ(neighbour.nickname(), "토바린");
  EXPECT_EQ(neighbour.level(), 30);
  EXPECT_EQ(neighbour.uid(), "0");
  EXPECT_EQ(neighbour.tdb(), "1");
  // Compares addresses, so the lookup by uid must return the very record held in the list and not
  // an equal copy.
  EXPECT_EQ(friends.hasFriend("0").get(), &neighbour);

  const auto text = MapText::decode(neighbour.map());
  ASSERT_TRUE(text);
  // readCells fills this in while it splits the text, so it has its value only after the loop has
  // called it.
  int side = 0;
  std::map<std::string, int> perType;
  for (const MapText::Cell& cell : MapText::readCells(*text, side)) {
    for (const MapText::Part& part : {cell.under, cell.over}) {
      // Number 0 marks an empty place on a layer and has no item code to look up.
      if (part.number == 0) continue;
      auto piece = std::dynamic_pointer_cast<GameObjectVO>(find(MapText::itemCode(part.number)));
      ASSERT_TRUE(piece) << part.number;
      ++perType[piece->type()];
    }
  }
  EXPECT_EQ(side, 9);
  EXPECT_GE(perType["stand"], 2);
  EXPECT_GE(perType["oven"], 1);
  EXPECT_GE(perType["freezer"], 1);
  EXPECT_EQ(perType["casher"], 1);
  // The desk lists one bread for each stand on the map. ASSERT keeps the loop below from passing
  // on a desk that is too short, for example an empty one.
  ASSERT_EQ(static_cast<int>(neighbour.desk().size()), perType["stand"]);
  const auto& breads = ItemDataManager::getInstance().breads();
  for (const std::string& code : neighbour.desk())
    EXPECT_TRUE(std::any_of(breads.begin(), breads.end(), [&code](const auto& bread) { return bread->code() == code; }))
        << code;
}

TEST_F(ShippedTables, ANewPlayerCanOrderMaterialAndBake) {
  // Nothing has been loaded for the user, so this is the state a new player starts from. The level
  // is asserted first because the limits below are compared with 1.
  const UserVO& user = *UserDataManager::getInstance().user();
  ASSERT_EQ(user.level(), 1);
  // The test looks at the first order in the list, so the order of rows in the table matters: a
  // different row moved to the front would fail the code check on the next line.
  auto order = ItemDataManager::getInstance().materials().front();
  EXPECT_EQ(order->code(), "QXMETL0001");
  EXPECT_LE(order->levelLimit(), 1);
  EXPECT_EQ(order->price()->code(), "MN00001");
  EXPECT_LE(order->price()->cnt(), 100000);
  EXPECT_GT(order->outcome(), 0);

  auto unlocked = ItemDataManager::getInstance().unlockedBread();
  ASSERT_FALSE(unlocked.empty());
  BreadGroupPtr first = unlocked.front();
  EXPECT_EQ(first->code(), "QXBREAD0022");
  EXPECT_LE(first->levelLimit(), 1);
  // No unlock cost means the first recipe is there from the start and need not be bought.
  EXPECT_FALSE(first->unlockCost());
  // 200 is the starting material named in the starter test above, so a new player can pay for the
  // first baking without ordering.
  EXPECT_LE(first->currentBread()->buildCost(), 200);
  EXPECT_GT(first->currentBread()->sellPrice(), 0);
}

TEST_F(ShippedTables, RecipesOrdersAndRewardsReferToTheCatalogue) {
  const json breadTable = readTable("package/BreadData.json");
  for (const auto& row : breadTable["Bread"]) {
    // An empty nextBread ends the chain. Any other value must lead to a bread group; a code that
    // exists but belongs to another kind of item fails the cast.
    std::string next = row.value("nextBread", "");
    if (!next.empty()) {
      EXPECT_TRUE(std::dynamic_pointer_cast<BreadGroupVO>(find(next))) << next;
    }
  }
  ItemDataManager& items = ItemDataManager::getInstance();
  for (const auto& recipe : items.breads()) {
    EXPECT_EQ(recipe->breads().size(), 5u) << recipe->code();
  }
  EXPECT_TRUE(std::any_of(items.breads().begin(), items.breads().end(), [](const auto& r) { return r->premiumBread(); }));
  for (const auto& order : items.materials()) EXPECT_TRUE(order->price()) << order->code();

  // Works on raw rows, because a product record leaves out rewards whose code is unknown, and the
  // gap would not show in the loaded items. Rows without a "reward" list count as having none,
  // while a listed reward must have a "code".
  auto everyRewardExists = [](const json& rows) {
    for (const auto& row : rows) {
      for (const auto& reward : row.value("reward", json::array())) EXPECT_TRUE(find(reward["code"])) << reward.dump();
    }
  };
  const json iab = readTable("package/IABItemData.json");
  everyRewardExists(iab["Data"]["BillingItem"]);
  everyRewardExists(iab["Data"]["Package"]);
  everyRewardExists(readTable("assets/KO/json/ItemData.json")["Data"]["CashItem"]);
  EXPECT_EQ(items.IABItem().size(), 2u);
  EXPECT_EQ(items.packageItem().size(), 2u);
  EXPECT_TRUE(items.findPackageByIABCode("package0008"));

  for (const auto& piece : items.furnitures()) {
    EXPECT_TRUE(piece->price()) << piece->code();
    // Ovens and freezers are the kinds required to hold material here; with a limit of 0 they
    // would add nothing to the player's capacity.
    if (piece->type() == "oven" || piece->type() == "freezer") {
      EXPECT_GT(piece->materialLimit(), 0) << piece->code();
    }
  }
  // Every map size from 8 to 13 has an extension whose name carries it.
  for (int size = 8; size <= 13; ++size) {
    // The size is searched for as digits anywhere in the name, so "확장 8" serves for size 8.
    // Renaming an extension without its number breaks this.
    EXPECT_TRUE(std::any_of(items.extensions().begin(), items.extensions().end(), [&](const auto& extension) {
      return extension->name().find(std::to_string(size)) != std::string::npos;
    })) << size;
  }
}

TEST_F(ShippedTables, LevelsAndTitles) {
  LevelTableManager& levels = LevelTableManager::getInstance();
  EXPECT_EQ(levels.levelCount(), 39);
  const json table = readTable("package/LevelTable.json")["Data"];
  EXPECT_EQ(table["DecoPts"].size(), 41u);
  EXPECT_EQ(table["maxDecos"].size(), 40u);
  // Equal neighbours pass, as is_sorted only refuses a value smaller than the one before it.
  EXPECT_TRUE(std::is_sorted(table["LevelTable"].begin(), table["LevelTable"].end()));
  // Goes to level 40, one past levelCount(), so the manager has to give a limit of at most 10
  // there too.
  for (int level = 1; level <= 40; ++level) {
    for (const char* type : {"casher", "table", "chair", "stand", "oven", "freezer"}) {
      EXPECT_LE(levels.getMaxFurniture(level, type), 10) << level << type;
    }
  }
  const auto& titles = UserTitleDataManager::getInstance().userTitles();
  // ASSERT comes before front() and back(), which must not be called on an empty list.
  ASSERT_EQ(titles.size(), 40u);
  EXPECT_EQ(titles.front()->title(), "오늘 갓 오픈한 빵집");
  EXPECT_EQ(titles.back()->title(), "랜드마크 빵집");
}

TEST_F(ShippedTables, TextsOfTheCatalogueAndShops) {
  TextDataManager& texts = TextDataManager::getInstance();
  ASSERT_TRUE(texts.loadFile(std::filesystem::path(VELKU_APP_DIR) / "assets/KO/json/TextData.json"));
  for (const char* key : {"#UPGRADE_MSG_000011", "#UI_TEXT_000112", "#UI_TEXT_000030", "#UI_TEXT_000010", "#UI_TEXT_000011",
                          "#IAB_MSG_000001", "#ERR_MSG_000007"}) {
    EXPECT_FALSE(texts.getText(key).empty()) << key;
  }
}

// Every text key written in the game's sources, gathered from the sources themselves, so that a
// new key without a text shows up here and not as an empty toast.
TEST_F(ShippedTables, EveryTextKeyTheCodeNamesHasAText) {
  TextDataManager& texts = TextDataManager::getInstance();
  // Both tables are loaded before the keys are looked up, because a key may have its text in
  // either one.
  for (const char* table : {"assets/KO/json/EmbedTextData.json", "assets/KO/json/TextData.json"})
    ASSERT_TRUE(texts.loadFile(std::filesystem::path(VELKU_APP_DIR) / table)) << table;
  // Matches a whole quoted literal: a hash, capital words joined by underscores, and exactly six
  // digits, such as "#UI_TEXT_000112". A key put together from pieces at run time is not seen by
  // this pattern.
  const std::regex key("\"(#[A-Z]+(_[A-Z]+)*_[0-9]{6})\"");
  std::set<std::string> named;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(VELKU_SOURCE_DIR) / "src")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Group 1 is the key without its quotes. The set keeps one entry for a key that is named in
    // several places.
    for (std::sregex_iterator found(source.begin(), source.end(), key), end; found != end; ++found)
      named.insert((*found)[1]);
  }
  // Guards against a wrong source folder or a pattern that no longer matches, where the loop below
  // would check nothing and pass.
  EXPECT_GT(named.size(), 20u) << "the sources were read";
  for (const auto& each : named) EXPECT_FALSE(texts.getText(each).empty()) << each;
}

}  // namespace
}  // namespace velku
