#pragma once

#include <string>
#include <vector>

#include "data/drink/DrinkOrderVO.h"
#include "data/vo/AbstractValueObject.h"

namespace velku {

// One row of "CharacterData.json". `spawned` is set while a figure of the record is on the map.
class CharacterVO : public AbstractValueObject {
 public:
  explicit CharacterVO(nlohmann::json raw);

  std::string code() const override { return code_; }
  const std::string& name() const { return name_; }
  const std::string& type() const { return type_; }
  const std::vector<std::string>& texture() const { return texture_; }
  // The asset library and clip prefix of the figure; empty when the row names none.
  std::string textureName() const { return texture_.empty() ? std::string() : texture_.front(); }
  // Filled only when the row has both drink orders and comments.
  const std::vector<DrinkOrderVO>& drinks() const { return drinks_; }
  const std::vector<std::string>& comments() const { return comments_; }
  bool spawned = false;
  // The entry of the regular customers' save slot; only the regular kinds keep one.
  virtual nlohmann::json saveData() const { return nullptr; }
  virtual void setSaveData(const nlohmann::json&) {}

 protected:
  std::shared_ptr<AbstractValueObject> cloneObject() const override { return std::make_shared<CharacterVO>(rawData()); }

 private:
  std::string code_;
  std::string name_;
  std::string type_;
  std::vector<std::string> texture_;
  std::vector<DrinkOrderVO> drinks_;
  std::vector<std::string> comments_;
};

}  // namespace velku
