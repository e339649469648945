#pragma once

#include <memory>
#include <string>

#include "data/vo/BreadGroupVO.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/production/ProductPicture.h"

namespace velku {

class ChoiceToastPopup;
class UILabel;

// Why a recipe's card is closed. A requirement lock covers the card with the locked panel; a
// purchase lock shows the lock symbol over a card that still tells its price.
enum class RecipeLock { NONE, PURCHASE, REQUIREMENT };

struct RecipeLocks {
  // A recipe opens the next one of its chain at this level.
  static constexpr int OPENS_NEXT_AT = 4;

  // Against the player's level, best decoration points and stock of recipe items.
  static RecipeLock of(const BreadGroupVO& recipe);
  static bool previousTooLow(const BreadGroupVO& recipe);
  static bool shortOfDecoration(const BreadGroupVO& recipe);
};

// A list panel of one recipe with its picture in "dpHolder"; controls are found by their first
// occurrence in layout order.
class BreadPanel : public AbstractDP {
 public:
  BreadGroupPtr recipe() const { return std::static_pointer_cast<BreadGroupVO>(valueObject()); }
  std::shared_ptr<UILabel> label(const std::string& id) const;

 protected:
  BreadPanel(const BreadGroupPtr& recipe, const std::string& layout);

  void setText(const std::string& id, const std::string& text) const;
  void setShown(const std::string& id, bool shown) const;
  // Five inactive stars with the first `active` lit; none at all when `shown` is false.
  void drawStars(int active, bool shown = true) const;
  void showPicture();
  // Whether the touch that ended ran on a control of that name inside this panel.
  bool touchEndedOn(platform::TouchEvent& event, const std::string& control) const;
  void onDispose() override;

 private:
  ProductPicture picture_;
};

// The panel over a card whose recipe is not yet available: the player's decoration points
// against the requirement, the level needed and the material a bake takes.
class LockedBreadDP : public BreadPanel {
 public:
  static constexpr const char* LAYOUT = "locked_bread_dp.json";
  static inline const std::string PREMIUM_PRICE_TEXT = "필요 재료 없음";
  static inline const std::string SHORT_OF_DECORATION_TEXT = "#UI_TEXT_000031";

  explicit LockedBreadDP(const BreadGroupPtr& recipe, bool premium = false);

 protected:
  void onTouchPhaseEnded(platform::TouchEvent& event) override;
};

// An unselected card of the bread screen. Its lock is decided once, when it is built; a tap on an
// open card selects it, one on a locked card with an unlock price asks whether to buy the recipe.
class UnselectedBreadCard : public BreadPanel {
 public:
  static inline const std::string UNLOCK_TEXT = "#UI_TEXT_000033";
  static inline const std::string UNLOCK_QUESTION = "#UI_TEXT_000034";
  static constexpr int RED = 0xFF0000;
  static constexpr int WHITE = 0xFFFFFF;
  static constexpr int PREMIUM_PRICE_FONT = 15;

  RecipeLock lock() const { return lock_; }
  bool premium() const { return premium_; }

 protected:
  UnselectedBreadCard(const BreadGroupPtr& recipe, const std::string& layout, bool premium);
  void onTouchPhaseEnded(platform::TouchEvent& event) override;

 private:
  void draw();
  void drawPurchaseLock();
  void drawOpen(const BreadVO& row);
  void showCostIcon(const std::string& code) const;
  void askToUnlock();
  void unlock();

  bool premium_;
  RecipeLock lock_ = RecipeLock::NONE;
  std::shared_ptr<ChoiceToastPopup> question_;
};

class NotSelectedBreadDP : public UnselectedBreadCard {
 public:
  static constexpr const char* LAYOUT = "bake_dp_default_config.json";
  explicit NotSelectedBreadDP(const BreadGroupPtr& recipe) : UnselectedBreadCard(recipe, LAYOUT, false) {}
};

class PremiumBreadNotSelectedDP : public UnselectedBreadCard {
 public:
  static constexpr const char* LAYOUT = "premium_bake_dp_default_config.json";
  explicit PremiumBreadNotSelectedDP(const BreadGroupPtr& recipe) : UnselectedBreadCard(recipe, LAYOUT, true) {}
};

// The overlay laid over a tapped card: only its "makebtn" chooses; other taps reach the card.
class SelectedBreadOverlay : public BreadPanel {
 public:
  static inline const std::string MAKE_BUTTON = "makebtn";

 protected:
  SelectedBreadOverlay(const BreadGroupPtr& recipe, const std::string& layout);
  void onTouchPhaseEnded(platform::TouchEvent& event) override;
};

class SelectedBreadDP : public SelectedBreadOverlay {
 public:
  static constexpr const char* LAYOUT = "bake_dp_config.json";
  static inline const std::string MAX_TEXT = "MAX";
  explicit SelectedBreadDP(const BreadGroupPtr& recipe);
};

class PremiumBreadSelectedDP : public SelectedBreadOverlay {
 public:
  static constexpr const char* LAYOUT = "premium_bake_dp_config.json";
  static inline const std::string EXP_TEXT = "#UI_TEXT_000129";
  explicit PremiumBreadSelectedDP(const BreadGroupPtr& recipe);
};

}  // namespace velku
