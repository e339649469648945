#pragma once

#include "view/ui/AbstractUIComp.h"

namespace velku {

// The maker's logo over the whole screen, from "pemvix_splash_config.json".
class PemvixSplash : public AbstractUIComp {
 public:
  PemvixSplash();
};

}  // namespace velku
