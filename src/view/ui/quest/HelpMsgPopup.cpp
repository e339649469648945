#include "view/ui/quest/HelpMsgPopup.h"

#include "data/asset/SWFDomains.h"

namespace velku {

HelpMsgPopup::HelpMsgPopup(QuestCondPtr cond) : TapToClosePopup(LAYOUT), cond_(std::move(cond)) {
  if (const auto holder = findChildByID("imgHolder")) picture_.show(*holder, SWFDomains::HOW_TO_IMAGE, cond_->helpImg());
}

void HelpMsgPopup::onDispose() {
  picture_.release();
  TapToClosePopup::onDispose();
}

}  // namespace velku
