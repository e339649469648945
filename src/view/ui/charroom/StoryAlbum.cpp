/*
 * Fills two lists with main chapters and their episodes, and replays a cleared episode through the
 * action queue. draw() must run after bind() and before a choice, since it marks the past story
 * quests as cleared, and choose() and replay() read that state. The lists are held weakly, so a
 * list that is gone is skipped. Panel listeners keep a plain pointer to the album, which therefore
 * has to outlive the panels' events.
 */
#include "view/ui/charroom/StoryAlbum.h"

#include "batch/queue/ActionQueue.h"
#include "batch/queue/GameSysActionConstants.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/QuestState.h"
#include "data/event/DPEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "view/ui/RootUI.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/charroom/AlbumDPs.h"
#include "view/ui/charroom/CharShopPopup.h"
#include "view/ui/charroom/CharShopTabConstants.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

void StoryAlbum::bind(std::shared_ptr<UIScrollLister> chapters, std::shared_ptr<UIScrollLister> episodes) {
  chapters_ = chapters;
  episodes_ = episodes;
}

void StoryAlbum::draw() {
  const auto chapters = chapters_.lock();
  const auto episodes = episodes_.lock();
  if (chapters) chapters->removeItems();
  if (episodes) episodes->removeItems();
  QuestDataManager& quests = QuestDataManager::getInstance();
  // The quest slot keeps only the ongoing quests: the story told so far counts as cleared here,
  // in memory only.
  for (int number = 0; number < quests.lastStoryIndex(); ++number) {
    // With lastStoryIndex() at 3, indexes 0, 1 and 2 are marked and 3 is left as it is. An empty
    // code or an unknown quest is passed over.
    const std::string code = quests.findStoryQuestAtIdx(number);
    if (const QuestPtr quest = code.empty() ? nullptr : quests.findQuestByCode(code)) quest->setState(QuestState::CLEARED);
  }
  if (chapters) {
    for (const ScenarioPtr& chapter : quests.scenarios()) {
      if (!chapter->isMainScenario()) continue;
      auto panel = std::make_shared<ChapterDP>(chapter);
      panel->addEventListener(DPEvent::SELECTED, [this, chapter](platform::Event&) { choose(chapter); });
      chapters->addItem(panel);
    }
    chapters->redrawList();
  }
  // The list's only item until a chapter is chosen.
  if (episodes && defaultPicture_.show(*episodes->content(), SWFDomains::USER_INTERFACE, DEFAULT_PICTURE)) episodes->redrawList();
}

void StoryAlbum::choose(ScenarioPtr chapter) {
  // The default picture sits in the same list content, so it goes before the episodes come in.
  defaultPicture_.release();
  const auto episodes = episodes_.lock();
  if (!episodes) return;
  episodes->removeItems();
  for (const QuestPtr& quest : chapter->quests()) {
    std::shared_ptr<AbstractDP> panel;
    if (quest->isCleared()) {
      panel = std::make_shared<OpenEpisodeDP>(quest);
    } else {
      panel = std::make_shared<CloseEpisodeDP>(quest);
    }
    // Closed episodes get the listener too: replay() checks the state again and answers them with
    // a toast.
    panel->addEventListener(DPEvent::SELECTED, [this, quest](platform::Event&) { replay(quest); });
    episodes->addItem(panel);
  }
  episodes->redrawList();
}

void StoryAlbum::replay(QuestPtr episode) {
  // The flag stays set once a replay starts, so a second tap cannot queue the scene twice. The
  // refusal below clears it, so that another episode can still be picked.
  if (replaying_) return;
  replaying_ = true;
  if (!episode->isCleared()) {
    replaying_ = false;
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER,
                                           std::make_shared<ToastPopup>(TextDataManager::getInstance().getText(NOT_YET_TEXT)));
    return;
  }
  // The script is copied first, and after closeRoom_() no member is used, since closing the room
  // may take this album with it.
  const std::string script = episode->openingScript();
  closeRoom_();
  ActionQueue& queue = ActionQueue::getInstance();
  queue.pushAction(std::make_shared<GameAction>(GameSysActionConstants::PLAY_NOVEL, GameAction::Params{script}));
  const std::shared_ptr<platform::DisplayObject> room =
      std::make_shared<CharShopPopup>(CharShopPopup::storeRegulars(), CharShopTabConstants::EPISODE);
  queue.pushAction(std::make_shared<GameAction>(GameSysActionConstants::SHOW_POPUP, GameAction::Params{room}));
}

}  // namespace velku
