#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/vo/AbstractValueObject.h"

namespace velku {

// The player record, also the base of a friend's record. Experience, material and stickers are
// counts in the player's stock; the level and what follows from it are derived on every read.
class UserVO : public AbstractValueObject {
 public:
  static constexpr const char* DEFAULT_UID = "default_uid";
  static constexpr const char* DEFAULT_TDB = "default_tdb";

  explicit UserVO(nlohmann::json raw = nlohmann::json::object()) : AbstractValueObject(std::move(raw)) {}

  bool isTicketUsed() const { return isTicketUsed_; }
  void setIsTicketUsed(bool used) { isTicketUsed_ = used; }
  const std::string& ticketCode() const { return ticketCode_; }
  void setTicketCode(std::string code) { ticketCode_ = std::move(code); }
  void setFlag(const std::string& key, bool on) { flags_[key] = on; }
  bool getFlag(const std::string& key) const;
  bool isDailyBonus() const { return isDailyBonus_; }
  void setIsDailyBonus(bool received) { isDailyBonus_ = received; }

  // Rebuilds the furniture limits given by the owned map extensions.
  void updateExtensionFurnitureLimit();

  int prevDecoPts() const { return prevDecoPts_; }
  void setPrevDecoPts(int points) { prevDecoPts_ = points; }
  // The best decoration points reached. Setting only raises it, and a raise saves "userData".
  int maxDecoPts() const { return maxDecoPts_; }
  void setMaxDecoPts(int points);

  // Base + purchased + extension limit of a furniture type, capped at 10; -1 for other types.
  int getLimitSum(const std::string& type) const;

  int purchasedStandLimit() const { return purchasedStandLimit_; }
  void setPurchasedStandLimit(int limit) { purchasedStandLimit_ = limit; }
  int purchasedFreezerLimit() const { return purchasedFreezerLimit_; }
  void setPurchasedFreezerLimit(int limit) { purchasedFreezerLimit_ = limit; }
  int purchasedOvenLimit() const { return purchasedOvenLimit_; }
  void setPurchasedOvenLimit(int limit) { purchasedOvenLimit_ = limit; }
  int purchasedChairLimit() const { return purchasedChairLimit_; }
  void setPurchasedChairLimit(int limit) { purchasedChairLimit_ = limit; }
  int purchasedTableLimit() const { return purchasedTableLimit_; }
  void setPurchasedTableLimit(int limit) { purchasedTableLimit_ = limit; }
  int standLimit() const { return standLimit_; }
  void setStandLimit(int limit) { standLimit_ = limit; }
  int freezerLimit() const { return freezerLimit_; }
  void setFreezerLimit(int limit) { freezerLimit_ = limit; }
  int ovenLimit() const { return ovenLimit_; }
  void setOvenLimit(int limit) { ovenLimit_ = limit; }
  int chairLimit() const { return chairLimit_; }
  void setChairLimit(int limit) { chairLimit_ = limit; }
  int tableLimit() const { return tableLimit_; }
  void setTableLimit(int limit) { tableLimit_ = limit; }

  bool isCompletedTutorial() const { return isCompletedTutorial_; }
  void setIsCompletedTutorial(bool completed) { isCompletedTutorial_ = completed; }
  const std::string& tdb() const { return tdb_; }
  void setTdb(std::string tdb) { tdb_ = std::move(tdb); }
  const std::string& uid() const { return uid_; }
  void setUid(std::string uid) { uid_ = std::move(uid); }
  const std::string& nickname() const { return nickname_; }
  void setNickname(std::string nickname) { nickname_ = std::move(nickname); }
  // The messenger profile of a friend's record; the player's own record has none.
  ValueObjectPtr playerData() const { return playerData_; }
  void setPlayerData(ValueObjectPtr profile) { playerData_ = std::move(profile); }

  // From the experience through the level table; the neighbour keeps a stored one.
  virtual int level() const;
  // Experience, material ("IT00001") and stickers ("IT00003"); a friend's record has its own.
  virtual int exp() const;
  virtual int material() const;
  virtual int sticker() const;
  // Share of the current level's experience span reached, 0 to 1.
  double leftExpRatio() const;
  std::string code() const override { return uid_; }
  // The decoration points of the bakery on show, capped by its owner's level.
  int decoPts() const;

 private:
  std::string uid_ = DEFAULT_UID;
  std::string tdb_ = DEFAULT_TDB;
  std::string nickname_;
  bool isCompletedTutorial_ = false;
  int maxDecoPts_ = 0;
  int prevDecoPts_ = 0;
  bool isDailyBonus_ = false;
  std::string ticketCode_;
  bool isTicketUsed_ = false;
  ValueObjectPtr playerData_;
  std::map<std::string, bool> flags_;

  int tableLimit_ = 1;
  int chairLimit_ = 1;
  int ovenLimit_ = 1;
  int freezerLimit_ = 1;
  int standLimit_ = 2;
  int purchasedTableLimit_ = 0;
  int purchasedChairLimit_ = 0;
  int purchasedOvenLimit_ = 0;
  int purchasedFreezerLimit_ = 0;
  int purchasedStandLimit_ = 0;
  int extensionTableLimit_ = 0;
  int extensionChairLimit_ = 0;
  int extensionOvenLimit_ = 0;
  int extensionFreezerLimit_ = 0;
  int extensionStandLimit_ = 0;
};

using UserPtr = std::shared_ptr<UserVO>;

}  // namespace velku
