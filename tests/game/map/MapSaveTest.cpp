/*
 * Checks how the bakery becomes the text of the "map" slot and is laid again from it. The text is
 * Base64 over zlib over cells "under|over" joined by commas, x-major, and a stored cell (i, j) is
 * laid at the start point plus (i, j). The player's own map is cut by owned size, owned copies and
 * limits per type, while a neighbour's is laid as stored. startGame() reads what writeSave() left,
 * so a prepared save has to be written before it. The last tests lay a bakery twice to see which
 * pieces stay the same objects.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <zlib.h>

#include "batch/map/MapSteps.h"
#include "data/UserDataManager.h"
#include "data/vo/UserVO.h"
#include "game/map/MapFixture.h"
#include "platform/display/Image.h"
#include "util/Base64.h"
#include "view/ui/AbstractUIComp.h"
#include "view/ui/RootUI.h"

namespace velku {
namespace {

using test::MapTest;

std::string defaultText() { return *MapText::decode(MapText::DEFAULT_MAP); }

// The over part of the cell (x, y) of a decoded text of side n from s.
std::string cellOf(const std::string& text, int s, int n, int x, int y) {
  // Skips one comma for each cell before the wanted one: (8, 8) with s = 6 and n = 8 is 2 * 8 + 2
  // = 18 commas in. The cell must lie in the square, because a search that finds no comma gives
  // npos, and npos + 1 starts over at 0.
  std::size_t from = 0;
  for (int k = 0; k < (x - s) * n + (y - s); ++k) from = text.find(',', from) + 1;
  // Gives the whole cell, under and over part. The last cell has no comma after it; the count is
  // then huge and substr stops at the end of the text.
  return text.substr(from, text.find(',', from) - from);
}

TEST(MapText, DefaultMapAndTheUnreadableTexts) {
  const std::string text = defaultText();
  EXPECT_EQ(text.size(), 520u);
  // The first three cells of the column x = 6: the empty corner, then two walls at rotation 1,
  // eight characters each with the comma.
  EXPECT_EQ(text.substr(0, 24), "0_0|0_0,2_1|0_0,2_1|0_0,");
  EXPECT_EQ(MapText::decode(MapText::encode(text)), text);

  // One character over the limit. Equal characters pack to very little, so it is the decoded size
  // that has to be limited and not the stored one.
  std::string big(MapText::MAX_DECODED_SIZE + 1, '0');
  // zlib wants room for the worst case and writes the real length back into size, hence the resize
  // after the call.
  uLongf size = compressBound(static_cast<uLong>(big.size()));
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(big.data()), big.size());
  packed.resize(size);
  struct Bad {
    std::string stored;
    const char* fault;
  };
  // The default map cut to 40 characters is still valid Base64, as 40 is a multiple of 4, but its
  // zlib stream ends too early, so the fault is found one stage later.
  for (const Bad& bad : {Bad{"not base64!", "not Base64"}, Bad{Base64::encode("plain text, no zlib"), "not zlib data"},
                         Bad{Base64::encode(packed), "over 64 KiB decoded"}, Bad{MapText::DEFAULT_MAP.substr(0, 40), "not zlib data"}}) {
    std::string fault;
    EXPECT_FALSE(MapText::decode(bad.stored, &fault)) << bad.stored;
    EXPECT_EQ(fault, bad.fault);
  }

  int side = 0;
  // Three cells do not fill a square, so the side is rounded up to 2 and the fourth cell is filled
  // in as empty. The third cell has an empty under part and still keeps its over part.
  const auto cells = MapText::readCells("4_1|12_0,7,|30_1", side);
  ASSERT_EQ(side, 2);
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(std::make_pair(cells[0].under.number, cells[0].under.rotation), std::make_pair(4, 1));
  EXPECT_EQ(std::make_pair(cells[0].over.number, cells[0].over.rotation), std::make_pair(12, 0));
  EXPECT_EQ(cells[1].under.number, 0) << "a part without \"_\" is no piece";
  EXPECT_EQ(cells[2].over.number, 30);
  EXPECT_EQ(cells[3].under.number + cells[3].over.number, 0) << "a missing cell is \"0_0|0_0\"";
  EXPECT_EQ(MapText::itemCode(4), "QXDECO0004");
  // Numbers are padded to four digits; a longer one is written in full and not cut.
  EXPECT_EQ(MapText::itemCode(12345), "QXDECO12345");
  EXPECT_EQ(MapText::itemNumber("QXDECO0251"), 251);
}

TEST_F(MapTest, NewPlayerGetsTheDefaultBakeryGrantedAndSaved) {
  ASSERT_TRUE(startGame());
  EXPECT_EQ(storedMapText(), defaultText());
  EXPECT_EQ(*MapText::decode(bakery().saveData()["mapData"]), defaultText()) << "written back unchanged";
  EXPECT_EQ(bakery().saveData()["startPoint"], "(6,6)");
  EXPECT_EQ(bakery().saveData()["currentSize"], "(8,8)");
  // Side 8 has 7 walls on the row and 7 on the column, as the corner holds none, and 7 * 7 = 49
  // floor cells.
  EXPECT_EQ(stock("QXDECO0002"), 14);
  EXPECT_EQ(stock("QXDECO0001"), 49);
  EXPECT_EQ(originAt(over(), 7, 11), "QXDECO0255_1");
  EXPECT_EQ(originAt(under(), 6, 9), "QXDECO0002_1");
}

TEST_F(MapTest, OneExtensionOfTheDefaultMap) {
  ASSERT_TRUE(startGame());
  bakery().extendUserMap();
  // The bakery grows towards lower x and y, so the start point moves while the far edge stays at
  // 13.
  EXPECT_EQ(bakery().startPoint(), IntegerPair(5, 5));
  EXPECT_EQ(bakery().currentSize(), IntegerPair(9, 9));
  // The new walls lie on row and column 5, and the old wall lines at 6 become floor. (6, 6) is
  // already checked as part of the column, so the row check starts at 7.
  for (int k = 6; k <= 13; ++k) {
    EXPECT_EQ(originAt(under(), k, 5), "QXDECO0002_0") << k;
    EXPECT_EQ(originAt(under(), 5, k), "QXDECO0002_1") << k;
    EXPECT_EQ(originAt(under(), 6, k), "QXDECO0001_0") << k;
    if (k >= 7) {
      EXPECT_EQ(originAt(under(), k, 6), "QXDECO0001_0") << k;
    }
  }
  EXPECT_EQ(originAt(under(), 5, 5), "");
  EXPECT_EQ(originAt(over(), 9, 5), "QXDECO0016_0");
  EXPECT_EQ(originAt(over(), 11, 5), "QXDECO0020_0");
  // The furniture moves by (-1, -1) with the walls: the counter from (10, 10) to (9, 9) and the
  // oven from (7, 7) to (6, 6).
  EXPECT_EQ(originAt(over(), 9, 9), "QXDECO0004_0");
  EXPECT_EQ(originAt(over(), 6, 6), "QXDECO0030_0");
  EXPECT_EQ(over().getObjectAt(9, 8), over().getObjectAt(9, 9)) << "the clerk's cell moved with the counter";
  // The old clerk cell has to be freed by the move, or figures would be stopped by a counter that
  // is no longer there.
  EXPECT_EQ(over().getObjectAt(10, 9), nullptr);
  // The entrance hangs on the far edge, which did not move.
  EXPECT_EQ(bakery().entrance(), IntegerPair(13, 12));
  // The walls grow from 14 to 2 * 8 = 16 and the floor from 49 to 8 * 8 = 64. The added pieces are
  // granted, so each laid piece is an owned one.
  EXPECT_EQ(stock("QXDECO0002"), 16);
  EXPECT_EQ(stock("QXDECO0001"), 64);
  EXPECT_EQ(under().findFurnitureByCode("QXDECO0001").size(), 64u);
}

TEST_F(MapTest, WritingAPieceOnceAtItsOriginAndATurnedPieceBack) {
  ASSERT_TRUE(startGame());
  // The pieces have to be owned, because laying the player's own map again drops what is beyond
  // the owned copies.
  ItemDataManager::getInstance().getItem("QXDECO0270", 1);
  ItemDataManager::getInstance().getItem("QXDECO0272", 1);
  over().addSubObject(piece("QXDECO0270", IntegerPair(8, 8)));
  over().addSubObject(piece("QXDECO0272", IntegerPair(11, 7), 1));
  const std::string text = *MapText::decode(bakery().saveData()["mapData"]);
  EXPECT_EQ(cellOf(text, 6, 8, 8, 8), "1_0|270_0");
  // The other three cells of the 2 x 2 piece are written as empty. With the number in each of
  // them, reading would try to lay four pieces.
  for (const auto& [x, y] : {std::pair{9, 8}, std::pair{8, 9}, std::pair{9, 9}}) EXPECT_EQ(cellOf(text, 6, 8, x, y), "1_0|0_0");
  EXPECT_EQ(cellOf(text, 6, 8, 11, 7), "1_0|272_1");

  bakery().setSaveData({{"mapData", MapText::encode(text)}});
  const auto* bench = dynamic_cast<const Furniture*>(over().getObjectAtSaveGrid(11, 7));
  ASSERT_NE(bench, nullptr);
  // The rotation has to be applied before the cells are marked, so that the bench covers (11, 7)
  // and (12, 7) and not two cells in y.
  EXPECT_EQ(bench->size(), IntegerPair(2, 1));
  EXPECT_EQ(over().getObjectAt(12, 7), bench);
  EXPECT_EQ(over().getObjectAt(9, 9), over().getObjectAtSaveGrid(8, 8));
}

TEST_F(MapTest, TheSaveStepStoresTheMapAsItNowStands) {
  ASSERT_TRUE(startGame());
  const auto oven = GameObject::shared(over().getObjectAt(7, 7));
  // A piece on a layer refuses a new position, so it is taken off, moved and added again. The
  // shared pointer keeps it alive in between.
  over().removeSubObject(oven);
  oven->setPosition(IntegerPair(8, 12));
  over().addSubObject(oven);
  // Moving pieces does not save by itself; the slot still shows the oven at its old cell until the
  // step runs.
  ASSERT_EQ(cellOf(storedMapText(), 6, 8, 7, 7), "1_0|30_0");
  // Cleared so that the check below can only be met by this run.
  done = false;
  run({std::make_shared<CallSaveMapPageTask>()});
  EXPECT_TRUE(done);
  EXPECT_EQ(cellOf(storedMapText(), 6, 8, 7, 7), "1_0|0_0");
  EXPECT_EQ(cellOf(storedMapText(), 6, 8, 8, 12), "1_0|30_0");
  EXPECT_EQ(LocalSlots::load(SaveDataClassification::MAP)["currentSize"], "(8,8)");
}

TEST_F(MapTest, RebuildsCutByOwnedSizeCopiesAndTypeLimits) {
  ASSERT_TRUE(startGame());
  ItemDataManager& items = ItemDataManager::getInstance();
  // Stored 9 x 9: a pot at stored (2, 2) is read into (8, 8); one at stored (2, 8) lies past 8 x 8.
  items.getItem("QXDECO0251", 1);
  // The owned size is 8 and wins over the stored 9. Stored (2, 8) would be laid at (8, 14), past
  // the last cell 13, and is dropped.
  bakery().setSaveData({{"mapData", MapText::encode(mapText(9, {{{2, 2}, "1_0|251_0"}, {{2, 8}, "1_0|251_0"}}))}});
  EXPECT_EQ(bakery().startPoint(), IntegerPair(6, 6));
  EXPECT_EQ(bakery().currentSize(), IntegerPair(8, 8));
  EXPECT_EQ(originAt(over(), 8, 8), "QXDECO0251_0");
  // Two copies are owned by now, so it is the size and not the number of copies that drops the
  // second pot.
  EXPECT_EQ(over().findFurnitureByCode("QXDECO0251").size(), 1u);
  EXPECT_EQ(originAt(under(), 6, 13), "QXDECO0002_1") << "the column wall of the smaller square";

  // Three pots owned twice, two counters of which one may stand: the first in x-major order.
  items.getItem("QXDECO0004", 1);
  // The start point is (6, 6), so the pots go to (7, 9), (8, 8) and (8, 10), and the two owned
  // copies are used up before the third. Two counters are owned as well, but the limit for their
  // type lets only (9, 11) stand.
  bakery().setSaveData({{"mapData", MapText::encode(mapText(8, {{{1, 3}, "1_0|251_0"},
                                                                {{2, 2}, "1_0|251_0"},
                                                                {{2, 4}, "1_0|251_0"},
                                                                {{3, 5}, "1_0|4_0"},
                                                                {{4, 5}, "1_0|4_0"},
                                                                {{5, 5}, "1_0|9999_0"}}))}});
  EXPECT_EQ(originAt(over(), 7, 9), "QXDECO0251_0");
  EXPECT_EQ(originAt(over(), 8, 8), "QXDECO0251_0");
  EXPECT_EQ(originAt(over(), 8, 10), "");
  EXPECT_EQ(originAt(over(), 9, 11), "QXDECO0004_0");
  EXPECT_EQ(originAt(over(), 10, 11), "");
  EXPECT_EQ(originAt(over(), 11, 11), "") << "a number naming no item places nothing";
  EXPECT_EQ(stock("QXDECO0251"), 2) << "dropped copies stay owned";
}

TEST_F(MapTest, RebuildOfAStoredMapSmallerThanTheOwnedSizeExtendsAndSavesOnce) {
  // The extension item makes the owned side 9 while the stored map has side 8. The map text can be
  // put into the JSON as it is, since Base64 has no character that needs escaping.
  writeSave(R"({"item": {"QXEXTEND0001": 1, "QXDECO0001": 49, "QXDECO0002": 14, "QXDECO0030": 1},
                "map": {"mapData": ")" + MapText::DEFAULT_MAP + R"("}})");
  ASSERT_TRUE(startGame());
  EXPECT_EQ(bakery().startPoint(), IntegerPair(5, 5));
  EXPECT_EQ(bakery().currentSize(), IntegerPair(9, 9));
  // The missing walls and floor are granted as by an extension in play: 14 + 2 and 49 + 15.
  EXPECT_EQ(stock("QXDECO0002"), 16);
  EXPECT_EQ(stock("QXDECO0001"), 64);
  EXPECT_EQ(originAt(over(), 6, 6), "QXDECO0030_0");
  const std::string stored = storedMapText();
  // 81 cells have 80 commas between them. Were the slot still at side 8, the next start would
  // extend the map and grant the pieces once more.
  EXPECT_EQ(std::count(stored.begin(), stored.end(), ','), 80) << "saved at once as 9 x 9, so no later start grants again";
}

TEST_F(MapTest, AFriendsMapPlacesUnownedPiecesAtItsStoredSide) {
  ASSERT_TRUE(startGame());
  UserVO neighbour;
  neighbour.setUid("npc_friend");
  bakery().setOwner(&neighbour);
  ASSERT_FALSE(bakery().isOwnMap());
  bakery().setSaveData({{"mapData", MapText::encode(mapText(9, {{{4, 4}, "1_0|70_0"}, {{5, 5}, "1_0|270_0"}}))}});
  // The stored side counts here and not the player's own 8. Side 9 starts at (5, 5), so stored (4,
  // 4) is laid at (9, 9).
  EXPECT_EQ(bakery().currentSize(), IntegerPair(9, 9));
  EXPECT_EQ(originAt(over(), 9, 9), "QXDECO0070_0");
  EXPECT_EQ(originAt(over(), 10, 10), "QXDECO0270_0");
  // The player is made owner again while the local neighbour still exists.
  bakery().setOwner(UserDataManager::getInstance().user().get());
}

TEST_F(MapTest, AnUnreadableStoredMapLaysTheDefaultWithOwnedPiecesAndKeepsTheSlot) {
  writeSave(R"({"item": {"QXDECO0001": 49, "QXDECO0002": 14, "QXDECO0030": 1, "QXDECO0251": 1},
                "map": {"mapData": "not a map"}})");
  // Loading succeeds even with a map that cannot be read, so a damaged slot does not keep the
  // player out of the game.
  ASSERT_TRUE(startGame());
  EXPECT_EQ(bakery().currentSize(), IntegerPair(8, 8));
  EXPECT_EQ(originAt(over(), 7, 7), "QXDECO0030_0");
  EXPECT_EQ(originAt(over(), 9, 10), "QXDECO0251_0");
  EXPECT_EQ(originAt(over(), 10, 10), "") << "the counter is not owned";
  EXPECT_EQ(stock("QXDECO0001"), 49) << "nothing granted";
  EXPECT_EQ(stock("QXDECO0002"), 14);
  // The default bakery is only shown and not saved, as saving would overwrite what the slot held.
  EXPECT_EQ(LocalSlots::load(SaveDataClassification::MAP)["mapData"], "not a map");
}

// A returning player's map slot that holds no whole bakery of its saved size: the default bakery
// with the owned pieces, nothing granted, the slot as it was and a copy kept aside.
TEST_F(MapTest, AMapSlotThatHoldsNoWholeBakeryGrantsNothingAndIsKeptAside) {
  const std::string cell = "1_0|0_0";
  // The cases fail at different stages: the slot is no object, the map text is absent or no
  // string, it cannot be decoded, it has too few cells for a bakery, or its 64 cells contradict
  // the saved size of 9 x 9.
  const nlohmann::json cases[] = {"text",
                                  nlohmann::json::array(),
                                  {{"currentSize", "(8,8)"}},
                                  {{"mapData", 5}},
                                  {{"mapData", ""}},
                                  {{"mapData", "not a map"}},
                                  {{"mapData", MapText::encode("garbage")}},
                                  {{"mapData", MapText::encode("")}},
                                  {{"mapData", MapText::encode(cell)}},
                                  {{"mapData", MapText::encode(cell + "," + cell + "," + cell)}},
                                  {{"mapData", MapText::encode(cell + "," + cell + "," + cell + "," + cell)}},
                                  {{"mapData", MapText::encode(defaultText())}, {"currentSize", "(9,9)"}}};
  for (const nlohmann::json& map : cases) {
    SCOPED_TRACE(map.dump());
    writeSave(nlohmann::json{{"item", {{"QXDECO0001", 49}, {"QXDECO0002", 14}, {"QXDECO0030", 1}}}, {"map", map}}.dump());
    ASSERT_TRUE(startGame());
    EXPECT_EQ(bakery().currentSize(), IntegerPair(8, 8));
    EXPECT_EQ(originAt(over(), 7, 7), "QXDECO0030_0");
    EXPECT_EQ(stock("QXDECO0001"), 49) << "nothing granted";
    EXPECT_EQ(stock("QXDECO0002"), 14);
    EXPECT_EQ(LocalSlots::load(SaveDataClassification::MAP), map);
    // Compared with the value of this pass, so a copy left over from the case before would not do.
    EXPECT_EQ(LocalSlots::load(UserMap::UNREADABLE_MAP), map);
  }
}

TEST_F(MapTest, AReplacedFloorPieceIsReleasedAndAMovedOneOnlyHidden) {
  ASSERT_TRUE(startGame());
  showMap();
  const std::size_t before = under().subObjects().size();
  // Kept for its address alone, as the piece may be gone after the replacement. The new tile is
  // made while the old one still exists, so the two addresses cannot be the same.
  const GameObject* old = under().getObjectAt(8, 8);
  const auto drawn = [] { return under().subobjWrapper()->numChildren(); };
  const int drawnBefore = drawn();
  auto checker = piece("QXDECO0040", IntegerPair(8, 8));
  // Takes the old tile out and puts the new one in as one step, so both the child list and the
  // drawing keep their number of entries.
  checker->confirmPlace();
  EXPECT_EQ(under().getObjectAt(8, 8), checker.get());
  EXPECT_NE(under().getObjectAt(8, 8), old);
  EXPECT_EQ(under().subObjects().size(), before);
  EXPECT_EQ(drawn(), drawnBefore) << "the replaced tile left the drawing";

  bakery().extendUserMap();
  // Two more walls and 15 more floor tiles. Moved pieces are taken off the drawing and added
  // again, so one that was not taken off would be counted twice.
  EXPECT_EQ(drawn(), drawnBefore + 2 + 15) << "moved walls are put back, not piled up";
}

TEST_F(MapTest, ARebuildShowsTheNewBakeryWithThePicturesBothShowStillHeld) {
  ASSERT_TRUE(startGame());
  showMap();
  const auto floorAt = [](int x, int y) { return dynamic_cast<Furniture*>(under().getObjectAtSaveGrid(x, y)); };
  Furniture* before = floorAt(9, 9);
  ASSERT_NE(before, nullptr);
  ASSERT_NE(before->furnitureImg(), nullptr);
  // Held by a shared pointer, so that the texture stays alive and a new one cannot turn up at the
  // same address.
  const std::shared_ptr<platform::Texture> picture = before->furnitureImg()->texture();
  // A weak pointer, because it must not keep the old piece alive and a bare address could be used
  // again by a new piece.
  const std::weak_ptr<platform::DisplayObject> old = before->sharedFromThis();

  // The floor of (9, 9) turned: the same picture on a new piece.
  std::string text = defaultText();
  const std::string cell = cellOf(text, 6, 8, 9, 9);
  ASSERT_EQ(cell, "1_0|0_0");
  // (9, 9) is cell 3 * 8 + 3 = 27, which would start at 27 * 8 = 216 if each cell before it took
  // eight characters. Longer item numbers push it further on, and the search from 216 then finds
  // it.
  text.replace(text.find(cell, 3 * 8 * 8 + 3 * 8), cell.size(), "1_1|0_0");
  ASSERT_TRUE(bakery().setSaveData({{"mapData", MapText::encode(text)}}));
  Furniture* after = floorAt(9, 9);
  ASSERT_NE(after, nullptr);
  EXPECT_NE(old.lock().get(), after) << "a new piece";
  ASSERT_NE(after->furnitureImg(), nullptr);
  EXPECT_EQ(after->furnitureImg()->texture(), picture) << "the same picture, not made and uploaded again";
  // The new piece has to be on the stage without a further step, as the map was shown during the
  // rebuild.
  EXPECT_NE(after->stage(), nullptr);
}

// Counts the HUD refreshes it takes part in.
class CountedRefreshes : public AbstractUIComp {
 public:
  CountedRefreshes() : AbstractUIComp(std::make_shared<const nlohmann::json>(nlohmann::json{{"id", "counted"}})) {}
  void update(const std::any&) override { ++count; }
  int count = 0;
};

TEST_F(MapTest, ARebuildOnTheStageRefreshesTheHudOnce) {
  ASSERT_TRUE(startGame());
  showMap();
  const auto refreshes = std::make_shared<CountedRefreshes>();
  // Only a component that hangs in the UI tree takes part in a refresh.
  ASSERT_TRUE(RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, refreshes));
  // Most of the default bakery is laid again alike, so kept.
  ASSERT_TRUE(bakery().setSaveData(bakery().saveData()));
  // One refresh for the whole rebuild, however many pieces it lays; a refresh for each piece would
  // give a far higher count.
  EXPECT_EQ(refreshes->count, 1);
  // RootUI is shared by the tests, so the counter must not stay in it.
  refreshes->removeFromParent();
}

// A neighbour's bakery of side 8 with a pot at (9, 9), a chair at (10, 10), an oven at (11, 11) and
// a table at (12, 12).
class KeptPieceTest : public MapTest {
 protected:
  // The neighbour has to be the owner before the map is laid, because the player's own map would
  // be cut to the owned pieces.
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
    showMap();
    neighbour.setUid("npc_friend");
    bakery().setOwner(&neighbour);
    layAgain();
  }
  void TearDown() override {
    // Runs before the member neighbour is destroyed, so the bakery does not go on with an owner
    // that is gone.
    bakery().setOwner(UserDataManager::getInstance().user().get());
    MapTest::TearDown();
  }
  // Lays the same text each time, so a piece that changes between two calls does so by the rule
  // for keeping and not by the map.
  static void layAgain() {
    ASSERT_TRUE(bakery().setSaveData({{"mapData", MapText::encode(mapText(8, {{{3, 3}, "1_0|251_0"},
                                                                              {{4, 4}, "1_0|12_1"},
                                                                              {{5, 5}, "1_0|30_0"},
                                                                              {{6, 6}, "1_0|10_0"}}))}}));
  }
  static Furniture* pieceAt(const GameObject& layer, int x, int y) {
    return dynamic_cast<Furniture*>(layer.getObjectAtSaveGrid(x, y));
  }
  UserVO neighbour;
};

// What a piece carries from play or decorate mode: a kept piece starts over as a new one, and a
// piece in a state of the moment is made anew.
TEST_F(KeptPieceTest, APieceLaidAgainAlikeIsKeptAndStartsOverAsANewOne) {
  Furniture* pot = pieceAt(over(), 9, 9);
  Furniture* floor = pieceAt(under(), 9, 9);
  const Furniture* chair = pieceAt(over(), 10, 10);
  auto* table = dynamic_cast<Table*>(pieceAt(over(), 12, 12));
  ASSERT_NE(pot, nullptr);
  ASSERT_NE(floor, nullptr);
  ASSERT_NE(dynamic_cast<const Chair*>(chair), nullptr);
  ASSERT_NE(table, nullptr);
  // Paired by hand, as no pairing step runs in this test.
  table->setChair(std::static_pointer_cast<Chair>(GameObject::shared(pieceAt(over(), 10, 10))));
  // As play and decorate mode leave them.
  for (Furniture* piece : {pot, floor}) {
    piece->setTouchable(false);
    piece->setOriginalPosition(IntegerPair(12, 12));
  }
  const int oldIndex = pot->index();
  // A number that does not fit its cell; the rebuild has to number the kept pot like a new one.
  pot->setIndex(7);

  layAgain();
  // The same address means the same object, since the piece was on the layer until the rebuild and
  // was not released.
  EXPECT_EQ(pieceAt(over(), 9, 9), pot) << "kept";
  EXPECT_EQ(pieceAt(under(), 9, 9), floor) << "kept";
  for (Furniture* piece : {pot, floor}) {
    EXPECT_TRUE(piece->touchable()) << piece->vo()->code();
    EXPECT_FALSE(piece->originalPosition()) << piece->vo()->code();
    EXPECT_NE(piece->stage(), nullptr);
    EXPECT_TRUE(piece->visible());
    ASSERT_NE(piece->furnitureImg(), nullptr);
  }
  EXPECT_EQ(pot->parentObject(), bakery().overLayer().get());
  EXPECT_EQ(pot->index(), oldIndex);
  EXPECT_EQ(pieceAt(over(), 10, 10), chair) << "a chair's table knows which chair serves it";
  EXPECT_EQ(pieceAt(over(), 12, 12), table);
  // The link is cleared although both pieces are kept, or a table could go on pointing to a chair
  // that a later map no longer has.
  EXPECT_EQ(table->chair(), nullptr) << "paired again by the step that pairs new tables";
}

TEST_F(KeptPieceTest, APieceInAStateOfTheMomentOrOfAKindWithStateIsMadeAnew) {
  struct Case {
    const char* what;
    // The four pieces stand on the diagonal, so one number gives both coordinates.
    int x;
    std::function<void(Furniture&)> leave;
    std::function<bool(const Furniture&)> asNew;
  };
  // The oven is left untouched and still made anew, so its kind alone decides. Chair and table are
  // kept when they carry nothing, as the test above shows, so here the gauge and the plate are
  // what rule them out. The casts to Table hold only because x = 12 is the table's cell.
  const std::vector<Case> cases{
      {"dimmed while held", 9, [](Furniture& piece) { piece.disable(); },
       [](const Furniture& piece) { return piece.furnitureImg()->parent()->alpha() == 1; }},
      {"tinted by the tutorial", 9, [](Furniture& piece) { piece.furnitureImg()->setColor(0xAAAAAA); },
       [](const Furniture& piece) { return piece.furnitureImg()->color() == 0xFFFFFF; }},
      {"under a gauge", 10, [](Furniture& piece) { piece.startGauge(); },
       [](const Furniture& piece) { return !piece.gaugeOnProgress(); }},
      {"an oven", 11, [](Furniture&) {}, [](const Furniture&) { return true; }},
      {"a table with a plate", 12, [](Furniture& piece) { static_cast<Table&>(piece).placeEmptyPlate(); },
       [](const Furniture& piece) { return !static_cast<const Table&>(piece).emptyPlate() && !piece.overlay(); }},
  };
  for (const Case& each : cases) {
    Furniture* before = pieceAt(over(), each.x, each.x);
    ASSERT_NE(before, nullptr) << each.what;
    // If the old piece was released, the lock gives null, so a new piece that happens to reuse its
    // address is not mistaken for it.
    const std::weak_ptr<platform::DisplayObject> old = before->sharedFromThis();
    each.leave(*before);
    layAgain();
    Furniture* after = pieceAt(over(), each.x, each.x);
    ASSERT_NE(after, nullptr) << each.what;
    EXPECT_NE(after, old.lock().get()) << each.what;
    // Being another object is not enough; the state left by the case must not have been carried
    // over to the new piece either.
    EXPECT_TRUE(each.asNew(*after)) << each.what;
  }
}

}  // namespace
}  // namespace velku
