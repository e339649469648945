#pragma once

#include <memory>
#include <string>

#include "view/ui/AbstractPopup.h"

namespace velku {

class UIScrollLister;

// The friend management screen: recommended players, friend requests, and a search by bakery
// name. Each tab change rebuilds the list from the friend store; the matching board opens in the
// browser.
class AddFriendPopup : public AbstractPopup {
 public:
  static constexpr const char* LAYOUT = "add_friend_config.json";
  static constexpr const char* RECOMMEND_TAB = "recommend";
  static constexpr const char* REQUEST_TAB = "request";
  static constexpr const char* FIND_TAB = "find";
  static constexpr const char* MATCHING_PATH = "/velkubakery/board?cd=227";

  explicit AddFriendPopup(std::string tab);

  std::string currentTab() const;
  void update(const std::any& param = {}) override;

 protected:
  void onClick(UICompEvent& event) override;
  void onDispose() override;

 private:
  void onAddedToStage();
  void search();
  std::shared_ptr<UIScrollLister> list() const;

  std::string initialTab_;
  bool started_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
