#include "batch/gamedata/StartupFailure.h"

#include <memory>

#include "batch/AbstractBatchTask.h"
#include "batch/gamedata/LoadingScreen.h"
#include "batch/startup/DownloadResourcesBatch.h"
#include "data/TextDataManager.h"
#include "data/constants/BatchParameterType.h"
#include "data/constants/GameErrorCode.h"
#include "data/constants/GameErrorVO.h"
#include "data/constants/PathManager.h"
#include "platform/app/NativeApplication.h"
#include "platform/core/Logger.h"
#include "platform/native/NativeDialog.h"
#include "util/LogTag.h"
#include "view/splash/LoadingSplash.h"

namespace velku {

namespace {

// The error reporter's form for a failure without a message of its own: the general error text
// directly followed by the code.
constexpr const char* GENERAL_ERROR_TEXT = "#ERR_MSG_000011";
constexpr const char* CLOSING_TEXT = "#ERR_MSG_000018";
constexpr const char* CLOSE = "확인";

}  // namespace

void StartupFailure::stop(AbstractBatchTask& step, const std::string& reason) {
  BatchParamPtr param = step.batchParam();
  param->set(BatchParameterType::RESULT, false);
  param->set(BatchParameterType::ERROR, std::make_shared<GameErrorVO>(GameErrorCode::RESOURCE_ERROR, reason));
  show(step);
}

void StartupFailure::stopOnTable(AbstractBatchTask& step, const std::string& path) {
  const std::string reason = "the table " + path + " is missing or not JSON";
  if (path.starts_with(PathManager::DOWNLOAD_ASSET_PATH)) DownloadCompressedResourceTask::forgetInstall(reason);
  stop(step, reason);
}

void StartupFailure::show(const AbstractBatchTask& step) {
  const auto error = step.batchParam()->get<GameErrorVO>(BatchParameterType::ERROR);
  const std::string code = error ? error->code() : GameErrorCode::UNKNOWN_ERROR;
  platform::logError(LogTag::INIT_PROCESS, "start-up stopped: " + code + (error ? " " + error->desc() : ""));
  // The loading screen lies above the popups and would hide the message.
  if (const auto loading = LoadingScreen::find()) loading->removeFromParent();
  // A dialog the player answers by closing the game: the next start begins again.
  const TextDataManager& texts = TextDataManager::getInstance();
  platform::NativeDialog::getInstance().show(
      {STOPPED_TITLE, texts.getText(GENERAL_ERROR_TEXT) + code + texts.getText(CLOSING_TEXT), {CLOSE}},
      [](int) { platform::NativeApplication::getInstance().exit(); });
}

}  // namespace velku
