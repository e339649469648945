#pragma once

#include <memory>

#include "view/ui/hud/HudPart.h"

namespace velku {

// The right column: the recipe-study button and two outward links.
class MainRightUI : public HudPart {
 public:
  static constexpr const char* LAYOUT = "main_right_config.json";
  // Settings of the two links, empty by default: an unset link opens nothing.
  static constexpr const char* MOVIE_LINK_KEY = "movie_link";
  static constexpr const char* COMPANION_ID_KEY = "companion_store_id";

  MainRightUI();

 private:
  void onTap(const std::string& id) override;

  bool popupOpen_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The left-bottom corner with the free-charge button.
class MainLeftBottomUI : public HudPart {
 public:
  static constexpr const char* LAYOUT = "mainleftBottom_config.json";
  // Set by the mailbox when it is built.
  static inline bool _letterOverlayShown = false;

  MainLeftBottomUI();

  // The friend reminder, switched off in this game: nothing to refresh.
  void update(const std::any& /*param*/ = {}) override {}

 private:
  void onTap(const std::string& id) override;
};

// The column of ongoing quests.
class QuestLister : public HudPart {
 public:
  static constexpr const char* LAYOUT = "quest_lister_config.json";

  QuestLister();

  void update(const std::any& param = {}) override;
};

}  // namespace velku
