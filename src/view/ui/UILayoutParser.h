#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Singleton.h"
#include "view/ui/UINode.h"

namespace velku {

class UIHead;

// Reads layout files: one JSON tree per file, kept in one cache for the process by full path.
// Layouts live in two folders: the unpacked package's "ui/" and the embedded "ui/<W>x<H>/" of the
// asset size.
class UILayoutParser : public platform::Singleton<UILayoutParser> {
 public:
  // The parsed root node, or null when no file is at the path (or it is not JSON). With the cache,
  // a path read before gives the same tree again without looking at the file.
  static UINode getLayoutJson(const std::string& path, bool useCache = true);
  // A UIHead built from the cached tree of the path, or null.
  static std::shared_ptr<UIHead> parse(const std::string& path);

  static std::string unpackedFolder();
  static std::string embeddedFolder();
  // A popup's layout: the unpacked copy first (unless embeddedOnly), then the embedded one, both
  // read afresh so that a changed unpacked file is picked up by the next popup.
  static UINode getPopupLayoutJson(const std::string& file, bool embeddedOnly = false);

 private:
  friend class platform::Singleton<UILayoutParser>;
  UILayoutParser() = default;

  std::map<std::string, UINode> cache_;
};

}  // namespace velku
