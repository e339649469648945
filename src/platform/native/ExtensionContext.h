#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/NativeService.h"

namespace platform {

// One call sent to an extension: its name and its arguments as text.
struct ExtensionCall {
  std::string name;
  std::vector<std::string> arguments;
};

// The context of a native extension: calls by name, and status events (a code and a level) that
// the extension sends back later. Status events reach the listener on the main thread, between
// frames.
class ExtensionContext : public std::enable_shared_from_this<ExtensionContext> {
 public:
  using StatusListener = std::function<void(const std::string& code, const std::string& level)>;

  virtual ~ExtensionContext() = default;
  // The call's Boolean answer; false for calls that answer nothing.
  virtual bool call(const ExtensionCall& call) = 0;
  void setStatusListener(StatusListener listener) { listener_ = std::move(listener); }

 protected:
  void postStatus(std::string code, std::string level);

 private:
  StatusListener listener_;
};

// Creates extension contexts by their id.
class ExtensionHost {
 public:
  virtual ~ExtensionHost() = default;
  // Null when the device has no extension of that id.
  virtual std::shared_ptr<ExtensionContext> createContext(const std::string& id) = 0;
};

// A device without extensions.
class NullExtensionHost : public ExtensionHost {
 public:
  std::shared_ptr<ExtensionContext> createContext(const std::string&) override { return nullptr; }
};

// An extension that keeps the calls it was sent and sends only the statuses it is told to, or,
// in a window, the player's answer to the exit advert's panel (leave or stay).
class RecordingExtensionContext : public ExtensionContext {
 public:
  bool call(const ExtensionCall& call) override;
  const std::vector<ExtensionCall>& calls() const { return calls_; }
  // Sends a status event; it arrives between frames. Closing the exit advert takes its panel away.
  void sendStatus(std::string code, std::string level);

 private:
  void showExitPanel();
  void closeExitPanel();

  std::vector<ExtensionCall> calls_;
  int exitPanel_ = 0;
};

class RecordingExtensionHost : public ExtensionHost {
 public:
  std::shared_ptr<ExtensionContext> createContext(const std::string& id) override;
  // The context last created under the id, or null.
  std::shared_ptr<RecordingExtensionContext> context(const std::string& id) const;

 private:
  std::map<std::string, std::shared_ptr<RecordingExtensionContext>> contexts_;
};

using NativeExtensions = NativeService<ExtensionHost, RecordingExtensionHost>;

}  // namespace platform
