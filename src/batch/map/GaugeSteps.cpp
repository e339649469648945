/*
 * Shows a player's action on a map object: a gauge while the batch works, icons hopping out and
 * rising labels. The steps find the object under "target" and share nothing else but the batch
 * parameters. Starting and stopping the gauge ignore "result", so a failed action still has its
 * gauge removed, while the icons and labels are left out.
 */
#include "batch/map/GaugeSteps.h"

#include <vector>

#include "batch/ItemLists.h"
#include "data/GameStateManager.h"
#include "data/ItemDataManager.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "platform/anim/Juggler.h"
#include "view/gameobj/GameObject.h"
#include "view/gameobj/furniture/Furniture.h"
#include "view/gameobj/progress/CurrencyUseOverlay.h"

namespace velku {

namespace {

std::shared_ptr<GameObject> targetOf(const BatchParam& param) { return param.get<GameObject>(BatchParameterType::TARGET); }

// A missing "result" does not count as a failure.
bool failed(const BatchParam& param) { return param.get<bool>(BatchParameterType::RESULT) == false; }

constexpr const char* CURRENCY_TYPE = "currency";
constexpr const char* DECO_CODE = "deco";

}  // namespace

void StartGaugeTask::execute() {
  const BatchParamPtr param = batchParam();
  if (const auto target = targetOf(*param)) {
    const std::string caption = param->getOr<std::string>(BatchParameterType::GAUGE_TEXT, "");
    target->startGauge(caption.empty() ? TextDataManager::getInstance().getText(DEFAULT_CAPTION) : caption);
  }
  finishBatch();
}

void StopGaugeTask::execute() {
  const auto target = targetOf(*batchParam());
  if (!target) return finishBatch();
  // Only the rest of the gauge is waited for: if the steps in between took 0.4 s of a 1 s gauge,
  // the delay is 0.6 s.
  const double left = target->gaugeLeftTime();
  if (left <= 0) {
    target->stopGauge();
    return finishBatch();
  }
  // Holding the step and the target in the callback keeps both alive until the delay ends.
  auto self = shared_from_this();
  platform::Juggler::main().delayedCall(
      [this, self, target] {
        target->stopGauge();
        finishBatch();
      },
      left);
}

void PopOutItemTask::execute() {
  const BatchParamPtr param = batchParam();
  const auto target = targetOf(*param);
  const auto* items = ItemLists::of(*param, BatchParameterType::POPOUT);
  if (target && !failed(*param) && items)
    for (const ItemPtr& item : *items)
      if (item) target->popOutReward(item->code(), item->cnt());
  finishBatch();
}

void DrawFadeEffectTask::execute() {
  const BatchParamPtr param = batchParam();
  const auto target = targetOf(*param);
  if (!target || failed(*param)) return finishBatch();

  std::vector<std::shared_ptr<CurrencyUseOverlay>> labels;
  const auto add = [&](const std::string& code, const std::string& text) {
    auto label = std::make_shared<CurrencyUseOverlay>(target, code, text);
    // Each label points to the one added before it, so the chain plays backwards from the last.
    // Gains of 5 and 3 with a cost of 10 show as "-10", "+3", "+5".
    if (!labels.empty()) label->setNext(labels.back());
    labels.push_back(std::move(label));
  };
  if (const auto* gains = ItemLists::of(*param, BatchParameterType::GAIN)) {
    for (const ItemPtr& gain : *gains) {
      if (!gain || gain->type() != CURRENCY_TYPE) continue;
      // Stickers show the total held, not the amount gained: with 12 held the label is "12/30",
      // and with no such item "0/30".
      if (gain->code() == FEVER_STICKER) {
        const ItemPtr held = ItemDataManager::getInstance().findItemByCode(FEVER_STICKER);
        add(gain->code(), std::to_string(held ? held->cnt() : 0) + "/" + std::to_string(MAX_FEVER_STICKER));
      } else {
        add(gain->code(), "+" + std::to_string(gain->cnt()));
      }
    }
  }
  const auto* piece = dynamic_cast<const Furniture*>(target.get());
  if (piece != nullptr && piece->vo()->decoPts() > 0 &&
      GameStateManager::getInstance().state() == GameStateConstants::DECORATE_STATE)
    add(DECO_CODE, "+" + std::to_string(piece->vo()->decoPts()));
  if (const ItemPtr cost = param->get<ItemVO>(BatchParameterType::COST)) add(cost->code(), "-" + std::to_string(cost->cnt()));

  if (!labels.empty()) labels.back()->startAnimation();
  finishBatch();
}

}  // namespace velku
