#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/vo/AbstractValueObject.h"

namespace velku {

// What the drink game shows for a base or an additive: its code (also its picture's name) and
// the name the player reads.
class DrinkMaterialVO : public AbstractValueObject {
 public:
  explicit DrinkMaterialVO(nlohmann::json raw);

  std::string code() const override { return code_; }
  const std::string& name() const { return name_; }

 private:
  std::string code_;
  std::string name_;
};

// Something put into a base.
class DrinkAdditiveVO : public DrinkMaterialVO {
 public:
  using DrinkMaterialVO::DrinkMaterialVO;
};

// The liquid chosen first, with the additives that go into it in the order of the table.
class DrinkBaseVO : public DrinkMaterialVO {
 public:
  using DrinkMaterialVO::DrinkMaterialVO;

  std::vector<std::shared_ptr<DrinkAdditiveVO>> materials;
};

// A finished drink; the catalogue links its base and its additive after building it.
class DrinkVO : public AbstractValueObject {
 public:
  explicit DrinkVO(nlohmann::json raw);

  std::string code() const override { return code_; }
  const std::string& name() const { return name_; }

  std::shared_ptr<DrinkBaseVO> base;
  std::shared_ptr<DrinkAdditiveVO> material;

 private:
  std::string code_;
  std::string name_;
};

using DrinkMaterialPtr = std::shared_ptr<DrinkMaterialVO>;
using DrinkAdditivePtr = std::shared_ptr<DrinkAdditiveVO>;
using DrinkBasePtr = std::shared_ptr<DrinkBaseVO>;
using DrinkPtr = std::shared_ptr<DrinkVO>;

}  // namespace velku
