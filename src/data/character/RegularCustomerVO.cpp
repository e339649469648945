/*
 * Reads the regular customers' rows, derives the favour level from the points and runs the
 * cooldown between calls. The level is worked out on each request, so prices and effects follow a
 * change of points at once. The cooldown is kept twice: a tween counts cooltime_ down while the
 * game runs, and startTime_ goes into the save so that setSaveData can work out what is left. Both
 * startCooldown and setSaveData start the tween through runCountdown.
 */
#include "data/character/RegularCustomerVO.h"

#include <algorithm>
#include <cmath>

#include "data/TimeManager.h"
#include "data/character/CharacterTypeConstants.h"
#include "data/vo/ValueConversion.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

namespace {

using Types = CharacterTypeConstants;

// A per-level list that stops short of the last level is logged once, as the row is read.
void warnIfShort(const std::string& code, const std::string& key, std::size_t size, std::size_t needed) {
  if (size >= needed) return;
  platform::logWarning(LogTag::CHARACTER_ACTION, "regular " + code + ": \"" + key + "\" has " + std::to_string(size) +
                                                     " of " + std::to_string(needed) +
                                                     " entries; the last one stands for the rest");
}

// Levels start at 1, indices at 0. In a list of three, level 2 reads index 1, and level 5 is
// clamped from index 4 to 2. The pointer leads into the list itself, so it must not outlive it.
template <class T>
const T* levelEntry(const std::vector<T>& list, int level) {
  // Also keeps clamp from getting an upper bound of -1, below its lower bound, which is undefined
  // behaviour.
  if (list.empty()) return nullptr;
  return &list[static_cast<std::size_t>(std::clamp(level - 1, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

RegularCustomerVO::RegularCustomerVO(nlohmann::json raw)
    : CharacterVO(std::move(raw)),
      levelTable_(readInts(vo::field(rawData(), "levelTable"))),
      questCond_(vo::readText(rawData(), "questCond")),
      maxCooltime_(vo::readReal(rawData(), "cooltime")),
      prices_(ItemVO::readAmounts(vo::field(rawData(), "cost"))),
      desc_(vo::readText(rawData(), "desc")) {
  // Five levels are parted by four thresholds, while the prices need one entry for each level.
  warnIfShort(code(), "levelTable", levelTable_.size(), THRESHOLDS);
  warnIfShort(code(), "cost", prices_.size(), MAX_LEVEL);
}

// The tween's callbacks hold a bare `this`, so the tween has to leave the juggler before the
// members go.
RegularCustomerVO::~RegularCustomerVO() { stopCountdown(); }

std::shared_ptr<RegularCustomerVO> RegularCustomerVO::make(const nlohmann::json& row) {
  const std::string type = vo::readText(row, "type");
  if (type == Types::REGULAR_TAKEOUT_MUCH) return std::make_shared<RegularTakeoutMuchCustomerVO>(row);
  if (type == Types::REGULAR_EAT_MUCH) return std::make_shared<RegularEatMuchCustomerVO>(row);
  if (type == Types::REGULAR_THROW_TRASH) return std::make_shared<RegularThrowTrashCustomerVO>(row);
  if (type == Types::REGULAR_TOUCH) return std::make_shared<RegularTouchCustomerVO>(row);
  if (type == Types::REGULAR_DRAW_POSTER) return std::make_shared<RegularDrawPosterCustomerVO>(row);
  return nullptr;
}

// Going through make keeps the subclass. Favour and cooldown are not read from the row, so the
// record built here has them at their start values.
std::shared_ptr<AbstractValueObject> RegularCustomerVO::cloneObject() const { return make(rawData()); }

std::vector<int> RegularCustomerVO::readInts(const nlohmann::json& list) {
  std::vector<int> values;
  if (!list.is_array()) return values;
  for (const auto& entry : list) values.push_back(vo::toInt(entry));
  return values;
}

// Counts thresholds up to the first one above the points, so the table has to ascend. With {10,
// 30, 60, 100}, 30 points pass two and give level 3, and 100 points give level 5. An empty table
// leaves level 1.
int RegularCustomerVO::favorLevel() const {
  int passed = 0;
  const int thresholds = std::min(THRESHOLDS, static_cast<int>(levelTable_.size()));
  while (passed < thresholds && levelTable_[static_cast<std::size_t>(passed)] <= favorExp_) ++passed;
  return passed + 1;
}

int RegularCustomerVO::perLevel(const std::vector<int>& list) const {
  const int* entry = levelEntry(list, favorLevel());
  return entry != nullptr ? *entry : 0;
}

ItemPtr RegularCustomerVO::cost() const {
  const ItemPtr* entry = levelEntry(prices_, favorLevel());
  return entry != nullptr ? *entry : nullptr;
}

double RegularCustomerVO::cooltimeRatio() const { return maxCooltime_ > 0 ? cooltime_ / maxCooltime_ : 0; }

void RegularCustomerVO::startCooldown() {
  // Set by hand so that callable() turns false at once, without waiting for the tween's first
  // update.
  cooltime_ = maxCooltime_;
  runCountdown(0);
  startTime_ = TimeManager::getInstance().currentTime();
}

nlohmann::json RegularCustomerVO::saveData() const {
  // The cast drops fractions of a millisecond, so the text is a plain whole number.
  return {{"favor", favorExp_}, {"startTime", std::to_string(static_cast<long long>(startTime_))}};
}

void RegularCustomerVO::setSaveData(const nlohmann::json& entry) {
  if (!entry.is_object()) {
    platform::logWarning(LogTag::CHARACTER_ACTION, "regular " + code() + ": its saved entry is not an object");
    return;
  }
  favorExp_ = vo::toInt(vo::field(entry, "favor"));
  startTime_ = vo::toReal(vo::field(entry, "startTime")).value_or(0);
  // The clock is in milliseconds, the cooldown in seconds. With a cooldown of 600 and a start
  // 450000 ms ago, 150 s are left and the tween resumes 450 s in. A result of zero or less means
  // callable.
  cooltime_ = maxCooltime_ - (TimeManager::getInstance().currentTime() - startTime_) / 1000;
  // NaN fails every ordering comparison, so callable() would stay false.
  if (std::isnan(cooltime_)) cooltime_ = 0;
  // Needed for the case where no time is left: runCountdown is not reached then, and an older
  // tween would go on overwriting cooltime_.
  stopCountdown();
  if (cooltime_ > 0) runCountdown(maxCooltime_ - cooltime_);
}

void RegularCustomerVO::runCountdown(double elapsed) {
  stopCountdown();
  if (maxCooltime_ <= 0) return;
  // The tween spans the full cooldown even when resumed, because onUpdate takes its current time
  // from maxCooltime_.
  countdown_ = platform::Juggler::main().tween(
      countdownTarget_, maxCooltime_,
      platform::TweenOptions()
          .onUpdate([this] { cooltime_ = maxCooltime_ - countdown_->currentTime(); })
          .onComplete([this] { cooltime_ = 0; }));
  // Has to follow the assignment, since onUpdate reads countdown_.
  if (elapsed > 0) countdown_->advanceTime(elapsed);
}

// A finished tween stays in countdown_ until this is called, as onComplete only zeroes cooltime_.
void RegularCustomerVO::stopCountdown() {
  if (!countdown_) return;
  platform::Juggler::main().remove(countdown_.get());
  countdown_.reset();
}

// The entries are whole percentages, which effect() divides: 25 becomes 0.25.
RegularTakeoutMuchCustomerVO::RegularTakeoutMuchCustomerVO(nlohmann::json raw)
    : RegularCustomerVO(std::move(raw)), effects_(readInts(vo::field(rawData(), "effect"))) {
  warnIfShort(code(), "effect", effects_.size(), MAX_LEVEL);
}

// The two lists are clamped separately. With two effects and five times, level 4 uses the second
// effect and the fourth count.
RegularEatMuchCustomerVO::RegularEatMuchCustomerVO(nlohmann::json raw)
    : RegularCustomerVO(std::move(raw)),
      effects_(readInts(vo::field(rawData(), "effect"))),
      times_(readInts(vo::field(rawData(), "times"))) {
  warnIfShort(code(), "effect", effects_.size(), MAX_LEVEL);
  warnIfShort(code(), "times", times_.size(), MAX_LEVEL);
}

RegularThrowTrashCustomerVO::RegularThrowTrashCustomerVO(nlohmann::json raw)
    : RegularCustomerVO(std::move(raw)),
      numTrash_(readInts(vo::field(rawData(), "numTrash"))),
      trashReward_(vo::field(rawData(), "trash")) {
  warnIfShort(code(), "numTrash", numTrash_.size(), MAX_LEVEL);
}

RegularTouchCustomerVO::RegularTouchCustomerVO(nlohmann::json raw)
    : RegularCustomerVO(std::move(raw)),
      touchCnt_(vo::readInt(rawData(), "maxTouch")),
      touchReward_(vo::field(rawData(), "touchReward")) {}

}  // namespace velku
