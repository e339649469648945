#pragma once

#include "platform/display/IAnimatable.h"

namespace platform {

class Juggler;

// An animatable that knows the juggler running it, so that it can leave the juggler when it is done.
class JugglerMember : public IAnimatable {
 public:
  Juggler* juggler() const { return juggler_; }

 protected:
  // Takes this object out of its juggler; safe inside its own advanceTime().
  void leaveJuggler();

 private:
  friend class Juggler;
  Juggler* juggler_ = nullptr;
};

}  // namespace platform
