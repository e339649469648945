/*
 * Checks where a piece of furniture may be put down in the default bakery and which error is
 * reported when it may not. A table of cases drives one loop: each case adds its own pieces, holds
 * a new or already placed piece over a cell and compares the error code and description. All cases
 * share one bakery, so the loop takes the added pieces away again and the helper returns a moved
 * piece to its old cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/map/MapFixture.h"
#include "view/gameobj/deco/FurniturePlaceCheck.h"
#include "view/gameobj/deco/FurniturePlaceErrorCode.h"

namespace velku {
namespace {

using test::MapTest;

// The default bakery: floor from (7, 7) to (13, 13) inside the walls, the oven on (7, 7), the
// counter on (10, 9)-(10, 10), the entrance (13, 12).
class PlaceCheckTest : public MapTest {
 protected:
  // The base class has to set up before the game can start. A failed start is fatal here, so the
  // test body does not run on a half-built map.
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
  }
  // Puts the piece straight onto the layer without asking the check, so a case can build layouts
  // that the check itself would refuse.
  static void addOver(const std::string& code, IntegerPair cell) { over().addSubObject(piece(code, cell)); }
  // Lifts the piece onto the deco layer, checks it at the cell, then puts a piece
  // taken from the map back where it was.
  static GameErrorVO checkHeld(const FurniturePtr& held, IntegerPair cell) {
    // Both values are read before the lift: setPosition overwrites the cell, and after the lift
    // the parent no longer tells a placed piece from a new one.
    const IntegerPair from = held->position();
    const bool placed = held->parentObject() != nullptr;
    bakery().liftOntoDecoLayer(held);
    held->setPosition(cell);
    GameErrorVO result = FurniturePlaceCheck::checkPlaceCond(bakery(), held);
    if (placed) {
      // The old cell has to be set before the confirmation, or the piece would be confirmed where
      // it was only tried.
      held->setPosition(from);
      held->confirmPlace();
    } else {
      bakery().decoLayer()->removeSubObject(held);
    }
    return result;
  }
  static FurniturePtr placedAt(IntegerPair cell) {
    // The cast is unchecked, so the cell must hold a piece of furniture.
    return std::static_pointer_cast<Furniture>(GameObject::shared(over().getObjectAt(cell.x, cell.y)));
  }
};

TEST_F(PlaceCheckTest, TheChecksRunInOrderAndTheFirstFailureIsTheResult) {
  const std::string pot = "QXDECO0251";
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string code;  // a new piece, or "" for the placed one at `from`
    IntegerPair from, cell;
    std::string result, desc;
  };
  // The description depends on the error: the item code for the limit, the name of the piece that
  // cannot be reached for a missing path, and empty otherwise.
  const Case cases[] = {
      {"a wall at the corner", [] {}, "QXDECO0042", IntegerPair(), IntegerPair(6, 6), FurniturePlaceErrorCode::OVERLAP, ""},
      {"a pot on the oven", [] {}, pot, IntegerPair(), IntegerPair(7, 7), FurniturePlaceErrorCode::OVERLAP, ""},
      {"a second counter, even one the player owns", [] {}, "QXDECO0004", IntegerPair(), IntegerPair(8, 12),
       FurniturePlaceErrorCode::OVER_LIMIT, "QXDECO0004"},
      {"a placed stand moved to be walled in by pots",
       [&] {
         // These are the four neighbours of (8, 12), so the stand has no free side left once it is
         // there.
         for (const IntegerPair& side : {IntegerPair(9, 12), IntegerPair(7, 12), IntegerPair(8, 13), IntegerPair(8, 11)})
           addOver(pot, side);
       },
       "", IntegerPair(10, 13), IntegerPair(8, 12), FurniturePlaceErrorCode::NO_PATH, "베이직 진열대"},
      {"the placed table moved to cut the only way to a chair in the corner", [&] { addOver("QXDECO0012", IntegerPair(7, 13)); addOver(pot, IntegerPair(7, 12)); },
       "", IntegerPair(13, 9), IntegerPair(8, 13), FurniturePlaceErrorCode::NO_PATH, "베이직 의자"},
      {"a pot in an open spot", [] {}, pot, IntegerPair(), IntegerPair(12, 8), FurniturePlaceErrorCode::NO_ERROR, ""},
      {"a tile while a chair is cut off", [&] { addOver("QXDECO0012", IntegerPair(7, 13)); addOver(pot, IntegerPair(7, 12));
                                               // With this pot both neighbours of the corner (7,
                                               // 13) are taken and the chair is already cut off.
                                               // The tile passes all the same, so it is not held to
                                               // the path rule.
                                               addOver(pot, IntegerPair(8, 13)); },
       "QXDECO0040", IntegerPair(), IntegerPair(9, 9), FurniturePlaceErrorCode::NO_ERROR, ""},
      {"a wall while a chair is cut off", [&] { addOver("QXDECO0012", IntegerPair(7, 13)); addOver(pot, IntegerPair(7, 12));
                                               // The same closed corner as above: a wall is not
                                               // refused for the chair's missing path either.
                                               addOver(pot, IntegerPair(8, 13)); },
       "QXDECO0042", IntegerPair(), IntegerPair(7, 6), FurniturePlaceErrorCode::NO_ERROR, ""},
  };
  for (const Case& c : cases) {
    // A copy, because arrange changes the layer's own list; it tells later which pieces the case
    // added.
    const std::vector<GameObject::Ptr> before = over().subObjects();
    c.arrange();
    // Counted after arrange and before the check, so it includes the case's own pieces but not a
    // new piece on trial.
    const std::size_t pieces = over().subObjects().size();
    const GameErrorVO result = checkHeld(c.code.empty() ? placedAt(c.from) : piece(c.code), c.cell);
    EXPECT_EQ(result.code(), c.result) << c.what;
    EXPECT_EQ(result.desc(), c.desc) << c.what;
    EXPECT_EQ(over().subObjects().size(), pieces) << c.what << ": the ghost is gone";
    // Walks a copy, since removeSubObject changes the list that is being read.
    for (const auto& now : std::vector<GameObject::Ptr>(over().subObjects()))
      if (std::find(before.begin(), before.end(), now) == before.end()) over().removeSubObject(now);
    EXPECT_EQ(over().subObjects().size(), before.size()) << c.what;
  }
  // No piece at all is answered with an error code rather than a crash.
  EXPECT_EQ(FurniturePlaceCheck::checkPlaceCond(bakery(), nullptr).code(), FurniturePlaceErrorCode::INVALID_FURNITURE);
}

}  // namespace
}  // namespace velku
