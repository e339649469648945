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

  // The terms dialog of the title screen: "확인" runs onYes, any other way of closing it onNo.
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
