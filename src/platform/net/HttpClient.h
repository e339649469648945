#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Singleton.h"

namespace platform {

struct HttpLimits {
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{15000};
  std::size_t maxReplyBytes = 8 * 1024 * 1024;
};

struct HttpReply {
  bool ok = false;  // a complete 2xx reply within the limits
  long status = 0;  // the HTTP status, 0 when none arrived
  std::string body;
  std::string error;  // why it failed, for the log
};

// HTTP GET on libcurl, run on one worker thread that serves any number of open requests at once.
// Each request is answered exactly once, on the main thread, by MainThreadQueue::drain(), never
// inside get(). Only http and https are fetched, redirects included. Dropping the client (at exit,
// or a test's reset) cancels open requests without answering them.
class HttpClient : public Singleton<HttpClient> {
 public:
  using Handler = std::function<void(HttpReply)>;

  ~HttpClient();

  void get(const std::string& url, Handler handler);

  void setLimits(const HttpLimits& limits);
  HttpLimits limits() const;

 private:
  friend class Singleton<HttpClient>;
  HttpClient();

  struct Worker;
  std::unique_ptr<Worker> worker_;
};

// The url with the variables appended to its query, names and values percent-encoded.
std::string withQuery(const std::string& url, const std::vector<std::pair<std::string, std::string>>& variables);

}  // namespace platform
