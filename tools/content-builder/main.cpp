// The content builder: draws the placeholder art, generates the sounds and packs the asset
// libraries and atlases of the application folder from the text sources under content/.
//   velku-content-builder --out APP_FOLDER --font FONT.ttf LIBRARY.json...
//   velku-content-builder --package SOURCE_FOLDER OUTER.zip INNER_NAME.zip
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "Drawing.h"
#include "LibraryBuilder.h"
#include "PackageWriter.h"

namespace {

// The resource package: the files of SOURCE_FOLDER in the inner archive, inside the outer one.
int writePackage(const std::string& source, const std::string& output, const std::string& innerName) {
  try {
    content::PackageWriter::writeResourcePackage(source, innerName, output);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velku-content-builder: %s: %s\n", output.c_str(), error.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--package") return writePackage(argv[2], argv[3], argv[4]);
  std::string out, font;
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) out = argv[++i];
    else if (arg == "--font" && i + 1 < argc) font = argv[++i];
    else sources.push_back(arg);
  }
  if (out.empty() || font.empty() || sources.empty()) {
    std::fprintf(stderr, "usage: velku-content-builder --out APP_FOLDER --font FONT.ttf LIBRARY.json...\n"
                 "       velku-content-builder --package SOURCE_FOLDER OUTER.zip INNER_NAME.zip\n");
    return 2;
  }

  std::string source;
  try {
    content::Painter painter(font);
    content::LibraryBuilder builder(painter, out);
    for (const auto& each : sources) {
      source = each;
      std::ifstream in(source);
      if (!in) throw std::runtime_error("cannot read the file");
      builder.build(nlohmann::json::parse(in));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velku-content-builder: %s: %s\n", source.c_str(), error.what());
    return 1;
  }
  SDL_Quit();
  return 0;
}
