#include "GameRun.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <SDL_image.h>
#include <sys/wait.h>

namespace velku::test {
namespace {

std::string quoted(const std::string& text) { return "'" + text + "'"; }

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

nlohmann::json GameRunner::save() const {
  std::ifstream in(saveFile());
  return nlohmann::json::parse(in, nullptr, false);
}

void GameRunner::writeSave(const nlohmann::json& save) const { std::ofstream(saveFile()) << save.dump(); }

std::vector<std::string> linesStarting(const std::string& out, const std::string& prefix) {
  std::istringstream in(out);
  std::vector<std::string> found;
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  return found;
}

std::vector<nlohmann::json> printedSlots(const std::string& out, const std::string& name) {
  const std::string prefix = "slot " + name + " ";
  std::vector<nlohmann::json> values;
  for (const auto& line : linesStarting(out, prefix))
    values.push_back(nlohmann::json::parse(line.substr(prefix.size()), nullptr, false));
  return values;
}

nlohmann::json printedSlot(const std::string& out, const std::string& name) {
  const auto values = printedSlots(out, name);
  return values.empty() ? nlohmann::json() : values.back();
}

GameRun GameRunner::run(const std::string& script, const std::vector<std::string>& options, const std::string& prefix) {
  std::ofstream(file("script.txt")) << script;
  std::string command = prefix + " " + quoted(VELKU_GAME_BINARY) + " --storage " + quoted(file("storage").string()) +
                        " --assets " + quoted(VELKU_APP_DIR) + " --script " + quoted(file("script.txt").string());
  for (const std::string& option : options) command += " " + quoted(option);
  command += " >" + quoted(file("out.txt").string()) + " 2>" + quoted(file("err.txt").string());
  command = "cd " + quoted(folder_.path().string()) + " && " + command;
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readAll(file("out.txt")), readAll(file("err.txt"))};
}

Picture::Picture(const std::filesystem::path& file) {
  if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
}

Picture::~Picture() { SDL_FreeSurface(surface_); }

std::uint32_t Picture::rgb(int x, int y) const {
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

int Picture::distinctColours() const {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < height(); y += 4) {
    for (int x = 0; x < width(); x += 4) colours.insert(rgb(x, y));
  }
  return static_cast<int>(colours.size());
}

}  // namespace velku::test
