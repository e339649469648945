#pragma once

#include <memory>
#include <string>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"
#include "platform/anim/Juggler.h"
#include "view/gameobj/UserMap.h"

namespace velku {

class ToastPopup;

// Grows the bakery by one row and one column, unless a step before failed or the square is at
// full size: a toast on the UI root for a second, then the map grows; with `showPopup` the
// completion screen follows without being waited for.
class ExtendMapTask : public AbstractBatchTask {
 public:
  static constexpr int FULL_SIZE = UserMap::LAST_SIZE;
  static constexpr double TOAST_SECONDS = 1;
  static constexpr const char* TOAST_TEXT = "#UI_TEXT_000113";

  explicit ExtendMapTask(bool showPopup = true) : showPopup_(showPopup) {}
  void execute() override;

 private:
  void extend();

  bool showPopup_;
  std::weak_ptr<ToastPopup> toast_;
};

// Buys one extension: "cost" is its price, "gain" the extension item. The price is taken, the map
// grows, the map and all three machine slots are saved, quest progress counted, the item gained
// and a failure reported, behind the loading veil; then the extension furniture limits follow.
// A square at full size, or an item that names no side, is refused before anything is taken.
class ExtendMapBatch : public BatchProcessManager {
 public:
  ExtendMapBatch();
  // Whether an extension item's name holds the number of a side that can still grow.
  static bool namesASide(const std::string& name);

 protected:
  void batchAllComplete() override;
};

}  // namespace velku
