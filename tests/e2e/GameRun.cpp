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
