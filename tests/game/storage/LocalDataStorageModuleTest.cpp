/*
 * Drives the local save module against a real temporary folder through a file system that can fail
 * on demand, and checks both what the module answers and what ends up on disk. A save is answered
 * at once from memory, while the file is written after the frame, so the fixture's file readers
 * finish the frame before they look. The flag LOCALFILE_EXIST is global and tells what the last
 * opening found. Opening again, with a new module or a second init, stands in for a restart of the
 * game.
 */
#include "data/event/GameDataEvent.h"
#include "data/storage/LocalDataStorageModule.h"
#include "data/storage/SaveDataClassification.h"
#include "data/storage/SaveFileName.h"
#include "platform/core/Logger.h"
#include "platform/native/NativeDialog.h"
#include "platform/storage/FaultyFileSystem.h"
#include "platform/storage/FileStorage.h"
#include "game/storage/SaveFileFixture.h"

namespace velku::test {
namespace {

using nlohmann::json;
using SDC = SaveDataClassification;

class LocalDataStorageModuleTest : public SaveFileTest {
 protected:
  // A module on the fault-injecting file system, opened; it records the data of every event.
  std::shared_ptr<LocalDataStorageModule> open() {
    // The module works on the fixture's own fs, so a test can change the fault while the module is
    // open. As a fixture member, fs outlives the modules held in test bodies, which may still
    // write when they are destroyed.
    auto module = std::make_shared<LocalDataStorageModule>(fs);
    // Listeners are attached before init, so an event sent while opening would be recorded too.
    module->addEventListener(GameDataEvent::DATA_ACTION_SUCCESS, [this](platform::Event& e) {
      events.push_back(static_cast<GameDataEvent&>(e).loadedData());
    });
    // A failure event fails whichever test is running; even the disk fault test expects its saves
    // to be answered with success.
    module->addEventListener(GameDataEvent::DATA_ACTION_FAILURE, [](platform::Event&) { ADD_FAILURE() << "failure event"; });
    module->init();
    return module;
  }
  static json slot(LocalDataStorageModule& module, const std::string& key) {
    // The starting text tells a callback that never ran from one that delivered null, the answer
    // for a slot without a value. Returning straight after load relies on the callback running
    // inside the call.
    json value = "not called";
    module.load(key, nullptr, [&](const json& v) { value = v; });
    return value;
  }

  FaultyFileSystem fs;
  std::vector<json> events;
};

TEST_F(LocalDataStorageModuleTest, FirstStartCreatesTheFileWithTheFirstSave) {
  auto module = open();
  EXPECT_FALSE(GameConstants::LOCALFILE_EXIST);
  EXPECT_FALSE(std::filesystem::exists(saveFile())) << "init creates nothing";

  module->save(SDC::NICKNAME, "벨쿠 베이커리");
  EXPECT_EQ(contentOf(saveFile()), R"({"nick":"벨쿠 베이커리"})") << "compact, only the saved slots";
  EXPECT_EQ(events, std::vector<json>{"벨쿠 베이커리"});
}

TEST_F(LocalDataStorageModuleTest, EverySlotKindSurvivesARestart) {
  const std::map<std::string, json> slots = {
      {SDC::ITEM, {{"MN00001", 1200}, {"QXDECO0006", 2}}},
      {SDC::BREAD, {{"QXBREAD0001", {{"code", "QXBREAD0001"}, {"exp", 3}, {"level", 1}, {"isOpen", 1}, {"isVisible", 1}}}}},
      {SDC::QUEST, {{"lastNormalIndex", 5}, {"lastStoryIndex", 2}, {"data", json::array({{{"code", "Q1"}, {"state", "1"}}})}}},
      {SDC::MAP, {{"startPoint", "(15,16)"}, {"currentSize", "(8,8)"}, {"mapData", "eJzLSM3JyQcABiwCFQ=="}}},
      {SDC::OVEN, {{"jx", "default_uid"}, {"TG", ""}, {"1", R"({"state":2})"}, {"2", ""}}},
      {SDC::OVEN + "1", {{"state", 2}, {"startTime", 1700000000000}}},
      {SDC::REGULAR_CUSTOMER, {{"QXCHAR0001", {{"favor", 3}, {"startTime", "1700000000000"}}}}},
      {SDC::CONFIG, {{"bgm", 1}, {"effect", 0}, {"isContracted", 1}}},
      {SDC::USERDATA, {{"cloth", "QXCOTM0000"}, {"maxDeco", 120}, {"nick", "빵집"}}},
      {SDC::NICKNAME, "빵집 \"따옴표\" \\ /"},
      {SDC::MILESTONE, {{"exp_booster_time", 1700000000}, {"gold_admobs", 1700000000000}}},
      {SDC::DAILY_COUNT, {{"idx", 4}, {"time", 1700000000000}}},
      {SDC::SHOW_NOTICE, {{"time", 1700000000000}, {"check", 1}}},
  };
  {
    // Destroying this module at the end of the block writes the pending saves, so the second
    // module finds them on disk without a finished frame in between.
    auto module = open();
    for (const auto& [key, value] : slots) module->save(key, value);
    module->save(SDC::NICKNAME, slots.at(SDC::NICKNAME));
  }
  auto module = open();
  EXPECT_TRUE(GameConstants::LOCALFILE_EXIST);
  for (const auto& [key, value] : slots) EXPECT_EQ(slot(*module, key), value) << key;
  // There are 14 saves for 13 slots, since the nickname is saved twice; a second member of the
  // same name must not appear.
  EXPECT_EQ(jsonOf(saveFile()).size(), slots.size()) << "saving a slot twice keeps one member";
  for (const auto& unwritten : {LocalHashKey::RECENT_LOGIN, LocalHashKey::PUSHED_FRIEND, SDC::ACCOUNT})
    EXPECT_TRUE(slot(*module, unwritten).is_null()) << unwritten;
}

TEST_F(LocalDataStorageModuleTest, LoadCallsBackBeforeItsEvent) {
  auto module = open();
  module->save(SDC::NICKNAME, "a");
  // The save above has already sent its own success event, so the record is emptied to leave only
  // the one from load.
  events.clear();
  std::vector<std::string> order;
  module->addEventListener(GameDataEvent::DATA_ACTION_SUCCESS, [&](platform::Event&) { order.push_back("event"); });
  module->load(SDC::NICKNAME, nullptr, [&](const json& v) { order.push_back("callback " + v.get<std::string>()); });
  EXPECT_EQ(order, (std::vector<std::string>{"callback a", "event"}));
  EXPECT_EQ(events, std::vector<json>{"a"});
}

// A save without slots still counts as a save: existence depends on the file being a readable
// object, not on its having content.
TEST_F(LocalDataStorageModuleTest, AnEmptyObjectIsAnExistingSave) {
  put(saveFile(), "{}");
  auto module = open();
  EXPECT_TRUE(GameConstants::LOCALFILE_EXIST);
  EXPECT_TRUE(slot(*module, SDC::ITEM).is_null());
}

TEST_F(LocalDataStorageModuleTest, AnUnusableSaveIsKeptAsideAndTheBackupIsUsed) {
  // None of these is a complete JSON object: an empty file, an object cut off in the middle, an
  // array, a bare string, and bytes that are not JSON. Unlike a single bad slot, such a file gives
  // up nothing, so the backup supplies everything.
  const std::string unusable[] = {"", "{\"item\":{\"MN00001\":12", "[1,2,3]", "\"text\"", "\xFF\xFE garbage"};
  for (const auto& content : unusable) {
    // Each round needs an empty folder, or the file set aside by the round before would break the
    // count of one below.
    std::filesystem::remove_all(configs());
    put(saveFile(), content);
    put(saveFile("default_uid.bak"), R"({"nick":"backup"})");
    auto module = open();
    EXPECT_TRUE(GameConstants::LOCALFILE_EXIST) << content.substr(0, 20);
    EXPECT_EQ(slot(*module, SDC::NICKNAME), "backup") << content.substr(0, 20);

    const auto aside = filesStartingWith("default_uid.unreadable-");
    ASSERT_EQ(aside.size(), 1u) << content.substr(0, 20);
    // The stamp is second 1700000000 of the Unix epoch in UTC, so the expected name holds only
    // while the test clock stands at that moment.
    EXPECT_EQ(aside[0], "default_uid.unreadable-20231114-221320") << "named with the time it was found";
    module->save(SDC::ITEM, {{"MN00001", 1}});
    EXPECT_EQ(contentOf(configs() / aside[0]), content) << "never written over";
    // The backup's slots become part of the store, so the first write carries its nickname along
    // with the new item.
    EXPECT_EQ(jsonOf(saveFile()), json::parse(R"({"nick":"backup","item":{"MN00001":1}})"));
  }
}

TEST_F(LocalDataStorageModuleTest, ASlotThatDoesNotReadIsTakenFromTheBackupAndThePlayerIsToldOnce) {
  std::vector<platform::DialogRequest> dialogs;
  platform::NativeDialog::getInstance().setBackend([&dialogs](const platform::DialogRequest& request) {
    dialogs.push_back(request);
    return 0;
  });
  // The second: 100,000 nested arrays in a slot, which once overflowed the stack when written.
  const std::string badValues[] = {"{\"MN00001\":1e309}", std::string(100'000, '[') + std::string(100'000, ']')};
  const std::string backup = R"({"nick":"old","item":{"MN00001":7},"quest":{"lastNormalIndex":2}})";
  for (const auto& bad : badValues) {
    std::filesystem::remove_all(configs());
    dialogs.clear();
    // The object itself is well formed, but 1e309 exceeds the largest double, about 1.8e308, and
    // the nested arrays go too deep. Only item and odd are lost: item is found in the backup as 7,
    // odd is in neither file and loads as null. The nickname stays "new" although the backup says
    // "old".
    const std::string content = R"({"nick":"new","quest":{"lastNormalIndex":6},"item":)" + bad + R"(,"odd":-1e309})";
    put(saveFile(), content);
    put(saveFile("default_uid.bak"), backup);
    auto module = open();
    EXPECT_TRUE(GameConstants::LOCALFILE_EXIST);
    EXPECT_EQ(slot(*module, SDC::NICKNAME), "new") << "the slots that read are the save's";
    EXPECT_EQ(slot(*module, SDC::QUEST), json({{"lastNormalIndex", 6}}));
    EXPECT_EQ(slot(*module, SDC::ITEM), json({{"MN00001", 7}})) << "the backup's";
    EXPECT_TRUE(slot(*module, "odd").is_null()) << "in neither";

    module->save(SDC::SHOW_NOTICE, 1);
    EXPECT_EQ(contentOf(configs() / filesStartingWith("default_uid.unreadable-").at(0)), content) << "kept as it was";
    // A normal write turns the previous save into the backup. Here the previous save was partly
    // unreadable, so the older good backup must survive the first write.
    EXPECT_EQ(contentOf(saveFile("default_uid.bak")), backup) << "the backup stays";
    EXPECT_EQ(jsonOf(saveFile()),
              json::parse(R"({"nick":"new","quest":{"lastNormalIndex":6},"item":{"MN00001":7},"show_notice":1})"));
    finishFrame();
    // Two slots failed to read, item and odd, yet one dialog covers both.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "저장된 게임");
  }
}

TEST_F(LocalDataStorageModuleTest, TheBackupsSlotsServeASlotThatItsReaderCannotUse) {
  put(saveFile(), R"({"item":"broken"})");
  put(saveFile("default_uid.bak"), R"({"item":{"MN00001":7}})");
  auto module = open();
  // The text "broken" is valid JSON, so load returns it as it is; the module does not judge
  // whether a slot has the shape its user expects. A caller that cannot use the value can ask
  // backupSlot for the older one.
  EXPECT_EQ(slot(*module, SDC::ITEM), "broken");
  EXPECT_EQ(module->backupSlot(SDC::ITEM), json({{"MN00001", 7}}));
  EXPECT_TRUE(module->backupSlot(SDC::NICKNAME).is_null());
  module->save(SDC::ITEM, {{"MN00001", 8}});
  // The backup slots are those found at opening, so a later save of the same slot does not change
  // them.
  EXPECT_EQ(module->backupSlot(SDC::ITEM), json({{"MN00001", 7}})) << "as it was at the start";
}

TEST_F(LocalDataStorageModuleTest, WithNoUsableCopyTheGameStartsEmpty) {
  put(saveFile(), "{broken");
  put(saveFile("default_uid.bak"), "also broken");
  auto module = open();
  // The flag is false although two files are present, because neither gave a usable object. Both
  // are still set aside under their own names before the new save takes their place.
  EXPECT_FALSE(GameConstants::LOCALFILE_EXIST);
  EXPECT_TRUE(slot(*module, SDC::NICKNAME).is_null());
  module->save(SDC::NICKNAME, "new");
  module->save(SDC::NICKNAME, "newer");
  EXPECT_EQ(contentOf(configs() / filesStartingWith("default_uid.unreadable-").at(0)), "{broken");
  EXPECT_EQ(contentOf(configs() / filesStartingWith("default_uid.bak.unreadable-").at(0)), "also broken");
}

// The backup is consulted only when a save exists and cannot be read. Without the main file the
// game counts as new, whatever the backup holds.
TEST_F(LocalDataStorageModuleTest, AMissingSaveIgnoresAnOldBackup) {
  put(saveFile("default_uid.bak"), R"({"nick":"old"})");
  auto module = open();
  EXPECT_FALSE(GameConstants::LOCALFILE_EXIST);
}

TEST_F(LocalDataStorageModuleTest, StrayTemporariesAreRemovedAtOpen) {
  put(saveFile(), R"({"nick":"saved"})");
  // A temporary is a write that never finished, so its content must not win over the save beside
  // it.
  put(saveFile("default_uid.tmp"), R"({"nick":"half)");
  auto module = open();
  EXPECT_FALSE(std::filesystem::exists(saveFile("default_uid.tmp")));
  EXPECT_EQ(slot(*module, SDC::NICKNAME), "saved");
}

TEST_F(LocalDataStorageModuleTest, EachSaveKeepsThePreviousOneAsBackup) {
  auto module = open();
  module->save(SDC::NICKNAME, "one");
  // Without finishing the frame here, both saves would merge into one write and "one" would never
  // reach the disk to become the backup.
  finishFrame();
  module->save(SDC::NICKNAME, "two");
  EXPECT_EQ(jsonOf(saveFile("default_uid.bak")), json::parse(R"({"nick":"one"})"));
}

TEST_F(LocalDataStorageModuleTest, TheSavesOfOneFrameMakeOneWriteAfterTheFrame) {
  auto module = open();
  module->save(SDC::NICKNAME, "before");
  finishFrame();
  // The count restarts after the first save is on disk, so it covers just the five saves that
  // follow.
  fs.filesCreated = 0;
  for (int n = 1; n <= 5; ++n) module->save(SDC::ITEM, {{"MN00001", n}});
  // One event from the first save plus five from the loop; merging the writes does not merge the
  // answers.
  EXPECT_EQ(events.size(), 6u) << "every save is answered at once";
  // Waits for the storage thread without ending the frame. If a save had already been handed to
  // that thread, its file would show in the count.
  platform::waitForStorageThread();
  EXPECT_EQ(fs.filesCreated, 0) << "nothing is written during the frame";
  // Reading through jsonOf finishes the frame, which sets off the single write. That is why the
  // check for zero files has to come first.
  EXPECT_EQ(jsonOf(saveFile()), json::parse(R"({"nick":"before","item":{"MN00001":5}})"));
  // The count is 1 although a backup appears as well, so making the backup must not create a file
  // through fs.
  EXPECT_EQ(fs.filesCreated, 1);
  EXPECT_EQ(jsonOf(saveFile("default_uid.bak")), json::parse(R"({"nick":"before"})"));
}

TEST_F(LocalDataStorageModuleTest, ASaveLeftAtTheEndIsWrittenBeforeTheFileIsOpenedAgainOrTheModuleGoes) {
  {
    auto module = open();
    module->save(SDC::NICKNAME, "dropped with the module");
  }
  EXPECT_EQ(jsonOf(saveFile()), json::parse(R"({"nick":"dropped with the module"})"));
  auto module = open();
  module->save(SDC::NICKNAME, "then opened again");
  // Opening again replaces the store with what the file holds, so init has to write the pending
  // save first or the value would be lost.
  module->init();
  EXPECT_EQ(slot(*module, SDC::NICKNAME), "then opened again");
}

TEST_F(LocalDataStorageModuleTest, ADiskFailureKeepsTheValueAndTheNextSaveWritesIt) {
  std::vector<std::string> errors;
  platform::Logger::setSink([&](platform::LogLevel level, std::string_view, std::string_view message) {
    if (level == platform::LogLevel::Error) errors.emplace_back(message);
  });
  int told = 0;
  platform::NativeDialog::getInstance().setBackend([&told](const platform::DialogRequest& request) {
    told += request.title == "저장 실패";
    return 0;
  });
  auto module = open();
  module->save(SDC::NICKNAME, "before");
  finishFrame();
  // Each name makes a different step of the write fail, and after each the old file must still be
  // whole. The value stays in memory, so load returns it although the disk does not have it.
  for (const std::string fault : {"create", "write", "sync", "rename", "createFolders"}) {
    fs.fault = fault;
    errors.clear();
    events.clear();
    // The length of the fault's name serves as the value, giving 6, 5, 4, 6 and 13, so each round
    // differs from the one before it. The last, 13, is what the save after the fault must write.
    module->save(SDC::ITEM, {{"MN00001", fault.size()}});
    EXPECT_EQ(events.size(), 1u) << fault << ": the caller sees a normal save";
    EXPECT_EQ(slot(*module, SDC::ITEM), json({{"MN00001", fault.size()}})) << fault;
    finishFrame();
    EXPECT_EQ(errors.size(), 1u) << fault << ": logged";
    EXPECT_EQ(jsonOf(saveFile()), json::parse(R"({"nick":"before"})")) << fault;
  }
  // Further frames give a repeated message the chance to show up; five failures in a row must
  // still have told the player once.
  for (int frame = 0; frame < 3; ++frame) finishFrame();
  EXPECT_EQ(told, 1) << "told once for the failures in a row";
  fs.fault.clear();
  // Only the nickname is saved here, but the whole store is written, so the item that failed
  // earlier reaches the disk too.
  module->save(SDC::NICKNAME, "after");
  EXPECT_EQ(jsonOf(saveFile()), json::parse(R"({"nick":"after","item":{"MN00001":13}})"));
  // The successful write ended the run of failures, so the next one counts as new and raises the
  // total to 2.
  fs.fault = "write";
  module->save(SDC::NICKNAME, "failing again");
  for (int frame = 0; frame < 3; ++frame) finishFrame();
  EXPECT_EQ(told, 2) << "a failure after a save that went through is told again";
}

TEST_F(LocalDataStorageModuleTest, NothingIsWrittenWhileAnUnusableSaveCannotBeMovedAside) {
  put(saveFile(), "{broken");
  fs.fault = "rename";
  // Limits the fault to the rename that sets the unusable save aside; the same operation still
  // works for other files.
  fs.onlyFor = saveFile("default_uid.unreadable-20231114-221320");
  auto module = open();
  module->save(SDC::NICKNAME, "new");
  // Writing now would destroy the sole copy of the unusable save, so the new value has to wait in
  // memory.
  EXPECT_EQ(contentOf(saveFile()), "{broken");
  fs.fault.clear();
  // With the fault gone, this save first moves the old file aside and then writes, leaving exactly
  // one file set aside.
  module->save(SDC::NICKNAME, "newer");
  EXPECT_EQ(jsonOf(saveFile()), json::parse(R"({"nick":"newer"})"));
  EXPECT_EQ(filesStartingWith("default_uid.unreadable-").size(), 1u);
}

TEST_F(LocalDataStorageModuleTest, ALiveSlotIsWrittenWithEverySave) {
  auto items = std::make_shared<json>(json{{"MN00001", 10}});
  auto module = open();
  // The module shares the object instead of keeping a copy, so a change made through items needs
  // no save of its own.
  module->bindLiveSlot(SDC::ITEM, items);
  module->save(SDC::ITEM, *items);
  (*items)["MN00001"] = 25;
  // Saving another slot is enough to write the item as 25, since the live slot is read again when
  // the file is written.
  module->save(SDC::NICKNAME, "빵");
  EXPECT_EQ(jsonOf(saveFile())["item"]["MN00001"], 25);
  EXPECT_EQ(slot(*module, SDC::ITEM)["MN00001"], 25);
}

TEST_F(LocalDataStorageModuleTest, ResetStartsAnEmptyFileUnderTheSignedInCode) {
  auto module = open();
  module->save(SDC::NICKNAME, "one");
  module->save(SDC::NICKNAME, "two");
  module->setUserCodeSource([] { return std::string("g0123456789"); });
  events.clear();
  module->reset();
  EXPECT_FALSE(std::filesystem::exists(saveFile()));
  EXPECT_FALSE(std::filesystem::exists(saveFile("default_uid.bak")));
  EXPECT_EQ(contentOf(saveFile("g0123456789")), "{}");
  // Reset sends one success event that carries null, as no slot is involved.
  EXPECT_EQ(events, std::vector<json>{nullptr});
  module->save(SDC::NICKNAME, "three");
  EXPECT_EQ(jsonOf(saveFile("g0123456789")), json::parse(R"({"nick":"three"})"));

  // The code source belongs to the module it was set on. A new module begins with default_uid,
  // which reset has removed, so it finds no save.
  auto reopened = open();
  EXPECT_FALSE(GameConstants::LOCALFILE_EXIST) << "the next start looks for default_uid again";
}

TEST_F(LocalDataStorageModuleTest, AUserCodeNeverNamesAFileOutsideTheSaveFolder) {
  // Codes made of plain letters, digits, - and _ or like default_uid stay as they are. Others get
  // a leading % and their remaining bytes as %XX, so "a/b" becomes "%a%2Fb". The percent sign is
  // encoded too: "%41" gives "%%2541", which cannot collide with an encoded "A". An empty code
  // still yields a name, "%".
  const std::pair<std::string, std::string> names[] = {
      {"default_uid", "default_uid"},
      {"g12-AB_c", "g12-AB_c"},
      {"../../settings.json", "%%2E%2E%2F%2E%2E%2Fsettings%2Ejson"},
      {"a/b", "%a%2Fb"},
      {"..", "%%2E%2E"},
      {"", "%"},
      {"%41", "%%2541"},
      {"플레이어", "%%ED%94%8C%EB%A0%88%EC%9D%B4%EC%96%B4"},
  };
  for (const auto& [code, name] : names) {
    EXPECT_EQ(saveFileName(code), name) << code;
    auto module = open();
    module->setUserCodeSource([userCode = code] { return userCode; });
    module->reset();
    EXPECT_EQ(contentOf(saveFile(name)), "{}") << code;
  }
  EXPECT_FALSE(std::filesystem::exists(storage.path() / "settings.json"));
  EXPECT_FALSE(std::filesystem::exists(configs() / "a"));
}

TEST_F(LocalDataStorageModuleTest, ASaveBeforeOpeningWritesNothing) {
  put(saveFile(), R"({"nick":"kept"})");
  // Built without init, so the module has not read the file. Writing its store now would replace
  // the kept nickname with a store that knows one slot.
  LocalDataStorageModule module(fs);
  module.save(SDC::NICKNAME, "too early");
  EXPECT_EQ(contentOf(saveFile()), R"({"nick":"kept"})");
}

TEST_F(LocalDataStorageModuleTest, SyncWritesTheWholeStoreUnderTheCurrentCode) {
  auto module = open();
  module->save(SDC::NICKNAME, "n");
  module->setUserCodeSource([] { return std::string("test"); });
  bool called = false;
  // The file is named by the code source, not by the first argument, and the callback runs before
  // sync returns.
  module->sync("ignored", [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_EQ(contentOf(saveFile("test")), module->JsonStringify());
  EXPECT_EQ(module->JsonStringify(), R"({"nick":"n"})");
}

}  // namespace
}  // namespace velku::test
