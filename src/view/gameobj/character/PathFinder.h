#pragma once

#include <memory>
#include <vector>

#include "util/IntegerPair.h"

namespace velku {

class UserMap;

// A search point: its tile, the steps from the start along its parent chain, and its parent.
struct AStarPathPoint : IntegerPair {
  AStarPathPoint(const IntegerPair& tile, int cost, int header) : IntegerPair(tile), cost(cost), header(header) {}
  void setPoint(const IntegerPair& pair) {
    x = pair.x;
    y = pair.y;
  }

  int cost;
  int header;  // index of the parent among the search's points, -1 for the start
};

// A walk as unit steps, first step first; the start tile is not in it. Shared and read-only:
// a cached walk is handed out as the same list every time.
using Route = std::shared_ptr<const std::vector<IntegerPair>>;

struct RouteOptions {
  bool noCache = false;
  bool checkDecoLayer = false;
  bool requireMovableGoal = true;
};

// The walks of the figures on the bakery. The search expands the open tile nearest the goal
// (Manhattan distance alone, ties in insertion order), so a walk need not be the shortest; it
// tests the goal before passability. Walks are remembered by start and goal, whatever the options.
class PathFinder {
 public:
  static constexpr int FIRST_CACHE_SIZE = 30;
  static constexpr int CACHE_SIZE = 100;

  // Null when there is no walk.
  static Route astarToPoint(const UserMap& map, const IntegerPair& start, const IntegerPair& goal,
                            RouteOptions options = {});
  // The walk to the first target, in list order, that can be reached.
  static Route astar(const UserMap& map, const IntegerPair& start, const std::vector<IntegerPair>& targets,
                     RouteOptions options = {});
  // Forgets every walk; the cache then holds up to CACHE_SIZE walks.
  static void clearCache();
};

}  // namespace velku
