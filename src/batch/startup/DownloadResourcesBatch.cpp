#include "batch/startup/DownloadResourcesBatch.h"

#include <algorithm>
#include <memory>

#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/LogTag.h"
#include "data/constants/PathManager.h"
#include "platform/core/Logger.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/StorageRoots.h"
#include "util/zip/Unzipper.h"

namespace velku {

std::string DownloadCompressedResourceTask::outerPackagePath() {
  return PathManager::EMBEDED_ASSET_PATH() + OUTER_PACKAGE;
}

std::string DownloadCompressedResourceTask::markPath() { return PathManager::DOWNLOAD_ASSET_PATH + INNER_PACKAGE; }

void DownloadCompressedResourceTask::execute() {
  if (platform::fileExists(markPath())) {
    finishBatch();
    return;
  }
  install();
}

void DownloadCompressedResourceTask::install() {
  ZipContents outer = ZipArchive::readFile(outerPackagePath());
  if (!outer.ok) return fail(outerPackagePath() + ": " + outer.error);
  auto innerEntry = std::find_if(outer.entries.begin(), outer.entries.end(),
                                 [](const ZipEntry& entry) { return entry.name == INNER_PACKAGE; });
  if (innerEntry == outer.entries.end()) return fail(outerPackagePath() + ": no " + INNER_PACKAGE + " inside");
  std::string innerBytes = std::move(innerEntry->data);
  outer.entries.erase(innerEntry);
  ZipContents inner = ZipArchive::read(innerBytes);
  if (!inner.ok) return fail(INNER_PACKAGE + ": " + inner.error);

  std::vector<ZipEntry> files = std::move(outer.entries);
  std::move(inner.entries.begin(), inner.entries.end(), std::back_inserter(files));
  auto self = std::static_pointer_cast<DownloadCompressedResourceTask>(shared_from_this());
  Unzipper::writeEntries(
      std::move(files), PathManager::DOWNLOAD_ASSET_PATH, true,
      [self, innerBytes = std::move(innerBytes)] {
        // Replaced in one step, so the mark is never there half written.
        platform::AtomicFile mark(platform::StorageRoots::resolve(markPath()));
        if (auto error = mark.write(innerBytes)) return self->fail("cannot write the mark: " + error.message());
        self->finishBatch();
      },
      [self](const std::string& reason) { self->fail(reason); });
}

void DownloadCompressedResourceTask::fail(const std::string& reason) {
  platform::logError(LogTag::DATA_LOAD, "Extract failed: " + reason);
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
