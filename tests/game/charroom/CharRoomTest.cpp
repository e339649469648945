/*
 * Drives the character room as a player would, opening it through its batch, switching tabs and
 * tapping controls, and then checks the popups, the worn costume, the stocks and the save. The
 * room opens on tab4, the costume shop; tab1 holds the owned costumes, tab2 the regulars to call
 * and tab3 the story album. The room is looked up through CharShopPopup::getInstance(), so a test
 * that opens it again first closes it or clears the popup layer. Purchases pass through a
 * confirmation popup that the test answers, while putting on an owned costume takes effect and is
 * saved at the tap.
 */
#include <gtest/gtest.h>

#include "batch/costume/ShowCharPopupBatch.h"
#include "batch/queue/ActionQueue.h"
#include "data/QuestDataManager.h"
#include "data/StringFormatter.h"
#include "data/character/CharacterDataManager.h"
#include "data/constants/QuestState.h"
#include "data/storage/SaveDataClassification.h"
#include "game/shop/ShopFixture.h"
#include "view/ui/UITabMenu.h"
#include "view/ui/charroom/AlbumDPs.h"
#include "view/ui/charroom/CharShopPopup.h"
#include "view/ui/charroom/CostumeDP.h"
#include "view/ui/charroom/CustomerDP.h"
#include "view/ui/hud/HudHooks.h"

namespace velku::test {
namespace {

using nlohmann::json;

// The shipped bakery and tables with the character room's pictures loaded. The shop sells, in
// catalogue order, the strawberry dress (20000 gold), the heart overalls (300 hearts) and the
// suit (30 cash, 5 decoration points); the player owns only the default apron.
class CharRoomTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    bool loaded = false;
    GameAssetManager::getInstance().loadSwf(SWFDomains::ALBUM_DP, "app:/package/swf/AlbumDP.vlib", [&loaded] { loaded = true; });
    // The load's callback arrives through the main-thread queue, so the wait drains it, for at
    // most 500 rounds of 10 ms, about 5 seconds.
    for (int wait = 0; wait < 500 && !loaded; ++wait) {
      platform::MainThreadQueue::instance().drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setStock("QXCOTM0000", 1);
  }

  // Goes through the batch instead of building the popup, so that the batch's callback counts
  // every room that is hidden. settle() lets the opening finish before the room is looked up. The
  // callback holds the fixture's this pointer, so it must not run after the test has ended.
  std::shared_ptr<CharShopPopup> openRoom() {
    std::make_shared<ShowCharPopupBatch>([this] { ++roomsHidden; })->startBatch(std::make_shared<BatchParam>());
    settle();
    return CharShopPopup::getInstance();
  }
  // Gives null when the code belongs to an item that is not a costume.
  static CostumePtr costume(const std::string& code) {
    return std::dynamic_pointer_cast<CostumeVO>(ItemDataManager::getInstance().findItemByCode(code));
  }
  static std::string worn() { return ItemDataManager::getInstance().wearingCloth()->code(); }
  static json savedUserData() { return slot(SaveDataClassification::USERDATA); }
  static std::shared_ptr<UITabComp> tab(const CharShopPopup& room, const std::string& id) {
    return std::dynamic_pointer_cast<UITabMenu>(room.findChildByID("tabmenu"))->findTabByID(id);
  }
  // Taps the tab's inactive sprite, so the tab must not be the open one already.
  void openTab(const CharShopPopup& room, const std::string& id) { tapOn(*tab(room, id)->inactiveSprite()); }
  // Searches the panels of the tab that is open now and gives null for a code not listed there.
  // Callers ask again after each step instead of keeping a panel, so they see the current one.
  static std::shared_ptr<CostumeDP> panel(CharShopPopup& room, const std::string& code) {
    for (const auto& each : room.costumes().panels())
      if (each->costume()->code() == code) return each;
    return nullptr;
  }
  // Insists that the control is visible, so a test cannot press a button the player would not see.
  // A failed assertion leaves only this helper; the calling test runs on.
  void tapControl(const AbstractUIComp& owner, const std::string& id) {
    const auto control = owner.findChildByID(id);
    ASSERT_TRUE(control && control->visible()) << id;
    tapOn(*control);
  }
  // Reads from the open tab's own sprite, so the same label id works in the shop and among the
  // owned costumes.
  static std::string statLabel(const CharShopPopup& room, const std::string& id) {
    return text(*tab(room, room.currentTab())->activeSprite(), id);
  }
  int roomsHidden = 0;
};

TEST_F(CharRoomTest, CostumePanelsShowWhatTheirModeStockAndChoiceAllow) {
  // The first four flags set the scene, the other five say what the panel must then show.
  struct Case {
    bool forShop, owned, chosen, wornByPlayer;
    bool block, equipTab, equipMark, tryButton, buyButton;
  };
  // In the owned list the equip tab always shows, its mark only on the worn costume, and a costume
  // not in stock is blocked. In the shop an owned costume is blocked and has no button, chosen or
  // not. One not owned offers a try until it is chosen and the purchase after that, as the last
  // two rows show.
  const Case cases[] = {
      {false, true, false, true, false, true, true, false, false},
      {false, true, false, false, false, true, false, false, false},
      {false, false, false, false, true, true, false, false, false},
      {true, true, false, false, true, false, false, false, false},
      {true, true, true, false, true, false, false, false, false},
      {true, false, false, false, false, false, false, true, false},
      {true, false, true, false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    setStock("QXCOTM0003", c.owned ? 1 : 0);
    ItemDataManager::getInstance().setWearingCloth(costume(c.wornByPlayer ? "QXCOTM0003" : "QXCOTM0000"));
    auto dp = std::make_shared<CostumeDP>(costume("QXCOTM0003"), nullptr, c.forShop);
    // The second panel takes the choice in the rows without it, so "not chosen" is tested as
    // "another panel is chosen" rather than as no choice at all.
    auto other = std::make_shared<CostumeDP>(costume("QXCOTM0005"), nullptr, c.forShop);
    CostumeDP::setSelected(c.chosen ? dp.get() : other.get());
    // The choice was made after the panel was built, so the panel has to read it again.
    dp->update();
    const std::string what = std::string(c.forShop ? "shop" : "owned") + (c.owned ? " owned" : "") + (c.chosen ? " chosen" : "");
    EXPECT_EQ(dp->isShown("blockImg"), c.block) << what;
    EXPECT_EQ(dp->isShown("eqtab"), c.equipTab) << what;
    if (c.equipTab) {
      EXPECT_EQ(std::dynamic_pointer_cast<UITabMenu>(dp->findChildByID("eqtab"))->findTabByID("tab1")->active(), c.equipMark)
          << what;
    }
    EXPECT_EQ(dp->isShown("tryBtn"), c.tryButton) << what;
    EXPECT_EQ(dp->isShown("costbumBuybtn"), c.buyButton) << what;
    EXPECT_FALSE(dp->isShown("gachabtn")) << what;
    EXPECT_EQ(dp->isShown("isNew"), c.forShop) << what << ": the suit is new";
    EXPECT_TRUE(dp->hasPicture()) << what;
    // The choice is kept as a plain pointer to a panel, so disposing has to clear it; otherwise it
    // would point at a destroyed panel once the loop's pointers are gone.
    dp->dispose();
    other->dispose();
  }
  EXPECT_EQ(CostumeDP::selected(), nullptr) << "a disposed panel is not the chosen one";
}

TEST_F(CharRoomTest, TheRoomOpensOnTheShopAndSetsTheDecorationMark) {
  // The mark starts at 3, below the maximum of 12, so that opening the room visibly raises it.
  UserDataManager::getInstance().user()->setMaxDecoPts(12);
  UserDataManager::getInstance().user()->setPrevDecoPts(3);
  setStock("MN00003", 7);
  setStock("MN00001", 8);
  // The third counter shows both kinds of money together: 4 + 5 gives the 9 expected below.
  setMoney(4, 5);
  const auto room = openRoom();
  ASSERT_TRUE(room);
  EXPECT_EQ(room->currentTab(), "tab4");
  EXPECT_EQ(UserDataManager::getInstance().user()->prevDecoPts(), 12);
  EXPECT_EQ(text(*room, "counttext1"), "7");
  EXPECT_EQ(text(*room, "counttext2"), "8");
  EXPECT_EQ(text(*room, "counttext3"), "9");
  std::vector<std::string> listed;
  for (const auto& each : room->costumes().panels()) listed.push_back(each->costume()->code());
  // This is the catalogue's order; sorting by code would put QXCOTM0003 first.
  EXPECT_EQ(listed, (std::vector<std::string>{"QXCOTM0005", "QXCOTM0007", "QXCOTM0003"}));
  EXPECT_TRUE(room->costumes().preview().image()) << "the worn apron's preview";

  openTab(*room, "tab1");
  listed.clear();
  for (const auto& each : room->costumes().panels()) listed.push_back(each->costume()->code());
  EXPECT_EQ(listed, std::vector<std::string>{"QXCOTM0000"});
  // On the owned tab the worn costume's panel is chosen without a tap.
  EXPECT_EQ(CostumeDP::selected(), room->costumes().panels().front().get());
}

TEST_F(CharRoomTest, TryingOnChangesOnlyThePreviewAndBuyingWearsTheCostume) {
  // The suit costs 30, so 40 leaves the 10 checked after the purchase.
  setMoney(40, 0);
  // Taken before the room opens, so the comparison covers the opening as well as the try.
  const json before = savedUserData();
  const auto room = openRoom();
  tapControl(*panel(*room, "QXCOTM0003"), "tryBtn");
  EXPECT_EQ(worn(), "QXCOTM0000");
  EXPECT_EQ(savedUserData(), before);
  // These are the suit's points, although the player still wears the apron and owns no suit.
  EXPECT_EQ(statLabel(*room, "decoStatTf"), "5");
  EXPECT_TRUE(panel(*room, "QXCOTM0003")->isShown("costbumBuybtn"));
  // Trying one costume turns only its own button into the buy button; the others keep theirs.
  EXPECT_TRUE(panel(*room, "QXCOTM0005")->isShown("tryBtn"));

  tapControl(*panel(*room, "QXCOTM0003"), "costbumBuybtn");
  // The second tap is deliberate: it must not stack another confirmation on the first.
  tapControl(*panel(*room, "QXCOTM0003"), "costbumBuybtn");
  ASSERT_EQ(popups<ChoiceToastPopup>().size(), 1u) << "one confirmation for a panel";
  EXPECT_EQ(text(*popups<ChoiceToastPopup>()[0], "descTf1"),
            said("#UI_TEXT_000003", {{"{1}", "파티시에 정장"}}) + said("#UI_TEXT_000004"));
  answer(*popups<ChoiceToastPopup>()[0], true);
  EXPECT_EQ(worn(), "QXCOTM0003");
  EXPECT_EQ(savedUserData()["cloth"], "QXCOTM0003");
  EXPECT_EQ(stock("MN00002"), 10);
  EXPECT_EQ(slot(SaveDataClassification::ITEM)["QXCOTM0003"], 1);
  EXPECT_EQ(toastText(), said("#UI_TEXT_000005", {{"{1}", "파티시에 정장"}}));
  // The suit is in stock now, so its shop panel changes to the blocked look without the room being
  // reopened.
  EXPECT_TRUE(panel(*room, "QXCOTM0003")->isShown("blockImg"));
  EXPECT_FALSE(panel(*room, "QXCOTM0003")->isShown("costbumBuybtn"));
}

TEST_F(CharRoomTest, APurchaseThatCannotBePaidKeepsTheBuyButton) {
  struct Case {
    const char* code;
    const char* currency;
  };
  // One costume for each of the three currencies, so that a refusal is checked for cash, gold and
  // hearts.
  for (const Case& c : {Case{"QXCOTM0003", "MN00002"}, Case{"QXCOTM0005", "MN00001"}, Case{"QXCOTM0007", "MN00003"}}) {
    setMoney(0, 0);
    setStock("MN00001", 0);
    setStock("MN00003", 0);
    // Taken after the stocks are emptied, so any later difference comes from the attempted
    // purchase.
    const json items = slot(SaveDataClassification::ITEM);
    const auto room = openRoom();
    // The buy button appears only once the costume has been tried on.
    tapControl(*panel(*room, c.code), "tryBtn");
    tapControl(*panel(*room, c.code), "costbumBuybtn");
    answer(*popups<ChoiceToastPopup>().back(), true);
    EXPECT_EQ(worn(), "QXCOTM0000") << c.code;
    EXPECT_EQ(stock(c.code), 0) << c.code;
    EXPECT_EQ(slot(SaveDataClassification::ITEM), items) << c.code;
    EXPECT_TRUE(panel(*room, c.code)->isShown("costbumBuybtn")) << c.code;
    // Takes away the room and any message, so that the next currency starts with no popup open.
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    settle();
  }
}

// A price in a currency the catalogue lacks is refused as a shortage of that currency.
TEST_F(CharRoomTest, APriceInAnUnknownCurrencyIsRefused) {
  const auto odd = std::make_shared<CostumeVO>(json{{"code", "QXCOTM0099"}, {"name", "이상한 옷"}, {"type", "costume"},
                                                    {"isForSale", 1}, {"priceCode", "MN09999"}, {"priceCnt", 5}});
  // Without a catalogue item for the currency no price object can be made, so the panel has to
  // cope with a null price.
  ASSERT_EQ(odd->price(), nullptr);
  const json items = slot(SaveDataClassification::ITEM);
  auto dp = std::make_shared<CostumeDP>(odd, nullptr, true);
  // The panel stands alone without a room, but it must be on a layer to be tapped.
  popupLayer()->addChild(dp);
  tapControl(*dp, "tryBtn");
  dp->update();  // the room's costume corner refreshes its panels on a try
  tapControl(*dp, "costbumBuybtn");
  answer(*popups<ChoiceToastPopup>().back(), true);
  // The message carries the bare currency code, as there is no item whose name could fill the gap.
  EXPECT_EQ(toastText(), said("#ERR_MSG_000014", {{"{1}", "MN09999"}}));
  EXPECT_EQ(worn(), "QXCOTM0000");
  EXPECT_EQ(slot(SaveDataClassification::ITEM), items);
  EXPECT_TRUE(dp->isShown("costbumBuybtn"));
}

TEST_F(CharRoomTest, ResetReturnsToTheCostumeWornWhenTheRoomOpened) {
  for (const char* code : {"QXCOTM0003", "QXCOTM0005", "QXCOTM0007"}) setStock(code, 1);
  // Set before the room opens, because the costume worn at that moment is the one the reset
  // returns to.
  ItemDataManager::getInstance().setWearingCloth(costume("QXCOTM0005"));
  const auto room = openRoom();
  openTab(*room, "tab1");
  // Several changes in a row show that the reset goes back to the opening costume and not just one
  // step: the last change is from QXCOTM0007 to the apron, yet QXCOTM0005 must come back.
  for (const char* code : {"QXCOTM0003", "QXCOTM0007", "QXCOTM0000"}) {
    tapOn(*panel(*room, code)->findChildByID("eqtab"));
    EXPECT_EQ(worn(), code);
    // Each change is saved at once, without waiting for the room to close.
    EXPECT_EQ(savedUserData()["cloth"], code);
  }
  EXPECT_TRUE(playing(CostumeCorner::WEAR_SOUND));
  // The reset has to undo the save and the panel's mark as well as the worn costume.
  tapControl(*tab(*room, "tab1")->activeSprite(), "reformbtn");
  EXPECT_EQ(worn(), "QXCOTM0005");
  EXPECT_EQ(savedUserData()["cloth"], "QXCOTM0005");
  EXPECT_EQ(statLabel(*room, "decoStatTf"), "10");
  EXPECT_TRUE(std::dynamic_pointer_cast<UITabMenu>(panel(*room, "QXCOTM0005")->findChildByID("eqtab"))->findTabByID("tab1")->active());
}

TEST_F(CharRoomTest, ClosingAfterAChangeRunsTheCostumeBatchAndOnlyARoomOnStageIsTheRoom) {
  setStock("QXCOTM0003", 1);
  auto room = openRoom();
  openTab(*room, "tab1");
  // Gives the room a changed costume, so that closing it has something to act on.
  tapOn(*panel(*room, "QXCOTM0003")->findChildByID("eqtab"));
  tapControl(*room, "cancle");
  EXPECT_EQ(CharShopPopup::getInstance(), nullptr);
  EXPECT_EQ(popups<CharShopPopup>().size(), 0u);
  EXPECT_EQ(roomsHidden, 1);

  // This second visit changes nothing and leaves by the other button; it must still count as
  // hidden and free the room.
  room = openRoom();
  ASSERT_TRUE(room);
  tapControl(*room, "backbtn");
  EXPECT_EQ(CharShopPopup::getInstance(), nullptr) << "a room gone by back() is no longer the room";
  EXPECT_EQ(roomsHidden, 2);
}

// With the price the call starts and the room closes; short of it the room stays with the message.
TEST_F(CharRoomTest, CallingARegularClosesTheRoomOrLeavesItOpenWhenShort) {
  const auto regular = CharShopPopup::storeRegulars().at(0);
  const ItemPtr price = regular->cost();
  ASSERT_TRUE(price);
  // The refused call goes first, so that a started one cannot affect it. One unit short must fail
  // and the exact price must do, which pins the limit from both sides.
  for (const bool enough : {false, true}) {
    setStock(price->code(), enough ? price->cnt() : price->cnt() - 1);
    const auto room = openRoom();
    openTab(*room, "tab2");
    const auto list = std::dynamic_pointer_cast<UIScrollLister>(tab(*room, "tab2")->activeSprite()->findChildByID("customerLister"));
    ASSERT_TRUE(list);
    // One entry for each regular, so entry 0 is the one whose price was set above.
    ASSERT_EQ(list->numItems(), static_cast<int>(CharShopPopup::storeRegulars().size()));
    tapOn(*list->getItemAt(0));
    EXPECT_EQ(CharShopPopup::getInstance() != nullptr, !enough) << enough;
    if (!enough) {
      EXPECT_EQ(stock(price->code()), price->cnt() - 1);
      EXPECT_EQ(popupCount(), 2) << "the room and the not-enough message";
    }
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    settle();
  }
}

// A shortcut box inside its hour only tells so; past it the room goes at once (no costume batch),
// the heart box starting the feed.
TEST_F(CharRoomTest, ShortcutBoxesLeaveTheRoomOnlyPastTheirHour) {
  struct Case {
    const char* box;
    const char* milestone;
    double secondsAgo;
    bool leaves;
  };
  // The hour is 3600 seconds and its last second decides: at 3599 the box still refuses, at
  // exactly 3600 it lets the player go.
  const Case cases[] = {{"heartbox", "heart_feed", 3599, false}, {"heartbox", "heart_feed", 3600, true},
                        {"goldbox", "gold_admobs", 3599, false}, {"goldbox", "gold_admobs", 3600, true}};
  std::vector<std::string> started;
  HudHooks& hud = HudHooks::getInstance();
  // Records only the name of a requested batch and does not call its completion, so the checks
  // below see the state right after the request.
  hud.startBatch = [&started](const std::string& name, BatchParamPtr, HudHooks::Done) { started.push_back(name); };
  for (const Case& c : cases) {
    started.clear();
    setStock("QXCOTM0003", 1);
    ItemDataManager::getInstance().setWearingCloth(costume("QXCOTM0003"));  // a change the boxes do not close on
    // Milestones are kept in milliseconds, hence the factor of 1000.
    TimeManager::getInstance().setMilestone(c.milestone, now() - c.secondsAgo * 1000);
    const auto room = openRoom();
    tapControl(*room, c.box);
    const std::string what = std::string(c.box) + " " + std::to_string(c.secondsAgo);
    EXPECT_EQ(CharShopPopup::getInstance() == nullptr, c.leaves) << what;
    EXPECT_EQ(toastText(), c.leaves ? "" : said(HeartBoxButton::COOLDOWN_TEXT)) << what;
    const bool feed = c.leaves && std::string(c.box) == "heartbox";
    EXPECT_EQ(started, feed ? std::vector<std::string>{"InviteFriendFeedBatch"} : std::vector<std::string>{}) << what;
    // A refusal leaves two popups, the room and its message; a departure leaves none.
    EXPECT_EQ(popupsOfKind<AbstractPopup>(), c.leaves ? 0 : 2) << what << ": no unlock check on the way out";
    RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
    settle();
  }
}

// A regular cooling down shows the time left and its gauge, tells so when tapped, and once the
// cooldown ends while the room is open its box goes at that moment.
TEST_F(CharRoomTest, ARegularsCooldownCountsDownOnItsPanel) {
  const auto regular = CharShopPopup::storeRegulars().at(0);
  regular->startCooldown();
  // Halfway through, the gauge is clear of both ends, so a full or an empty one would fail the
  // comparison.
  advance(regular->maxCooltime() / 2);
  const auto room = openRoom();
  openTab(*room, "tab2");
  const auto list = std::dynamic_pointer_cast<UIScrollLister>(tab(*room, "tab2")->activeSprite()->findChildByID("customerLister"));
  const auto panel = std::dynamic_pointer_cast<CustomerDP>(list->getItemAt(0));
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isCooldownShown());
  const auto box = std::static_pointer_cast<AbstractUIComp>(panel->findChildByID("calltimebox"));
  EXPECT_EQ(text(*box, "calltimeTf"), StringFormatter::formatTimeStringWithKorUnit(regular->cooltime()));
  // The small tolerance allows for a gauge drawn slightly before the ratio is read.
  EXPECT_NEAR(std::dynamic_pointer_cast<UIGauge>(box->findChildByID("callgaugebar"))->ratio(), regular->cooltimeRatio(), 0.01);
  tapOn(*panel);
  EXPECT_EQ(toastText(), said(CustomerDP::COOLING_TEXT));
  EXPECT_TRUE(CharShopPopup::getInstance()) << "a regular cooling down is not called";
  // Clears the message along with the room, so the end of the cooldown is watched in a fresh one.
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  const auto again = openRoom();
  openTab(*again, "tab2");
  const auto shown = std::dynamic_pointer_cast<CustomerDP>(
      std::dynamic_pointer_cast<UIScrollLister>(tab(*again, "tab2")->activeSprite()->findChildByID("customerLister"))->getItemAt(0));
  // Runs just past the end. The room is not reopened, so the box has to go by the panel's own
  // update.
  advance(regular->cooltime() + 0.1);
  EXPECT_FALSE(shown->isCooldownShown());
  EXPECT_EQ(regular->cooltime(), 0);
}

TEST_F(CharRoomTest, TheAlbumHidesUnreceivedChaptersAndAReplayReturnsToTheAlbum) {
  const auto room = openRoom();
  openTab(*room, "tab3");
  const auto view = tab(*room, "tab3")->activeSprite();
  const auto chapters = std::dynamic_pointer_cast<UIScrollLister>(view->findChildByID("chapterList"));
  const auto episodes = std::dynamic_pointer_cast<UIScrollLister>(view->findChildByID("episodeList"));
  ASSERT_EQ(chapters->numItems(), 1);
  auto chapter = std::dynamic_pointer_cast<ChapterDP>(chapters->getItemAt(0));
  // Kept so that the story's quests can be changed after this room is gone.
  const ScenarioPtr story = chapter->chapter();
  EXPECT_EQ(text(*chapter, "storylisttitle"), "?");
  ASSERT_TRUE(chapter->picture().image());
  // A black tint reduces the picture to a silhouette; the white one checked further down leaves
  // its colours as they are.
  EXPECT_EQ(chapter->picture().image()->color(), 0x000000u);
  EXPECT_TRUE(room->album().holdsDefaultPicture());
  tapOn(*chapter);
  EXPECT_FALSE(room->album().holdsDefaultPicture());
  ASSERT_GT(episodes->numItems(), 0);
  // While nothing has been received, every episode must be of the closed kind.
  for (int i = 0; i < episodes->numItems(); ++i) EXPECT_TRUE(std::dynamic_pointer_cast<CloseEpisodeDP>(episodes->getItemAt(i)));
  tapOn(*episodes->getItemAt(0));
  EXPECT_EQ(toastText(), said(StoryAlbum::NOT_YET_TEXT));
  RootUI::getInstance().removeObjectsAtLayer(UILayerConstants::POPUP_LAYER);
  settle();

  // One cleared quest is enough to reveal the chapter. It is changed while no room is open, and
  // the next room reads the state as it opens.
  story->quests().front()->setState(QuestState::CLEARED);
  const auto again = openRoom();
  openTab(*again, "tab3");
  chapter = std::dynamic_pointer_cast<ChapterDP>(
      std::dynamic_pointer_cast<UIScrollLister>(tab(*again, "tab3")->activeSprite()->findChildByID("chapterList"))->getItemAt(0));
  EXPECT_EQ(text(*chapter, "storylisttitle"), story->title());
  EXPECT_EQ(chapter->picture().image()->color(), 0xFFFFFFu);
  tapOn(*chapter);
  const auto list = std::dynamic_pointer_cast<UIScrollLister>(tab(*again, "tab3")->activeSprite()->findChildByID("episodeList"));
  const auto open = std::dynamic_pointer_cast<OpenEpisodeDP>(list->getItemAt(0));
  ASSERT_TRUE(open);
  EXPECT_EQ(text(*open, "storyhavecategory"), episodeNumber(*story->quests().front()));
  // Rooms were already opened and removed in this test, so the replay is measured against the
  // count at this point.
  const int hiddenBefore = roomsHidden;
  tapOn(*open);
  // Lets the scene run to its end, after which the room should be open again.
  settle();
  EXPECT_EQ(roomsHidden, hiddenBefore + 1);
  const auto back = CharShopPopup::getInstance();
  ASSERT_TRUE(back) << "the room comes back after the scene";
  // The room that returns is a new popup, not the one left for the replay, yet it opens on the
  // album instead of the usual shop tab.
  EXPECT_NE(back, again);
  EXPECT_EQ(back->currentTab(), "tab3");
}

}  // namespace
}  // namespace velku::test
