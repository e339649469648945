#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "data/vo/ValueConversion.h"
#include "platform/core/Singleton.h"

namespace velku {

// The reply of the web notice fetched at start-up (an empty object when offline).
class NoticeManager : public platform::Singleton<NoticeManager> {
 public:
  void setData(nlohmann::json record) { record_ = std::move(record); }
  // The notice picture's address and the address a tap on it opens; empty when absent.
  std::string imgUrl() const { return vo::readText(record_, "imgUrl"); }
  std::string linkURL() const { return vo::readText(record_, "linkUrl"); }

 private:
  friend class platform::Singleton<NoticeManager>;
  NoticeManager() = default;

  nlohmann::json record_;
};

}  // namespace velku
