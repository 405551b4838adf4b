// The shared popups (Number to Test, Time Period, Go Back, Go Forward, a one-item Help),
// which the screens place into their menus, and the access keys of a menu bar.
#include "shell/menu_data.h"

#include <cctype>

#include "shell/command_ids.h"

namespace goldfinch {

namespace {

// Where the access key of `title` goes: the first letter of a word, else any letter,
// whose key `taken` does not hold yet; npos when every letter is taken.
std::size_t AccessKeyPlace(const std::string& title, const std::string& taken) {
  const auto is_free = [&](std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(title[at]);
    return std::isalpha(c) && taken.find(static_cast<char>(std::tolower(c))) == std::string::npos;
  };
  for (std::size_t at = 0; at < title.size(); ++at) {
    if ((at == 0 || title[at - 1] == ' ') && is_free(at)) return at;
  }
  for (std::size_t at = 0; at < title.size(); ++at) {
    if (is_free(at)) return at;
  }
  return std::string::npos;
}

}  // namespace

PopupData HelpPopup(Command command, std::string text) {
  return PopupData{"Help", {{command, std::move(text)}}, {}, true};
}

PopupData NumberToTestPopup() {
  // Seven numbers a submenu; the titles line the numbers up in columns.
  static const char* const kTitles[] = {"   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
                                        " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
                                        " 29  30  31  32  33  34  35",        " 36  37  38  39  40"};
  PopupData popup{"Number to Test", {}, {}, false};
  for (int sub = 0; sub < 6; ++sub) {
    SubmenuData submenu{kTitles[sub], {}};
    for (int n = sub * 7 + 1; n <= sub * 7 + 7 && n <= 40; ++n) {
      std::string text = std::to_string(n);
      if (n == 8 || n == 9) text = "  " + text;
      submenu.items.push_back({command::NumberToTest(n), text});
    }
    popup.submenus.push_back(std::move(submenu));
  }
  return popup;
}

PopupData TimePeriodPopup() {
  return PopupData{"Time Period",
                   {{command::TimePeriodItem(1), "Past 2 Years"},
                    {command::TimePeriodItem(2), "Past Year"},
                    {command::TimePeriodItem(3), "Past 6 Months"},
                    {command::TimePeriodItem(4), "Past 3 Months"},
                    {command::TimePeriodItem(5), "Past 6 Weeks"},
                    {command::TimePeriodItem(6), "Since September 14, 1985"}},
                   {},
                   false};
}

PopupData DrawStepsPopup(std::string title, Command first_command) {
  return PopupData{std::move(title),
                   {{first_command, "  100 Draws"},
                    {command::CommandAfter(first_command, 1), "  200 Draws"},
                    {command::CommandAfter(first_command, 2), "  500 Draws"},
                    {command::CommandAfter(first_command, 3), "1000 Draws"}},
                   {},
                   false};
}

std::vector<std::string> TitlesWithAccessKeys(const MenuResource& resource) {
  std::vector<std::string> titles;
  std::string taken;
  for (const PopupData& popup : resource.popups) {
    std::string title = popup.title;
    const std::size_t at = AccessKeyPlace(title, taken);
    if (at != std::string::npos) {
      taken += static_cast<char>(std::tolower(static_cast<unsigned char>(title[at])));
      title.insert(at, 1, '&');
    }
    titles.push_back(std::move(title));
  }
  return titles;
}

}  // namespace goldfinch
