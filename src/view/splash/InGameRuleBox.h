#pragma once

#include <memory>
#include <string>

#include "view/ui/AbstractUIComp.h"

namespace velku {

// An agreement box of the title screen: a tap on the box toggles its check mark ("checkBtn",
// hidden at first); a tap on its view button ("viewBtn") opens its page in the system browser.
// The box's listener refers to this record, which must live as long as the box is used.
class InGameRuleBox {
 public:
  InGameRuleBox(std::shared_ptr<AbstractUIComp> box, std::string address);
  InGameRuleBox(const InGameRuleBox&) = delete;
  InGameRuleBox& operator=(const InGameRuleBox&) = delete;

  const std::shared_ptr<AbstractUIComp>& ruleBox() const { return box_; }
  bool isChecked() const;
  const std::string& address() const { return address_; }

 private:
  void onSelected(platform::Event& event);

  std::shared_ptr<AbstractUIComp> box_;
  std::shared_ptr<AbstractUIComp> checkMark_;
  std::shared_ptr<AbstractUIComp> viewButton_;
  std::string address_;
};

}  // namespace velku
