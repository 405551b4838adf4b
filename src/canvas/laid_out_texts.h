// The texts the raster canvas has laid out, kept from one paint to the next, with the
// pixels each sets. A screen draws the same hundred or so texts at every paint; laying a
// text out (shaping it, finding its glyphs and their places) costs several times what
// drawing its glyphs does, and drawing them through QPainter several times what writing
// the pixels they set does.
#pragma once

#include <QFont>
#include <QStaticText>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace goldfinch {

// A run of pixels along one row of the device that a text sets, from the device pixel
// of the text's top-left corner.
struct PixelRun {
  int dx;
  int dy;
  int length;
};

// The pixels a text sets when its top-left corner stands `sixty_fourths` / 64 of a client
// pixel right of a whole one, on a device of `scale` device pixels per client pixel.
struct TextPixels {
  int sixty_fourths;
  int scale;
  bool exact;  // false when the pixels could not be told apart from their background
  std::vector<PixelRun> runs;
};

struct LaidOutText {
  QStaticText glyphs;              // drawn with the painter's pen at any place
  qreal advance = 0;               // how far the text reaches in its font, in client pixels
  std::vector<TextPixels> pixels;  // made as the text is first drawn at each kind of place
};

// Laid-out texts in one font, each under its characters (UTF-8).
class LaidOutTexts {
 public:
  // The texts laid out so far by this thread in that font. The screens draw from one
  // thread in the one screen font, so in practice there is a single set.
  static LaidOutTexts& ForThisThread(const QFont& font);

  // The text laid out in the font, made on first asking; the reference holds until the
  // next call. A text of no characters must not be asked for.
  LaidOutText& Of(std::string_view text);

  // The pixels that `text` (laid out here) sets at such a place: drawn once, as QPainter
  // draws it, into an image of their own and read back, so that drawing the text again
  // only writes them. The glyphs are drawn without smoothing, so each pixel is either
  // the text colour or untouched; the pixels are not exact if that ever fails.
  const TextPixels& PixelsOf(LaidOutText& text, int sixty_fourths, int scale) const;

  std::size_t Size() const { return texts_.size(); }
  void Clear() { texts_.clear(); }

  // More texts than the screens draw between them; past it the set starts again, so that
  // leafing through thousands of dates cannot make it grow without end.
  static constexpr std::size_t kMostTexts = 2048;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  QFont font_;
  std::unordered_map<std::string, LaidOutText, Hash, std::equal_to<>> texts_;
};

}  // namespace goldfinch
