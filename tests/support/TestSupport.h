#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace velku::test {

// Milliseconds since the epoch of a local date and time (month from 1).
std::int64_t localTimeMs(int year, int month, int day, int hour = 12);

// What the frame loop does after a frame: runs the work posted to the main thread (the saves of
// the frame among it) and waits until the storage thread has written what was asked.
void finishFrame();

// A fresh folder under the system temp folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Base fixture: every test starts with no singletons, the start values of the constants, the system log sink and a manual wall clock.
class CleanStateTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace velku::test
