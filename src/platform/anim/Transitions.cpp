/*
 * Computes easing curves: stateless functions that turn progress in 0..1 into the share of the way
 * covered. The in-out and out-in forms are built by combined, which plays two base curves back to
 * back. Back and elastic curves leave 0..1 on the way, so a caller must not treat the result as
 * bounded. Lookup by name goes through find, and byName adds a fallback so that its result can be
 * called without a null check.
 */
#include "platform/anim/Transitions.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "platform/core/Logger.h"

namespace platform::Transitions {
namespace {

// First half runs `first` squeezed into 0..0.5, second half runs `second` into 0.5..1.
double combined(Transition first, Transition second, double ratio) {
  // Each half stretches its input back to 0..1 and halves the output: easeInOut(0.25) is 0.5 *
  // easeIn(0.5) = 0.0625. A ratio of exactly 0.5 belongs to the second half, which starts at
  // second(0).
  if (ratio < 0.5) return 0.5 * first(ratio * 2.0);
  return 0.5 * second((ratio - 0.5) * 2.0) + 0.5;
}

// Sets how far the back curves swing out: easeInBack stays negative until ratio passes 1.70158 /
// 2.70158, about 0.63.
constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

}  // namespace

double linear(double ratio) { return ratio; }

double easeIn(double ratio) { return ratio * ratio * ratio; }

double easeOut(double ratio) {
  const double inverse = ratio - 1.0;
  return inverse * inverse * inverse + 1.0;
}

double easeInOut(double ratio) { return combined(easeIn, easeOut, ratio); }
double easeOutIn(double ratio) { return combined(easeOut, easeIn, ratio); }

double easeInBack(double ratio) {
  return ratio * ratio * ((kBackOvershoot + 1.0) * ratio - kBackOvershoot);
}

double easeOutBack(double ratio) {
  const double inverse = ratio - 1.0;
  return inverse * inverse * ((kBackOvershoot + 1.0) * inverse + kBackOvershoot) + 1.0;
}

double easeInOutBack(double ratio) { return combined(easeInBack, easeOutBack, ratio); }
double easeOutInBack(double ratio) { return combined(easeOutBack, easeInBack, ratio); }

double easeInElastic(double ratio) {
  // The formula misses the start slightly, giving about -0.0005 at ratio 0, so both ends are
  // returned exactly.
  if (ratio == 0.0 || ratio == 1.0) return ratio;
  const double shift = kElasticPeriod / 4.0;
  const double inverse = ratio - 1.0;
  return -std::pow(2.0, 10.0 * inverse) * std::sin((inverse - shift) * (2.0 * std::numbers::pi) / kElasticPeriod);
}

double easeOutElastic(double ratio) {
  // Without this the curve would end at about 1.0005, and a finished tween would rest just off its
  // end value.
  if (ratio == 0.0 || ratio == 1.0) return ratio;
  // A quarter period of shift puts the sine at -1 for ratio 0, which cancels the + 1.0 and starts
  // the curve at 0.
  const double shift = kElasticPeriod / 4.0;
  return std::pow(2.0, -10.0 * ratio) * std::sin((ratio - shift) * (2.0 * std::numbers::pi) / kElasticPeriod) + 1.0;
}

double easeInOutElastic(double ratio) { return combined(easeInElastic, easeOutElastic, ratio); }
double easeOutInElastic(double ratio) { return combined(easeOutElastic, easeInElastic, ratio); }

double easeOutBounce(double ratio) {
  // The scale is period squared, so the first parabola reaches exactly 1 at ratio 1 / 2.75. Each
  // later arc is centred on its own low point and lifted so that it meets its neighbours at 1: the
  // second bottoms out at 0.75, half a unit (0.5 / 2.75) from either edge.
  constexpr double scale = 7.5625;
  constexpr double period = 2.75;
  if (ratio < 1.0 / period) return scale * ratio * ratio;
  if (ratio < 2.0 / period) {
    ratio -= 1.5 / period;
    return scale * ratio * ratio + 0.75;
  }
  if (ratio < 2.5 / period) {
    ratio -= 2.25 / period;
    return scale * ratio * ratio + 0.9375;
  }
  ratio -= 2.625 / period;
  return scale * ratio * ratio + 0.984375;
}

double easeInBounce(double ratio) { return 1.0 - easeOutBounce(1.0 - ratio); }
double easeInOutBounce(double ratio) { return combined(easeInBounce, easeOutBounce, ratio); }
double easeOutInBounce(double ratio) { return combined(easeOutBounce, easeInBounce, ratio); }

Transition find(std::string_view name) {
  // The size must follow the entries: too many fail to compile, too few leave an empty name with a
  // null curve at the end.
  static constexpr std::array<std::pair<std::string_view, Transition>, 17> table{{
      {"linear", linear},
      {"easeIn", easeIn},
      {"easeOut", easeOut},
      {"easeInOut", easeInOut},
      {"easeOutIn", easeOutIn},
      {"easeInBack", easeInBack},
      {"easeOutBack", easeOutBack},
      {"easeInOutBack", easeInOutBack},
      {"easeOutInBack", easeOutInBack},
      {"easeInElastic", easeInElastic},
      {"easeOutElastic", easeOutElastic},
      {"easeInOutElastic", easeInOutElastic},
      {"easeOutInElastic", easeOutInElastic},
      {"easeInBounce", easeInBounce},
      {"easeOutBounce", easeOutBounce},
      {"easeInOutBounce", easeInOutBounce},
      {"easeOutInBounce", easeOutInBounce},
  }};
  for (const auto& [entryName, transition] : table) {
    // Names match exactly, including case.
    if (entryName == name) return transition;
  }
  return nullptr;
}

Transition byName(std::string_view name) {
  if (Transition transition = find(name)) return transition;
  logWarning("anim", "unknown transition \"" + std::string(name) + "\", using linear");
  return linear;
}

}  // namespace platform::Transitions
