#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch/AbstractBatchTask.h"
#include "batch/BatchProcessManager.h"
#include "util/zip/ZipArchive.h"

namespace velku {

// Start-up: installs the resource package into the private "downloaded/" folder. The outer
// package "1280720.zip" of the embedded language folder holds the inner "1280720ASSET_tmp.zip";
// both are unpacked, the inner one's files winning, into a staging folder that replaces
// "downloaded/" only once it is complete. Its mark, "1280720ASSET_tmp.zip" written last, holds
// the identity (size and CRC-32) of the outer package it came from: a start that finds the mark
// of the shipped package finishes at once, any other start installs again, so an interrupted
// start or a newer package shipped with an update is unpacked afresh. The package is read,
// checked and inflated on the storage thread; the step goes on in a later frame. A missing, damaged,
// oversized or incomplete package (lacking a file of PackageFiles::REQUIRED), or a file that
// cannot be written, is logged and ends the step with result false and an error record; the
// folder in use is left as it was.
class DownloadCompressedResourceTask : public AbstractBatchTask {
 public:
  static inline const std::string OUTER_PACKAGE = "1280720.zip";
  static inline const std::string INNER_PACKAGE = "1280720ASSET_tmp.zip";

  static std::string outerPackagePath();
  static std::string markPath();
  // The mark's text for a package of these bytes.
  static std::string identityOf(std::string_view package);
  // A file of the installed package does not read: the mark goes, so the next start installs
  // the package again.
  static void forgetInstall(const std::string& why);

  void execute() override;

 private:
  // What reading the package found: an error, the mark of this very package already in place, or
  // the files to install.
  struct Unpacked {
    std::string error;
    bool installed = false;
    std::string identity;
    std::vector<ZipEntry> files;
  };
  static Unpacked unpack(const std::string& packagePath, const std::string& markPath);
  void install(Unpacked unpacked);
  void switchIn(const std::string& identity);
  void fail(const std::string& reason);
};

// The batch of the resource package step.
class DownloadResourcesBatch : public BatchProcessManager {
 public:
  DownloadResourcesBatch();
};

}  // namespace velku
