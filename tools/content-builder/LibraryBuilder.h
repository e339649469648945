#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace content {

class Painter;

// Builds one asset library, and the atlas XML of its sheets, from its text description:
//   {"library": "UserInterface",
//    "file": "assets/KO/embedSWF/1280x720/UserInterface.vlib",   (relative to the app folder)
//    "atlasFolder": "assets/KO/xml/1280x720/",                    (where sheet atlases go)
//    "pictures":   [{"name": "popupbase.png", <drawing>}],
//    "sheets":     [{"name": "main_ui_sheet.png", "frames": [<frame>, ...]}],
//    "animations": [{"name": "walk", "framePrefix": "walk_", "frames": [<frame>, ...]}],
//    "sounds":     [{"names": ["bgm_1.mp3"], <tone>}]}
// A sheet is a picture class whose atlas XML is written beside the other atlases; an animation
// keeps its atlas inside the library. A frame is {"name", <drawing>}, or, with "offsets":
// [[dx, dy], ...], one frame per offset named name + "0001", "0002", ..., its shapes moved by it.
// Drawings: Drawing.h (a picture named "*.jpg" is written as JPEG); tones: ToneWriter.h.
class LibraryBuilder {
 public:
  LibraryBuilder(Painter& painter, std::filesystem::path appFolder) : painter_(painter), appFolder_(std::move(appFolder)) {}

  // Throws std::exception with a message on a bad description or a failed write.
  void build(const nlohmann::json& description);

 private:
  Painter& painter_;
  std::filesystem::path appFolder_;
};

}  // namespace content
