/*
 * Lets the figure carry a quest chapter that a tap opens. Setting a chapter puts up the symbol and
 * makes the figure touchable, and clearing it undoes both, so the two go together. A tap triggers
 * the chapter's current quest, queues its opening script on the game's own action queue and then
 * drops the chapter.
 */
#include "view/gameobj/character/Clerk.h"

#include "batch/queue/ActionQueue.h"
#include "batch/queue/GameSysActionConstants.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/asset/SWFDomains.h"
#include "data/constants/QuestState.h"
#include "data/event/GameStateEvent.h"
#include "data/vo/ScenarioVO.h"
#include "platform/display/Touch.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"
#include "view/ui/RootUI.h"

namespace velku {

Clerk::Clerk(std::shared_ptr<CharacterVO> vo) : Character(std::move(vo)) {
  setTouchable(false);
  addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) { onTap(static_cast<platform::TouchEvent&>(event)); });
  // The listener captures this, so its id is kept for the destructor to remove it.
  stateListener_ = GameStateManager::getInstance().addEventListener(GameStateEvent::STATE_CHANGED, [this](platform::Event&) {
    if (GameStateManager::getInstance().state() == GameStateConstants::IN_GAME_STATE) setVisible(true);
  });
}

Clerk::~Clerk() { GameStateManager::getInstance().removeEventListener(stateListener_); }

void Clerk::setScenario(std::shared_ptr<ScenarioVO> scenario) {
  scenario_ = std::move(scenario);
  drawOverheadIcon(scenario_ ? std::make_shared<GameObjectOverlay>(SWFDomains::USER_INTERFACE, QUEST_SYMBOL) : nullptr);
  setTouchable(scenario_ != nullptr);
}

void Clerk::onTap(platform::TouchEvent& event) {
  if (!scenario_ || event.getTouch(this, platform::TouchPhase::ENDED) == nullptr) return;
  if (const QuestPtr quest = scenario_->currentQuest()) {
    quest->setState(QuestState::TRIGGERED);
    quest->setIsNew(true);
    RootUI::getInstance().updateLayer(UILayerConstants::BASE_UI_LAYER);
    quest->setIsOpeningPlayed(true);
    // The qualified name is needed: inside a figure, plain ActionQueue means Character's deque of
    // actions.
    velku::ActionQueue::getInstance().pushAction(
        std::make_shared<GameAction>(GameSysActionConstants::PLAY_NOVEL, GameAction::Params{quest->openingScript()}));
  }
  // Runs even when the chapter has no current quest, so one finished tap takes the symbol away in
  // either case.
  setScenario(nullptr);
}

}  // namespace velku
