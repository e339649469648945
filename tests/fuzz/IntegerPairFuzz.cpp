/*
 * Parses each input as a coordinate string; the result is dropped.
 */
#include "FuzzSupport.h"
#include "util/IntegerPair.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velku::IntegerPair::makeValueByCoordString(velku::fuzz::textOf(data, size));
  return 0;
}
