#pragma once

#include <string_view>

namespace platform {

// Maps the progress of a tween (0..1) to the share of the way its values have gone.
using Transition = double (*)(double ratio);

// The usual easing curves by their names: "linear", "easeIn", "easeOut", "easeInOut", "easeOutIn",
// and the same four forms of "Back", "Elastic" and "Bounce" ("easeOutBounce", "easeInOutElastic").
namespace Transitions {

double linear(double ratio);
double easeIn(double ratio);
double easeOut(double ratio);
double easeInOut(double ratio);
double easeOutIn(double ratio);
double easeInBack(double ratio);
double easeOutBack(double ratio);
double easeInOutBack(double ratio);
double easeOutInBack(double ratio);
double easeInElastic(double ratio);
double easeOutElastic(double ratio);
double easeInOutElastic(double ratio);
double easeOutInElastic(double ratio);
double easeInBounce(double ratio);
double easeOutBounce(double ratio);
double easeInOutBounce(double ratio);
double easeOutInBounce(double ratio);

// The curve of that name; an unknown name is logged and gives linear.
Transition byName(std::string_view name);
// The curve of that name, or nullptr.
Transition find(std::string_view name);

}  // namespace Transitions
}  // namespace platform
