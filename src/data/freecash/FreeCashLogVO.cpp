/*
 * Turns one loosely typed server entry into a reward record, and the record back into a reduced
 * JSON form that writes both flags as 1 or 0.
 */
#include "data/freecash/FreeCashLogVO.h"

#include <cmath>
#include <cstdlib>

#include "data/vo/ValueConversion.h"
#include "platform/core/Numbers.h"

namespace velku {

FreeCashLogVO::FreeCashLogVO(const nlohmann::json& entry)
    : rewardKey_(vo::readText(entry, "reward_key")),
      adCompany_(vo::readText(entry, "ad_com")),
      amounts_(quantity(vo::field(entry, "quantity"))),
      done_(truth(vo::field(entry, "Finish_Log"))),
      result_(truth(vo::field(entry, "result"))) {}

bool FreeCashLogVO::truth(const nlohmann::json& value) {
  if (value.is_null()) return false;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  // Only the length of the text counts, so "0" reads as true.
  if (value.is_string()) return !value.get<std::string>().empty();
  // Lists and objects arrive here, even empty ones.
  return true;
}

std::int32_t FreeCashLogVO::quantity(const nlohmann::json& value) {
  double number = 0;
  if (value.is_number()) {
    number = value.get<double>();
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "12abc" leaves strtod short of the end and pays 0, while
    // "12.9" passes and pays 12.
    if (text.empty() || end != text.c_str() + text.size()) return 0;
  }
  // strtod also accepts "inf" and "nan", which are stopped here. Null, booleans, lists and objects
  // still hold the initial 0.
  if (!std::isfinite(number) || number <= 0) return 0;
  return platform::clampToInt<std::int32_t>(std::trunc(number));
}

nlohmann::json FreeCashLogVO::saveVO() const {
  return {{"reward_key", rewardKey_}, {"Finish_Log", done_ ? 1 : 0}, {"ad_com", adCompany_}, {"result", result_ ? 1 : 0}};
}

}  // namespace velku
