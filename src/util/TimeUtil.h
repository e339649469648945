#pragma once

#include <cstdint>
#include <string>

namespace velku {

// Durations and clock times in Korean words.
class TimeUtil {
 public:
  // "1일1시간1분1초"; parts that are 0 are left out, "0초" when nothing is left. The short form
  // stops after the hours when there are days, and after the minutes when there are hours.
  static std::string create(double seconds, bool isShort = false);
  // The local time of day of the moment, e.g. "오전 9시 5분", "오후 12시 30분", "오전 12시 0분" at midnight.
  static std::string getTimeString(std::int64_t epochMs);
};

}  // namespace velku
