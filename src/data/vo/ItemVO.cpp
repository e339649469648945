#include "data/vo/ItemVO.h"

#include <utility>

#include "data/ItemDataManager.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Logger.h"
#include "util/LogTag.h"

namespace velku {
namespace {

// A price is a copy of its item's record, whose own price is read again; the codes whose price is
// being read, with whether the chain came back to them.
std::vector<std::pair<std::string, bool>>& openPriceReads() {
  static thread_local std::vector<std::pair<std::string, bool>> reads;
  return reads;
}

// Reads `code`'s price by `read` unless the chain of prices already passes through `code`; a
// chain that comes back to an item gives that item no price.
template <class Read>
ItemPtr readPriceOnce(const std::string& code, const Read& read) {
  auto& reads = openPriceReads();
  for (auto& [open, returned] : reads) {
    if (open != code) continue;
    returned = true;
    return nullptr;
  }
  reads.emplace_back(code, false);
  ItemPtr price = read();
  const bool returned = reads.back().second;
  reads.pop_back();
  if (!returned) return price;
  platform::logError(LogTag::DATA_LOAD, "item " + code + " is priced in a chain that returns to it; it has no price");
  return nullptr;
}

// "price": {"code", "cnt"}, or "priceCode" with "priceCnt"; no price otherwise.
ItemPtr readPrice(const nlohmann::json& raw) {
  std::string code;
  int count = 0;
  auto price = raw.find("price");
  if (price != raw.end() && price->is_object() && price->contains("code")) {
    code = vo::readText(*price, "code");
    count = vo::readInt(*price, "cnt");
  } else if (raw.contains("priceCode") && raw.contains("priceCnt")) {
    code = vo::readText(raw, "priceCode");
    count = vo::readInt(raw, "priceCnt");
  } else {
    return nullptr;
  }
  bool known = true;
  ItemPtr amount = readPriceOnce(vo::readText(raw, "code"), [&] {
    ItemPtr made = ItemVO::makeAmount(code, count);
    known = made != nullptr;
    return made;
  });
  if (!known) {
    platform::logWarning(LogTag::DATA_LOAD, "item " + vo::readText(raw, "code") + " names the unknown price code \"" +
                                          code + "\"; it has no price");
  }
  return amount;
}

}  // namespace

ItemVO::ItemVO(nlohmann::json raw)
    : AbstractValueObject(std::move(raw)),
      code_(vo::readText(rawData(), "code")),
      name_(vo::readText(rawData(), "name")),
      type_(vo::readText(rawData(), "type")),
      levelLimit_(vo::readInt(rawData(), "levelLimit")),
      price_(readPrice(rawData())),
      isForSale_(vo::readFlag(rawData(), "isForSale")) {}

ItemPtr ItemVO::makeAmount(const std::string& code, int count) {
  ItemPtr record = ItemDataManager::getInstance().findItemByCode(code);
  if (!record) return nullptr;
  ItemPtr amount = record->clone();
  amount->setCnt(count);
  return amount;
}

std::vector<ItemPtr> ItemVO::readAmounts(const nlohmann::json& list) {
  std::vector<ItemPtr> amounts;
  if (!list.is_array()) return amounts;
  for (const auto& entry : list) {
    std::string code = vo::readText(entry, "code");
    if (ItemPtr amount = makeAmount(code, vo::readInt(entry, "cnt"))) {
      amounts.push_back(std::move(amount));
    } else {
      platform::logWarning(LogTag::DATA_LOAD, "reward names the unknown item code \"" + code + "\"; skipped");
    }
  }
  return amounts;
}

std::shared_ptr<AbstractValueObject> ItemVO::cloneObject() const {
  return std::make_shared<ItemVO>(rawData());
}

}  // namespace velku
