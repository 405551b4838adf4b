// Outside text quoted in messages: control bytes shown as visible escapes, long file text cut.
#include "history/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace goldfinch {
namespace {

using namespace std::string_literals;

// Checks the two ways of quoting outside text, each from a table of input and expected output held
// in QuoteCase. QuotedFileText uses double quotes, escapes bytes above ASCII and cuts long text;
// QuotedName uses single quotes, keeps valid UTF-8 and does not cut.
struct QuoteCase {
  const char* name;
  std::string text;
  std::string quoted;
};

TEST(QuotedFileText, ShowsEveryByteOnOneVisibleLine) {
  const QuoteCase cases[] = {
      {"plain", "1985-09-14", "\"1985-09-14\""},
      {"empty", "", "\"\""},
      {"terminal title and colour", "\x1b]0;PWNED\a\x1b[31m", "\"\\x1b]0;PWNED\\x07\\x1b[31m\""},
      {"carriage return", "12\rOK", "\"12\\rOK\""},
      {"NUL does not end the text", "n1\0rest"s, "\"n1\\0rest\""},
      {"tab and newline", "a\tb\n", "\"a\\tb\\n\""},
      {"quote and backslash read back", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"bytes above ASCII", "\xc3\xa9\xff", "\"\\xc3\\xa9\\xff\""},
      {"delete", "\x7f", "\"\\x7f\""},
  };
  for (const QuoteCase& c : cases) EXPECT_EQ(QuotedFileText(c.text), c.quoted) << c.name;
}

// Names and arguments: the same escaping, in single quotes, uncut, and the characters of
// valid UTF-8 kept unless they are control characters.
TEST(QuotedName, EscapesControlBytesAndKeepsReadableUtf8) {
  // The literals with \x9b are split because a hex escape takes in every hex digit that follows,
  // and the 31 would become part of it.
  const QuoteCase cases[] = {
      {"plain", "draws.csv", "'draws.csv'"},
      {"terminal title", "n2\x1b]0;T\a.csv", "'n2\\x1b]0;T\\x07.csv'"},
      {"two lines", "main\nmain", "'main\\nmain'"},
      {"a backslash", "a\\b", "'a\\\\b'"},
      {"UTF-8 letters", "Ziehung-\xc3\xa4\xe2\x82\xac.csv", "'Ziehung-\xc3\xa4\xe2\x82\xac.csv'"},
      {"a C1 control in UTF-8 (CSI)",
       "a\xc2\x9b"
       "31mb",
       "'a\\xc2\\x9b31mb'"},
      {"a lone C1 byte",
       "a\x9b"
       "31m",
       "'a\\x9b31m'"},
      {"a cut UTF-8 sequence", "a\xe2\x82", "'a\\xe2\\x82'"},
      {"an overlong slash", "a\xc0\xaf", "'a\\xc0\\xaf'"},
  };
  for (const QuoteCase& c : cases) EXPECT_EQ(QuotedName(c.text), c.quoted) << c.name;
  const std::string long_name(300, 'x');
  EXPECT_EQ(QuotedName(long_name), "'" + long_name + "'");
}

TEST(QuotedFileText, CutsLongTextWithAnEllipsis) {
  const std::string forty(kQuotedTextBytes, 'x');
  EXPECT_EQ(QuotedFileText(forty), "\"" + forty + "\"");
  // The limit itself still fits; one byte more is dropped, and the ellipsis stands outside the
  // closing quote.
  EXPECT_EQ(QuotedFileText(forty + "y"), "\"" + forty + "\"…");
  const std::string huge(3 << 20, '\x1b');
  // An escape byte grows to four characters, so the kept text takes at most 4 * kQuotedTextBytes,
  // plus two quotes and three bytes of ellipsis: five in all, below the eight allowed.
  EXPECT_LT(QuotedFileText(huge).size(), 4 * kQuotedTextBytes + 8);
}

}  // namespace
}  // namespace goldfinch
