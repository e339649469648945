#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view/ui/IndicationExemptPopup.h"
#include "view/ui/popup/GenericDialogs.h"

namespace velku {

class ItemVO;

// The level-up notice: the new level in big digits, the title of that level and one panel per
// item the level makes available. Everything is fixed when it is built; the two sounds and the
// sparkles start when it is shown. Any tap closes it.
class LevelUpPopup : public TapToClosePopup, public IndicationExemptPopup {
 public:
  static constexpr const char* LAYOUT = "levelupPopup_config.json";
  static constexpr int PARTICLES = 15;
  static constexpr float SHIFT_RIGHT = 33;
  static constexpr const char* SOUND_FANFARE = "effect_sound_95.mp3";
  static constexpr const char* SOUND_CHIME = "effect_sound_3.mp3";

  LevelUpPopup();

  // The catalogue items that the level makes available, in catalogue order.
  static std::vector<std::shared_ptr<ItemVO>> itemsUnlockedAt(int level);

 private:
  void addPanels(int level);
  void onShown();
};

}  // namespace velku
