// An asset library read, and each of its sounds measured as the mixer would open it.
#include <string>

#include "FuzzSupport.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/sound/Sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto library = platform::AssetLibrary::fromBytes(std::vector<std::uint8_t>(data, data + size), error);
  if (!library) return 0;
  for (const std::string& name : library->classNames()) {
    if (library->kindOf(name) != platform::AssetKind::Sound) continue;
    if (const auto sound = library->makeSound(name)) sound->durationSeconds();
  }
  return 0;
}
