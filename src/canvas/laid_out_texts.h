// The texts the raster canvas has laid out, kept from one paint to the next. A screen
// draws the same hundred or so texts at every paint, and laying a text out (shaping it,
// finding its glyphs and their places) costs several times what drawing its glyphs does.
#pragma once

#include <QFont>
#include <QStaticText>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace goldfinch {

struct LaidOutText {
  QStaticText glyphs;  // drawn with the painter's pen at any place
  qreal advance = 0;   // how far the text reaches in its font, in client pixels
};

// Laid-out texts in one font, each under its characters (UTF-8).
class LaidOutTexts {
 public:
  // The texts laid out so far by this thread in that font. The screens draw from one
  // thread in the one screen font, so in practice there is a single set.
  static LaidOutTexts& ForThisThread(const QFont& font);

  // The text laid out in the font, made on first asking; the reference holds until the
  // next call. A text of no characters must not be asked for.
  const LaidOutText& Of(std::string_view text);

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
