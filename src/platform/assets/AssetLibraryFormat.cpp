/*
 * Reads and writes the asset-library container. Reading checks the header, then the JSON manifest,
 * then each row against the size of the data section, and stops at the first problem, so a
 * returned manifest holds only entries whose bytes lie inside the file. Writing goes the other
 * way: the public adders funnel into add(), which gathers the data and settles each offset, and
 * bytes() joins header, manifest and data. Offsets count from the start of the data section on
 * both sides, so the manifest's length never shifts them.
 */
#include "platform/assets/AssetLibraryFormat.h"

#include <array>
#include <cstring>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Json.h"

namespace platform {

namespace {

// Both name lookups use this one table, so a kind is written and read back under the same word.
constexpr std::array<std::pair<AssetKind, std::string_view>, 3> KIND_NAMES{{
    {AssetKind::Bitmap, "bitmap"},
    {AssetKind::Animation, "animation"},
    {AssetKind::Sound, "sound"},
}};

// The caller makes sure that four bytes exist from `at`. Bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
// Each byte is widened before its shift, since a plain int could overflow into its sign bit at 24.
std::uint32_t readUint32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

void appendUint32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Reads one manifest row; returns the reason when it is malformed.
std::optional<std::string> readEntry(const nlohmann::json& row, std::size_t dataSize, AssetClassEntry& entry) {
  if (!row.is_object()) return "a class entry is not an object";
  const auto name = row.find("name");
  if (name == row.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
    return "a class entry has no name";
  entry.name = name->get<std::string>();

  const auto kind = row.find("kind");
  // A missing kind, one that is not a string and an unknown word all end as nullopt, so one
  // message covers them.
  const auto parsedKind = kind != row.end() && kind->is_string() ? assetKindFromName(kind->get<std::string>()) : std::nullopt;
  if (!parsedKind) return "class \"" + entry.name + "\" has no known kind";
  entry.kind = *parsedKind;

  const auto offset = row.find("offset");
  const auto length = row.find("length");
  // Negative and fractional numbers are not unsigned in the JSON library, so they are turned down
  // here, before the range check.
  if (offset == row.end() || !offset->is_number_unsigned() || length == row.end() || !length->is_number_unsigned())
    return "class \"" + entry.name + "\" has no offset and length";
  const auto start = offset->get<std::uint64_t>();
  const auto size = length->get<std::uint64_t>();
  // Subtracting avoids a sum that could wrap around. With 100 bytes of data, offset 90 takes
  // length 10 but not 11, and offset 100 takes only length 0.
  if (start > dataSize || size > dataSize - start)
    return "class \"" + entry.name + "\" points outside the data (offset " + std::to_string(start) + ", length " +
           std::to_string(size) + ", data " + std::to_string(dataSize) + " bytes)";
  entry.offset = static_cast<std::size_t>(start);
  entry.length = static_cast<std::size_t>(size);

  if (entry.kind == AssetKind::Animation) {
    const auto atlas = row.find("atlas");
    if (atlas == row.end() || !atlas->is_string()) return "animation \"" + entry.name + "\" has no atlas";
    entry.atlasXml = atlas->get<std::string>();
    // The prefix is optional: without the key it stays empty, while a value of another type is an
    // error.
    const auto prefix = row.find("framePrefix");
    if (prefix != row.end() && !prefix->is_string()) return "animation \"" + entry.name + "\" has a bad frame prefix";
    if (prefix != row.end()) entry.framePrefix = prefix->get<std::string>();
  }
  return std::nullopt;
}

}  // namespace

std::string_view assetKindName(AssetKind kind) {
  for (const auto& [value, name] : KIND_NAMES)
    if (value == kind) return name;
  return {};
}

std::optional<AssetKind> assetKindFromName(std::string_view name) {
  for (const auto& [value, text] : KIND_NAMES)
    if (text == name) return value;
  return std::nullopt;
}

std::optional<AssetLibraryManifest> readAssetLibraryManifest(std::span<const std::uint8_t> file, std::string& error) {
  using namespace asset_library_format;
  // The size is tested first, because the comparison and the reads at 4 and 8 need all 12 header
  // bytes. It also keeps the subtraction below from wrapping.
  if (file.size() < HEADER_SIZE || !std::equal(MAGIC.begin(), MAGIC.end(), file.begin())) {
    error = "not an asset library (no header)";
    return std::nullopt;
  }
  if (const auto version = readUint32(file, 4); version != VERSION) {
    error = "unsupported format version " + std::to_string(version);
    return std::nullopt;
  }
  const std::size_t manifestSize = readUint32(file, 8);
  if (manifestSize > file.size() - HEADER_SIZE) {
    error = "the manifest is truncated";
    return std::nullopt;
  }
  const auto manifestBytes = file.subspan(HEADER_SIZE, manifestSize);
  const auto manifest = parseJson(std::string_view(reinterpret_cast<const char*>(manifestBytes.data()), manifestBytes.size()));
  // The order matters: indexing a const JSON object needs the key to exist, so contains() comes
  // before the array test.
  if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("classes") ||
      !manifest["classes"].is_array()) {
    error = "the manifest is not a JSON object with a \"classes\" list";
    return std::nullopt;
  }

  AssetLibraryManifest result;
  result.dataOffset = HEADER_SIZE + manifestSize;
  const std::size_t dataSize = file.size() - result.dataOffset;
  std::set<std::string> names;
  for (const auto& row : manifest["classes"]) {
    AssetClassEntry entry;
    if (const auto problem = readEntry(row, dataSize, entry)) {
      error = *problem;
      return std::nullopt;
    }
    // The set takes its own copy of the name, so the entry can still be moved into the result
    // afterwards.
    if (!names.insert(entry.name).second) {
      error = "class \"" + entry.name + "\" is listed twice";
      return std::nullopt;
    }
    result.classes.push_back(std::move(entry));
  }
  return result;
}

void AssetLibraryWriter::addBitmap(std::string name, std::vector<std::uint8_t> picture) {
  add({.name = std::move(name), .kind = AssetKind::Bitmap}, std::move(picture));
}

void AssetLibraryWriter::addAnimation(std::string name, std::vector<std::uint8_t> sheet, std::string atlasXml,
                                      std::string framePrefix) {
  add({.name = std::move(name), .kind = AssetKind::Animation, .atlasXml = std::move(atlasXml),
       .framePrefix = std::move(framePrefix)},
      std::move(sheet));
}

void AssetLibraryWriter::addSound(std::string name, std::vector<std::uint8_t> sound) {
  add({.name = std::move(name), .kind = AssetKind::Sound}, std::move(sound));
}

// Only identical contents compare as equal, which lets the map find repeated data. {9} sorts
// before {1, 2} because size decides first.
bool AssetLibraryWriter::BytesOrder::operator()(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) const {
  if (a.size() != b.size()) return a.size() < b.size();
  // An empty vector may have a null data pointer, which memcmp must not be given.
  return !a.empty() && std::memcmp(a.data(), b.data(), a.size()) < 0;
}

void AssetLibraryWriter::add(AssetClassEntry entry, std::vector<std::uint8_t> data) {
  // Classes with the same bytes (one tone under several names) share them.
  const auto [stored, isNew] = offsets_.try_emplace(std::move(data), data_.size());
  if (isNew) data_.insert(data_.end(), stored->first.begin(), stored->first.end());
  entry.offset = stored->second;
  entry.length = stored->first.size();
  entries_.push_back(std::move(entry));
}

std::vector<std::uint8_t> AssetLibraryWriter::bytes() const {
  // An explicit array makes a writer without entries produce an empty list, which the reader
  // accepts; a default JSON value would be null.
  nlohmann::json classes = nlohmann::json::array();
  for (const auto& entry : entries_) {
    nlohmann::json row{{"name", entry.name}, {"kind", assetKindName(entry.kind)}, {"offset", entry.offset},
                       {"length", entry.length}};
    if (entry.kind == AssetKind::Animation) {
      row["atlas"] = entry.atlasXml;
      row["framePrefix"] = entry.framePrefix;
    }
    classes.push_back(std::move(row));
  }
  const std::string manifest = nlohmann::json{{"classes", classes}}.dump();

  std::vector<std::uint8_t> out(asset_library_format::MAGIC.begin(), asset_library_format::MAGIC.end());
  appendUint32(out, asset_library_format::VERSION);
  appendUint32(out, static_cast<std::uint32_t>(manifest.size()));
  out.insert(out.end(), manifest.begin(), manifest.end());
  out.insert(out.end(), data_.begin(), data_.end());
  return out;
}

}  // namespace platform
