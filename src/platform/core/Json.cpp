#include "platform/core/Json.h"

namespace platform {

nlohmann::json parseJson(std::string_view text) {
  bool tooDeep = false;
  // The parser itself keeps its own stack; dropping every value below the limit keeps the
  // result shallow, and the flag turns the whole text down.
  nlohmann::json parsed = nlohmann::json::parse(
      text,
      [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= MAX_JSON_DEPTH) tooDeep = true;
        return !tooDeep;
      },
      false);
  if (tooDeep) return nlohmann::json(nlohmann::json::value_t::discarded);
  return parsed;
}

}  // namespace platform
