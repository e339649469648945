#pragma once

#include <string>

namespace velku {

// Codes of failed steps: area + "_ER_" + four digits. The error reporter maps each to a message.
class GameErrorCode {
 public:
  // desc: the code of the item that is short.
  static inline const std::string NOT_ENOUGH_ITEM = "ITM_ER_0001";
  static inline const std::string ITEM_NOT_REGISTERED = "ITM_ER_0002";
  static inline const std::string ITEM_TYPE_ERROR = "ITM_ER_0003";
  static inline const std::string ALREADY_RECEIVED = "ITM_ER_0004";
  // desc: the name of the attached item that was replaced.
  static inline const std::string NOT_STACKABLE_ITEM = "ITM_ER_0005";
  static inline const std::string CLEARED_TOO_SOON = "QST_ER_0001";
  static inline const std::string CONNECTION_ERROR = "CON_ER_0001";
  static inline const std::string PARAM_SCOPE_ERROR = "PRM_ER_0001";
  static inline const std::string PARAM_NOT_EXIST_ERROR = "PRM_ER_0002";
  // desc: the reason word, or empty.
  static inline const std::string PARAM_INVALID_ERROR = "PRM_ER_0003";
  static inline const std::string FRIEND_NOT_FOUND = "SCL_ER_0001";
  static inline const std::string ADDING_YOURSELF = "SCL_ER_0002";
  static inline const std::string ALREADY_YOUR_FRIEND = "SCL_ER_0003";
  static inline const std::string ALREADY_GOT_BOX = "SCL_ER_0004";
  static inline const std::string NO_HELP_CHANCE = "SCL_ER_0005";
  static inline const std::string ALREADY_HELPED_OBJ = "SCL_ER_0006";
  static inline const std::string BREAD_HELP_TIMEOUT = "SCL_ER_0007";
  static inline const std::string USED_COUPON = "CPN_ER_0001";
  static inline const std::string INVALID_COUPON = "CPN_ER_0002";
  static inline const std::string USED_COUPON_TYPE = "CPN_ER_0003";
  static inline const std::string TICKET_NOT_FOUND = "CPN_ER_0004";
  static inline const std::string TICKET_SELF = "CPN_ER_0005";
  static inline const std::string TICKET_USED = "CPN_ER_0006";
  static inline const std::string TICKET_LEVEL_ERR = "CPN_ER_0007";
  static inline const std::string TICKET_TIMEOUT = "CPN_ER_0008";
  static inline const std::string TICKET_USER_ALREADY_USED = "CPN_ER_0009";
  static inline const std::string PARTICIPATED_EVENT = "EVE_ER_0001";
  // The bakery is at full size and cannot be extended.
  static inline const std::string MAP_FULL_SIZE = "MAP_ER_0001";
  // A resource that start-up needs is missing or unreadable. desc: the reason.
  static inline const std::string RESOURCE_ERROR = "RES_ER_0001";
  // desc: the unexpected status word, or empty.
  static inline const std::string UNKNOWN_ERROR = "UKN_ER_0001";
};

}  // namespace velku
