#pragma once

#include <memory>

#include "batch/BatchProcessManager.h"

namespace velku {

class FeverStickerObject;

// Picking up a dropped sticker: counts the pick-up for the quests, adds one sticker to the stock
// (saved), refreshes the head-up display, rises the new count over the sticker, and then takes
// the sticker off the map.
class GetFeverStickerBatch : public BatchProcessManager {
 public:
  static inline const std::string DESC = "GET_DROPPED";

  explicit GetFeverStickerBatch(std::shared_ptr<FeverStickerObject> sticker);
  // Starts with the pick-up parameters and no completion function.
  void start();

 protected:
  void batchAllComplete() override;

 private:
  std::shared_ptr<FeverStickerObject> sticker_;
};

}  // namespace velku
