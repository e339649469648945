#pragma once

#include <string>

namespace velku {

// The failure of a step, stored under BatchParameterType::ERROR beside a false result.
// The decoration placement check uses the same record with codes of its own.
class GameErrorVO {
 public:
  explicit GameErrorVO(std::string code, std::string desc = "") : code_(std::move(code)), desc_(std::move(desc)) {}

  const std::string& code() const { return code_; }
  const std::string& desc() const { return desc_; }

 private:
  std::string code_;
  std::string desc_;
};

}  // namespace velku
