/*
 * Fetches addresses with curl's multi interface on a single worker thread. A request is built on
 * the caller's thread, queued under a mutex, moved into the worker's own map and, once done,
 * turned into a reply that is posted to the main thread's queue. Requests that cannot start are
 * answered through the same queue, so a handler never runs inside get().
 */
#include "platform/net/HttpClient.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/WebAddress.h"

namespace platform {

namespace {

constexpr long MAX_REDIRECTS = 5;

// One request with all that curl points into while it runs. It lives behind a unique_ptr because
// curl keeps the addresses of the object and its error buffer, which must not move.
struct Transfer {
  CURL* easy = nullptr;
  std::string url;
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
  HttpClient::Handler handler;
  MainThreadQueue::BackgroundJob running;

  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
  }
};

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* userData) {
  auto* transfer = static_cast<Transfer*>(userData);
  const std::size_t bytes = size * count;
  // Checked before appending, so the body never exceeds the limit: with a limit of 100 and 90
  // bytes held, a block of 20 is refused whole. The flag later tells this stop from other write
  // errors.
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// Without a curl handle the transfer comes back with a null easy, still holding the handler so
// that the caller can answer it.
std::unique_ptr<Transfer> makeTransfer(const std::string& url, const HttpLimits& limits, HttpClient::Handler handler) {
  auto transfer = std::make_unique<Transfer>();
  transfer->url = url;
  transfer->maxBytes = limits.maxReplyBytes;
  transfer->handler = std::move(handler);
  CURL* easy = transfer->easy = curl_easy_init();
  if (easy == nullptr) return transfer;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  // Keeps curl from using signals for its timeouts, which do not suit a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
  // Ends the transfer early when the server announces a larger size; collectBody counts what
  // really arrives.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxReplyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  return transfer;
}

HttpReply replyOf(Transfer& transfer, CURLcode result) {
  HttpReply reply;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &reply.status);
  // The size comes first, because a stop by collectBody also shows up as a curl error and would
  // get a less useful text.
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    reply.error = "reply larger than " + std::to_string(transfer.maxBytes) + " bytes";
  } else if (result != CURLE_OK) {
    reply.error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(result);
  } else if (reply.status < 200 || reply.status > 299) {
    reply.error = "HTTP status " + std::to_string(reply.status);
  } else {
    reply.ok = true;
    reply.body = std::move(transfer.body);
  }
  return reply;
}

// The weak pointer is tested when the queued job runs, not when it is posted, so an answer still
// queued when the client goes is dropped.
void answerLater(const std::weak_ptr<int>& alive, HttpClient::Handler handler, HttpReply reply) {
  MainThreadQueue::instance().post([alive, handler = std::move(handler), reply = std::move(reply)]() mutable {
    if (!alive.expired()) handler(std::move(reply));
  });
}

}  // namespace

// The mutex guards limits, incoming and stopping. The running map needs no lock: only the worker
// thread uses it, and the destructor touches it after the join.
struct HttpClient::Worker {
  Worker() : multi(curl_multi_init()) {}

  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    // Wakes the thread from its poll so the join need not wait for the timeout. After it, handles
    // leave the multi handle before their transfers free them, and the multi handle goes last.
    curl_multi_wakeup(multi);
    if (thread.joinable()) thread.join();
    for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
    running.clear();
    incoming.clear();
    curl_multi_cleanup(multi);
  }

  void add(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(transfer));
      // The thread starts with the first request, so an unused client has none.
      if (!thread.joinable()) thread = std::thread([this] { run(); });
    }
    curl_multi_wakeup(multi);
  }

  void run() {
    for (;;) {
      {
        std::lock_guard lock(mutex);
        if (stopping) return;
        for (auto& transfer : incoming) {
          curl_multi_add_handle(multi, transfer->easy);
          running.emplace(transfer->easy, std::move(transfer));
        }
        incoming.clear();
      }
      int active = 0;
      curl_multi_perform(multi, &active);
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &queued))
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
      // Sleeps until there is network activity, a wakeup from add() or the destructor, or one
      // second has passed.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }

  void finish(CURL* easy, CURLcode result) {
    curl_multi_remove_handle(multi, easy);
    // The extracted node owns the transfer to the end of this function, so its curl handle is
    // still valid when replyOf reads the status.
    auto node = running.extract(easy);
    Transfer& transfer = *node.mapped();
    answerLater(alive, std::move(transfer.handler), replyOf(transfer, result));
  }

  CURLM* multi;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
  mutable std::mutex mutex;
  HttpLimits limits;
  std::vector<std::unique_ptr<Transfer>> incoming;
  bool stopping = false;
  std::map<CURL*, std::unique_ptr<Transfer>> running;  // the worker thread's own
  std::thread thread;
};

HttpClient::HttpClient() {
  static std::once_flag curlReady;
  // Global setup must come before the other curl calls and runs once per process, even if the
  // client is created again.
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  worker_ = std::make_unique<Worker>();
}

HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, Handler handler) {
  if (!isWebAddress(url)) {
    answerLater(worker_->alive, std::move(handler), HttpReply{.error = "not an http or https address"});
    return;
  }
  auto transfer = makeTransfer(url, limits(), std::move(handler));
  if (transfer->easy == nullptr) {
    answerLater(worker_->alive, std::move(transfer->handler), HttpReply{.error = "cannot start a transfer"});
    return;
  }
  worker_->add(std::move(transfer));
}

void HttpClient::setLimits(const HttpLimits& limits) {
  std::lock_guard lock(worker_->mutex);
  worker_->limits = limits;
}

HttpLimits HttpClient::limits() const {
  std::lock_guard lock(worker_->mutex);
  return worker_->limits;
}

std::string withQuery(const std::string& url, const std::vector<std::pair<std::string, std::string>>& variables) {
  auto escaped = [](const std::string& text) {
    char* encoded = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string result = encoded != nullptr ? encoded : "";
    curl_free(encoded);
    return result;
  };
  std::string result = url;
  char separator = url.find('?') == std::string::npos ? '?' : '&';
  for (const auto& [name, value] : variables) {
    result += separator;
    result += escaped(name) + "=" + escaped(value);
    separator = '&';
  }
  return result;
}

}  // namespace platform
