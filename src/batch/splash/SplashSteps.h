#pragma once

#include <string>

#include "batch/AbstractBatchTask.h"

namespace velku {

// The steps that show and remove the splash screens. Each finishes at once; a hide step without
// its screen just finishes.

// Loads "json/TipData.json" of the embedded folder into the tips and shuffles them.
class LoadTipTextTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The maker's logo, "pemvix", on the base UI layer.
class ShowPemvixSplashTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Empties the base UI layer.
class HidePemvixSplashTask : public AbstractBatchTask {
 public:
  void execute() override;
};

class HideTitleSplashTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The loading screen, "loading", on top of the root view.
class ShowLoadingSplashTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The loading screen shows its loading-end picture.
class ShowLoadingEndAnimationTask : public AbstractBatchTask {
 public:
  void execute() override;
};

class HideLoadingSplashTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// An invisible loading screen, "transparent_loading", on top of the root view: it takes every
// touch so that nothing below reacts.
class ShowTransparentSplashTask : public AbstractBatchTask {
 public:
  void execute() override;
};

class HideTransparentSplashTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The page-loading overlay, "pageloading", as the topmost child of the UI root.
class ShowPageLoadingSplashView : public AbstractBatchTask {
 public:
  void execute() override;
};

class HidePageLoadingSplashView : public AbstractBatchTask {
 public:
  void execute() override;
};

}  // namespace velku
