/*
 * Installs the shipped resource package in two phases. The storage thread reads the package,
 * compares its identity with the mark and inflates both zips; the main thread then has the files
 * written to a staging folder and swaps that folder in by renaming. The mark travels inside the
 * staging folder, so it appears in the final place together with the files it vouches for. Success
 * and failure both end in finishing the step, and a failure also leaves its result and error in
 * the batch parameter.
 */
#include "batch/startup/DownloadResourcesBatch.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/PackageFiles.h"
#include "data/constants/PathManager.h"
#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageRoots.h"
#include "util/LogTag.h"
#include "util/zip/Unzipper.h"

namespace velku {

std::string DownloadCompressedResourceTask::outerPackagePath() {
  return PathManager::EMBEDED_ASSET_PATH() + OUTER_PACKAGE;
}

std::string DownloadCompressedResourceTask::markPath() { return PathManager::DOWNLOAD_ASSET_PATH + INNER_PACKAGE; }

// The mark is compared as exact text, so a change of fields or format makes the next start install
// again. An empty package, for example, gives {"crc32":0,"package":"1280720.zip","size":0}, as the
// JSON object sorts its keys.
std::string DownloadCompressedResourceTask::identityOf(std::string_view package) {
  const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(package.data()), package.size());
  return nlohmann::json{{"package", OUTER_PACKAGE}, {"size", package.size()}, {"crc32", crc}}.dump();
}

void DownloadCompressedResourceTask::forgetInstall(const std::string& why) {
  platform::logWarning(LogTag::DATA_LOAD, why + "; the next start unpacks the package again");
  // The path is resolved before the hand-over, and the removal runs on the storage thread. A mark
  // that is already gone is not an error for the removal.
  platform::runOnStorageThread([mark = platform::StorageRoots::resolve(markPath())] {
    std::error_code error;
    std::filesystem::remove(mark, error);
    if (error) platform::logError(LogTag::DATA_LOAD, "cannot remove " + mark.string() + ": " + error.message());
  });
}

namespace {

const std::string STAGING_FOLDER = "app-storage:/downloaded.tmp/";
const std::string RETIRED_FOLDER = "app-storage:/downloaded.old/";

// Drops the last character, which must be the trailing slash: "app-storage:/downloaded.tmp/"
// becomes "app-storage:/downloaded.tmp". The renames then work on the folder's own path.
std::filesystem::path folderOf(const std::string& address) {
  return platform::StorageRoots::resolve(address.substr(0, address.size() - 1));
}

// The first file the start-up needs that the entries lack, or nullopt.
std::optional<std::string_view> missingRequiredFile(const std::vector<ZipEntry>& files) {
  for (std::string_view required : PackageFiles::REQUIRED) {
    const bool present = std::any_of(files.begin(), files.end(), [&](const ZipEntry& file) { return file.name == required; });
    if (!present) return required;
  }
  return std::nullopt;
}

}  // namespace

// Reads, checks and inflates the package: plain file and zip work, done on the storage thread.
DownloadCompressedResourceTask::Unpacked DownloadCompressedResourceTask::unpack(const std::string& packagePath,
                                                                                const std::string& markPath) {
  const auto failure = [](std::string reason) { return Unpacked{.error = std::move(reason)}; };
  const auto package = platform::readFile(packagePath);
  if (!package) return failure("cannot read " + packagePath);
  Unpacked unpacked{.identity = identityOf(*package)};
  // Without a mark the comparison is false, and the install goes on. A match returns before the
  // costly inflating.
  if (platform::readFile(markPath) == unpacked.identity) {
    unpacked.installed = true;
    return unpacked;
  }
  ZipContents outer = ZipArchive::read(*package);
  if (!outer.ok) return failure(packagePath + ": " + outer.error);
  auto innerEntry = std::find_if(outer.entries.begin(), outer.entries.end(),
                                 [](const ZipEntry& entry) { return entry.name == INNER_PACKAGE; });
  if (innerEntry == outer.entries.end()) return failure(packagePath + ": no " + INNER_PACKAGE + " inside");
  // The bytes are moved out first, because the erase destroys the entry that holds them. The erase
  // also keeps the inner zip itself from being installed as a file.
  const std::string innerBytes = std::move(innerEntry->data);
  outer.entries.erase(innerEntry);
  ZipContents inner = ZipArchive::read(innerBytes);
  if (!inner.ok) return failure(INNER_PACKAGE + ": " + inner.error);
  unpacked.files = std::move(outer.entries);
  // The inner entries go behind the outer ones. For a name found in both, the inner file comes
  // later in the list and so wins, which holds as long as the writer keeps this order.
  std::move(inner.entries.begin(), inner.entries.end(), std::back_inserter(unpacked.files));
  if (auto missing = missingRequiredFile(unpacked.files)) return failure(packagePath + ": no " + std::string(*missing) + " inside");
  return unpacked;
}

// The package is some megabytes: reading and inflating it stays off the frame loop.
void DownloadCompressedResourceTask::execute() {
  auto self = std::static_pointer_cast<DownloadCompressedResourceTask>(shared_from_this());
  platform::runOnStorageThread([self, package = outerPackagePath(), mark = markPath()] {
    // The shared pointer carries the inflated files to the main thread without copying them, and
    // self keeps the task alive across both hand-overs.
    auto unpacked = std::make_shared<Unpacked>(unpack(package, mark));
    platform::MainThreadQueue::instance().post([self, unpacked] { self->install(std::move(*unpacked)); });
  });
}

void DownloadCompressedResourceTask::install(Unpacked unpacked) {
  if (!unpacked.error.empty()) return fail(unpacked.error);
  if (unpacked.installed) return finishBatch();
  std::error_code error;
  // Files left by an interrupted install would otherwise end up among the new ones and be switched
  // in with them.
  std::filesystem::remove_all(folderOf(STAGING_FOLDER), error);
  if (error) return fail("cannot clear " + STAGING_FOLDER + ": " + error.message());
  auto self = std::static_pointer_cast<DownloadCompressedResourceTask>(shared_from_this());
  Unzipper::writeEntries(
      std::move(unpacked.files), STAGING_FOLDER, true,
      [self, identity = std::move(unpacked.identity)] { self->switchIn(identity); },
      [self](const std::string& reason) { self->fail(reason); });
}

// Marks the complete staging folder and puts it in the place of the folder in use. Cut short
// between the renames, the next start finds no mark and installs again.
void DownloadCompressedResourceTask::switchIn(const std::string& identity) {
  const std::filesystem::path staging = folderOf(STAGING_FOLDER), current = folderOf(PathManager::DOWNLOAD_ASSET_PATH),
                              retired = folderOf(RETIRED_FOLDER);
  // Written once all the files are in staging and before the renames. After the switch it lies at
  // markPath(), where the next start looks for it.
  platform::AtomicFile mark(staging / INNER_PACKAGE);
  if (auto error = mark.write(identity)) return fail("cannot write the mark: " + error.message());
  std::error_code error;
  // The retired folder must be gone first, since a folder cannot be renamed onto one that still
  // has content.
  std::filesystem::remove_all(retired, error);
  // A first install has no folder in use, so this rename is skipped. Each further step runs only
  // while no error has occurred.
  if (!error && std::filesystem::exists(current, error)) std::filesystem::rename(current, retired, error);
  if (!error) std::filesystem::rename(staging, current, error);
  if (error) return fail("cannot switch in the unpacked package: " + error.message());
  // An error here is ignored: the new folder is already in place, and the next switch clears the
  // retired one again.
  std::filesystem::remove_all(retired, error);
  finishBatch();
}

void DownloadCompressedResourceTask::fail(const std::string& reason) {
  platform::logError(LogTag::DATA_LOAD, "Extract failed: " + reason);
  // Without a batch parameter the failure is just logged. The step finishes either way, so whoever
  // runs it has to read the result to notice a failure.
  if (BatchParamPtr param = batchParam()) {
    param->set(BatchParameterType::RESULT, false);
    param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::RESOURCE_ERROR, reason));
  }
  finishBatch();
}

DownloadResourcesBatch::DownloadResourcesBatch() {
  addBatchProcess(std::make_shared<DownloadCompressedResourceTask>());
}

}  // namespace velku
