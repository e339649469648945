#pragma once

#include <string>

namespace velku {

// Settings of the advertising platform. An empty ad unit skips the banner.
struct AdmobContext {
  static constexpr const char* BOTTOM_BANNER_UNIT_SETTING = "admob_bottom_banner_unit";
  static constexpr const char* STORE_APPLICATION_ID_SETTING = "store_application_id";
  // Allows the banner to be shown; nothing changes it.
  static constexpr bool isAd = true;

  static std::string AD_BOTTOM_BANNER_UNIT();
  static std::string storeApplicationId();
};

}  // namespace velku
