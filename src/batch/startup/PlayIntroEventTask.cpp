/*
 * Either centres the camera on a returning player's bakery or stages the opening. For the opening
 * it saves the items, loads the figures' libraries, places the figures on the map and starts an
 * IntroEvent, whose hooks feed the ActionQueue, open the naming popups and finally end this step.
 * Until that last hook runs the step stays open, so whoever runs the task must keep it alive.
 */
#include "batch/startup/PlayIntroEventTask.h"

#include <optional>

#include "ad/ADMobManager.h"
#include "batch/queue/ActionQueue.h"
#include "batch/startup/IntroEvent.h"
#include "data/ItemDataManager.h"
#include "data/UserDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/character/CharacterDataManager.h"
#include "data/constants/GameConstants.h"
#include "data/event/PopupEvent.h"
#include "platform/core/Logger.h"
#include "platform/display/Image.h"
#include "util/LogTag.h"
#include "view/gameobj/GameMap.h"
#include "view/gameobj/GameObjectType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/Character.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/CustomerSpawnHandler.h"
#include "view/gameobj/furniture/Furniture.h"
#include "view/gameobj/layer/Layer.h"
#include "view/ui/RootUI.h"
#include "view/ui/intro/OpenBakeryPopup.h"

namespace velku {

namespace {

constexpr const char* HERO = "QXCHAR0001_QXCOTM0000";
constexpr const char* MOTHER = "QXCHAR0006";
constexpr const char* GUIDE = "QXCHAR0007";

// Stands in for a figure whose record or library is missing: the opening still reaches its end.
class AbsentFigure : public GameActionReceiver {
 public:
  // Drops every order except CALL_FUNC, which it runs at once. If the guide is absent, its walk is
  // skipped but the arrival callback still fires and the opening moves on. The cast needs exactly
  // std::function<void()>; a callable stored under another type is ignored.
  void pushAction(GameActionPtr action) override {
    if (action->action() != CharacterActionConstant::CALL_FUNC || action->params().empty()) return;
    if (const auto* call = std::any_cast<std::function<void()>>(&action->params()[0]); call && *call) (*call)();
  }
};

// The height of the HUD's top bars in the shipped layouts.
constexpr double TOP_BAR_HEIGHT = 110;

// The camera on the middle of the bakery's square. The machines' pictures rise well above their
// cells, so centring the floor alone leaves the back machines under the top bars: the view is
// then moved up or down until the machines stand in the middle of the screen below the bars.
void centreOnTheBakery(GameMap& map) {
  const UserMap& bakery = *map.userMap();
  // This sets the camera's x for good, and also its y when no machine picture is found below.
  map.placeTileOnCenterInScreen(
      IntegerPair(GameConstants::USER_MAP_START_X + bakery.startPoint().x + bakery.currentSize().x / 2,
                  GameConstants::USER_MAP_START_Y + bakery.startPoint().y + bakery.currentSize().y / 2));
  // Stays empty until the first picture, so that the union does not take in a default rectangle at
  // the origin.
  std::optional<platform::Rectangle> machines;
  for (const auto* kind : {&GameObjectType::OVEN, &GameObjectType::STAND, &GameObjectType::FREEZER})
    for (const auto& object : bakery.overLayer()->findSubObjectsByType(*kind))
      if (const auto* machine = dynamic_cast<const Furniture*>(object.get()); machine && machine->furnitureImg()) {
        const platform::Rectangle picture = machine->furnitureImg()->getBounds(&map);
        machines = machines ? machines->united(picture) : picture;
      }
  if (!machines) return;
  // A copy of the camera, of which only y is changed; it takes effect through setCam().
  Camera camera = map.cam();
  const double screenMiddle = GameConstants::SCREEN_HEIGHT / 2;
  // For a screen height of 720 the screen's middle is 360 and the middle below the bars is (110 +
  // 720) / 2 = 415. The camera therefore aims 55 screen units above the machines' middle, which is
  // 55 map units at zoom 1 and 27.5 at zoom 2.
  const double freeMiddle = (TOP_BAR_HEIGHT + GameConstants::SCREEN_HEIGHT) / 2;
  camera.y = machines->y + machines->height / 2 - (freeMiddle - screenMiddle) / camera.zoom;
  map.setCam(camera);
}

void onHidden(const std::shared_ptr<platform::DisplayObject>& popup, std::function<void()> then) {
  popup->addEventListener(PopupEvent::HIDE_POPUP, [then = std::move(then)](platform::Event&) { then(); });
}

}  // namespace

bool PlayIntroEventTask::playsOpening() {
  // The skip flag wins over both other conditions, even for a new user without a name.
  if (GameConstants::SKIP_INTRO_EVENT) return false;
  return GameConstants::NEW_USER || UserDataManager::getInstance().user()->nickname().empty();
}

void PlayIntroEventTask::execute() {
  if (playsOpening()) return playOpening();
  centreOnTheBakery(*GameMap::getInstance());
  finishBatch();
}

void PlayIntroEventTask::playOpening() {
  // A run ended during the opening keeps the starter items for the next start.
  ItemDataManager::getInstance().saveItemData();
  ADMobManager::getInstance().hideAdBanner();
  GameMap::getInstance()->placeTileOnCenterInScreen(IntroEvent::NEW_PLAYER_CENTRE);
  auto self = std::static_pointer_cast<PlayIntroEventTask>(shared_from_this());
  // The strong `self` keeps the task alive while the libraries load; the figures are placed once
  // all three have answered.
  loadFigures([self] {
    IntroEvent::Figures figures{self->placeFigure(GUIDE, IntroEvent::GUIDE_TILE), self->placeFigure(HERO, IntroEvent::HERO_TILE),
                                self->placeFigure(MOTHER, IntroEvent::MOTHER_TILE)};
    for (IntroEvent::Figure* figure : {&figures.guide, &figures.hero, &figures.mother})
      if (!*figure) *figure = std::make_shared<AbsentFigure>();
    const IntegerPair start = GameMap::getInstance()->userMap()->startPoint();
    // The task owns `intro_`, so a strong pointer in the finish hook would close a circle and
    // neither object would ever be freed.
    std::weak_ptr<PlayIntroEventTask> weak = self;
    // Kept in a member because the event's own callbacks are weak; a local pointer would end with
    // this lambda, and the naming would never open.
    self->intro_ = std::make_shared<IntroEvent>(
        figures, start,
        IntroEvent::Hooks{[](GameActionPtr action) { ActionQueue::getInstance().pushAction(std::move(action)); }, openNaming,
                          [weak] {
                            if (const auto task = weak.lock()) task->finishBatch();
                          }});
    self->intro_->begin();
  });
}

void PlayIntroEventTask::loadFigures(std::function<void()> loaded) {
  // The count must equal the number of codes in the loop below. It is shared because each loader
  // gets its own copy of `answered`: three answers take it from 3 to 0, and the last one runs
  // `loaded`.
  auto waiting = std::make_shared<int>(3);
  auto answered = [waiting, loaded = std::move(loaded)] {
    if (--*waiting == 0) loaded();
  };
  for (const char* code : {GUIDE, HERO, MOTHER}) {
    const auto record = CharacterDataManager::getInstance().findCharacterByCode(code);
    const std::string library = record ? CustomerSpawnHandler::libraryPath(record->textureName()) : std::string();
    if (library.empty()) {
      platform::logWarning(LogTag::GENERAL, std::string("the opening has no figure ") + code);
      // A missing figure counts as answered, or the count would never reach 0. If all three are
      // missing, `loaded` runs before this method returns.
      answered();
      continue;
    }
    GameAssetManager::getInstance().loadSwf(record->textureName(), library, answered);
  }
}

std::shared_ptr<Character> PlayIntroEventTask::placeFigure(const std::string& code, const IntegerPair& tile) {
  const auto record = CharacterDataManager::getInstance().findCharacterByCode(code);
  // The null result is replaced with an AbsentFigure in playOpening().
  if (!record) return nullptr;
  auto figure = std::make_shared<EventCharacter>(record);
  figure->setPosition(tile);
  GameMap::getInstance()->userMap()->overLayer()->addSubObject(figure);
  return figure;
}

void PlayIntroEventTask::openNaming(std::function<void()> done) {
  RootUI& ui = RootUI::getInstance();
  auto naming = std::make_shared<OpenBakeryPopup>();
  // The congratulation is created only when the naming hides, and `done` waits for the
  // congratulation to hide in turn. Both handlers are attached before their popup goes on the
  // layer, so a hide cannot slip past them.
  onHidden(naming, [done = std::move(done)] {
    auto congratulation = std::make_shared<BakeryOpenCongratulationPopup>();
    onHidden(congratulation, done);
    RootUI::getInstance().addObjectAtLayer(UILayerConstants::POPUP_LAYER, congratulation);
  });
  ui.addObjectAtLayer(UILayerConstants::POPUP_LAYER, naming);
}

}  // namespace velku
