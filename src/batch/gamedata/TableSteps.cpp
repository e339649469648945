/*
 * Reads the game's tables and picture libraries into their managers. A table step is a
 * LoadTableTask built from a path, a function that takes the parsed table and, for tables the game
 * can do without, a function for when it is missing; the shared execute() does the rest. Library
 * steps work through callbacks instead: LoadSWFAssetsTask loads its list one by one, then waits
 * until the pictures are decoded. Without a table it cannot replace, a step goes to StartupFailure
 * and never finishes, which holds the start-up there.
 */
#include "batch/gamedata/TableSteps.h"

#include "batch/gamedata/LoadingScreen.h"
#include "batch/gamedata/StartupFailure.h"
#include "data/ExtraDataManager.h"
#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/QuestDataManager.h"
#include "data/TextDataManager.h"
#include "data/UserTitleDataManager.h"
#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFAssetValueObject.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/SoundPlayer.h"
#include "data/asset/TextureDataManager.h"
#include "data/character/CharacterDataManager.h"
#include "data/character/PlayerCharacterActionManager.h"
#include "data/constants/GameConstants.h"
#include "data/constants/PackageFiles.h"
#include "data/constants/PathManager.h"
#include "data/drink/DrinkDataManager.h"
#include "data/lottery/LotteryDataManager.h"
#include "data/storage/DataLoader.h"
#include "platform/assets/AssetLibraryFormat.h"
#include "platform/core/MainThreadQueue.h"
#include "util/LogTag.h"
#include "util/Logger.h"

namespace velku {

namespace {

// The shared pointer keeps the step alive until a stored callback has run. The step must already
// be owned by a shared_ptr, so this cannot be called from a constructor.
template <class Step>
std::shared_ptr<Step> selfOf(Step* step) {
  return std::static_pointer_cast<Step>(step->shared_from_this());
}

}  // namespace

std::optional<nlohmann::json> LoadTableTask::read(const std::string& path) { return DataLoader::readJsonFile(path); }

std::string LoadTableTask::embedded(const std::string& file) { return PathManager::EMBEDED_ASSET_PATH() + file; }

std::string LoadTableTask::package(const std::string& file) { return PathManager::DOWNLOAD_ASSET_PATH + file; }

// Has three outcomes: the table is taken, its absence is handled by missing_, or start-up stops.
// The first two go on to finish the step.
void LoadTableTask::execute() {
  const auto table = read(path_);
  if (table) {
    take_(*table);
  } else if (missing_) {
    missing_();
  } else {
    // Returns without finishBatch() on purpose, so that the steps after it do not run without
    // their data.
    return StartupFailure::stopOnTable(*this, path_);
  }
  if (!endsFrame_) return finishBatch();
  // Finishing from the main thread's queue lets the current frame end first, which splits a long
  // run of table loading into several frames. The captured pointer keeps the task alive until
  // then.
  platform::MainThreadQueue::instance().post([self = selfOf(this)] { self->finishBatch(); });
}

LoadTextureDataTask::LoadTextureDataTask()
    : LoadTableTask(package(std::string(PackageFiles::TEXTURE_DATA)),
                    [](const nlohmann::json& table) {
                      TextureDataManager::getInstance().loadFromJson(table);
                      // Once every library's pictures are decoded, the largest are uploaded in the
                      // time frames have left, before any screen shows them.
                      GameAssetManager& assets = GameAssetManager::getInstance();
                      // Covers the libraries loaded so far, so this step has to come after the
                      // ones that load libraries, the event library included.
                      const std::vector<std::string> domains = assets.loadedDomains();
                      // One counter shared by all the callbacks. With three domains it goes 2, 1,
                      // 0, and the last one to be decoded starts buildAhead() once for all of
                      // them, whatever order they finish in. With no domains there is no callback
                      // and nothing is built ahead.
                      const auto waiting = std::make_shared<std::size_t>(domains.size());
                      for (const std::string& domain : domains)
                        assets.whenPicturesDecoded(domain, [domains, waiting] {
                          if (--*waiting == 0) TextureDataManager::getInstance().buildAhead(domains);
                        });
                    }) {}

// No function for a missing table is given here, so start-up stops without it; the same holds for
// the item, decoration, bread, shop item, level and title tables.
LoadTextDataTask::LoadTextDataTask()
    : LoadTableTask(embedded("json/TextData.json"),
                    [](const nlohmann::json& table) { TextDataManager::getInstance().loadTable(table); }) {}

// Must run before the other catalogue tables, since loading it empties the catalogue they add to.
LoadItemDataTask::LoadItemDataTask()
    : LoadTableTask(embedded("json/ItemData.json"),
                    [](const nlohmann::json& table) { ItemDataManager::getInstance().loadFromJson(table); }) {}

LoadDecoItemDataTask::LoadDecoItemDataTask()
    : LoadTableTask(embedded("json/DecoItemData.json"),
                    [](const nlohmann::json& table) { ItemDataManager::getInstance().loadDecoItemFromJson(table); }) {}

LoadBreadDataTask::LoadBreadDataTask()
    : LoadTableTask(package(std::string(PackageFiles::BREAD_DATA)),
                    [](const nlohmann::json& table) { ItemDataManager::getInstance().loadBreadFromJson(table); }) {}

LoadIABItemDataTask::LoadIABItemDataTask()
    : LoadTableTask(package(std::string(PackageFiles::IAB_ITEM_DATA)),
                    [](const nlohmann::json& table) { ItemDataManager::getInstance().loadIABFromJson(table); }) {}

LoadLevelTableTask::LoadLevelTableTask()
    : LoadTableTask(package(std::string(PackageFiles::LEVEL_TABLE)),
                    [](const nlohmann::json& table) { LevelTableManager::getInstance().loadFromJson(table); }) {}

// The third argument makes the table optional: its absence is logged and start-up goes on.
LoadCharacterDataTask::LoadCharacterDataTask()
    : LoadTableTask(
          package(CharacterDataManager::TABLE),
          [](const nlohmann::json& table) { CharacterDataManager::getInstance().loadFromJson(table); },
          [] { Logger::writeLog(LogTag::DATA_LOAD, "no character table: the shop has no figures"); }) {}

LoadLotteryDataTask::LoadLotteryDataTask()
    : LoadTableTask(
          package(LotteryDataManager::TABLE),
          [](const nlohmann::json& table) { LotteryDataManager::getInstance().loadFromJson(table); },
          [] { Logger::writeLog(LogTag::DATA_LOAD, "no lottery table: there is no lottery"); }) {}

LoadPlayerCharacterReactionTask::LoadPlayerCharacterReactionTask()
    : LoadTableTask(
          embedded(PlayerCharacterActionManager::TABLE),
          [](const nlohmann::json& table) { PlayerCharacterActionManager::getInstance().loadFromJson(table); },
          [] { Logger::writeLog(LogTag::DATA_LOAD, "no reaction table: the player character says nothing"); }) {}

LoadDrinkDataTask::LoadDrinkDataTask()
    : LoadTableTask(
          embedded(DrinkDataManager::TABLE), [](const nlohmann::json& table) { DrinkDataManager::getInstance().loadFromJson(table); },
          [] {
            // The manager is still run through its loader with an empty object, so it ends up with
            // a table that has no drinks instead of with none loaded.
            DrinkDataManager::getInstance().loadFromJson(nlohmann::json::object());
            Logger::writeLog(LogTag::DATA_LOAD, "no drink table: no customer asks for a drink");
          }) {}

LoadExtraDataTask::LoadExtraDataTask()
    : LoadTableTask(
          package(TABLE), [](const nlohmann::json& table) { ExtraDataManager::getInstance().putKeys(table); },
          [] { Logger::writeLog(LogTag::DATA_LOAD, "no extra data: the shop's chores pay no gold"); }) {}

LoadUserTitleDataTask::LoadUserTitleDataTask()
    : LoadTableTask(embedded("json/TitleData.json"),
                    [](const nlohmann::json& table) { UserTitleDataManager::getInstance().loadFromJson(table); }) {}

namespace {

// Shared by the four quest tables. They describe the same quests between them, so when one is
// missing, the definitions loaded up to then are dropped rather than kept half complete. Start-up
// goes on.
void dropQuestDefinitions() { QuestDataManager::getInstance().clearDefinitions(); }

}  // namespace

LoadMainQuestDataTask::LoadMainQuestDataTask()
    : LoadTableTask(package("mainQuest.json"),
                    [](const nlohmann::json& rows) { QuestDataManager::getInstance().loadScenarioFromJson(rows); },
                    dropQuestDefinitions) {}

LoadSubQuestDataTask::LoadSubQuestDataTask()
    : LoadTableTask(package("subQuest.json"),
                    [](const nlohmann::json& rows) { QuestDataManager::getInstance().loadQuestsFromJson(rows); },
                    dropQuestDefinitions) {}

LoadQuestCondDataTask::LoadQuestCondDataTask()
    : LoadTableTask(embedded("json/questCond.json"),
                    [](const nlohmann::json& rows) { QuestDataManager::getInstance().loadCondsFromJson(rows); },
                    dropQuestDefinitions) {}

LoadQuestIndicationDataTask::LoadQuestIndicationDataTask()
    : LoadTableTask(package("indication.json"),
                    [](const nlohmann::json& rows) { QuestDataManager::getInstance().loadIndicationFromJson(rows); },
                    dropQuestDefinitions) {}

// Local libraries come from the embedded folder for the current asset size, the others from the
// "swf/" folder of the package. The size folder is joined to the file name without a separator, so
// it has to bring its own slash.
std::string LoadSWFAssetsTask::libraryPath(const SWFAssetValueObject& library) {
  if (library.local()) {
    return LoadTableTask::embedded("embedSWF/" + GameConstants::assetSizeFolder() + library.filename());
  }
  return LoadTableTask::package("swf/" + library.filename());
}

void LoadSWFAssetsTask::execute() {
  const std::string path = LoadTableTask::embedded(TABLE);
  const auto table = LoadTableTask::read(path);
  if (!table) return StartupFailure::stopOnTable(*this, path);
  // If "data" is not an array, the list stays empty and loadNext() goes straight on to its end.
  const nlohmann::json& rows = vo::field(*table, "data");
  if (rows.is_array()) {
    for (const auto& row : rows) left_.push_back(std::make_shared<SWFAssetValueObject>(row));
  }
  // Taken before loadNext() removes the first entry, as it is the fixed whole the gauge is
  // measured against.
  total_ = left_.size();
  loadNext();
}

// Acts as a loop driven by callbacks: each call starts one library, and that library's callback
// makes the next call. The call that finds the list empty moves on to waiting for the pictures.
void LoadSWFAssetsTask::loadNext() {
  // With four libraries the gauge shows 0 at the first call, 0.25 once one has loaded and 1 at the
  // call that finds none left. The test for zero avoids dividing 0 by 0 when the table lists none.
  if (total_ > 0) LoadingScreen::setGaugeRatio(1.0 - static_cast<double>(left_.size()) / static_cast<double>(total_));
  if (left_.empty()) {
    SoundPlayer::stopAllSound();
    return finishWhenDecoded();
  }
  const auto library = std::move(left_.front());
  left_.pop_front();
  // Each library's pictures are decoded on the workers while the next ones load.
  decoding_.push_back(library->domain());
  // By now the library is off left_ and its domain is in decoding_, so loadNext() finds both lists
  // right however soon the callback comes.
  GameAssetManager::getInstance().loadSwf(library->domain(), libraryPath(*library), [self = selfOf(this)] { self->loadNext(); });
}

// Waits for one domain at a time in loading order. The others go on decoding meanwhile, so the
// whole wait is about as long as the slowest library needs.
void LoadSWFAssetsTask::finishWhenDecoded() {
  // The steps after show pictures of any library at once.
  if (decoding_.empty()) return finishBatch();
  // The name is moved out before pop_front() destroys the entry it came from.
  const std::string domain = std::move(decoding_.front());
  decoding_.pop_front();
  GameAssetManager::getInstance().whenPicturesDecoded(domain, [self = selfOf(this)] { self->finishWhenDecoded(); });
}

// The file is named after its domain and lies directly in the package folder, not under "swf/"
// like the listed libraries.
std::string LoadEventSWFTask::libraryPath() {
  return LoadTableTask::package(SWFDomains::EVENT + std::string(platform::asset_library_format::FILE_EXTENSION));
}

void LoadEventSWFTask::execute() {
  // Finishes once the library has loaded, without waiting for its pictures; the texture step after
  // it does its own waiting for those.
  GameAssetManager::getInstance().loadSwf(SWFDomains::EVENT, libraryPath(), [self = selfOf(this)] { self->finishBatch(); });
}

}  // namespace velku
