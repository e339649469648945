/*
 * Checks what the game draws over its furniture: overlays, effects, the bread on a table and the
 * two box overlays. The tests start a game, build the objects and compare reference counts in the
 * shared TextureDataManager before and after dispose, so an object that keeps or drops one use too
 * many shows up as a wrong number. Layout is checked against the size of the box or picture
 * itself, not against fixed pixels. The friend's picture comes from a local web server, whose
 * replies only take effect while the test drains the queue.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>

#include "data/GameStateConstants.h"
#include "data/GameStateManager.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureDataManager.h"
#include "data/asset/TextureValueObject.h"
#include "data/vo/BreadGroupVO.h"
#include "game/map/MapFixture.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/net/TestHttpServer.h"
#include "util/WebPicture.h"
#include "view/gameobj/overlay/GameObjectOverlay.h"

namespace velku {
namespace {

// A 16 x 16 PNG written through the file, as bytes.
std::string smallPicture(const std::filesystem::path& file) {
  // The null rectangle below fills the whole surface with one opaque colour, so the file decodes
  // to a plain square.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, 0xFFC8783C);
  IMG_SavePNG(surface, file.string().c_str());
  SDL_FreeSurface(surface);
  // Binary mode keeps the bytes as they were saved. A file that could not be written or opened
  // gives an empty string, which the caller has to test for.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class OverlayTest : public test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_TRUE(startGame());
  }
  // Gives -1 when no record is found, so an expected 0 means that the record is still known and
  // nobody uses it.
  static int uses(const std::string& domain, const std::string& name) {
    const auto record = TextureDataManager::getInstance().findTextureByFilename(domain, name, false);
    return record ? record->referenceCount() : -1;
  }
  // The second child of a box overlay: its inner picture.
  static const platform::Image* inner(const GameObjectOverlay& overlay) {
    // Null stands both for a box with fewer than two children and for a second child that is no
    // Image. The friend's picture test polls this until the picture has arrived.
    return overlay.numChildren() > 1 ? dynamic_cast<const platform::Image*>(overlay.getChildAt(1).get()) : nullptr;
  }
};

TEST_F(OverlayTest, StillPicturesClipsAndEffectsTakeTheirTextureOnce) {
  auto still = std::make_shared<GameObjectOverlay>(SWFDomains::GAME_OBJECTS, "EMPTYPLATE0001.png");
  EXPECT_EQ(dynamic_cast<platform::MovieClip*>(still->overlay().get()), nullptr);
  EXPECT_EQ(uses(SWFDomains::GAME_OBJECTS, "EMPTYPLATE0001.png"), 1);
  // The idle ovens and freezers of the map show this picture too.
  const int shownOnTheMap = uses(SWFDomains::EFFECTS, "dough_ready_ani.png");
  // The count taken above is the baseline: after the dispose the number must return to it, not to
  // 0, because the map keeps its own uses.
  auto clip = std::make_shared<GameObjectOverlay>(SWFDomains::EFFECTS, "dough_ready_ani.png");
  auto* frames = dynamic_cast<platform::MovieClip*>(clip->overlay().get());
  ASSERT_NE(frames, nullptr);
  EXPECT_EQ(frames->fps(), 16);
  still->dispose();
  clip->dispose();
  EXPECT_EQ(uses(SWFDomains::GAME_OBJECTS, "EMPTYPLATE0001.png"), 0);
  EXPECT_EQ(uses(SWFDomains::EFFECTS, "dough_ready_ani.png"), shownOnTheMap);

  auto holder = std::make_shared<platform::Sprite>();
  root->addChild(holder);
  // The false makes the effect run once; left out, as in the next line, the effect loops.
  auto once = std::make_shared<GameObjectEffect>(SWFDomains::EFFECTS, "endtwinkle.png", false);
  auto looping = std::make_shared<GameObjectEffect>(SWFDomains::EFFECTS, "endtwinkle.png");
  holder->addChild(once);
  holder->addChild(looping);
  EXPECT_EQ(once->clip()->fps(), 12);
  // Two effects on one picture count as two uses, so the steps below can tell which of them has
  // let go.
  EXPECT_EQ(uses(SWFDomains::EFFECTS, "endtwinkle.png"), 2);
  advance(2);
  EXPECT_EQ(once->parent(), nullptr) << "a one-shot effect takes itself away after its last frame";
  EXPECT_EQ(looping->parent(), holder.get());
  // Nobody called dispose on the one-shot effect, so the fall from 2 to 1 shows that leaving its
  // parent also gave the texture back.
  EXPECT_EQ(uses(SWFDomains::EFFECTS, "endtwinkle.png"), 1);
  looping->dispose();
  EXPECT_EQ(uses(SWFDomains::EFFECTS, "endtwinkle.png"), 0);

  // Dropped without a dispose, as a piece outside play does with the effect it is handed.
  std::weak_ptr<platform::MovieClip> dropped = std::make_shared<GameObjectEffect>(SWFDomains::EFFECTS, "endtwinkle.png", false)->clip();
  // The effect was a temporary and died at the end of the statement above, and a weak pointer
  // keeps nothing alive. If the clip is still there after this, something else, such as the clock,
  // is holding it.
  advance(2);
  EXPECT_TRUE(dropped.expired()) << "its clip left the clock with it";
}

TEST_F(OverlayTest, APieceShowsOverlaysOutsideDecorateEffectsInGameOnlyAndHidesBothUnderAGauge) {
  showMap();
  auto& state = GameStateManager::getInstance();
  state.setState(GameStateConstants::IN_GAME_STATE);
  // The static cast checks nothing at run time: (7, 7) must hold the oven of the default bakery.
  auto oven = std::static_pointer_cast<Furniture>(GameObject::shared(over().getObjectAt(7, 7)));
  const auto overlay = std::make_shared<platform::Sprite>();
  const auto effect = std::make_shared<platform::Sprite>();
  oven->drawOverlay(overlay);
  oven->drawEffect(effect);
  EXPECT_NE(overlay->parent(), nullptr);
  EXPECT_NE(effect->parent(), nullptr);
  // The gauge only hides the two sprites. They stay attached, so stopGauge can show the same ones
  // again.
  oven->startGauge();
  EXPECT_FALSE(overlay->visible());
  EXPECT_FALSE(effect->visible());
  oven->stopGauge();
  EXPECT_TRUE(overlay->visible());
  EXPECT_TRUE(effect->visible());

  // A refused effect must neither replace the one drawn in game nor get a parent, so both are
  // checked in each state.
  for (const char* other : {GameStateConstants::DECORATE_STATE, GameStateConstants::VISIT_FRIEND}) {
    state.setState(other);
    const auto ignored = std::make_shared<platform::Sprite>();
    oven->drawEffect(ignored);
    EXPECT_EQ(oven->effect(), effect) << other << ": effects only in game";
    EXPECT_EQ(ignored->parent(), nullptr);
  }
  state.setState(GameStateConstants::DECORATE_STATE);
  const auto stored = std::make_shared<platform::Sprite>();
  // While decorating, the piece takes the new overlay as its own but attaches it to nothing, and
  // still detaches the old one.
  oven->drawOverlay(stored);
  EXPECT_EQ(oven->overlay(), stored) << "kept for later";
  EXPECT_EQ(stored->parent(), nullptr) << "not shown while decorating";
  EXPECT_EQ(overlay->parent(), nullptr) << "the old overlay is gone";
}

TEST_F(OverlayTest, BreadOnATableShowsItsRecipesPictureLowered) {
  auto recipe = std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"));
  ASSERT_TRUE(recipe);
  const auto premium = recipe->premiumBread();
  ASSERT_TRUE(premium);
  // The overlay is built from the premium bread, yet the texture counted below carries the code of
  // the group.
  OvenBakedBreadOverlay bread(*premium);
  EXPECT_EQ(uses(SWFDomains::BREAD_TABLE, "QXBREAD0022_TABLE"), 1) << "the group's picture for every row";
  // With a height of 0 the next check would hold for a picture that was never lowered. With a
  // height of 40, y must be 20.
  ASSERT_GT(bread.overlay()->height(), 0);
  EXPECT_EQ(bread.overlay()->y(), bread.overlay()->height() / 2);
  bread.dispose();
}

TEST_F(OverlayTest, BoxOverlaysHoldTheHeartOrTheFriendsPicture) {
  OvenHelpOverlay help;
  const platform::Image* heart = inner(help);
  ASSERT_NE(heart, nullptr);
  // The heart is a square of 0.8 times the box's width, centred across it, with its middle at 42%
  // of the height. In a box of 100 by 100 it is 80 wide and sits at x = 10, y = 2.
  EXPECT_FLOAT_EQ(heart->width(), help.overlay()->width() * 0.8f);
  EXPECT_FLOAT_EQ(heart->height(), heart->width());
  EXPECT_FLOAT_EQ(heart->x() + heart->width() / 2, help.overlay()->width() / 2);
  EXPECT_FLOAT_EQ(heart->y() + heart->height() / 2, help.overlay()->height() * 0.42f);
  EXPECT_FALSE(heart->touchable());
  help.dispose();
  EXPECT_EQ(uses(SWFDomains::USER_INTERFACE, "Reward02_heart.png"), 0);

  const std::string png = smallPicture(storage.path() / "profile.png");
  ASSERT_FALSE(png.empty());
  test::TestHttpServer web;
  // The handlers hold the bytes by reference. The string is declared before the server and so
  // outlives it.
  web.server.Get("/me.png", [&png](const httplib::Request&, httplib::Response& reply) { reply.set_content(png, "image/png"); });
  web.server.Get("/big.png", [&png](const httplib::Request&, httplib::Response& reply) {
    // The reply begins with the same valid picture and is longer than the limit by exactly that
    // picture's size, so its length is what sets it apart from /me.png.
    reply.set_content(png + std::string(WebPicture::MAX_PICTURE_BYTES, '\0'), "image/png");
  });
  web.server.Get("/text", [](const httplib::Request&, httplib::Response& reply) { reply.set_content("hello", "text/plain"); });
  web.start();

  struct Case {
    std::string address;
    bool downloaded;
  };
  const std::string costume = "velku_profile_QXCOTM0000.png";
  // Only /me.png may end in a downloaded picture. The others stand for no address, a scheme other
  // than http, too many bytes, a body that is no picture, and a path without a handler.
  for (const Case& c : {Case{"", false}, Case{"file:///etc/passwd", false}, Case{web.url("/me.png"), true},
                        Case{web.url("/big.png"), false}, Case{web.url("/text"), false}, Case{web.url("/missing"), false}}) {
    FriendProfileImgOverlay friendBox(c.address);
    // An address that does not start with http meets the condition at once, so its picture must be
    // there without waiting for a reply. A web address is waited for until the box has an inner
    // picture, downloaded or not.
    ASSERT_TRUE(test::drainUntil([&] {
      return c.address.rfind("http", 0) != 0 || inner(friendBox) != nullptr;
    })) << c.address;
    const platform::Image* picture = inner(friendBox);
    ASSERT_NE(picture, nullptr) << c.address;
    // One use of the costume picture means that the box fell back to it; a downloaded picture
    // leaves it unused.
    EXPECT_EQ(uses(SWFDomains::USER_INTERFACE, costume), c.downloaded ? 0 : 1) << c.address;
    if (c.downloaded) {
      EXPECT_FLOAT_EQ(picture->width(), friendBox.overlay()->width() * 0.8f);
    }
    friendBox.dispose();
    // Back at 0 in every case, so the next address starts from the same count.
    EXPECT_EQ(uses(SWFDomains::USER_INTERFACE, costume), 0) << c.address;
  }
}

}  // namespace
}  // namespace velku
