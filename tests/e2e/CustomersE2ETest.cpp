#include <algorithm>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

using nlohmann::json;
using velku::test::clockAt;
using velku::test::FIXED_CLOCK_MS;
using velku::test::GameRunner;
using velku::test::Picture;
using velku::test::printedSlots;
using velku::test::TO_PLAY;

// What the seeded drink game below pays: its customer orders strawberry milk, a drink of another
// base than the hot water chosen there, so one star.
constexpr long long DRINK_GOLD = 30;
constexpr int STAND_PIECES = 600;

// The counts of each `print figures`: figures on the map and hidden ones, with the seated count.
struct Figures {
  int count = 0, hidden = 0;
  std::vector<std::string> lines;
};

std::vector<Figures> printedFigures(const std::string& out) {
  std::istringstream in(out);
  std::string line;
  std::vector<Figures> found;
  while (std::getline(in, line)) {
    if (line.rfind("figures ", 0) == 0) {
      Figures next;
      std::istringstream head(line);
      std::string word, hiddenWord;
      head >> word >> next.count >> hiddenWord >> next.hidden;
      found.push_back(next);
    } else if (line.rfind("figure ", 0) == 0 && !found.empty()) {
      found.back().lines.push_back(line);
    }
  }
  return found;
}

// The gold of each `print slot item`.
std::vector<long long> printedGold(const std::string& out) {
  std::vector<long long> found;
  // The slot holds each stocked code with its count; none of a code is no entry.
  for (const json& items : printedSlots(out, "item"))
    found.push_back(items.is_object() ? items.value("MN00001", 0LL) : -1);
  return found;
}

// A first run makes the save; it then holds a bakery past the tutorial with a selling stand.
void saveBakeryWithASellingStand(GameRunner& game) {
  velku::test::startReturningPlayer(game, FIXED_CLOCK_MS, [](json& save) {
    // 600 pieces of 6 s: the stand sells for an hour, longer than any run here.
    const json stand = {{"pos", "(10,13)"}, {"state", "selling"}, {"startTime", FIXED_CLOCK_MS},
                        {"bread", "QXBREAD0022"}, {"btype", "bread"}, {"cnt", STAND_PIECES}};
    save["stand"] = {{"jx", "test"}, {"TG", "default_tdb"}, {"1", stand.dump()}, {"2", ""}};
  });
}

// The cells of the default bakery's chairs in a `print map`.
std::vector<std::string> chairCells(const std::string& out) {
  std::vector<std::string> cells;
  for (const auto& line : velku::test::linesStarting(out, "piece QXDECO0012 ")) {
    std::istringstream words(line);
    std::string piece, code, cell;
    words >> piece >> code >> cell;
    cells.push_back(cell);
  }
  return cells;
}

// Whether a figure of the print stands on one of the cells.
bool onACell(const Figures& print, const std::vector<std::string>& cells) {
  return std::any_of(print.lines.begin(), print.lines.end(), [&cells](const std::string& line) {
    std::istringstream words(line);
    std::string figure, code, type, cell;
    words >> figure >> code >> type >> cell;
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
  });
}

// Two minutes of visitors; then the first meal's plate, which waits on the one table, is cleared,
// and the next visitor sits down.
TEST(Customers, OverTwoMinutesVisitorsComeEverySixSecondsAndLeave) {
  constexpr int ARRIVAL_PRINTS = 24, SEATING_PRINTS = 15;
  GameRunner game;
  saveBakeryWithASellingStand(game);

  std::string script = std::string(TO_PLAY) + "print map\n";
  for (int i = 0; i < ARRIVAL_PRINTS; ++i) script += "wait 5\nprint figures\n";
  script += "wait-object table 60\ntap object table\n";
  for (int i = 0; i < SEATING_PRINTS; ++i)
    script += "wait 1\nprint figures\nshot " + game.file("seated" + std::to_string(i) + ".png").string() + "\n";
  // Seeded to repeat exactly; any seed passes.
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS), "VELKU_RANDOM_SEED=1");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto prints = printedFigures(run.out);
  ASSERT_EQ(prints.size(), std::size_t{ARRIVAL_PRINTS + SEATING_PRINTS}) << run.out;
  int most = 0;
  bool seen = false;
  for (const auto& print : prints) {
    most = std::max(most, print.count);
    EXPECT_LE(print.hidden, 1) << "hidden visitors leave the map";
    seen = seen || print.count - print.hidden > 0;
  }
  EXPECT_TRUE(seen) << run.out;
  EXPECT_GE(most, 3) << "one every 6 s while records are free";

  const auto chairs = chairCells(run.out);
  ASSERT_FALSE(chairs.empty()) << run.out;
  int seatedAt = -1;
  for (int i = 0; i < SEATING_PRINTS && seatedAt < 0; ++i)
    if (onACell(prints[ARRIVAL_PRINTS + i], chairs)) seatedAt = i;
  ASSERT_GE(seatedAt, 0) << "a visitor sits at the cleared table\n" << run.out;
  Picture seated(game.file("seated" + std::to_string(seatedAt) + ".png"));
  ASSERT_TRUE(seated.loaded());
  EXPECT_GT(seated.distinctColours(), 20);
}

// The stand's saved piece count of each `print slot stand`.
std::vector<int> printedStandPieces(const std::string& out) {
  std::vector<int> found;
  for (const json& slot : printedSlots(out, "stand")) {
    const json stand = slot.is_object() && slot.contains("1") ? json::parse(slot["1"].get<std::string>(), nullptr, false) : json();
    found.push_back(stand.is_object() ? stand.value("cnt", -1) : -1);
  }
  return found;
}

// The player keeps the one table clear, so that visitors keep sitting down, and serves the first
// take-out that shows; then sweeps a piece of trash that a visitor dropped on the street, off the
// screen until the camera is moved to it. Whatever the draws, some of sixty seatings bring both
// (one in ten visitors drops trash, about one in five asks for a take-out).
TEST(Customers, TakeOutsAndStreetTrashPayWhileThePlatesAreCleared) {
  constexpr int SEATINGS = 60;
  GameRunner game;
  saveBakeryWithASellingStand(game);
  std::string script = TO_PLAY;
  for (int i = 0; i < SEATINGS; ++i)
    script += "wait-object takeout,table 120\ntap object takeout,table\nwait 1.5\nprint slot item\nprint slot stand\n";
  script += "camera object trash\nwait 0.5\nshot trash.png\ntap object trash\nwait 1.5\nprint slot item\n";
  // Seeded to repeat exactly; any seed passes.
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS), "VELKU_RANDOM_SEED=1");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto gold = printedGold(run.out);
  const auto pieces = printedStandPieces(run.out);
  ASSERT_EQ(gold.size(), SEATINGS + 1u) << run.out;
  ASSERT_EQ(pieces.size(), SEATINGS + 0u) << run.out;
  int takeOuts = 0;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    if (pieces[i] != pieces[i - 1] - 1) continue;
    ++takeOuts;
    EXPECT_EQ(gold[i], gold[i - 1] + 10) << "a take-out pays and takes one piece from the stand";
  }
  EXPECT_GE(takeOuts, 1) << run.out;
  EXPECT_EQ(gold[SEATINGS], gold[SEATINGS - 1] + 10) << "the swept trash pays";
  Picture trash(game.file("trash.png"));
  EXPECT_TRUE(trash.loaded());
}

TEST(Customers, ATapWakesADozingSleepyCustomerForGold) {
  GameRunner game;
  saveBakeryWithASellingStand(game);
  const auto shot = game.file("dozing.png");
  const std::string script = std::string(TO_PLAY) + "print slot item\nwait-object sleepy 300\nprint figures\nshot " +
                             shot.string() + "\ntap object sleepy\nwait 1.5\nprint slot item\nwait 20\nprint figures\n";
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS), "VELKU_RANDOM_SEED=19");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto gold = printedGold(run.out);
  ASSERT_EQ(gold.size(), 2u) << run.out;
  EXPECT_EQ(gold[1], gold[0] + 100) << "the wake-up pays";
  const auto prints = printedFigures(run.out);
  ASSERT_EQ(prints.size(), 2u) << run.out;
  const auto dozing = [](const Figures& print) {
    return std::count_if(print.lines.begin(), print.lines.end(),
                         [](const std::string& line) { return line.find(" sleep ") != std::string::npos && line.find(" doze") != std::string::npos; });
  };
  EXPECT_EQ(dozing(prints[0]), 1) << run.out;
  EXPECT_EQ(dozing(prints[1]), 0) << "woken, it walks out";
  EXPECT_TRUE(std::filesystem::exists(shot));
}


TEST(Customers, ATapOnADrinkOrderPlaysTheDrinkGameAndPaysGold) {
  GameRunner game;
  saveBakeryWithASellingStand(game);
  const auto choice = game.file("drink_choice.png"), card = game.file("drink_card.png");
  // The bubble comes after the 1 s zoom and the 2 s camera move, the choice 3 s later; each popup
  // pops in for 0.5 s, and the card's three stars are through 2.7 s after it shows.
  const std::string script = std::string(TO_PLAY) + "print slot item\nwait-object drink 300\ntap object drink\nwait 6.8\nshot " +
                             choice.string() + "\ntap name materialHolder2\nwait 0.8\ntap name materialHolder2\nwait 3.2\nshot " +
                             card.string() + "\ntap 640 360\nwait 1\nprint slot item\nprint figures\n";
  const auto run = game.run(script, clockAt(FIXED_CLOCK_MS), "VELKU_RANDOM_SEED=1");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto gold = printedGold(run.out);
  ASSERT_EQ(gold.size(), 2u) << run.out;
  EXPECT_EQ(gold[1] - gold[0], DRINK_GOLD) << "hot water with black-tea leaves, judged against the order";
  EXPECT_TRUE(std::filesystem::exists(choice));
  EXPECT_TRUE(std::filesystem::exists(card));
}

}  // namespace
