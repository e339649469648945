/*
 * Builds a reward panel from an item and a Look, which names the layout, the picture's domain and
 * the file suffix. The constructor sets the name, takes hold of a texture and then shows it;
 * removal from the stage disposes the panel and gives the texture back. The coloured subclasses
 * differ only in their Look, and makeLevelUpRewardPanel() picks among three of them by the item's
 * class.
 */
#include "view/ui/levelup/LvUpRewardDP.h"

#include "data/ItemType.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/ItemCode.h"
#include "data/vo/ExtensionVO.h"
#include "data/vo/GameObjectVO.h"
#include "data/vo/MaterialOrderVO.h"
#include "platform/core/Logger.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "util/LogTag.h"
#include "view/ui/UILabel.h"

namespace velku {

const LvUpRewardDP::Look BlueLvUpRewardDP::LOOK{"blue_lvup_reward_dp.json", SWFDomains::SHOP_ITEM_DP, "_DP.png", true};
const LvUpRewardDP::Look GreenLvUpRewardDP::LOOK{"green_lvup_reward_dp.json", SWFDomains::MATERIAL_DP, ".png"};
const LvUpRewardDP::Look YellowLvUpRewardDP::LOOK{"gold_lvup_reward_dp.json", SWFDomains::SHOP_ITEM_DP, "_DP.png"};
const LvUpRewardDP::Look PurpleLvUpRewardDP::LOOK{"purple_lvup_reward_dp.json", SWFDomains::BREAD_TABLE, "_TABLE"};

LvUpRewardDP::LvUpRewardDP(const ItemPtr& item, const Look& look) : AbstractDP(item, look.layout) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(findChildByID("nameTf"))) label->setText(nameText(*item, look));
  // Must run before showPicture(), which reads picture_ without testing that it is set.
  holdPicture(*item, look);
  showPicture();
  addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [this](platform::Event& event) {
    if (event.target() == this) dispose();
  });
}

std::string LvUpRewardDP::nameText(const ItemVO& item, const Look& look) {
  // Count and name are joined without a space: 50 of "Gold" reads "50Gold".
  if (look.countsCurrency && item.type() == ItemType::CURRENCY) return std::to_string(item.cnt()) + item.name();
  return item.name();
}

void LvUpRewardDP::holdPicture(const ItemVO& item, const Look& look) {
  // A look without its own picture of the item shows the item's shop picture, else its quest icon.
  const std::pair<std::string, std::string> choices[] = {{look.domain, item.code() + look.pictureSuffix},
                                                         {SWFDomains::SHOP_ITEM_DP, item.code() + "_DP.png"},
                                                         {SWFDomains::QUEST_ICON, item.code() + ".png"}};
  // The first choice with a texture wins. Each emplace drops the hold of the choice before it, so
  // at most one is kept. When all fail, the last hold stays in place without a texture and the
  // panel shows no picture.
  for (const auto& [domain, file] : choices) {
    picture_.emplace(domain, file);
    if (picture_->texture()) return;
  }
  platform::logWarning(LogTag::USER_INTERFACE, "no picture of " + item.code() + " for its level-up panel");
}

void LvUpRewardDP::showPicture() {
  const auto holder = findChildByID("holder");
  const auto texture = picture_->texture();
  if (!holder || !texture) return;
  auto image = std::make_shared<platform::Image>(texture);
  image->setName("picture");
  // The pivot in the middle puts the picture's centre on the holder's origin, whatever its size:
  // 80 by 60 gets the pivot (40, 30).
  image->setPivotX(image->width() / 2);
  image->setPivotY(image->height() / 2);
  image->setTouchable(false);
  holder->addChild(image);
}

void LvUpRewardDP::onDispose() {
  picture_.reset();
  AbstractDP::onDispose();
}

std::shared_ptr<LvUpRewardDP> makeLevelUpRewardPanel(const ItemPtr& item) {
  // An extension is settled here either way: one without a price, or priced in something other
  // than gold, gets no panel and never reaches the tests below.
  if (const auto extension = std::dynamic_pointer_cast<ExtensionVO>(item)) {
    if (extension->price() && extension->price()->code() == ItemCode::GOLD) return std::make_shared<YellowLvUpRewardDP>(item);
    return nullptr;
  }
  if (std::dynamic_pointer_cast<MaterialOrderVO>(item)) return std::make_shared<GreenLvUpRewardDP>(item);
  if (std::dynamic_pointer_cast<GameObjectVO>(item)) return std::make_shared<BlueLvUpRewardDP>(item);
  return nullptr;
}

}  // namespace velku
