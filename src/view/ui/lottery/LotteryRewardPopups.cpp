/*
 * Builds two views of lottery prizes: a popup for a single prize with its text and picture, and a
 * row of panels that differ by rarity. The single popup fills its layout once in the constructor
 * and keeps its texture hold until disposal. The list popup passes each prize to panelFor and adds
 * the resulting panel to its lister. Layout children are looked up by id, and a part whose child
 * is not found is skipped.
 */
#include "view/ui/lottery/LotteryRewardPopups.h"

#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/vo/RarityConstants.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"

namespace velku {

const LvUpRewardDP::Look GreenLotteryRewardDP::LOOK{"green_lvup_reward_dp.json", SWFDomains::SHOP_ITEM_DP, "_DP.png", true};
const LvUpRewardDP::Look PurpleLotteryRewardDP::LOOK{"purple_lvup_reward_dp.json", SWFDomains::SHOP_ITEM_DP, "_DP.png", true};

LotteryRewardPopup::LotteryRewardPopup(const ItemPtr& item) : TapToClosePopup(LAYOUT) {
  if (const auto number = std::dynamic_pointer_cast<UILabel>(findChildByID("rewardNumberTf"))) number->setText("");
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID("rewardTf"))) {
    // Currency and other items differ only in the text key; both texts get the count as {1} and
    // the name as {2}.
    const bool currency = item->type() == "currency";
    label->setText(TextDataManager::getInstance().getText(currency ? CURRENCY_TEXT : ITEM_TEXT,
                                                          {{"{1}", item->cnt()}, {"{2}", item->name()}}));
  }
  if (const auto holder = findChildByID("dpHolder")) {
    picture_.emplace(SWFDomains::SHOP_ITEM_DP, item->code() + "_DP.png");
    if (const auto texture = picture_->texture()) {
      auto image = std::make_shared<platform::Image>(texture);
      // A pivot at half the size centres the image on the origin of the holder.
      image->setPivotX(image->width() / 2);
      image->setPivotY(image->height() / 2);
      image->setTouchable(false);
      holder->addChild(image);
    }
  }
  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event& event) {
    if (isOwn(event)) SoundPlayer::playSound(SHOW_SOUND);
  });
}

void LotteryRewardPopup::onDispose() {
  picture_.reset();
  TapToClosePopup::onDispose();
}

std::shared_ptr<LvUpRewardDP> LotteryRewardListPopup::panelFor(const LotteryRewardVO& reward) {
  if (reward.rarity() == RarityConstants::RARE) return std::make_shared<PurpleLotteryRewardDP>(reward.item());
  if (reward.rarity() == RarityConstants::UNCOMMON) return std::make_shared<BlueLvUpRewardDP>(reward.item());
  // Whatever is neither RARE nor UNCOMMON ends here, so a prize of an unexpected rarity still gets
  // a panel.
  return std::make_shared<GreenLotteryRewardDP>(reward.item());
}

LotteryRewardListPopup::LotteryRewardListPopup(const std::vector<LotteryRewardPtr>& rewards) : AbstractPopup(LAYOUT) {
  const auto lister = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("inpanelhlister"));
  if (!lister) return;
  for (const auto& reward : rewards) lister->addItem(panelFor(*reward));
  // The list is laid out once, after the last panel has been added.
  lister->redrawList();
}

}  // namespace velku
