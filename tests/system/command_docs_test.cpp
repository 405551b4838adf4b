// The manual page and the bash completion that the build makes from the command line's
// definition: the page shows every option of every command, the usage texts name them
// too, and the completion offers what each word can be.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <string>

#include "app/screen_registry.h"
#include "cli/command_line_definition.h"
#include "goldfinch_process.h"

namespace {

using goldfinch::CommandLine;

struct Shell {
  int exit_code;
  std::string out;
};

Shell RunBash(const QString& script) {
  QProcess bash;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("MANWIDTH", "200");
  bash.setProcessEnvironment(environment);
  bash.start("bash", {"-c", script});
  bash.waitForFinished(60000);
  return {bash.exitStatus() == QProcess::NormalExit ? bash.exitCode() : -1,
          bash.readAllStandardOutput().toStdString() + bash.readAllStandardError().toStdString()};
}

// Every option of a command by the name a reader looks for: Qt's with one dash.
std::vector<std::string> DocumentedNames(const CLI::App& command) {
  std::vector<std::string> names;
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_positional()) {
      names.push_back(option->get_name());
    } else if (option->get_group() == goldfinch::kQtOptionsGroup) {
      names.push_back(option->get_name().substr(1));
    } else {
      names.push_back(option->get_name());
    }
  }
  return names;
}

TEST(ManualPage, ShowsEveryOptionOfEveryCommand) {
  const Shell man = RunBash("man -l '" GOLDFINCH_MANUAL_PAGE "'");
  ASSERT_EQ(man.exit_code, 0) << man.out;
  const CommandLine line(goldfinch::ProgramScreens());
  std::vector<const CLI::App*> commands = {&line.program};
  for (const CLI::App* command : line.program.get_subcommands({})) commands.push_back(command);
  for (const CLI::App* command : commands) {
    const std::string heading = command == &line.program ? "OPTIONS" : "COMMAND " + command->get_name();
    // Each name in its command's section, which follows the sections before it.
    const std::size_t section = man.out.find("\n" + heading + "\n");
    ASSERT_NE(section, std::string::npos) << heading;
    for (const std::string& name : DocumentedNames(*command)) {
      SCOPED_TRACE(heading + ": " + name);
      EXPECT_NE(man.out.find(name, section), std::string::npos);
    }
  }
  for (const char* part : {"SYNOPSIS", "EXIT STATUS", "QT OPTIONS", "GOLDFINCH_DATA_DIR"}) {
    EXPECT_NE(man.out.find(part), std::string::npos) << part;
  }
}

TEST(UsageText, NamesEveryOptionOfEachCommand) {
  const CommandLine line(goldfinch::ProgramScreens());
  for (const CLI::App* command : line.program.get_subcommands({})) {
    const goldfinch::Outcome help = goldfinch::RunGoldfinch({QString::fromStdString(command->get_name()), "--help"});
    ASSERT_EQ(help.exit_code, 0);
    for (const std::string& name : DocumentedNames(*command)) {
      SCOPED_TRACE(command->get_name() + ": " + name);
      EXPECT_TRUE(help.out.contains(name.c_str()));
      if (command->get_name() != "help") {
        EXPECT_TRUE(help.out.contains("Exit status: 0 done, 1 a file refused or a failure, 2 a usage error."));
      }
    }
  }
}

TEST(BashCompletion, IsFoundAfterSourcing) {
  const Shell found = RunBash("source '" GOLDFINCH_COMPLETION "' && complete -p goldfinch");
  EXPECT_EQ(found.exit_code, 0) << found.out;
  EXPECT_EQ(found.out, "complete -F _goldfinch goldfinch\n");
}

// What the completion offers for the line typed so far (the cursor at its end).
TEST(BashCompletion, OffersWhatEachWordCanBe) {
  const struct {
    const char* typed;
    std::string offered;  // the words offered, in order, each followed by a blank
  } cases[] = {
      {"goldfinch ", "render report export import help "},
      {"goldfinch re", "render report "},
      {"goldfinch render freq", "frequency "},
      {"goldfinch render chart", "chart-date chart "},
      {"goldfinch render dialog:Ab", "About "},  // bash replaces what follows the colon
      {"goldfinch render main --f", "--format "},
      {"goldfinch render main --format ", "ops png "},
      {"goldfinch report --format j", "json "},
      {"goldfinch report --history --f", ""},  // a value is due, not an option
      {"goldfinch render main --number ", ""},
      {"goldfinch render main ", ""},
      {"goldfinch export --", "--output --help "},
      {"goldfinch import --", "--date-order --help "},
      {"goldfinch import x.csv --date-order ", "dmy mdy "},
      {"goldfinch help ", "render report export import help "},
      {"goldfinch -pla", "-platform -platformpluginpath -platformtheme "},
      {"goldfinch -platform offscreen re", "render report "},
      {"goldfinch --ver", "--version "},
      {"goldfinch -reverse re", "render report "},  // a flag takes no value
      {"goldfinch report --open --f", "--format "},
      {"goldfinch import " GOLDFINCH_TEST_DATA_DIR "/main.o", GOLDFINCH_TEST_DATA_DIR "/main.ops "},
      {"goldfinch render main --output " GOLDFINCH_TEST_DATA_DIR "/overdue.", GOLDFINCH_TEST_DATA_DIR "/overdue.ops "},
      {"goldfinch -stylesheet " GOLDFINCH_TEST_DATA_DIR "/dia", GOLDFINCH_TEST_DATA_DIR "/dialogs.ops "},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.typed);
    const Shell offered =
        RunBash(QString("source '" GOLDFINCH_COMPLETION "'; COMP_LINE='%1'; COMP_POINT=${#COMP_LINE}; "
                        "_goldfinch; for w in \"${COMPREPLY[@]}\"; do printf '%s ' \"$w\"; done")
                    .arg(test.typed));
    EXPECT_EQ(offered.exit_code, 0);
    EXPECT_EQ(offered.out, test.offered);
  }
}

}  // namespace
