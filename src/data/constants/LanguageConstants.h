#pragma once

#include <string>

namespace velku {

// Language codes; the code in use names the embedded asset folder.
class LanguageConstants {
 public:
  static inline const std::string KR = "KO";
  static inline const std::string EN = "EN";
};

}  // namespace velku
