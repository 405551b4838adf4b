// The usage texts of `--help`, made from the command line's definition: a synopsis that
// names every option with its value, then each option with its description, wrapped to
// fit a terminal.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace goldfinch {

// Whether an option takes a value: false for a flag such as --help or --open.
bool TakesValue(const CLI::Option& option);

// The words of a command's synopsis, each kept on one line: "goldfinch render", "SCREEN",
// "[--history FILE]", ..., "[--click X,Y]...", "[--output FILE]".
std::vector<std::string> SynopsisItems(const CLI::App& command);

// `items` with a blank between them, wrapped as Wrapped wraps words.
std::string WrappedItems(const std::vector<std::string>& items, std::size_t width, std::size_t indent);

// `text` as lines of at most `width` columns that start at column `indent`: every line
// but the first begins with `indent` blanks, the first is where the caller has put it.
std::string Wrapped(const std::string& text, std::size_t width, std::size_t indent);

class UsageFormatter : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override;
  std::string make_usage(const CLI::App* app, std::string name) const override;
  std::string make_option(const CLI::Option* option, bool is_positional) const override;
  std::string make_option_opts(const CLI::Option* option) const override;
  std::string make_description(const CLI::App* app) const override;
  std::string make_subcommand(const CLI::App* command) const override;
};

}  // namespace goldfinch
