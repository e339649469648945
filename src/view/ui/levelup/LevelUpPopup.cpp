/*
 * Builds the whole notice in the constructor from the user's current level, then waits for the
 * stage to start sound and movement. The panels come from itemsUnlockedAt() by way of
 * makeLevelUpRewardPanel(), and the sparkles are children of the popup that remove themselves. The
 * user must already be loaded, since the constructor reads it at once.
 */
#include "view/ui/levelup/LevelUpPopup.h"

#include <cmath>
#include <numbers>

#include "ad/ADMobManager.h"
#include "ad/IgawManager.h"
#include "data/ItemDataManager.h"
#include "data/UserDataManager.h"
#include "data/UserTitleDataManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/GameConstants.h"
#include "data/vo/UserVO.h"
#include "platform/core/RandomSource.h"
#include "platform/display/DisplayEvent.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/levelup/LevelUpEffect.h"
#include "view/ui/levelup/LvUpRewardDP.h"
#include "view/ui/levelup/NumberComponent.h"

namespace velku {

namespace {
constexpr float PANEL_SCALE = 0.8f;
constexpr double BANNER_HEIGHT_RATIO = 0.38;
}  // namespace

LevelUpPopup::LevelUpPopup() : TapToClosePopup(LAYOUT) {
  const UserVO& user = *UserDataManager::getInstance().user();
  const int level = user.level();
  if (const auto title = std::dynamic_pointer_cast<UILabel>(findChildByID("userTitleTf")))
    title->setText(UserTitleDataManager::getInstance().getCurrentTitle(user));
  if (const auto holder = findChildByID("numberHolder")) {
    const auto digits = NumberComponent::create(level);
    // Centres the number on the holder's origin: digits 80 wide start at -40. The width is known
    // here because create() has already added the pictures.
    digits->setX(-digits->width() / 2);
    holder->addChild(digits);
  }
  setX(x() + SHIFT_RIGHT);
  addPanels(level);
  // With an ad, the popup goes to the horizontal centre and to 38% of the screen height. This
  // replaces the shift above, so it has to come after it.
  if (ADMobManager::getInstance().isAd()) {
    setX(static_cast<float>(GameConstants::SCREEN_WIDTH / 2));
    setY(static_cast<float>(GameConstants::SCREEN_HEIGHT * BANNER_HEIGHT_RATIO));
  }
  IgawManager::getInstance().retentionAddBrix("Level" + std::to_string(level));
  addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](platform::Event& event) {
    if (isOwn(event)) onShown();
  });
}

std::vector<std::shared_ptr<ItemVO>> LevelUpPopup::itemsUnlockedAt(int level) {
  std::vector<std::shared_ptr<ItemVO>> unlocked;
  for (const ItemPtr& item : ItemDataManager::getInstance().items()) {
    // The limit must equal the level: an item with limit 7 is listed at level 7 and not again at
    // 8.
    if (item->levelLimit() == level && item->isForSale()) unlocked.push_back(item);
  }
  return unlocked;
}

void LevelUpPopup::addPanels(int level) {
  const auto lister = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("unlockLister"));
  if (!lister) return;
  for (const ItemPtr& item : itemsUnlockedAt(level)) {
    const auto panel = makeLevelUpRewardPanel(item);
    // Kinds without a panel come back null and take no place in the list.
    if (!panel) continue;
    panel->setScale(PANEL_SCALE);
    lister->addItem(panel);
  }
  lister->redrawList();
}

void LevelUpPopup::onShown() {
  SoundPlayer::playSound(SOUND_FANFARE, false, SOUND_FANFARE);
  SoundPlayer::playSound(SOUND_CHIME, false, SOUND_CHIME);
  const auto width = static_cast<float>(GameConstants::SCREEN_WIDTH);
  const auto height = static_cast<float>(GameConstants::SCREEN_HEIGHT);
  // Stage points in the popup's own coordinates (its pivot is its centre).
  const auto local = [this](float stageX, float stageY) {
    return platform::Point{stageX - x() + pivotX(), stageY - y() + pivotY()};
  };
  platform::RandomSource& random = platform::RandomSource::getInstance();
  for (int i = 0; i < PARTICLES; ++i) {
    // The destinations lie on a circle around the screen centre with the screen width as radius,
    // on both axes. Angle 0 gives the point one screen width below the centre, a quarter turn the
    // point one width to its right.
    const double angle = random.nextReal() * 2 * std::numbers::pi;
    const platform::Point destination = local(width / 2 + width * static_cast<float>(std::sin(angle)),
                                              height / 2 + width * static_cast<float>(std::cos(angle)));
    const auto particle = LevelUpEffect::create(destination, random.nextReal());
    const platform::Point start = local(width / 2 - particle->width() / 2, height / 2);
    particle->setX(start.x);
    particle->setY(start.y);
    addChild(particle);
  }
}

}  // namespace velku
