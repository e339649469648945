#pragma once

#include <array>
#include <string_view>

namespace velku {

// The files of the resource package that the start-up reads from "downloaded/"; a package
// lacking one is not installed.
struct PackageFiles {
  static constexpr std::string_view TEXTURE_DATA = "json/TextureData.json";
  static constexpr std::string_view BREAD_DATA = "BreadData.json";
  static constexpr std::string_view IAB_ITEM_DATA = "IABItemData.json";
  static constexpr std::string_view LEVEL_TABLE = "LevelTable.json";
  static constexpr std::array<std::string_view, 4> REQUIRED = {TEXTURE_DATA, BREAD_DATA, IAB_ITEM_DATA, LEVEL_TABLE};
};

}  // namespace velku
