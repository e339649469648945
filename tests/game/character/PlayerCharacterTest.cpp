/*
 * Runs the player character in a default bakery and checks when it speaks, gestures, walks and
 * leaves the stage. The reaction sets are shared records whose lastReaction stamps, in wall-clock
 * milliseconds, decide whether they may speak, so the tests steer speech by writing stamps: 0
 * makes a set ready and a future time silences it. A test then triggers something, moves both
 * clocks with advance where time matters, and reads the stamps, the last animation name or the
 * action queue. The situation sets are silenced before the figure is made, so idle lines cannot
 * mix into the results.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "data/QuestDataManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/character/CharacterDataManager.h"
#include "data/character/PlayerCharacterActionManager.h"
#include "data/character/PlayerCharacterReactionType.h"
#include "data/vo/BreadGroupVO.h"
#include "game/production/MachineFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/core/RandomSource.h"
#include "platform/core/WallClock.h"
#include "util/SoundKeyConst.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/Clerk.h"
#include "view/gameobj/character/Customer.h"
#include "view/gameobj/character/PlayerCharacter.h"
#include "view/gameobj/etc/TrashObject.h"

namespace velku {
namespace {

using Reaction = PlayerCharacterReactionType;
using Action = CharacterActionConstant;
const std::string PLAYER = "QXCHAR0001_QXCOTM0000";

PlayerCharacterReactionSetPtr set(const std::string& type) {
  return PlayerCharacterActionManager::getInstance().findReactionByType(type);
}

// Every line and set of the type ready again.
void rest(const std::string& type) {
  set(type)->lastReaction = 0;
  // Both levels need clearing, because a set has its own rest of 10 s and a line has one of 30 s.
  // With just the set cleared, a line used 20 s ago would still be passed over.
  for (const auto& line : set(type)->actions()) line->lastReaction = 0;
}

const std::vector<std::string>& situationSets() {
  static const std::vector<std::string> types{Reaction::TRASH, Reaction::MANY_CUSTOMERS, Reaction::NO_BREAD, Reaction::BORING};
  return types;
}

// The default bakery in play on the stage, tutorial done, with the player character standing in it.
// Its situation lines are silenced for a day unless a test rests them.
class PlayerCharacterTest : public test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    platform::RandomSource::getInstance().seed(15);
    // 86400000 ms is 24 h. A stamp that far ahead makes the time since the last reaction negative,
    // which stays below the 10 s rest for the few simulated seconds of a test.
    for (const auto& type : situationSets()) set(type)->lastReaction = platform::wallClock().nowMs() + 86400000;
    bakery().setPlayerCharacter(PLAYER);
    waitForLibraries();
    ASSERT_NE(player(), nullptr);
  }
  static BreadPtr breads(int count) {
    const auto group = std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"));
    BreadPtr bread = group->currentBread()->clone();
    bread->setCnt(count);
    return bread;
  }
  // Loading finishes in real time through the main-thread queue, which the simulated clocks do not
  // move, so this polls with real sleeps: at most 200 rounds of 10 ms, about 2 s. A time-out is
  // not reported, so the caller has to check player() itself.
  static void waitForLibraries() {
    for (int wait = 0; wait < 200 && bakery().player() == nullptr; ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  static std::shared_ptr<PlayerCharacter> player() { return std::dynamic_pointer_cast<PlayerCharacter>(bakery().player()); }
  // The animation clock and the wall clock together, in frames of 0.1 s.
  static void advance(double seconds) {
    // Rounding keeps a product just under a whole number from losing a frame; 9.9 s gives 99
    // frames. The animation step comes first, so a callback in a frame still sees the wall clock
    // of that frame's start.
    for (long frame = std::lround(seconds * 10); frame > 0; --frame) {
      platform::Juggler::main().advanceTime(0.1);
      platform::wallClock().advanceMs(100);
    }
    // Ten steps of 0.1 add up to slightly less than 1 in floating point, so a timer due on a whole
    // second could miss its frame. This tiny step carries it over the edge; the wall clock needs
    // none, as it counts whole milliseconds.
    platform::Juggler::main().advanceTime(1e-6);
  }
  // The middle of a cell of the bakery on the screen.
  static platform::Point screenPointOf(const IntegerPair& cell) {
    platform::Point point = PositionUtil::getTileDisplayCoord(cell);
    point.y += static_cast<float>(GameConstants::GRID_HEIGHT) / 2;
    return bakery().localToGlobal(point);
  }
  std::string lastVoice() const {
    const auto names = sound->playingNames();
    return names.empty() ? "" : names.back();
  }
};

TEST_F(PlayerCharacterTest, TheShippedTableHoldsTheEightSetsAndTheTouchLinesInOrder) {
  const std::vector<std::pair<std::string, std::size_t>> sizes{
      {Reaction::WELCOME, 5}, {Reaction::MANY_CUSTOMERS, 5}, {Reaction::TRASH, 3},  {Reaction::NO_BREAD, 2},
      {Reaction::BAKE_BREAD, 3}, {Reaction::HARVEST_STAND, 2}, {Reaction::BORING, 3}, {Reaction::TOUCH, 8}};
  for (const auto& [type, count] : sizes) {
    ASSERT_NE(set(type), nullptr) << type;
    EXPECT_EQ(set(type)->actions().size(), count) << type;
  }
  std::vector<std::string> touch;
  for (const auto& line : set(Reaction::TOUCH)->actions()) touch.push_back(line->ani() + " " + line->voice());
  EXPECT_EQ(touch, (std::vector<std::string>{
                       "happiness effect_sound_74.mp3", "thinking effect_sound_75.mp3", "thinking effect_sound_76.mp3",
                       "thinking effect_sound_77.mp3", "thinking effect_sound_81.mp3",
                       "disappointment effect_sound_78.mp3", "disappointment effect_sound_79.mp3",
                       "anger effect_sound_80.mp3"}));
  EXPECT_EQ(set("sneeze"), nullptr);
}

TEST_F(PlayerCharacterTest, EightTouchesPlayTheTouchLinesInOrderThenTheFirstAgain) {
  advance(1);
  std::vector<std::string> voices;
  for (int touch = 0; touch < 9; ++touch) {
    tapOn(*player());
    ASSERT_FALSE(player()->touchable()) << touch;
    voices.push_back(lastVoice());
    EXPECT_EQ(player()->prevAniName(), set(Reaction::TOUCH)->actions()[touch % 8]->ani()) << touch;
    // The index moves on when a touch is accepted, not when its line ends. It already names the
    // next line here, so an ignored touch has to leave it alone.
    const std::size_t next = player()->touchReactionIndex();
    tapOn(*player());
    EXPECT_EQ(player()->touchReactionIndex(), next) << "a touch during a line is ignored";
    for (int wait = 0; wait < 100 && !player()->touchable(); ++wait) advance(0.1);
    ASSERT_TRUE(player()->touchable()) << "touchable again when the line ends";
    advance(2);
  }
  std::vector<std::string> expected;
  for (int touch = 0; touch < 9; ++touch) expected.push_back(set(Reaction::TOUCH)->actions()[touch % 8]->voice());
  EXPECT_EQ(voices, expected);
  EXPECT_EQ(set(Reaction::TOUCH)->lastReaction, 0) << "touches stamp no time";
}

// While a touch line is pending the figure takes no touches, so a line that is cut short has to
// give that back too. Two such endings are tried: the line is dropped from the queue before it
// starts, or its sound is stopped while it plays.
TEST_F(PlayerCharacterTest, TheFigureTakesTouchesAgainHoweverItsTouchLineEnds) {
  struct Case {
    const char* ending;
    bool busy;  // touched while it walks, so the line waits in its queue
    std::function<void()> end;
  };
  const std::vector<Case> cases{
      {"a stand sells out while the line waits behind a walk", true,
       [] {
         stand()->startSelling(breads(5));
         stand()->completeImmediately();
       }},
      {"the voice channel is stopped", false, [] { SoundPlayer::stopSound(SoundKeyConst::VELKU_VOICE); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    advance(3);
    ASSERT_TRUE(player()->touchable());
    if (c.busy)
      player()->pushAction(std::make_shared<GameAction>(Action::MOVE_TO, GameAction::Params{std::string("(12,12)")}));
    const std::size_t touched = player()->touchReactionIndex();
    tapOn(*player());
    ASSERT_EQ(player()->touchReactionIndex(), (touched + 1) % 8);
    ASSERT_FALSE(player()->touchable());
    c.end();
    advance(0.1);
    EXPECT_TRUE(player()->touchable());
    tapOn(*player());
    EXPECT_EQ(player()->touchReactionIndex(), (touched + 2) % 8) << "the next touch is answered";
    advance(6);
  }
}

TEST_F(PlayerCharacterTest, WithEffectsOffATouchStillGesturesAndTheNextTouchIsTakenAtOnce) {
  SoundPlayer::controlSE(false);
  advance(1);
  tapOn(*player());
  EXPECT_TRUE(player()->touchable());
  EXPECT_EQ(player()->prevAniName(), "happiness");
  EXPECT_TRUE(sound->playingNames().empty());
  tapOn(*player());
  EXPECT_EQ(player()->touchReactionIndex(), 2u);
  advance(4.1);
  EXPECT_EQ(player()->prevAniName(), "standing_forward") << "both 2 s gestures are over";
}

// The candidates depend on the situation passed in and on the set stamps, so the cases can be
// plain data. The fields are trash on the floor, crowded, stands empty and milliseconds since the
// last touch. Boredom needs at least 10000 ms and no other set on offer: 10000 gives BORING, 9999
// gives an empty list.
TEST_F(PlayerCharacterTest, TheSituationOffersItsSetsInOrderAndBoredomOnlyAlone) {
  for (const auto& type : situationSets()) rest(type);
  using S = PlayerCharacter::ShopSituation;
  struct Case {
    S situation;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {S{true, false, true, 60000}, {Reaction::TRASH, Reaction::NO_BREAD}},
      {S{true, true, true, 0}, {Reaction::TRASH, Reaction::MANY_CUSTOMERS, Reaction::NO_BREAD}},
      {S{false, true, false, 60000}, {Reaction::MANY_CUSTOMERS}},
      {S{false, false, false, 10000}, {Reaction::BORING}},
      {S{false, false, false, 9999}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> offered;
    for (const auto& each : PlayerCharacter::candidates(c.situation)) offered.push_back(each->type());
    EXPECT_EQ(offered, c.offered) << c.situation.trashOnFloor << c.situation.crowded << c.situation.standsEmpty << " "
                                  << c.situation.sinceLastTouchMs;
  }
  // A set rests for more than 10 s after it spoke; boredom then stands in for it.
  const std::int64_t now = platform::wallClock().nowMs();
  set(Reaction::TRASH)->lastReaction = now - 10000;
  // The two bounds differ: exactly 10000 ms after it spoke a set still rests, while boredom
  // already counts at exactly 10000 ms without a touch. If nothing were offered, at(0) would throw
  // and fail the test.
  EXPECT_EQ(PlayerCharacter::candidates(S{true, false, false, 60000}).at(0)->type(), Reaction::BORING);
  set(Reaction::TRASH)->lastReaction = now - 10001;
  EXPECT_EQ(PlayerCharacter::candidates(S{true, false, false, 60000}).at(0)->type(), Reaction::TRASH);
}

TEST_F(PlayerCharacterTest, TrashOnTheFloorWithEmptyStandsIsAnEvenDrawAndNeverBoredom) {
  over().addSubObject(std::make_shared<TrashObject>());
  // Boredom would be allowed from here on, so its zero count shows that the other sets keep it
  // out, not that the last touch was too recent. A check that falls due in these 11 s stays silent
  // because of the stamps from SetUp.
  advance(11);  // idle for more than 10 s
  int trash = 0, noBread = 0;
  for (int check = 0; check < 2000; ++check) {
    // Without this the set drawn in one round would rest in the next, and the draw would no longer
    // be even. The queue is cleared below so that 2000 lines do not pile up.
    for (const auto& type : {Reaction::TRASH, Reaction::NO_BREAD, Reaction::BORING}) rest(type);
    player()->checkVoiceCond();
    player()->clearQueue();
    if (set(Reaction::TRASH)->lastReaction != 0) ++trash;
    if (set(Reaction::NO_BREAD)->lastReaction != 0) ++noBread;
    ASSERT_EQ(set(Reaction::BORING)->lastReaction, 0);
  }
  EXPECT_EQ(trash + noBread, 2000);
  // The standard deviation of 2000 even draws is about 22, so the band is some four of them wide
  // on each side.
  EXPECT_NEAR(trash, 1000, 90);
}

TEST_F(PlayerCharacterTest, ALineRestsThirtySecondsAndASetWithNoReadyLineStaysSilent) {
  const auto trash = set(Reaction::TRASH);
  std::vector<PlayerCharacterReactionPtr> used;
  // Finds the line just played by its stamp. This works because the wall clock stands still
  // between calls of advance, so the stamp equals the current time exactly.
  const auto spoken = [&] {
    for (const auto& line : trash->actions())
      if (line->lastReaction == platform::wallClock().nowMs()) return line;
    return PlayerCharacterReactionPtr();
  };
  for (int turn = 0; turn < 3; ++turn) {
    player()->playReaction(trash);
    ASSERT_NE(spoken(), nullptr) << turn;
    EXPECT_EQ(std::count(used.begin(), used.end(), spoken()), 0) << "not repeated within 30 s";
    used.push_back(spoken());
    // 10.1 s outlasts the set's own rest of 10 s but not the 30 s of its lines, so the three turns
    // have 3, 2 and then 1 line left to choose from.
    advance(10.1);
  }
  const std::int64_t stamped = trash->lastReaction;
  player()->playReaction(trash);  // 30.3 s after the first line, 20.2 s after the second
  EXPECT_EQ(spoken(), used[0]) << "the first line is ready again";
  rest(Reaction::TRASH);
  // One millisecond short of the rest for each line. The set's stamp is then put back to a known
  // value other than 0, so that a new stamp would show.
  for (const auto& line : trash->actions()) line->lastReaction = platform::wallClock().nowMs() - 29999;
  trash->lastReaction = stamped;
  player()->playReaction(trash);
  EXPECT_EQ(trash->lastReaction, stamped) << "every line used in the last 30 s: nothing, no stamp";
  player()->playReaction(nullptr);
}

TEST_F(PlayerCharacterTest, OfTwoReadyLinesTheFirstComesWithChanceOneIn1Point8) {
  const auto harvest = set(Reaction::HARVEST_STAND);
  int first = 0;
  constexpr int PLAYS = 3600;
  for (int play = 0; play < PLAYS; ++play) {
    rest(Reaction::HARVEST_STAND);
    player()->playReaction(harvest);
    player()->clearQueue();
    if (harvest->actions()[0]->lastReaction != 0) ++first;
  }
  // An even draw would give about 1800, outside the accepted 1900 to 2100, so the band tells the
  // two rules apart.
  EXPECT_NEAR(first, PLAYS / 1.8, 100);  // 2000 of 3600, the second 1600
}

TEST_F(PlayerCharacterTest, TheCheckComesEveryTenSecondsOnTheStageAndNeverInTheTutorial) {
  over().addSubObject(std::make_shared<TrashObject>());
  // SetUp silenced these sets, and silence for that reason would prove nothing about the tutorial,
  // so they are made ready first. The check is then due at 10, 20 and 30 s without a word, is
  // still absent at 39.9 s and speaks at 40 s.
  for (const auto& type : situationSets()) rest(type);
  UserDataManager::getInstance().user()->setIsCompletedTutorial(false);
  ASSERT_TRUE(QuestDataManager::getInstance().isTutorial());
  advance(30);
  for (const auto& type : {Reaction::TRASH, Reaction::NO_BREAD, Reaction::BORING})
    EXPECT_EQ(set(type)->lastReaction, 0) << type;

  UserDataManager::getInstance().user()->setIsCompletedTutorial(true);
  const auto spoke = [] { return set(Reaction::TRASH)->lastReaction != 0 || set(Reaction::NO_BREAD)->lastReaction != 0; };
  advance(9.9);
  EXPECT_FALSE(spoke());
  advance(0.1);
  EXPECT_TRUE(spoke()) << "the check of the 40th second";
  bakery().removeAllCharacters();
  rest(Reaction::TRASH);
  rest(Reaction::NO_BREAD);
  advance(20);
  EXPECT_FALSE(spoke()) << "no check once off the stage";
}

TEST_F(PlayerCharacterTest, TheFirstShopperOfTheRunIsWelcomedAndLaterOnesAreNot) {
  stand()->startSelling(breads(20));
  // The flag is static and shared by all shoppers, so it is set here and not left to whatever ran
  // before. It and the stamp are read with no frame in between, so the welcome has to happen while
  // CHECK_STAND is being pushed.
  Customer::isFirstCustomer = true;
  const auto shopper = [] {
    auto customer = std::make_shared<Customer>(CharacterDataManager::getInstance().findCharacterByCode("QXCHAR0101"));
    customer->setPosition(bakery().entrance());
    over().addSubObject(customer);
    customer->pushAction(std::make_shared<GameAction>(Action::CHECK_STAND, GameAction::Params{}));
  };
  shopper();
  EXPECT_FALSE(Customer::isFirstCustomer);
  EXPECT_NE(set(Reaction::WELCOME)->lastReaction, 0);
  rest(Reaction::WELCOME);
  shopper();
  EXPECT_EQ(set(Reaction::WELCOME)->lastReaction, 0);
}

TEST_F(PlayerCharacterTest, ASellOutMakesThePlayerAndTheClerkCheerAndABakeOrderOrAHarvestSpeaks) {
  const auto counter = std::static_pointer_cast<Casher>(over().findSubObjectsByType(GameObjectType::CASHER).at(0));
  advance(1);
  // The player is sent walking first to show that the cheer replaces a walk: the step under way is
  // finished and the rest of the path dropped, so it stops short of (12, 12). The clerk is checked
  // with no frame in between.
  player()->pushAction(std::make_shared<GameAction>(Action::MOVE_TO, GameAction::Params{std::string("(12,12)")}));
  stand()->startSelling(breads(5));
  stand()->completeImmediately();
  EXPECT_EQ(counter->clerk()->prevAniName(), "happiness");
  advance(0.6);
  EXPECT_EQ(player()->prevAniName(), "happiness") << "after the step under way the walk is dropped for the cheer";
  EXPECT_TRUE(player()->actionQueue()->empty());
  EXPECT_NE(player()->position(), IntegerPair(12, 12));
  advance(5);
  EXPECT_NE(player()->prevAniName(), "happiness") << "for 5 s";

  ItemDataManager::getInstance().getItem("IT00001", 1000);
  oven()->requestBreadBaking(breads(1));
  EXPECT_NE(set(Reaction::BAKE_BREAD)->lastReaction, 0);
  advance(3);
  tapOn(*stand());
  advance(3);
  EXPECT_NE(set(Reaction::HARVEST_STAND)->lastReaction, 0) << "when the harvest batch completes";

  // Keeps the counter usable after its removal, since its clerk is read below. More than 10 s have
  // passed since the first cheer, so happiness found there would be a new one.
  counter->setReleaseWhenRemoved(false);
  over().removeSubObject(counter);
  stand(1)->startSelling(breads(5));
  stand(1)->completeImmediately();
  EXPECT_NE(counter->clerk()->prevAniName(), "happiness") << "no counter on the map, no clerk cheers";
}

TEST_F(PlayerCharacterTest, TheMapPutsTheFigureOnTheFirstFreeCellAndKeepsItsCellWhenItIsMadeAnew) {
  EXPECT_EQ(player()->position(), IntegerPair(7, 8)) << "(7, 7) holds a piece";
  EXPECT_EQ(player()->prevDirection(), IntegerPair(0, 1));
  EXPECT_EQ(player()->parentObject(), &over());
  player()->pushAction(std::make_shared<GameAction>(Action::MOVE_TO_IMMEDIATELY, GameAction::Params{std::string("(12,12)")}));
  const auto old = player();
  bakery().setPlayerCharacter(PLAYER);
  ASSERT_NE(player(), old);
  EXPECT_EQ(player()->position(), IntegerPair(12, 12));
  EXPECT_EQ(old->parentObject(), nullptr);
  int players = 0;
  for (const auto& child : over().subObjects()) players += dynamic_cast<PlayerCharacter*>(child.get()) != nullptr;
  EXPECT_EQ(players, 1);
}

TEST_F(PlayerCharacterTest, AnUnknownCodeOrALibraryNameWithAPathMakesNoFigure) {
  bakery().removeAllCharacters();
  nlohmann::json rows = nlohmann::json::array();
  // The names point to a parent or a subfolder, with either separator, or are the bare parent
  // name. Their rows are in the table under these codes, so it is the library name that stops them
  // and not an unknown code.
  for (const char* texture : {"../Velku_QXCOTM0000", "swf/Velku_QXCOTM0000", "..\\Velku_QXCOTM0000", ".."})
    rows.push_back({{"code", std::string("QXCHAR0001_") + texture}, {"type", "player"}, {"texture", {texture}}});
  CharacterDataManager::getInstance().loadFromJson({{"Data", rows}});
  for (const auto& row : rows) {
    bakery().setPlayerCharacter(row["code"]);
    waitForLibraries();
    EXPECT_EQ(bakery().player(), nullptr) << row;
  }
  bakery().setPlayerCharacter("QXCHAR0001_QXCOTM9999");
  EXPECT_EQ(bakery().player(), nullptr);
}

TEST_F(PlayerCharacterTest, ATapOnTheBakerySendsTheIdlePlayerThereAndATapWhileItWalksDoesNothing) {
  advance(1);
  // Both cells have to be on the screen to be tapped, and their screen points depend on the scroll
  // position, so the view is moved before the points are computed.
  world().placeTileOnCenterInScreen(IntegerPair(15 + 10, 16 + 10));
  const platform::Point target = screenPointOf(IntegerPair(12, 12));
  tapAt(target.x, target.y);
  ASSERT_TRUE(player()->busy());
  const auto waiting = player()->actionQueue()->size();
  const platform::Point other = screenPointOf(IntegerPair(8, 12));
  tapAt(other.x, other.y);
  EXPECT_EQ(player()->actionQueue()->size(), waiting) << "its queue holds the walk";
  advance(20);
  EXPECT_EQ(player()->position(), IntegerPair(12, 12));
  EXPECT_FALSE(player()->busy());
}

TEST_F(PlayerCharacterTest, TakingTheFiguresOffHidesEachOfThem) {
  const auto standing = player();
  const auto clerk = std::static_pointer_cast<Casher>(over().findSubObjectsByType(GameObjectType::CASHER).at(0))->clerk();
  ASSERT_NE(clerk, nullptr);
  ASSERT_EQ(clerk->parentObject(), &over());
  bakery().removeAllCharacters();
  EXPECT_EQ(bakery().player(), nullptr);
  for (const std::shared_ptr<Character>& figure : {std::static_pointer_cast<Character>(standing), std::static_pointer_cast<Character>(clerk)}) {
    // There is no queue at all, unlike the empty queue of an idle figure, so code that still holds
    // a hidden figure must test has_value before using it.
    EXPECT_FALSE(figure->actionQueue().has_value());
    EXPECT_FALSE(figure->visible());
    EXPECT_EQ(figure->parentObject(), nullptr);
  }
}

}  // namespace
}  // namespace velku
