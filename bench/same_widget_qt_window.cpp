// The fair yardstick of the start-up benchmark: a plain Qt Widgets program with the main
// window's widgets and nothing of the program behind them. A menu bar with the About
// menu and the Help menu of ten items, a 640 x 440 area that shows the main picture
// (decoded from the same compiled-in XPM text), the eleven buttons with their captions
// at their places, and the program's icon. With GOLDFINCH_REPORT_FIRST_PAINT set it
// reports the first paint of its area as goldfinch does.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "app/first_paint_report.h"
#include "resources/bitmap_1.xpm"
#include "resources/qx.xpm"

namespace {

struct Button {
  const char* caption;
  int x;
  int y;
  int width;
  int height;
};

constexpr Button kButtons[] = {
    {"Frequency Analyses", 10, 260, 229, 35},
    {"Regression Analyses", 30, 295, 229, 35},
    {"Conjunction Analyses", 50, 330, 229, 35},
    {"'OVERDUE' Chart", 70, 365, 229, 35},
    {"Frequency Chart", 90, 400, 229, 35},
    {"Patterns", 399, 260, 229, 35},
    {"Skipping Habit Table", 379, 295, 229, 35},
    {"Archives and Trend Analyses", 359, 330, 229, 35},
    {"Enter New or Change Old Data", 339, 365, 229, 35},
    {"Random Generator", 319, 400, 229, 35},
    {"Exit Program", 259, 260, 120, 70},
};

constexpr const char* kHelpItems[] = {
    "Frequency Analyzer Help",   "Regression Analyzer Help",      "Conjunction Analyzer Help",
    "'OVERDUE' Chart Help",      "Frequency Chart Help",          "'Patterns' Help",
    "Skipping Habit Table Help", "Archives and Trend Graph Help", "Enter New or Change Old Data Help",
    "Random Generator Help",
};

// The area under the menu bar: the picture on the window's gray.
class PictureArea : public QWidget {
 public:
  explicit PictureArea(QWidget* parent) : QWidget(parent), picture_(bitmap_1) {
    setFixedSize(640, 440);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
    painter.drawImage(QPoint(205, 45), picture_);
    if (painted_ || !goldfinch::FirstPaintReportWanted()) return;
    painted_ = true;
    goldfinch::ReportFirstPaintWhenDone();
  }

 private:
  QImage picture_;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage(qx))));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Same-widget Qt window"));
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* menu_bar = new QMenuBar(&window);
  layout->setMenuBar(menu_bar);
  menu_bar->addMenu(QStringLiteral("About"))->addAction(QStringLiteral("About Northmark 'Goldfinch' Analyzer"));
  QMenu* help = menu_bar->addMenu(QStringLiteral("Help"));
  for (const char* item : kHelpItems) help->addAction(QString::fromUtf8(item));
  auto* area = new PictureArea(&window);
  layout->addWidget(area);
  for (const Button& button : kButtons) {
    auto* push = new QPushButton(QString::fromUtf8(button.caption), area);
    push->setGeometry(button.x, button.y, button.width, button.height);
    push->setFocusPolicy(Qt::NoFocus);
  }
  window.show();
  return app.exec();
}
