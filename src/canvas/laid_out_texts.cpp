// The per-thread sets of laid-out texts. The main thread's sets are emptied when the
// application ends: a laid-out text holds on to Qt's font engines, which must go while
// the application's font machinery is still there.
#include "canvas/laid_out_texts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QString>
#include <QThread>
#include <QTransform>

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

const LaidOutText& LaidOutTexts::Of(std::string_view text) {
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

}  // namespace goldfinch
