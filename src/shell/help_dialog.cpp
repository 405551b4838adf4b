// The dialog class of the help screens and the About box.
#include "shell/help_dialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextOption>

#include <algorithm>

#include "canvas/screen_font.h"
#include "resources/resources_init.h"
#include "shell/lottery_window.h"

namespace goldfinch {

namespace {

// Liberation Sans at 13 pixels: 8 pixels a character on average, 15 a line.
constexpr int kDialogPixelSize = 13;

// a * b / c rounded to the nearest whole number, as the window system scales units.
int ScaleRounded(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  return static_cast<int>(product >= 0 ? (product + c / 2) / c : (product - c / 2) / c);
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Unlike the screens, the dialogs are not held to the fifteen colours, and smoothing keeps
// glyphs that stand at fractional places from touching.
QFont Smoothed(QFont font) {
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace

QFont HelpDialogFont() { return Smoothed(ProgramFont(kDialogPixelSize, false)); }

QFont AboutBoxFont() { return Smoothed(ProgramFont(kDialogPixelSize, true)); }

QFont DialogFontOf(const DialogTemplate& dialog) { return dialog.system_font ? AboutBoxFont() : HelpDialogFont(); }

DialogUnits DialogUnits::Of(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters_width =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {ScaleRounded(letters_width, 1, 52), metrics.height()};
}

int DialogUnits::ToPixelsX(int units) const { return ScaleRounded(units, average_width, 4); }

int DialogUnits::ToPixelsY(int units) const { return ScaleRounded(units, line_height, 8); }

QRect DialogUnits::ToPixels(const DialogRect& rect) const {
  return QRect{ToPixelsX(rect.x), ToPixelsY(rect.y), ToPixelsX(rect.width), ToPixelsY(rect.height)};
}

DialogText::DialogText(const QString& text, bool centred, const QRect& geometry, QWidget* parent)
    : QWidget(parent), text_(text), layout_(text, parent->font()) {
  setGeometry(geometry);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  option.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
  layout_.setTextOption(option);
  layout_.beginLayout();
  qreal top = 0;
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(geometry.width());
    line.setPosition(QPointF{0, top});
    top += line.height();
  }
  layout_.endLayout();
}

std::vector<QRectF> DialogText::LineRects() const {
  std::vector<QRectF> rects;
  for (int i = 0; i < layout_.lineCount(); ++i) rects.push_back(layout_.lineAt(i).naturalTextRect());
  return rects;
}

void DialogText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  layout_.draw(&painter, QPointF{0, 0});
}

HelpDialog::HelpDialog(const DialogTemplate& dialog, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  setWindowTitle(FromUtf8(dialog.caption));
  setFont(DialogFontOf(dialog));
  const DialogUnits units = DialogUnits::Of(font());
  const QRect place = units.ToPixels(dialog.rect);
  // The OK button lies inside the dialog with a unit to spare below it, also where the
  // template's rounded height would cut its bottom border off.
  const QRect ok_place = units.ToPixels(dialog.ok_button);
  setFixedSize(place.width(), std::max(place.height(), ok_place.bottom() + 1 + units.ToPixelsY(1)));

  for (const DialogControl& control : dialog.controls) {
    const QRect rect = units.ToPixels(control.rect);
    switch (control.kind) {
      case DialogControlKind::LeftText:
      case DialogControlKind::CentredText:
        new DialogText(FromUtf8(control.text), control.kind == DialogControlKind::CentredText, rect, this);
        break;
      case DialogControlKind::Icon: {
        auto* icon = new QLabel(this);
        const QPixmap picture = QPixmap::fromImage(PictureNamed(control.text));
        icon->setPixmap(picture);
        icon->setGeometry(QRect{rect.topLeft(), picture.size()});
        break;
      }
      case DialogControlKind::Frame: {
        auto* frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        QPalette black = frame->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        frame->setPalette(black);
        frame->setGeometry(rect);
        break;
      }
    }
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setGeometry(ok_place);
  ok->setAutoDefault(false);
  ok->setDefault(false);
  connect(ok, &QPushButton::clicked, this, [this] { done(kDialogOkId); });

  // The place of the dialog's frame is counted from the top-left corner of the owner's
  // client area.
  if (owner != nullptr) {
    const auto* window = qobject_cast<const LotteryWindow*>(owner);
    const QWidget* origin = window != nullptr ? window->ClientArea() : owner;
    LotteryWindow::PlaceFrameAt(*this, origin->mapToGlobal(place.topLeft()));
  }
}

void HelpDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The dialog asks for no minimise button, but a window manager may offer one all the
  // same (openbox does), and minimising a modal dialog there hides the whole program
  // while the dialog still blocks it: the dialog comes back at once, and its owners with it.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) showNormal();
}

void RunDialog(const DialogTemplate& dialog, LotteryWindow& owner) {
  HelpDialog help(dialog, &owner);
  help.exec();
}

}  // namespace goldfinch
