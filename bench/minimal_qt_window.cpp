// The yardstick of the start-up benchmark: a Qt Widgets program that shows one empty
// 640 x 480 window. With --label the window shows one line of text, which brings in
// Qt's text stack (fontconfig, FreeType, HarfBuzz) as any window with words does. With
// GOLDFINCH_REPORT_FIRST_PAINT set it reports its first paint as goldfinch does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

#include "app/first_paint_report.h"

namespace {

class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (painted_ || !goldfinch::FirstPaintReportWanted()) return;
    painted_ = true;
    goldfinch::ReportFirstPaintWhenDone();
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window window;
  window.resize(640, 480);
  window.setWindowTitle(QStringLiteral("Minimal Qt window"));
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
    new QLabel(QStringLiteral("Frequency Analyses"), &window);  // owned by the window
  }
  window.show();
  return app.exec();
}
