/*
 * Checks an address, fetches it and hands the caller a texture or null, with every path ending in
 * a call to done.
 */
#include "util/WebPicture.h"

#include "platform/core/WebAddress.h"
#include "platform/display/Texture.h"
#include "platform/net/HttpClient.h"
#include "util/LogTag.h"
#include "util/Logger.h"

namespace velku {

void WebPicture::load(const std::string& url, Done done) {
  if (!platform::isWebAddress(url)) {
    // An empty address also gets null, but without a log line.
    if (!url.empty()) Logger::writeLog(LogTag::GENERAL, "a friend picture address that is not http or https is not loaded");
    return done(nullptr);
  }
  platform::HttpClient::getInstance().get(url, [done = std::move(done)](platform::HttpReply reply) {
    std::shared_ptr<platform::Texture> picture;
    // The size is tested before decoding, so an oversized body is never decoded; exactly 524288
    // bytes still pass.
    if (reply.ok && reply.body.size() <= MAX_PICTURE_BYTES) picture = platform::Texture::fromMemory(reply.body.data(), reply.body.size());
    // Bytes that are no picture give an empty texture.
    if (picture && picture->width() <= 0) picture.reset();
    if (!picture)
      Logger::writeLog(LogTag::GENERAL, "the friend picture could not be loaded: " +
                                            (reply.ok ? std::string("not a picture or too large") : reply.error));
    done(std::move(picture));
  });
}

}  // namespace velku
