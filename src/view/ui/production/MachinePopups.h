#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "view/ui/AbstractPopup.h"
#include "view/ui/production/ProductPicture.h"

namespace platform {
class Tween;
}  // namespace platform

namespace velku {

class Oven;
class Stand;
class Freezer;
class ItemVO;
class BreadVO;
class BatchParam;

// What a hurry costs and whether the player can pay it.
struct HurryPrice {
  static constexpr int REVIVE_CASH = 10;

  // One cash for each whole minute left, never less than 1.
  static int calcImmediatePrice(double totalTime, double currentTime);
  // Free while the tutorial runs.
  static std::shared_ptr<ItemVO> cost(double totalTime, double currentTime);
  // Payment takes event cash first, so both count.
  static bool affordable(int price);
  // The not-enough-cash dialog.
  static void reportNotEnoughCash();
};

// A running machine's popup: its progress, a hurry for cash and a clear. It refreshes on every
// frame of a countdown and closes when the work is over, the countdown ends or an action is taken.
class MachineProgressPopup : public AbstractPopup {
 protected:
  MachineProgressPopup(const std::string& layout, std::string cashButton, std::string clearButton);

  // Call once the controls are set: builds the countdown, running it only when `run`.
  void startCountdown(double length, bool run);
  virtual void refresh() = 0;
  virtual void hurry() = 0;
  virtual void clear() = 0;
  virtual bool closesOnOtherTaps() const { return true; }
  virtual void forgetInstance() = 0;

  void setLabel(const std::string& id, const std::string& text) const;
  void setGauge(double ratio);
  double gauge() const;
  void setPrice(int price) const;
  // The recipe's picture centred in "dpHolder".
  void showRecipe(const std::shared_ptr<BreadVO>& bread);
  // The machine's hurry: paid (free in the tutorial), or refused with the dialog while it stays open.
  void hurryWith(double totalTime, double currentTime, const std::shared_ptr<BatchParam>& param,
                 const std::function<void(const std::shared_ptr<BatchParam>&)>& start);
  void close();

  void onClick(UICompEvent& event) override;
  void onRemoved(platform::Event& event) override;

 private:
  std::string cashButton_;
  std::string clearButton_;
  // The countdown ticks no property; it needs a target that lives as long as the popup.
  std::shared_ptr<char> countdownTarget_ = std::make_shared<char>(0);
  std::shared_ptr<platform::Tween> countdown_;

 protected:
  ProductPicture picture_;
};

// A progress popup of which one at most is open: the kind knows it until it closes or goes.
template <class Self>
class ProgressPopupOfKind : public MachineProgressPopup {
 public:
  static Self* instance() { return static_cast<Self*>(instance_); }
  ~ProgressPopupOfKind() override { forgetInstance(); }

 protected:
  ProgressPopupOfKind(const std::string& layout, std::string cashButton, std::string clearButton)
      : MachineProgressPopup(layout, std::move(cashButton), std::move(clearButton)) {
    instance_ = this;
  }
  void forgetInstance() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline ProgressPopupOfKind* instance_ = nullptr;
};

class BreadBakeProcessPopup : public ProgressPopupOfKind<BreadBakeProcessPopup> {
 public:
  static constexpr const char* LAYOUT = "bake_state_config.json";

  explicit BreadBakeProcessPopup(std::shared_ptr<Oven> oven);

 protected:
  void refresh() override;
  void hurry() override;
  void clear() override;
  bool closesOnOtherTaps() const override;

 private:
  std::shared_ptr<Oven> oven_;
};

class StandLeftTimePopup : public ProgressPopupOfKind<StandLeftTimePopup> {
 public:
  static constexpr const char* LAYOUT = "selling_state_config.json";

  explicit StandLeftTimePopup(std::shared_ptr<Stand> stand);

 protected:
  void refresh() override;
  void hurry() override;
  void clear() override;

 private:
  std::shared_ptr<Stand> stand_;
};

class MaterialOrderProcessPopup : public ProgressPopupOfKind<MaterialOrderProcessPopup> {
 public:
  static constexpr const char* LAYOUT = "material_state_config.json";

  explicit MaterialOrderProcessPopup(std::shared_ptr<Freezer> freezer);

 protected:
  void refresh() override;
  void hurry() override;
  void clear() override;

 private:
  std::shared_ptr<Freezer> freezer_;
};

// Spoiled work: revive it for 10 cash (the batch checks the payment) or clear it; other taps close.
class SpoiledWorkPopup : public AbstractPopup {
 protected:
  explicit SpoiledWorkPopup(const std::string& layout);
  virtual void revive() = 0;
  virtual void clear() = 0;
  void onClick(UICompEvent& event) override;
};

class BreadBurnoutPopup : public SpoiledWorkPopup {
 public:
  static constexpr const char* LAYOUT = "bread_burnout_config.json";
  static constexpr const char* BURNING_CLIP = "burnBread.png";
  explicit BreadBurnoutPopup(std::shared_ptr<Oven> oven);

 protected:
  void revive() override;
  void clear() override;

 private:
  std::shared_ptr<Oven> oven_;
};

class MaterialTimeOverPopup : public SpoiledWorkPopup {
 public:
  static constexpr const char* LAYOUT = "sick_material_config.json";
  explicit MaterialTimeOverPopup(std::shared_ptr<Freezer> freezer);

 protected:
  void revive() override;
  void clear() override;

 private:
  std::shared_ptr<Freezer> freezer_;
};

// Adds the popup to the popup layer; a layout missing from the package opens nothing and is logged.
// Returns whether it opened.
bool openMachinePopup(const char* layout, const std::function<std::shared_ptr<AbstractPopup>()>& make,
                      std::weak_ptr<AbstractPopup>* held = nullptr);

}  // namespace velku
