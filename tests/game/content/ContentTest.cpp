// Checks the content that the build generated into the application folder.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "data/asset/GameAssetManager.h"
#include "data/asset/SWFAssetValueObject.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureDataManager.h"
#include "data/asset/TextureValueObject.h"
#include "data/constants/GameConstants.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Bitmap.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/TextureAtlas.h"
#include "platform/sound/Sound.h"
#include "platform/storage/StorageRoots.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

namespace fs = std::filesystem;

// The build passes this folder in as a macro. EMBEDDED is built from it, so the two must stay in
// this order: constants in one file are initialised from top to bottom.
const fs::path APP_DIR = VELKU_APP_DIR;
const fs::path EMBEDDED = APP_DIR / "assets/KO";

// Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
// cannot be opened gives an empty vector, so the failure shows up where the bytes are decoded.
std::vector<std::uint8_t> readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Searches subfolders too. The extension is compared with its dot, as in ".xml". A missing folder
// gives an empty list, where the directory iterator would throw, so callers that need files must
// check for that themselves.
std::vector<fs::path> filesEndingWith(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> found;
  if (!fs::exists(folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
  return found;
}

// With exceptions switched off, text that does not parse gives a discarded value, for which
// is_object() is false.
nlohmann::json readJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// Loads the asset libraries of the application folder before each test and keeps them by relative
// path, so that the tests can ask which library holds which name.
class ContentTest : public test::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    for (const auto& file : filesEndingWith(APP_DIR, ".vlib")) {
      std::string error;
      auto library = platform::AssetLibrary::fromBytes(readBytes(file), error);
      // A fatal failure in SetUp keeps the test body from running, so the tests can rely on each
      // stored library being non-null.
      ASSERT_TRUE(library) << file << ": " << error;
      // The key is the path below the application folder, such as "package/swf/Effects.vlib". The
      // tests look libraries up by exactly this form.
      libraries[fs::relative(file, APP_DIR).string()] = library;
    }
    // Without this check the tests that loop over the libraries would pass on an empty folder.
    ASSERT_FALSE(libraries.empty()) << "the build made no asset library under " << APP_DIR;
  }

  // The sheet picture an atlas names, from whichever library holds it.
  std::shared_ptr<platform::Bitmap> findSheet(const std::string& imagePath) const {
    // The map is sorted by path, so if two libraries hold the name, the one with the lower path
    // wins. A class of another kind with the same name is passed over.
    for (const auto& [file, library] : libraries)
      if (library->kindOf(imagePath) == platform::AssetKind::Bitmap) return library->makeBitmap(imagePath);
    return nullptr;
  }

  // Checks that each frame has an area and ends within the sheet: a frame at x 100 with a width of
  // 50 fits a sheet 150 wide, but not one of 149. pugixml reads a missing attribute as 0, so a
  // frame without a width or height fails too. An ASSERT in here returns from this helper only,
  // not from the calling test.
  static void expectFramesInside(const std::string& what, const std::string& xml, const platform::Bitmap& sheet) {
    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_string(xml.c_str())) << what;
    int frames = 0;
    for (const auto& frame : atlas.child("TextureAtlas").children("SubTexture")) {
      ++frames;
      const int x = frame.attribute("x").as_int(), y = frame.attribute("y").as_int();
      const int width = frame.attribute("width").as_int(), height = frame.attribute("height").as_int();
      EXPECT_TRUE(x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= sheet.width() && y + height <= sheet.height())
          << what << ": frame " << frame.attribute("name").as_string() << " lies outside the " << sheet.width() << " x "
          << sheet.height() << " sheet";
    }
    // A document with another root element has no frames to loop over and would otherwise pass
    // unchecked.
    EXPECT_GT(frames, 0) << what;
  }

  std::map<std::string, std::shared_ptr<platform::AssetLibrary>> libraries;
};

TEST_F(ContentTest, EveryClassOfEveryLibraryCanBeMade) {
  for (const auto& [file, library] : libraries) {
    for (const auto& name : library->classNames()) {
      const auto& entry = *library->findClass(name);
      // Bitmaps must have an area and sounds a length, since an object can be made and still be
      // empty. The null test stands first in each condition, so a failed creation is reported and
      // not dereferenced.
      switch (entry.kind) {
        case platform::AssetKind::Bitmap: {
          const auto bitmap = library->makeBitmap(name);
          EXPECT_TRUE(bitmap && bitmap->width() > 0 && bitmap->height() > 0) << file << ": " << name;
          break;
        }
        case platform::AssetKind::Sound: {
          const auto sound = library->makeSound(name);
          EXPECT_TRUE(sound && sound->durationSeconds() > 0) << file << ": " << name;
          break;
        }
        case platform::AssetKind::Animation: {
          std::string error;
          // An animation entry carries its own atlas text and sheet bytes. The sheet is decoded
          // directly, because the frame check needs its size; makeClip then shows that the clip
          // can be made from them.
          const auto sheet = platform::Bitmap::decode(library->dataOf(entry), error);
          ASSERT_TRUE(sheet) << file << ": " << name << ": " << error;
          expectFramesInside(file + ": " + name, entry.atlasXml, *sheet);
          EXPECT_TRUE(library->makeClip(name)) << file << ": " << name << " has no frames under its prefix";
          break;
        }
      }
    }
  }
}

TEST_F(ContentTest, EveryAtlasFrameLiesInsideItsSheet) {
  const auto atlases = filesEndingWith(EMBEDDED / "xml", ".xml");
  // An empty list would let the loop below pass without checking a single atlas.
  ASSERT_FALSE(atlases.empty());
  for (const auto& file : atlases) {
    const auto bytes = readBytes(file);
    const std::string xml(bytes.begin(), bytes.end());
    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_string(xml.c_str())) << file;
    const std::string imagePath = atlas.child("TextureAtlas").attribute("imagePath").as_string();
    // The atlas and its picture come from different places, the XML from a loose file and the
    // sheet from a library, so nothing but the imagePath ties them together.
    const auto sheet = findSheet(imagePath);
    ASSERT_TRUE(sheet) << file << " names " << imagePath << ", which no library holds";
    // The names must match apart from the extension: main_ui_sheet.png needs main_ui_sheet.xml.
    // Code that knows only the sheet name derives the atlas file from it, as sheetHasFrame does
    // further down.
    EXPECT_EQ(file.stem(), fs::path(imagePath).stem()) << "an atlas is found by its picture's name";
    expectFramesInside(file.string(), xml, *sheet);
  }
}

TEST_F(ContentTest, LibrariesHoldWhatTheGameAsksFor) {
  // The names are compared exactly, extension included; some sounds have one and others do not.
  // Libraries may hold more than is listed here.
  const std::map<std::string, std::vector<std::string>> expected{
      {"assets/KO/embedSWF/1280x720/IntroSplash.vlib",
       {"PemvixSplash.jpg", "title.jpg", "loadingCharacter.png", "popupbase.png", "checkbtn.png", "yesbtn.png",
        "nobtn.png", "popupfailvelkuicon.png"}},
      {"assets/KO/embedSWF/1280x720/UserInterface.vlib", {"main_ui_sheet.png"}},
      {"package/swf/Effects.vlib", {"indication.png", "saveprogress.png"}},
      {"assets/KO/embedSWF/Sound.vlib",
       {"bgm_1.mp3", "bgm_2.mp3", "bgm_fever.mp3", "effect_sound_1", "effect_sound_3.mp3", "effect_sound_4.mp3",
        "effect_sound_5.mp3", "effect_sound_8.mp3", "effect_sound_9.mp3", "effect_sound_11", "effect_sound_13",
        "effect_sound_14", "effect_sound_16", "effect_sound_18", "effect_sound_19", "effect_sound_20",
        "effect_sound_22", "effect_sound_23", "effect_sound_28.mp3", "effect_sound_29.mp3", "effect_sound_30.mp3",
        "effect_sound_31.mp3", "effect_sound_31-1.mp3", "effect_sound_33.mp3", "effect_sound_35.mp3",
        "effect_sound_36.mp3", "effect_sound_37.mp3", "effect_sound_50.mp3", "effect_sound_82.mp3",
        "effect_sound_83.mp3", "effect_sound_84.mp3", "effect_sound_85.mp3", "effect_sound_86.mp3",
        "effect_sound_87.mp3", "effect_sound_89.mp3", "effect_sound_92.mp3", "effect_sound_95.mp3"}},
  };
  for (const auto& [file, names] : expected) {
    // Stops at a missing library, since at() in the next line would throw.
    ASSERT_TRUE(libraries.contains(file)) << file;
    for (const auto& name : names) EXPECT_TRUE(libraries.at(file)->hasClass(name)) << file << " lacks " << name;
  }
}

// Every picture that a layout, a table or a screen asks for, by domain: a name missing from the
// shipped libraries shows as a blank.
TEST_F(ContentTest, EveryPictureALayoutATableOrAScreenNamesIsShipped) {
  // These two domains are entered by hand; the rows of the resource table are added after them,
  // and a row with the same domain would replace the entry.
  std::map<std::string, std::string> domains{{SWFDomains::INTRO_SPLASH, "assets/KO/embedSWF/1280x720/IntroSplash.vlib"},
                                             {"event", "package/event.vlib"}};
  const auto resources = readJson(EMBEDDED / "json/SWFResourceData.json");
  for (const auto& row : resources["data"]) {
    const SWFAssetValueObject library(row);
    // The local flag picks the folder. A local UserInterface.vlib becomes
    // "assets/KO/embedSWF/1280x720/UserInterface.vlib", the form used as key in libraries; other
    // rows lie under "package/swf/".
    domains[library.domain()] = (library.local() ? "assets/KO/embedSWF/1280x720/" : "package/swf/") + library.filename();
  }
  // True only if the domain is known, its library was built and the name is a bitmap in it. The
  // order matters: each test guards the lookup after it, so an unknown domain gives false and does
  // not throw.
  const auto shipped = [&](const std::string& domain, const std::string& name) {
    const auto file = domains.find(domain);
    return file != domains.end() && libraries.contains(file->second) &&
           libraries.at(file->second)->kindOf(name) == platform::AssetKind::Bitmap;
  };
  // Looks for the atlas in both folders and goes on to the second if the first lacks the file or
  // the frame. The frame is matched as a prefix, so "button" is satisfied by a frame called
  // "button0001".
  const auto sheetHasFrame = [](const std::string& sheet, const std::string& frame) {
    const std::string atlasFile = fs::path(sheet).stem().string() + ".xml";
    for (const fs::path& folder : {APP_DIR / "package/xml", EMBEDDED / "xml/1280x720"}) {
      pugi::xml_document atlas;
      if (!atlas.load_file((folder / atlasFile).c_str())) continue;
      for (const auto& sub : atlas.child("TextureAtlas").children("SubTexture"))
        if (std::string(sub.attribute("name").as_string()).starts_with(frame)) return true;
    }
    return false;
  };

  int layouts = 0;
  for (const fs::path& folder : {EMBEDDED / "ui/1280x720", APP_DIR / "package/ui"}) {
    for (const auto& file : filesEndingWith(folder, ".json")) {
      ++layouts;
      // The walk calls itself for nested nodes, which a lambda held in auto cannot do by name,
      // hence std::function.
      std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_array())
          for (const auto& child : node) walk(child);
        if (!node.is_object()) return;
        // A filename that is missing or not a string counts as no picture, but the children of the
        // node are still walked.
        const std::string picture = node.contains("filename") && node["filename"].is_string() ? node["filename"] : "";
        // With a sheetname the filename means a frame in an atlas; without one it is a bitmap of
        // its own in the node's domain, or in the user interface library if the node names none.
        if (!picture.empty() && node.contains("sheetname")) {
          EXPECT_TRUE(sheetHasFrame(node["sheetname"], picture)) << file.filename() << ": " << picture;
        } else if (!picture.empty()) {
          EXPECT_TRUE(shipped(node.value("domain", SWFDomains::USER_INTERFACE), picture)) << file.filename() << ": " << picture;
        }
        // Goes into each value whatever its key, so pictures under "children", "tabs", "active" or
        // any other key are found without listing those keys.
        for (const auto& [key, value] : node.items()) walk(value);
      };
      walk(readJson(file));
    }
  }
  // A wrong folder would yield no files and no failures, so a minimum number of layouts is
  // required.
  EXPECT_GT(layouts, 50);

  // The catalogue's pictures: shop cards, level-up cards, stash and room.
  const auto items = readJson(EMBEDDED / "json/ItemData.json")["Data"];
  // Each table pairs its rows with the library and the ending that turn a code into a picture
  // name: CSIT0005 with "_DP.png" gives "CSIT0005_DP.png", while material orders add just ".png".
  const struct {
    nlohmann::json rows;
    std::string domain, suffix;
  } tables[] = {{items["Extension"], SWFDomains::SHOP_ITEM_DP, "_DP.png"},
                {items["MaterialOrder"], SWFDomains::MATERIAL_DP, ".png"},
                {items["Costumes"], SWFDomains::SHOP_ITEM_DP, "_DP.png"},
                {readJson(EMBEDDED / "json/DecoItemData.json"), SWFDomains::SHOP_ITEM_DP, "_DP.png"}};
  for (const auto& table : tables) {
    ASSERT_FALSE(table.rows.empty()) << table.domain;
    for (const auto& row : table.rows) {
      const std::string code = row.value("code", "");
      EXPECT_TRUE(shipped(table.domain, code + table.suffix)) << table.domain << ": " << code << " " << row.value("name", "");
    }
  }
  for (const auto& quest : readJson(APP_DIR / "package/subQuest.json")) {
    // The quest table may give the icon with or without its extension, so it is added only where
    // it is missing.
    std::string icon = quest.value("questIcon", "");
    if (!icon.ends_with(".png")) icon += ".png";
    EXPECT_TRUE(shipped(SWFDomains::QUEST_ICON, icon)) << quest.value("SubCode", "");
  }
  for (const auto& cond : readJson(EMBEDDED / "json/questCond.json")) {
    EXPECT_TRUE(shipped(SWFDomains::QUEST_ICON, cond.value("QuestIcon", "") + ".png")) << cond.value("Code", "");
    // The help picture is optional and skipped when empty. Its name is used as written, whereas
    // QuestIcon above gets its extension here.
    if (const std::string help = cond.value("HelpImg", ""); !help.empty()) {
      EXPECT_TRUE(shipped(SWFDomains::HOW_TO_IMAGE, help)) << cond.value("Code", "");
    }
  }

  // Pictures that screens name themselves.
  for (const auto& [domain, picture] : std::vector<std::pair<std::string, std::string>>{
           {SWFDomains::HOW_TO_IMAGE, "ADmain.png"},
           {SWFDomains::USER_INTERFACE, "velku_profile_QXCOTM0000.png"},
           {SWFDomains::SHOP_ITEM_DP, "CSIT0005_DP.png"},
           {SWFDomains::SHOP_ITEM_DP, "IABIT0006_DP.png"},
           {SWFDomains::QUEST_ICON, "QUESTICON26.png"}})
    EXPECT_TRUE(shipped(domain, picture)) << domain << ": " << picture;
}

TEST_F(ContentTest, EveryRegularCustomerHasItsPanelAndEveryClipItPlays) {
  std::ifstream in(APP_DIR / "package/CharacterData.json");
  const auto table = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(table.is_object());
  const auto& panels = libraries.at("package/swf/RegularCustomerDP.vlib");
  int regulars = 0;
  for (const auto& row : table["Data"]) {
    const std::string type = row.value("type", "");
    // rfind with position 0 can match only at the start, so this keeps the types that begin with
    // "regular_".
    if (type.rfind("regular_", 0) != 0) continue;
    ++regulars;
    // The first texture names both the library file and the start of its class names: a texture
    // "abc" means "package/swf/abc.vlib" with classes such as "abc_forward.png". The panel goes by
    // the code instead.
    const std::string code = row.value("code", ""), texture = row["texture"].at(0);
    EXPECT_TRUE(panels->hasClass(code + ".png")) << code;
    const std::string file = "package/swf/" + texture + ".vlib";
    ASSERT_TRUE(libraries.contains(file)) << file;
    for (const char* clip : {"forward", "backward", "standing_forward", "standing_backward", "look_forward", "look_backward",
                             "happiness", "anger", "disappointment", "special"})
      EXPECT_TRUE(libraries.at(file)->hasClass(texture + "_" + clip + ".png")) << file << " lacks " << clip;
  }
  // Also catches a changed type name, which would make the loop skip the rows and check nothing.
  EXPECT_EQ(regulars, 5);
}

TEST_F(ContentTest, ResourceTableListsTheSeventeenLibrariesAndTheLocalOnesExist) {
  std::ifstream in(EMBEDDED / "json/SWFResourceData.json");
  const auto table = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(table.is_object());
  const auto& rows = table["data"];
  // Fatal, because the lines below index rows 0 and 16. Together they pin the order of the table
  // at both ends.
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(SWFAssetValueObject(rows[0]).domain(), "Plumi");
  EXPECT_EQ(SWFAssetValueObject(rows[16]).domain(), SWFDomains::ALBUM_DP);
  int local = 0;
  for (const auto& row : rows) {
    const SWFAssetValueObject library(row);
    EXPECT_EQ(library.revision(), 1);
    EXPECT_TRUE(library.filename().ends_with(platform::asset_library_format::FILE_EXTENSION)) << row;
    // Revision and extension are checked for each row; the domain and the file on disk only for
    // local ones, of which there must be exactly one.
    if (!library.local()) continue;
    ++local;
    EXPECT_EQ(library.domain(), SWFDomains::USER_INTERFACE);
    EXPECT_TRUE(fs::exists(EMBEDDED / "embedSWF/1280x720" / library.filename())) << row;
  }
  EXPECT_EQ(local, 1);
}

TEST_F(ContentTest, BuiltLibrariesLoadIntoTheirDomains) {
  test::TempFolder storage;
  // The "app:/" paths below lead into the built content, while storage goes to a temporary folder,
  // so the test leaves nothing behind in the build.
  platform::StorageRoots::configure(APP_DIR, storage.path());
  GameConstants::ASSET_WIDTH = 1280;
  GameConstants::ASSET_HEIGHT = 720;
  auto& assets = GameAssetManager::getInstance();
  assets.loadSwf(SWFDomains::INTRO_SPLASH, "app:/assets/KO/embedSWF/1280x720/IntroSplash.vlib");
  assets.loadSwf(SWFDomains::SOUND, "app:/assets/KO/embedSWF/Sound.vlib");
  // Loading finishes through the main thread queue, which no frame loop empties here. Until it is
  // drained, the instances below cannot be relied on.
  platform::MainThreadQueue::instance().drain();

  const auto title = assets.makeInstance(SWFDomains::INTRO_SPLASH, "title.jpg").bitmap();
  ASSERT_TRUE(title);
  EXPECT_EQ(title->width(), 1280);
  EXPECT_EQ(title->height(), 720);
  EXPECT_TRUE(assets.makeInstance(SWFDomains::SOUND, "bgm_1.mp3").sound());

  const auto character = TextureDataManager::getInstance().findTextureByFilename(SWFDomains::INTRO_SPLASH, "loadingCharacter.png");
  // The atlas is read between beginUsing and endUsing, which must stay paired. The two names asked
  // for are prefixes of frame names, and each must match at least one frame.
  character->beginUsing();
  ASSERT_TRUE(character->texAtlas());
  EXPECT_FALSE(character->texAtlas()->getTextures("loading").empty());
  EXPECT_FALSE(character->texAtlas()->getTextures("load_end").empty());
  character->endUsing();
  // The asset size is static and would otherwise carry over into later tests of the same process.
  GameConstants::resetForTests();
}

}  // namespace
}  // namespace velku
