// `goldfinch report` run as a user runs it: its JSON figures against a computation made
// here in the plainest way from the same draws, the text kept to 80 columns, the page
// needing no other file, and bad options and files refused in one line.
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "fixtures.h"
#include "goldfinch_process.h"
#include "history/history_csv.h"

namespace goldfinch {
namespace {

// The figures of the JSON report are computed again with direct loops over the draws and compared:
// ExpectPeriod takes one stretch of draws, ExpectAllDrawFigures the whole history. Draws run from
// oldest to newest, which both the periods, cut from the end, and the gaps rely on. The fixture
// gives each test a data folder of its own, where a run without --history reports on the built-in
// history. The remaining tests check the text, the README example, the effect of the seed, the
// HTML page and the refusals.
bool Holds(const Draw& draw, int n) { return std::find(draw.begin(), draw.end(), n) != draw.end(); }

// Checks one period of the report against the draws it should count.
void ExpectPeriod(const QJsonObject& period, const std::vector<Draw>& draws, const std::string& what) {
  // Indexed by the number itself, 1 to 40, with entry 0 unused; the JSON array starts at 0, hence
  // the n - 1 below.
  std::vector<int> counts(41, 0);
  for (const Draw& draw : draws) {
    for (int n : draw) ++counts[n];
  }
  EXPECT_EQ(period["draws"].toInt(), static_cast<int>(draws.size())) << what;
  const QJsonArray shown = period["counts"].toArray();
  // A failed ASSERT leaves only this function; the calling test goes on with the next period.
  ASSERT_EQ(shown.size(), 40) << what;
  for (int n = 1; n <= 40; ++n) EXPECT_EQ(shown[n - 1].toInt(), counts[n]) << what << " number " << n;

  // Each draw holds 6 of the 40 numbers, so 208 draws give each number 31.2 expected appearances
  // and 12 draws give 1.8.
  const double expected = draws.size() * 6.0 / 40;
  double chi_square = 0;
  for (int n = 1; n <= 40; ++n) chi_square += (counts[n] - expected) * (counts[n] - expected) / expected;
  // The six numbers of a draw differ, so the counts vary less than independent ones would. A count
  // over N draws has variance N * 0.15 * 0.85; divided by the expected N * 0.15 that is 0.85, and
  // over 40 numbers the plain sum averages 34. The factor brings it to 39, the mean of a
  // chi-squared variable with 39 degrees of freedom.
  chi_square *= 39.0 / 34.0;
  EXPECT_DOUBLE_EQ(period["expected"].toDouble(), expected) << what;
  EXPECT_NEAR(period["chi_square"].toDouble(), chi_square, 1e-9 * chi_square) << what;
  // The complement gives the upper tail directly; 1 minus the cdf would lose the digits of a very
  // small p-value.
  const double p = boost::math::cdf(boost::math::complement(boost::math::chi_squared(39), chi_square));
  EXPECT_NEAR(period["p_value"].toDouble(), p, 1e-12) << what;

  std::vector<int> by_count(40);
  std::iota(by_count.begin(), by_count.end(), 1);
  // Equal counts are ordered by the lower number, in both lists. That leaves no ties for std::sort
  // to place as it likes, and it is the order the report must show.
  std::sort(by_count.begin(), by_count.end(),
            [&](int a, int b) { return counts[a] != counts[b] ? counts[a] > counts[b] : a < b; });
  std::vector<int> by_rarity(40);
  std::iota(by_rarity.begin(), by_rarity.end(), 1);
  std::sort(by_rarity.begin(), by_rarity.end(),
            [&](int a, int b) { return counts[a] != counts[b] ? counts[a] < counts[b] : a < b; });
  // Five numbers and every one tied with the fifth.
  for (const auto& [key, order] : {std::pair{"hot", by_count}, std::pair{"cold", by_rarity}}) {
    std::vector<int> listed;
    for (int k = 0; k < 40; ++k) {
      // With counts 9, 8, 8, 7, 6, 6, 6, 5 in order, the fifth is 6, so the two that follow with 6
      // are listed too and the list has seven numbers.
      if (k < 5 || counts[order[k]] == counts[order[4]]) listed.push_back(order[k]);
    }
    const QJsonArray shown_list = period[key].toArray();
    ASSERT_EQ(shown_list.size(), static_cast<qsizetype>(listed.size())) << what << " " << key;
    for (std::size_t k = 0; k < listed.size(); ++k) EXPECT_EQ(shown_list[k].toInt(), listed[k]) << what << " " << key;
  }
}

// Checks the figures that cover the whole history: the ten pairs drawn together most often, and
// how long each number has stayed away.
void ExpectAllDrawFigures(const QJsonObject& report, const std::vector<Draw>& draws) {
  const int count = static_cast<int>(draws.size());
  EXPECT_EQ(report["draws"].toInt(), count);
  std::map<std::pair<int, int>, int> together;
  for (const Draw& draw : draws) {
    for (int a = 1; a <= 40; ++a) {
      // Adding even a zero creates the entry, so all 780 pairs are in the map, those never drawn
      // together included.
      for (int b = a + 1; b <= 40; ++b) together[{a, b}] += Holds(draw, a) && Holds(draw, b);
    }
  }
  std::vector<std::pair<std::pair<int, int>, int>> pairs(together.begin(), together.end());
  // The map yields pairs in ascending order and a stable sort keeps that order among equal counts,
  // so of two tied pairs the one with the lower numbers comes first. This decides which pairs make
  // the last places of the ten.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  const QJsonArray shown_pairs = report["pairs"].toArray();
  ASSERT_EQ(shown_pairs.size(), 10);
  for (int k = 0; k < 10; ++k) {
    const QJsonObject pair = shown_pairs[k].toObject();
    EXPECT_EQ(pair["numbers"].toArray()[0].toInt(), pairs[k].first.first) << k;
    EXPECT_EQ(pair["numbers"].toArray()[1].toInt(), pairs[k].first.second) << k;
    EXPECT_EQ(pair["count"].toInt(), pairs[k].second) << k;
  }
  // A given pair is in a draw with probability 6 * 5 / (40 * 39), which is 30/1560 or 1 in 52: 208
  // draws expect it 4 times.
  EXPECT_DOUBLE_EQ(report["pair_expected"].toDouble(), count * 30.0 / 1560);

  const QJsonArray gaps = report["gaps"].toArray();
  ASSERT_EQ(gaps.size(), 40);
  for (int n = 1; n <= 40; ++n) {
    int run = 0;
    int longest = 0;
    for (const Draw& draw : draws) {
      // The run counts the draws since the number last came up. Drawn, missed, missed, drawn,
      // missed gives a longest gap of 2 and a current one of 1. The stretches before the first
      // appearance and after the last count as gaps too, so a number never drawn has both equal to
      // the number of draws.
      run = Holds(draw, n) ? 0 : run + 1;
      longest = std::max(longest, run);
    }
    const QJsonObject gap = gaps[n - 1].toObject();
    EXPECT_EQ(gap["number"].toInt(), n);
    EXPECT_EQ(gap["current"].toInt(), run) << n;
    EXPECT_EQ(gap["longest"].toInt(), longest) << n;
  }
}

class ReportCommand : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(data_.isValid()); }

  // The path is the same at each call, so a second history in one test replaces the first. The
  // file is closed, and its bytes flushed, when the function returns, before the program is
  // started on it.
  QString WriteHistory(const std::vector<Draw>& draws) {
    const QString path = data_.filePath("history.csv");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(HistoryCsvText(draws)));
    return path;
  }

  // A failed run or unreadable JSON is recorded but does not stop the test; the result is then an
  // empty object, which the callers' checks of array sizes catch.
  QJsonObject JsonReport(const QStringList& arguments) {
    const Outcome run = RunGoldfinch(QStringList{"report", "--format", "json"} + arguments, data_.path());
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
  }

  QTemporaryDir data_;
};

TEST_F(ReportCommand, JsonFiguresEqualAPlainComputationFromTheSameDraws) {
  const struct {
    const char* what;
    std::vector<Draw> draws;
  } histories[] = {{"the shipped history", ShippedDraws()}, {"a random history", RandomHistory(1500, 99)}};
  for (const auto& history : histories) {
    SCOPED_TRACE(history.what);
    // The shipped draws are reported without --history, so the built-in history itself is tested;
    // the random ones go through a CSV file.
    const QJsonObject report =
        history.draws == ShippedDraws() ? JsonReport({}) : JsonReport({"--history", WriteHistory(history.draws)});
    const QJsonArray periods = report["periods"].toArray();
    ASSERT_EQ(periods.size(), 6);
    const char* names[] = {"Past 2 Years", "Past Year", "Past 6 Months", "Past 3 Months", "Past 6 Weeks", "All Draws"};
    // Lengths are in draws, at two a week: 104 for a year, 26 for three months, 12 for six weeks.
    // The sixth period has no entry because it takes the whole history.
    const int lengths[] = {208, 104, 52, 26, 12};
    for (int p = 0; p < 6; ++p) {
      const QJsonObject period = periods[p].toObject();
      EXPECT_EQ(period["name"].toString().toStdString(), names[p]);
      // Every period ends at the newest draw, so the shorter ones lie within the longer. The
      // history must have at least 208 draws for the longest cut to stay inside it.
      const std::vector<Draw> counted =
          p < 5 ? std::vector<Draw>(history.draws.end() - lengths[p], history.draws.end()) : history.draws;
      ExpectPeriod(period, counted, names[p]);
    }
    ExpectAllDrawFigures(report, history.draws);
  }
}

TEST_F(ReportCommand, TextFitsATerminalAndSaysWhatThePValuesMean) {
  const Outcome run = RunGoldfinch({"report"}, data_.path());
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  // size() counts bytes, so a character outside ASCII would take more than one of the 80.
  for (const QByteArray& line : run.out.split('\n')) EXPECT_LE(line.size(), 80) << line.toStdString();
  const std::string text = run.out.toStdString();
  EXPECT_NE(text.find("955 draws, from Saturday September 14, 1985 to Wednesday February 26, 1997."),
            std::string::npos);
  // simplified() turns each run of spaces and line ends into one space, so a sentence is found
  // wherever the text wraps.
  const std::string flat = run.out.simplified().toStdString();  // sentences across lines
  EXPECT_NE(flat.find("Past 2 Years (uneven counts): these draws do not show it (adjusted p = 1.00; raw 0.70)."),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("can happen by chance"), std::string::npos);
  EXPECT_NE(text.find("allows for all 19 questions"), std::string::npos);
  // Each section in its place: the battery and the walk after the fairness of the counts.
  const std::size_t fair = text.find("\nIS THE DRAW FAIR?\n");
  const std::size_t battery = text.find("\nARE THE DRAWS INDEPENDENT AND EVEN?\n");
  const std::size_t walk = text.find("\nDOES ANY WAY OF PICKING HELP?\n");
  // Checking the last heading is enough: find gives npos, the largest value, for a missing one, so
  // the comparisons below fail if either of the others is absent. The line ends in the searched
  // text make each heading a line of its own.
  ASSERT_NE(walk, std::string::npos);
  EXPECT_LT(fair, battery);
  EXPECT_LT(battery, walk);
  // The text stops before the figure: the verdict is held fixed here, the p-value is not.
  EXPECT_NE(flat.find("repeats (too many or too few repeats): these draws do not show it (adjusted p = "),
            std::string::npos);
  EXPECT_NE(flat.find("Allowing for all 19 questions, these draws do not show that it does better than chance"),
            std::string::npos)
      << text;
  EXPECT_NE(flat.find("With 955 draws, only a number drawn about 50% more often than the others would show up four "
                      "times in five; a smaller bias would most likely go unseen."),
            std::string::npos);
}

// The README shows the beginning of the text report of the built-in history; it must be
// what the program prints, line for line.
TEST_F(ReportCommand, ReadmeExampleIsWhatTheProgramPrints) {
  QFile readme(QStringLiteral(GOLDFINCH_TEST_DATA_DIR "/../../README.md"));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = readme.readAll().split('\n');
  const QByteArray lead = "The beginning of the text report for the built-in history:";
  // The lead must match a whole line, apart from white space at its ends; a reworded README fails
  // at the next check rather than passing with nothing compared.
  auto line = std::find_if(lines.begin(), lines.end(), [&](const QByteArray& l) { return l.trimmed() == lead; });
  ASSERT_NE(line, lines.end());
  // The indented block after the blank line that follows the lead, to the next line of prose.
  QByteArray example;
  for (line += 2; line != lines.end() && (line->isEmpty() || line->startsWith("    ")); ++line) {
    // The four spaces of the indent are dropped; an empty line stays empty.
    example += line->mid(4) + "\n";
  }
  while (example.endsWith("\n\n")) example.chop(1);
  // An empty example would equal the first zero bytes of any report, so a block of real length is
  // required.
  ASSERT_GT(example.count('\n'), 20);
  const Outcome run = RunGoldfinch({"report"}, data_.path());
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.left(example.size()).toStdString(), example.toStdString());
}

// The walk needs 208 earlier draws for each draw it judges, so it could begin only with the 209th.
// Without it the report counts 14 questions instead of the 19 of the full history.
TEST_F(ReportCommand, TextOfAHistoryTooShortForTheWalkSaysSo) {
  // 208 draws, the fewest a history holds: no draw has two years before it.
  const Outcome run =
      RunGoldfinch({"report", "--simulations", "100", "--history", WriteHistory(RandomHistory(208, 4))}, data_.path());
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  const QByteArray flat = run.out.simplified();
  EXPECT_TRUE(flat.contains("The history has 208 draws; the walk through it needs at least 209"))
      << run.out.toStdString();
  EXPECT_TRUE(flat.contains("allows for all 14 questions"));
}

TEST_F(ReportCommand, TheSameSeedGivesTheSameReportAndAnotherSeedAnother) {
  const QString history = WriteHistory(RandomHistory(400, 5));
  auto report = [&](const char* seed) {
    const Outcome run = RunGoldfinch(
        {"report", "--format", "json", "--simulations", "300", "--seed", seed, "--history", history}, data_.path());
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    return run.out;
  };
  const QByteArray first = report("17");
  // The raw output is compared, so the order of the fields and the digits printed must repeat too.
  EXPECT_EQ(report("17"), first);
  const QJsonObject one = QJsonDocument::fromJson(first).object();
  const QJsonObject other = QJsonDocument::fromJson(report("18")).object();
  EXPECT_EQ(one["seed"].toInteger(), 17);
  EXPECT_EQ(one["simulations"].toInt(), 300);
  // The random way's picks and the simulated p-values move with the seed.
  EXPECT_NE(one["backtest"]["strategies"][5]["hits"], other["backtest"]["strategies"][5]["hits"]);
  // A missing entry would read as undefined in both reports and compare equal, so this also shows
  // that the entry is there.
  EXPECT_NE(one["tests"][5]["p_value"], other["tests"][5]["p_value"]);
  // The rest does not.
  EXPECT_EQ(one["tests"][0], other["tests"][0]);
  EXPECT_EQ(one["backtest"]["strategies"][0], other["backtest"]["strategies"][0]);
}

TEST_F(ReportCommand, PageNeedsNoOtherFile) {
  const QString page = data_.filePath("report.html");
  const Outcome run = RunGoldfinch({"report", "--format", "html", "--output", page}, data_.path());
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  const QString html = QString::fromUtf8(ReadFile(page));
  // Six charts of counts and six of the ways of picking' hits, each a PNG inside the
  // page; nothing is fetched from elsewhere.
  EXPECT_EQ(html.count(QStringLiteral("src=\"data:image/png;base64,")), 12);
  EXPECT_TRUE(html.contains(QStringLiteral("<h2>Does any way of picking help?</h2>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<h2>Are the draws independent and even?</h2>")));
  // The lookahead lets through only values that begin with "data:"; src="chart.png" or a link to a
  // style sheet would match and fail the test.
  EXPECT_FALSE(html.contains(QRegularExpression(QStringLiteral("(src|href)=\"(?!data:)"))));
  EXPECT_FALSE(html.contains(QStringLiteral("<script")));
  // The charts of the counts at the screens' size, the hit charts at half of it.
  std::map<std::pair<int, int>, int> sizes;
  // Captures the text between "base64," and the closing quote, which is the encoded image alone.
  QRegularExpressionMatchIterator charts =
      QRegularExpression(QStringLiteral("base64,([A-Za-z0-9+/=]+)\"")).globalMatch(html);
  while (charts.hasNext()) {
    const QImage chart = QImage::fromData(QByteArray::fromBase64(charts.next().captured(1).toLatin1()), "PNG");
    ++sizes[{chart.width(), chart.height()}];
  }
  // The whole map is compared, so one chart of another size fails as a further entry, and data
  // that does not decode as PNG shows up as size 0 by 0.
  EXPECT_EQ(sizes, (std::map<std::pair<int, int>, int>{{{320, 180}, 6}, {{640, 440}, 6}}));
}

TEST_F(ReportCommand, BadOptionsAndFilesAreRefusedInOneLine) {
  const QString garbage = data_.filePath("garbage.txt");
  {
    // The inner block closes the file, so its line is on disk before the program reads it.
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("garbage\n");
  }
  // The second field is what the message must mention: the option at fault or, for the garbage
  // file, the line. 99 is one below the 100 simulations another test runs with. 9007199254740992
  // is 2 to the power 53, from where a double, the usual form of a JSON number, no longer tells
  // neighbouring integers apart.
  const struct {
    QStringList arguments;
    const char* names;
    int status;  // 2 a usage error, 1 a file refused
  } cases[] = {
      {{"report", "--format", "pdf"}, "--format", 2},
      {{"report", "--format"}, "--format", 2},
      {{"report", "--colour", "red"}, "--colour", 2},
      {{"report", "--date-order", "ymd"}, "--date-order", 2},
      {{"report", "--history", data_.filePath("missing.csv")}, "--history", 1},
      {{"report", "--history", garbage}, "line 1", 1},
      {{"report", "--simulations", "99"}, "--simulations", 2},
      {{"report", "--simulations", "1000001"}, "--simulations", 2},
      {{"report", "--simulations", "5e3"}, "--simulations", 2},
      {{"report", "--simulations", ""}, "--simulations", 2},
      {{"report", "--simulations"}, "--simulations", 2},
      {{"report", "--seed", "-1"}, "--seed", 2},
      {{"report", "--seed", "9007199254740992"}, "--seed", 2},
      {{"report", "--seed", "seven"}, "--seed", 2},
  };
  for (const auto& test : cases) {
    const Outcome run = RunGoldfinch(test.arguments, data_.path());
    const std::string what = test.arguments.join(' ').toStdString();
    EXPECT_EQ(run.exit_code, test.status) << what;
    // Standard output stays empty on a refusal, so a script that redirects it does not get half a
    // report.
    EXPECT_TRUE(run.out.isEmpty()) << what;
    EXPECT_EQ(run.err.count('\n'), 1) << what << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(test.names)) << what << ": " << run.err.toStdString();
  }
}

}  // namespace
}  // namespace goldfinch
