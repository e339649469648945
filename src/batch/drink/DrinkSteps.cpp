/*
 * Plays the drink game's visible steps: the customer's request, two choices and the result card.
 * Each step shows something, returns, and finishes later from a timer or a close event, so the
 * batch waits for it. The choices travel in the batch parameters from one step to the next, and
 * the result step turns them into stars and gains. A step that lacks what it needs to go on
 * abandons the game before it finishes.
 */
#include "batch/drink/DrinkSteps.h"

#include <algorithm>

#include "batch/ItemLists.h"
#include "batch/drink/ServeDrinkBatch.h"
#include "data/TextDataManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/constants/ItemCode.h"
#include "data/drink/DrinkDataManager.h"
#include "data/event/PopupEvent.h"
#include "platform/anim/Juggler.h"
#include "view/gameobj/character/Character.h"
#include "view/gameobj/overlay/CommentOverlay.h"
#include "view/ui/RootUI.h"
#include "view/ui/drink/DrinkMaterialSelectPopup.h"
#include "view/ui/drink/DrinkResultPopup.h"

namespace velku {

namespace {

using P = BatchParameterType;

// Gives callbacks an owning pointer of the step's own type, so the step outlives execute(). The
// step must already be owned by a shared_ptr.
template <class Step>
std::shared_ptr<Step> selfOf(Step* step) {
  return std::static_pointer_cast<Step>(step->shared_from_this());
}

// Null when the target is missing or is a game object other than a character.
std::shared_ptr<Character> customerOf(const BatchParam& param) {
  return std::dynamic_pointer_cast<Character>(param.get<GameObject>(P::TARGET));
}

// Does nothing when the step runs in a batch other than ServeDrinkBatch; the caller still has to
// finish the step.
void abandonGame(const AbstractBatchTask& step) {
  if (auto* game = dynamic_cast<ServeDrinkBatch*>(step.batchManager())) game->abandon();
}

std::string text(const std::string& code) { return TextDataManager::getInstance().getText(code); }

}  // namespace

void ShowAndHideDrinkRequestTask::execute() {
  const auto customer = customerOf(*batchParam());
  const auto order = batchParam()->get<DrinkOrderVO>(P::DRINK_REQUESTED);
  if (!customer || !order) return finishBatch();
  customer->drawOverheadIcon(std::make_shared<CommentOverlay>(order->requestComment));
  platform::Juggler::main().delayedCall(
      [self = selfOf(this), customer] {
        // Clears the bubble before the batch moves on.
        customer->drawOverheadIcon(nullptr);
        self->finishBatch();
      },
      SECONDS);
}

void DrinkChoiceTask::execute() {
  beforeShowing();
  auto popup = std::make_shared<DrinkMaterialSelectPopup>(text(titleCode()), text(questionCode()), choices(*batchParam()));
  // The popup is captured as a plain pointer, because an owning one inside its own listener would
  // form a cycle and never be freed.
  popup->addEventListener(PopupEvent::HIDE_POPUP, [self = selfOf(this), popup = popup.get()](platform::Event&) {
    if (const DrinkMaterialPtr& chosen = popup->selectedMaterial()) {
      self->store(*self->batchParam(), chosen);
    } else {
      // Must come before finishBatch(), so that the next step taken is the one that unlocks the
      // map.
      abandonGame(*self);
    }
    self->finishBatch();
  });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup);
}

void SelectBaseTask::beforeShowing() { SoundPlayer::playSound(SOUND); }

std::vector<DrinkMaterialPtr> SelectBaseTask::choices(const BatchParam&) const {
  const auto& bases = DrinkDataManager::getInstance().drinkBase();
  // The smaller of the two counts keeps the range inside the list: with two bases both are
  // offered, with five the first three.
  return {bases.begin(), bases.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(bases.size(), 3))};
}

void SelectBaseTask::store(BatchParam& param, const DrinkMaterialPtr& chosen) const {
  // The cast is unchecked and relies on choices() offering nothing but bases; the two methods have
  // to change together.
  param.set(P::DRINK_BASE, std::static_pointer_cast<DrinkBaseVO>(chosen));
}

std::vector<DrinkMaterialPtr> SelectMaterialTask::choices(const BatchParam& param) const {
  const auto base = param.get<DrinkBaseVO>(P::DRINK_BASE);
  if (!base) return {};
  return {base->materials.begin(), base->materials.end()};
}

void SelectMaterialTask::store(BatchParam& param, const DrinkMaterialPtr& chosen) const {
  param.set(P::DRINK_ADDITIVE, std::static_pointer_cast<DrinkAdditiveVO>(chosen));
}

// Gold has to stay first, since the result step pops out the front element. DRINK_SUCCESS or more
// gives 100 gold and one sticker, exactly DRINK_NORMAL gives 50 gold, and other values give 30.
std::vector<ItemPtr> ShowResultTask::gainsFor(int stars) {
  const int gold = stars >= GameConstants::DRINK_SUCCESS ? 100 : stars == GameConstants::DRINK_NORMAL ? 50 : 30;
  std::vector<ItemPtr> gains{ItemVO::makeAmount(ItemCode::GOLD, gold)};
  if (stars >= GameConstants::DRINK_SUCCESS) gains.push_back(ItemVO::makeAmount(ItemCode::STICKER, 1));
  return gains;
}

void ShowResultTask::execute() {
  const BatchParam& param = *batchParam();
  const auto order = param.get<DrinkOrderVO>(P::DRINK_REQUESTED);
  const DrinkPtr ordered = order ? DrinkDataManager::getInstance().findDrinkByCode(order->drinkCode) : nullptr;
  const auto base = param.get<DrinkBaseVO>(P::DRINK_BASE);
  const auto additive = param.get<DrinkAdditiveVO>(P::DRINK_ADDITIVE);
  // The order may be there while its drink code is unknown to the catalogue; that ends the game
  // unpaid as well.
  if (!ordered || !base || !additive) {
    abandonGame(*this);
    return finishBatch();
  }
  auto card = std::make_shared<DrinkResultPopup>(*order, *ordered, *base, *additive);
  card->addEventListener(PopupEvent::HIDE_POPUP, [self = selfOf(this), card = card.get()](platform::Event&) {
    // Stars and gains are written only when the card closes, ahead of finishBatch(), so the paying
    // steps behind find them.
    BatchParam& paid = *self->batchParam();
    const int stars = card->satisfaction();
    const std::vector<ItemPtr> gains = gainsFor(stars);
    paid.set(P::DRINK_SATISFACTION, stars);
    paid.set(P::RESULT, true);
    ItemLists::set(paid, P::GAIN, gains);
    ItemLists::set(paid, P::POPOUT, {gains.front()});
    self->finishBatch();
  });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, card);
}

}  // namespace velku
