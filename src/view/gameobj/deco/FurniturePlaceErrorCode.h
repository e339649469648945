#pragma once

#include <string>

namespace velku {

// The result codes of the decorate-mode placement check.
struct FurniturePlaceErrorCode {
  static inline const std::string NO_ERROR = "no_error";
  static inline const std::string NO_PATH = "path";
  static inline const std::string OVERLAP = "overlap";
  static inline const std::string OVER_LIMIT = "limit";
  static inline const std::string INVALID_FURNITURE = "invalid";
};

}  // namespace velku
