/*
 * Builds the piece that a catalogue record calls for and gives the special kinds their own rules
 * of placing, turning and touching. The mode held by GameStateManager steers much of it: in play a
 * tap on a table with an empty plate starts a clearing batch, while in decorate mode touches go to
 * the drag or to the stash question. Hangers and walls turn to suit the wall of their cell, and
 * the cash counter moves its clerk between its layer and itself as the mode changes. Floor tiles
 * and walls are swapped on the map's under layer, the old piece being released before the new one
 * joins.
 */
#include "view/gameobj/furniture/FurnitureKinds.h"

#include "batch/shop/BasicShopManagementBatch.h"

#include "view/gameobj/machine/Freezer.h"
#include "view/gameobj/machine/Oven.h"
#include "view/gameobj/machine/Stand.h"

#include "data/ExtraDataHashKey.h"
#include "data/ExtraDataManager.h"
#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/asset/TextureHold.h"
#include "data/character/CharacterDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/constants/ItemCode.h"
#include "data/constants/QuestTargetKey.h"
#include "data/event/GameStateEvent.h"
#include "data/event/PopupEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "util/LogTag.h"
#include "util/Logger.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/Clerk.h"
#include "view/gameobj/deco/DecoObjectHandlingOverlay.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"
#include "view/ui/RootUI.h"
#include "view/ui/hud/HudHooks.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

namespace {

const std::string EMPTY_PLATE = "EMPTYPLATE0001.png";
const std::string CLEAR_TWINKLE = "endtwinkle.png";
const std::string CLEAR_SOUND = "effect_sound_13";
const std::string CLEAR_CAPTION = "#GAUGE_MSG_000003";
constexpr int CLEAR_EXPERIENCE = 2;
const std::string ASK_FOR_STASH = "#FURNITURE_MSG_000001";
const std::string STASH_SCREEN = "StashPopup";
constexpr float BACK_WALL_SCALE = 0.5f;

bool inState(const char* state) { return GameStateManager::getInstance().state() == state; }

// The ring buttons of a held piece; a tap on one of them is not a tap on the floor.
bool isRingButton(const platform::DisplayObject* touched) {
  static const std::vector<std::string> names{"confirm", "copy", "all", "rotate", "stash", "cancel"};
  // A null target counts as no button, so the caller can pass the result of a failed cast.
  return touched != nullptr && std::find(names.begin(), names.end(), touched->name()) != names.end();
}

// Walls and hangers face out of the back wall that their cell lies on.
bool facesAwayFromItsWall(const IntegerPair& cell, int rotation, int s) {
  // Rotation 0 suits the wall at y == s and rotation 1 the one at x == s. The corner (s, s) lies
  // on both, so it counts as wrong at either rotation.
  return (cell.y == s && rotation == 1) || (cell.x == s && rotation == 0);
}

}  // namespace

IntegerPair Hanger::initPosition() const {
  const int s = userMap() != nullptr ? userMap()->startPoint().x : 0;
  // With s = 5 and a size of 2 by 1 the piece starts at (7, 5), on the wall along y == s and clear
  // of the corner. Without a map s is 0.
  return IntegerPair(s + vo()->size().x, s);
}

bool Hanger::setPosition(const IntegerPair& cell) {
  if (!Furniture::setPosition(cell)) return false;
  const int s = userMap() != nullptr ? userMap()->startPoint().x : 0;
  // Reached once the base has accepted the cell, so a refused cell leaves the rotation alone.
  // Hanger::rotate reads position(), which must already be the new cell.
  if (facesAwayFromItsWall(cell, currentTextureIdx(), s)) rotate();
  return true;
}

void Hanger::rotate() {
  Furniture::rotate();
  const int s = userMap() != nullptr ? userMap()->startPoint().x : 0;
  // The piece moves if its new rotation does not suit the wall it hangs on. With s = 5, a hanger
  // at (9, 5) turned to 1 jumps to (5, 6), and one at (5, 9) turned to 0 jumps to (6, 5). After a
  // turn made by setPosition the two already agree, so the piece stays on the chosen cell, unless
  // that is the corner.
  if (position().y == s && currentTextureIdx() == 1) placeAt(IntegerPair(s, s + 1));
  else if (position().x == s && currentTextureIdx() == 0) placeAt(IntegerPair(s + 1, s));
}

IntegerPair Chair::lookatDirection() const { return currentTextureIdx() == 0 ? IntegerPair(0, 1) : IntegerPair(1, 0); }

void Table::placeBread(const BreadVO& bread) { drawOverlay(std::make_shared<OvenBakedBreadOverlay>(bread)); }

void Table::placeEmptyPlate() {
  // Must be set before updateTouchableState below, which in play makes the table touchable from
  // this flag.
  emptyPlate_ = true;
  auto plate = std::make_shared<GameObjectOverlay>(SWFDomains::GAME_OBJECTS, EMPTY_PLATE);
  // The plate lies on the table top.
  plate->overlay()->setY(plate->overlay()->height() / 2);
  drawOverlay(plate);
  updateTouchableState();
}

// Takes plate or bread away at once, with no batch, reward or twinkle; a tapped plate goes through
// startClear and afterClear instead.
void Table::clearTable() {
  drawOverlay(nullptr);
  emptyPlate_ = false;
  updateTouchableState();
}

void Table::renew() {
  chair_.reset();
  Furniture::renew();
}

// The exact type is compared, so a class derived from Table has to answer for itself. A customer
// who no longer exists does not count, because customer() locks a weak pointer.
bool Table::holdsNothingOfItsOwn() const { return typeid(*this) == typeid(Table) && !emptyPlate_ && !customer(); }

int Table::clearReward() { return ExtraDataManager::getInstance().intValue(ExtraDataHashKey::CLEAR_TABLE_REWARD); }

void Table::onDecorateTouch(platform::TouchEvent& event) {
  Furniture::onDecorateTouch(event);
  // The base has already had the touch for dragging; from here on it is about clearing in play.
  // The plate flag stays up until afterClear, so a running gauge is what makes further taps be
  // ignored.
  if (gaugeOnProgress() || !inState(GameStateConstants::IN_GAME_STATE) || event.getTouches(this).size() != 1) return;
  if (event.getTouch(this, platform::TouchPhase::ENDED) == nullptr || !emptyPlate_) return;
  startClear();
  SoundPlayer::playSound(CLEAR_SOUND);
}

// Hands the batch its target, the gold and experience to gain, and afterClear as its end action.
// The action captures a shared pointer, so the table outlives its removal from the map for as long
// as the batch keeps the action.
void Table::startClear() {
  static const BasicShopManagementBatch::Chore clear{"SET_TABLE", CLEAR_CAPTION, QuestTargetKey::TABLE_CLEAR};
  BasicShopManagementBatch::start(
      std::static_pointer_cast<GameObject>(sharedFromThis()),
      {ItemVO::makeAmount(ItemCode::GOLD, clearReward()), ItemVO::makeAmount(ItemCode::EXPERIENCE, CLEAR_EXPERIENCE)}, clear,
      [self = std::static_pointer_cast<Table>(sharedFromThis())] { self->afterClear(); });
}

void Table::afterClear() {
  emptyPlate_ = false;
  drawOverlay(nullptr);
  drawEffect(std::make_shared<GameObjectEffect>(SWFDomains::EFFECTS, CLEAR_TWINKLE, false));
  // With the flag down, this makes the table untouchable again in play.
  updateTouchableState();
}

// Entering decorate mode empties the table and makes it touchable so that it can be picked up. In
// play the plate alone decides. In other states touchability stays as it was.
void Table::updateTouchableState() {
  if (inState(GameStateConstants::DECORATE_STATE)) {
    // The customers have left the bakery.
    customer_.reset();
    emptyPlate_ = false;
    drawOverlay(nullptr);
    setTouchable(true);
  }
  else if (inState(GameStateConstants::IN_GAME_STATE)) setTouchable(emptyPlate_);
}

Casher::Casher(GameObjectPtr vo) : Furniture(std::move(vo)) {
  if (auto record = CharacterDataManager::getInstance().findCharacterByCode(Clerk::CHARACTER_CODE)) {
    clerk_ = std::make_shared<Clerk>(std::move(record));
    // drawClerk takes the clerk off one parent and adds it to another time and again, so a removal
    // must not release it.
    clerk_->setReleaseWhenRemoved(false);
  } else {
    Logger::writeLog(LogTag::FURNITURE_HANDLING, "no clerk record " + Clerk::CHARACTER_CODE);
  }
  // The listener captures a bare this, so it has to be unregistered before the counter goes; both
  // dispose and the destructor do so.
  clerkStateListener_ = GameStateManager::getInstance().addEventListener(GameStateEvent::STATE_CHANGED,
                                                                         [this](platform::Event&) { drawClerk(); });
}

Casher::~Casher() { GameStateManager::getInstance().removeEventListener(clerkStateListener_); }

void Casher::onAddedToStage() {
  Furniture::onAddedToStage();
  // In play drawClerk needs the counter's layer, so the clerk is drawn again once the counter has
  // joined the stage.
  drawClerk();
}

void Casher::rotate() {
  Furniture::rotate();
  // The clerk's cell and the direction it looks both follow from the rotation.
  drawClerk();
}

// Moves the clerk to the parent that the current mode calls for. It is run on joining the stage,
// on a turn and on a state change, so it starts from whatever parent the last run left. Without a
// clerk record it does nothing.
void Casher::drawClerk() {
  if (!clerk_) return;
  const auto figure = std::static_pointer_cast<GameObject>(clerk_);
  // Comes before either branch, since the old parent may be the counter or a layer and the clerk
  // must leave it before joining the next.
  if (GameObject* standsOn = clerk_->parentObject()) standsOn->removeSubObject(figure);
  const bool frontward = currentTextureIdx() == 0;
  const IntegerPair behind = frontward ? IntegerPair(0, -1) : IntegerPair(-1, 0);
  const auto look = std::make_shared<GameAction>(CharacterActionConstant::LOOK_DIRECTION,
                                                 GameAction::Params{frontward ? IntegerPair(0, 1) : IntegerPair(1, 0)});
  if (inState(GameStateConstants::DECORATE_STATE)) {
    // Carried along, never drawn, while the counter is handled.
    clerk_->setPosition(behind);
    clerk_->setVisible(false);
    clerk_->pushAction(look);
    addSubObject(figure);
    return;
  }
  GameObject* layer = parentObject();
  // A counter that is on no layer leaves its clerk without a parent until the next call.
  if (layer == nullptr) return;
  // A counter at (7, 4) with rotation 0 has its clerk at (7, 3) looking along (0, 1), towards the
  // customer's cell (7, 5).
  clerk_->setPosition(IntegerPair(position().x + behind.x, position().y + behind.y));
  clerk_->setVisible(true);
  // Drops actions still queued, so that the look below is the next one.
  clerk_->clearQueue();
  clerk_->pushAction(look);
  layer->addSubObject(figure);
}

void Casher::dispose() {
  // The clerk is exempt from release on removal, so it is disposed of explicitly here.
  if (clerk_) clerk_->dispose();
  GameStateManager::getInstance().removeEventListener(clerkStateListener_);
  clerkStateListener_ = 0;
  Furniture::dispose();
}

// Start and size go together: at (7, 4), rotation 0 and size 2 by 1, the footprint starts at (7,
// 3) and measures 2 by 2, which adds the row the clerk stands in. Changing one without the other
// would shift the occupied cells.
IntegerPair Casher::gridStartPoint() const {
  const IntegerPair& at = position();
  return currentTextureIdx() == 0 ? IntegerPair(at.x, at.y - 1) : IntegerPair(at.x - 1, at.y);
}

IntegerPair Casher::gridSize() const {
  const IntegerPair& extent = size();
  return currentTextureIdx() == 0 ? IntegerPair(extent.x, extent.y + 1) : IntegerPair(extent.x + 1, extent.y);
}

std::vector<IntegerPair> Casher::interactionPoints() const {
  const IntegerPair& at = position();
  return {currentTextureIdx() == 0 ? IntegerPair(at.x, at.y + 1) : IntegerPair(at.x + 1, at.y)};
}

IntegerPair UnderLayerFurniture::initPosition() const {
  const int s = userMap() != nullptr ? userMap()->startPoint().x : 0;
  return IntegerPair(s + 1, s);
}

// Moves the piece from its present parent to the under layer. The shared pointer self keeps it
// alive while it has no parent, and release on removal is off for the move and on again
// afterwards.
void UnderLayerFurniture::confirmPlace() {
  enable();
  UserMap* map = userMap();
  if (map == nullptr) return;
  const auto self = std::static_pointer_cast<Furniture>(sharedFromThis());
  setReleaseWhenRemoved(false);
  // Has to come first, because UnderLayer::addSubObject refuses a child that still has a parent.
  if (GameObject* layer = parentObject()) layer->removeSubObject(self);
  const auto& under = map->underLayer();
  // Looked up before self is added, so that what is found is the piece to be replaced and not the
  // new one.
  if (GameObject* replaced = under->getObjectAt(position().x, position().y))
    under->releaseSubObject(GameObject::shared(replaced));
  under->addSubObject(self);
  setReleaseWhenRemoved(true);
  // Counted last, when the old piece is gone and the new one is in place.
  QuestDataManager::getInstance().countDecorationPoints();
}

void UnderLayerFurniture::onDecorateTouch(platform::TouchEvent& event) {
  if (!inState(GameStateConstants::DECORATE_STATE)) return;
  UserMap* map = userMap();
  if (map == nullptr) return;
  const FurniturePtr holding = DecoObjectHandlingOverlay::held();
  // A held piece is dragged like other furniture. An unheld one is not picked up: a single tap on
  // it, with nothing else held, offers to open the stash.
  if (holding.get() == this) return Furniture::onDecorateTouch(event);
  const platform::Touch* ended = event.getTouch(this, platform::TouchPhase::ENDED);
  if (holding || event.touches().size() != 1 || ended == nullptr) return;
  if (isRingButton(dynamic_cast<const platform::DisplayObject*>(event.target()))) return;
  auto ask = std::make_shared<ChoiceToastPopup>(TextDataManager::getInstance().getText(ASK_FOR_STASH));
  ask->addEventListener(PopupEvent::SELECTED_YES,
                        [](platform::Event&) { HudHooks::getInstance().openScreen(STASH_SCREEN, {}); });
  RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, ask);
}

bool Wall::setPosition(const IntegerPair& cell) {
  if (!Furniture::setPosition(cell)) return false;
  const int s = userMap() != nullptr ? userMap()->startPoint().x : 0;
  // Unlike a hanger, a wall has no rotate of its own that would move it, so the turn leaves it on
  // the cell just set.
  if (facesAwayFromItsWall(cell, currentTextureIdx(), s)) rotate();
  return true;
}

void Wall::draw() {
  // The back wall is drawn for a fully opaque picture alone; a faded one loses it.
  const bool shown = imageHolder()->alpha() >= 1;
  // Drawn again with the picture it shows (joining the stage, say), the back wall stays as it is.
  if (backWall_ && (!shown || backWallIdx_ != currentTextureIdx())) {
    // The image goes before the hold on the texture it draws from.
    backWall_->removeFromParent();
    backWall_.reset();
    backWallTexture_.reset();
  }
  if (shown && !backWall_) {
    backWallTexture_ = std::make_unique<TextureHold>(SWFDomains::GAME_OBJECTS,
                                                     currentTextureIdx() == 0 ? "WALL0001.png" : "WALL0002.png");
    backWall_ = std::make_shared<platform::Image>(backWallTexture_->texture());
    backWall_->setScale(BACK_WALL_SCALE);
    backWallIdx_ = currentTextureIdx();
    // Index 0 puts it beneath whatever else the wrapper holds.
    wrapper()->addChildAt(backWall_, 0);
  }
  if (backWall_) {
    const float k = static_cast<float>(GameConstants::SCREEN_WIDTH / 800);
    backWall_->setX(-backWallTexture_->offset().x * k);
    backWall_->setY(-backWallTexture_->offset().y * k);
  }
  Furniture::draw();
}

void Wall::notIndicated() {
  UnderLayerFurniture::notIndicated();
  // The back wall is a separate image, so it is tinted here alongside the piece's own picture.
  if (backWall_) backWall_->setColor(GameConstants::TUTORIAL_FADE_COLOR);
}

void Wall::removeNotIndicatedEffect() {
  UnderLayerFurniture::removeNotIndicatedEffect();
  if (backWall_) backWall_->setColor(GameConstants::TUTORIAL_NOT_INDICATED);
}

IntegerPair Tile::initPosition() const {
  const int s = userMap() != nullptr ? userMap()->startPoint().x : 0;
  // The first floor cell: row s and column s belong to the walls.
  return IntegerPair(s + 1, s + 1);
}

FurniturePtr FurnitureFactory::makeFurniture(const GameObjectPtr& vo) {
  const std::string& type = vo->type();
  if (type == GameObjectType::HANGER) return std::make_shared<Hanger>(vo);
  if (type == GameObjectType::TILE) return std::make_shared<Tile>(vo);
  if (type == GameObjectType::WALL) return std::make_shared<Wall>(vo);
  if (type == GameObjectType::CASHER) return std::make_shared<Casher>(vo);
  if (type == GameObjectType::TABLE) return std::make_shared<Table>(vo);
  if (type == GameObjectType::CHAIR) return std::make_shared<Chair>(vo);
  if (type == GameObjectType::OVEN) return std::make_shared<Oven>(vo);
  if (type == GameObjectType::STAND) return std::make_shared<Stand>(vo);
  if (type == GameObjectType::FREEZER) return std::make_shared<Freezer>(vo);
  // A record of another type becomes a plain Furniture, so the caller gets a piece whatever the
  // type says.
  return std::make_shared<Furniture>(vo);
}

}  // namespace velku
