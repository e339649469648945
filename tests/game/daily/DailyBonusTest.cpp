/*
 * Claims the daily reward at chosen moments and checks what follows: a letter with the item, the
 * log of day index and time, the result of the batch and the calendar popup. Tests set the clock
 * with at(), may store a log of their own, and then call claim(), so that order matters. A claim
 * is judged by the local calendar date, which is why the time zone is fixed for the length of each
 * test. Letters and log persist between claims within a test, so loops over several cases reset
 * them.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "batch/daily/DailyRewardSteps.h"
#include "data/LocalSlots.h"
#include "data/TimeManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/daily/DailyBonusManager.h"
#include "data/storage/SaveDataClassification.h"
#include "game/letter/LetterFixture.h"
#include "view/ui/daily/DailyBonusPopup.h"

namespace velku::test {
namespace {

using nlohmann::json;

// 2027-03-10 00:00 in Seoul (UTC+9 all year), in milliseconds.
constexpr double MARCH_10 = 1804604400000.0;
constexpr double HOUR = 3600 * 1000.0;
constexpr double DAY = 24 * HOUR;

// Holds a fixed clock, a fixed time zone and the shipped reward table, so that results do not
// depend on the machine or the day of the run.
class DailyBonusTest : public LetterTest {
 protected:
  void SetUp() override {
    LetterTest::SetUp();
    // Copied into a string before setenv, since the pointer from getenv may not outlive a change
    // to the variable.
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    ::setenv("TZ", "Asia/Seoul", 1);
    ::tzset();
    useTable(shippedText("assets/KO/json/", "DailyRewardData.json"));
    useShippedPopupLayouts({DailyBonusPopup::LAYOUT, DailyRewardPopup::LAYOUT});
    useShippedItemLayouts({DailyBonusDP::LAYOUT});
    // Noon leaves room to move the clock by some hours without leaving the date.
    at(MARCH_10 + 12 * HOUR);
  }
  // Puts the old time zone back, or removes the variable if there was none, so that an unset TZ
  // does not turn into an empty one. tzset must follow the change for the C library to take it up.
  void TearDown() override {
    if (savedTz_) {
      ::setenv("TZ", savedTz_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
    LetterTest::TearDown();
  }

  // Replaces the table at the path the game loads it from, so a test can swap it before a claim.
  void useTable(const std::string& text) { writeText("app:/assets/KO/json/DailyRewardData.json", text); }
  static void at(double ms) { TimeManager::getInstance().setCurrentTime(ms); }
  // Runs a new batch to its end and returns the parameter object, from which the tests read the
  // result, the error or the day.
  static BatchParamPtr claim() {
    auto param = std::make_shared<BatchParam>();
    std::make_shared<AcceptDailyRewardBatch>()->startBatch(param);
    return param;
  }
  json log() const { return savedSlot(SaveDataClassification::DAILY_COUNT); }
  static void storeLog(const json& value) { LocalSlots::save(SaveDataClassification::DAILY_COUNT, value); }
  // The attachments of the letters in the store, "CODE xN" each.
  static std::vector<std::string> attachments() {
    std::vector<std::string> seen;
    for (const LetterPtr& letter : store().letters())
      seen.push_back(letter->attachment()->code() + " x" + std::to_string(letter->attachment()->cnt()));
    return seen;
  }

 private:
  std::optional<std::string> savedTz_;
};

TEST_F(DailyBonusTest, TheShippedTableHasThirtyDaysOfCatalogueItems) {
  // The claim is what loads the table, so it comes before the look at the manager. Day numbers
  // start at 1 and the list at 0: entry 29 is day 30.
  ASSERT_NE(claim()->get<bool>(BatchParameterType::RESULT), false);
  const DailyBonusManager& bonus = DailyBonusManager::getInstance();
  ASSERT_EQ(bonus.dailyRewards().size(), 30u);
  EXPECT_EQ(bonus.dailyRewards()[0]->code(), "MN00001");
  EXPECT_EQ(bonus.dailyRewards()[0]->cnt(), 100);
  EXPECT_EQ(bonus.dailyRewards()[29]->code(), "MN00005");
  EXPECT_EQ(bonus.monthlyReward()->code(), "MN00005");
  EXPECT_EQ(bonus.monthlyReward()->cnt(), 5);
  EXPECT_EQ(bonus.bonusDate(), "4.21 ~ 5.21");
}

TEST_F(DailyBonusTest, TheFirstClaimEverSendsDayOne) {
  const BatchParamPtr param = claim();
  EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), true);
  EXPECT_EQ(attachments(), std::vector<std::string>{"MN00001 x100"});
  // idx is the number of days claimed in the current cycle, and time is the moment of the last
  // claim in milliseconds.
  EXPECT_EQ(log(), (json{{"idx", 1}, {"time", MARCH_10 + 12 * HOUR}}));
  EXPECT_EQ(savedSlot(LetterDataManager::SLOT).size(), 1u);
}

TEST_F(DailyBonusTest, LateAtNightAndJustAfterMidnightAreTwoDays) {
  // The two claims lie two minutes apart, at 23:59 and 00:01. Both pay, so the date decides and
  // not a span of 24 hours.
  at(MARCH_10 + 23 * HOUR + 59 * 60 * 1000.0);
  claim();
  at(MARCH_10 + DAY + 60 * 1000.0);
  EXPECT_EQ(claim()->get<bool>(BatchParameterType::RESULT), true);
  EXPECT_EQ(attachments(), (std::vector<std::string>{"MN00001 x100", "IT00001 x30"}));
  EXPECT_EQ(log()["idx"], 2);
}

TEST_F(DailyBonusTest, ASecondClaimOnTheSameDateChangesNothing) {
  claim();
  const json first = log();
  // Eleven hours later, but still the same date. The refusal must leave the log as it was,
  // including its time.
  at(MARCH_10 + 23 * HOUR);
  const BatchParamPtr param = claim();
  EXPECT_EQ(param->get<bool>(BatchParameterType::RESULT), false);
  ASSERT_NE(param->get<GameErrorVO>(BatchParameterType::ERROR), nullptr);
  EXPECT_EQ(param->get<GameErrorVO>(BatchParameterType::ERROR)->code(), GameErrorCode::ALREADY_RECEIVED);
  EXPECT_EQ(log(), first);
  EXPECT_EQ(store().letters().size(), 1u);
}

TEST_F(DailyBonusTest, AClockSetBackStillClaims) {
  // The last claim lies five days in the future. Any other date than today's allows a claim, not
  // just a later one, and the count goes on from 4 to day 5.
  storeLog({{"idx", 4}, {"time", MARCH_10 + 5 * DAY}});
  EXPECT_EQ(claim()->get<bool>(BatchParameterType::RESULT), true);
  EXPECT_EQ(attachments(), std::vector<std::string>{"MN00005 x1"});
  EXPECT_EQ(log()["idx"], 5);
}

TEST_F(DailyBonusTest, TheThirtiethClaimSendsTheCompletionRewardAndStartsANewCycle) {
  // With 29 days done this claim is day 30. It sends two letters, the reward of the day and the
  // completion reward, and idx goes back to 0, so the next day pays day 1 again.
  storeLog({{"idx", 29}, {"time", MARCH_10 - DAY}});
  EXPECT_EQ(claim()->get<int>(DailyRewardParam::DAY), 30);
  EXPECT_EQ(attachments(), (std::vector<std::string>{"MN00005 x5", "MN00005 x5"}));
  EXPECT_EQ(log(), (json{{"idx", 0}, {"time", MARCH_10 + 12 * HOUR}}));
  at(MARCH_10 + DAY);
  claim();
  EXPECT_EQ(attachments().back(), "MN00001 x100");
}

TEST_F(DailyBonusTest, UnreadableDaysStartANewCycleOnAnotherDay) {
  // A time of 0 can be read and is another date, so the claim is paid. The day counts cannot be
  // used: 30 and -1 lie outside 0 to 29, "3" is text, 1e20 does not fit an int, and the last slot
  // has none. Each starts again at day 1.
  for (const json& slot : {json{{"idx", 30}, {"time", 0}}, json{{"idx", -1}, {"time", 0}}, json{{"idx", "3"}, {"time", 0}},
                           json{{"idx", 1e20}, {"time", 0}}, json{{"time", "0"}}}) {
    SCOPED_TRACE(slot.dump());
    store().setSaveData(json::array());
    storeLog(slot);
    claim();
    EXPECT_EQ(attachments(), std::vector<std::string>{"MN00001 x100"});
    EXPECT_EQ(log()["idx"], 1);
  }
}

// Whether today was claimed cannot be told: nothing is paid, and the claim counts as today's.
TEST_F(DailyBonusTest, ALogWithoutAReadableTimeIsNeverPaidTwice) {
  const struct {
    json slot;
    int idx;
  } cases[] = {{json("text"), 0},
               {json::array(), 0},
               {json{{"idx", 3}}, 3},
               {json{{"idx", 3}, {"time", "yesterday"}}, 3},
               {json{{"idx", 3}, {"time", nullptr}}, 3},
               {json{{"idx", 3}, {"time", 1e308}}, 3},
               {json{{"idx", 3}, {"time", -1e308}}, 3},
               {json{{"idx", 3}, {"time", json::array({1})}}, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot.dump());
    at(MARCH_10 + 12 * HOUR);
    store().setSaveData(json::array());
    storeLog(c.slot);
    EXPECT_EQ(claim()->get<bool>(BatchParameterType::RESULT), false);
    EXPECT_TRUE(attachments().empty());
    EXPECT_EQ(log(), (json{{"idx", c.idx}, {"time", MARCH_10 + 12 * HOUR}}));
    // The refused claim has stored today's time, so from the next date the log works again and
    // pays day idx + 1: day 4 after a 3, day 1 after a 0.
    at(MARCH_10 + DAY + HOUR);
    EXPECT_EQ(claim()->get<int>(DailyRewardParam::DAY), c.idx + 1);
  }
}

TEST_F(DailyBonusTest, ATableThatCannotBeUsedClaimsNothing) {
  json shipped = json::parse(shippedText("assets/KO/json/", "DailyRewardData.json").substr(3));
  json unknownCode = shipped;
  // Entry 3 is day 4, while the claim would be for day 1. It must still fail, so the table is
  // checked as a whole before anything is paid. The same goes for the completion reward below.
  unknownCode["DailyReward"][3]["code"] = "MN09999";
  json shortTable = shipped;
  // Removes the last entry and leaves 29, one short of a full cycle.
  shortTable["DailyReward"].erase(29);
  json unknownCompletion = shipped;
  unknownCompletion["MonthlyReward"]["code"] = "XX";
  for (const std::string& text : {std::string("not json"), unknownCode.dump(), shortTable.dump(), unknownCompletion.dump()}) {
    SCOPED_TRACE(text.substr(0, 40));
    useTable(text);
    EXPECT_EQ(claim()->get<bool>(BatchParameterType::RESULT), false);
    EXPECT_TRUE(store().letters().empty());
    // Nothing is logged either, so the day is not used up by a claim that paid nothing.
    EXPECT_TRUE(log().is_null());
    EXPECT_EQ(popups()->numChildren(), 0);
  }
}

TEST_F(DailyBonusTest, AClaimQueuesTheCalendarOfTheDay) {
  claim();
  const auto calendar = topPopup<DailyBonusPopup>();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->day(), 1);
}

TEST_F(DailyBonusTest, TheCalendarStampsTheDaysBeforeAndPressesTheDayThenNamesItsReward) {
  claim();
  // The day comes from the constructor and not from the log, so day 30 can be shown after a single
  // claim.
  const auto calendar = open(std::make_shared<DailyBonusPopup>(30));
  const auto& cells = calendar->cells();
  ASSERT_EQ(cells.size(), 30u);
  for (int day = 1; day <= 30; ++day) EXPECT_TRUE(cells[static_cast<std::size_t>(day - 1)]->received()) << day;
  EXPECT_FLOAT_EQ(cells[0]->x(), 0);
  // Entry 7 lies one cell to the right and one down, which means six cells to a row: 7 = 1 * 6 +
  // 1.
  EXPECT_FLOAT_EQ(cells[7]->x(), cells[0]->width());
  EXPECT_FLOAT_EQ(cells[7]->y(), cells[0]->height());
  const auto stamp = cells[29]->findChildByID("stamp");
  // The stamp of the day is still shrinking here, between its start scale and 1. Once its time has
  // passed it rests at 1 and the reward popup is up.
  EXPECT_LT(stamp->scaleX(), DailyBonusDP::STAMP_START_SCALE);
  EXPECT_GT(stamp->scaleX(), 1);
  advance(DailyBonusDP::STAMP_TIME);
  EXPECT_FLOAT_EQ(stamp->scaleX(), 1);
  EXPECT_NE(topPopup<DailyRewardPopup>(), nullptr);
}

TEST_F(DailyBonusTest, OnDayOneNoCellIsStampedBeforeItsOwn) {
  claim();
  // Built but not opened yet: the constructor stamps the days before the given one, and day 1 has
  // none. Opening the popup then stamps the day itself.
  const auto calendar = std::make_shared<DailyBonusPopup>(1);
  for (const auto& cell : calendar->cells()) EXPECT_FALSE(cell->received());
  open(calendar);
  EXPECT_TRUE(calendar->cells()[0]->received());
  for (std::size_t i = 1; i < calendar->cells().size(); ++i) EXPECT_FALSE(calendar->cells()[i]->received());
}

}  // namespace
}  // namespace velku::test
