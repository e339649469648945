/*
 * Fades the view through black by tweening the alpha of one quad that a singleton holds. A run
 * attaches the quad to the root view, and the tween's completion finishes the step; a removal or
 * an unknown kind finishes without a tween. After a fade-out the quad stays attached until a later
 * fade-in or removal detaches it.
 */
#include "batch/splash/FadeTask.h"

#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Logger.h"
#include "platform/core/Singleton.h"
#include "platform/display/Image.h"
#include "util/LogTag.h"
#include "view/RootStageView.h"

namespace velku {

namespace {

struct SharedFade : platform::Singleton<SharedFade> {
  SharedFade() = default;
  std::shared_ptr<platform::Quad> quad;
};

platform::Quad& sharedQuad() {
  auto& quad = SharedFade::getInstance().quad;
  if (!quad) {
    quad = std::make_shared<platform::Quad>(static_cast<float>(GameConstants::SCREEN_WIDTH),
                                            static_cast<float>(GameConstants::SCREEN_HEIGHT), 0x000000);
  }
  return *quad;
}

}  // namespace

std::shared_ptr<platform::Quad> FadeTask::fadeQuad() { return SharedFade::getInstance().quad; }

void FadeTask::execute() {
  // Called for its side effect: it makes the quad on first use, so the pointer fetched next is not
  // null.
  sharedQuad();
  const auto quad = fadeQuad();
  RootStageView& root = RootStageView::getInstance();
  auto self = std::static_pointer_cast<FadeTask>(shared_from_this());
  if (kind_ == FadeEffectConstants::REMOVE_FADE) {
    // A finished fade-in has already detached the quad, and then there is nothing to remove.
    if (quad->parent() == &root) root.removeChild(quad);
    finishBatch();
    return;
  }
  const bool fadeIn = kind_ == FadeEffectConstants::FADE_IN;
  if (!fadeIn && kind_ != FadeEffectConstants::FADE_OUT) {
    platform::logError(LogTag::GENERAL, "unknown fade " + kind_);
    finishBatch();
    return;
  }
  quad->setAlpha(fadeIn ? 1.0f : 0.0f);
  root.addChild(quad);
  // Holding self keeps the task alive until the tween ends.
  platform::Juggler::main().tween(quad, duration_, platform::TweenOptions().to("alpha", fadeIn ? 0 : 1).onComplete([self, fadeIn] {
    if (fadeIn) {
      if (auto shared = fadeQuad()) shared->removeFromParent();
    }
    self->finishBatch();
  }));
}

}  // namespace velku
