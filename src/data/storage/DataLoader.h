#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/events/EventDispatcher.h"
#include "platform/net/UrlLoader.h"

namespace velku {

// Reads one data file or one JSON web page; make one for each read (with std::make_shared when
// it asks a web page, so that it lives until the reply) and drop it afterwards. Every read calls
// back exactly once with an object: the one read, or an empty one when the file or page could
// not be had or was not JSON (a web page: not a JSON object), logged under "data_load". LOAD_COMPLETE
// follows only a success.
class DataLoader : public platform::EventDispatcher {
 public:
  using JsonCallback = std::function<void(const nlohmann::json&)>;
  using TextCallback = std::function<void(const std::string&)>;

  // Reads and parses a JSON file by address; nullopt (logged) when it cannot be read or is not JSON.
  static std::optional<nlohmann::json> readJsonFile(const std::string& path);
  // Reads a file by address ("app:/...", "app-storage:/..."); answers within the call.
  void loadJsonFromFile(const std::string& path, JsonCallback callback = {});
  void loadTextFromFile(const std::string& path, TextCallback callback = {});
  // GET with each member of `vars` (null for none) as a URL variable; answers later, on the main
  // thread. An address without a configured host answers the empty object without a request.
  void loadJsonFromWebpage(const std::string& url, const nlohmann::json& vars, JsonCallback callback);

  // A web page's text as the object it holds; discarded when it is no JSON object.
  static nlohmann::json replyObject(std::string_view body);
  // The members of a flat object as URL variables, texts as they are, other values as JSON text.
  static platform::UrlVariables urlVariables(const nlohmann::json& vars);

 private:
  void sendLoadComplete(const nlohmann::json& data);
};

}  // namespace velku
