#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/constants/GameConstants.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"

namespace velku::test {

// A fresh storage folder as "app-storage:/" and helpers to look at the save folder directly.
class SaveFileTest : public CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    GameConstants::resetForTests();
    platform::StorageRoots::configure(app.path(), storage.path());
  }
  void TearDown() override {
    GameConstants::resetForTests();
    CleanStateTest::TearDown();
  }

  std::filesystem::path configs() const { return storage.path() / "configs"; }
  std::filesystem::path saveFile(const std::string& name = "default_uid") const { return configs() / name; }

  // The readers look at the folder after the frame, once the saves asked for are written.
  static std::string contentOf(const std::filesystem::path& file) {
    finishFrame();
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static nlohmann::json jsonOf(const std::filesystem::path& file) { return nlohmann::json::parse(contentOf(file)); }
  void put(const std::filesystem::path& file, const std::string& content) const {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
  // Names of the files in the save folder that start with `prefix`.
  std::vector<std::string> filesStartingWith(const std::string& prefix) const {
    finishFrame();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(configs())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder app;
  TempFolder storage;
};

}  // namespace velku::test
