#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Our asset-library file: data only, never code. Layout (integers little-endian):
//   4 bytes  magic "VKAL"
//   4 bytes  format version (1)
//   4 bytes  manifest length M
//   M bytes  UTF-8 JSON manifest: {"classes": [{"name", "kind", "offset", "length"[, "atlas", "framePrefix"]}]}
//   rest     the data section; each class's bytes lie at offset .. offset + length within it.
// docs/asset-library-format.md describes it in full.
namespace asset_library_format {
inline constexpr std::string_view MAGIC = "VKAL";
inline constexpr std::uint32_t VERSION = 1;
inline constexpr std::size_t HEADER_SIZE = 12;
inline constexpr std::string_view FILE_EXTENSION = ".vlib";
}  // namespace asset_library_format

enum class AssetKind { Bitmap, Animation, Sound };

std::string_view assetKindName(AssetKind kind);
std::optional<AssetKind> assetKindFromName(std::string_view name);

// One class of a library: a picture (PNG or any format SDL_image reads), an animation (a sheet
// picture cut by its atlas XML, playing the frames whose names begin with framePrefix) or a sound.
struct AssetClassEntry {
  std::string name;
  AssetKind kind = AssetKind::Bitmap;
  std::size_t offset = 0;
  std::size_t length = 0;
  std::string atlasXml;
  std::string framePrefix;
};

struct AssetLibraryManifest {
  std::vector<AssetClassEntry> classes;
  std::size_t dataOffset = 0;  // where the data section begins in the file
};

// Checks the header and the manifest against the file's bytes. On bad input the result is empty
// and error says what is wrong.
std::optional<AssetLibraryManifest> readAssetLibraryManifest(std::span<const std::uint8_t> file, std::string& error);

// Assembles a library file from its classes, in the order they are added.
class AssetLibraryWriter {
 public:
  void addBitmap(std::string name, std::vector<std::uint8_t> picture);
  void addAnimation(std::string name, std::vector<std::uint8_t> sheet, std::string atlasXml, std::string framePrefix);
  void addSound(std::string name, std::vector<std::uint8_t> sound);

  std::vector<std::uint8_t> bytes() const;

 private:
  void add(AssetClassEntry entry, std::vector<std::uint8_t> data);

  std::vector<AssetClassEntry> entries_;
  std::vector<std::uint8_t> data_;
  // Shorter first, then by bytes.
  struct BytesOrder {
    bool operator()(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) const;
  };
  std::map<std::vector<std::uint8_t>, std::size_t, BytesOrder> offsets_;
};

}  // namespace platform
