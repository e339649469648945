/*
 * Compares the two choices with the ordered drink by code and separately looks up what they make,
 * so a wrong mix can still yield a drink.
 */
#include "data/drink/DrinkJudgement.h"

#include "data/drink/DrinkDataManager.h"

namespace velku {

DrinkJudgement DrinkJudgement::judge(const DrinkVO& ordered, const DrinkMaterialVO& base, const DrinkMaterialVO& additive) {
  DrinkJudgement judgement;
  judgement.made = DrinkDataManager::getInstance().findDrinkByMaterials(base.code(), additive.code());
  // A drink without a linked base counts as a mismatch.
  judgement.baseMatches = ordered.base && ordered.base->code() == base.code();
  judgement.additiveMatches = ordered.material && ordered.material->code() == additive.code();
  return judgement;
}

}  // namespace velku
