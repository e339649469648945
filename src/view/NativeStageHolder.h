#pragma once

#include "platform/core/Singleton.h"

namespace platform {
class NativeStage;
}

namespace velku {

// Where the start-up batch leaves the native stage for the steps and handlers that set full
// screen and keyboard focus.
class NativeStageHolder : public platform::Singleton<NativeStageHolder> {
 public:
  platform::NativeStage* stage = nullptr;

 private:
  friend class platform::Singleton<NativeStageHolder>;
  NativeStageHolder() = default;
};

}  // namespace velku
