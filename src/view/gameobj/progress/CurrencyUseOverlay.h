#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class TextField;
}  // namespace platform

namespace velku {

class GameObject;
class TextureHold;

// One amount label over a map object: the item's icon and "+n" or "-n", rising and fading for
// two seconds on the UI's base layer. Labels form a chain: each starts the next when it is done.
class CurrencyUseOverlay : public platform::Sprite {
 public:
  static constexpr double RISE_TIME = 2.0;
  static constexpr float RISE = 100;
  static constexpr float END_ALPHA = 0.3f;

  CurrencyUseOverlay(std::shared_ptr<GameObject> target, std::string code, const std::string& text);
  ~CurrencyUseOverlay() override;

  const std::string& code() const { return code_; }
  const std::string& text() const;
  const std::shared_ptr<CurrencyUseOverlay>& next() const { return next_; }
  void setNext(std::shared_ptr<CurrencyUseOverlay> next) { next_ = std::move(next); }
  void startAnimation();
  void dispose() override;

 private:
  std::weak_ptr<GameObject> target_;
  std::string code_;
  std::unique_ptr<TextureHold> texture_;
  std::shared_ptr<platform::TextField> amount_;
  std::shared_ptr<CurrencyUseOverlay> next_;
};

}  // namespace velku
