#include <gtest/gtest.h>

#include "game/map/MapFixture.h"
#include "view/gameobj/character/PathFinder.h"

namespace velku {
namespace {

using test::MapTest;

// The default bakery: floor from (7, 7) to (13, 13) inside the walls, the oven on (7, 7), the
// counter on (10, 9)-(10, 10), the entrance (13, 12).
class PathFinderTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
  }
  // Walks the steps, checking that each is a unit step onto a walkable tile but the last.
  static IntegerPair walk(IntegerPair from, const std::vector<IntegerPair>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(std::abs(steps[i].x) + std::abs(steps[i].y), 1) << "step " << i;
      from = IntegerPair(from.x + steps[i].x, from.y + steps[i].y);
      if (i + 1 < steps.size()) {
        EXPECT_TRUE(bakery().isMovablePoint(from.x, from.y)) << from.toCoordString();
      }
    }
    return from;
  }
};

TEST_F(PathFinderTest, RoutesAreUnitStepsOverWalkableTilesToTheGoal) {
  struct Case {
    IntegerPair start, goal;
    std::size_t shortest;
  };
  for (const Case& c : {Case{IntegerPair(13, 12), IntegerPair(10, 11), 4}, Case{IntegerPair(13, 12), IntegerPair(8, 8), 9},
                        Case{IntegerPair(16, 3), IntegerPair(12, 12), 13}, Case{IntegerPair(9, 10), IntegerPair(11, 10), 4}}) {
    const Route route = PathFinder::astarToPoint(bakery(), c.start, c.goal, {.noCache = true});
    ASSERT_NE(route, nullptr) << c.start.toCoordString() << c.goal.toCoordString();
    EXPECT_EQ(walk(c.start, *route), c.goal);
    EXPECT_GE(route->size(), c.shortest);
  }
  // Next to the start: one step at the first expansion.
  EXPECT_EQ(*PathFinder::astarToPoint(bakery(), IntegerPair(12, 12), IntegerPair(12, 11)),
            std::vector<IntegerPair>{IntegerPair(0, -1)});
  // The same tile: out to the first neighbour opened and back.
  EXPECT_EQ(*PathFinder::astarToPoint(bakery(), IntegerPair(12, 12), IntegerPair(12, 12)),
            (std::vector<IntegerPair>{IntegerPair(-1, 0), IntegerPair(1, 0)}));
}

TEST_F(PathFinderTest, UnwalkableGoalsAndTargetLists) {
  EXPECT_EQ(PathFinder::astarToPoint(bakery(), IntegerPair(12, 12), IntegerPair(7, 7)), nullptr) << "the oven";
  EXPECT_EQ(PathFinder::astarToPoint(bakery(), IntegerPair(12, 12), IntegerPair(30, 30)), nullptr) << "off the map";
  // Without the goal test the last step enters the oven.
  const Route intoOven = PathFinder::astarToPoint(bakery(), IntegerPair(9, 9), IntegerPair(7, 7), {.requireMovableGoal = false});
  ASSERT_NE(intoOven, nullptr);
  EXPECT_EQ(walk(IntegerPair(9, 9), *intoOven), IntegerPair(7, 7));

  EXPECT_EQ(PathFinder::astar(bakery(), IntegerPair(12, 12), {}), nullptr);
  const Route second = PathFinder::astar(bakery(), IntegerPair(12, 12), {IntegerPair(10, 10), IntegerPair(11, 11)});
  ASSERT_NE(second, nullptr) << "the counter is blocked, the cell beside it is not";
  EXPECT_EQ(walk(IntegerPair(12, 12), *second), IntegerPair(11, 11));
  const Route here = PathFinder::astar(bakery(), IntegerPair(12, 12), {IntegerPair(12, 12), IntegerPair(11, 11)});
  ASSERT_NE(here, nullptr);
  EXPECT_TRUE(here->empty());
  EXPECT_EQ(PathFinder::astar(bakery(), IntegerPair(12, 12), {IntegerPair(10, 10), IntegerPair(7, 7)}), nullptr);
}

TEST_F(PathFinderTest, CachedRoutesAreTheSameListUntilDropped) {
  const IntegerPair from(13, 12);
  const Route first = PathFinder::astarToPoint(bakery(), from, IntegerPair(8, 8));
  EXPECT_EQ(PathFinder::astarToPoint(bakery(), from, IntegerPair(8, 8)), first);
  EXPECT_EQ(PathFinder::astarToPoint(bakery(), from, IntegerPair(8, 8), {.checkDecoLayer = true}), first)
      << "the key ignores the options";
  EXPECT_NE(PathFinder::astarToPoint(bakery(), from, IntegerPair(8, 8), {.noCache = true}), first);

  // Distinct keys: every walkable goal of the bakery and the street, from two starts.
  std::vector<std::pair<IntegerPair, IntegerPair>> keys;
  for (const IntegerPair& start : {from, IntegerPair(12, 12)})
    for (int x = 0; x < 17; ++x)
      for (int y = 0; y < 17; ++y)
        if (bakery().isMovablePoint(x, y) && !(start == from && IntegerPair(x, y) == IntegerPair(8, 8)))
          keys.emplace_back(start, IntegerPair(x, y));
  ASSERT_GT(keys.size(), 110u);
  const auto fill = [&](std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) ASSERT_NE(PathFinder::astarToPoint(bakery(), keys[i].first, keys[i].second), nullptr);
  };
  const auto refill = [&] { return PathFinder::astarToPoint(bakery(), from, IntegerPair(8, 8)); };

  fill(29);
  EXPECT_EQ(refill(), first) << "30 routes fit at first";
  fill(30);
  EXPECT_NE(refill(), first) << "the 31st drops the oldest";

  PathFinder::clearCache();
  const Route afresh = refill();
  EXPECT_NE(afresh, first);
  fill(99);
  EXPECT_EQ(refill(), afresh) << "100 after the first clear";
  fill(100);
  EXPECT_NE(refill(), afresh);
}

// The pieces move by (-1, -1) as the bakery grows, so the routes found before may lead through
// them: every route asked afterwards is walkable on the grown grid.
TEST_F(PathFinderTest, AnExtensionForgetsTheRoutesOfTheOldGrid) {
  PathFinder::clearCache();  // room for every route below
  const IntegerPair from = bakery().entrance();
  std::vector<std::pair<IntegerPair, Route>> asked;
  for (int x = 7; x <= 13; ++x)
    for (int y = 7; y <= 13; ++y)
      if (bakery().isMovablePoint(x, y) && IntegerPair(x, y) != from)
        asked.emplace_back(IntegerPair(x, y), PathFinder::astarToPoint(bakery(), from, IntegerPair(x, y)));
  bakery().extendUserMap();

  int throughPieces = 0;
  for (const auto& [goal, before] : asked) {
    ASSERT_NE(before, nullptr) << goal.toCoordString();
    IntegerPair at = from;
    bool blocked = false;
    for (std::size_t i = 0; i + 1 < before->size(); ++i) {
      at = IntegerPair(at.x + (*before)[i].x, at.y + (*before)[i].y);
      blocked = blocked || !bakery().isMovablePoint(at.x, at.y);
    }
    throughPieces += blocked;
    if (!bakery().isMovablePoint(goal.x, goal.y)) continue;
    const Route now = PathFinder::astarToPoint(bakery(), from, goal);
    ASSERT_NE(now, nullptr) << goal.toCoordString();
    EXPECT_EQ(walk(from, *now), goal);
  }
  ASSERT_GT(throughPieces, 0) << "some route of the old grid runs through a moved piece";
}

}  // namespace
}  // namespace velku
