/*
 * Shows a notice whose picture is fetched from the web while the popup can already be used. The
 * constructor starts the request and shares a PendingLoad with the reply handler, which looks
 * there to learn whether the popup still exists. An arriving picture is put into the holder.
 * Touches on the picture, the check box and the close button come through one listener, which
 * tells them apart by their target.
 */
#include "view/ui/popup/NoticePopup.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "data/storage/DataLinkageManager.h"
#include "platform/core/Logger.h"
#include "platform/core/WallClock.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/native/SystemBrowser.h"
#include "platform/net/UrlLoader.h"
#include "util/LogTag.h"

namespace velku {

NoticePopup::NoticePopup(std::string imgURL, std::string linkURL)
    : AbstractPopup(LAYOUT), imgURL_(std::move(imgURL)), linkURL_(std::move(linkURL)) {
  if (const auto check = findChildByID("checkIcon")) {
    // The mark starts hidden and takes no touches, so that a tap on it can reach the "checkBox"
    // whose name onTouch compares.
    check->setVisible(false);
    check->setTouchable(false);
  }
  addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) {
    onTouch(static_cast<platform::TouchEvent&>(event));
  });
  // Without an address pending_ stays null, which is why the destructor and onDispose test it
  // first.
  if (imgURL_.empty()) return;
  pending_ = std::make_shared<PendingLoad>(PendingLoad{this});
  platform::loadUrl(imgURL_, {}, [pending = pending_](platform::HttpReply reply) {
    if (!pending->popup) return;
    if (!reply.ok) {
      platform::logWarning(LogTag::USER_INTERFACE, "notice picture not loaded: " + reply.error);
      return;
    }
    pending->popup->onPicture(reply.body);
  });
}

NoticePopup::~NoticePopup() {
  if (pending_) pending_->popup = nullptr;
}

void NoticePopup::onPicture(const std::string& bytes) {
  const auto holder = findChildByID("imgHolder");
  texture_ = platform::Texture::fromMemory(bytes.data(), bytes.size());
  // Bytes that do not make a texture leave the holder empty.
  if (!holder || !texture_) return;
  picture_ = std::make_shared<platform::Image>(texture_);
  picture_->setName("noticeImage");
  holder->addChild(picture_);
}

void NoticePopup::onTouch(platform::TouchEvent& event) {
  if (event.getTouch(this, platform::TouchPhase::ENDED) == nullptr) return;
  const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
  if (target == nullptr) return;
  // The picture is known by its address, the controls by their names. Without a link a tap on the
  // picture goes on to the name tests, and "noticeImage" matches neither.
  if (picture_ && target == picture_.get() && !linkURL_.empty()) {
    platform::SystemBrowser::getInstance().open(linkURL_);
  } else if (target->name() == "checkBox") {
    toggleCheck();
  } else if (target->name() == "closeBtn") {
    back();
  }
}

void NoticePopup::toggleCheck() {
  const auto check = findChildByID("checkIcon");
  if (!check) return;
  check->setVisible(!check->visible());
  // The mark has already been switched here, so "check" holds the new state: 1 when the mark now
  // shows, 0 when it is hidden.
  const nlohmann::json choice = {{"time", platform::wallClock().nowMs()}, {"check", check->visible() ? 1 : 0}};
  DataLinkageManager::getInstance().findModule("local")->save(SLOT, choice);
}

void NoticePopup::onDispose() {
  if (pending_) pending_->popup = nullptr;
  pending_.reset();
  picture_.reset();
  texture_.reset();
  AbstractPopup::onDispose();
}

}  // namespace velku
