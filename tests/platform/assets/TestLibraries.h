#pragma once

// Small pictures, sounds and library files made on the fly for the asset and sound tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/assets/AssetLibraryFormat.h"

namespace velku::test {

// A PNG of one flat colour.
inline std::vector<std::uint8_t> pngBytes(int width, int height, std::uint32_t argb = 0xFFE0A040) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, argb);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width * height * 4 + 4096));
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  IMG_SavePNG_RW(surface, stream, 0);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return bytes;
}

// Silent 16-bit mono WAV of the given length at 1000 samples a second.
inline std::vector<std::uint8_t> wavBytes(double seconds) {
  const auto samples = static_cast<std::uint32_t>(seconds * 1000);
  std::vector<std::uint8_t> wav;
  wav.reserve(44 + samples * 2);
  const auto text = [&](std::string_view part) {
    for (const char c : part) wav.push_back(static_cast<std::uint8_t>(c));
  };
  const auto number = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  text("RIFF");
  number(36 + samples * 2, 4);
  text("WAVEfmt ");
  number(16, 4);    // format chunk size
  number(1, 2);     // PCM
  number(1, 2);     // mono
  number(1000, 4);  // samples a second
  number(2000, 4);  // bytes a second
  number(2, 2);     // bytes a sample
  number(16, 2);    // bits a sample
  text("data");
  number(samples * 2, 4);
  wav.resize(wav.size() + samples * 2, 0);
  return wav;
}

inline void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline const char* TWO_FRAME_ATLAS =
    "<TextureAtlas imagePath=\"walk.png\">"
    "<SubTexture name=\"walk_01\" x=\"0\" y=\"0\" width=\"8\" height=\"8\"/>"
    "<SubTexture name=\"walk_02\" x=\"8\" y=\"0\" width=\"8\" height=\"8\"/>"
    "</TextureAtlas>";

// A library with a picture "box.png" (16 x 8), an animation "walk" and the sounds named.
inline std::vector<std::uint8_t> sampleLibrary(const std::vector<std::pair<std::string, double>>& sounds = {{"beep", 0.5}}) {
  platform::AssetLibraryWriter writer;
  writer.addBitmap("box.png", pngBytes(16, 8));
  writer.addAnimation("walk", pngBytes(16, 8), TWO_FRAME_ATLAS, "walk_");
  for (const auto& [name, seconds] : sounds) writer.addSound(name, wavBytes(seconds));
  return writer.bytes();
}

}  // namespace velku::test
