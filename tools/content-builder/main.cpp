// The content builder: draws the placeholder art, generates the sounds and packs the asset
// libraries and atlases of the application folder from the text sources under content/.
//   velku-content-builder --out APP_FOLDER --font FONT.ttf LIBRARY.json...
// Sources that name the same library "file" are parts of one library, in the order given.
//   velku-content-builder --package SOURCE_FOLDER OUTER.zip INNER_NAME.zip
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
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

// Appends each part's lists to the first part of its library; a name given twice is refused.
class LibraryParts {
 public:
  void add(nlohmann::json part) {
    const std::string file = part.at("file").get<std::string>();
    auto found = libraries_.find(file);
    if (found == libraries_.end()) {
      claimNames(file, part);
      order_.push_back(file);
      libraries_.emplace(file, std::move(part));
      return;
    }
    claimNames(file, part);
    nlohmann::json& library = found->second;
    for (const char* list : LISTS) {
      if (!part.contains(list)) continue;
      if (!library.contains(list)) library[list] = nlohmann::json::array();
      for (auto& entry : part[list]) library[list].push_back(std::move(entry));
    }
    if (!library.contains("atlasFolder") && part.contains("atlasFolder")) library["atlasFolder"] = part["atlasFolder"];
  }
  template <class Build>
  void each(Build build) const {
    for (const auto& file : order_) build(libraries_.at(file));
  }

 private:
  static constexpr const char* LISTS[] = {"pictures", "sheets", "animations", "sounds"};

  void claimNames(const std::string& file, const nlohmann::json& part) {
    auto& names = names_[file];
    for (const char* list : LISTS) {
      for (const auto& entry : part.value(list, nlohmann::json::array())) {
        const auto key = entry.contains("names") ? entry["names"].dump() : entry.at("name").get<std::string>();
        if (!names.insert(key).second) throw std::runtime_error(file + " gets " + key + " twice");
      }
    }
  }

  std::vector<std::string> order_;
  std::map<std::string, nlohmann::json> libraries_;
  std::map<std::string, std::set<std::string>> names_;
};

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
    LibraryParts parts;
    for (const auto& each : sources) {
      source = each;
      std::ifstream in(source);
      if (!in) throw std::runtime_error("cannot read the file");
      parts.add(nlohmann::json::parse(in));
    }
    parts.each([&](const nlohmann::json& library) {
      source = library.at("file").get<std::string>();
      builder.build(library);
    });
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velku-content-builder: %s: %s\n", source.c_str(), error.what());
    return 1;
  }
  SDL_Quit();
  return 0;
}
