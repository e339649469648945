/*
 * Builds the asset folder from the current language code and looks both host roots up in the
 * settings on each call, caching nothing.
 */
#include "data/constants/PathManager.h"

#include "data/constants/GameConstants.h"
#include "platform/core/Settings.h"

namespace velku {

std::string PathManager::EMBEDED_ASSET_PATH() { return "app:/assets/" + GameConstants::LANG_CODE + "/"; }

std::string PathManager::VELKU_WEB_SERVER() { return platform::Settings::getInstance().get("web_server"); }

std::string PathManager::CDN_URL() { return platform::Settings::getInstance().get("cdn_url"); }

}  // namespace velku
