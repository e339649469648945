#pragma once

#include <memory>

#include "view/ui/AbstractPopup.h"

namespace platform {
class Quad;
}

namespace velku {

class LotteryDP;

// The lottery screen: the player's hearts, gold and cash, the capsule machine (LotteryDP) and the
// gold and cash boxes that lead to the free-charge screen. While a pick runs a clear blocker
// covers it; the capsule opens over a dark backdrop. Leaving it frees the lottery lock.
class LotteryPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "gachaUI_config1.json";

  LotteryPopup();
  ~LotteryPopup() override;

  void update(const std::any& param = {}) override;
  void showModal();
  void hideModal();
  LotteryDP& machine() { return *machine_; }
  bool isBlocked() const;

 protected:
  void onClick(UICompEvent& event) override;
  void onDispose() override;

 private:
  void setLabel(const std::string& id, const std::string& text);
  void cover(const std::shared_ptr<platform::Quad>& quad);

  std::unique_ptr<LotteryDP> machine_;
  std::shared_ptr<platform::Quad> blocker_;
  std::shared_ptr<platform::Quad> backdrop_;
};

}  // namespace velku
