#pragma once

#include <memory>

#include "batch/BatchParam.h"
#include "view/ui/hud/HudPart.h"

namespace platform {
class TouchEvent;
}

namespace velku {

// The right-bottom corner: the store-menu button with its dock of screen buttons, and the fever
// paper that shows the sticker count and starts a fever once enough stickers are collected.
class MainRightBottomUI : public HudPart {
 public:
  static constexpr const char* LAYOUT = "management_config.json";
  static constexpr const char* PAPER_LAYOUT = "fever_paper_config.json";
  static constexpr const char* NAME = "mainRightBottom";
  static constexpr const char* STICKER = "IT00003";
  static constexpr double BUBBLE_TIME = 5;
  static constexpr const char* FEVER_SOUND = "effect_sound_50.mp3";

  MainRightBottomUI();

  // Refreshes the fever paper.
  void update(const std::any& param = {}) override;
  void openDock();
  void closeDock();

  // The paper or bubble on show, or null, and whether it takes a tap.
  const std::shared_ptr<AbstractUIComp>& paper() const { return paper_; }
  bool paperIsTappable() const { return paperTappable_; }

 protected:
  void onDispose() override;

 private:
  void onTap(const std::string& id) override;
  void showPaper(int stickers, bool tappable);
  void removePaper();
  void onPaperTouch(platform::TouchEvent& event);
  // Runs the batch in the corner's one batch slot; the slot frees itself when the batch completes.
  void runInSlot(const std::string& batch, BatchParamPtr param);
  void openInPopupSlot(const std::string& screen);

  int stickersSeen_ = 0;
  std::shared_ptr<AbstractUIComp> paper_;
  bool paperTappable_ = false;
  bool batchRunning_ = false;
  bool popupOpen_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
