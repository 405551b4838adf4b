// The per-thread sets of laid-out texts. The main thread's sets are emptied when the
// application ends: a laid-out text holds on to Qt's font engines, which must go while
// the application's font machinery is still there.
#include "canvas/laid_out_texts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QThread>
#include <QTransform>

#include <cmath>
#include <memory>
#include <vector>

namespace goldfinch {
namespace {

using TextSets = std::vector<std::unique_ptr<LaidOutTexts>>;

TextSets& ThisThreadsSets() {
  thread_local TextSets sets;
  return sets;
}

bool main_thread_clears_at_exit = false;

// Room around a text's cells in the image its pixels are read from, in client pixels: far
// more than any glyph of the screen font reaches outside its cell.
constexpr int kPixelMargin = 16;

// The runs of set pixels of `image`, from its point (origin, origin); not exact when a
// pixel is only partly covered or the glyphs reach the image's edge.
TextPixels RunsOf(const QImage& image, int origin) {
  TextPixels pixels{0, 0, true, {}};
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width();) {
      const int alpha = qAlpha(row[x]);
      if (alpha == 0) {
        ++x;
        continue;
      }
      if (alpha != 255 || x == 0 || y == 0 || y == image.height() - 1) pixels.exact = false;
      const int start = x;
      while (x < image.width() && qAlpha(row[x]) == 255) ++x;
      if (x == start) ++x;  // a partly covered pixel, already marked
      if (x == image.width()) pixels.exact = false;
      pixels.runs.push_back({start - origin, y - origin, x - start});
    }
  }
  return pixels;
}

void ClearMainThreadsSets() {
  ThisThreadsSets().clear();
  main_thread_clears_at_exit = false;
}

bool OnMainThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application != nullptr && application->thread() == QThread::currentThread();
}

}  // namespace

LaidOutTexts& LaidOutTexts::ForThisThread(const QFont& font) {
  TextSets& sets = ThisThreadsSets();
  for (const std::unique_ptr<LaidOutTexts>& set : sets) {
    if (set->font_ == font) return *set;
  }
  if (OnMainThread() && !main_thread_clears_at_exit) {
    qAddPostRoutine(ClearMainThreadsSets);
    main_thread_clears_at_exit = true;
  }
  auto set = std::make_unique<LaidOutTexts>();
  set->font_ = font;
  sets.push_back(std::move(set));
  return *sets.back();
}

LaidOutText& LaidOutTexts::Of(std::string_view text) {
  if (const auto found = texts_.find(text); found != texts_.end()) return found->second;
  if (texts_.size() >= kMostTexts) texts_.clear();
  const QString characters = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  LaidOutText laid_out;
  laid_out.glyphs.setTextFormat(Qt::PlainText);
  laid_out.glyphs.setText(characters);
  laid_out.glyphs.prepare(QTransform(), font_);
  laid_out.advance = QFontMetricsF(font_).horizontalAdvance(characters);
  return texts_.emplace(std::string(text), std::move(laid_out)).first->second;
}

const TextPixels& LaidOutTexts::PixelsOf(LaidOutText& text, int sixty_fourths, int scale) const {
  for (const TextPixels& pixels : text.pixels) {
    if (pixels.sixty_fourths == sixty_fourths && pixels.scale == scale) return pixels;
  }
  const QFontMetricsF metrics(font_);
  const int width = static_cast<int>(std::ceil(text.advance)) + 1 + 2 * kPixelMargin;
  const int height = static_cast<int>(std::ceil(metrics.height())) + 2 * kPixelMargin;
  QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(Qt::white);
    painter.drawStaticText(QPointF(kPixelMargin + sixty_fourths / 64.0, kPixelMargin), text.glyphs);
  }
  TextPixels pixels = RunsOf(image, kPixelMargin * scale);
  pixels.sixty_fourths = sixty_fourths;
  pixels.scale = scale;
  text.pixels.push_back(std::move(pixels));
  return text.pixels.back();
}

}  // namespace goldfinch
