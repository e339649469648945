/*
 * Keeps the mailbox's lists and mirrors the letters to their save slot. A delivery or a removal
 * that changes the letters rewrites the whole slot through saveLetters(), which asks each letter
 * for its record(). Loading runs the other way: setSaveData() builds a LetterVO from each record
 * and keeps the usable ones, without saving, so a dropped record leaves the slot only at the next
 * save.
 */
#include "data/letter/LetterDataManager.h"

#include <algorithm>

#include "data/LocalSlots.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {

namespace {

// Dereferences the entries while it searches, so the lists must hold no null pointer.
void removeFirstWithSerial(std::vector<LetterPtr>& list, const std::string& serial) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const LetterPtr& entry) { return entry->serial() == serial; });
  if (found != list.end()) list.erase(found);
}

}  // namespace

void LetterDataManager::deliver(LetterPtr letter) {
  letters_.push_back(std::move(letter));
  saveLetters();
}

void LetterDataManager::removeLetter(const LetterPtr& letter) {
  const auto found = std::find(letters_.begin(), letters_.end(), letter);
  // A letter that is not in the list costs no write.
  if (found == letters_.end()) return;
  // The argument may be a reference into letters_ itself, so it must not be read after this erase.
  letters_.erase(found);
  saveLetters();
}

void LetterDataManager::removeLetter(const std::string& serial) {
  // The helper does not report whether it erased; the size tells, and an unknown serial causes no
  // write.
  const std::size_t before = letters_.size();
  removeFirstWithSerial(letters_, serial);
  if (letters_.size() != before) saveLetters();
}

void LetterDataManager::removeFriendbox(const std::string& serial) { removeFirstWithSerial(friendBoxes_, serial); }

void LetterDataManager::removeRequest(const std::string& serial) { removeFirstWithSerial(helpRequest_, serial); }

nlohmann::json LetterDataManager::saveData() const {
  nlohmann::json records = nlohmann::json::array();
  for (const LetterPtr& letter : letters_) records.push_back(letter->record());
  return records;
}

void LetterDataManager::setSaveData(const nlohmann::json& records) {
  // Cleared before the checks, so a load replaces the letters instead of adding to them.
  letters_.clear();
  if (records.is_null()) return;
  if (!records.is_array()) {
    platform::logWarning(LogTag::DATA_LOAD, "the \"letter\" slot is not a list; the mailbox starts empty");
    return;
  }
  for (const nlohmann::json& record : records) {
    if (!record.is_object()) {
      platform::logWarning(LogTag::DATA_LOAD, "a letter of the \"letter\" slot is not an object; skipped");
      continue;
    }
    auto letter = std::make_shared<LetterVO>(record);
    if (letter->hasUsableAttachment()) {
      letters_.push_back(std::move(letter));
    } else {
      platform::logWarning(LogTag::DATA_LOAD, "a letter whose attachment is no known item or a count below 1 is dropped: " +
                                                  record.dump());
    }
  }
}

void LetterDataManager::saveLetters() const { LocalSlots::save(SLOT, saveData()); }

}  // namespace velku
