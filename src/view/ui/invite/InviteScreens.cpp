/*
 * Shows how far the player has come with invitations, on the invite screen and on the event
 * screen, and registers both by name. Counts come from InviteDataManager, which also works out the
 * marks and the step, so the screens only switch controls on and off. The invite screen fills its
 * contact list once, when built, while update() renews just the count and the marks. The event
 * screen is drawn in its constructor alone.
 */
#include "view/ui/invite/InviteScreens.h"

#include "data/TextDataManager.h"
#include "data/event/PopupEvent.h"
#include "data/friend/FriendsDataManager.h"
#include "data/invite/InviteDataManager.h"
#include "view/ui/ScreenRegistry.h"
#include "view/ui/UILabel.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/invite/FriendInviteDP.h"

namespace velku {

namespace {

// A layout without the label is accepted: the text is then dropped.
void setText(const AbstractUIComp& screen, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(screen.findChildByID(id))) label->setText(text);
}

}  // namespace

InviteFriendPopup::InviteFriendPopup() : AbstractPopup(LAYOUT) {
  if (const auto lister = std::dynamic_pointer_cast<UIScrollLister>(findChildByID("lister"))) {
    lister->removeItems();
    const std::vector<FriendPtr>& contacts = FriendsDataManager::getInstance().kakaoFriends();
    if (!contacts.empty()) {
      lister->drawDPDynamically(
          [](const std::shared_ptr<AbstractValueObject>& record) {
            // The static cast holds because the records handed over below all come from a list of
            // FriendPtr.
            return std::make_shared<FriendInviteDP>(std::static_pointer_cast<FriendVO>(record));
          },
          std::vector<std::shared_ptr<AbstractValueObject>>(contacts.begin(), contacts.end()), 0,
          [this](const std::shared_ptr<AbstractDP>& row) {
            // A row can ask for a refresh of the popup's count and marks; the rows themselves are
            // not rebuilt.
            row->addEventListener(PopupEvent::REQUEST_UPDATE, [this](platform::Event&) { update(); });
          });
    }
  }
  update();
}

void InviteFriendPopup::update(const std::any&) {
  const int invites = InviteDataManager::getInstance().invite();
  setText(*this, "inviteCntTf", std::to_string(invites) + TextDataManager::getInstance().getText(COUNT_UNIT));
  const int marks = InviteDataManager::rewardMarks(invites);
  // Marks are numbered from 1 and fill up in order: with two reached, "reward1" and "reward2" show
  // and the higher ones are hidden. Each is set both ways, so a lower count takes marks back.
  for (int mark = 1; mark <= InviteDataManager::REWARD_MARKS; ++mark)
    if (const auto control = findChildByID("reward" + std::to_string(mark))) control->setVisible(mark <= marks);
}

InviteEventPopup::InviteEventPopup() : AbstractPopup(LAYOUT) {
  const int count = InviteDataManager::getInstance().eventInvite();
  setText(*this, "friendCntTf", std::to_string(count));
  const int step = InviteDataManager::eventStep(count);
  // Steps are numbered from 0 and do not add up: at step 2 only "step2" shows. A step outside the
  // range leaves every picture hidden.
  for (int i = 0; i < InviteDataManager::EVENT_STEPS; ++i)
    if (const auto picture = findChildByID("step" + std::to_string(i))) picture->setVisible(i == step);
}

void InviteEventPopup::onClick(UICompEvent& event) {
  // The base class's click handling is not called, so no other control reaches it.
  if (isTouchEnd(event) && targetName(event) == "Btn_Close") hide();
}

void InviteScreens::install() {
  ScreenRegistry& screens = ScreenRegistry::getInstance();
  // The factory builds a new popup per call, so each opening reads the current counts. The string
  // argument is not used.
  screens.add("InviteFriendPopup", [](const std::string&) { return std::make_shared<InviteFriendPopup>(); });
  screens.add("InviteEventPopup", [](const std::string&) { return std::make_shared<InviteEventPopup>(); });
}

}  // namespace velku
