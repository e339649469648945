/*
 * Gives tests a known starting state and cleans up after them: the fixture resets singletons and
 * constants on both sides of a test and pins the wall clock, while the helpers supply folders,
 * local times and the end of a frame.
 */
#include "support/TestSupport.h"

#include <atomic>
#include <ctime>
#include <random>

#include <unistd.h>

#include "data/constants/GameConstants.h"
#include "platform/core/Logger.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Singleton.h"
#include "platform/core/WallClock.h"
#include "platform/storage/FileStorage.h"

namespace velku::test {

std::int64_t localTimeMs(int year, int month, int day, int hour) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  // A negative flag lets mktime find out whether daylight saving applies on that date.
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

void finishFrame() {
  // The queue goes first because its work may hand saves to the storage thread; waiting before it
  // would miss them.
  platform::MainThreadQueue::instance().drain();
  platform::waitForStorageThread();
}

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("velku-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failures without throwing a filesystem error out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void CleanStateTest::SetUp() {
  platform::resetAllSingletonsForTests();
  GameConstants::resetForTests();
  platform::Logger::setSink(nullptr);
  platform::wallClock().setNowMs(1'700'000'000'000);
}

void CleanStateTest::TearDown() {
  platform::resetAllSingletonsForTests();
  GameConstants::resetForTests();
  platform::wallClock().useSystemTime();
}

}  // namespace velku::test
