#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/Script.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace velku::test {

// Records what the script does, one text per action; a finger also touches the stage, which is
// twice the design size.
class RecordingHost : public platform::ScriptHost {
 public:
  void pointer(Pointer phase, float x, float y) override {
    const char* names[] = {"down", "move", "up"};
    log.push_back(std::string(names[static_cast<int>(phase)]) + " " + std::to_string(static_cast<int>(x)) + "," +
                  std::to_string(static_cast<int>(y)));
    static constexpr platform::TouchPhase phases[] = {platform::TouchPhase::BEGAN, platform::TouchPhase::MOVED,
                                                      platform::TouchPhase::ENDED};
    displayStage->touchProcessor().onTouch(0, phases[static_cast<int>(phase)], x * 2, y * 2);
  }
  void backKey() override { log.push_back("back"); }
  bool screenshot(const std::filesystem::path& file) override {
    log.push_back("shot " + file.string());
    return file.extension() == ".png";
  }
  platform::Stage* stage() override { return displayStage.get(); }
  void print(const std::string& text) override { log.push_back("print " + text); }

  std::shared_ptr<platform::Stage> displayStage = std::make_shared<platform::Stage>(2560, 1440);
  std::vector<std::string> log;
};

// Runs a script that must parse, to its end or for at most `frames` frames of 1/60 s.
inline platform::ScriptRunner runScript(const std::string& script, platform::ScriptHost& host, int frames = 60) {
  const auto parse = platform::parseScript(script);
  EXPECT_TRUE(parse.error.empty()) << parse.error;
  platform::ScriptRunner runner(parse.lines, host);
  runner.frame(0.0);
  for (int i = 0; i < frames && runner.status() == platform::ScriptRunner::Status::Running; ++i) runner.frame(1.0 / 60.0);
  return runner;
}

}  // namespace velku::test
