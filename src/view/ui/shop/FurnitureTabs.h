#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velku {

// One tab of a furniture list: its id and the map object type it lists.
struct FurnitureTab {
  std::string id;
  std::string type;
};

// The tabs of the interior lists: tables, chairs, floor and wall decorations, floor tiles,
// wallpapers, cash counters.
struct InteriorTabConstants {
  static constexpr const char* TABLE = "tab1";
  static constexpr const char* CHAIR = "tab2";
  static constexpr const char* DECO = "tab3";
  static constexpr const char* HANGER = "tab4";
  static constexpr const char* TILE = "tab5";
  static constexpr const char* WALL = "tab6";
  static constexpr const char* CASHER = "tab7";
  static constexpr const char* CACHED_TAB = "cached_tab";
  static const std::vector<FurnitureTab>& tabs();
};

// The tabs of the cooker lists: ovens, stands, freezers.
struct CookerTabConstants {
  static constexpr const char* OVEN = "tab1";
  static constexpr const char* STAND = "tab2";
  static constexpr const char* FREEZER = "tab3";
  static constexpr const char* CACHED_TAB = "cached_tab";
  static const std::vector<FurnitureTab>& tabs();
};

// The tab of that id among the tabs; the first one for an id they do not have.
const FurnitureTab& furnitureTabById(const std::vector<FurnitureTab>& tabs, const std::string& id);

// The tab one list class remembers for all its screens while the process lives; nothing at start.
class CachedTab {
 public:
  const std::optional<std::string>& id() const { return id_; }
  void remember(const std::string& id);
  // The first tab of a new screen: the asked one, or for "cached_tab" the remembered one, else tab1.
  const FurnitureTab& pick(const std::vector<FurnitureTab>& tabs, const std::string& initTab) const;

 private:
  std::optional<std::string> id_;
  bool resetRegistered_ = false;
};

}  // namespace velku
