#include "platform/core/RandomSource.h"

namespace platform {

// The engine's sequence is fixed by the standard; the library's distributions are not.
double RandomSource::nextReal() { return static_cast<double>(engine_()) / 4294967296.0; }

}  // namespace platform
