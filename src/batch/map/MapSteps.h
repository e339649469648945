#pragma once

#include <memory>

#include "batch/AbstractBatchTask.h"

namespace platform {
class Tween;
}  // namespace platform

namespace velku {

// Stores the bakery grid's map save object in the slot "map".
class CallSaveMapPageTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The new player's map step; the map is already saved, so it only finishes.
class SaveMapTask : public AbstractBatchTask {
 public:
  void execute() override { finishBatch(); }
};

// Moves the camera over 2 s so that the map object under "target" shows three cells below the
// centre; finishes when the move ends, reached or cut short.
class MoveCamToTargetTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// A 1 s linear zoom of the world map, unbounded.
class ZoomCamTask : public AbstractBatchTask {
 public:
  explicit ZoomCamTask(double zoom) : zoom_(zoom) {}
  void execute() override;

 private:
  double zoom_;
};

class EnableWorldmapTask : public AbstractBatchTask {
 public:
  void execute() override;
};

class DisableWorldmapTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Links each table to the chair that faces it from a neighbouring cell.
class MatchTableChairConnTask : public AbstractBatchTask {
 public:
  void execute() override;
};

}  // namespace velku
