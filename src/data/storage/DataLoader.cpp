/*
 * Turns a file or a web page into JSON or text and reports it to the caller's callback and, on
 * success, to LOAD_COMPLETE listeners. File reads do all of this within the call. A web read does
 * it in a reply closure that also keeps the loader alive.
 */
#include "data/storage/DataLoader.h"

#include <exception>
#include <memory>

#include "data/event/DataLoaderEvent.h"
#include "platform/core/Json.h"
#include "platform/core/Logger.h"
#include "platform/storage/FileStorage.h"
#include "util/LogTag.h"

namespace velku {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Cuts the mark only at the very start; a text reader would otherwise get its three bytes as part
// of the content.
std::string withoutByteOrderMark(std::string text) {
  if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
  return text;
}

// A callback that throws must not take the caller's frame down with it.
template <class Callback, class Value>
void answer(const Callback& callback, const Value& value, const std::string& source) {
  // Calling an empty std::function would throw bad_function_call and be logged as a failure of the
  // user.
  if (!callback) return;
  try {
    callback(value);
  } catch (const std::exception& error) {
    platform::logError(LogTag::DATA_LOAD, "reading " + source + " failed in its user: " + error.what());
  }
}

}  // namespace

std::optional<nlohmann::json> DataLoader::readJsonFile(const std::string& path) {
  const auto text = platform::readFile(path);
  // An unreadable file gets the same discarded value as bad JSON, so one test below covers both;
  // text then tells them apart in the log.
  nlohmann::json parsed = text ? platform::parseJson(withoutByteOrderMark(*text))
                               : nlohmann::json(nlohmann::json::value_t::discarded);
  if (parsed.is_discarded()) {
    platform::logError(LogTag::DATA_LOAD, "json file not loaded : " + path + (text ? " (not JSON)" : " (cannot read)"));
    return std::nullopt;
  }
  platform::logInfo(LogTag::DATA_LOAD, "json file loaded : " + path);
  return parsed;
}

void DataLoader::loadJsonFromFile(const std::string& path, JsonCallback callback) {
  const auto parsed = readJsonFile(path);
  if (!parsed) {
    answer(callback, nlohmann::json::object(), path);
    return;
  }
  answer(callback, *parsed, path);
  sendLoadComplete(*parsed);
}

void DataLoader::loadTextFromFile(const std::string& path, TextCallback callback) {
  const auto text = platform::readFile(path);
  if (!text) {
    platform::logError(LogTag::DATA_LOAD, "text file not loaded : " + path);
    answer(callback, std::string(), path);
    return;
  }
  const std::string content = withoutByteOrderMark(*text);
  answer(callback, content, path);
  sendLoadComplete(content);
}

void DataLoader::loadJsonFromWebpage(const std::string& url, const nlohmann::json& vars, JsonCallback callback) {
  // Null when no shared_ptr owns the loader: the callback is still answered, but no LOAD_COMPLETE
  // is sent.
  auto self = std::static_pointer_cast<DataLoader>(weak_from_this().lock());
  platform::loadUrl(url, urlVariables(vars), [self, url, callback = std::move(callback)](platform::HttpReply reply) {
    if (reply.ok) {
      const nlohmann::json parsed = replyObject(reply.body);
      if (!parsed.is_discarded()) {
        // Listeners hear of a web reply before the callback runs; the file reads call back first.
        if (self) self->sendLoadComplete(parsed);
        platform::logInfo(LogTag::DATA_LOAD, "webpage called : " + url);
        answer(callback, parsed, url);
        return;
      }
      // A reply that came but holds no object joins the failure path below, with this as its
      // error.
      reply.error = "the reply is not a JSON object";
    }
    platform::logWarning(LogTag::DATA_LOAD, "webpage called : " + url + "(IOError - " + reply.error + ")");
    answer(callback, nlohmann::json::object(), url);
  });
}

nlohmann::json DataLoader::replyObject(std::string_view body) {
  nlohmann::json parsed = platform::parseJson(body);
  // Arrays, numbers and null parse well but are discarded too, so the caller has one thing to
  // test.
  return parsed.is_object() ? parsed : nlohmann::json(nlohmann::json::value_t::discarded);
}

platform::UrlVariables DataLoader::urlVariables(const nlohmann::json& vars) {
  platform::UrlVariables variables;
  if (!vars.is_object()) return variables;
  // {"id": 7, "name": "a"} gives id=7 and name=a; dump() alone would put quotes round the a.
  for (const auto& [name, value] : vars.items())
    variables.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
  return variables;
}

void DataLoader::sendLoadComplete(const nlohmann::json& data) {
  DataLoaderEvent event(DataLoaderEvent::LOAD_COMPLETE, data);
  dispatchEvent(event);
}

}  // namespace velku
