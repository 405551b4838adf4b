// The compiled-in pictures, decoded when the program is built: each is the very image
// Qt's XPM reader makes of its XPM text (format, colour table and every pixel), and a
// name the program does not have gives a null image.
#include <QImage>

#include <gtest/gtest.h>

#include "resources/bitmap_1.xpm"
#include "resources/qx.xpm"
#include "resources/resources_init.h"

namespace goldfinch {
namespace {

TEST(Pictures, EachIsItsXpmAsQtReadsIt) {
  const struct {
    const char* name;
    const char* const* xpm;
  } pictures[] = {{"BITMAP_1", bitmap_1}, {"QX", qx}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    const QImage read(picture.xpm);
    const QImage compiled_in = PictureNamed(picture.name);
    ASSERT_FALSE(compiled_in.isNull());
    EXPECT_EQ(compiled_in.format(), read.format());
    EXPECT_EQ(compiled_in.size(), read.size());
    EXPECT_EQ(compiled_in.colorTable(), read.colorTable());
    EXPECT_TRUE(compiled_in == read);
  }
  EXPECT_TRUE(PictureNamed("NO_SUCH_PICTURE").isNull());
}

}  // namespace
}  // namespace goldfinch
