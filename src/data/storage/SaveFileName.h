#pragma once

#include <string>

namespace velku {

// The save file's name for a user code. A code of letters, digits, "_" and "-" is the name as it
// is ("default_uid"); any other code is written as "%" followed by the code with every other byte
// as "%XX", so that a name can never leave the save folder nor match a plain code's name.
std::string saveFileName(const std::string& userCode);

}  // namespace velku
