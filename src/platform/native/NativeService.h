#pragma once

#include <memory>

#include "platform/core/Singleton.h"

namespace platform {

// The backend of one native extension. `Recorder` is in use until a test installs another; it
// does what the device would and keeps a record that scripts and tests can read and answer.
template <class Backend, class Recorder>
class NativeService : public Singleton<NativeService<Backend, Recorder>> {
 public:
  Backend& backend() { return *backend_; }
  void setBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }
  // The recorder, or null while another backend is in use.
  Recorder* recorder() { return dynamic_cast<Recorder*>(backend_.get()); }

 private:
  friend class Singleton<NativeService>;
  NativeService() : backend_(std::make_unique<Recorder>()) {}

  std::unique_ptr<Backend> backend_;
};

}  // namespace platform
