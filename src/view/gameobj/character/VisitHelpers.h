#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "batch/queue/GameAction.h"
#include "platform/core/RandomSource.h"
#include "util/IntegerPair.h"
#include "view/gameobj/character/CharacterActionConstant.h"

namespace velku {

class UserMap;

// What the visitor figures build their plans from: uniform draws of the game's one random source,
// queue actions, and the street cell a visitor comes in or goes out by.
namespace visit {

inline double draw() { return platform::RandomSource::getInstance().nextReal(); }
// floor(random x count), for a list of that many.
inline std::size_t index(std::size_t count) { return static_cast<std::size_t>(draw() * static_cast<double>(count)); }
template <class T>
const T& pick(const std::vector<T>& from) {
  return from[index(from.size())];
}

inline GameActionPtr action(const std::string& name, GameAction::Params params = {}) {
  return std::make_shared<GameAction>(name, std::move(params));
}
inline GameActionPtr call(std::function<void()> function) { return action(CharacterActionConstant::CALL_FUNC, {std::move(function)}); }

// One of the map's two street cells, drawn.
IntegerPair spawnCell(const UserMap& map);

}  // namespace visit
}  // namespace velku
