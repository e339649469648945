/*
 * Drives one figure's action queue through a clock that the test advances by hand and compares
 * tile, clip, mirroring and busy state after each stretch of time. An action that takes no time
 * runs inside the push itself, so its result can be read on the next line; steps and timed poses
 * need advance() before the next action starts. The figure keeps its tile and last direction from
 * one action to the next, so within a test the expected values build on what the earlier pushes
 * left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "data/event/CustomerEvent.h"
#include "game/map/MapFixture.h"
#include "platform/anim/Juggler.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/character/Character.h"
#include "view/gameobj/character/CharacterActionConstant.h"

namespace velku {
namespace {

using Action = CharacterActionConstant;

// A figure on the default bakery at (12, 12), with a hand-run clock.
class CharacterQueueTest : public test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
    figure = std::make_shared<Character>(std::make_shared<CharacterVO>(
        nlohmann::json{{"code", "QXCHAR0101"}, {"type", "normal"}, {"texture", {"Guest_Rabbit"}}}));
    figure->setPosition(IntegerPair(12, 12));
    over().addSubObject(figure);
  }
  void TearDown() override {
    // The fever flag is static and outlives the fixture. Without this reset, the next test would
    // walk at fever speed and its 0.6 s steps would end early.
    GameConstants::IS_FEVER = false;
    MapTest::TearDown();
  }
  void push(const std::string& name, GameAction::Params params = {}) {
    figure->pushAction(std::make_shared<GameAction>(name, std::move(params)));
  }
  // Frames of 0.1 s, and a hair more so that sums of tenths reach their round values.
  static void advance(double seconds) {
    // Rounding matters because a product such as 0.6 * 3 lies just under 1.8; cutting off after
    // multiplying by 10 could lose a whole frame, while rounding gives 18.
    for (long frame = std::lround(seconds * 10); frame > 0; --frame) platform::Juggler::main().advanceTime(0.1);
    // Ten additions of 0.1 in double come to 0.9999999999999999, so without this extra an action
    // of exactly 1 s would still be running after advance(1.0).
    platform::Juggler::main().advanceTime(1e-6);
  }
  // The text is captured by value because the returned function may run long after the call, once
  // the queue gets to it; only then is the line added to the log.
  std::function<void()> note(const std::string& what) {
    return [this, what] { log.push_back(what); };
  }

  std::shared_ptr<Character> figure;
  std::vector<std::string> log;
};

TEST_F(CharacterQueueTest, ImmediateActionsChainInsideOneCall) {
  push(Action::CALL_FUNC, {note("first")});
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_FALSE(figure->busy());

  figure->pushAction(std::make_shared<GameAction>(
      Action::CALL_FUNC, GameAction::Params{std::function<void()>([this] {
        // This function is itself a running action when it pushes three more. They queue behind it
        // and still finish before the outer push returns, which is why the log below already ends
        // with "last" although the clock never moved.
        note("outer")();
        push(Action::MOVE_TO_IMMEDIATELY, {std::string("(9,9)")});
        push(Action::LOOK_DIRECTION, {std::string("(0,1)")});
        push(Action::CALL_FUNC, {note("last")});
      })}));
  EXPECT_EQ(log, (std::vector<std::string>{"first", "outer", "last"}));
  EXPECT_EQ(figure->position(), IntegerPair(9, 9));
  // The direction (0,1) picks the forward clip, and mirroring tells it from (1,0), which uses the
  // same clip unmirrored. A figure at rest shows the "standing_" form.
  EXPECT_EQ(figure->prevAniName(), "standing_forward");
  EXPECT_TRUE(figure->mirrored());
  EXPECT_FALSE(figure->busy());

  // Too few arguments: logged and skipped, the queue goes on.
  push(Action::ANIMATION, {std::string("happiness")});
  push(Action::CALL_FUNC, {note("after the bad one")});
  EXPECT_EQ(log.back(), "after the bad one");
}

TEST_F(CharacterQueueTest, StepsLastSecPerStepAndShowTheClipOfTheirDirection) {
  struct Case {
    const char* direction;
    IntegerPair end;
    const char* clip;
    bool mirrored;
  };
  // The four steps walk round a square, from (12,12) over (11,12), (11,11) and (12,11) back to
  // (12,12). Each case starts where the one before ended, so their order cannot be changed without
  // changing the end tiles.
  const Case cases[] = {{"(-1,0)", IntegerPair(11, 12), "backward", false},
                        {"(0,-1)", IntegerPair(11, 11), "backward", true},
                        {"(1,0)", IntegerPair(12, 11), "forward", false},
                        {"(0,1)", IntegerPair(12, 12), "forward", true}};
  for (const Case& c : cases) {
    const IntegerPair before = figure->position();
    push(Action::STEP_TO_DIRECTION, {std::string(c.direction)});
    EXPECT_EQ(figure->prevAniName(), c.clip) << c.direction;
    EXPECT_EQ(figure->mirrored(), c.mirrored) << c.direction;
    EXPECT_TRUE(figure->busy());
    // Five frames of a step that needs six: the figure is drawn on its way, but its logical tile
    // is still the old one.
    advance(0.5);
    EXPECT_EQ(figure->position(), before) << "the tile changes at the end of the step";
    advance(0.1);
    EXPECT_EQ(figure->position(), c.end) << c.direction;
    EXPECT_FALSE(figure->busy());
    const platform::Point onTile = PositionUtil::getTileDisplayCoord(c.end);
    // The drawn point must land on the tile's own point, so that no offset is carried into the
    // next step.
    EXPECT_FLOAT_EQ(figure->x(), onTile.x);
    EXPECT_FLOAT_EQ(figure->y(), onTile.y);
  }
  EXPECT_EQ(figure->prevAniName(), "standing_forward") << "idle again: standing toward the last step";

  // The flag is set before the push, so the whole step falls in fever: 0.3 s instead of 0.6 s.
  GameConstants::IS_FEVER = true;
  push(Action::STEP_TO_DIRECTION, {std::string("(-1,0)")});
  advance(0.3);
  EXPECT_EQ(figure->position(), IntegerPair(11, 12)) << "fever steps take 0.3 s";
}

TEST_F(CharacterQueueTest, WalksRoutesAndTurnsToFurniture) {
  // From (12,12) to (9,12) is three tiles, so the walk takes 3 * 0.6 = 1.8 s.
  push(Action::MOVE_TO, {std::string("(9,12)")});
  advance(0.6 * 3);
  EXPECT_EQ(figure->position(), IntegerPair(9, 12));
  EXPECT_FALSE(figure->busy());

  // Out and back when asked for the tile it stands on.
  push(Action::MOVE_TO, {std::string("(9,12)")});
  advance(0.6);
  EXPECT_NE(figure->position(), IntegerPair(9, 12));
  advance(0.6);
  EXPECT_EQ(figure->position(), IntegerPair(9, 12));

  // No route: nothing happens and the next action runs at once.
  push(Action::MOVE_TO, {std::string("(7,7)")});
  // The clock is not advanced after the move without a route, so this entry can reach the log only
  // if that move ended within its own push.
  push(Action::CALL_FUNC, {note("next")});
  EXPECT_EQ(log, std::vector<std::string>{"next"});
  EXPECT_EQ(figure->position(), IntegerPair(9, 12));

  // To the counter's front cell, then facing the counter.
  const auto counter = over().findSubObjectsByType("casher").front();
  push(Action::MOVE_TO_FURNITURE, {std::static_pointer_cast<Furniture>(counter)});
  // Two steps lead from (9,12) to the cell (10,11). The turn that follows adds no time, so the
  // figure already faces (0,-1), toward the counter, when the 1.2 s are over.
  advance(0.6 * 2);
  EXPECT_EQ(figure->position(), IntegerPair(10, 11));
  EXPECT_EQ(figure->prevDirection(), IntegerPair(0, -1));
  EXPECT_EQ(figure->prevAniName(), "standing_backward");
  EXPECT_TRUE(figure->mirrored());
  push(Action::MOVE_TO_FURNITURE, {std::static_pointer_cast<Furniture>(counter)});
  EXPECT_FALSE(figure->busy()) << "standing on the cell it only turns";

  // A vector that is no unit direction changes nothing on screen but is remembered.
  const std::string shown = figure->prevAniName();
  push(Action::LOOK_DIRECTION, {std::string("(0,0)")});
  EXPECT_EQ(figure->prevAniName(), shown);
  EXPECT_EQ(figure->prevDirection(), IntegerPair(0, 0));
}

TEST_F(CharacterQueueTest, ClearQueueDuringAStepAndTimedPoses) {
  push(Action::STEP_TO_DIRECTION, {std::string("(-1,0)")});
  // This waits behind the running step and is still in the queue when clearQueue() empties it, so
  // its text must not turn up in the log.
  push(Action::CALL_FUNC, {note("dropped")});
  advance(0.3);
  figure->clearQueue();
  EXPECT_EQ(figure->prevAniName(), "standing_backward") << "standing while it slides on";
  EXPECT_TRUE(figure->busy()) << "the step still runs";
  // Clearing does not stop the step, so a new action waits for the remaining 0.3 s instead of
  // running inside the push.
  push(Action::CALL_FUNC, {note("pushed meanwhile")});
  EXPECT_TRUE(log.empty());
  advance(0.3);
  EXPECT_EQ(figure->position(), IntegerPair(11, 12));
  EXPECT_EQ(log, std::vector<std::string>{"pushed meanwhile"});

  // Whole seconds only: 2.5 s lasts 2 s.
  push(Action::ANIMATION_TO_CURRENT_DIR, {std::string("eat"), 2.5});
  push(Action::CALL_FUNC, {note("fed")});
  // The direction of the last step, (-1,0), completes the clip name: "eat" becomes "eat_backward".
  EXPECT_EQ(figure->prevAniName(), "eat_backward");
  advance(1.9);
  EXPECT_EQ(log.size(), 1u);
  advance(0.1);
  EXPECT_EQ(log.back(), "fed");

  // An undirected clip keeps the mirroring of the one on show only when it is the same clip.
  push(Action::ANIMATION, {std::string("happiness"), 1});
  EXPECT_EQ(figure->prevAniName(), "happiness");
  EXPECT_FALSE(figure->mirrored());
  advance(1.0);
  EXPECT_FALSE(figure->busy());
}

// After DISPOSE the figure is hidden, has no clip and drops what is pushed, yet it keeps its place
// in the layer. Clearing the queue is what makes it accept actions again, so reusing such a figure
// has to begin with clearQueue().
TEST_F(CharacterQueueTest, AHiddenFigureIgnoresPushesUntilItsQueueIsCleared) {
  int disposed = 0;
  figure->addEventListener(CustomerEvent::DISPOSED, [&](platform::Event&) { ++disposed; });
  push(Action::STEP_TO_DIRECTION, {std::string("(-1,0)")});
  push(Action::DISPOSE);
  advance(0.6);
  EXPECT_EQ(disposed, 1);
  EXPECT_FALSE(figure->visible());
  EXPECT_EQ(figure->prevAniName(), "");
  EXPECT_EQ(figure->clip(), nullptr);

  push(Action::CALL_FUNC, {note("ignored")});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(figure->parentObject(), &over()) << "the figure stays in its layer";

  figure->clearQueue();
  push(Action::CALL_FUNC, {note("revived")});
  EXPECT_EQ(log, std::vector<std::string>{"revived"});
}

}  // namespace
}  // namespace velku
