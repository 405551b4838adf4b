// Manual page and completion script from the CLI11 definition.
#include "cli/command_docs.h"

#include "cli/command_usage.h"

namespace goldfinch {

namespace {

// Text safe in man(7) markup: backslashes and hyphens escaped, no line that begins with
// a control character.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      // A bare hyphen may be set as a typographic one; the escaped form stays a plain minus, so
      // options can be searched for and copied from the page.
      out += "\\-";
    } else {
      out += c;
    }
  }
  // The mark \& has no width. It moves the dot or quote away from the start of the line, where
  // roff would read the line as a request and not print it.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

std::string OptionEntry(const CLI::Option& option, const std::string& name) {
  // After .TP the next line is the hanging tag, here the name in bold, and the line after it is
  // the indented text. The line breaks in this entry are therefore part of its layout.
  std::string entry = ".TP\n\\fB" + Roff(name) + "\\fR";
  // A positional's name already stands for its value, so only a named option is followed by its
  // type in italics.
  if (TakesValue(option) && !option.get_positional()) {
    entry += " \\fI" + Roff(option.get_type_name()) + "\\fR";
  }
  return entry + "\n" + Roff(option.get_description()) + "\n";
}

// Positionals come first and only with the group "Options". ManualPage calls this twice for the
// program, the second time for Qt's group, and the condition keeps positionals from being listed
// again there.
std::string OptionEntries(const CLI::App& command, const std::string& group) {
  std::string entries;
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_positional() && group == "Options") {
      entries += OptionEntry(*option, option->get_name());
    }
  }
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_positional() || option->get_group() != group) continue;
    const bool qt = group != "Options";
    // For Qt's options the long name loses one of its two dashes, "--style" becoming "-style", the
    // way Qt's own are usually written. The others are listed with all their names, short and
    // long.
    entries += OptionEntry(*option, qt ? option->get_name().substr(1) : option->get_name(false, true));
  }
  return entries;
}

std::string SynopsisLine(const CLI::App& command) {
  std::string line;
  for (const std::string& item : SynopsisItems(command)) line += (line.empty() ? "" : " ") + item;
  // Escaping follows the joining, so that Roff checks the start of the whole line. The .br ends
  // the line even in the command sections, where text is filled; only the SYNOPSIS section stands
  // between .nf and .fi.
  return Roff(line) + "\n.br\n";
}

}  // namespace

std::string ManualPage(const CommandLine& line) {
  std::string page = ".TH GOLDFINCH 1 \"\" \"goldfinch " GOLDFINCH_VERSION "\" \"User Commands\"\n";
  std::string name = line.program.get_description();
  // Tools such as whatis read the NAME section as a name, a dash and a short phrase, which by
  // custom has no full stop.
  if (name.ends_with('.')) name.pop_back();
  page += ".SH NAME\ngoldfinch \\- " + Roff(name) + "\n";
  page += ".SH SYNOPSIS\n.nf\ngoldfinch [Qt's options]\n";
  // The empty filter asks for every subcommand defined; get_subcommands without an argument would
  // give only those parsed, and none need be parsed when the page is made.
  for (const CLI::App* command : line.program.get_subcommands({})) page += SynopsisLine(*command);
  page += "goldfinch \\-\\-help | \\-\\-version\n.fi\n";
  page +=
      ".SH DESCRIPTION\n"
      "Without a command, goldfinch opens the analyser's window: frequency, regression and "
      "\\(aqOVERDUE\\(aq charts and more over the history of every draw since 1985. Every draw "
      "entered is saved at once to history.dat in the data folder. The commands work without a "
      "window or a display.\n";
  page += ".SH OPTIONS\n" + OptionEntries(line.program, "Options");
  for (const CLI::App* command : line.program.get_subcommands({})) {
    page += ".SH COMMAND " + Roff(command->get_name()) + "\n" + SynopsisLine(*command) + ".PP\n" +
            Roff(command->get_description()) + "\n" + OptionEntries(*command, "Options");
  }
  page +=
      ".SH QT OPTIONS\nQt's own options start the window as they do for any Qt program, with one dash or "
      "two; they do not go with a command.\n" +
      OptionEntries(line.program, kQtOptionsGroup);
  page += ".SH EXIT STATUS\n0 done, 1 a file refused or a failure, 2 a usage error.\n";
  page +=
      ".SH ENVIRONMENT\n.TP\n.B GOLDFINCH_DATA_DIR\nThe data folder, instead of "
      "\\(ti/.local/share/goldfinch.\n";
  page +=
      ".SH FILES\n.TP\n.I \\(ti/.local/share/goldfinch/history.dat\nThe saved history; an import keeps "
      "the one it replaces as history.dat.bak.\n";
  return page;
}

// One pass over the program and its commands collects the case branches of the script, which are
// then set between its fixed parts. The keys built here must match the shell's `$command` and
// `$prev` to the letter.
std::string BashCompletion(const CommandLine& line) {
  std::string values;         // case patterns "COMMAND OPTION") ... for the value after an option
  std::string options;        // case patterns COMMAND) ... for a word that begins with a dash
  std::string positionals;    // case patterns COMMAND) ... for the first other word
  std::string value_options;  // every option that takes a value, to skip its value
  auto complete_value = [&](const CLI::Option& option) -> std::string {
    if (line.file_values.contains(&option)) return "_goldfinch_files";
    if (auto words = line.value_words.find(&option); words != line.value_words.end()) {
      std::string list;
      // The list stands in single quotes in the script and compgen splits it at blanks, so a word
      // here may hold neither a quote nor a blank.
      for (const std::string& word : words->second) list += (list.empty() ? "" : " ") + word;
      return "_goldfinch_words '" + list + "'";
    }
    return ":";  // a number or a free text: nothing to offer
  };
  std::vector<const CLI::App*> commands = {&line.program};
  for (const CLI::App* command : line.program.get_subcommands({})) commands.push_back(command);
  for (const CLI::App* command : commands) {
    // The program itself has the empty key, since the script's `command` is empty until a command
    // is typed. Its patterns for values thus begin with a blank, as in ' --style'.
    const std::string key = command == &line.program ? "" : command->get_name();
    std::string names;
    for (const CLI::Option* option : command->get_options()) {
      if (option->get_positional()) {
        positionals += "    '" + key + "') " + complete_value(*option) + " ;;\n";
        continue;
      }
      const bool qt = option->get_group() == kQtOptionsGroup;
      for (const std::string& long_name : option->get_lnames()) {
        const std::string name = (qt ? "-" : "--") + long_name;
        names += (names.empty() ? "" : " ") + name;
        if (!TakesValue(*option)) continue;
        // Qt takes one dash or two, so its options get both patterns: for "style" in the program,
        // ' -style'|' --style'.
        const std::string patterns =
            qt ? "'" + key + " " + name + "'|'" + key + " -" + name + "'" : "'" + key + " " + name + "'";
        // The return ends the completion here, so that the place of a value is not also offered
        // options or positionals.
        values += "    " + patterns + ") " + complete_value(*option) + "; return ;;\n";
        // Each name has a blank before it because the script looks for the word with a blank on
        // both sides; otherwise an option could match as part of a longer one.
        value_options += (qt ? " " + name + " -" + name : " " + name);
      }
    }
    options += "    '" + key + "') _goldfinch_words '" + names + "' ;;\n";
  }
  std::string command_names;
  for (const std::string& name : line.CommandNames()) command_names += (command_names.empty() ? "" : " ") + name;
  // With no command typed yet, the first word without a dash is completed from the names of the
  // commands.
  positionals += "    '') _goldfinch_words '" + command_names + "' ;;\n";

  // The loop in the script reads the words before the cursor. An option that takes a value sets
  // skip, so its value counts neither as the command nor as an argument. If skip is still set at
  // the end, the cursor stands at that value and prev names the option; otherwise prev is emptied
  // and no value branch matches. Then come options for a dash, else the first positional. For
  // "dialog:NA" the colon step cuts "dialog:" from each reply, as bash keeps that part of the
  // word.
  return "# bash completion for goldfinch, made from the program's command line definition.\n"
         "_goldfinch_words() { local IFS=$' \\t\\n'; COMPREPLY+=($(compgen -W \"$1\" -- \"$cur\")); }\n"
         "_goldfinch_files() {\n"
         "  compopt -o filenames 2>/dev/null\n"
         "  local IFS=$'\\n'; COMPREPLY+=($(compgen -f -- \"$cur\"))\n"
         "}\n"
         "_goldfinch() {\n"
         "  # The words up to the cursor, read from the line itself so that a colon (dialog:NAME)\n"
         "  # does not split a word.\n"
         "  local line=${COMP_LINE:0:COMP_POINT} cur='' command='' prev='' given=0 skip=0 word\n"
         "  local -a words\n"
         "  read -ra words <<< \"$line\"\n"
         "  if [[ $line != *[[:space:]] ]]; then cur=${words[-1]}; unset 'words[-1]'; fi\n"
         "  for word in \"${words[@]:1}\"; do\n"
         "    prev=$word\n"
         "    if ((skip)); then skip=0; continue; fi\n"
         "    case \" " +
         value_options +
         " \" in *\" $word \"*) skip=1; continue ;; esac\n"
         "    [[ $word == -* ]] && continue\n"
         "    if [[ -z $command ]]; then command=$word; else given=$((given + 1)); fi\n"
         "  done\n"
         "  ((skip)) || prev=''\n"
         "  COMPREPLY=()\n"
         "  case \"$command $prev\" in\n" +
         values +
         "  esac\n"
         "  if [[ $cur == -* ]]; then\n"
         "    case $command in\n" +
         options +
         "  esac\n"
         "  elif ((given == 0)); then\n"
         "    case $command in\n" +
         positionals +
         "  esac\n"
         "  fi\n"
         "  # Bash replaces only what follows the last colon of the word.\n"
         "  if [[ $cur == *:* && $COMP_WORDBREAKS == *:* ]]; then\n"
         "    local colon=${cur%\"${cur##*:}\"} i\n"
         "    for i in \"${!COMPREPLY[@]}\"; do COMPREPLY[i]=${COMPREPLY[i]#\"$colon\"}; done\n"
         "  fi\n"
         "}\n"
         "complete -F _goldfinch goldfinch\n";
}

}  // namespace goldfinch
