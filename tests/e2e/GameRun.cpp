/*
 * Runs the game binary through the shell with a script of commands and returns its exit status and
 * printed text, then reads what a run leaves behind: save file, output lines, pictures. A
 * GameRunner's runs share one folder, so the save one run leaves is where the next begins, while
 * the script and both output files are written anew each time. To test a prepared save, play the
 * opening, change the save between runs, then run again.
 */
#include "GameRun.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace velku::test {
namespace {

// Keeps spaces and shell characters literal; the text itself must hold no single quote, which
// would end the quoting.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

std::vector<std::string> clockAt(double ms) {
  // The cast drops the decimals that std::to_string gives a double: 1800000000000, not
  // 1800000000000.000000.
  return {"--headless", "--clock", std::to_string(static_cast<long long>(ms))};
}

nlohmann::json GameRunner::save() const {
  std::ifstream in(saveFile());
  return nlohmann::json::parse(in, nullptr, false);
}

void GameRunner::writeSave(const nlohmann::json& save) const {
  std::filesystem::create_directories(saveFile().parent_path());
  std::ofstream(saveFile()) << save.dump();
}

void startReturningPlayer(GameRunner& game, double clockMs, const std::function<void(nlohmann::json&)>& change,
                          const std::string& prefix) {
  // A failed ASSERT returns from this function alone, and the calling test goes on.
  ASSERT_EQ(game.run(playOpening(), clockAt(clockMs), prefix).status, 0);
  nlohmann::json save = game.save();
  ASSERT_TRUE(save.is_object());
  markReturningPlayer(save, clockMs);
  // Runs after the marking, so that it can also override the quest and attendance values.
  if (change) change(save);
  game.writeSave(save);
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> allLines(const std::string& out) {
  std::istringstream in(out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> linesStarting(const std::string& out, const std::string& prefix) {
  std::vector<std::string> found;
  for (std::string& line : allLines(out))
    if (line.starts_with(prefix)) found.push_back(std::move(line));
  return found;
}

bool hasLine(const std::string& out, const std::string& line) {
  const auto lines = allLines(out);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int countOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::vector<nlohmann::json> printedSlots(const std::string& out, const std::string& name) {
  // A value that does not parse stays in the list as discarded, so that positions still match the
  // prints.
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
  // Relative paths in the script, such as a shot's help.png, then land where file() looks for
  // them.
  command = "cd " + quoted(folder_.path().string()) + " && " + command;
  const int raw = std::system(command.c_str());
  // The raw value is a wait status; a shell ended by a signal has no exit code and counts as -1.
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
  // The pitch counts bytes and may include padding, so the row is found by bytes before it is read
  // as 32-bit pixels.
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

int Picture::distinctColours() const {
  std::set<std::uint32_t> colours;
  // Samples every fourth pixel both ways, about a sixteenth of the picture, so the count is a
  // lower bound.
  for (int y = 0; y < height(); y += 4) {
    for (int x = 0; x < width(); x += 4) colours.insert(rgb(x, y));
  }
  return static_cast<int>(colours.size());
}

bool nearColour(std::uint32_t rgb, std::uint32_t expected, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((rgb >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

}  // namespace velku::test
