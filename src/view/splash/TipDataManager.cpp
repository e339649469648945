/*
 * Keeps the tips and one running index into them. Readers take the current tip and then step on;
 * stepping past the end shuffles the list and starts again at 0.
 */
#include "view/splash/TipDataManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Logger.h"
#include "platform/core/RandomSource.h"
#include "util/LogTag.h"

namespace velku {

// The old tips are dropped before the table is checked, so a table without a "Data" list leaves
// none. Entries that are not texts are skipped.
void TipDataManager::loadFromJson(const nlohmann::json& json) {
  tips_.clear();
  const auto data = json.is_object() ? json.find("Data") : json.end();
  if (!json.is_object() || data == json.end() || !data->is_array()) {
    platform::logError(LogTag::DATA_LOAD, "the tip table has no \"Data\" list");
    return;
  }
  for (const auto& tip : *data)
    if (tip.is_string()) tips_.push_back(tip.get<std::string>());
}

std::size_t TipDataManager::randomIndex() const {
  const double real = platform::RandomSource::getInstance().nextReal();
  // Scales a real to a position: 0.5 with 7 tips gives floor(3.5) = 3. A real below 1 is needed to
  // stay inside the list.
  return static_cast<std::size_t>(std::floor(real * static_cast<double>(tips_.size())));
}

void TipDataManager::shuffle() {
  // With an empty list even index 0 would lie outside it.
  if (tips_.empty()) return;
  for (int i = 0; i < 100; ++i) {
    const std::size_t a = randomIndex(), b = randomIndex();
    if (a != b) std::swap(tips_[a], tips_[b]);
  }
}

std::string TipDataManager::currentTip() const {
  return currentIndex_ < static_cast<int>(tips_.size()) ? tips_[static_cast<std::size_t>(currentIndex_)] : "";
}

void TipDataManager::nextTip() {
  // With 3 tips the index runs 0, 1, 2; the next step reaches 3, shuffles and returns to 0.
  if (++currentIndex_ < static_cast<int>(tips_.size())) return;
  shuffle();
  currentIndex_ = 0;
}

void TipDataManager::dispose() {
  tips_.clear();
  currentIndex_ = 0;
}

}  // namespace velku
