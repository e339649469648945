#pragma once

#include <string>

#include "data/vo/AbstractValueObject.h"
#include "data/vo/ValueConversion.h"

namespace velku {

// One row of "SWFResourceData.json": an asset library that start-up loads, and its domain.
class SWFAssetValueObject : public AbstractValueObject {
 public:
  using AbstractValueObject::AbstractValueObject;

  int revision() const { return vo::readInt(rawData(), "revision"); }
  std::string domain() const { return vo::readText(rawData(), "domain"); }
  std::string filename() const { return vo::readText(rawData(), "filename"); }
  // True: the embedded "embedSWF/1280x720/" folder; false: the package's "swf/" folder.
  bool local() const { return vo::field(rawData(), "local") == true; }

 protected:
  std::shared_ptr<AbstractValueObject> cloneObject() const override {
    return std::make_shared<SWFAssetValueObject>(rawData());
  }
};

}  // namespace velku
