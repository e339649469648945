#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace velku {

// An agreement box of the title screen: a touch that ends on the box toggles its check mark
// ("checkBtn", hidden at first); one that ends on its view button ("viewBtn") opens its page in
// the system browser. The box's listener refers to this record, which must outlive the box's use.
class InGameRuleBox {
 public:
  InGameRuleBox(std::shared_ptr<platform::DisplayObjectContainer> box, std::string address);
  InGameRuleBox(const InGameRuleBox&) = delete;
  InGameRuleBox& operator=(const InGameRuleBox&) = delete;

  const std::shared_ptr<platform::DisplayObjectContainer>& ruleBox() const { return box_; }
  bool isChecked() const;
  const std::string& address() const { return address_; }

 private:
  std::shared_ptr<platform::DisplayObjectContainer> box_;
  std::shared_ptr<platform::DisplayObject> checkMark_;
  std::shared_ptr<platform::DisplayObject> viewButton_;
  std::string address_;
};

}  // namespace velku
