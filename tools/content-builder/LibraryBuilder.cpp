/*
 * Builds one asset library from its JSON description by drawing pictures, packing frames into
 * sheets, writing tones and collecting it all in an AssetLibraryWriter. Sheets and animations
 * share the same packing step and differ in where the atlas goes: a sheet's is written to a file
 * of its own, an animation's goes into the library. The library file is written last, so a bad
 * description leaves an existing one untouched, although atlases may already have been written.
 */
#include "LibraryBuilder.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "Drawing.h"
#include "SheetPacker.h"
#include "ToneWriter.h"
#include "platform/assets/AssetLibraryFormat.h"

namespace content {

namespace {

void writeFile(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Counts from 1 and pads to four digits: index 0 gives "0001" and index 11 "0012"; numbers above
// 9999 keep all their digits.
std::string numbered(const std::string& base, std::size_t index) {
  std::string number = std::to_string(index + 1);
  return base + std::string(number.size() < 4 ? 4 - number.size() : 0, '0') + number;
}

// The frame as given, or one copy per offset with its shapes moved.
std::vector<nlohmann::json> expandFrame(const nlohmann::json& frame) {
  if (!frame.contains("offsets")) return {frame};
  std::vector<nlohmann::json> frames;
  const auto& offsets = frame["offsets"];
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    nlohmann::json copy = frame;
    copy.erase("offsets");
    copy["name"] = numbered(frame.at("name").get<std::string>(), i);
    // Only nested shapes move; the frame's own background stays. A shape at (10, 10) with the
    // offset [3, -2] lands on (13, 8).
    if (copy.contains("shapes")) {
      for (auto& shape : copy["shapes"]) {
        shape["x"] = shape.at("x").get<int>() + offsets[i].at(0).get<int>();
        shape["y"] = shape.at("y").get<int>() + offsets[i].at(1).get<int>();
      }
    }
    frames.push_back(std::move(copy));
  }
  return frames;
}

}  // namespace

void LibraryBuilder::build(const nlohmann::json& description) {
  platform::AssetLibraryWriter library;
  const auto png = [this](const nlohmann::json& drawing) {
    SDL_Surface* surface = painter_.draw(drawing);
    const std::string name = drawing.at("name").get<std::string>();
    // The ending is compared exactly, so any other spelling, such as ".JPG", gives a PNG.
    auto bytes = name.ends_with(".jpg") ? encodeJpeg(surface) : encodePng(surface);
    SDL_FreeSurface(surface);
    return bytes;
  };
  const auto packSheet = [this](const nlohmann::json& sheet) {
    SheetPacker packer;
    // The packer takes over each drawn surface and frees it in pack.
    for (const auto& frame : sheet.at("frames"))
      for (const auto& expanded : expandFrame(frame)) packer.add(expanded.at("name").get<std::string>(), painter_.draw(expanded));
    auto packed = packer.pack(sheet.at("name").get<std::string>());
    // Packed pictures are PNG whatever their name says, which keeps the transparency around the
    // frames.
    auto bytes = encodePng(packed.picture);
    SDL_FreeSurface(packed.picture);
    return std::pair{std::move(bytes), std::move(packed.atlasXml)};
  };

  for (const auto& picture : description.value("pictures", nlohmann::json::array()))
    library.addBitmap(picture.at("name").get<std::string>(), png(picture));

  for (const auto& sheet : description.value("sheets", nlohmann::json::array())) {
    const std::string name = sheet.at("name").get<std::string>();
    auto [bytes, atlasXml] = packSheet(sheet);
    library.addBitmap(name, std::move(bytes));
    // The atlas takes the sheet's name with a new ending: main_ui_sheet.png goes with
    // main_ui_sheet.xml. The folder is looked up here, so a description without sheets may leave
    // it out.
    const auto atlasPath = appFolder_ / description.at("atlasFolder").get<std::string>() /
                           std::filesystem::path(name).replace_extension(".xml");
    writeFile(atlasPath, atlasXml.data(), atlasXml.size());
  }

  for (const auto& animation : description.value("animations", nlohmann::json::array())) {
    auto [bytes, atlasXml] = packSheet(animation);
    library.addAnimation(animation.at("name").get<std::string>(), std::move(bytes), std::move(atlasXml),
                         animation.value("framePrefix", ""));
  }

  for (const auto& sound : description.value("sounds", nlohmann::json::array())) {
    // The tone is made once and stored under each of its names.
    const auto wav = writeTone(sound);
    for (const auto& name : sound.at("names")) library.addSound(name.get<std::string>(), wav);
  }

  const auto bytes = library.bytes();
  writeFile(appFolder_ / description.at("file").get<std::string>(), bytes.data(), bytes.size());
}

}  // namespace content
