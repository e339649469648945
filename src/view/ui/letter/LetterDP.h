#pragma once

#include <functional>

#include "data/letter/LetterVO.h"
#include "view/ui/AbstractDP.h"

namespace velku {

// A mailbox row: the sender's name, the message and the accept button. Only the button reacts.
class LetterDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "letterDP_config.json";

  LetterDP(const LetterPtr& letter, std::function<void()> onAccept);

 protected:
  void onClick(UICompEvent& event) override;

 private:
  std::function<void()> onAccept_;
};

}  // namespace velku
