#include "view/ui/quest/HelpMsgPopup.h"

#include "data/asset/SWFDomains.h"
#include "platform/display/Image.h"

namespace velku {

HelpMsgPopup::HelpMsgPopup(QuestCondPtr cond) : TapToClosePopup(LAYOUT), cond_(std::move(cond)) {
  // A tap on the picture reaches the panel beneath it, which closes the popup.
  if (const auto holder = findChildByID("imgHolder"); holder && picture_.show(*holder, SWFDomains::HOW_TO_IMAGE, cond_->helpImg()))
    picture_.image()->setTouchable(false);
}

void HelpMsgPopup::onDispose() {
  picture_.release();
  TapToClosePopup::onDispose();
}

}  // namespace velku
