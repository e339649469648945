/*
 * Checks how picture records obtain, share and give up their textures, and how the texture table
 * supplies origins and flags. A record has a texture between its first beginUsing() and its last
 * endUsing(), and announces the end with a RELEASED event. A texture given up can stay behind for
 * the next user, within a limit on uploaded bytes, until its library is disposed of. Other cases
 * cover pictures built ahead of use, atlas files looked up on disk, and records found or created
 * through TextureDataManager. Each test starts with a sample library loaded as "gameobj".
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/asset/GameAssetManager.h"
#include "data/asset/TextureDataManager.h"
#include "data/asset/TextureValueObject.h"
#include "data/constants/GameConstants.h"
#include "data/event/TextureReleaseEvent.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/storage/StorageRoots.h"
#include "platform/assets/TestLibraries.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

const char* ATLAS_OF_BOX =
    R"(<TextureAtlas imagePath="box.png"><SubTexture name="left" x="0" y="0" width="8" height="8"/></TextureAtlas>)";

class TextureValueObjectTest : public test::CleanStateTest {
 protected:
  // The two roots are kept apart here because the atlas lookup tells files embedded in the app
  // from downloaded ones. The asset size is set by hand as it names the folder of embedded
  // atlases, "1280x720".
  void SetUp() override {
    CleanStateTest::SetUp();
    GameConstants::ASSET_WIDTH = 1280;
    GameConstants::ASSET_HEIGHT = 720;
    platform::StorageRoots::configure(app.path(), storage.path());
    test::writeBytes(app.path() / "lib.vlib", test::sampleLibrary());
    GameAssetManager::getInstance().loadSwf("gameobj", "app:/lib.vlib");
    platform::MainThreadQueue::instance().drain();
  }
  // The asset sizes are static and would otherwise carry over into the next test.
  void TearDown() override {
    GameConstants::resetForTests();
    CleanStateTest::TearDown();
  }
  void writeText(const std::filesystem::path& file, const std::string& text) {
    test::writeBytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  // Makes a record directly, without TextureDataManager, so two calls with one filename give two
  // records with their own user counts. Extra fields such as neverRelease come in through the
  // JSON; domain and filename are set last and win over any given there.
  std::shared_ptr<TextureValueObject> record(const std::string& filename, nlohmann::json extra = nlohmann::json::object()) {
    extra["domain"] = "gameobj";
    extra["filename"] = filename;
    return std::make_shared<TextureValueObject>(extra);
  }

  test::TempFolder app, storage;
};

// The user count goes 1, 2, 1, 0 here: the texture stays the same object until the count reaches
// zero, and the one RELEASED event comes at that point.
TEST_F(TextureValueObjectTest, TextureLivesFromFirstBeginToLastEnd) {
  auto box = record("box.png");
  std::vector<std::shared_ptr<TextureValueObject>> released;
  box->addEventListener(TextureReleaseEvent::RELEASED, [&](platform::Event& event) {
    // The cast relies on RELEASED being dispatched with a TextureReleaseEvent, whose textureData()
    // is the record itself.
    released.push_back(static_cast<TextureReleaseEvent&>(event).textureData());
  });
  EXPECT_FALSE(box->texture());
  box->beginUsing();
  const auto texture = box->texture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 16);
  box->beginUsing();
  EXPECT_EQ(box->texture(), texture) << "a second user shares the texture";
  box->endUsing();
  EXPECT_EQ(box->texture(), texture);
  EXPECT_TRUE(released.empty());
  box->endUsing();
  EXPECT_FALSE(box->texture());
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0], box);
  // The count stops at zero. If it fell to -1, the next beginUsing() would bring it only to 0 and
  // the user after a stray end would not count as the first.
  box->endUsing();
  EXPECT_EQ(box->referenceCount(), 0);
  EXPECT_EQ(released.size(), 1u) << "an end without a user changes nothing";

  box->beginUsing();
  EXPECT_TRUE(box->texture()) << "the next user builds it again";
}

// A screen shown again (the map laid anew, a popup opened once more) takes the texture its last
// user let go of instead of building and uploading it again, however long after; once its library
// is gone, the texture is gone.
TEST_F(TextureValueObjectTest, ATextureLetGoOfServesTheNextUserWhileItsLibraryIsLoaded) {
  const auto box = TextureDataManager::getInstance().findTextureByFilename("gameobj", "box.png");
  int released = 0;
  box->addEventListener(TextureReleaseEvent::RELEASED, [&](platform::Event&) { ++released; });
  box->beginUsing();
  // Held weakly, so that this test does not itself keep the texture alive and expired() tells
  // whether anything else does.
  const std::weak_ptr<platform::Texture> first = box->texture();
  ASSERT_FALSE(first.expired());
  box->endUsing();
  EXPECT_FALSE(box->texture());
  EXPECT_EQ(released, 1);
  // 600 drains stand for ten seconds of frames at 60 a second; no real time is waited for.
  for (int frame = 0; frame < 600; ++frame) platform::MainThreadQueue::instance().drain();
  box->beginUsing();
  EXPECT_EQ(box->texture(), first.lock()) << "taken again ten seconds later";
  box->endUsing();
  // The event marks the last user leaving, not the texture being destroyed, so it comes again
  // after the second round even though the texture was kept.
  EXPECT_EQ(released, 2);
  GameAssetManager::getInstance().disposeSwf("gameobj");
  EXPECT_TRUE(first.expired()) << "gone with its library";
  box->beginUsing();
  EXPECT_FALSE(box->texture()) << "not built once its library is gone";
}

// A texture let go of when the room for textures kept uploaded is full waits without its pixels:
// its next user takes the same texture, which comes back from the pixels its library keeps packed,
// drawn the same, its region still good.
TEST_F(TextureValueObjectTest, ATextureStowedComesBackTheSameFromItsLibrary) {
  // Background work already started is let finish first, so that the result does not depend on its
  // timing; the test gives up after ten seconds.
  ASSERT_TRUE(platform::MainThreadQueue::instance().waitForBackgroundJobs(std::chrono::seconds(10)));
  const auto box = TextureDataManager::getInstance().findTextureByFilename("gameobj", "box.png");
  platform::SoftwareCanvas canvas(8, 8);
  platform::Stage stage(8, 8);
  // Reads the canvas's top-left pixel, which the image added at the stage's origin covers. The
  // value is compared before and after the texture has been stowed.
  const auto corner = [&canvas] { return *static_cast<const Uint32*>(canvas.surface()->pixels); };
  box->beginUsing();
  const auto texture = box->texture();
  ASSERT_TRUE(texture);
  const auto region = platform::Texture::fromTexture(texture, {0, 0, 4, 4});
  const auto image = std::make_shared<platform::Image>(region);
  stage.addChild(image);
  canvas.draw(stage);
  EXPECT_EQ(corner(), 0xFFE0A040u);

  std::vector<std::shared_ptr<platform::Texture>> filling;
  // Each filler is 1024 x 1024 pixels at 4 bytes, which is the 4 MiB the loop steps by. letGo()
  // makes it count as idle, and the vector keeps it alive so that its room stays taken.
  for (std::size_t filled = 0; filled < platform::Texture::IDLE_UPLOADED_BYTES; filled += 4u << 20) {
    filling.push_back(platform::Texture::fromSource(1024, 1024, [](SDL_Surface&) { return true; }));
    filling.back()->letGo();
  }
  stage.removeChild(image);
  // The image leaves the stage and the last user leaves the record, so the texture turns idle at a
  // moment when the fillers have used up the room.
  box->endUsing();
  canvas.draw(stage);
  EXPECT_TRUE(texture->stowed());
  box->beginUsing();
  ASSERT_EQ(box->texture(), texture);
  canvas.draw(stage);
  // The image still holds the region cut before the texture was stowed. It is not cut again, so
  // the same corner value shows that the region followed the texture back.
  stage.addChild(image);
  canvas.draw(stage);
  EXPECT_EQ(corner(), 0xFFE0A040u);
  box->endUsing();
}

// The libraries' pictures are built ahead and uploaded in the time a frame has left, so that the
// first screen to show one does not upload it; an animation's sheet stays with the library.
TEST_F(TextureValueObjectTest, PicturesBuiltAheadReachTheirFirstUserUploaded) {
  ASSERT_TRUE(platform::MainThreadQueue::instance().waitForBackgroundJobs(std::chrono::seconds(10)));
  auto& textures = TextureDataManager::getInstance();
  // Domains are named as they were given to loadSwf(). The pictures are built from the main-thread
  // queue, hence the drain before looking for records.
  textures.buildAhead({"gameobj"});
  platform::MainThreadQueue::instance().drain();
  // The false forbids creating a record, so finding one proves that building ahead made it. The
  // record has no user yet and therefore shows no texture.
  const auto box = textures.findTextureByFilename("gameobj", "box.png", false);
  ASSERT_TRUE(box);
  EXPECT_FALSE(textures.findTextureByFilename("gameobj", "walk", false)) << "an animation is no picture record";
  EXPECT_FALSE(box->texture()) << "no user yet";

  platform::SoftwareCanvas canvas(8, 8);
  platform::Stage stage(8, 8);
  // The stage is empty: this frame is drawn for the spare time in it, in which waiting pictures
  // are uploaded.
  canvas.draw(stage);
  box->beginUsing();
  ASSERT_TRUE(box->texture());
  EXPECT_EQ(box->texture()->width(), 16);
  EXPECT_FALSE(box->texture()->stowed());
  EXPECT_NE(box->texture()->sdlTexture(canvas.sdlRenderer()), nullptr);
  const std::weak_ptr<platform::Texture> built = box->texture();
  box->endUsing();
  GameAssetManager::getInstance().disposeSwf("gameobj");
  EXPECT_TRUE(built.expired()) << "a texture kept without a user goes with its library";
}

// The largest pictures are built ahead first, into the room textures kept uploaded have; once one
// does not fit, building ahead stops.
TEST_F(TextureValueObjectTest, TheLargestPicturesAreBuiltAheadWhileTheyFit) {
  // The pictures are added out of size order, so that building the largest first cannot be
  // mistaken for following the library's order.
  platform::AssetLibraryWriter writer;
  writer.addBitmap("small.png", test::pngBytes(8, 8));
  writer.addBitmap("large.png", test::pngBytes(64, 64));
  writer.addBitmap("middle.png", test::pngBytes(32, 32));
  test::writeBytes(app.path() / "sizes.vlib", writer.bytes());
  GameAssetManager::getInstance().loadSwf("sizes", "app:/sizes.vlib");
  platform::MainThreadQueue::instance().drain();
  ASSERT_TRUE(platform::MainThreadQueue::instance().waitForBackgroundJobs(std::chrono::seconds(10)));
  std::vector<std::shared_ptr<platform::Texture>> filling;
  // (4096 + 256) * 4 = 17408 bytes. large.png takes 16384 of them and leaves 1024, too little for
  // middle.png at 4096. small.png would need just 256, so its absence below shows that building
  // stopped rather than that it lacked room.
  constexpr std::size_t kLeft = (64 * 64 + 16 * 16) * 4;  // room for the large picture and a little
  // Fills the room with 4 MiB pictures while one still fits above kLeft, then with 16 x 16 ones of
  // 1024 bytes. kLeft is 17 times 1024, so the small ones land on it exactly if the room is a
  // whole number of KiB. The loop condition also keeps the unsigned left - kLeft from wrapping.
  for (std::size_t left = platform::Texture::IDLE_UPLOADED_BYTES; left > kLeft;) {
    const int side = left - kLeft >= (4u << 20) ? 1024 : 16;
    filling.push_back(platform::Texture::fromSource(side, side, [](SDL_Surface&) { return true; }));
    filling.back()->letGo();
    left -= static_cast<std::size_t>(side) * side * 4;
  }
  auto& textures = TextureDataManager::getInstance();
  textures.buildAhead({"sizes"});
  // Several frames are run so that a missing small.png means building has stopped, not that its
  // turn was still to come.
  for (int frame = 0; frame < 3; ++frame) platform::MainThreadQueue::instance().drain();
  EXPECT_TRUE(textures.findTextureByFilename("sizes", "large.png", false));
  EXPECT_TRUE(textures.findTextureByFilename("sizes", "middle.png", false)) << "built next, and stowed";
  EXPECT_FALSE(textures.findTextureByFilename("sizes", "small.png", false)) << "building ahead stopped there";
  // The large picture took its room and the middle one none: what is left holds one 16 x 16 picture.
  const auto probe = [] {
    // The source paints nothing and just reports success, since only the size of the picture
    // matters to the room it takes.
    auto picture = platform::Texture::fromSource(16, 16, [](SDL_Surface&) { return true; });
    picture->letGo();
    return picture;
  };
  // Both probes stay alive, so the first keeps its 1024 bytes while the second asks for the same
  // amount and finds nothing left. Had middle.png taken or freed room, one of the two results
  // would differ.
  const auto first = probe(), second = probe();
  EXPECT_FALSE(first->stowed());
  EXPECT_TRUE(second->stowed());
}

// With neverRelease set, the count still falls to zero, but the record keeps showing its texture
// and sends no RELEASED event.
TEST_F(TextureValueObjectTest, NeverReleaseKeepsTheTextureAtZero) {
  auto box = record("box.png", {{"neverRelease", 1}});
  bool released = false;
  box->addEventListener(TextureReleaseEvent::RELEASED, [&](platform::Event&) { released = true; });
  box->beginUsing();
  const auto texture = box->texture();
  box->endUsing();
  EXPECT_EQ(box->texture(), texture);
  EXPECT_FALSE(released);
  box->beginUsing();
  EXPECT_EQ(box->texture(), texture) << "reused, not rebuilt";
}

// A record may name a picture its library lacks. Using it is allowed and gives an empty texture,
// so callers have to check texture() even after beginUsing().
TEST_F(TextureValueObjectTest, MissingPictureGivesNoTexture) {
  auto missing = record("missing.png");
  EXPECT_FALSE(missing->doesAssetExist());
  missing->beginUsing();
  EXPECT_FALSE(missing->texture());
  EXPECT_TRUE(record("box.png")->doesAssetExist());
}

TEST_F(TextureValueObjectTest, AtlasIsTakenFromTheDownloadsBeforeTheEmbeddedFolder) {
  // The extension is replaced by .xml and the folder kept; a name without an extension gets .xml
  // added.
  EXPECT_EQ(TextureValueObject::atlasNameOf("ui/target_arrow.png"), "ui/target_arrow.xml");
  EXPECT_EQ(TextureValueObject::atlasNameOf("noextension"), "noextension.xml");

  // The embedded path carries language and asset size, the downloaded one neither. Each check
  // makes a new record, so the second cannot answer with text the first had read. With no file in
  // either place the result is empty.
  writeText(app.path() / "assets/KO/xml/1280x720/ui/target_arrow.xml", "embedded");
  EXPECT_EQ(record("ui/target_arrow.png")->xmlFile(), "embedded");
  writeText(storage.path() / "downloaded/xml/ui/target_arrow.xml", "downloaded");
  EXPECT_EQ(record("ui/target_arrow.png")->xmlFile(), "downloaded");
  EXPECT_FALSE(record("plain.png")->xmlFile());
}

TEST_F(TextureValueObjectTest, PictureWithAtlasIsCutIntoFrames) {
  writeText(app.path() / "assets/KO/xml/1280x720/box.xml", ATLAS_OF_BOX);
  auto box = record("box.png");
  EXPECT_FALSE(record("walk.png")->texAtlas());
  // The atlas follows the texture's lifetime: it can be had once a user has begun and is gone
  // after the last has ended. A picture without an atlas file has none.
  box->beginUsing();
  ASSERT_TRUE(box->texAtlas());
  EXPECT_EQ(box->texAtlas()->getNames(), (std::vector<std::string>{"left"}));
  box->endUsing();
  EXPECT_FALSE(box->texAtlas());
}

TEST_F(TextureValueObjectTest, TableRowsGiveOriginsAndFlags) {
  auto& textures = TextureDataManager::getInstance();
  // Origins may be numbers or numeric strings, and an entry that is not an object is skipped. The
  // first and third rows name the same picture on purpose.
  textures.loadFromJson(nlohmann::json::parse(R"({"Data": [
      {"domain": "gameobj", "filename": "TRASH0001.png", "originX": "33", "originY": "-12"},
      {"domain": "character", "filename": "Velku_QXCOTM0000.png", "originX": 65, "originY": 160, "neverRelease": 1},
      {"domain": "gameobj", "filename": "TRASH0001.png", "originX": "1", "originY": "2"},
      "not a row"]})"));
  // Three rows are kept, the repeated one included: the list still holds the first with originY
  // -12, while a lookup by name finds the later one with 1 and 2.
  EXPECT_EQ(textures.textureData().size(), 3u);
  const auto trash = textures.findTextureByFilename("gameobj", "TRASH0001.png", false);
  ASSERT_TRUE(trash);
  EXPECT_EQ(trash->offset().x, 1) << "a later row replaces the lookup";
  EXPECT_EQ(trash->offset().y, 2);
  EXPECT_EQ(textures.textureData()[0]->offset().y, -12);
  const auto velku = textures.findTextureByFilename("character", "Velku_QXCOTM0000.png");
  EXPECT_EQ(velku->offset().x, 65);
  EXPECT_TRUE(velku->neverRelease());
  EXPECT_FALSE(trash->neverRelease());
}

TEST_F(TextureValueObjectTest, UnlistedPictureIsCreatedOnlyWhenAsked) {
  auto& textures = TextureDataManager::getInstance();
  EXPECT_FALSE(textures.findTextureByFilename("ui", "new.png", false));
  // Without the last argument a missing record is created with origin 0, 0 and added to the table,
  // so the next lookup finds the same object and the list grows by one.
  const auto created = textures.findTextureByFilename("ui", "new.png");
  ASSERT_TRUE(created);
  EXPECT_EQ(created->offset().x, 0);
  EXPECT_EQ(created->offset().y, 0);
  EXPECT_FALSE(created->neverRelease());
  EXPECT_EQ(textures.findTextureByFilename("ui", "new.png", false), created);
  EXPECT_EQ(textures.textureData().size(), 1u);
}

TEST_F(TextureValueObjectTest, CharacterSheetFallsBackToTheCharactersOrigin) {
  auto& textures = TextureDataManager::getInstance();
  textures.loadFromJson(nlohmann::json::parse(R"({"Data": [
      {"domain": "character", "filename": "Velku_QXCOTM0000.png", "originX": "65", "originY": "160"},
      {"domain": "character", "filename": "Velku_QXCOTM0000_eat.png", "originX": "70", "originY": "150"}]})"));
  // The row looked for is name, underscore, action and ".png". "eat" has such a row and gives 70;
  // "walk" has none, so the row of the plain name answers with 65 and 160.
  EXPECT_EQ(textures.characterOrigin("Velku_QXCOTM0000", "eat").x, 70);
  const auto walk = textures.characterOrigin("Velku_QXCOTM0000", "walk");
  EXPECT_EQ(walk.x, 65);
  EXPECT_EQ(walk.y, 160);
}

}  // namespace
}  // namespace velku
