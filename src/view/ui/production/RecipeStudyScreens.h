#pragma once

namespace velku {

// Registers the recipe study list, which the HUD's "helpfriend" button opens by name.
struct RecipeStudyScreens {
  static void install();
};

}  // namespace velku
