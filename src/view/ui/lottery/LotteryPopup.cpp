/*
 * Hosts the lottery machine and shows the player's stocks, while LotteryDP does the picking. The
 * two talk through events: the machine's DISABLE_INPUT lays an invisible quad over the screen,
 * ENABLE_INPUT takes it off, and REQUEST_UPDATE refreshes the labels. The machine also calls
 * showModal() and hideModal() directly for the dark backdrop behind the capsule.
 */
#include "view/ui/lottery/LotteryPopup.h"

#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/event/LotteryEvent.h"
#include "data/event/PopupEvent.h"
#include "data/event/UICompEvent.h"
#include "platform/display/Image.h"
#include "view/ui/UILabel.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/lottery/LotteryDP.h"

namespace velku {

namespace {

int stockOf(const std::string& code) {
  // A code that is not in the catalogue counts as a stock of 0.
  const auto item = ItemDataManager::getInstance().findItemByCode(code);
  return item ? item->cnt() : 0;
}

std::shared_ptr<platform::Quad> screenQuad(float alpha) {
  auto quad = std::make_shared<platform::Quad>(static_cast<float>(GameConstants::SCREEN_WIDTH),
                                               static_cast<float>(GameConstants::SCREEN_HEIGHT), 0x000000);
  quad->setAlpha(alpha);
  return quad;
}

}  // namespace

// Both quads are made in the initialiser list, so they exist before the machine and the listeners
// that use them.
LotteryPopup::LotteryPopup() : AbstractPopup(LAYOUT), blocker_(screenQuad(0)), backdrop_(screenQuad(BACKDROP_ALPHA)) {
  machine_ = std::make_unique<LotteryDP>(findChildByID("machine_red"), *this);
  addEventListener(LotteryEvent::DISABLE_INPUT, [this](platform::Event&) {
    cover(blocker_);
    update();
  });
  addEventListener(LotteryEvent::ENABLE_INPUT, [this](platform::Event&) { blocker_->removeFromParent(); });
  addEventListener(PopupEvent::REQUEST_UPDATE, [this](platform::Event&) { update(); });
  update();
}

// Defined here, where LotteryDP is a complete type, as the unique_ptr needs that to delete it.
LotteryPopup::~LotteryPopup() = default;

void LotteryPopup::setLabel(const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID(id))) label->setText(text);
}

void LotteryPopup::update(const std::any& param) {
  AbstractPopup::update(param);
  if (isDisposed()) return;
  setLabel("heartTf", std::to_string(stockOf("MN00003")));
  setLabel("goldTf", std::to_string(stockOf("MN00001")));
  setLabel("cashTf", std::to_string(ItemDataManager::getInstance().cashCnt()));
}

// The popup is centred on the screen: the quad is moved to cover all of it, on top.
void LotteryPopup::cover(const std::shared_ptr<platform::Quad>& quad) {
  // The quad is placed in the popup's coordinates: if the popup's own origin lies at (50, 20) on
  // the stage, unscaled, the corner is (-50, -20).
  const platform::Point corner = globalToLocal({0, 0});
  quad->setX(corner.x);
  quad->setY(corner.y);
  addChild(quad);
}

void LotteryPopup::showModal() { cover(backdrop_); }

void LotteryPopup::hideModal() { backdrop_->removeFromParent(); }

bool LotteryPopup::isBlocked() const { return blocker_->parent() != nullptr; }

void LotteryPopup::onClick(UICompEvent& event) {
  AbstractPopup::onClick(event);
  if (!isTouchEnd(event)) return;
  const std::string name = targetName(event);
  // Both boxes lead to the same place; other names are left to the base class.
  if (name != "goldbox" && name != "cashbox") return;
  // The shop menu, then its item shop, the free-charge screen.
  HudHooks& hud = HudHooks::getInstance();
  hud.openScreen("ShopPopup", nullptr);
  hud.openScreen("FreeShopPopup", nullptr);
}

void LotteryPopup::onDispose() {
  QuestDataManager::getInstance().pushQuestClearCheckToQueue();
  // From here on the machine's callbacks find their token expired, so endRun() will not come to
  // free the lock. That is why it is cleared by hand below.
  if (machine_) machine_->dispose();
  // A screen closed while a pick was confirmed must not leave the next screen locked.
  GameConstants::IS_LOTTERY = false;
  blocker_->removeFromParent();
  backdrop_->removeFromParent();
  AbstractPopup::onDispose();
}

}  // namespace velku
