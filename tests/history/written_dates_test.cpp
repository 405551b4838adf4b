// Dates as history files write them: their forms, the day each names, and the order
// of day and month found from a whole file's dates or given by the user.
#include "history/written_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace goldfinch {
namespace {

// Follows a date from text to calendar day in the steps the code takes. ReadWrittenDate accepts or
// refuses the written form, and DayOfWrittenDate turns an accepted form into a day under a given
// order, or into nothing if there is no such day. DateOrderOfFile picks that order from all
// slashed dates of a file together with the order the user asked for, if any. Its errors name the
// line and quote the date, which is why DatesOnLines gives each date a line number.
TEST(WrittenDates, ReadsTheirFormsAndNothingElse) {
  const struct {
    const char* text;
    std::optional<std::string> day_first;    // the day read as DD/MM/YYYY where slashed
    std::optional<std::string> month_first;  // read as MM/DD/YYYY
  } cases[] = {
      {"1985-09-14", "1985-09-14", "1985-09-14"},
      {"1990-5-2", "1990-05-02", "1990-05-02"},
      {"14.09.1985", "1985-09-14", "1985-09-14"},
      {"2.5.1990", "1990-05-02", "1990-05-02"},
      {"14/09/1985", "1985-09-14", std::nullopt},
      {"09/14/1985", std::nullopt, "1985-09-14"},
      {"05/02/1990", "1990-02-05", "1990-05-02"},
      {"29/02/1992", "1992-02-29", std::nullopt},
      {"1990-02-30", std::nullopt, std::nullopt},
      {"31.04.1997", std::nullopt, std::nullopt},
      // Year first with slashes, as Gnumeric writes; always year, month, day.
      {"1985/09/14", "1985-09-14", "1985-09-14"},
      {"1990/5/2", "1990-05-02", "1990-05-02"},
      // Two-digit years after the day and month: 85..99 the 1900s, 00..84 the 2000s.
      {"14/09/85", "1985-09-14", std::nullopt},
      {"9/14/85", std::nullopt, "1985-09-14"},
      {"14.09.85", "1985-09-14", "1985-09-14"},
      {"1/1/00", "2000-01-01", "2000-01-01"},
      {"31/12/84", "2084-12-31", std::nullopt},
      {"85/09/14", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<WrittenDate> date = ReadWrittenDate(c.text);
    // Reading judges the form alone: 1990-02-30 is accepted here and first fails when a day is
    // asked for.
    ASSERT_TRUE(date.has_value());
    // The order matters just for slashed dates that do not start with a four-digit year. Dotted
    // dates are day first and dashed ones year first under both orders, so both columns agree for
    // them.
    const std::optional<CalendarDay> day_first = DayOfWrittenDate(*date, DateOrder::kDayFirst);
    const std::optional<CalendarDay> month_first = DayOfWrittenDate(*date, DateOrder::kMonthFirst);
    EXPECT_EQ(day_first ? std::optional(IsoText(*day_first)) : std::nullopt, c.day_first);
    EXPECT_EQ(month_first ? std::optional(IsoText(*month_first)) : std::nullopt, c.month_first);
  }
  // Refused forms include years of one or three digits, mixed separators, a sign, and text after
  // the date. Dashes need a four-digit year in front, so neither 85-09-14 nor 14-09-1985 is read.
  for (const char* text : {"", "1985", "14/09/985", "14/09/5", "85-09-14", "1985/09/145", "14-09-1985", "14.09/1985",
                           "1985-09-14 00:00", "14/9/1985/1", "+1/09/1985", "1985-009-14", "Sep 14, 1985"}) {
    EXPECT_EQ(ReadWrittenDate(text), std::nullopt) << text;
  }
}

TEST(WrittenDates, OrderNamesAreDmyAndMdy) {
  EXPECT_EQ(DateOrderNamed("dmy"), DateOrder::kDayFirst);
  EXPECT_EQ(DateOrderNamed("mdy"), DateOrder::kMonthFirst);
  // The names are matched exactly, in lower case and in full.
  for (const char* name : {"", "DMY", "ymd", "dm"}) EXPECT_EQ(DateOrderNamed(name), std::nullopt) << name;
  EXPECT_EQ(DateOrderName(DateOrder::kDayFirst), "dmy");
  EXPECT_EQ(DateOrderName(DateOrder::kMonthFirst), "mdy");
}

// A file's slashed dates: one per line from line 2 on.
std::vector<SlashedDate> DatesOnLines(const std::vector<const char*>& texts) {
  std::vector<SlashedDate> dates;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    dates.push_back({static_cast<int>(k) + 2, texts[k], *ReadWrittenDate(texts[k])});
  }
  return dates;
}

TEST(WrittenDates, TheFileOrTheUserDecidesTheOrder) {
  struct Case {
    const char* name;
    std::vector<const char*> dates;
    std::optional<DateOrder> asked;
    // Either the order found or the whole error message.
    std::variant<DateOrder, std::string> expected;
  };
  const Case cases[] = {
      {"a day above 12 first", {"05/02/1990", "14/09/1985"}, std::nullopt, DateOrder::kDayFirst},
      {"a day above 12 second", {"05/02/1990", "09/14/1985"}, std::nullopt, DateOrder::kMonthFirst},
      {"the user decides where the file cannot",
       {"05/02/1990", "01/12/1990"},
       DateOrder::kMonthFirst,
       DateOrder::kMonthFirst},
      {"the file agrees with the user", {"14/09/1985"}, DateOrder::kDayFirst, DateOrder::kDayFirst},
      {"two-digit years, a day above 12", {"2/5/90", "9/14/85"}, std::nullopt, DateOrder::kMonthFirst},
      {"two-digit years the file cannot tell, though the user does",
       {"5/2/90", "1/12/90"},
       DateOrder::kMonthFirst,
       "line 2: the date \"5/2/90\" has a two-digit year, which is read only in a file whose own dates tell the day "
       "from the month, and no date of this one does"},
      {"no dates at all", {}, std::nullopt, DateOrder::kDayFirst},
      {"the file cannot tell",
       {"05/02/1990", "01/12/1990"},
       std::nullopt,
       "line 2: the date \"05/02/1990\" may be day first or month first, and no date of the file tells which; "
       "say which with --date-order dmy or mdy"},
      {"both orders in one file",
       {"05/02/1990", "14/09/1985", "03/03/1990", "09/21/1985"},
       std::nullopt,
       "line 5: the date \"09/21/1985\" can only be month first, but line 3 has \"14/09/1985\", which can only be "
       "day first: the file mixes the two orders"},
      {"the file contradicts the user",
       {"05/02/1990", "14/09/1985"},
       DateOrder::kMonthFirst,
       "line 3: the date \"14/09/1985\" cannot be read month first, as the date order mdy asks"},
      {"a date no order makes a day",
       {"14/09/1985", "13/13/1990"},
       std::nullopt,
       "line 3: the date \"13/13/1990\" is no day of the calendar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<DateOrder> found = DateOrderOfFile(DatesOnLines(c.dates), c.asked);
    using Answer = std::variant<DateOrder, std::string>;
    // Order and error are put into one variant so that a single comparison covers both outcomes,
    // and an unexpected error is printed instead of being read as an order.
    EXPECT_EQ(found ? Answer(*found) : Answer(found.error()), c.expected);
  }
}

}  // namespace
}  // namespace goldfinch
