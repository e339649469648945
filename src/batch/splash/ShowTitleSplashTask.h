#pragma once

#include "batch/AbstractBatchTask.h"

namespace velku {

// The title screen, "title", on the base UI layer, and the terms gate: a player who has not
// accepted the terms gets the native terms notice and goes on only by confirming it; the
// acceptance is saved in the "config" slot at once.
class ShowTitleSplashTask : public AbstractBatchTask {
 public:
  static constexpr const char* TERMS_PAGE = "/File/freeAppInfoAgreements.php";

  void execute() override;

 private:
  void gate();
  void askForTerms();
};

}  // namespace velku
