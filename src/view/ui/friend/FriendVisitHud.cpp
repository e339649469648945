/*
 * Supplies the two bottom corners of the HUD shown while visiting a friend, and registers them
 * with the UI root. The left column opens the friend bar and passes it a callback; a choice there
 * comes back to visit, which picks a batch and closes the bar when the batch reports success. The
 * column and the bar know each other through weak pointers, so either may go first.
 */
#include "view/ui/friend/FriendVisitHud.h"

#include "batch/friend/ReturnFromFriendMapBatch.h"
#include "batch/friend/VisitBatches.h"
#include "batch/friend/VisitedFriend.h"
#include "data/GameStateConstants.h"
#include "data/QuestDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "platform/app/ScriptProbes.h"
#include "view/ui/RootUI.h"
#include "view/ui/friend/FriendListUI.h"
#include "view/ui/hud/HudHooks.h"

namespace velku {

FriendLeftBottomUI::FriendLeftBottomUI() : HudPart(LAYOUT, Folder::PACKAGE) {
  setX(0);
  setY(static_cast<float>(GameConstants::SCREEN_HEIGHT - height()));
  listenForTaps();
  update();
}

// With nobody visited the cast gives null as well, so the gift control stays visible and the help
// label is empty.
void FriendLeftBottomUI::update(const std::any&) {
  if (isDisposed()) return;
  const FriendPtr& visited = VisitedFriend::getInstance().get();
  setControlVisible("giftcount", !std::dynamic_pointer_cast<NPCFriendVO>(visited));
  setLabel("helpcontTf", visited ? std::to_string(visited->helpCnt()) : "");
}

// The neighbour is tested first so that the tutorial check cannot block that visit. A null choice
// fails both tests and yields no batch.
std::shared_ptr<BatchProcessManager> FriendLeftBottomUI::visitBatchFor(const FriendPtr& chosen) {
  if (std::dynamic_pointer_cast<NPCFriendVO>(chosen)) return std::make_shared<VisitNPCFriendsMapBatch>();
  if (chosen && !QuestDataManager::getInstance().isTutorial()) return std::make_shared<VisitFriendMapBatch>();
  return nullptr;
}

void FriendLeftBottomUI::visit(const FriendPtr& chosen) {
  const auto batch = visitBatchFor(chosen);
  if (!batch) return;
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::FRIEND, chosen);
  // Copies the weak pointer instead of capturing this, because the column may be gone when the
  // batch ends. The copy also ties the callback to the bar open at the start, not one opened
  // later. A missing result counts as failure and leaves the bar open.
  batch->startBatch(param, [bar = lastBar_](const BatchParamPtr& done) {
    if (!done || !done->getOr(BatchParameterType::RESULT, false)) return;
    if (const auto open = bar.lock()) open->hide();
  });
}

void FriendLeftBottomUI::onTap(const std::string& id) {
  if (id == "community") {
    // The bar may outlive this column (a visit rebuilds the HUD), so its choice holds no pointer to it.
    std::weak_ptr<FriendLeftBottomUI> self = std::static_pointer_cast<FriendLeftBottomUI>(sharedFromThis());
    auto bar = std::make_shared<FriendListUI>([self](const FriendPtr& chosen) {
      if (const auto column = self.lock()) column->visit(chosen);
    });
    // Set before the bar is shown, so a choice made in it finds the right bar to close.
    lastBar_ = bar;
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, bar);
    bar->showUp();
  } else if (id == "giftcount") {
    HudHooks::getInstance().openScreen(GIFT_SCREEN, {});
  }
}

FriendRightBottomUI::FriendRightBottomUI() : HudPart(LAYOUT, Folder::PACKAGE) {
  setX(static_cast<float>(GameConstants::SCREEN_WIDTH - width()));
  setY(static_cast<float>(GameConstants::SCREEN_HEIGHT - height()));
  listenForTaps();
}

void FriendRightBottomUI::onTap(const std::string& id) {
  if (id == "returnbtn") std::make_shared<ReturnFromFriendMapBatch>()->startBatch();
}

// Registers makers, not finished parts, so the corners are built when a maker is called and read
// the visited friend at that time.
void FriendVisitHud::install() {
  RootUI& root = RootUI::getInstance();
  root.setOverlayMaker(GameStateConstants::VISIT_FRIEND, HudSlot::LEFT_BOTTOM,
                       [] { return std::make_shared<FriendLeftBottomUI>(); });
  root.setOverlayMaker(GameStateConstants::VISIT_FRIEND, HudSlot::RIGHT_BOTTOM,
                       [] { return std::make_shared<FriendRightBottomUI>(); });
  platform::ScriptProbes::getInstance().addPrinter("friendbar", &FriendListUI::describeOpenBar);
}

}  // namespace velku
