// A save's slots handed to their readers in memory, as the restore at start-up hands them over:
// items, quests, letters, attendance, the map text and each machine record.
#include "FuzzSupport.h"
#include "data/ItemDataManager.h"
#include "data/QuestDataManager.h"
#include "data/daily/DailyBonusManager.h"
#include "data/letter/LetterDataManager.h"
#include "data/vo/ValueConversion.h"
#include "platform/core/Json.h"
#include "platform/core/Singleton.h"
#include "view/gameobj/MapText.h"
#include "view/gameobj/machine/Machine.h"
#include "view/gameobj/machine/MachineRecords.h"

namespace {

// A machine slot is an object whose string members each hold one record as JSON text, so every
// record is parsed a second time. {"a": "{\"state\": \"x\"}"} reaches the readers, while {"a": 5}
// and {"a": "[1]"} are passed over.
void readMachineSlot(const nlohmann::json& slot) {
  if (!slot.is_object()) return;
  for (const auto& [key, member] : slot.items()) {
    if (!member.is_string()) continue;
    const nlohmann::json record = platform::parseJson(member.get<std::string>());
    if (!record.is_object()) continue;
    velku::MachineRecords::readBread(record);
    velku::Machine::elapsedSince(record);
    velku::vo::readText(record, "state");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json save = platform::parseJson(velku::fuzz::textOf(data, size));
  // Text that does not parse is no object either, so this one check turns away both broken JSON
  // and other JSON types.
  if (!save.is_object()) return 0;
  using velku::vo::field;
  velku::ItemDataManager::getInstance().setSaveData({{"items", field(save, "item")}});
  velku::QuestDataManager::getInstance().setOngoingQuestData(field(save, "quest"));
  velku::LetterDataManager::getInstance().setSaveData(field(save, velku::LetterDataManager::SLOT));
  velku::DailyBonusManager::readAttendanceLog(field(save, "daily_count"));
  const nlohmann::json& mapData = field(field(save, "map"), "mapData");
  if (mapData.is_string()) {
    // The cells are read only from a map text that could be decoded.
    if (const auto text = velku::MapText::decode(mapData.get<std::string>())) {
      int side = 0;
      velku::MapText::readWholeCells(*text, side);
    }
  }
  for (const char* kind : {"oven", "stand", "freezer"}) readMachineSlot(field(save, kind));
  // The managers are singletons; resetting them keeps one input's data from changing what the next
  // input does.
  platform::resetAllSingletonsForTests();
  return 0;
}
