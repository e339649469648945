#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/drink/DrinkOrderVO.h"
#include "data/drink/DrinkVO.h"
#include "platform/core/Singleton.h"

namespace velku {

// The drink catalogue of "json/DrinkData.json": the additives, the bases and the drinks in file
// order, and each by code (a later row of the same code wins the code, both stay listed). Rows
// the drink game could not use are left out with one log line a load: a base naming an additive
// the table lacks, a drink whose base or additive is unknown.
class DrinkDataManager : public platform::Singleton<DrinkDataManager> {
 public:
  static inline const std::string TABLE = "json/DrinkData.json";

  // Replaces the whole catalogue.
  void loadFromJson(const nlohmann::json& table);

  const std::vector<DrinkAdditivePtr>& drinkMaterial() const { return drinkMaterial_; }
  const std::vector<DrinkBasePtr>& drinkBase() const { return drinkBase_; }
  const std::vector<DrinkPtr>& drink() const { return drink_; }

  DrinkAdditivePtr findMaterialByCode(const std::string& code) const;
  DrinkBasePtr findBaseByCode(const std::string& code) const;
  DrinkPtr findDrinkByCode(const std::string& code) const;
  // The first drink in file order made of that base and that additive, or none.
  DrinkPtr findDrinkByMaterials(const std::string& baseCode, const std::string& additiveCode) const;
  // The orders that name a drink of the catalogue, in their order.
  std::vector<DrinkOrderVO> servableOrders(const std::vector<DrinkOrderVO>& orders) const;

 private:
  friend class platform::Singleton<DrinkDataManager>;
  DrinkDataManager() = default;

  void clear();

  std::vector<DrinkAdditivePtr> drinkMaterial_;
  std::vector<DrinkBasePtr> drinkBase_;
  std::vector<DrinkPtr> drink_;
  std::unordered_map<std::string, DrinkAdditivePtr> materialByCode_;
  std::unordered_map<std::string, DrinkBasePtr> baseByCode_;
  std::unordered_map<std::string, DrinkPtr> drinkByCode_;
};

}  // namespace velku
