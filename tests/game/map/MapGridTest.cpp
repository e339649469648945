/*
 * Checks the bakery map in play: how cells and screen points convert, how the layers record,
 * number, sort and draw pieces, where a kind of piece may stand, and how figures share the floor.
 * Tests that need a world call startGame() first, which lays the default bakery, and then reach it
 * through the static bakery(), over() and under(). That bakery starts at (6, 6) with side 8, so it
 * spans 6 to 13 on both axes, with walls along x = 6 and y = 6 and floor from 7 to 13; the
 * expected cells follow from this. Log sinks and the map's owner outlast a test body, so tests
 * that change them put them back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "batch/map/MapSteps.h"
#include "data/UserDataManager.h"
#include "game/map/MapFixture.h"
#include "platform/core/Logger.h"
#include "platform/display/Image.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/Line.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/character/Character.h"

namespace velku {
namespace {

using test::MapTest;

TEST_F(MapTest, ProjectionRoundTripsAndCornersBelongToTheirCells) {
  // The way to the screen and back has to give the same cell, also for cells from -3 on, which lie
  // outside the map.
  for (int x = -3; x < 20; ++x)
    for (int y = -3; y < 20; ++y)
      ASSERT_EQ(PositionUtil::getTileIdx(PositionUtil::getTileDisplayCoord(IntegerPair(x, y))), IntegerPair(x, y));
  struct Case {
    IntegerPair cell;
    platform::Point point;
  };
  // With tiles of 160 x 80 the top corner of (x, y) is at ((y - x) * 80, (x + y) * 40). For (2, 3)
  // that gives 1 * 80 = 80 and 5 * 40 = 200.
  for (const Case& c : {Case{IntegerPair(1, 0), {-80, 40}}, Case{IntegerPair(0, 1), {80, 40}}, Case{IntegerPair(2, 3), {80, 200}}}) {
    EXPECT_EQ(PositionUtil::getTileDisplayCoord(c.cell).x, c.point.x);
    EXPECT_EQ(PositionUtil::getTileDisplayCoord(c.cell).y, c.point.y);
  }
  // The diamond of (2, 3): top corner and upper edges are its own, the other corners the neighbours'.
  const platform::Point top = PositionUtil::getTileDisplayCoord(IntegerPair(2, 3));
  struct Corner {
    platform::Point point;
    IntegerPair cell;
  };
  // The way back is x = (py / 40 - px / 80) / 2 and y = (py / 40 + px / 80) / 2, rounded down. The
  // right corner (160, 240) gives x = (6 - 2) / 2 = 2 and y = (6 + 2) / 2 = 4, a neighbour's cell,
  // while one unit above the bottom corner both values are still just under 3 and 4.
  for (const Corner& c : {Corner{top, IntegerPair(2, 3)}, Corner{{top.x + 40, top.y + 20}, IntegerPair(2, 3)},
                          Corner{{top.x + 80, top.y + 40}, IntegerPair(2, 4)}, Corner{{top.x - 80, top.y + 40}, IntegerPair(3, 3)},
                          Corner{{top.x, top.y + 80}, IntegerPair(3, 4)}, Corner{{top.x, top.y + 79}, IntegerPair(2, 3)}})
    EXPECT_EQ(PositionUtil::getTileIdx(c.point), c.cell) << c.point.x << "," << c.point.y;
}

TEST_F(MapTest, OverlapNeedsAreaAndSortGoesByColumnThenRow) {
  ASSERT_TRUE(startGame());
  struct Case {
    IntegerPair at, size;
    bool overlaps;
  };
  auto fixed = std::make_shared<GameObject>(IntegerPair(2, 2));
  fixed->setPosition(IntegerPair(4, 4));
  // The fixed piece covers 4..5 on both axes. (5, 5) is shared with the 3 x 3 piece, so that one
  // overlaps; a piece at (6, 4) only touches an edge and one at (6, 6) only a corner, which does
  // not count.
  const Case cases[] = {{IntegerPair(4, 4), IntegerPair(1, 1), true},  {IntegerPair(5, 5), IntegerPair(3, 3), true},
                        {IntegerPair(6, 4), IntegerPair(1, 2), false}, {IntegerPair(4, 6), IntegerPair(2, 1), false},
                        {IntegerPair(6, 6), IntegerPair(1, 1), false}, {IntegerPair(3, 3), IntegerPair(1, 1), false},
                        {IntegerPair(2, 2), IntegerPair(5, 5), true}};
  for (const Case& c : cases) {
    auto other = std::make_shared<GameObject>(c.size);
    other->setPosition(c.at);
    EXPECT_EQ(fixed->overlapWith(*other), c.overlaps) << c.at.toCoordString() << c.size.toCoordString();
    // The answer must not depend on which piece is asked, even when one contains the other, as the
    // 5 x 5 piece at (2, 2) does.
    EXPECT_EQ(other->overlapWith(*fixed), c.overlaps);
  }

  auto parent = std::make_shared<GameObject>(IntegerPair(17, 17));
  // The cells are added out of order, and two share the column 3, so the result shows both the
  // sort by x and the tie broken by y.
  for (const auto& cell : {IntegerPair(3, 9), IntegerPair(1, 12), IntegerPair(3, 2), IntegerPair(0, 16)}) {
    auto child = std::make_shared<Furniture>(
        std::dynamic_pointer_cast<GameObjectVO>(ItemDataManager::getInstance().findItemByCode("QXDECO0251")));
    child->setPosition(cell);
    parent->addSubObject(child);
  }
  std::string order;
  for (const auto& each : parent->findSubObjectsByTypeSortedByPos("deco")) order += each->position().toCoordString();
  EXPECT_EQ(order, "(0,16)(1,12)(3,2)(3,9)");
}

TEST_F(MapTest, GridMarksTheFootprintAndSaveGridTheOriginOnly) {
  ASSERT_TRUE(startGame());
  auto holder = std::make_shared<GameObject>(IntegerPair(10, 10));
  GameObject& parent = *holder;
  // This piece is 2 x 2, so from its origin (3, 4) it covers x 3..4 and y 4..5.
  auto bed = piece("QXDECO0270", IntegerPair(3, 4));
  parent.addSubObject(bed);
  // The loop runs one cell past the footprint on each side, so a footprint that is too wide or
  // shifted by one shows up.
  for (int x = 2; x <= 5; ++x) {
    for (int y = 3; y <= 6; ++y) {
      const bool covered = x >= 3 && x <= 4 && y >= 4 && y <= 5;
      EXPECT_EQ(parent.getObjectAt(x, y) == bed.get(), covered) << x << "," << y;
      // Saving reads this second grid. As it knows a piece only at its origin, a piece of several
      // cells is written once.
      EXPECT_EQ(parent.getObjectAtSaveGrid(x, y) == bed.get(), x == 3 && y == 4) << x << "," << y;
    }
  }
  // Cells off the 10 x 10 grid answer null instead of failing, so callers may ask about a
  // neighbour cell without a range check.
  EXPECT_EQ(parent.getObjectAt(-1, 4), nullptr);
  EXPECT_EQ(parent.getObjectAt(10, 4), nullptr);

  // The cells are marked when the piece is added, so a move in place would leave the old marks
  // behind. A piece in a grid refuses it and keeps its position; the order is remove, set the
  // position, add again.
  EXPECT_FALSE(bed->setPosition(IntegerPair(1, 1))) << "remove parent first";
  EXPECT_EQ(bed->position(), IntegerPair(3, 4));
  parent.removeSubObject(bed);
  EXPECT_EQ(parent.getObjectAt(4, 5), nullptr);
  EXPECT_EQ(parent.getObjectAtSaveGrid(3, 4), nullptr);
  EXPECT_TRUE(bed->setPosition(IntegerPair(1, 1)));
}

TEST_F(MapTest, BakeryGridRefusesChildrenOfItsOwn) {
  ASSERT_TRUE(startGame());
  const auto layers = bakery().subObjects().size();
  // Pieces belong to the layers inside the bakery. The bakery itself turns one down and its child
  // list stays as it was.
  EXPECT_FALSE(bakery().addSubObject(piece("QXDECO0251", IntegerPair(8, 8))));
  EXPECT_EQ(bakery().subObjects().size(), layers);
  ASSERT_EQ(world().findSubObjectsByType("map").size(), 1u);
}

TEST_F(MapTest, DefaultMapWalkabilityAndTheCounterCells) {
  ASSERT_TRUE(startGame());
  struct Case {
    int x, y;
    bool walkable;
    const char* what;
  };
  // The counter stands at (10, 10) and also blocks (10, 9) behind it for the clerk, while (10, 11)
  // in front stays open for customers.
  const Case cases[] = {{13, 12, true, "floor, the entrance"}, {6, 9, false, "a wall"},      {14, 12, true, "corridor"},
                        {14, 13, false, "nothing laid"},      {16, 3, true, "street"},       {7, 7, false, "the oven"},
                        {10, 10, false, "the counter"},       {10, 9, false, "the clerk's cell"},
                        {10, 11, true, "where customers pay"}};
  for (const Case& c : cases) EXPECT_EQ(bakery().isMovablePoint(c.x, c.y), c.walkable) << c.what;

  // A counter whose footprint reaches its front cells still lets figures stand there.
  auto counter = std::static_pointer_cast<Casher>(over().findSubObjectsByType("casher").front());
  EXPECT_EQ(counter->interactionPoints(), std::vector<IntegerPair>{IntegerPair(10, 11)});
  // The footprint starts one cell before the counter's own cell in y and is two cells long: (10,
  // 9) and (10, 10).
  EXPECT_EQ(counter->gridStartPoint(), IntegerPair(10, 9));
  EXPECT_EQ(counter->gridSize(), IntegerPair(1, 2));
}

TEST_F(MapTest, PlacementRulesOfTheLayers) {
  ASSERT_TRUE(startGame());  // s 6, n 8; entrance (13, 12)
  ASSERT_EQ(bakery().entrance(), IntegerPair(13, 12));
  struct Case {
    const char* code;
    IntegerPair cell;
    int rotation;
    // "inside" asks only whether the cells suit the kind of piece: the two wall lines for walls
    // and hangings, the inner cells for the rest. "placeable" also needs the cells to be free, so
    // in this table it is never true without "inside".
    bool placeable, inside;
    const char* what;
  };
  // Rotation 0 belongs to the wall row y = 6 and rotation 1 to the wall column x = 6. A wide
  // hanger reaches back from its cell towards lower x, so at (7, 6) it covers 6..7. Floor
  // furniture reaches forward: the 2 x 2 piece at (12, 11) covers 12..13 and 11..12 and so hits
  // the entrance (13, 12). A counter at (9, 11) needs (9, 10) for its clerk, where the default pot
  // stands.
  const Case cases[] = {
      {"QXDECO0002", IntegerPair(7, 6), 0, true, true, "wall on the row"},
      {"QXDECO0002", IntegerPair(6, 13), 1, true, true, "wall at the end of the column"},
      {"QXDECO0002", IntegerPair(6, 6), 0, false, true, "wall in the corner"},
      {"QXDECO0002", IntegerPair(7, 7), 0, false, false, "wall inside"},
      {"QXDECO0002", IntegerPair(14, 6), 0, false, false, "wall past the square"},
      {"QXDECO0001", IntegerPair(7, 7), 0, true, true, "tile at the first inner cell"},
      {"QXDECO0001", IntegerPair(13, 13), 0, true, true, "tile at the far corner"},
      {"QXDECO0001", IntegerPair(6, 8), 0, false, false, "tile on a wall"},
      {"QXDECO0001", IntegerPair(14, 13), 0, false, false, "tile outside"},
      {"QXDECO0275", IntegerPair(12, 6), 0, true, true, "wide hanger spanning (11..12, 6)"},
      {"QXDECO0275", IntegerPair(7, 6), 0, true, true, "wide hanger reaching back to the corner column"},
      {"QXDECO0275", IntegerPair(9, 6), 0, false, true, "wide hanger over the window"},
      {"QXDECO0016", IntegerPair(6, 9), 1, true, true, "window on the column"},
      {"QXDECO0016", IntegerPair(8, 8), 0, false, false, "window off the walls"},
      {"QXDECO0016", IntegerPair(13, 6), 0, true, true, "window at the row's end"},
      {"QXDECO0251", IntegerPair(8, 8), 0, true, true, "pot on a free cell"},
      {"QXDECO0251", IntegerPair(7, 7), 0, false, true, "pot on the oven"},
      {"QXDECO0251", IntegerPair(13, 12), 0, false, true, "pot on the entrance"},
      {"QXDECO0251", IntegerPair(6, 8), 0, false, false, "pot on a wall"},
      {"QXDECO0270", IntegerPair(12, 11), 0, false, true, "2 x 2 covering the entrance"},
      {"QXDECO0270", IntegerPair(12, 13), 0, false, false, "2 x 2 past the front edge"},
      {"QXDECO0270", IntegerPair(11, 7), 0, true, true, "2 x 2 on free floor"},
      {"QXDECO0272", IntegerPair(12, 7), 1, true, true, "bench turned to 2 x 1"},
      {"QXDECO0272", IntegerPair(13, 7), 1, false, false, "turned bench past the edge"},
      {"QXDECO0004", IntegerPair(8, 7), 0, false, true, "counter whose clerk would stand on the wall"},
      {"QXDECO0004", IntegerPair(8, 11), 0, true, true, "counter with its clerk on free floor"},
      {"QXDECO0004", IntegerPair(9, 11), 0, false, true, "counter whose clerk cell is the pot"},
  };
  for (const Case& c : cases) {
    // The piece is only asked about and never added to a layer, so the cases do not block one
    // another.
    const auto made = piece(c.code, c.cell, c.rotation);
    EXPECT_EQ(bakery().isPlacable(*made), c.placeable) << c.what;
    EXPECT_EQ(bakery().isInsideOfMap(*made), c.inside) << c.what;
  }
}

TEST_F(MapTest, TheFurnitureLayerSortsOnlyWhileShownAndLayersDimAndSum) {
  ASSERT_TRUE(startGame());
  showMap();
  // A higher child index is drawn later and so lies in front.
  const auto drawIndex = [](const FurniturePtr& piece) { return over().subobjWrapper()->getChildIndex(piece.get()); };
  const auto far = piece("QXDECO0251", IntegerPair(12, 12));
  const auto near = piece("QXDECO0260", IntegerPair(8, 8));
  over().addSubObject(far);
  over().addSubObject(near);
  EXPECT_GT(drawIndex(near), drawIndex(far)) << "a new piece is drawn on top until the next sort";
  advance(0.1);
  // The sort ran while time advanced. (8, 8) lies further back than (12, 12), so its piece has to
  // be drawn first.
  EXPECT_LT(drawIndex(near), drawIndex(far));
  // The layer stays usable without a stage, only its sorting rests, so the next piece keeps the
  // top index it got when added.
  world().removeFromParent();
  const auto nearer = piece("QXDECO0260", IntegerPair(7, 8));
  over().addSubObject(nearer);
  advance(0.3);
  EXPECT_GT(drawIndex(nearer), drawIndex(far)) << "off the stage nothing sorts";

  for (const bool active : {false, true}) {
    under().setLayerActive(active);
    // An inactive layer is shown at half strength and takes no touches; activating it has to undo
    // both.
    EXPECT_FLOAT_EQ(under().alpha(), active ? 1.0f : 0.5f);
    EXPECT_EQ(under().touchable(), active);
  }

  // The default pieces hold 14 decoration points and room for 300 material; an oven adds 3 and 150.
  over().removeSubObject(far);
  over().removeSubObject(near);
  over().removeSubObject(nearer);
  // The three extra pieces had to go first, as the sums run over whatever stands on the layer at
  // the moment.
  EXPECT_EQ(over().decorationPtsSum(), 14);
  EXPECT_EQ(over().materialLimitSum(), 300);
  over().addSubObject(piece("QXDECO0070", IntegerPair(8, 8)));
  EXPECT_EQ(over().decorationPtsSum(), 17);
  EXPECT_EQ(over().materialLimitSum(), 450);
  EXPECT_EQ(under().decorationPtsSum(), 0) << "basic floor and walls, street cells add nothing";
  // confirmPlace() puts the tile on its layer itself, in place of the basic one, and its single
  // point then shows in the sum.
  piece("QXDECO0040", IntegerPair(9, 9))->confirmPlace();
  EXPECT_EQ(under().decorationPtsSum(), 1);
}

TEST_F(MapTest, AWallShowsItsBackWallPictureOnlyWhileNotHeld) {
  ASSERT_TRUE(startGame());
  showMap();
  // The back wall is an Image directly at index 0 of the wrapper. The piece's own picture is
  // nested deeper, so the cast gives null when only that one is left.
  const auto backWall = [](const GameObject& wall) {
    return dynamic_cast<const platform::Image*>(wall.wrapper()->getChildAt(0).get());
  };
  // One wall of the row and one of the column, since the two are turned differently.
  for (const auto& cell : {IntegerPair(7, 6), IntegerPair(6, 7)}) {
    auto wall = std::static_pointer_cast<Furniture>(GameObject::shared(under().getObjectAt(cell.x, cell.y)));
    const platform::Image* picture = backWall(*wall);
    ASSERT_NE(picture, nullptr) << cell.toCoordString();
    EXPECT_FLOAT_EQ(picture->scaleX(), 0.5f);
    EXPECT_EQ(wall->wrapper()->numChildren(), 2) << "the back wall beneath the piece's own picture";
    // Lifting takes the wall off the under layer and holds it for moving. The back wall picture
    // has to go with that, or it would travel along with the held piece.
    bakery().liftOntoDecoLayer(wall);
    EXPECT_EQ(backWall(*wall), nullptr) << "a held wall shows only its own picture";
    EXPECT_EQ(wall->wrapper()->numChildren(), 1);
  }
}

TEST_F(MapTest, AGhostStandsInTheGridAndTheChildListUndrawn) {
  ASSERT_TRUE(startGame());
  auto counter = piece("QXDECO0004", IntegerPair(8, 12));
  const std::size_t drawn = over().subobjWrapper()->numChildren();
  // A ghost blocks its cell and is found by type like a placed piece, but gets no parent and no
  // child in the drawing.
  over().placeGhostObject(8, 12, counter);
  EXPECT_EQ(over().getObjectAt(8, 12), counter.get());
  // A counter really placed at (8, 12) would also mark the clerk's cell (8, 11).
  EXPECT_EQ(over().getObjectAt(8, 11), nullptr) << "its size, not the counter's widened footprint";
  EXPECT_FALSE(bakery().isMovablePoint(8, 12));
  EXPECT_EQ(over().findSubObjectsByType(GameObjectType::CASHER).size(), 2u);
  EXPECT_EQ(over().subobjWrapper()->numChildren(), drawn);
  EXPECT_EQ(counter->parentObject(), nullptr);
  // The same cell and piece have to be given again, so that both the grid mark and the entry in
  // the child list go.
  over().removeGhostObject(8, 12, counter);
  EXPECT_EQ(over().getObjectAt(8, 12), nullptr);
  EXPECT_TRUE(bakery().isMovablePoint(8, 12));
  EXPECT_EQ(over().findSubObjectsByType(GameObjectType::CASHER).size(), 1u);
}

TEST_F(MapTest, ANewPieceFirstStandsOnTheCellOfItsKind) {
  ASSERT_TRUE(startGame());
  struct Case {
    std::string code;
    // Only the pot, which stands on the floor, starts elsewhere once the tutorial is done. Walls,
    // hangings and floor tiles start at the same cell both times.
    IntegerPair inTutorial, later;
  };
  // s = 6; a hanger of width 2 starts two cells along the row wall.
  for (const Case& c : {Case{"QXDECO0251", IntegerPair(8, 9), IntegerPair(10, 10)},
                        Case{"QXDECO0275", IntegerPair(8, 6), IntegerPair(8, 6)},
                        Case{"QXDECO0042", IntegerPair(7, 6), IntegerPair(7, 6)},
                        Case{"QXDECO0040", IntegerPair(7, 7), IntegerPair(7, 7)}}) {
    UserDataManager::getInstance().user()->setIsCompletedTutorial(false);
    EXPECT_EQ(piece(c.code)->initPosition(), c.inTutorial) << c.code;
    UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
    EXPECT_EQ(piece(c.code)->initPosition(), c.later) << c.code;
  }
}

TEST_F(MapTest, PiecesOfATypeAreNumberedByCellAndRemovingLeavesAGap) {
  ASSERT_TRUE(startGame());
  const auto number = [](const FurniturePtr& each) { return each->index(); };
  auto first = over().findSubObjectsByTypeSortedByPos("stand");
  ASSERT_EQ(first.size(), 2u);  // (10, 13) and (11, 13)
  auto front = piece("QXDECO0006", IntegerPair(8, 8));
  over().addSubObject(front);
  auto a = std::static_pointer_cast<Furniture>(first[0]), b = std::static_pointer_cast<Furniture>(first[1]);
  // Adding numbers the whole type again from 1 in the order of cells, x before y. The new piece at
  // (8, 8) therefore becomes 1 and pushes the two older ones to 2 and 3.
  EXPECT_EQ(std::vector<int>({number(front), number(a), number(b)}), std::vector<int>({1, 2, 3}));

  // The piece is to leave the layer without being released.
  a->setReleaseWhenRemoved(false);
  over().removeSubObject(a);
  EXPECT_EQ(std::vector<int>({number(front), number(b)}), std::vector<int>({1, 3})) << "the gap stays";
  over().addSubObject(piece("QXDECO0006", IntegerPair(12, 12)));
  EXPECT_EQ(number(b), 2) << "the next add of the type closes it";
  // After this add the order is (8, 8), (11, 13), (12, 12), so the newest piece takes 3 although b
  // held that number before.
  EXPECT_EQ(dynamic_cast<Furniture&>(*over().getObjectAt(12, 12)).index(), 3);
}

TEST_F(MapTest, TablesPairWithTheChairThatFacesThem) {
  ASSERT_TRUE(startGame());
  // The default map: chair (12, 9) at rotation 1 faces the table at (13, 9).
  const auto table = [] { return std::static_pointer_cast<Table>(over().findSubObjectsByType("table").front()); };
  // Pairing is a step of its own. Adding or removing a chair does not pair anything, so the step
  // has to run after each change.
  const auto pair = [this] { run({std::make_shared<MatchTableChairConnTask>()}); };
  pair();
  ASSERT_TRUE(table()->chair());
  EXPECT_EQ(table()->chair()->position(), IntegerPair(12, 9));

  struct Case {
    IntegerPair chair;
    int rotation;
    bool pairs;
  };
  auto lone = piece("QXDECO0060", IntegerPair(9, 8));
  over().addSubObject(lone);
  const auto loneTable = std::static_pointer_cast<Table>(lone);
  // The table stands at (9, 8). A chair serves it from (8, 8) with rotation 1 or from (9, 7) with
  // rotation 0; the same cells with the other rotation, and the cells on the far sides, do not
  // count.
  const Case cases[] = {{IntegerPair(8, 8), 1, true},  {IntegerPair(9, 7), 0, true},  {IntegerPair(10, 8), 1, false},
                        {IntegerPair(9, 9), 0, false}, {IntegerPair(8, 8), 0, false}, {IntegerPair(9, 7), 1, false}};
  for (const Case& c : cases) {
    auto chair = piece("QXDECO0062", c.chair, c.rotation);
    over().addSubObject(chair);
    pair();
    EXPECT_EQ(loneTable->chair() == chair, c.pairs) << c.chair.toCoordString() << " rotation " << c.rotation;
    over().removeSubObject(chair);
  }
  // Both sides taken: the chair at (x - 1, y) wins.
  auto side = piece("QXDECO0062", IntegerPair(8, 8), 1), back = piece("QXDECO0062", IntegerPair(9, 7), 0);
  // The losing chair is added first and the winner second, so the result shows a preference for
  // the cell and not for the older piece.
  over().addSubObject(back);
  over().addSubObject(side);
  pair();
  EXPECT_EQ(loneTable->chair(), side);
}


TEST(Line, RunsTowardsItsEndAndKeepsItsAngleWhenThickened) {
  Line line;
  // The length is sqrt(9 + 17.64), about 5.16, which is drawn as 5. The angle comes from the exact
  // end point and not from the rounded length.
  line.lineTo(3, 4.2f);
  EXPECT_FLOAT_EQ(line.rotation(), std::atan2(4.2f, 3.0f));
  EXPECT_NEAR(line.getChildAt(0)->width(), 5, 1e-4) << "rounded to whole units";
  EXPECT_FLOAT_EQ(line.thickness(), 3);
  line.setThickness(6);
  EXPECT_FLOAT_EQ(line.thickness(), 6);
  EXPECT_FLOAT_EQ(line.rotation(), std::atan2(4.2f, 3.0f));
}

TEST_F(MapTest, APieceWithOnePictureShowsItTurnedAndAMissingPictureShowsNothing) {
  ASSERT_TRUE(startGame());
  showMap();
  // The log tag has to be switched on, or the line about the missing picture would not reach the
  // sink.
  Logger::controlTag(LogTag::FURNITURE_HANDLING, true);
  std::string logged;
  platform::Logger::setSink([&](platform::LogLevel, std::string_view, std::string_view line) { logged += line; });
  // Builds a piece from its own data instead of an item, with a picture for rotation 1 only. The
  // size 1 x 2 turns into 2 x 1 at that rotation.
  const auto pieceOf = [](const std::string& picture, const IntegerPair& cell) {
    auto made = std::make_shared<Furniture>(std::make_shared<GameObjectVO>(
        nlohmann::json{{"type", "deco"}, {"layer", "over"}, {"sizeX", 1}, {"sizeY", 2}, {"rotate1", picture}}));
    made->setCurrentTextureIdx(1);
    made->setPosition(cell);
    over().addSubObject(made);
    return made;
  };
  const auto single = pieceOf("QXDECO0030", IntegerPair(8, 8));
  ASSERT_NE(single->furnitureImg(), nullptr) << "the only picture at rotation 1";
  // The oven uses the same picture, so equal widths show that the picture is drawn unscaled by the
  // turn.
  const auto* oven = dynamic_cast<const Furniture*>(over().getObjectAt(7, 7));
  EXPECT_EQ(single->furnitureImg()->width(), oven->furnitureImg()->width());
  EXPECT_EQ(single->size(), IntegerPair(2, 1));
  // Nothing logged so far means that the line checked below comes from the second piece alone.
  EXPECT_EQ(logged, "");

  // A picture that cannot be found leaves the piece on the map without an image, so code that
  // reads furnitureImg() has to allow for null.
  const auto missing = pieceOf("NOPICTURE", IntegerPair(11, 8));
  EXPECT_EQ(missing->furnitureImg(), nullptr);
  EXPECT_NE(logged.find("no picture NOPICTURE.png"), std::string::npos) << logged;
  // The sink holds a reference to the local string and must be gone before that string is.
  platform::Logger::setSink(nullptr);
}

// A stand-in of a figure: a map object of type "character" that occupies no cell.
class Walker : public GameObject {
 public:
  Walker() : GameObject(IntegerPair(1, 1)) {}
  const std::string& type() const override { return GameObjectType::CHARACTER; }
  // As it marks no cell, a figure may share a cell with furniture and may be moved while it stands
  // on a layer, which a grid piece refuses.
  bool isGrid() const override { return false; }
};

TEST_F(MapTest, RemovingTheCharactersLeavesTheFurniture) {
  ASSERT_TRUE(startGame());
  const auto pieces = over().subObjects().size();
  // (7, 7) is the oven's cell, so one figure stands on a piece that has to survive the removal.
  for (const auto& cell : {IntegerPair(8, 8), IntegerPair(7, 7)}) {
    auto walker = std::make_shared<Walker>();
    walker->setPosition(cell);
    over().addSubObject(walker);
  }
  EXPECT_EQ(over().getObjectAt(8, 8), nullptr) << "figures mark no cell";
  EXPECT_EQ(over().subObjects().size(), pieces + 2);
  bakery().removeAllCharacters();
  EXPECT_EQ(over().subObjects().size(), pieces);
  EXPECT_TRUE(over().findSubObjectsByType(GameObjectType::CHARACTER).empty());

  // Real figures answer their character's type.
  auto guest = std::make_shared<Character>(std::make_shared<CharacterVO>(nlohmann::json{{"code", "G"}, {"type", "normal"}}));
  guest->setPosition(IntegerPair(8, 8));
  // This figure's type is "normal" and not "character", so the removal cannot go by that one type
  // name.
  over().addSubObject(guest);
  bakery().removeAllCharacters();
  EXPECT_EQ(over().subObjects().size(), pieces);
}

TEST_F(MapTest, ThePlayerCharacterKeepsItsCellWhileItIsFreeElseTakesTheFirstFreeOne) {
  ASSERT_TRUE(startGame());
  EXPECT_EQ(bakery().playerCell(), IntegerPair(7, 8)) << "(7, 7) holds a piece";
  auto first = std::make_shared<Walker>();
  first->setPosition(IntegerPair(12, 12));
  // Setting the player also puts the figure on the over layer, and from then on its own cell is
  // the preferred one.
  bakery().setPlayer(first);
  EXPECT_EQ(bakery().player(), first);
  EXPECT_EQ(bakery().playerCell(), IntegerPair(12, 12));
  first->setPosition(IntegerPair(9, 10));
  EXPECT_EQ(bakery().playerCell(), IntegerPair(7, 8)) << "it walked onto a piece's cell";

  first->setPosition(IntegerPair(11, 11));
  auto second = std::make_shared<Walker>();
  // The cell has to be read before the change of player, because the old figure is what still
  // holds it.
  second->setPosition(*bakery().playerCell());
  bakery().setPlayer(second);
  EXPECT_EQ(first->parentObject(), nullptr) << "the old player character left the map";
  EXPECT_EQ(over().findSubObjectsByType(GameObjectType::CHARACTER).size(), 1u);

  bakery().removeAllCharacters();
  EXPECT_EQ(bakery().player(), nullptr);
  // The bakery remembers the cell beyond the life of the figure, so a rebuild that clears all
  // figures can put the next one back there.
  EXPECT_EQ(bakery().playerCell(), IntegerPair(11, 11)) << "the next one stands where the last one stood";

  UserVO neighbour;
  neighbour.setUid("npc_friend");
  // On a neighbour's map the number of owned copies does not limit the pieces, so all 49 pots are
  // laid.
  bakery().setOwner(&neighbour);
  std::map<std::pair<int, int>, std::string> full;
  for (int x = 1; x < 8; ++x)
    for (int y = 1; y < 8; ++y) full[{x, y}] = "1_0|251_0";
  bakery().setSaveData({{"mapData", MapText::encode(mapText(8, full))}});
  // Changing the owner does not lay the map again, so the full bakery is still there for the
  // question below.
  bakery().setOwner(UserDataManager::getInstance().user().get());
  Logger::controlTag(LogTag::GENERAL, true);
  std::string logged;
  platform::Logger::setSink([&](platform::LogLevel, std::string_view, std::string_view line) { logged += line; });
  // Neither the remembered cell (11, 11) nor another one is free. The answer is then empty, which
  // callers have to handle, and one line is logged.
  EXPECT_EQ(bakery().playerCell(), std::nullopt) << "every interior cell holds a piece";
  EXPECT_EQ(logged, "no free cell in the bakery for the player character");
  platform::Logger::setSink(nullptr);
}

}  // namespace
}  // namespace velku
