/*
 * Checks the text helpers for padded numbers, tag replacement and durations, the latter both on a
 * clock face and with Korean unit words. The unit words are looked up in the shared text table, so
 * the tests that need them run on a fixture that fills it first.
 */
#include <gtest/gtest.h>

#include "data/StringFormatter.h"
#include "data/TextDataManager.h"
#include "support/TestSupport.h"

namespace velku {
namespace {

TEST(StringFormatter, ZeroFillsToTheWidthWithoutCutting) {
  EXPECT_EQ(StringFormatter::IntegerStringfier(7, 3), "007");
  EXPECT_EQ(StringFormatter::IntegerStringfier(1234, 2), "1234");
  EXPECT_EQ(StringFormatter::IntegerStringfier(0, 0), "0");
}

TEST(StringFormatter, AppliesEachTagToItsFirstOccurrence) {
  // The second [name] stays as it is, the number 3 is written as text, and a tag that does not
  // occur in the text is ignored.
  EXPECT_EQ(StringFormatter::applyTags("[name]님 [name] [count]개", {{"name", "민지"}, {"count", 3}, {"absent", 1}}),
            "민지님 [name] 3개");
  EXPECT_EQ(StringFormatter::applyTags("no tags", nullptr), "no tags");
}

TEST(StringFormatter, FormatsDurationsOnAClockFace) {
  EXPECT_EQ(StringFormatter::formatTimeString(0), "00:00:00");
  EXPECT_EQ(StringFormatter::formatTimeString(59), "00:00:59");
  EXPECT_EQ(StringFormatter::formatTimeString(3661), "01:01:01");
  // Hours are not folded into days and may outgrow two digits: 360000 / 3600 = 100. Below,
  // fractions of a second are cut off and negative durations show as zero.
  EXPECT_EQ(StringFormatter::formatTimeString(360000), "100:00:00");
  EXPECT_EQ(StringFormatter::formatTimeString(59.9), "00:00:59");
  EXPECT_EQ(StringFormatter::formatTimeString(-5), "00:00:00");
}

class KorUnitFormat : public test::CleanStateTest {
 protected:
  void SetUp() override {
    test::CleanStateTest::SetUp();
    auto& texts = TextDataManager::getInstance();
    texts.setText("#UNIT_000001", "시간");
    texts.setText("#UNIT_000002", "분");
    texts.setText("#UNIT_000003", "초");
  }
};

TEST_F(KorUnitFormat, LeavesOutOnlyTheLeadingPartsBelowTheirUnit) {
  // Minutes and seconds stay as 00 once a larger unit leads. With 60 seconds the hours are left
  // out, and with 0 the seconds part still remains.
  EXPECT_EQ(StringFormatter::formatTimeStringWithKorUnit(3600), "01시간00분00초");
  EXPECT_EQ(StringFormatter::formatTimeStringWithKorUnit(3723), "01시간02분03초");
  EXPECT_EQ(StringFormatter::formatTimeStringWithKorUnit(60), "01분00초");
  EXPECT_EQ(StringFormatter::formatTimeStringWithKorUnit(7), "07초");
  EXPECT_EQ(StringFormatter::formatTimeStringWithKorUnit(0), "00초");
}

}  // namespace
}  // namespace velku
