/*
 * Refreshes single parts of the head-up display: the shared execute hands the UI root to the
 * refresh of the concrete step, then finishes. A part that is not there is skipped, so the steps
 * can run in any application state.
 */
#include "batch/ui/UpdateHudUITasks.h"

#include "view/ui/RootUI.h"
#include "view/ui/hud/MainLeftTopUI.h"

namespace velku {

namespace {

void updateIfShown(const std::shared_ptr<AbstractUIComp>& part) {
  if (part) part->update();
}

// Gives null both for an empty corner and for a part of another type.
std::shared_ptr<MainLeftTopUI> leftTop(RootUI& root) { return std::dynamic_pointer_cast<MainLeftTopUI>(root.leftTopUI()); }

}  // namespace

void UpdateHudUITask::execute() {
  refresh(RootUI::getInstance());
  finishBatch();
}

void UpdateLeftTopUITask::refresh(RootUI& root) { updateIfShown(root.leftTopUI()); }

void UpdateExpUITask::refresh(RootUI& root) {
  if (const auto bar = leftTop(root)) bar->updateExp();
}

void UpdateMaterialUITask::refresh(RootUI& root) {
  if (const auto bar = leftTop(root)) bar->updateMaterial();
}

void UpdateRightTopUITask::refresh(RootUI& root) { updateIfShown(root.rightTopUI()); }

void UpdateLeftBottomUITask::refresh(RootUI& root) { updateIfShown(root.leftBottomUI()); }

void UpdateRightBottomUITask::refresh(RootUI& root) { updateIfShown(root.rightBottomUI()); }

}  // namespace velku
