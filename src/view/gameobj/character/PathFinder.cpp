/*
 * Finds walks for figures by expanding tiles outward from the start until a neighbour is the goal,
 * then following parent indices back to it. astar tries its targets in order through astarToPoint,
 * which checks the goal tile, looks in the shared cache and only then runs search. A remembered
 * walk is not compared with the map again, so after tiles become blocked or free it may still be
 * handed out until clearCache runs, unless the caller sets noCache.
 */
#include "view/gameobj/character/PathFinder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "platform/core/Singleton.h"
#include "util/Cache.h"
#include "view/gameobj/UserMap.h"

namespace velku {

namespace {

const std::array<IntegerPair, 4> DIRECTIONS = {IntegerPair(-1, 0), IntegerPair(1, 0), IntegerPair(0, -1),
                                               IntegerPair(0, 1)};

// One cache for every figure; a singleton, so that each test starts from the first size.
class RouteCache : public platform::Singleton<RouteCache> {
 public:
  Cache<Route> routes{PathFinder::FIRST_CACHE_SIZE};

 private:
  friend class platform::Singleton<RouteCache>;
  RouteCache() = default;
};

Cache<Route>& cache() { return RouteCache::getInstance().routes; }

// The map is 17 x 17, so a tile's key fits one small integer.
int tileKey(const IntegerPair& tile) { return (tile.x + 1024) * 4096 + (tile.y + 1024); }

int estimate(const IntegerPair& tile, const IntegerPair& goal) {
  return std::abs(tile.x - goal.x) + std::abs(tile.y - goal.y);
}

// Returns null once every reachable tile is expanded without meeting the goal. Points are only
// appended, so the indices kept in open, known and header stay valid throughout the search.
Route search(const UserMap& map, const IntegerPair& start, const IntegerPair& goal, bool checkDecoLayer) {
  std::vector<AStarPathPoint> points{AStarPathPoint(start, 0, -1)};
  std::vector<int> open{0};  // kept ordered by estimate; ties keep insertion order
  std::unordered_map<int, int> known{{tileKey(start), 0}};
  std::optional<AStarPathPoint> reached;
  while (!open.empty() && !reached) {
    const int current = open.front();
    open.erase(open.begin());
    for (const auto& direction : DIRECTIONS) {
      // Taken anew for each direction, because emplace_back below may move the points; next and
      // cost are copied out before that happens.
      const AStarPathPoint& from = points[current];
      const IntegerPair next(from.x + direction.x, from.y + direction.y);
      const int cost = from.cost + 1;
      if (next == goal) {
        reached.emplace(next, cost, current);
        break;
      }
      if (const auto it = known.find(tileKey(next)); it != known.end()) {
        AStarPathPoint& seen = points[it->second];
        // A cheaper way only swaps cost and parent. The order of open rests on the estimate alone,
        // so the point keeps its place there.
        if (seen.cost > cost) {
          seen.cost = cost;
          seen.header = current;
        }
      } else if (map.isMovablePoint(next.x, next.y, checkDecoLayer)) {
        const int index = static_cast<int>(points.size());
        points.emplace_back(next, cost, current);
        known.emplace(tileKey(next), index);
        const int rank = estimate(next, goal);
        const auto place = std::upper_bound(open.begin(), open.end(), rank, [&](int value, int point) {
          return value < estimate(points[point], goal);
        });
        open.insert(place, index);
      }
    }
  }
  if (!reached) return nullptr;
  std::vector<IntegerPair> steps;
  IntegerPair child = *reached;
  // The start has cost 0, so it never gains a parent and the loop ends at its -1. For (3,3),
  // (4,3), (4,4) it collects (0,1), (1,0), which the reversal turns into walking order.
  for (int parent = reached->header; parent >= 0; parent = points[parent].header) {
    steps.emplace_back(child.x - points[parent].x, child.y - points[parent].y);
    child = points[parent];
  }
  std::reverse(steps.begin(), steps.end());
  return std::make_shared<const std::vector<IntegerPair>>(std::move(steps));
}

}  // namespace

Route PathFinder::astarToPoint(const UserMap& map, const IntegerPair& start, const IntegerPair& goal,
                               RouteOptions options) {
  if (options.requireMovableGoal && !map.isMovablePoint(goal.x, goal.y, options.checkDecoLayer)) return nullptr;
  const std::string key = start.toCoordString() + goal.toCoordString();
  if (!options.noCache && cache().hasDataInCache(key)) return cache().getDataFromCache(key);
  Route route = search(map, start, goal, options.checkDecoLayer);
  // A failed search is not remembered, so an unreachable goal is searched again on each request.
  if (!route || options.noCache) return route;
  cache().putDataInCache(key, route);
  return route;
}

Route PathFinder::astar(const UserMap& map, const IntegerPair& start, const std::vector<IntegerPair>& targets,
                        RouteOptions options) {
  for (const auto& target : targets) {
    // An empty walk, not null, means already there. The search tests only neighbours against the
    // goal and would not recognise the start.
    if (target == start) return std::make_shared<const std::vector<IntegerPair>>();
    if (options.requireMovableGoal && !map.isMovablePoint(target.x, target.y, options.checkDecoLayer)) continue;
    if (Route route = astarToPoint(map, start, target, options)) return route;
  }
  return nullptr;
}

// Figures still holding a walk keep it, since routes are shared pointers.
void PathFinder::clearCache() { cache() = Cache<Route>(CACHE_SIZE); }

}  // namespace velku
