/*
 * Prepares a mailbox that tests can fill, open and tap without the shipped pictures. Set-up loads
 * the catalogue and layouts, replaces the row layout with a small one and names the player, after
 * which letters made here are addressed to that player. The remaining helpers read the display
 * tree, finding toasts on the popup layer and letter rows inside an open mailbox, and turn a row's
 * button into a tap on the stage.
 */
#pragma once

#include <string>

#include "data/UserDataManager.h"
#include "data/letter/LetterConst.h"
#include "data/letter/LetterDataManager.h"
#include "data/letter/LetterVO.h"
#include "game/levelup/LevelUpFixture.h"
#include "data/TextDataManager.h"
#include "view/ui/UILabel.h"
#include "view/ui/hud/MainSideUI.h"
#include "view/ui/popup/GenericDialogs.h"
#include "view/ui/letter/LetterDP.h"
#include "view/ui/letter/LetterListPopup.h"

namespace velku::test {

// The shipped catalogue and the mailbox's layouts over an empty save, with the player "me".
class LetterTest : public RewardScreenTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, as the following lines work on the catalogue, the layout
    // folder and the player that it provides.
    RewardScreenTest::SetUp();
    ItemDataManager::getInstance().loadBreadFromJson(shipped("package/BreadData.json"));
    useShippedPopupLayouts({LetterListPopup::LAYOUT});
    // The shipped row names pictures that the test library lacks; this one is tappable.
    const nlohmann::json row = {{"type", "head"},
                                {"id", "head"},
                                {"children",
                                 {picture("basepanel", 0, 0), picture("acceptBtn", 200, 0, "button"),
                                  {{"type", "label"}, {"id", "nicknameTf"}, {"width", 100}, {"height", 20}},
                                  {{"type", "label"}, {"id", "msgTf"}, {"y", 20}, {"width", 100}, {"height", 20}}}}};
    writeText(UILayoutParser::unpackedFolder() + LetterDP::LAYOUT, row.dump());
    // Letters from the game take the current player as receiver, and delivery compares the two, so
    // the uid must be set before a test creates a letter.
    UserDataManager::getInstance().user()->setUid("me");
  }

  // A letter from the game to the player with that attachment.
  static LetterPtr letterWith(const std::string& code, int count, const std::string& message = "gift") {
    LetterPtr letter = LetterVO::fromGame(message);
    // Setting the attachment also derives the letter's kind from the item's code, so no kind is
    // passed in.
    letter->setAttachment(ItemVO::makeAmount(code, count));
    return letter;
  }
  static LetterDataManager& store() { return LetterDataManager::getInstance(); }
  // The texts of the toasts on the popup layer, bottom first.
  static std::vector<std::string> toasts() {
    std::vector<std::string> texts;
    const auto layer = popups();
    // Popups other than toasts, and toasts without the label, are passed over, so an open mailbox
    // on the same layer does not disturb the list.
    for (int i = 0; i < layer->numChildren(); ++i) {
      const auto popup = std::dynamic_pointer_cast<ToastPopup>(layer->getChildAt(i));
      const auto label = popup ? std::dynamic_pointer_cast<UILabel>(popup->findChildByID("descTf1")) : nullptr;
      if (label) texts.push_back(label->text());
    }
    return texts;
  }
  // Rows come in display order, which lets a test match the index of a row with that of its
  // letter.
  static std::vector<std::shared_ptr<LetterDP>> rows(const LetterListPopup& mailbox) {
    std::vector<std::shared_ptr<LetterDP>> found;
    collect(mailbox, found);
    return found;
  }
  void tapAccept(const LetterDP& row) {
    const auto button = row.findChildByID("acceptBtn");
    // Bounds are taken in stage coordinates, since the row may sit deep inside moved containers;
    // the tap lands in the middle of the button.
    const platform::Rectangle place = button->getBounds(stage.get());
    tap(place.x + place.width / 2, place.y + place.height / 2);
  }

 private:
  static void collect(const platform::DisplayObjectContainer& parent, std::vector<std::shared_ptr<LetterDP>>& found) {
    for (int i = 0; i < parent.numChildren(); ++i) {
      const auto child = parent.getChildAt(i);
      // The search stops at a row and does not look inside it. Other containers are searched depth
      // first, so rows are found however deeply the list nests them.
      if (auto row = std::dynamic_pointer_cast<LetterDP>(child)) {
        found.push_back(row);
      } else if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
        collect(*container, found);
      }
    }
  }
};

}  // namespace velku::test
