#include "data/storage/SaveFileReader.h"

#include "platform/core/Json.h"

namespace velku {

namespace {

enum class ValueRead { Read, Unreadable, Malformed };

// Walks the top level of an object's text, member by member, without reading the values: it only
// finds where each one ends, counting brackets outside strings, so any nesting costs no stack.
class TopLevelScanner {
 public:
  explicit TopLevelScanner(std::string_view text) : text_(text) {}

  bool take(char expected) {
    skipSpace();
    if (at_ >= text_.size() || text_[at_] != expected) return false;
    ++at_;
    return true;
  }
  bool atEnd() {
    skipSpace();
    return at_ == text_.size();
  }
  // The text of the next string, quotes included; empty when there is none.
  std::string_view string() {
    skipSpace();
    const std::size_t start = at_;
    if (at_ >= text_.size() || text_[at_] != '"' || !skipString()) return {};
    return text_.substr(start, at_ - start);
  }
  // The text of the next value; empty when it does not end.
  std::string_view value() {
    skipSpace();
    const std::size_t start = at_;
    std::size_t depth = 0;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        if (!skipString()) return {};
        if (depth == 0) break;
        continue;
      }
      if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (depth == 0) break;
        if (--depth == 0) {
          ++at_;
          break;
        }
      } else if (depth == 0 && (c == ',' || isSpace(c))) {
        break;
      }
      ++at_;
    }
    return depth == 0 ? text_.substr(start, at_ - start) : std::string_view();
  }

 private:
  static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  void skipSpace() {
    while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
  }
  // From an opening quote to just past its closing one.
  bool skipString() {
    for (++at_; at_ < text_.size(); ++at_) {
      if (text_[at_] == '\\') {
        ++at_;
      } else if (text_[at_] == '"') {
        ++at_;
        return true;
      }
    }
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

ValueRead readValue(std::string_view text, nlohmann::json& value) {
  bool tooDeep = false;
  try {
    value = nlohmann::json::parse(text, [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
      const bool opens =
          event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
      // The slot's value is one level below the file's object.
      if (opens && depth + 1 >= platform::MAX_JSON_DEPTH) tooDeep = true;
      return !tooDeep;
    });
  } catch (const nlohmann::json::out_of_range&) {
    return ValueRead::Unreadable;
  } catch (const nlohmann::json::exception&) {
    return ValueRead::Malformed;
  }
  return tooDeep ? ValueRead::Unreadable : ValueRead::Read;
}

std::optional<SaveFileSlots> readSlotBySlot(std::string_view text) {
  TopLevelScanner scan(text);
  SaveFileSlots read;
  if (!scan.take('{')) return std::nullopt;
  if (!scan.take('}')) {
    do {
      const nlohmann::json key = platform::parseJson(scan.string());
      if (!key.is_string() || !scan.take(':')) return std::nullopt;
      nlohmann::json value;
      switch (readValue(scan.value(), value)) {
        case ValueRead::Malformed:
          return std::nullopt;
        case ValueRead::Unreadable:
          read.slots.erase(key.get<std::string>());
          read.unreadable.push_back(key.get<std::string>());
          break;
        case ValueRead::Read:
          read.slots[key.get<std::string>()] = std::move(value);
          break;
      }
    } while (scan.take(','));
    if (!scan.take('}')) return std::nullopt;
  }
  if (!scan.atEnd()) return std::nullopt;
  return read;
}

}  // namespace

std::optional<SaveFileSlots> readSaveFileText(std::string_view text) {
  nlohmann::json whole = platform::parseJson(text);
  if (whole.is_object()) return SaveFileSlots{std::move(whole), {}};
  if (!whole.is_discarded()) return std::nullopt;
  return readSlotBySlot(text);
}

}  // namespace velku
