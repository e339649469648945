/*
 * Shows dialogs on top of the stage and matches each answer to its panel by ticket. The list of
 * shown panels holds only weak references, so an entry can outlive its dialog and is checked
 * before use.
 */
#include "platform/native/StandInPanel.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/native/DrawnDialog.h"

namespace platform {

int StandInPanel::show(const DialogRequest& request, int escapeButton, Answer answer) {
  const std::shared_ptr<Stage> stage = stage_.lock();
  if (!stage) return 0;
  const int ticket = ++lastTicket_;
  auto dialog = std::make_shared<DrawnDialog>(
      request, static_cast<float>(stage->stageWidth()), static_cast<float>(stage->stageHeight()),
      [this, ticket, answer = std::move(answer)](int button) {
        // The entry goes first, so an answer that shows or closes panels meets an up-to-date list.
        forget(ticket);
        if (answer) answer(button);
      });
  shown_.push_back({ticket, escapeButton, dialog});
  stage->addChild(dialog);
  return ticket;
}

void StandInPanel::close(int ticket) {
  const auto found = std::find_if(shown_.begin(), shown_.end(), [ticket](const Shown& s) { return s.ticket == ticket; });
  if (found == shown_.end()) return;
  const std::shared_ptr<DrawnDialog> dialog = found->dialog.lock();
  shown_.erase(found);
  if (dialog) dialog->removeFromParent(true);
}

bool StandInPanel::takeEnter() { return answerTopmost(false); }

bool StandInPanel::takeEscape() { return answerTopmost(true); }

bool StandInPanel::answerTopmost(bool escape) {
  while (!shown_.empty()) {
    // A copy, since an answer given during the press erases the entry through forget().
    const Shown topmost = shown_.back();
    if (const std::shared_ptr<DrawnDialog> dialog = topmost.dialog.lock()) {
      dialog->press(escape ? topmost.escapeButton : 0);
      return true;
    }
    // This dialog is already gone, so the panel below gets the key.
    shown_.pop_back();
  }
  return false;
}

void StandInPanel::forget(int ticket) {
  std::erase_if(shown_, [ticket](const Shown& s) { return s.ticket == ticket; });
}

}  // namespace platform
