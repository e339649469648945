/*
 * Feeds malformed JSON tables to the data managers and checks that they fall back to defaults or
 * empty lists. The fixture collects log messages of Warning level and above, and the tests end by
 * comparing how many arrived, so a fault that is swallowed silently breaks them too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ItemDataManager.h"
#include "data/LevelTableManager.h"
#include "data/UserTitleDataManager.h"
#include "game/data/DataFixtures.h"
#include "platform/core/Logger.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

using nlohmann::json;

class BadTableInput : public test::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::Logger::setSink([this](platform::LogLevel level, std::string_view, std::string_view message) {
      if (level >= platform::LogLevel::Warning) lines.emplace_back(message);
    });
  }
  std::vector<std::string> lines;
};

TEST_F(BadTableInput, MistypedFieldsTakeTheirDefaultAndAreLogged) {
  // The text "4" is accepted as a number and comes back through buildExp(), so only "soon" and the
  // array are logged.
  test::loadItemTable({{"MaterialOrder", {{{"code", "QXMETL0001"}, {"buildTime", "soon"}, {"outcome", json::array()}, {"sellExp", "4"}}}}});
  auto order = ItemDataManager::getInstance().materials().at(0);
  EXPECT_EQ(order->buildTime(), 0);
  EXPECT_EQ(order->outcome(), 0);
  EXPECT_EQ(order->buildExp(), 4);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(BadTableInput, TablesOfTheWrongShapeLoadAsEmpty) {
  ItemDataManager& items = ItemDataManager::getInstance();
  items.loadFromJson(json::array());
  items.loadDecoItemFromJson({{"Data", 1}});
  items.loadBreadFromJson({{"Bread", "none"}});
  items.loadIABFromJson("text");
  LevelTableManager::getInstance().loadFromJson(json::object());
  UserTitleDataManager::getInstance().loadFromJson(nullptr);
  EXPECT_TRUE(items.items().empty());
  EXPECT_EQ(LevelTableManager::getInstance().calcLevel(1000), 1);
  EXPECT_EQ(LevelTableManager::getInstance().currentExpRatio(1000), 1);
  // Six loads give seven messages, so the total is not one per table; it shifts when a loader
  // reports in more or less detail.
  EXPECT_EQ(lines.size(), 7u);
}

TEST_F(BadTableInput, RowsWithoutACodeAreSkipped) {
  // The two bad rows cost one message each and do not stop the good row after them from loading.
  test::loadItemTable({{"Extension", {{{"name", "확장 8"}}, "not a row", {{"code", "QXEXTEND0001"}}}}});
  EXPECT_EQ(ItemDataManager::getInstance().extensions().size(), 1u);
  EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace velku
