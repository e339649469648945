#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace velku {

// One row of "SWFResourceData.json": an asset library that start-up loads, and its domain.
class SWFAssetValueObject {
 public:
  explicit SWFAssetValueObject(nlohmann::json raw) : raw_(std::move(raw)) {}
  const nlohmann::json& rawData() const { return raw_; }

  int revision() const { return rawData().value("revision", 0); }
  std::string domain() const { return rawData().value("domain", ""); }
  std::string filename() const { return rawData().value("filename", ""); }
  // True: the embedded "embedSWF/1280x720/" folder; false: the package's "swf/" folder.
  bool local() const { return rawData().value("local", false); }

 private:
  nlohmann::json raw_;
};

}  // namespace velku
