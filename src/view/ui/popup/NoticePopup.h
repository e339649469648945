#pragma once

#include <memory>
#include <string>

#include "view/ui/AbstractPopup.h"

namespace platform {
class Image;
class Texture;
class TouchEvent;
}  // namespace platform

namespace velku {

// The start-up notice: a picture from the web (a tap on it opens the link, when there is one), a
// check box whose every toggle is saved under "show_notice", and a close button. Without a
// picture the holder stays empty and the rest still works.
class NoticePopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "notice_config.json";
  static constexpr const char* SLOT = "show_notice";

  explicit NoticePopup(std::string imgURL, std::string linkURL = {});
  ~NoticePopup() override;

 protected:
  void onDispose() override;

 private:
  void onPicture(const std::string& bytes);
  void onTouch(platform::TouchEvent& event);
  void toggleCheck();

  std::string imgURL_;
  std::string linkURL_;
  // The request's way back to the popup; emptied when the popup goes, so a late reply is dropped.
  struct PendingLoad {
    NoticePopup* popup;
  };
  std::shared_ptr<PendingLoad> pending_;
  std::shared_ptr<platform::Texture> texture_;
  std::shared_ptr<platform::Image> picture_;
};

}  // namespace velku
