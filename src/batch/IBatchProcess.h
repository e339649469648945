#pragma once

namespace velku {

// A step of a batch: one operation that begins its work.
class IBatchProcess {
 public:
  virtual ~IBatchProcess() = default;
  virtual void execute() = 0;
};

}  // namespace velku
