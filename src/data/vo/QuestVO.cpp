/*
 * Builds quests and their conditions from table rows, moves them through their states and turns
 * their progress into save entries and back. The factory checks a row before constructing;
 * conditions and indications are added from outside afterwards, and must be in place before an
 * entry is restored. Condition values drive the quest: update() polls them and turns a received
 * quest into a complete one through setState(), which also runs what a new state brings with it.
 * On loading, canRestore() has to accept an entry before setSaveData() applies it.
 */
#include "data/vo/QuestVO.h"

#include <algorithm>

#include "data/IndicationHelper.h"
#include "data/ItemDataManager.h"
#include "data/constants/QuestState.h"
#include "data/constants/QuestTargetKey.h"
#include "data/quests/QuestHooks.h"
#include "data/vo/UserVO.h"
#include "data/vo/ValueConversion.h"
#include "util/Log.h"

namespace velku {

namespace {

// The size test comes first because the subtraction would wrap round for a name shorter than four
// characters. "cake" becomes "cake.png", "cake.png" stays, and an empty name becomes ".png".
std::string withPng(std::string file) {
  static const std::string png = ".png";
  if (file.size() < png.size() || file.compare(file.size() - png.size(), png.size(), png) != 0) file += png;
  return file;
}

bool nonZero(const nlohmann::json& row, const std::string& key) { return vo::readInt(row, key) != 0; }

constexpr const char* REWARD_CODES[] = {"reward_code1", "reward_code2"};
constexpr const char* REWARD_VALUES[] = {"reward_value1", "reward_value2"};
constexpr const char* PICTURE_FIELDS[] = {"clearNpc", "popupNPC", "questIcon"};

}  // namespace

QuestCondVO::QuestCondVO(nlohmann::json raw)
    : AbstractValueObject(std::move(raw)),
      code_(vo::readText(rawData(), "Code")),
      questCode_(vo::readText(rawData(), "TargetSubCode")),
      desc_(vo::readText(rawData(), "Desc")),
      iconImg_(vo::readText(rawData(), "QuestIcon")),
      helpImg_(vo::readText(rawData(), "HelpImg")),
      cashClearCost_(vo::readInt(rawData(), "CashCost")),
      quickLink_(vo::readText(rawData(), "quickLink")),
      condType_(vo::readInt(rawData(), "Cond_type")),
      condTarget_(vo::readText(rawData(), "Cond_target")),
      compValue_(vo::readInt(rawData(), "Cond_value")) {}

bool QuestCondVO::isAlwaysCleared() const {
  const std::string type = std::to_string(condType_);
  return type == QuestTargetKey::FRIEND_VISIT || type == QuestTargetKey::FRIEND_GIVE_HELP ||
         type == QuestTargetKey::FRIENDBOX_SEND;
}

// Not a plain read: for the friend types each call marks the condition cleared and lifts its value
// to the goal, undoing a lower value set before.
bool QuestCondVO::isCleared() {
  if (isAlwaysCleared()) setIsClearedWithCash(true);
  return cleared_;
}

void QuestCondVO::setIsClearedWithCash(bool cleared) {
  cleared_ = cleared;
  currentValue_ = compValue_;
}

// Capping first lets equality decide. With a goal of 5, a value of 7 is stored as 5 and clears; a
// later 3 takes the mark away again.
void QuestCondVO::setCurrentValue(int value) {
  currentValue_ = std::min(value, compValue_);
  cleared_ = currentValue_ == compValue_;
}

// The key is built on first use and kept. While the result is none or empty, each call tries
// again.
const std::optional<std::string>& QuestCondVO::targetKey() {
  if (!targetKey_ || targetKey_->empty())
    targetKey_ = QuestTargetKey::makeCondTargetValue(std::to_string(condType_), rawData());
  return targetKey_;
}

// An "isEnd" of 2 sets both end flags, 1 only the first.
QuestVO::QuestVO(nlohmann::json raw)
    : AbstractValueObject(std::move(raw)),
      code_(vo::readText(rawData(), "SubCode")),
      questNum_(vo::readInt(rawData(), "QuestNum")),
      scenarioCode_(vo::readText(rawData(), "MainCode")),
      title_(vo::readText(rawData(), "SubTitle")),
      desc_(vo::readText(rawData(), "Desc")),
      clearMsg_(vo::readText(rawData(), "clearMsg")),
      clearStandingCharacter_(withPng(vo::readText(rawData(), "clearNpc"))),
      descStandingCharacter_(withPng(vo::readText(rawData(), "popupNPC"))),
      questIcon_(withPng(vo::readText(rawData(), "questIcon"))),
      npcCode_(vo::readText(rawData(), "NPC")),
      openingScript_(vo::readText(rawData(), "OpeningScript")),
      closingScript_(vo::readText(rawData(), "ClosingScript")),
      triggerLv_(vo::readInt(rawData(), "triggerLv")),
      isTutorial_(nonZero(rawData(), "isTutorial")),
      isStory_(nonZero(rawData(), "isStory")),
      isFriend_(nonZero(rawData(), "isFriend")),
      isEnd_(vo::readInt(rawData(), "isEnd") == 1 || vo::readInt(rawData(), "isEnd") == 2),
      isEndOfAll_(vo::readInt(rawData(), "isEnd") == 2) {
  // A reward's code and value are paired by their slot in the two arrays. An empty code means the
  // slot is unused.
  for (std::size_t slot = 0; slot < std::size(REWARD_CODES); ++slot) {
    const std::string code = vo::readText(rawData(), REWARD_CODES[slot]);
    if (code.empty()) continue;
    if (ItemPtr reward = ItemVO::makeAmount(code, vo::readInt(rawData(), REWARD_VALUES[slot])))
      rewards_.push_back(std::move(reward));
  }
}

// RECEIVED pushes the indications on every call, so restoring a received quest from a save shows
// them again.
void QuestVO::setState(const std::string& state) {
  state_ = state;
  if (state == QuestState::TRIGGERED) {
    isNew_ = true;
  } else if (state == QuestState::RECEIVED) {
    IndicationHelper::getInstance().pushIndications({indications_.begin(), indications_.end()});
  } else if (state == QuestState::COMPLETE) {
    isComplete_ = true;
  }
}

// The state decides first, so a cleared or complete quest ignores its condition values. A quest
// without conditions counts as cleared and completes on its first update() after being received.
bool QuestVO::isCleared() const {
  if (state_ == QuestState::CLEARED || state_ == QuestState::COMPLETE) return true;
  return std::all_of(conds_.begin(), conds_.end(), [](const QuestCondPtr& cond) { return cond->isCleared(); });
}

void QuestVO::update() {
  if (state_ == QuestState::RECEIVED && isCleared()) {
    setState(QuestState::COMPLETE);
    return;
  }
  int sum = 0;
  for (const QuestCondPtr& cond : conds_) sum += cond->currentValue();
  // The baseline is the progress already there when the save was loaded. After restoring values 2
  // and 1 it is 3, so the mark is set once the sum reaches 4. Nothing here takes the mark off.
  if (sum > progressBaseline_) isProgressed_ = true;
}

nlohmann::json QuestVO::saveData() const {
  nlohmann::json entry{{"code", code_}, {"state", state_}};
  // Values are written only while the quest is received; for other states the state word is
  // enough. They carry no condition code and are matched by position, so the order of conds_ must
  // be the same when loading.
  if (state_ == QuestState::RECEIVED) {
    nlohmann::json conds = nlohmann::json::array();
    for (const QuestCondPtr& cond : conds_) conds.push_back({{"cv", cond->currentValue()}});
    entry["conds"] = std::move(conds);
  }
  return entry;
}

bool QuestVO::canRestore(const nlohmann::json& entry) const {
  if (!entry.is_object()) return false;
  const nlohmann::json& conds = vo::field(entry, "conds");
  if (conds.is_null()) return true;
  // A longer list is refused because setSaveData() indexes conds_ without a check of its own. A
  // shorter one is fine: the conditions left over keep their values.
  if (!conds.is_array() || conds.size() > conds_.size()) return false;
  return std::all_of(conds.begin(), conds.end(),
                     [](const nlohmann::json& cond) { return vo::field(cond, "cv").is_number(); });
}

bool QuestVO::setSaveData(const nlohmann::json& entry) {
  setState(vo::readText(entry, "state"));
  const nlohmann::json& conds = vo::field(entry, "conds");
  if (state_ == QuestState::RECEIVED && conds.is_array()) {
    for (std::size_t i = 0; i < conds.size(); ++i) {
      const int value = vo::readCount(conds[i], "cv");
      conds_[i]->setCurrentValue(value);
      // Read back after capping, so a saved 7 on a goal of 5 adds 5 to the baseline.
      progressBaseline_ += conds_[i]->currentValue();
    }
  } else if (state_ == QuestState::COMPLETE) {
    // A complete entry holds no values, so the conditions are filled up to their goals here.
    for (const QuestCondPtr& cond : conds_) cond->setIsClearedWithCash(true);
    isComplete_ = true;
  } else if (state_ == QuestState::TRIGGERED) {
    isNew_ = true;
  }
  return true;
}

nlohmann::json FriendQuestVO::saveData() const {
  nlohmann::json entry = QuestVO::saveData();
  // A friend quest reached by the trigger walk has no friend; its entry then names none.
  entry["uid"] = friend_ ? friend_->uid() : "";
  return entry;
}

bool FriendQuestVO::canRestore(const nlohmann::json& entry) const {
  return QuestVO::canRestore(entry) && vo::field(entry, "uid").is_string();
}

bool FriendQuestVO::setSaveData(const nlohmann::json& entry) {
  // State and values are applied before the friend is looked up, so they stay on the quest even
  // when the result is false.
  QuestVO::setSaveData(entry);
  const auto& find = QuestHooks::getInstance().findFriend;
  friend_ = find ? find(vo::readText(entry, "uid")) : nullptr;
  return friend_ != nullptr;
}

// Picture fields must be text, though empty text passes. Rewards are checked here because the
// constructor silently drops an unknown code.
QuestPtr QuestVOFactory::makeQuestVO(const nlohmann::json& row) {
  const std::string code = vo::readText(row, "SubCode");
  for (const char* field : PICTURE_FIELDS) {
    if (!vo::field(row, field).is_string()) {
      Log::error("quest " + code + " skipped: no " + field);
      return nullptr;
    }
  }
  for (const char* field : REWARD_CODES) {
    const std::string reward = vo::readText(row, field);
    if (!reward.empty() && !ItemDataManager::getInstance().findItemByCode(reward)) {
      Log::error("quest " + code + " skipped: unknown reward " + reward);
      return nullptr;
    }
  }
  if (vo::readInt(row, "isFriend") == 1) return std::make_shared<FriendQuestVO>(row);
  return std::make_shared<QuestVO>(row);
}

}  // namespace velku
