#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "data/storage/LocalDataStorageModule.h"
#include "game/storage/SaveFileFixture.h"

namespace velku::test {
namespace {

using nlohmann::json;

constexpr const char* LOOP_FOLDER = "VELKU_SAVE_LOOP_FOLDER";
constexpr int REPORT_FD = 3;  // the child's report channel; its stdout carries the test runner's text
constexpr const char* CHILD_TEST = "SaveCrash.EverySaveIsWholeAfterAKill";

// State n of the saving child: every member follows from n, so any mix of two states shows.
json stateOf(int n) {
  json items = json::object();
  for (int i = 0; i < 100; ++i) items["QXDECO" + std::to_string(1000 + i)] = n;
  return {{"n", n}, {"items", items}};
}

// When the test below starts this binary again with LOOP_FOLDER set, the binary does nothing but
// save state after state, reporting the number of each finished save on REPORT_FD, until it is
// killed. It runs as a test environment, so that every static of the game is set up first.
class SaverEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (const char* folder = std::getenv(LOOP_FOLDER)) saveUntilKilled(folder);
  }

 private:
  [[noreturn]] static void saveUntilKilled(const char* folder) {
    platform::StorageRoots::configure(folder, folder);
    LocalDataStorageModule module;
    module.init();
    int n = 0;
    module.load("state", nullptr, [&](const json& state) { n = state.is_object() ? state["n"].get<int>() : 0; });
    if (n == 0) module.save("map", std::string(16 * 1024, 'm'));
    finishFrame();
    for (;;) {
      module.save("state", stateOf(++n));
      finishFrame();
      const std::string line = std::to_string(n) + "\n";
      if (::write(REPORT_FD, line.data(), line.size()) < 0) std::_Exit(1);
    }
  }
};

[[maybe_unused]] const auto* const saverEnvironment = ::testing::AddGlobalTestEnvironment(new SaverEnvironment);

// The saving child: started again from this binary, killed at the latest with the object.
class Saver {
 public:
  explicit Saver(const std::filesystem::path& folder) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::dup2(fds[1], REPORT_FD);
      for (const int fd : fds)
        if (fd != REPORT_FD) ::close(fd);
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDOUT_FILENO);
      ::setenv(LOOP_FOLDER, folder.c_str(), 1);
      const std::string filter = std::string("--gtest_filter=") + CHILD_TEST;
      ::execl("/proc/self/exe", "saver", filter.c_str(), static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    ::close(fds[1]);
    output_ = fds[0];
  }
  ~Saver() {
    kill();
    if (output_ >= 0) ::close(output_);
  }
  Saver(const Saver&) = delete;
  Saver& operator=(const Saver&) = delete;

  // Kills and reaps the child; tells whether the kill ended it.
  bool kill() {
    if (pid_ <= 0) return false;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
  int output() const { return output_; }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

class SaveCrash : public SaveFileTest {
 protected:
  // Everything the child wrote up to its end; stops waiting after `firstLineOnly` once a line came.
  static std::string readOutput(int fd, bool firstLineOnly) {
    std::string text;
    char buffer[4096];
    for (;;) {
      pollfd ready{fd, POLLIN, 0};
      if (::poll(&ready, 1, 5000) <= 0) break;
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
      if (firstLineOnly && text.find('\n') != std::string::npos) break;
    }
    return text;
  }

  static int lastNumber(const std::string& lines, int fallback) {
    const auto end = lines.find_last_of('\n');
    if (end == std::string::npos) return fallback;
    const auto previous = end == 0 ? std::string::npos : lines.find_last_of('\n', end - 1);
    const auto begin = previous == std::string::npos ? 0 : previous + 1;
    return std::stoi(lines.substr(begin, end - begin));
  }

  // The state number of a save (0 before the first state), after checking that it is whole.
  static int numberIn(const std::filesystem::path& file) {
    const json saved = json::parse(contentOf(file));
    EXPECT_EQ(saved.at("map"), std::string(16 * 1024, 'm')) << file;
    if (!saved.contains("state")) return 0;
    const int n = saved["state"].at("n").get<int>();
    EXPECT_EQ(saved["state"], stateOf(n)) << file;
    return n;
  }
};

TEST_F(SaveCrash, EverySaveIsWholeAfterAKill) {
  std::mt19937 random(20261231);
  std::uniform_int_distribution<int> delayMicros(0, 3000);
  int finished = 0;
  int killedMidWrite = 0;
  for (int round = 0; round < 200; ++round) {
    Saver saver(storage.path());
    std::string output = readOutput(saver.output(), true);
    ASSERT_FALSE(output.empty()) << "round " << round << ": the saver did not start";
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ASSERT_TRUE(saver.kill()) << "round " << round << ": the saver ended by itself";
    output += readOutput(saver.output(), false);

    if (std::filesystem::exists(saveFile("default_uid.tmp"))) ++killedMidWrite;
    const int before = finished;
    finished = lastNumber(output, finished);
    const int saved = numberIn(saveFile());
    EXPECT_TRUE(saved == finished || saved == finished + 1)
        << "round " << round << ": file holds " << saved << ", last finished save " << finished << ", before " << before;
    if (std::filesystem::exists(saveFile("default_uid.bak"))) {
      EXPECT_LE(numberIn(saveFile("default_uid.bak")), saved) << "round " << round;
    }
    if (HasFailure()) return;
    finished = saved;
  }
  EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a write";
  std::cout << "kills inside a write: " << killedMidWrite << " of 200\n";
}

}  // namespace
}  // namespace velku::test
