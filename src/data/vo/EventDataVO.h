#pragma once

#include <string>

#include "data/vo/AbstractValueObject.h"
#include "data/vo/ValueConversion.h"

namespace velku {

// One event banner: its picture in the "event" domain and where a tap leads ("web": an address
// for the browser; "inGame": dotted words naming a screen).
class EventDataVO : public AbstractValueObject {
 public:
  explicit EventDataVO(nlohmann::json raw)
      : AbstractValueObject(std::move(raw)),
        img_(vo::readText(rawData(), "img")),
        type_(vo::readText(rawData(), "type")),
        target_(vo::readText(rawData(), "target")) {}

  const std::string& img() const { return img_; }
  const std::string& type() const { return type_; }
  const std::string& target() const { return target_; }

 private:
  std::string img_;
  std::string type_;
  std::string target_;
};

}  // namespace velku
