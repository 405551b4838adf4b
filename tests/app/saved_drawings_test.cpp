// Every screen and sub-screen as `goldfinch render` draws it, against the reviewed ops
// files of tests/data/: one case for each line of tests/data/drawings.list, its output
// compared byte for byte with its file. scripts/render_drawings writes the files again.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/screen_registry.h"
#include "goldfinch_process.h"
#include "ops_expectations.h"

namespace goldfinch {
namespace {

struct SavedDrawing {
  std::string name;  // of its file, NAME.ops
  QStringList arguments;
};

// The lines of the list, each its file's name and then the render's arguments.
std::vector<SavedDrawing> ReadDrawingsList() {
  std::vector<SavedDrawing> drawings;
  std::ifstream list(GOLDFINCH_TEST_DATA_DIR "/drawings.list");
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    SavedDrawing drawing;
    fields >> drawing.name;
    for (std::string argument; fields >> argument;) drawing.arguments << QString::fromStdString(argument);
    drawings.push_back(drawing);
  }
  return drawings;
}

// Shown by its name in the messages of the cases, rather than as bytes.
void PrintTo(const SavedDrawing& drawing, std::ostream* out) { *out << drawing.name; }

class SavedDrawings : public testing::TestWithParam<SavedDrawing> {};

TEST_P(SavedDrawings, RenderDrawsItsFileByteForByte) {
  const SavedDrawing& drawing = GetParam();
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const Outcome run = RunGoldfinch(drawing.arguments, data.path(), GOLDFINCH_TEST_DATA_DIR);
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  ExpectSameOps(run.out.toStdString(), ReadTextFile(GOLDFINCH_TEST_DATA_DIR "/" + drawing.name + ".ops"),
                drawing.name + ".ops (" + drawing.arguments.join(' ').toStdString() + ")");
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SavedDrawings, testing::ValuesIn(ReadDrawingsList()),
                         [](const testing::TestParamInfo<SavedDrawing>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

// The list names every screen of the program's table, so that none is left without a file.
TEST(SavedDrawingsList, HoldsEveryScreen) {
  std::vector<std::string> screens;
  for (const SavedDrawing& drawing : ReadDrawingsList()) {
    ASSERT_GE(drawing.arguments.size(), 2) << drawing.name;
    screens.push_back(drawing.arguments[1].toStdString());
  }
  for (const ScreenInfo& screen : ProgramScreens()) {
    EXPECT_NE(std::find(screens.begin(), screens.end(), std::string(screen.name)), screens.end()) << screen.name;
  }
}

}  // namespace
}  // namespace goldfinch
