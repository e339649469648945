#pragma once

namespace velku {

// Registers the free-charge, booster, free-experience, charge and package screens by class name
// and lets the HUD and the error reporter's cash dialog open them.
struct RewardScreens {
  static void install();
};

}  // namespace velku
