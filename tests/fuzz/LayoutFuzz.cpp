// A layout file read and built into its components, as a screen opens it.
#include "FuzzSupport.h"
#include "platform/core/Json.h"
#include "platform/core/Singleton.h"
#include "view/ui/UIContainers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nlohmann::json layout = platform::parseJson(velku::fuzz::textOf(data, size));
  if (layout.is_discarded()) return 0;
  std::make_shared<velku::UIHead>(velku::ui_node::make(std::move(layout)));
  platform::resetAllSingletonsForTests();
  return 0;
}
