// A save file opened, restored into the store and written again, as every start does.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "FuzzSupport.h"
#include "data/storage/LocalDataStorageModule.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Singleton.h"
#include "platform/storage/StorageRoots.h"

namespace {

// One folder for the run, removed when it ends.
struct RunFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("velku-fuzz-save-" + std::to_string(::getpid()));
  RunFolder() { std::filesystem::create_directories(path / "app"); }
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::filesystem::path& storageFolder() {
  static const RunFolder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto storage = storageFolder() / "storage";
  std::filesystem::remove_all(storage);
  std::filesystem::create_directories(storage / "configs");
  std::ofstream(storage / "configs/default_uid", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                          static_cast<std::streamsize>(size));
  platform::StorageRoots::configure(storageFolder() / "app", storage);
  auto module = std::make_shared<velku::LocalDataStorageModule>();
  module->init();
  module->load("item", nullptr, [](const nlohmann::json&) {});
  module->save("config", nlohmann::json::object(), {});
  // What the opening told the player goes before the next input.
  platform::MainThreadQueue::instance().drain();
  platform::resetAllSingletonsForTests();
  return 0;
}
