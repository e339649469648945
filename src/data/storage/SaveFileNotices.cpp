/*
 * Shows each notice as a native dialog with one button, its title fixed in code and its text
 * fetched by key.
 */
#include "data/storage/SaveFileNotices.h"

#include "data/TextDataManager.h"
#include "platform/native/NativeDialog.h"

namespace velku {

namespace {

constexpr const char* PART_SET_ASIDE_TEXT = "#ERR_MSG_000012";
constexpr const char* ALL_SET_ASIDE_TEXT = "#ERR_MSG_000013";
constexpr const char* SAVE_FAILED_TEXT = "#ERR_MSG_000017";
constexpr const char* CONFIRM = "확인";

void tell(const char* title, const char* textKey) {
  // The key is looked up at this moment, which can be as early as the opening of the save file.
  platform::NativeDialog::getInstance().show({title, TextDataManager::getInstance().getText(textKey), {CONFIRM}}, {});
}

}  // namespace

void SaveFileNotices::setAside(bool startsOver) {
  tell(SET_ASIDE_TITLE, startsOver ? ALL_SET_ASIDE_TEXT : PART_SET_ASIDE_TEXT);
}

void SaveFileNotices::saveFailed() { tell(SAVE_FAILED_TITLE, SAVE_FAILED_TEXT); }

}  // namespace velku
