/*
 * Measures the cost of advancing many tweens at once on plain structs, with the setup kept outside
 * the timed loop.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/anim/Juggler.h"

namespace {

struct Sprite {
  double x() const { return x_; }
  void setX(double value) { x_ = value; }
  double alpha() const { return alpha_; }
  void setAlpha(double value) { alpha_ = value; }
  double x_ = 0.0;
  double alpha_ = 1.0;
};

// One frame of the clock with 1,000 running tweens of two properties each.
void BM_JugglerAdvance1000Tweens(benchmark::State& state) {
  platform::Juggler juggler;
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < 1000; ++i) {
    sprites.push_back(std::make_shared<Sprite>());
    // Durations run from 1.0 to 1.999 seconds, so the tweens don't all reach their ends on the
    // same frame.
    juggler.tween(sprites.back(), 1.0 + i * 0.001,
                  platform::TweenOptions().to("x", 500).to("alpha", 0).transition("easeInOut").repeatCount(0).reverse());
  }
  for (auto _ : state) {
    // A fixed step, so the work doesn't depend on how fast the machine runs.
    juggler.advanceTime(1.0 / 60.0);
    benchmark::DoNotOptimize(sprites.front()->x_);
  }
}
BENCHMARK(BM_JugglerAdvance1000Tweens);

}  // namespace
