/*
 * Converts letters between their record form and objects with a resolved attachment. The
 * constructor reads the fields and builds the attachment either from the explicit "item" object
 * or, without one, from the kind in "mtyp" and the value in "Cnt". record() writes the form that
 * the constructor reads back, so the two must change together. A letter can also start from
 * fromGame() and get its attachment, and with it its kind, through setAttachment().
 */
#include "data/letter/LetterVO.h"

#include "data/ItemDataManager.h"
#include "data/ItemType.h"
#include "data/TextDataManager.h"
#include "data/UserDataManager.h"
#include "data/constants/ItemCode.h"
#include "data/letter/LetterConst.h"
#include "data/vo/BreadGroupVO.h"
#include "data/vo/CostumeVO.h"
#include "data/vo/GameObjectVO.h"
#include "data/vo/ValueConversion.h"

namespace velku {

namespace {

using Kind = LetterAttachmentType;

// The currency kinds and the catalogue code each pays, in the order the setter tests them.
const std::vector<std::pair<const char*, std::int32_t>>& currencyKinds() {
  // Read in both directions: currencyCodeOf() goes from kind to code, setAttachment() from code to
  // kind.
  static const std::vector<std::pair<const char*, std::int32_t>> kinds = {{ItemCode::GOLD, Kind::GOLD},
                                                                           {ItemCode::CASH, Kind::CASH},
                                                                           {ItemCode::EVENT_CASH, Kind::EVENT_CASH},
                                                                           {ItemCode::HEART, Kind::HEART},
                                                                           {ItemCode::MATERIAL, Kind::MATERIAL}};
  return kinds;
}

// Null doubles as the test for a kind that is no currency.
const char* currencyCodeOf(std::int32_t kind) {
  for (const auto& [code, known] : currencyKinds())
    if (known == kind) return code;
  return nullptr;
}

bool holdsCatalogueGroup(std::int32_t kind) { return kind == Kind::UPGRADE_SUCCESS || kind == Kind::UPGRADE_FAILURE; }

// Kept besides "mtyp" by record(): an attachment that its kind alone cannot rebuild.
constexpr const char* ITEM_KEY = "item";

}  // namespace

LetterVO::LetterVO(nlohmann::json raw) : AbstractValueObject(std::move(raw)) {
  const nlohmann::json& record = rawData();
  serial_ = vo::readText(record, "sn");
  receiver_->setUid(vo::readText(record, "uid"));
  receiver_->setTdb(vo::readText(record, "tdb"));
  sender_->setUid(vo::readText(record, "s_uid"));
  sender_->setNickname(vo::readText(record, "s_userid"));
  msg_ = vo::readText(record, "message");
  attachmentType_ = vo::readInt(record, "mtyp");
  isRead_ = vo::readFlag(record, "isread");
  // An "item" object wins over "Cnt", so a saved letter gets back its exact code and count.
  const nlohmann::json& item = vo::field(record, ITEM_KEY);
  attachment_ = item.is_object() ? ItemVO::makeAmount(vo::readText(item, "code"), vo::readCount(item, "cnt"))
                                 : attachmentFor(attachmentType_, vo::field(record, "Cnt"));
  // Remembers that the record promised an attachment. Without this, a letter that never had one
  // and a letter whose item could not be resolved would look alike, since attachment_ is null in
  // both.
  namesAttachment_ = item.is_object() || currencyCodeOf(attachmentType_) != nullptr ||
                     attachmentType_ == Kind::DECO_ITEM || attachmentType_ == Kind::CLOTH ||
                     holdsCatalogueGroup(attachmentType_);
}

bool LetterVO::hasUsableAttachment() const {
  if (!namesAttachment_) return true;
  // Recipe groups are exempt from the count test because they stand for a recipe and not for an
  // amount.
  return attachment_ && (holdsCatalogueGroup(attachmentType_) || attachment_->cnt() >= 1);
}

// The meaning of "Cnt" depends on the kind: a count for a currency, an item code for decoration
// and clothes, a recipe group's code for the two upgrade kinds.
ItemPtr LetterVO::attachmentFor(std::int32_t kind, const nlohmann::json& amount) {
  // The vo readers take a record and a key, so the bare value is wrapped in a record again.
  const nlohmann::json wrapped = {{"Cnt", amount}};
  if (const char* code = currencyCodeOf(kind)) return ItemVO::makeAmount(code, vo::readCount(wrapped, "Cnt"));
  if (kind == Kind::DECO_ITEM || kind == Kind::CLOTH) return ItemVO::makeAmount(vo::readText(wrapped, "Cnt"), 1);
  // The cast gives null when the code belongs to something other than a recipe group;
  // hasUsableAttachment() then answers false.
  if (holdsCatalogueGroup(kind))
    return std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode(vo::readText(wrapped, "Cnt")));
  return nullptr;
}

LetterPtr LetterVO::fromGame(const std::string& message) {
  // The user must already be set, as the pointer is dereferenced unchecked.
  const UserVO& player = *UserDataManager::getInstance().user();
  return std::make_shared<LetterVO>(nlohmann::json{
      {"uid", player.uid()},
      {"tdb", player.tdb()},
      {"s_uid", LetterConst::MANAGER_UID},
      {"s_userid", TextDataManager::getInstance().getText(LetterConst::MANAGER_NAME_KEY)},
      {"message", message}});
}

void LetterVO::setAttachment(ItemPtr item) {
  attachment_ = std::move(item);
  if (!attachment_) return;
  // Currencies are told by their code, before the class tests below sort the remaining items.
  for (const auto& [code, kind] : currencyKinds()) {
    if (attachment_->code() == code) {
      attachmentType_ = kind;
      return;
    }
  }
  if (std::dynamic_pointer_cast<GameObjectVO>(attachment_)) {
    attachmentType_ = Kind::DECO_ITEM;
  } else if (std::dynamic_pointer_cast<CostumeVO>(attachment_)) {
    attachmentType_ = Kind::CLOTH;
  }
}

std::optional<std::string> LetterVO::attachmentDetail() const {
  if (!attachment_) return std::nullopt;
  if (attachment_->type() == ItemType::CURRENCY) return std::to_string(attachment_->cnt());
  return attachment_->code();
}

nlohmann::json LetterVO::record() const {
  nlohmann::json out = {{"sn", serial_},           {"uid", receiver_->uid()},        {"tdb", receiver_->tdb()},
                        {"s_uid", sender_->uid()}, {"s_userid", sender_->nickname()}, {"message", msg_},
                        {"mtyp", attachmentType_}, {"isread", isRead_ ? 1 : 0}};
  if (!attachment_) return out;
  // Only the group's code is written; the constructor looks the group up in the catalogue again.
  if (holdsCatalogueGroup(attachmentType_)) {
    out["Cnt"] = attachment_->code();
  } else {
    // Keeps the count, which "Cnt" cannot carry for every kind: three pieces of one decoration
    // would come back from attachmentFor() as one.
    out[ITEM_KEY] = {{"code", attachment_->code()}, {"cnt", attachment_->cnt()}};
  }
  return out;
}

}  // namespace velku
