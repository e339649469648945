#pragma once

#include <functional>
#include <string>

#include "platform/core/Singleton.h"

namespace velku {

// Facade of the native dialogs and device notices. Created on first use: only in a run that shows
// the terms dialog.
class CoreMobileManager : public platform::Singleton<CoreMobileManager> {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* CONFIRM = "확인";
  static constexpr const char* TERMS_OF_USE = "이용 약관";

  // The terms dialog of the title screen: "확인" agrees to the terms and runs onYes; any other
  // way of closing it ("이용 약관") runs onNo.
  void showModalServiceContracts(Callback onYes, Callback onNo);
  // Runs onYes when the chosen button carries the yes label, else onNo.
  void showModalQuestionDialog(const std::string& title = "알림", const std::string& message = "",
                               const std::string& yesLabel = "예", const std::string& noLabel = "아니오",
                               Callback onYes = nullptr, Callback onNo = nullptr);
  // Always shows the same notice, whatever it is given; the callback runs when it is closed.
  void showModalConfirmationDialog(const std::string& title, const std::string& message, const std::string& label,
                                   Callback callback);
  // Writes the network's type and reachability to the log.
  void checkNetworkAvailable() const;

 private:
  friend class platform::Singleton<CoreMobileManager>;
  CoreMobileManager();
};

}  // namespace velku
