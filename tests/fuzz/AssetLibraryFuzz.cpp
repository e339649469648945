#include <string>

#include "FuzzSupport.h"
#include "platform/assets/AssetLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  platform::AssetLibrary::fromBytes(std::vector<std::uint8_t>(data, data + size), error);
  return 0;
}
