/*
 * Manages the one piece the player is holding in decorate mode, together with the ring of buttons
 * attached to it. take() settles the previous piece, sets the mode and lifts the new piece onto
 * the deco layer; the ring's buttons then come in through onButton(). shoppingMode_ decides
 * whether placing goes through a purchase batch, and movingMode_ whether an abandoned piece
 * returns to its old place or is dropped. Purchases and fills finish later in callbacks, during
 * which the ring is untouchable and GameConstants::PLACING_OBJECT is set.
 */
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "batch/BatchParam.h"
#include "batch/ItemLists.h"
#include "data/TextDataManager.h"
#include "data/asset/SoundPlayer.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameConstants.h"
#include "data/event/PopupEvent.h"
#include "data/vo/GameObjectVO.h"
#include "platform/core/Singleton.h"
#include "platform/display/Image.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/HomeBakery.h"
#include "view/gameobj/PositionUtil.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/deco/DecoRing.h"
#include "view/gameobj/deco/FurniturePlaceCheck.h"
#include "view/gameobj/deco/FurniturePlaceErrorCode.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"
#include "view/ui/RootUI.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

const std::string PATH_MESSAGE = "#UI_TEXT_000037";
const std::string LIMIT_QUESTION = "#UI_TEXT_000038";
const std::string OVERLAP_MESSAGE = "#UI_TEXT_000039";
const std::string FILL_FROM_STASH_QUESTION = "#UI_TEXT_000046";
const std::string LIMIT_SCREEN = "FurnitureLimitInfoPopup";
const std::string PURCHASE_BATCH = "PurchaseAndPlaceBatch";
const std::string PURCHASE_ALL_BATCH = "PurchaseAndPlaceAllBatch";
const std::string PLACE_ALL_BATCH = "PlaceAllBatch";
const std::string EXPERIENCE = "IT00002";

// The ring comes and goes with decorate mode; its reset for tests is registered once per process
// state, not once per ring.
struct Storage {
  std::unique_ptr<DecoObjectHandlingOverlay> instance;
  bool resetRegistered = false;
};
Storage& slot() {
  static Storage stored;
  return stored;
}
std::unique_ptr<DecoObjectHandlingOverlay>& storage() { return slot().instance; }

// Null when there is no game map yet, so callers have to test the result.
UserMap* bakery() {
  GameMap* world = GameMap::existing();
  return world != nullptr ? world->userMap().get() : nullptr;
}

void cameraIdle() {
  if (GameMap* world = GameMap::existing()) world->setCamState(CameraActionState::IDLE);
}

void showOnPopupLayer(const std::shared_ptr<platform::DisplayObject>& popup) {
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, popup);
}

std::string localText(const std::string& key, const nlohmann::json& params = nullptr) {
  return TextDataManager::getInstance().getText(key, params);
}

// The question before a machine is put away: its running work is lost.
const std::map<std::string, std::string>& machineQuestions() {
  static const std::map<std::string, std::string> questions = {{GameObjectType::STAND, "#UI_TEXT_000040"},
                                                               {GameObjectType::FREEZER, "#UI_TEXT_000041"},
                                                               {GameObjectType::OVEN, "#UI_TEXT_000042"}};
  return questions;
}

// The picture and question of a fill-all purchase by its currency.
struct CurrencyLook {
  std::string pictureCode;
  std::string textKey;
};
const std::map<std::string, CurrencyLook>& currencyLooks() {
  static const std::map<std::string, CurrencyLook> looks = {{"MN00001", {"CSIT0005", "#UI_TEXT_000043"}},
                                                            {"MN00002", {"IABIT0006", "#UI_TEXT_000044"}},
                                                            {"MN00003", {"QUESTICON26", "#UI_TEXT_000045"}}};
  return looks;
}

std::string purchaseDesc(const Furniture& piece) { return "ITEM_PURCHASE(" + piece.vo()->code() + ")"; }

}  // namespace

// Counts the squares to fill and works out the price. A 10 x 10 shop has 9 + 9 = 18 wall pieces or
// 9 x 9 = 81 tiles; at a price of 50 the tiles cost 4050. total is set only when shopping for a
// priced item, and startFillAll() chooses its batch by it.
FillAllOffer FillAllOffer::of(const GameObjectVO& item, const IntegerPair& squareSize, bool shopping) {
  FillAllOffer offer;
  const int across = squareSize.x - 1;
  const int down = squareSize.y - 1;
  offer.count = item.type() == GameObjectType::WALL ? across + down : across * down;
  const ItemPtr price = item.price();
  if (!shopping || !price) {
    offer.pictureCode = item.code();
    offer.text = localText(FILL_FROM_STASH_QUESTION);
    return offer;
  }
  offer.total = ItemVO::makeAmount(price->code(), price->cnt() * offer.count);
  const std::string amount = std::to_string(price->cnt() * offer.count);
  const auto look = currencyLooks().find(price->code());
  if (look != currencyLooks().end()) {
    offer.pictureCode = look->second.pictureCode;
    offer.text = amount + localText(look->second.textKey);
  } else {
    // Another currency shows its own picture and name.
    offer.pictureCode = price->code();
    offer.text = amount + " " + price->name();
  }
  return offer;
}

DecoObjectHandlingOverlay& DecoObjectHandlingOverlay::getInstance() {
  auto& instance = storage();
  if (!instance) instance.reset(new DecoObjectHandlingOverlay());
  // The flag lives outside the ring, so disposing of the ring and creating it again does not
  // register a second reset.
  if (!slot().resetRegistered) {
    slot().resetRegistered = true;
    platform::SingletonRegistry::add([] {
      slot().instance.reset();
      slot().resetRegistered = false;
    });
  }
  return *instance;
}

bool DecoObjectHandlingOverlay::exists() { return storage() != nullptr; }

void DecoObjectHandlingOverlay::dispose() {
  auto& instance = storage();
  if (!instance) return;
  // Takes the ring off the held piece first; the piece itself stays on its layer.
  instance->forget();
  instance->ring_->dispose();
  instance.reset();
}

// Never creates the ring, so it can be asked outside decorate mode.
FurniturePtr DecoObjectHandlingOverlay::held() { return exists() ? storage()->handlingObject_ : nullptr; }

DecoObjectHandlingOverlay::DecoObjectHandlingOverlay()
    : ring_(std::make_shared<DecoRing>([this](const std::string& id) { onButton(id); })) {
  decoratingBtnSetting();
  furnitureBtnSetting();
  placingModeSetting();
}

// Pending callbacks hold a weak pointer to alive_ and try to lock it before using the ring. Once
// the ring is destroyed the lock yields null, so they do not reach a dangling this.
DecoObjectHandlingOverlay::~DecoObjectHandlingOverlay() { *alive_ = false; }

bool DecoObjectHandlingOverlay::take(const FurniturePtr& piece, Source source) {
  if (!piece || !HomeBakery::allows("placing a piece")) return false;
  // Must come before the switch: settling the old piece depends on the modes it was taken with,
  // which the switch overwrites.
  if (handlingObject_ && !treatHandlingObject()) return false;
  const bool over = piece->vo()->layer() == FurnitureLayer::OVER_LAYER;
  switch (source) {
    case Source::PICK_UP:
      // Remembered so that treatHandlingObject() can put the piece back. A pulled-back counter
      // shares the remaining setup but skips this step.
      piece->setOriginalPosition(piece->position());
      [[fallthrough]];
    case Source::CASHER_PULL_BACK:
      decoratingBtnSetting();
      furnitureBtnSetting();
      movingModeSetting();
      break;
    case Source::STASH:
      decoratingBtnSetting();
      placingModeSetting();
      over ? furnitureBtnSetting() : tileBtnSetting();
      break;
    case Source::SHOP:
      // Also clears movingMode_, as a piece from the shop has no earlier place to go back to.
      shoppingBtnSetting();
      over ? furnitureBtnSetting() : tileBtnSetting();
      break;
  }
  return setHandlingObject(piece);
}

// Null just lets go of the held piece. Passing the piece that is already held does not settle it,
// only lifts and attaches it again.
bool DecoObjectHandlingOverlay::setHandlingObject(const FurniturePtr& piece) {
  if (!piece) {
    forget();
    return true;
  }
  // A piece that cannot settle stays held: taking another would strand it on the deco layer.
  if (handlingObject_ && handlingObject_ != piece && !treatHandlingObject()) return false;
  handlingObject_ = piece;
  if (UserMap* map = bakery()) map->liftOntoDecoLayer(piece);
  piece->disable();
  piece->addChild(ring_);
  reorderPosition();
  return true;
}

// Lets go without removing the piece from its layer; drop() does both.
void DecoObjectHandlingOverlay::forget() {
  handlingObject_.reset();
  ring_->removeFromParent();
}

void DecoObjectHandlingOverlay::reorderPosition() {
  if (!handlingObject_) return;
  const auto& picture = handlingObject_->furnitureImg();
  const float width = picture ? picture->width() : 0;
  const float height = picture ? picture->height() : 0;
  const platform::Point offset = handlingObject_->offset();
  // Centres the ring across the picture and puts its lower edge at half the picture's height. With
  // a ring 200 wide, a picture 80 wide and an x offset of 10, x is -100 - 10 + 40 = -70, so the
  // ring spans -70 to 130 around the picture's middle at 30.
  ring_->setX(-ring_->width() / 2 - offset.x + width / 2);
  ring_->setY(-ring_->height() - offset.y + height / 2);
}

void DecoObjectHandlingOverlay::shoppingBtnSetting() {
  ring_->showShoppingButtons(true);
  shoppingMode_ = true;
  movingMode_ = false;
}

// Leaves movingMode_ as it is, so the caller also has to choose the moving or the placing mode.
void DecoObjectHandlingOverlay::decoratingBtnSetting() {
  ring_->showShoppingButtons(false);
  shoppingMode_ = false;
}

void DecoObjectHandlingOverlay::tileBtnSetting() { ring_->showTileButtons(true); }

void DecoObjectHandlingOverlay::furnitureBtnSetting() { ring_->showTileButtons(false); }

void DecoObjectHandlingOverlay::movingModeSetting() { movingMode_ = true; }

void DecoObjectHandlingOverlay::placingModeSetting() { movingMode_ = false; }

void DecoObjectHandlingOverlay::checkIndication() { ring_->checkIndication(); }

void DecoObjectHandlingOverlay::onButton(const std::string& id) {
  if (id == DecoRing::CONFIRM) {
    confirm();
  } else if (id == DecoRing::COPY) {
    copy();
  } else if (id == DecoRing::ROTATE) {
    rotate();
  } else if (id == DecoRing::CANCEL || id == DecoRing::STASH) {
    cancel();
  } else if (id == DecoRing::ALL) {
    fillAll();
  }
}

GameErrorVO DecoObjectHandlingOverlay::checkPlaceCond() const {
  UserMap* map = bakery();
  // handlePlaceError() has no case of its own for this code and shows the overlap message.
  if (map == nullptr) return GameErrorVO(FurniturePlaceErrorCode::INVALID_FURNITURE);
  return FurniturePlaceCheck::checkPlaceCond(*map, handlingObject_);
}

// True only for NO_ERROR. Any other code puts a popup on the screen and returns false, so callers
// can use it directly as their condition.
bool DecoObjectHandlingOverlay::handlePlaceError(const GameErrorVO& result) const {
  const std::string& code = result.code();
  if (code == FurniturePlaceErrorCode::NO_ERROR) return true;
  if (code == FurniturePlaceErrorCode::NO_PATH) {
    showOnPopupLayer(std::make_shared<ToastPopup>(localText(PATH_MESSAGE, {{"{1}", result.desc()}})));
  } else if (code == FurniturePlaceErrorCode::OVER_LIMIT) {
    auto question = std::make_shared<ChoiceToastPopup>(localText(LIMIT_QUESTION));
    question->addEventListener(PopupEvent::SELECTED_YES,
                               [](platform::Event&) { HudHooks::getInstance().openScreen(LIMIT_SCREEN, {}); });
    showOnPopupLayer(question);
  } else {
    showOnPopupLayer(std::make_shared<ToastPopup>(localText(OVERLAP_MESSAGE)));
  }
  return false;
}

void DecoObjectHandlingOverlay::confirm() {
  if (handlePlaceError(checkPlaceCond())) {
    SoundPlayer::playSound(CONFIRM_SOUND);
    placeFurniture();
  }
  cameraIdle();
}

// Expects a place that has already been checked. A moved or stashed piece is confirmed and let go
// at once; one from the shop stays held until its purchase completes.
void DecoObjectHandlingOverlay::placeFurniture() {
  if (!handlingObject_) return;
  markChanged();
  if (!shoppingMode_) {
    handlingObject_->confirmPlace();
    forget();
    return;
  }
  setBusy(true);
  // Keeps DecoModeFinish::finish() from leaving while the purchase runs.
  GameConstants::PLACING_OBJECT = true;
  const FurniturePtr& piece = handlingObject_;
  const GameObjectVO& item = *piece->vo();
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::ACTION_DESC, purchaseDesc(*piece));
  param->set(BatchParameterType::TARGET, std::static_pointer_cast<GameObject>(piece));
  if (const ItemPtr price = item.price()) param->set(BatchParameterType::COST, ItemVO::makeAmount(price->code(), price->cnt()));
  ItemLists::set(*param, BatchParameterType::GAIN,
                 {ItemVO::makeAmount(item.code(), 1), ItemVO::makeAmount(EXPERIENCE, item.placeExp())});
  param->set(BatchParameterType::FURNITURE, piece);
  std::weak_ptr<bool> alive = alive_;
  // The callback keeps param alive to read the RESULT written into it, with false as the default
  // when there is none. The global flag is cleared before the alive test, because it must not stay
  // set if the ring has gone meanwhile.
  HudHooks::getInstance().startBatch(PURCHASE_BATCH, param, [this, alive, param] {
    GameConstants::PLACING_OBJECT = false;
    if (alive.lock()) onPurchaseComplete(param->getOr<bool>(BatchParameterType::RESULT, false));
  });
}

void DecoObjectHandlingOverlay::onPurchaseComplete(bool result) {
  setBusy(false);
  GameConstants::PLACING_OBJECT = false;
  // After a failed purchase the piece stays held, and the ring can be used again to retry or
  // cancel.
  if (!result || !handlingObject_) return;
  handlingObject_->confirmPlace();
  if (auto* layer = dynamic_cast<Layer*>(handlingObject_->parentObject())) layer->reorderObject();
  setNextFurniture();
}

// Offers another piece of the same kind next to the last one, so that a row can be laid by
// confirming repeatedly. It tries the neighbour in the row first, then the next row; if that is
// off the map, nothing is held any more.
void DecoObjectHandlingOverlay::setNextFurniture() {
  // A copy of the pointer is needed, since forget() clears the member.
  const FurniturePtr last = handlingObject_;
  forget();
  UserMap* map = bakery();
  if (!last || map == nullptr) return;
  const FurniturePtr next = FurnitureFactory::makeFurniture(last->vo());
  next->disable();
  const IntegerPair& at = last->position();
  const IntegerPair& start = map->startPoint();
  // Odd rows from the start run towards higher x, even ones back.
  const int step = std::abs(at.y - start.y) % 2 == 1 ? 1 : -1;
  next->setPosition(IntegerPair(at.x + step, at.y));
  if (map->isInsideOfMap(*next) && map->isPlacable(*next)) {
    setHandlingObject(next);
    return;
  }
  const bool alongBackWall = next->type() == GameObjectType::WALL || next->isHanger();
  // Wall pieces and hangers go back to the start column, others keep theirs: after (5, 3) comes
  // (5, 4).
  next->setPosition(IntegerPair(alongBackWall ? start.x : at.x, at.y + 1));
  // Only the map's bounds are tested here, so the piece may be offered on a blocked cell;
  // checkPlaceCond() refuses it there until the player moves it.
  if (map->isInsideOfMap(*next)) setHandlingObject(next);
}

void DecoObjectHandlingOverlay::copy() {
  if (!handlingObject_ || !handlePlaceError(checkPlaceCond())) return;
  markChanged();
  handlingObject_->confirmPlace();
  const GameObjectVO& item = *handlingObject_->vo();
  // An owned piece is used before a new one is bought. The mode is set to match, since it decides
  // whether confirming the next piece starts a purchase.
  if (item.owningCnt() > 0) {
    setNextFurniture();
    placingModeSetting();
    decoratingBtnSetting();
  } else if (item.isForSale()) {
    setNextFurniture();
    shoppingBtnSetting();
  } else {
    forget();
  }
  cameraIdle();
}

void DecoObjectHandlingOverlay::rotate() {
  UserMap* map = bakery();
  if (!handlingObject_ || map == nullptr) return;
  const FurniturePtr piece = handlingObject_;
  // Removal would otherwise release the piece, which is about to be added again. The turn happens
  // between the two calls, so the layer removes it in its old orientation and adds it in the new
  // one.
  piece->setReleaseWhenRemoved(false);
  map->decoLayer()->removeSubObject(piece);
  piece->rotate();
  map->decoLayer()->addSubObject(piece);
  piece->setReleaseWhenRemoved(true);
}

void DecoObjectHandlingOverlay::cancel() {
  if (!handlingObject_) return;
  markChanged();
  const auto question = machineQuestions().find(handlingObject_->type());
  // Only machines listed in machineQuestions() ask first, and not while shopping, when the piece
  // has not been bought yet.
  if (shoppingMode_ || question == machineQuestions().end()) {
    drop();
  } else {
    auto ask = std::make_shared<ChoiceToastPopup>(localText(question->second));
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<Furniture> asked = handlingObject_;
    ask->addEventListener(PopupEvent::SELECTED_YES, [this, alive, asked](platform::Event&) {
      // The answer may come late: the piece is dropped only if it is still the one the question
      // was about.
      if (alive.lock() && handlingObject_ && handlingObject_ == asked.lock()) drop();
    });
    showOnPopupLayer(ask);
  }
  cameraIdle();
}

void DecoObjectHandlingOverlay::drop() {
  const FurniturePtr piece = handlingObject_;
  // Runs before the removal so that the ring is no longer a child of the piece when it leaves the
  // layer.
  forget();
  if (UserMap* map = bakery(); piece && map != nullptr) map->decoLayer()->removeSubObject(piece);
}

void DecoObjectHandlingOverlay::fillAll() {
  UserMap* map = bakery();
  if (!handlingObject_ || map == nullptr) return;
  const FillAllOffer offer = FillAllOffer::of(*handlingObject_->vo(), map->currentSize(), shoppingMode_);
  auto question = std::make_shared<PurchaseConfirmPopup>(offer.pictureCode, offer.text);
  // The ring stays blocked while the question is open. No releases it at once, Yes only when the
  // batch completes or startFillAll() finds nothing held.
  setBusy(true);
  std::weak_ptr<bool> alive = alive_;
  question->addEventListener(PopupEvent::SELECTED_YES, [this, alive, offer](platform::Event&) {
    if (alive.lock()) startFillAll(offer);
  });
  question->addEventListener(PopupEvent::SELECTED_NO, [this, alive](platform::Event&) {
    if (alive.lock()) setBusy(false);
  });
  showOnPopupLayer(question);
}

void DecoObjectHandlingOverlay::startFillAll(const FillAllOffer& offer) {
  if (!handlingObject_) return setBusy(false);
  GameConstants::PLACING_OBJECT = true;
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::ACTION_DESC, purchaseDesc(*handlingObject_));
  // Without a total there is no cost or gain to report, and the pieces are placed by
  // PLACE_ALL_BATCH instead of being bought.
  if (offer.total) {
    param->set(BatchParameterType::COST, offer.total);
    ItemLists::set(*param, BatchParameterType::GAIN, {ItemVO::makeAmount(handlingObject_->vo()->code(), offer.count)});
  }
  param->set(BatchParameterType::FURNITURE, handlingObject_);
  std::weak_ptr<bool> alive = alive_;
  HudHooks::getInstance().startBatch(offer.total ? PURCHASE_ALL_BATCH : PLACE_ALL_BATCH, param, [this, alive] {
    GameConstants::PLACING_OBJECT = false;
    if (alive.lock()) setBusy(false);
  });
}

// Settles the held piece before something else takes over. Returns true when nothing is held any
// more, and false when a moved piece cannot be placed and stays in hand.
bool DecoObjectHandlingOverlay::treatHandlingObject() {
  if (!handlingObject_) return true;
  markChanged();
  // A piece from the stash or the shop was not standing on the map before, so it is simply
  // removed.
  if (!movingMode_) {
    drop();
    return true;
  }
  if (const auto& from = handlingObject_->originalPosition()) {
    // The cell and the screen coordinates are stored separately, so both have to be set back. A
    // piece without an original position, such as a new counter, is checked where it stands.
    handlingObject_->setPosition(*from);
    handlingObject_->setScreenCoordPosition(PositionUtil::getTileDisplayCoord(*from));
  }
  if (!handlePlaceError(checkPlaceCond())) return false;
  // take() turns shopping off for moved pieces, so this confirms at once and starts no batch.
  placeFurniture();
  placingModeSetting();
  return true;
}

// Needs the piece still held, so callers run it before forget() or drop(). The flags are only ever
// set here, even if the piece ends up back where it was.
void DecoObjectHandlingOverlay::markChanged() const {
  UserMap* map = bakery();
  if (!handlingObject_ || map == nullptr) return;
  const std::string& type = handlingObject_->type();
  if (type == GameObjectType::OVEN) map->ovenChanged = true;
  if (type == GameObjectType::FREEZER) map->freezerChanged = true;
  if (type == GameObjectType::STAND) map->standChanged = true;
}

void DecoObjectHandlingOverlay::setBusy(bool busy) { ring_->setTouchable(!busy); }

}  // namespace velku
