#pragma once

#include <functional>
#include <memory>
#include <string>

#include "batch/BatchProcessManager.h"
#include "data/letter/LetterVO.h"
#include "view/ui/AbstractPopup.h"

namespace velku {

class LetterDataManager;

// The mailbox: friendship boxes ("tab1"), letters ("tab2") and help requests ("tab3"), one row
// each, oldest first. At most one receive batch runs at a time; further taps are ignored.
class LetterListPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "letter_config.json";
  static constexpr const char* FRIEND_BOX_TAB = "tab1";
  static constexpr const char* LETTER_TAB = "tab2";
  static constexpr const char* HELP_REQUEST_TAB = "tab3";
  static constexpr const char* KEEPING_NOTE = "※ 우편함의 최대보관일은 30일입니다";
  static constexpr const char* NO_HELP_REQUEST = "#UI_TEXT_000093";

  explicit LetterListPopup(const std::string& tab = {});

  // The mailbox on the stage, or null.
  static LetterListPopup* getInstance() { return instance_; }
  // The given tab, else the boxes when there are boxes but no letters, else the letters.
  static std::string startTab(const std::string& given, const LetterDataManager& store);

  std::string currentTab() const;
  bool isReceiving() const { return receiving_ != nullptr; }
  // Refills the list from the current tab's list of the store.
  void update(const std::any& param = {}) override;

 protected:
  void onClick(UICompEvent& event) override;
  void onDispose() override;

 private:
  void accept(const LetterPtr& entry);
  void receive(BatchPtr batch, BatchParamPtr param, std::function<void()> onSuccess);
  void forget();

  static inline LetterListPopup* instance_ = nullptr;
  BatchPtr receiving_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
