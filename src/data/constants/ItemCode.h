#pragma once

// Codes of the items the game itself pays, spends and shows, as the catalogue names them.
namespace velku::ItemCode {

inline constexpr const char* GOLD = "MN00001";
inline constexpr const char* CASH = "MN00002";
inline constexpr const char* HEART = "MN00003";
inline constexpr const char* EVENT_CASH = "MN00005";
inline constexpr const char* MATERIAL = "IT00001";
inline constexpr const char* EXPERIENCE = "IT00002";
inline constexpr const char* STICKER = "IT00003";
inline constexpr const char* TICKET = "IT00007";

}  // namespace velku::ItemCode
