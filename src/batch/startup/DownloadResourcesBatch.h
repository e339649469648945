#pragma once

#include <string>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"

namespace velku {

// Start-up: installs the resource package into the private "downloaded/" folder on the first
// start. The outer package "1280720.zip" of the embedded language folder holds the inner
// "1280720ASSET_tmp.zip"; both are unpacked into the folder, the inner one's files winning.
// The inner package is written there last, as the mark that the installation is complete, so an
// interrupted start leaves no mark and the next start installs again. A start that finds the mark
// finishes at once. A missing or damaged package, or a file that cannot be written, is logged and
// ends the step with result false and an error record; nothing of a damaged package is written.
class DownloadCompressedResourceTask : public AbstractBatchTask {
 public:
  static inline const std::string OUTER_PACKAGE = "1280720.zip";
  static inline const std::string INNER_PACKAGE = "1280720ASSET_tmp.zip";

  static std::string outerPackagePath();
  static std::string markPath();

  void execute() override;

 private:
  void install();
  void fail(const std::string& reason);
};

// The batch of the resource package step.
class DownloadResourcesBatch : public BatchProcessManager {
 public:
  DownloadResourcesBatch();
};

}  // namespace velku
