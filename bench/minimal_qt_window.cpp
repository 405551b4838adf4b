// The yardstick of the start-up benchmark: a Qt Widgets program that shows one empty
// 640 x 480 window. With GOLDFINCH_REPORT_FIRST_PAINT set it says "first paint" on
// standard output after its first paint, as goldfinch does.
#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {

class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (painted_ || !qEnvironmentVariableIsSet("GOLDFINCH_REPORT_FIRST_PAINT")) return;
    painted_ = true;
    QMetaObject::invokeMethod(
        qApp,
        [] {
          std::fputs("first paint\n", stdout);
          std::fflush(stdout);
        },
        Qt::QueuedConnection);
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
  window.show();
  return app.exec();
}
