/*
 * Reads each input as a zip archive, dropping the result.
 */
#include "FuzzSupport.h"
#include "util/zip/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velku::ZipArchive::read(velku::fuzz::textOf(data, size));
  return 0;
}
