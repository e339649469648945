/*
 * Puts durations and local clock times into Korean words.
 */
#include "util/TimeUtil.h"

#include <cmath>
#include <ctime>

#include "platform/core/Numbers.h"

namespace velku {

std::string TimeUtil::create(double seconds, bool isShort) {
  const auto total = platform::clampToInt<std::int64_t>(std::floor(seconds));
  // Anything below one second, negative values included, ends here.
  if (total <= 0) return "0초";
  // Each remainder strips the larger units first: 90061 seconds is 1 day, 1 hour, 1 minute and 1
  // second.
  const std::int64_t days = total / 86400;
  const std::int64_t hours = total % 86400 / 3600;
  const std::int64_t minutes = total % 3600 / 60;
  const std::int64_t secs = total % 60;

  std::string text;
  if (days != 0) text += std::to_string(days) + "일";
  if (hours != 0) {
    text += std::to_string(hours) + "시간";
    // Stops only after hours that were written: 86707 seconds has none, so even the short form
    // reads "1일5분7초".
    if (isShort && days != 0) return text;
  }
  if (minutes != 0) {
    text += std::to_string(minutes) + "분";
    if (isShort && hours != 0) return text;
  }
  if (secs != 0) text += std::to_string(secs) + "초";
  return text;
}

std::string TimeUtil::getTimeString(std::int64_t epochMs) {
  const std::time_t moment = static_cast<std::time_t>(epochMs / 1000);
  std::tm local{};
  localtime_r(&moment, &local);
  const int hour = local.tm_hour;
  // Midnight hour is 12 in the morning: 0:30 reads "오전 12시 30분".
  const char* word = hour < 12 ? "오전" : "오후";
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  const int shown = hour % 12 == 0 ? 12 : hour % 12;
  return std::string(word) + " " + std::to_string(shown) + "시 " + std::to_string(local.tm_min) + "분";
}

}  // namespace velku
