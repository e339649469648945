/*
 * Gives names to the literal words that web replies are compared with, so the spelling and case of
 * each value are part of the protocol. Compare whole words rather than prefixes, since some words
 * begin with another one.
 */
#pragma once

#include <string>

namespace velku {

// Status words of the game's web replies. They compare case-sensitively, and several share a word.
class ServerReturnConst {
 public:
  static inline const std::string OK = "ok";
  static inline const std::string FAIL = "Fail";
  // Differs from COMPLETE only in the capital letter, so a comparison with one does not accept the
  // other.
  static inline const std::string COMPLETE2 = "Complete";
  static inline const std::string COMPLETE = "complete";
  static inline const std::string FOUND = "Found";
  static inline const std::string SHOPNAME_NOT_UNIQUE = "BrandExist";
  static inline const std::string TIMEOUT = "OverTime";
  // Begins with the word of NOT_FOUND, so a prefix test for "NotFound" would accept this reply
  // too.
  static inline const std::string TICKET_NOT_FOUND = "NotFoundTicket";
  static inline const std::string TICKET_SELF = "NotUseSelf";
  static inline const std::string TICKET_USED = "UsedKey";
  static inline const std::string TICKET_LEVEL_ERR = "NotScopeLevel";
  // The same word as USED_TYPE, ALREADY_EXIST and EXIST; only the request that was answered tells
  // which meaning applies.
  static inline const std::string TICKET_USER_ALREADY_USED = "Exist";
  static inline const std::string NOT_PUBLISHED = "NotCreate";
  static inline const std::string USED = "Used";
  static inline const std::string USED_TYPE = "Exist";
  static inline const std::string YOURSELF = "Self";
  static inline const std::string UNAVAILABLE_FOR_YOURSELF = "NotSelf";
  static inline const std::string USED_ALL_CHANCES = "Full";
  static inline const std::string ALREADY_EXIST = "Exist";
  static inline const std::string INVALID_HELP_REQUEST = "ExistLvUp";
  // Lower case, unlike DUPLICATE, which is "Duplicate"; the two are distinct replies.
  static inline const std::string ITEM_EXIST = "duplicate";
  static inline const std::string NOT_CHANGED = "NotChange";
  static inline const std::string NOT_FOUND = "NotFound";
  static inline const std::string UNSTACKABLE_ITEM = "NotUseAll";
  static inline const std::string OUT_OF_SCOPE = "CntNotScope";
  static inline const std::string RAN_OUT_OF_GAMEMONEY = "GMLack";
  static inline const std::string RAN_OUT_OF_CASH = "CashLack";
  static inline const std::string RAN_OUT_OF_HEART = "HeartLack";
  // The general word; gold, cash and heart shortages have longer words that end in it.
  static inline const std::string RAN_OUT_OF_RESOURCE = "Lack";
  static inline const std::string READ_LETTER = "Read";
  static inline const std::string HELP_REQUEST_TIMEOUT = "TimeError";
  static inline const std::string BLACKLIST = "BlackList";
  static inline const std::string EXIST = "Exist";
  static inline const std::string NOT_INPUT_PARAMETER = "NotInputParamter";
  static inline const std::string DUPLICATE = "Duplicate";
  static inline const std::string ERROR = "error";
  static inline const std::string NOT_COUPON_LEN = "NotCouponLen";
};

}  // namespace velku
