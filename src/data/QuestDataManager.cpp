/*
 * Loads the quest tables, decides which quests are offered and tracks the progress of the ongoing
 * ones. Scenarios must load before quests, and quests before conditions and indications, since
 * each loader attaches its rows to records it looks up by code. Two counters remember the last
 * number handled for normal and for story quests; they only move forward while offering and are
 * saved with the ongoing list. Changes to the list are reported through hasChanged_.
 */
#include "data/QuestDataManager.h"

#include <algorithm>

#include "data/IndicationHelper.h"
#include "data/LocalSlots.h"
#include "data/UserDataManager.h"
#include "data/constants/QuestTargetKey.h"
#include "data/quests/QuestHooks.h"
#include "data/vo/UserVO.h"
#include "data/vo/ValueConversion.h"
#include "util/Log.h"

namespace velku {

namespace {

// The order matters: checkRecipe derives the recipe level from the position, the first entry
// standing for level 2.
const std::string RECIPE_AMOUNT_TYPES[] = {QuestTargetKey::RECIPE_LEVEL_AMOUNTS_2, QuestTargetKey::RECIPE_LEVEL_AMOUNTS_3,
                                           QuestTargetKey::RECIPE_LEVEL_AMOUNTS_4, QuestTargetKey::RECIPE_LEVEL_AMOUNTS_5};

bool isRestoredState(const std::string& state) {
  return state == QuestState::RECEIVED || state == QuestState::COMPLETE || state == QuestState::TRIGGERED;
}

// A quest that is no longer ongoing; an entry in such a state is not restored.
bool isSettledState(const std::string& state) { return state == QuestState::NOT_RECEIVED || state == QuestState::CLEARED; }

bool rowsOf(const nlohmann::json& rows, const char* file) {
  if (rows.is_array()) return true;
  Log::error(std::string("quest table ") + file + " is not a list");
  return false;
}

}  // namespace

void QuestDataManager::loadScenarioFromJson(const nlohmann::json& rows) {
  scenarios_.clear();
  scenarioByCode_.clear();
  // The old definitions are already cleared here, so a table that is not a list leaves none rather
  // than the previous ones.
  if (!rowsOf(rows, "mainQuest.json")) return;
  for (const nlohmann::json& row : rows) {
    if (!vo::readFlag(row, "isOpen")) continue;
    auto scenario = std::make_shared<ScenarioVO>(row);
    // Event scenarios stay out of the list but remain findable by code, so their quests can still
    // be attached.
    if (!scenario->isEvent()) scenarios_.push_back(scenario);
    scenarioByCode_[scenario->code()] = scenario;
  }
}

void QuestDataManager::loadQuestsFromJson(const nlohmann::json& rows) {
  questByCode_.clear();
  codeByNumber_.clear();
  if (!rowsOf(rows, "subQuest.json")) return;
  for (const nlohmann::json& row : rows) {
    // Here a missing "isOpen" counts as open; only one that is present and reads false closes the
    // quest.
    if (!vo::field(row, "isOpen").is_null() && !vo::readFlag(row, "isOpen")) continue;
    const QuestPtr quest = QuestVOFactory::makeQuestVO(row);
    if (!quest) continue;
    const auto scenario = scenarioByCode_.find(quest->scenarioCode());
    // Also drops the quests of a closed scenario, which was not entered in the lookup.
    if (scenario == scenarioByCode_.end()) continue;
    quest->setScenario(scenario->second.get());
    int& highest = quest->isStory() ? highestStoryNumber_ : highestNormalNumber_;
    highest = std::max(highest, quest->questNum());
    // Normal and story quests share this one number map, which is why the offering loops check the
    // kind of what they find. For a repeated number the later row wins.
    codeByNumber_[quest->questNum()] = quest->code();
    questByCode_[quest->code()] = quest;
    scenario->second->quests().push_back(quest);
  }
}

void QuestDataManager::loadCondsFromJson(const nlohmann::json& rows) {
  if (!rowsOf(rows, "questCond.json")) return;
  for (const nlohmann::json& row : rows) {
    auto cond = std::make_shared<QuestCondVO>(row);
    if (const QuestPtr quest = findQuestByCode(cond->questCode())) quest->conds().push_back(std::move(cond));
  }
}

void QuestDataManager::loadIndicationFromJson(const nlohmann::json& rows) {
  if (!rowsOf(rows, "indication.json")) return;
  for (const nlohmann::json& row : rows) {
    const QuestPtr quest = findQuestByCode(vo::readText(row, "code"));
    const nlohmann::json& entries = vo::field(row, "indications");
    if (!quest || !entries.is_array()) continue;
    for (const nlohmann::json& entry : entries) {
      auto indication = std::make_shared<const HelpIndicatorVO>(HelpIndicatorVO::fromJson(entry));
      // Shared with the helper before the next line moves the pointer away.
      if (indication->exceptional) IndicationHelper::getInstance().addExceptionalIndication(indication);
      quest->indications().push_back(std::move(indication));
    }
  }
}

void QuestDataManager::clearDefinitions() {
  scenarios_.clear();
  scenarioByCode_.clear();
  questByCode_.clear();
  codeByNumber_.clear();
  highestNormalNumber_ = 0;
  highestStoryNumber_ = 0;
}

QuestPtr QuestDataManager::findQuestByCode(const std::string& code) const {
  const auto found = questByCode_.find(code);
  return found == questByCode_.end() ? nullptr : found->second;
}

// Finds normal quests as well, since both kinds are in the same number map.
std::string QuestDataManager::findStoryQuestAtIdx(int number) const {
  const auto found = codeByNumber_.find(number);
  return found == codeByNumber_.end() ? "" : found->second;
}

QuestPtr QuestDataManager::questAt(int number) const { return findQuestByCode(findStoryQuestAtIdx(number)); }

std::shared_ptr<FriendQuestVO> QuestDataManager::findOngoingFriendQuest() const {
  for (const QuestPtr& quest : ongoingQuests_) {
    if (auto friendQuest = std::dynamic_pointer_cast<FriendQuestVO>(quest)) return friendQuest;
  }
  return nullptr;
}

bool QuestDataManager::isTutorial() const { return !UserDataManager::getInstance().user()->isCompletedTutorial(); }

nlohmann::json QuestDataManager::ongoingQuestData() const {
  nlohmann::json data = nlohmann::json::array();
  for (const QuestPtr& quest : ongoingQuests_) data.push_back(quest->saveData());
  return {{"lastNormalIndex", lastNormalIndex_}, {"lastStoryIndex", lastStoryIndex_}, {"data", std::move(data)}};
}

// Needs the quest table loaded, because entries are matched by code and those without a quest are
// dropped. A record that is not an object empties the list but leaves both counters alone.
void QuestDataManager::setOngoingQuestData(const nlohmann::json& record) {
  ongoingQuests_.clear();
  if (!record.is_object()) {
    Log::error("the quest slot is not an object; nothing restored");
    return;
  }
  const nlohmann::json& data = vo::field(record, "data");
  if (data.is_array()) {
    for (const nlohmann::json& entry : data) {
      const QuestPtr quest = findQuestByCode(vo::readText(entry, "code"));
      if (!quest) continue;
      const std::string state = vo::readText(entry, "state");
      // Settled quests need no entry, as the counters have already passed them and they will not
      // be offered again.
      if (isSettledState(state)) continue;
      if (!isRestoredState(state) || !quest->canRestore(entry)) {
        // The counters already stand past this quest: offer it again from its start.
        Log::error("malformed quest entry; its quest is offered again", entry);
        quest->setState(QuestState::TRIGGERED);
        ongoingQuests_.push_back(quest);
        continue;
      }
      if (quest->setSaveData(entry)) ongoingQuests_.push_back(quest);
    }
  } else if (!data.is_null()) {
    Log::error("the quest slot's data is not a list");
  }
  // Each counter is replaced only when the record carries it, so a record without one keeps the
  // present value.
  if (record.contains("lastStoryIndex")) lastStoryIndex_ = vo::readCount(record, "lastStoryIndex");
  if (record.contains("lastNormalIndex")) lastNormalIndex_ = vo::readCount(record, "lastNormalIndex");
}

// Cleared quests go first, because they would otherwise still fill the places counted below.
// During the tutorial one normal quest runs at a time and no story quest is offered; afterwards it
// is two normal quests and one story quest.
void QuestDataManager::invokeQuests() {
  removeQuests();
  // Reset before offering, since trigger sets it: afterwards it tells whether a quest was added.
  // Removing a cleared quest alone does not set it.
  hasChanged_ = false;
  if (UserDataManager::getInstance().user()->isCompletedTutorial()) {
    invokeNormalQuests(2);
    invokeStoryQuests();
  } else {
    invokeNormalQuests(1);
  }
  IndicationHelper::getInstance().queueCheck();
  updateQuestList();
}

void QuestDataManager::trigger(const QuestPtr& quest) {
  quest->setState(QuestState::TRIGGERED);
  ongoingQuests_.push_back(quest);
  hasChanged_ = true;
}

// Offers quests in number order until limit normal ones are ongoing. With limit 2, one ongoing and
// the counter at 4, a story quest at 5 only moves the counter to 5; a normal quest at 6 whose
// level is reached is triggered, the counter becomes 6 and the loop ends.
void QuestDataManager::invokeNormalQuests(int limit) {
  while (true) {
    // Friend quests take up no place in the limit.
    const auto normal = std::count_if(ongoingQuests_.begin(), ongoingQuests_.end(),
                                      [](const QuestPtr& quest) { return !quest->isStory() && !quest->isFriend(); });
    if (normal >= limit) return;
    if (lastNormalIndex_ >= highestNormalNumber_) return;
    const int number = lastNormalIndex_ + 1;
    const QuestPtr quest = questAt(number);
    if (!quest || quest->isStory()) {
      // Gaps and numbers of the other kind are passed for good; without this step the loop would
      // look at the same number forever.
      lastNormalIndex_ = number;
      continue;
    }
    // The counter is not moved, so the same quest is tried again next time. Until its level is
    // reached it also holds back the later ones.
    if (quest->triggerLv() > UserDataManager::getInstance().level()) return;
    trigger(quest);
    lastNormalIndex_ = number;
  }
}

void QuestDataManager::invokeStoryQuests() {
  while (true) {
    // A story quest holds its place until it leaves the list, so two are not offered side by side.
    if (std::any_of(ongoingQuests_.begin(), ongoingQuests_.end(), [](const QuestPtr& quest) { return quest->isStory(); }))
      return;
    if (lastStoryIndex_ >= highestStoryNumber_) return;
    const int number = lastStoryIndex_ + 1;
    const QuestPtr quest = questAt(number);
    if (!quest || !quest->isStory()) {
      lastStoryIndex_ = number;
      continue;
    }
    if (quest->triggerLv() > UserDataManager::getInstance().level()) return;
    trigger(quest);
    lastStoryIndex_ = number;
    return;
  }
}

void QuestDataManager::removeQuests() {
  std::erase_if(ongoingQuests_, [](const QuestPtr& quest) { return quest->state() == QuestState::CLEARED; });
}

// A quest set to CLEARED stays in the list until the next invokeQuests removes it.
void QuestDataManager::changeStatusQuest(const std::string& code, const std::string& state) {
  hasChanged_ = false;
  for (const QuestPtr& quest : ongoingQuests_) {
    if (quest->code() != code) continue;
    quest->setState(state);
    hasChanged_ = true;
  }
}

// The counters are not turned back, so the offering loops do not bring a rejected quest up again.
void QuestDataManager::rejectQuest(const std::string& code) {
  hasChanged_ = false;
  const auto found = std::find_if(ongoingQuests_.begin(), ongoingQuests_.end(),
                                  [&code](const QuestPtr& quest) { return quest->code() == code; });
  if (found == ongoingQuests_.end()) return;
  (*found)->setState(QuestState::NOT_RECEIVED);
  // Comes after the state change, because erasing invalidates the iterator.
  ongoingQuests_.erase(found);
  hasChanged_ = true;
}

void QuestDataManager::update() {
  // Walks a copy, so the list may change during an update without breaking the loop, and the
  // copied pointers keep the quests alive.
  for (const QuestPtr& quest : std::vector<QuestPtr>(ongoingQuests_)) quest->update();
}

void QuestDataManager::addQuestUpdater(const std::string& condType, QuestUpdaterPtr updater) {
  // One updater per type: adding another for the same type replaces the earlier one.
  updaters_[condType] = std::move(updater);
}

std::vector<std::string> QuestDataManager::questUpdaterTypes() const {
  std::vector<std::string> types;
  for (const auto& [type, updater] : updaters_) types.push_back(type);
  return types;
}

// Asks the registered updater of each condition for a new amount and raises the stored progress.
// Only quests in the RECEIVED state take part, so one that is merely offered gathers no progress
// here.
void QuestDataManager::updateProcessStatus() {
  bool changed = false;
  for (const QuestPtr& quest : ongoingQuests_) {
    if (quest->state() != QuestState::RECEIVED) continue;
    for (const QuestCondPtr& cond : quest->conds()) {
      // The registry is keyed by the type's decimal text, so type 7 is looked up as "7".
      const auto updater = updaters_.find(std::to_string(cond->condType()));
      if (updater == updaters_.end()) continue;
      const auto& target = cond->targetKey();
      if (!target || !updater->second->update(cond->condType(), *target)) continue;
      const int amount = updater->second->updateAmounts(cond->currentValue());
      // Progress only rises: at 3, an amount of 5 is stored, while 3 or 2 changes nothing. A
      // cleared condition is left alone even if the amount grows.
      if (cond->isCleared() || amount <= cond->currentValue()) continue;
      cond->setCurrentValue(amount);
      quest->update();
      changed = true;
    }
  }
  // Saving and refreshing wait until all conditions are done, so several changes cost one write.
  // Without a change, hasChanged_ keeps its earlier value.
  if (!changed) return;
  LocalSlots::save(SLOT, ongoingQuestData());
  updateQuestList();
  hasChanged_ = true;
}

void QuestDataManager::countDecorationPoints() {
  clearQuestUpdater();
  // Registered before the pass below, which skips conditions that have no updater.
  addQuestUpdater(QuestTargetKey::INTERIOR_POINTS, std::make_shared<InteriorQuestUpdater>(nullptr));
  updateProcessStatus();
}

std::vector<RecipeCheck> QuestDataManager::checkRecipe() const {
  std::vector<RecipeCheck> checks;
  // Conditions count whatever the quest's state, unlike in updateProcessStatus.
  for (const QuestPtr& quest : ongoingQuests_) {
    for (const QuestCondPtr& cond : quest->conds()) {
      const std::string type = std::to_string(cond->condType());
      const auto found = std::find(std::begin(RECIPE_AMOUNT_TYPES), std::end(RECIPE_AMOUNT_TYPES), type);
      if (found == std::end(RECIPE_AMOUNT_TYPES)) continue;
      // A match at position 2 of the type list gives recipe level 4.
      checks.push_back({2 + static_cast<int>(found - std::begin(RECIPE_AMOUNT_TYPES)), cond->condTarget(), cond->compValue()});
    }
  }
  return checks;
}

std::string QuestDataManager::describe() const {
  std::string text = "normal " + std::to_string(lastNormalIndex_) + " story " + std::to_string(lastStoryIndex_);
  for (const QuestPtr& quest : ongoingQuests_) text += "\n" + quest->code() + ":" + quest->state();
  return text;
}

void QuestDataManager::updateQuestList() const {
  // The hook may be unset, in which case nothing is redrawn.
  if (const auto& refresh = QuestHooks::getInstance().updateQuestList) refresh();
}

}  // namespace velku
