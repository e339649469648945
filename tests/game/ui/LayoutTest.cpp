/*
 * Turns JSON layout nodes into components and checks what comes out: class, position, texture,
 * text, clipping and disposal. Shipped layouts are read from the application's own directory,
 * while the other tests write their nodes inline or put small files in storage. A node usually
 * goes through build and is then downcast, so a null pointer means either a missing component or
 * one of another class. The file tests go through UILayoutParser, whose choice between embedded,
 * unpacked and cached data depends on the call used. The storage roots have to be set before a
 * layout is loaded.
 */
#include <map>

#include <gtest/gtest.h>

#include "data/asset/TextureValueObject.h"
#include "data/constants/PathManager.h"
#include "platform/display/TextField.h"
#include "game/ui/UITestFixture.h"
#include "view/ui/UIButton.h"
#include "view/ui/UIContainers.h"
#include "view/ui/UIGauge.h"
#include "view/ui/UIImage.h"
#include "view/ui/UIInputLabel.h"
#include "view/ui/UILabel.h"
#include "view/ui/UILayoutParser.h"
#include "view/ui/UIScrollLister.h"
#include "view/ui/UITabMenu.h"

namespace velku {
namespace {

using test::UITest;
using nlohmann::json;

// The component comes back detached from the stage. Tests that depend on being added to or removed
// from the stage use show instead.
std::shared_ptr<AbstractUIComp> build(const json& node) { return UICompFactory::makeComp(ui_node::make(node)); }

// Unlike LayoutTest, these tests set the storage roots themselves, with the real application
// directory for reading and a temporary folder for writing. Their expected numbers are therefore
// tied to the shipped files and change with them.
class ShippedLayoutTest : public test::CleanStateTest {};

TEST_F(ShippedLayoutTest, ToastLayoutBuildsItsTree) {
  test::TempFolder storage;
  // This comes before the load because the app:/ path below is resolved against these roots.
  platform::StorageRoots::configure(VELKU_APP_DIR, storage.path());
  GameConstants::ASSET_WIDTH = 1280;
  GameConstants::ASSET_HEIGHT = 720;
  GameAssetManager::getInstance().loadSwf("intro_splash", "app:/assets/KO/embedSWF/1280x720/IntroSplash.vlib");
  // Runs the work queued for the main thread before the tree is built, so that anything the load
  // posted there has taken effect when the pictures look up their textures.
  platform::MainThreadQueue::instance().drain();

  auto layout = UILayoutParser::getPopupLayoutJson("toast_popup_config.json");
  ASSERT_TRUE(layout) << "the embedded toast layout is shipped";
  auto toast = std::make_shared<UIHead>(layout);
  ASSERT_EQ(toast->numChildren(), 3);
  // A component's name is its node's id, so the layout's ids can be used for the lookup.
  auto base = std::dynamic_pointer_cast<UIImage>(toast->getChildByName("popupbase"));
  auto button = std::dynamic_pointer_cast<UIButton>(toast->getChildByName("checkbtn"));
  auto label = std::dynamic_pointer_cast<UILabel>(toast->getChildByName("descTf1"));
  // One check covers three lookups: a cast gives null both for an absent child and for a child of
  // another class.
  ASSERT_TRUE(base && button && label);
  EXPECT_EQ(base->width(), 677) << "a picture shows its texture at its natural size";
  // The pivot sits at the picture's middle, so x is the node's place plus half the width. For a
  // picture 100 wide, x would be 288.5 and the pivot 50, which leaves 238.5 again.
  EXPECT_EQ(button->x() - button->pivotX(), 238.5f) << "a button's top-left corner stays at the node's place";
  EXPECT_EQ(button->pivotX(), button->image()->width() / 2);
  EXPECT_EQ(label->textfield()->fontSize(), 27);
  EXPECT_EQ(label->textfield()->width(), 570);
  EXPECT_FALSE(label->textfield()->glow()) << "glowSize 0 draws no glow";
  EXPECT_FALSE(label->touchable());
  toast->dispose();
}

// Without a price from the store the booster cards show the layout's prices, in won.
TEST_F(ShippedLayoutTest, BoosterPricesCarryTheirCurrency) {
  test::TempFolder storage;
  platform::StorageRoots::configure(VELKU_APP_DIR, storage.path());
  GameConstants::ASSET_WIDTH = 1280;
  GameConstants::ASSET_HEIGHT = 720;
  // The second argument asks for the embedded copy even where an unpacked one exists.
  const auto layout = UILayoutParser::getPopupLayoutJson("boosterShopPopup_uiconfig.json", true);
  ASSERT_TRUE(layout);
  std::map<std::string, std::string> prices;
  // A node without an id yields an empty string here and is passed over. If two nodes shared an
  // id, the later text would replace the earlier one.
  for (const auto& node : (*layout)["children"])
    if (node.value("id", "").starts_with("price")) prices[node.value("id", "")] = node.value("text", "");
  // Comparing whole maps also catches a price node that is missing or one too many, which separate
  // lookups could miss.
  EXPECT_EQ(prices, (std::map<std::string, std::string>{
                        {"price1", "1,100원"}, {"price2", "3,300원"}, {"price3", "5,500원"}, {"price4", "11,000원"}}));
}

// The sizes expected below rest on the fixture's default picture being 100 wide and 40 high.
class LayoutTest : public UITest {};

TEST_F(LayoutTest, KindsFollowTheTypeAndUnknownTypesArePlainContainers) {
  auto head = build({{"type", "head"},
                     {"id", "head"},
                     {"children",
                      json::array({picture("img", 0, 0), picture("btn", 0, 0, "button"),
                                   {{"type", "holder"}, {"id", "dpHolder"}, {"children", json::array({picture("x", 0, 0)})}},
                                   {{"type", "zone"}, {"id", "profileZone"}, {"width", 80}, {"height", 60}},
                                   {{"type", "textinput"}, {"id", "nick"}, {"width", 200}, {"height", 40}, {"text", "벨쿠"}},
                                   {{"type", "tab"}, {"id", "loose"}, {"children", json::array({picture("inner", 0, 0)})}},
                                   {{"type", "vlister"}, {"id", "list"}, {"width", 100}, {"height", 100}}})}});
  EXPECT_TRUE(std::dynamic_pointer_cast<UIImage>(head->findChildByID("img")));
  EXPECT_TRUE(std::dynamic_pointer_cast<UIButton>(head->findChildByID("btn")));
  EXPECT_EQ(head->findChildByID("dpHolder")->numChildren(), 0) << "a holder ignores its children";
  auto zone = std::dynamic_pointer_cast<UIZone>(head->findChildByID("profileZone"));
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->zoneWidth(), 80);
  EXPECT_EQ(zone->zoneHeight(), 60);
  auto input = std::dynamic_pointer_cast<UIInputLabel>(head->findChildByID("nick"));
  ASSERT_TRUE(input);
  EXPECT_EQ(input->text(), "벨쿠");
  auto loose = head->findChildByID("loose");
  // The exact class matters here, since a cast to the base would succeed for a derived class too.
  // Applied to a reference to a polymorphic object, typeid gives the class of the object itself.
  const AbstractUIComp& looseComp = *loose;
  EXPECT_EQ(typeid(looseComp), typeid(AbstractUIComp)) << "a tab outside a tab menu is a plain container";
  EXPECT_TRUE(loose->findChildByID("inner"));
  EXPECT_TRUE(std::dynamic_pointer_cast<UIVerticalLister>(head->findChildByID("list")));
  EXPECT_EQ(head->getChildAt(0)->name(), "img") << "children are drawn in array order";
  head->dispose();
}

TEST_F(LayoutTest, DuplicateIdsIndexTheLaterChildWhileTheNameLookupFindsTheFirst) {
  auto head = build({{"children", json::array({picture("instance", 0, 0), picture("instance", 50, 0)})}});
  // The two lookups disagree on purpose: the id index keeps the second picture, at 50, and the
  // name search stops at the first, at 0. Swapping one call for the other changes the result
  // wherever a layout repeats an id.
  EXPECT_EQ(head->findChildByID("instance")->x(), 50);
  EXPECT_EQ(head->getChildByName("instance")->x(), 0);
  // An unknown id gives null and raises no error, so callers have to check before they use the
  // result.
  EXPECT_EQ(head->findChildByID("missing"), nullptr);
  head->dispose();
}

TEST_F(LayoutTest, PositionAlphaAndNumericText) {
  // Coordinates may be written as numbers or as text, so "12.5" and 7 are both accepted.
  auto comp = build({{"x", "12.5"}, {"y", 7}, {"alpha", 0.5}, {"width", 999}});
  EXPECT_EQ(comp->x(), 12.5f);
  EXPECT_EQ(comp->y(), 7);
  EXPECT_EQ(comp->alpha(), 0.5f);
  EXPECT_EQ(build(json::object())->alpha(), 1) << "no alpha key means opaque";
  auto image = build(picture("img", 0, 0, "image", {{"width", 300}, {"height", 300}}));
  EXPECT_EQ(image->width(), 100) << "a picture's node size changes nothing";
}

TEST_F(LayoutTest, LabelReadsColourSizeAlignmentAndGlow) {
  struct Case {
    json color;
    platform::Color expected;
  };
  // Text is read as hexadecimal with or without 0x, and the low 24 bits are kept: "16777215"
  // becomes 0x16777215 and then 0x777215. The number 16777215 gives the same result, so its
  // decimal digits are read as hexadecimal too and it does not mean 0xFFFFFF. Null gives 0.
  for (const Case& c : {Case{"ffffff", 0xFFFFFF}, Case{"0x4a2408", 0x4A2408}, Case{"4a2408", 0x4A2408}, Case{"0", 0},
                        Case{"333333", 0x333333}, Case{"16777215", 0x777215}, Case{16777215, 0x777215}, Case{nullptr, 0}})
    EXPECT_EQ(UILabel::readColor(c.color), c.expected) << c.color.dump();

  // Mixes the forms a value can take: a fractional font size, a null alignment that falls back to
  // the centre, and a glow size written as text.
  auto label = std::dynamic_pointer_cast<UILabel>(
      build({{"type", "label"}, {"id", "t"}, {"fontsize", 25.6}, {"hAlign", "left"}, {"vAlign", nullptr},
             {"glowColor", "ff0000"}, {"glowSize", "3"}, {"width", 100}, {"height", 30}, {"text", "빵"}}));
  ASSERT_TRUE(label);
  // The fraction is cut off, not rounded, or 25.6 would give 26.
  EXPECT_EQ(label->fontSize(), 25);
  EXPECT_EQ(label->text(), "빵");
  EXPECT_EQ(label->textfield()->name(), "textfield");
  EXPECT_EQ(label->textfield()->hAlign(), platform::HAlign::Left);
  EXPECT_EQ(label->textfield()->vAlign(), platform::VAlign::Center);
  // The glow is dereferenced in the next checks, so the test has to stop here if there is none.
  ASSERT_TRUE(label->textfield()->glow());
  EXPECT_EQ(label->textfield()->glow()->blur, 3);
  EXPECT_EQ(label->textfield()->glow()->color, 0xFF0000u);
  auto noGlow = std::dynamic_pointer_cast<UILabel>(build({{"type", "label"}, {"glowSize", 4}}));
  EXPECT_FALSE(noGlow->textfield()->glow()) << "no glow without a glow colour";
}

// Numbers past what a float or an int holds, and nesting deep enough to overflow the stack while
// the screen is built.
TEST_F(LayoutTest, OutOfRangeNumbersAreHeldAndTooDeepLayoutsRefused) {
  // 1e39 is above the largest float, about 3.4e38, and -3e9 is below the smallest 32-bit int,
  // about -2.1e9. Both are held to a million in their own direction, which keeps later conversions
  // in range.
  auto comp = build({{"x", 1e39}, {"y", "-3e9"}, {"alpha", "nan"}});
  EXPECT_EQ(comp->x(), 1e6f);
  EXPECT_EQ(comp->y(), -1e6f);
  EXPECT_EQ(comp->alpha(), 1) << "not a number gives the default";
  auto label = std::dynamic_pointer_cast<UILabel>(
      build({{"type", "label"}, {"width", 1e39}, {"height", 3e9}, {"text", "빵"}}));
  ASSERT_TRUE(label);
  // The node's width of 1e39 is held as well, so the measured text cannot report a larger one.
  EXPECT_LE(label->textfield()->textBounds().width, 1e6f);

  // Each round opens an object and an array, so the text nests 40,000 levels around the innermost
  // object. It is put together as a string so that the test itself never has to hold or destroy
  // such a tree.
  std::string deep;
  for (int i = 0; i < 20'000; ++i) deep += R"({"children":[)";
  deep += "{}";
  for (int i = 0; i < 20'000; ++i) deep += "]}";
  const std::string path = UILayoutParser::unpackedFolder() + "deep.json";
  writeText(path, deep);
  // A refused layout looks to the caller just like a missing file: both give null.
  EXPECT_EQ(UILayoutParser::getLayoutJson(path), nullptr);
  EXPECT_EQ(UILayoutParser::parse(path), nullptr) << "the screen is not opened";
}

TEST_F(LayoutTest, PictureClipNeedsAllFourKeys) {
  auto clipped = std::dynamic_pointer_cast<UIImage>(
      build(picture("a", 0, 0, "image", {{"clipX", 0}, {"clipY", 0}, {"clipW", 50}, {"clipH", 20}})));
  ASSERT_TRUE(clipped->wrapper()->clipRect());
  EXPECT_EQ(*clipped->wrapper()->clipRect(), (platform::Rectangle{0, 0, 50, 20}));
  // With clipH left out the other three keys are ignored as well. The picture stays whole and no
  // height is made up for it.
  auto three = std::dynamic_pointer_cast<UIImage>(build(picture("b", 0, 0, "image", {{"clipX", 0}, {"clipY", 0}, {"clipW", 50}})));
  EXPECT_FALSE(three->wrapper()->clipRect());
}

TEST_F(LayoutTest, GaugeRatioIsClampedAndRevealsTheFillFromItsLeftEdge) {
  auto gauge = std::dynamic_pointer_cast<UIHorizontalGauge>(build({{"type", "hgauge"}, {"gauge", picture("fill", 0, 0)}}));
  ASSERT_TRUE(gauge);
  EXPECT_EQ(gauge->fill()->clipRect()->width, 0) << "a new gauge shows no fill";
  gauge->setRatio(0.25);
  // A quarter of the 100 px width is 25, while the height stays at the full 40.
  EXPECT_EQ(*gauge->fill()->clipRect(), (platform::Rectangle{0, 0, 25, 40}));
  // Ratios outside 0 to 1 are pulled to the nearer end, so the clip can neither turn negative nor
  // grow past the picture.
  gauge->setRatio(-0.5);
  EXPECT_EQ(gauge->ratio(), 0);
  gauge->setRatio(1.7);
  EXPECT_EQ(gauge->ratio(), 1);
  auto vertical = std::dynamic_pointer_cast<UIVerticalGauge>(build({{"type", "vgauge"}, {"gauge", picture("fill", 0, 0)}}));
  vertical->setRatio(0.5);
  // Half of the 40 px height is 20. The rectangle starts at y 0, so a vertical gauge reveals its
  // fill from the top edge downwards.
  EXPECT_EQ(*vertical->fill()->clipRect(), (platform::Rectangle{0, 0, 100, 20}));
}

TEST_F(LayoutTest, PicturesHoldTheirTextureUntilDisposed) {
  auto image = std::dynamic_pointer_cast<UIImage>(build(picture("a", 0, 0)));
  // Kept apart from the image, because the count is read again after the image has been disposed.
  const auto record = image->textureRecord();
  EXPECT_EQ(record->referenceCount(), 1);
  image->dispose();
  // Without a guard the second call would release one reference too many, which could free a
  // texture that another picture still shows.
  image->dispose();
  EXPECT_EQ(record->referenceCount(), 0) << "a second disposal releases nothing more";
}

TEST_F(LayoutTest, RemovalDisposesPicturesUnlessTheScreenKeepsThem) {
  // The picture sits two levels below the removed component, so the setting has to travel through
  // the container between them.
  auto kept = show({{"children", json::array({{{"id", "mid"}, {"children", json::array({picture("deep", 0, 0)})}}})}});
  auto deep = std::dynamic_pointer_cast<UIImage>(kept->findChildByID("mid")->findChildByID("deep"));
  ASSERT_TRUE(deep);
  // This has to be set before the removal, since the removal itself triggers the disposal.
  kept->setDisposeWhenRemoved(false);
  stage->removeChild(kept);
  EXPECT_FALSE(deep->isDisposed()) << "the setting reaches pictures at any depth";
  EXPECT_TRUE(deep->textureRecord());

  // No setting is made here, so this is the default: leaving the stage disposes the picture.
  auto dropped = show(picture("gone", 0, 0));
  stage->removeChild(dropped);
  EXPECT_TRUE(std::dynamic_pointer_cast<UIImage>(dropped)->isDisposed());
}

TEST_F(LayoutTest, PopupsPreferTheUnpackedCopyAndListItemsReadOnlyIt) {
  // At this point only the embedded copy exists, so the popup falls back to it. The next write
  // adds the unpacked copy, which then wins.
  writeText("app:/assets/KO/ui/1280x720/popup.json", R"({"id": "embedded"})");
  EXPECT_EQ((*UILayoutParser::getPopupLayoutJson("popup.json"))["id"], "embedded");
  writeText(PathManager::DOWNLOAD_ASSET_PATH + "ui/popup.json", R"({"id": "unpacked"})");
  EXPECT_EQ((*UILayoutParser::getPopupLayoutJson("popup.json"))["id"], "unpacked");
  EXPECT_EQ((*UILayoutParser::getPopupLayoutJson("popup.json", true))["id"], "embedded");
  writeText(PathManager::DOWNLOAD_ASSET_PATH + "ui/popup.json", R"({"id": "changed"})");
  EXPECT_EQ((*UILayoutParser::getPopupLayoutJson("popup.json"))["id"], "changed") << "popups read afresh";

  const std::string path = UILayoutParser::unpackedFolder() + "popup.json";
  const auto cached = UILayoutParser::getLayoutJson(path);
  writeText(path, R"({"id": "later"})");
  // The pointers are compared, so this is the same object and not an equal copy. Code that altered
  // the returned tree would alter it for later readers of the same path.
  EXPECT_EQ(UILayoutParser::getLayoutJson(path), cached) << "the cache gives the same tree again";
  // Passing false goes past the cache and picks up the file as it is now.
  EXPECT_EQ((*UILayoutParser::getLayoutJson(path, false))["id"], "later");
  EXPECT_EQ(UILayoutParser::getLayoutJson(UILayoutParser::unpackedFolder() + "none.json"), nullptr);
  EXPECT_EQ(UILayoutParser::parse(UILayoutParser::unpackedFolder() + "none.json"), nullptr);
}

}  // namespace
}  // namespace velku
