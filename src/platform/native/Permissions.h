#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/NativeService.h"

namespace platform {

enum class PermissionStatus { NotDetermined, ShouldExplain, Denied, Unknown, Restricted, Authorised };

// The names scripts use ("denied", "authorised"); nothing for an unknown name.
std::optional<PermissionStatus> permissionStatusNamed(const std::string& name);

// Runtime permissions: the game declares the set it uses, reads its status and may ask the player.
class Permissions {
 public:
  using ChangeListener = std::function<void(PermissionStatus)>;

  virtual ~Permissions() = default;
  virtual void initialize() = 0;
  virtual bool isSupported() const = 0;
  virtual void declare(const std::vector<std::string>& permissions) = 0;
  virtual PermissionStatus status() const = 0;
  virtual void request() = 0;
  virtual void addChangeListener(ChangeListener listener) = 0;
};

class NullPermissions : public Permissions {
 public:
  void initialize() override {}
  bool isSupported() const override { return false; }
  void declare(const std::vector<std::string>&) override {}
  PermissionStatus status() const override { return PermissionStatus::Unknown; }
  void request() override {}
  void addChangeListener(ChangeListener) override {}
};

// Grants the permissions that need no prompt, as the device does at install; any other declared
// set is not determined until a script answers. Counts the prompts the game asks for.
class RecordingPermissions : public Permissions {
 public:
  void initialize() override {}
  bool isSupported() const override { return true; }
  void declare(const std::vector<std::string>& permissions) override;
  PermissionStatus status() const override { return status_; }
  void request() override { ++requests_; }
  void addChangeListener(ChangeListener listener) override { listeners_.push_back(std::move(listener)); }

  // The player's decision: the new status, sent to every change listener.
  void answer(PermissionStatus status);
  const std::vector<std::string>& declared() const { return declared_; }
  int requests() const { return requests_; }

 private:
  std::vector<std::string> declared_;
  PermissionStatus status_ = PermissionStatus::NotDetermined;
  std::vector<ChangeListener> listeners_;
  int requests_ = 0;
};

using PermissionService = NativeService<Permissions, RecordingPermissions>;

}  // namespace platform
