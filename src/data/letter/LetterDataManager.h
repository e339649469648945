#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/letter/LetterVO.h"
#include "platform/core/Singleton.h"

namespace velku {

// The mailbox's three lists. The letters are kept in the "letter" save slot, so that rewards
// delivered but not yet received survive a restart; boxes and help requests live in memory.
class LetterDataManager : public platform::Singleton<LetterDataManager> {
 public:
  static constexpr const char* SLOT = "letter";

  const std::vector<LetterPtr>& letters() const { return letters_; }
  const std::vector<LetterPtr>& friendBoxes() const { return friendBoxes_; }
  const std::vector<LetterPtr>& helpRequest() const { return helpRequest_; }

  // Appends a letter and saves the letters.
  void deliver(LetterPtr letter);
  // Removes that very letter and saves the letters; letters made on the device share one serial.
  void removeLetter(const LetterPtr& letter);
  // Each removes the first entry with that serial, if any.
  void removeLetter(const std::string& serial);
  void removeFriendbox(const std::string& serial);
  void removeRequest(const std::string& serial);
  // A friend's request for help with a recipe study, as the mail server's load would bring it.
  void receiveRequest(LetterPtr request) { helpRequest_.push_back(std::move(request)); }
  void receiveAllBoxes() { friendBoxes_.clear(); }

  bool doesNewLetterExist() const { return newLetter_; }
  void setDoesNewLetterExist(bool value) { newLetter_ = value; }
  bool doesNewFriendBoxExist() const { return newFriendBox_; }
  void setDoesNewFriendBoxExist(bool value) { newFriendBox_ = value; }
  bool doesNewExist() const { return newLetter_ || newFriendBox_ || newHelpRequest_; }
  void setDoesNewExist(bool value) { newLetter_ = newFriendBox_ = newHelpRequest_ = value; }

  // The value of the "letter" slot: one record per letter, oldest first.
  nlohmann::json saveData() const;
  // Rebuilds the letters from the slot's value; anything but a list leaves none (logged).
  void setSaveData(const nlohmann::json& records);

 private:
  friend class platform::Singleton<LetterDataManager>;
  LetterDataManager() = default;

  void saveLetters() const;

  std::vector<LetterPtr> letters_;
  std::vector<LetterPtr> friendBoxes_;
  std::vector<LetterPtr> helpRequest_;
  bool newLetter_ = false;
  bool newFriendBox_ = false;
  bool newHelpRequest_ = false;
};

}  // namespace velku
