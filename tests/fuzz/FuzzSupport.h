#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Each harness defines LLVMFuzzerTestOneInput; under the fuzz preset libFuzzer drives it, in
// every other build RegressionMain.cpp runs it once on each file of its corpus folders.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace velku::fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace velku::fuzz
