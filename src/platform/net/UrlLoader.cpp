/*
 * Sends an address either to the HTTP client or to a blocking file read. The file's reply is ready
 * at once but still goes through the main-thread queue, so both routes answer after the call has
 * returned.
 */
#include "platform/net/UrlLoader.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageRoots.h"

namespace platform {

void loadUrl(const std::string& address, const UrlVariables& variables, HttpClient::Handler done) {
  if (!StorageRoots::isRooted(address)) {
    HttpClient::getInstance().get(withQuery(address, variables), std::move(done));
    return;
  }
  HttpReply reply;
  if (auto content = readFile(address)) {
    reply.ok = true;
    reply.body = std::move(*content);
  } else {
    reply.error = "cannot read the file";
  }
  MainThreadQueue::instance().post([done = std::move(done), reply = std::move(reply)]() mutable { done(std::move(reply)); });
}

}  // namespace platform
