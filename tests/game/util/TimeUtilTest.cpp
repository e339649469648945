/*
 * Checks durations written in Korean words and clock times written on a twelve-hour clock with
 * morning and afternoon words. Clock times depend on the process's time zone, so those tests run
 * on a fixture that switches it to UTC and restores it afterwards.
 */
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "util/TimeUtil.h"

namespace velku {
namespace {

TEST(TimeUtil, DurationInWordsFullAndShort) {
  struct Case {
    double seconds;
    std::string full;
    std::string shortForm;
  };
  const int day = 86400, hour = 3600, minute = 60;
  // The short form shortens where there are hours: a day with hours drops minutes and seconds, and
  // hours with minutes drop the seconds. One day, 5 minutes and 3 seconds has no hours and stays
  // whole. 1e300 is held at the largest 64-bit second count.
  const Case cases[] = {
      {day + hour + minute + 1, "1일1시간1분1초", "1일1시간"},
      {hour + minute + 1, "1시간1분1초", "1시간1분"},
      {day + minute, "1일1분", "1일1분"},
      {day + 5 * minute + 3, "1일5분3초", "1일5분3초"},
      {minute + 1, "1분1초", "1분1초"},
      {2 * hour, "2시간", "2시간"},
      {0, "0초", "0초"},
      {-10, "0초", "0초"},
      {-1e300, "0초", "0초"},
      {1e300, "106751991167300일15시간30분7초", "106751991167300일15시간"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeUtil::create(c.seconds), c.full) << c.seconds;
    EXPECT_EQ(TimeUtil::create(c.seconds, true), c.shortForm) << c.seconds;
  }
}

class ClockTime : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied because the pointer from getenv may not survive the setenv below. tzset
    // then makes the C library take up the new zone.
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  void TearDown() override {
    if (savedTz_.empty())
      ::unsetenv("TZ");
    else
      ::setenv("TZ", savedTz_.c_str(), 1);
    ::tzset();
  }
  // Milliseconds since the epoch, on its first day in UTC: at(9, 5) is 32,700 s, or 32,700,000 ms.
  static std::int64_t at(int hour, int minute) { return (hour * 3600LL + minute * 60LL) * 1000; }

 private:
  std::string savedTz_;
};

TEST_F(ClockTime, MorningAndAfternoonWordsWithTwelveHourClock) {
  EXPECT_EQ(TimeUtil::getTimeString(at(9, 5)), "오전 9시 5분");
  EXPECT_EQ(TimeUtil::getTimeString(at(12, 30)), "오후 12시 30분");
  EXPECT_EQ(TimeUtil::getTimeString(at(23, 0)), "오후 11시 0분");
  EXPECT_EQ(TimeUtil::getTimeString(at(13, 59)), "오후 1시 59분");
}

TEST_F(ClockTime, MidnightHourIsTwelveInTheMorning) {
  EXPECT_EQ(TimeUtil::getTimeString(at(0, 0)), "오전 12시 0분");
  EXPECT_EQ(TimeUtil::getTimeString(at(0, 45)), "오전 12시 45분");
}

}  // namespace
}  // namespace velku
