/*
 * Supplies the parts from which the kinds of called customers build their visits: lookups in the
 * shop's object layer, the change of a stand's stock, and queue steps for posing, commenting and
 * leaving. Plans grow through append, which starts nothing; a plan built from outside the queue
 * therefore needs startIfIdle afterwards, while an action of the queue can simply append what
 * follows it.
 */
#include "view/gameobj/character/RegularCustomer.h"

#include "batch/production/StandBatches.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "view/gameobj/UserMap.h"
#include "view/gameobj/character/CharacterActionConstant.h"
#include "view/gameobj/character/VisitHelpers.h"
#include "view/gameobj/furniture/FurnitureKinds.h"
#include "view/gameobj/layer/Layer.h"
#include "view/gameobj/machine/Stand.h"
#include "view/gameobj/overlay/CommentOverlay.h"

namespace velku {

namespace {

using Action = CharacterActionConstant;
using Pose = CharacterAnimationConstants;

using visit::action;
using visit::call;

}  // namespace

RegularCustomer::RegularCustomer(std::shared_ptr<CharacterVO> vo) : Customer(std::move(vo)) {}

// Does not call Customer::spawn, which keeps the ordinary visit out of the queue.
void RegularCustomer::spawn() {
  clearQueue();
  setVisible(true);
}

// The static cast relies on standFilter accepting nothing but Stand objects.
std::vector<std::shared_ptr<Stand>> RegularCustomer::sellingStands() const {
  std::vector<std::shared_ptr<Stand>> stands;
  if (usermap() == nullptr) return stands;
  for (const auto& child : usermap()->overLayer()->subObjects())
    if (standFilter(*child)) stands.push_back(std::static_pointer_cast<Stand>(child));
  return stands;
}

std::vector<std::shared_ptr<Furniture>> RegularCustomer::cashers() const {
  std::vector<std::shared_ptr<Furniture>> found;
  if (usermap() == nullptr) return found;
  for (const auto& child : usermap()->overLayer()->subObjects())
    if (auto counter = std::dynamic_pointer_cast<Casher>(child)) found.push_back(std::move(counter));
  return found;
}

std::vector<std::shared_ptr<Furniture>> RegularCustomer::furnitures() const {
  std::vector<std::shared_ptr<Furniture>> found;
  if (usermap() == nullptr) return found;
  for (const auto& child : usermap()->overLayer()->subObjects())
    if (auto piece = std::dynamic_pointer_cast<Furniture>(child)) found.push_back(std::move(piece));
  return found;
}

// The count goes first because updateSellTime works from it, and the batch starts last so that
// both changes are in place.
void RegularCustomer::changeStand(const std::shared_ptr<Stand>& stand, int count) {
  stand->bread()->setCnt(count);
  stand->updateSellTime();
  auto param = std::make_shared<BatchParam>();
  param->set(BatchParameterType::TARGET, std::static_pointer_cast<GameObject>(stand));
  std::make_shared<UpdateStandDataBatch>(stand)->startBatch(param);
}

// Without a queue the action is dropped silently.
void RegularCustomer::append(GameActionPtr next) {
  if (actionQueue()) actionQueue()->push_back(std::move(next));
}

void RegularCustomer::startIfIdle() {
  // While an action is running, starting the next one here would cut into it.
  if (!busy()) handleNextAction();
}

GameActionPtr RegularCustomer::pose(const std::string& name, int seconds) const {
  // Standing and looking turn to where the figure last looked; the others are single clips.
  const bool directed = name == Pose::STAND || name == Pose::LOOK;
  return action(directed ? Action::ANIMATION_TO_CURRENT_DIR : Action::ANIMATION, {name, seconds});
}

// Hiding waits behind the walk, so the figure stays visible until it reaches the street. Without a
// map neither step is queued.
void RegularCustomer::queueLeave() {
  if (usermap() == nullptr) return;
  append(action(Action::MOVE_TO, {visit::spawnCell(*usermap())}));
  append(action(Action::DISPOSE));
}

void RegularCustomer::goOutWithComment(const std::string& poseName, bool clearFirst) {
  // Must come before the appends, or it would drop the bubble and the way out too. Taking the
  // bubble down is a step of its own behind the pose, so the words stay up as long as the pose
  // lasts.
  if (clearFirst) clearQueue();
  append(call([this] { drawOverheadIcon(std::make_shared<CommentOverlay>(TextDataManager::getInstance().getText(LEAVING_COMMENT))); }));
  append(pose(poseName, POSE_SECONDS));
  append(call([this] { drawOverheadIcon(nullptr); }));
  queueLeave();
}

}  // namespace velku
