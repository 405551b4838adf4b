// The fixed-width number texts: fixed-point rounding and signs, left filling, and whole
// numbers right-aligned.
#include "charts/text_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace goldfinch {
namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(FormatFixed, RoundsToTheGivenDecimals) {
  const FixedCase cases[] = {
      {0.15869, 4, "0.1587"},  {-0.14, 2, "-0.14"},     {13.3333, 2, "13.33"},
      {0.5, 2, "0.50"},                            // a digit before the point
      {0.0, 2, "0.00"},        {-0.0, 2, "0.00"},  // negative zero is not negative
      {-0.001, 2, "-0.00"},                        // a negative value that rounds to zero keeps its minus
      {-0.004999, 2, "-0.00"}, {-0.005001, 2, "-0.01"}, {0.004999, 2, "0.00"},
      {99.9996, 3, "100.000"},  // rounding carries into a new digit
      {2.675, 2, "2.67"},       // held as 2.67499999... in binary
      {0.125, 2, "0.12"},       // an exact binary half rounds to even
      {0.375, 2, "0.38"},      {-2.5, 0, "-2"},         {7.6, 0, "8"},
      {1e6, 1, "1000000.0"},   {3.0, -1, "3"},  // a negative count of decimals means none
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
  }
}

TEST(PadLeft, FillsWithBlanksOnTheLeftOnly) {
  EXPECT_EQ(PadLeft("0.1587", 8), "  0.1587");
  EXPECT_EQ(PadLeft("--.---", 6), "--.---");
  EXPECT_EQ(PadLeft("100.00", 5), "100.00");  // longer than the field: left alone
  EXPECT_EQ(PadLeft("", 3), "   ");
  EXPECT_EQ(PadLeft("x", 0), "x");
  EXPECT_EQ(PadLeft("x", -4), "x");
}

TEST(RightAligned, PutsTheDecimalAtTheRightOfTheField) {
  EXPECT_EQ(RightAligned(7, 2), " 7");
  EXPECT_EQ(RightAligned(40, 2), "40");
  EXPECT_EQ(RightAligned(19, 3), " 19");
  EXPECT_EQ(RightAligned(0, 3), "  0");
  EXPECT_EQ(RightAligned(-5, 3), " -5");
  EXPECT_EQ(RightAligned(1234, 3), "1234");
  EXPECT_EQ(RightAligned(std::numeric_limits<int>::min(), 3), "-2147483648");
}

}  // namespace
}  // namespace goldfinch
