#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Singleton.h"

namespace velku {

class AbstractPopup;

// The screens that can be opened by class name, for the HUD, the shops, the action words and the
// runner. Each feature registers its own.
class ScreenRegistry : public platform::Singleton<ScreenRegistry> {
 public:
  // Makes the screen; the argument is the screen's optional word (a tab), empty when none.
  using Maker = std::function<std::shared_ptr<AbstractPopup>(const std::string& argument)>;

  void add(const std::string& name, Maker maker);
  bool has(const std::string& name) const { return makers_.count(name) != 0; }
  // Opens the screen on the popup layer, `onHidden` running when it hides; false for a name that
  // is not registered.
  bool open(const std::string& name, const std::string& argument = {}, std::function<void()> onHidden = {}) const;

 private:
  friend class platform::Singleton<ScreenRegistry>;
  ScreenRegistry() = default;

  std::map<std::string, Maker> makers_;
};

}  // namespace velku
