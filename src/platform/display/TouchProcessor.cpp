/*
 * Keeps the list of current touches and turns each input call into a batch of changes that goes
 * through one routine. That routine ages the old state, applies the changes in order, sends one
 * event to each distinct target and then drops ended touches. Mirrored and pinch fingers are
 * ordinary entries under reserved ids, so they take the same path as real ones.
 */
#include "platform/display/TouchProcessor.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {

namespace {
constexpr std::int64_t kMirrorId = TouchProcessor::kReservedIds - 1;
constexpr std::int64_t kPinchIds[2] = {TouchProcessor::kReservedIds - 2, TouchProcessor::kReservedIds - 3};
constexpr float kPinchStartDistance = 100;
}  // namespace

// The pointer goes stale as soon as touches_ grows or is erased from.
Touch* TouchProcessor::find(std::int64_t id) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id_ == id; });
  return it != touches_.end() ? &*it : nullptr;
}

void TouchProcessor::onTouch(std::int64_t id, TouchPhase phase, float x, float y) {
  std::vector<Change> changes{{id, phase, {x, y}, std::nullopt}};
  // The mirror follows the finger it began with, or the first finger to go down while it is set.
  const bool mirrors =
      mirrorPivot_ && (mirroredId_ ? *mirroredId_ == id : phase == TouchPhase::BEGAN && touches_.empty());
  if (mirrors) {
    mirroredId_ = id;
    // The real finger stays first in the batch, because the mirror copies its target by looking it
    // up.
    changes.push_back({kMirrorId, phase, mirrored({x, y}), id});
  }
  process(changes);
  // Forgetting the finger lets a later first finger bring its own mirror while the pivot is still
  // set.
  if (mirroredId_ == id && phase == TouchPhase::ENDED) mirroredId_.reset();
}

void TouchProcessor::setMirroredFinger(std::optional<Point> pivot) {
  mirrorPivot_ = pivot;
  // With a finger already down, the mirror joins at once instead of waiting for the next press.
  if (pivot && !mirroredId_ && !touches_.empty()) {
    const Touch& primary = touches_.front();
    mirroredId_ = primary.id_;
    process({{kMirrorId, TouchPhase::BEGAN, mirrored({primary.globalX_, primary.globalY_}), primary.id_}});
  } else if (!pivot && mirroredId_) {
    if (const Touch* second = find(kMirrorId))
      process({{kMirrorId, TouchPhase::ENDED, {second->globalX_, second->globalY_}, std::nullopt}});
    mirroredId_.reset();
  }
}

void TouchProcessor::pinch(float x, float y, float delta) {
  // The distance starts at 100, half on each side. A delta of 50 ends with halves of 75; a delta
  // of -150 is clamped to 0, so the fingers meet but never cross.
  const float start = kPinchStartDistance / 2, end = std::max(kPinchStartDistance + delta, 0.0f) / 2;
  const auto step = [&](TouchPhase phase, float half) {
    process({{kPinchIds[0], phase, {x - half, y}, std::nullopt}, {kPinchIds[1], phase, {x + half, y}, kPinchIds[0]}});
  };
  step(TouchPhase::BEGAN, start);
  step(TouchPhase::MOVED, end);
  step(TouchPhase::ENDED, end);
}

void TouchProcessor::process(const std::vector<Change>& changes) {
  // A touch absent from this batch must report no movement and no stale phase.
  for (Touch& touch : touches_) {
    touch.phase_ = TouchPhase::STATIONARY;
    touch.previousGlobalX_ = touch.globalX_;
    touch.previousGlobalY_ = touch.globalY_;
  }

  // Holds strong references, and each object once: two fingers on one object give one event
  // showing both.
  std::vector<std::shared_ptr<DisplayObject>> targets;
  for (const Change& change : changes) {
    Touch* touch = find(change.id);
    if (change.phase == TouchPhase::BEGAN) {
      if (touch != nullptr) continue;  // already down
      Touch began;
      began.id_ = change.id;
      began.globalX_ = began.previousGlobalX_ = change.position.x;
      began.globalY_ = began.previousGlobalY_ = change.position.y;
      if (const Touch* other = change.targetOf ? find(*change.targetOf) : nullptr)
        began.target_ = other->target_;
      else if (DisplayObject* hit = stage_.hitTest(change.position))
        began.target_ = hit->sharedFromThis();
      touches_.push_back(began);
      // Taken again after the push, since `touch` was null.
      touch = &touches_.back();
    } else {
      if (touch == nullptr) continue;  // never went down
      touch->globalX_ = change.position.x;
      touch->globalY_ = change.position.y;
    }
    touch->phase_ = change.phase;
    if (auto target = touch->target_.lock();
        target && std::find(targets.begin(), targets.end(), target) == targets.end())
      targets.push_back(std::move(target));
  }

  for (const auto& target : targets) {
    TouchEvent event(touches_);
    target->dispatchEvent(event);
  }
  // Ended touches stay until here so that listeners can still see them as ENDED.
  std::erase_if(touches_, [](const Touch& t) { return t.phase_ == TouchPhase::ENDED; });
}

}  // namespace platform
