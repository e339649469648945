#pragma once

#include "batch/BatchProcessManager.h"

namespace velku {

// Cash for a gold pack: {"gain": the pack and its rewards, "cost": the price the pack shows,
// "desc": "BUY_GOLD"}. The price is taken before the gains; too little cash ends with "result"
// false and no gold.
class BuyGoldBatch : public BatchProcessManager {
 public:
  BuyGoldBatch();
};

}  // namespace velku
