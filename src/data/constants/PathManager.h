#pragma once

#include <string>

namespace velku {

// Roots of the game's storage and hosts.
class PathManager {
 public:
  // Folder of the save file in the private storage folder.
  static inline const std::string LOCAL_DATA_PATH = "app-storage:/configs/";
  // Root of the unpacked resource package.
  static inline const std::string DOWNLOAD_ASSET_PATH = "app-storage:/downloaded/";

  // "app:/assets/" + LANG_CODE + "/", read anew on every call so that it follows the language.
  static std::string EMBEDED_ASSET_PATH();

  // Host roots are settings ("web_server", "cdn_url"); empty unless an installation sets them.
  static std::string VELKU_WEB_SERVER();
  static std::string CDN_URL();
};

}  // namespace velku
