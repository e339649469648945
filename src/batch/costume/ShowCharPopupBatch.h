#pragma once

#include <functional>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Opens the character room: behind the loading veil the regulars' favour and cooldowns are read
// back from their slot, then the room goes up; onHide, when given, hears the room close.
class ShowCharPopupBatch : public BatchProcessManager {
 public:
  using OnHide = std::function<void()>;
  static constexpr const char* PACKAGE_KEY = "charshop";

  explicit ShowCharPopupBatch(OnHide onHide = nullptr);
};

// Puts a new character room on the popup layer with the character store's regulars.
class ShowCharshopPopupTask : public AbstractBatchTask {
 public:
  explicit ShowCharshopPopupTask(ShowCharPopupBatch::OnHide onHide = nullptr) : onHide_(std::move(onHide)) {}
  void execute() override;

 private:
  ShowCharPopupBatch::OnHide onHide_;
};

}  // namespace velku
