/*
 * Reads the profile fields out of the raw friend record once, at construction.
 */
#include "data/friend/KakaoUserVO.h"

#include "data/vo/ValueConversion.h"

namespace velku {

// The base is built first and takes raw over, so the fields read from rawData().
KakaoUserVO::KakaoUserVO(nlohmann::json raw)
    : AbstractValueObject(std::move(raw)),
      nickname_(vo::readText(rawData(), "nickname")),
      kuid_(vo::readText(rawData(), "user_id")),
      msgBlocked_(vo::readFlag(rawData(), "message_blocked")),
      profileURL_(vo::readText(rawData(), "profile_image_url")),
      supportedDevice_(vo::readFlag(rawData(), "supported_device")) {}

}  // namespace velku
