/*
 * Builds the logo screen wholly from its embedded layout and gives it a fixed display name.
 */
#include "view/splash/PemvixSplash.h"

#include "view/ui/UILayoutParser.h"

namespace velku {

PemvixSplash::PemvixSplash()
    : AbstractUIComp(UILayoutParser::getLayoutJson(UILayoutParser::embeddedFolder() + "pemvix_splash_config.json")) {
  setName("pemvix");
}

}  // namespace velku
