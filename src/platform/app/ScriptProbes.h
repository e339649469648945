#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Singleton.h"

namespace platform {

class DisplayObject;

// What the game shows to input scripts beyond the display list: the objects of a kind that
// `tap object KIND [N]` can reach, and the printers behind `print NAME`. Each feature registers
// its own kinds and printers when it is built and removes them when it goes away.
class ScriptProbes : public Singleton<ScriptProbes> {
 public:
  // The live objects of one kind, in a stable order (the N of `tap object`).
  using ObjectLister = std::function<std::vector<std::shared_ptr<DisplayObject>>()>;
  // One or more lines of text, without the final line break.
  using Printer = std::function<std::string()>;

  void addObjectKind(std::string kind, ObjectLister lister) { kinds_[std::move(kind)] = std::move(lister); }
  void removeObjectKind(std::string_view kind) {
    if (auto found = kinds_.find(kind); found != kinds_.end()) kinds_.erase(found);
  }
  // Nothing when the kind is not registered.
  std::optional<std::vector<std::shared_ptr<DisplayObject>>> objectsOf(std::string_view kind) const {
    auto found = kinds_.find(kind);
    if (found == kinds_.end()) return std::nullopt;
    return found->second();
  }

  void addPrinter(std::string name, Printer printer) { printers_[std::move(name)] = std::move(printer); }
  void removePrinter(std::string_view name) {
    if (auto found = printers_.find(name); found != printers_.end()) printers_.erase(found);
  }
  // Nothing when no printer has that name.
  std::optional<std::string> print(std::string_view name) const {
    auto found = printers_.find(name);
    if (found == printers_.end()) return std::nullopt;
    return found->second();
  }

 private:
  friend class Singleton<ScriptProbes>;
  ScriptProbes() = default;
  std::map<std::string, ObjectLister, std::less<>> kinds_;
  std::map<std::string, Printer, std::less<>> printers_;
};

}  // namespace platform
