/*
 * Lays out the attendance calendar, stamps the claimed days and announces the day's reward. The
 * popup's constructor builds the cells from DailyBonusManager; stamping waits until the popup is
 * added to the stage. Earlier days are stamped at once, while the current day's cell animates its
 * stamp and, when that ends, opens the reward popup. The three classes share one helper for reward
 * pictures, and each keeps its texture hold until it is disposed.
 */
#include "view/ui/daily/DailyBonusPopup.h"

#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/daily/DailyBonusManager.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "view/ui/RootUI.h"
#include "view/ui/UILabel.h"
#include "view/ui/UILayoutParser.h"
#include "view/ui/UITabMenu.h"

namespace velku {

namespace {

void setLabel(const AbstractUIComp& holder, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(holder.findChildByID(id))) label->setText(text);
}

std::string text(const std::string& key, const nlohmann::json& params = nullptr) {
  return TextDataManager::getInstance().getText(key, params);
}

// The reward's "_DP" picture, centred on (x, y) of the container at that child index (-1: on top),
// taking no touches; held until the hold is reset.
void showRewardPicture(std::optional<TextureHold>& hold, platform::DisplayObjectContainer& container, const ItemPtr& reward,
                       platform::Point at, int index = -1) {
  // Without a reward the hold is left as it was and nothing is added.
  if (!reward) return;
  hold.emplace(SWFDomains::SHOP_ITEM_DP, reward->code() + "_DP.png");
  const auto texture = hold->texture();
  if (!texture) return;
  auto image = std::make_shared<platform::Image>(texture);
  image->setPivotX(image->width() / 2);
  image->setPivotY(image->height() / 2);
  image->setX(at.x);
  image->setY(at.y);
  image->setTouchable(false);
  // The index is capped at the child count, so 1 in an empty container becomes 0 instead of
  // falling out of range.
  container.addChildAt(image, index < 0 ? container.numChildren() : std::min(index, container.numChildren()));
}

}  // namespace

// A null reward leaves the count blank and the cell without a picture. The stamp starts hidden,
// because its visibility is what received() reports.
DailyBonusDP::DailyBonusDP(int day, ItemPtr reward)
    : AbstractUIComp(UILayoutParser::getLayoutJson(UILayoutParser::unpackedFolder() + LAYOUT)), day_(day), reward_(std::move(reward)) {
  setLabel(*this, "dayTf", std::to_string(day_));
  setLabel(*this, "daypriceTf", reward_ ? std::to_string(reward_->cnt()) : "");
  if (const auto stamp = findChildByID("stamp")) stamp->setVisible(false);
  // Child index 1 puts the picture above the cell's first child and below the children after it.
  showRewardPicture(picture_, *this, reward_, {width() / 2, height() / 2}, 1);
}

void DailyBonusDP::alreadyReceived() {
  if (const auto stamp = findChildByID("stamp")) stamp->setVisible(true);
}

// There is no separate flag: a visible stamp means received, and a cell without a stamp is never
// received.
bool DailyBonusDP::received() const {
  const auto stamp = findChildByID("stamp");
  return stamp && stamp->visible();
}

void DailyBonusDP::setReceived(bool value) {
  const auto stamp = findChildByID("stamp");
  // A stamp is pressed once: false does not lift it, and a cell already stamped neither animates
  // nor opens the reward popup again.
  if (!value || !stamp || stamp->visible()) return;
  stamp->setVisible(true);
  const platform::Rectangle bounds = stamp->getBounds(stamp.get());
  const float centreX = bounds.x + bounds.width / 2;
  const float centreY = bounds.y + bounds.height / 2;
  // Moves the pivot to the stamp's centre without moving the stamp, so that it shrinks around its
  // middle. At x 10, pivot 0 and a width of 40, the centre is 20: x becomes 30 and the pivot 20,
  // and the left edge stays at 10. The position needs the old pivot, so it is set first, and the
  // sums hold at scale 1, so scaling comes last.
  stamp->setX(stamp->x() + centreX - stamp->pivotX());
  stamp->setY(stamp->y() + centreY - stamp->pivotY());
  stamp->setPivotX(centreX);
  stamp->setPivotY(centreY);
  stamp->setScale(STAMP_START_SCALE);
  // The callback holds the reward itself and not the cell, so it does not depend on the cell when
  // the tween ends.
  const ItemPtr reward = reward_;
  platform::Juggler::main().tween(stamp, STAMP_TIME, platform::TweenOptions().to("scale", 1).transition("easeIn").onComplete([reward] {
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, std::make_shared<DailyRewardPopup>(reward));
  }));
  // The gift box switches to its "giftbox" tab as the tween starts, not when it ends.
  if (const auto tabs = std::dynamic_pointer_cast<UITabMenu>(findChildByID("daygift")))
    if (const auto opened = tabs->findTabByID("giftbox")) tabs->setCurrentActive(opened);
}

void DailyBonusDP::onDispose() {
  picture_.reset();
  AbstractUIComp::onDispose();
}

// A null monthly reward gives a blank name and no picture. Without "dpHolder" no cells are made,
// and cells_ stays empty.
DailyBonusPopup::DailyBonusPopup(int day) : AbstractPopup(LAYOUT), day_(day) {
  const DailyBonusManager& bonus = DailyBonusManager::getInstance();
  setLabel(*this, "dailycount", text("#UI_TEXT_000071") + text("#UI_TEXT_000072", {{"{1}", day_}}));
  setLabel(*this, "30daygiftnameTf", bonus.monthlyReward() ? bonus.monthlyReward()->name() : "");
  setLabel(*this, "dailydateTf", bonus.bonusDate());
  if (const auto date = findChildByID("dailydateTf")) date->setVisible(false);
  setLabel(*this, "explanationTf", EXPLANATION);

  if (const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(findChildByID("dpHolder"))) {
    const auto& rewards = bonus.dailyRewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      auto cell = std::make_shared<DailyBonusDP>(static_cast<int>(i) + 1, rewards[i]);
      // Index 13, which is day 14, falls in column 1 of row 2, both counted from 0.
      const int column = static_cast<int>(i) % DAYS_PER_ROW;
      const int row = static_cast<int>(i) / DAYS_PER_ROW;
      cell->setX(cell->width() * static_cast<float>(column));
      cell->setY(cell->height() * static_cast<float>(row));
      holder->addChild(cell);
      cells_.push_back(std::move(cell));
    }
    // The day's cell once more, so that its stamp stands above its neighbours.
    if (!cells_.empty()) holder->addChild(cells_[static_cast<std::size_t>(std::clamp(day_ - 1, 0, static_cast<int>(cells_.size()) - 1))]);
  }
  if (const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(findChildByID("maxRewardHolder")))
    showRewardPicture(picture_, *holder, bonus.monthlyReward(), {0, 0});

  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event& event) {
    if (isOwn(event)) stampDays();
  });
}

void DailyBonusPopup::stampDays() {
  const int today = std::clamp(day_, 1, static_cast<int>(cells_.size()));
  if (cells_.empty()) return;
  // On day 5 of 30, cells 0 to 3 get their stamps at once and cell 4 gets the animated one. If the
  // popup is added to the stage again, the visible stamps keep the animation from repeating.
  for (int day = 1; day < today; ++day) cells_[static_cast<std::size_t>(day - 1)]->alreadyReceived();
  cells_[static_cast<std::size_t>(today - 1)]->setReceived(true);
}

void DailyBonusPopup::onDispose() {
  picture_.reset();
  AbstractPopup::onDispose();
}

// With a null reward the description keeps the layout's text and no picture is added. The picture
// is centred on the holder's origin.
DailyRewardPopup::DailyRewardPopup(const ItemPtr& reward) : TapToClosePopup(LAYOUT) {
  if (reward)
    setLabel(*this, "descTf1", text("#UI_TEXT_000009", {{"{1}", reward->name()}, {"{2}", reward->cnt()}}));
  if (const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(findChildByID("holder")))
    showRewardPicture(picture_, *holder, reward, {0, 0});
}

void DailyRewardPopup::onDispose() {
  picture_.reset();
  TapToClosePopup::onDispose();
}

}  // namespace velku
