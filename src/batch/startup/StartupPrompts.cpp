/*
 * Passes start-up messages to the installed presenters and settles what happens to the callback
 * when there is none.
 */
#include "batch/startup/StartupPrompts.h"

#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

void StartupPrompts::showChoice(const std::string& text, std::function<void()> onYes) const {
  if (choice_) return choice_(text, std::move(onYes));
  // `onYes` is dropped here, since nobody has agreed to anything.
  platform::logWarning(LogTag::USER_INTERFACE, "no screen for the prompt: " + text);
}

void StartupPrompts::showToast(const std::string& text, std::function<void()> onHidden) const {
  if (toast_) return toast_(text, std::move(onHidden));
  platform::logWarning(LogTag::USER_INTERFACE, "no screen for the toast: " + text);
  // Lets a step that waits for the toast, such as ShowTextNoticeTask, finish.
  if (onHidden) onHidden();
}

}  // namespace velku
