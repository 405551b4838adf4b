// The help screens and the About box: one dialog class that builds any dialog resource,
// placed and sized in dialog units of its font, and run modally over its owner.
#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QRectF>
#include <QTextLayout>
#include <QWidget>

#include <vector>

#include "shell/dialog_data.h"
#include "shell/screen_table.h"

namespace goldfinch {

class LotteryWindow;

// The help screens' font, and the About box's heavier one. Both have an average
// character width of 8 pixels, so the dialogs keep the size they were laid out for on
// a 640 x 480 screen, and every text wraps inside its rectangle.
QFont HelpDialogFont();
QFont AboutBoxFont();
QFont DialogFontOf(const DialogTemplate& dialog);

// Dialog units of a font as the window system counts them: horizontally a quarter of the
// average width of the letters A..Z and a..z, vertically an eighth of the line height.
struct DialogUnits {
  int average_width;
  int line_height;

  static DialogUnits Of(const QFont& font);
  int ToPixelsX(int units) const;
  int ToPixelsY(int units) const;
  QRect ToPixels(const DialogRect& rect) const;
};

// A static text: wrapped at word boundaries into its width, left-aligned or each line
// centred, drawn from its top; lines that do not fit its height are cut off.
class DialogText : public QWidget {
  Q_OBJECT

 public:
  DialogText(const QString& text, bool centred, const QRect& geometry, QWidget* parent);
  const QString& Text() const { return text_; }
  // Where each line's characters stand, in the widget's coordinates.
  std::vector<QRectF> LineRects() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QTextLayout layout_;
};

class HelpDialog : public QDialog {
  Q_OBJECT

 public:
  // Builds the dialog of `dialog`, owned by `owner`, at its place over the owner's client
  // area (or over `owner` itself when it is not a program window).
  HelpDialog(const DialogTemplate& dialog, QWidget* owner);

 protected:
  void changeEvent(QEvent* event) override;
};

// Opens the dialog over `owner` and returns when it is closed by OK, Esc or its system
// menu's Close. The owner and every other window take no input meanwhile.
void RunDialog(const DialogTemplate& dialog, LotteryWindow& owner);

}  // namespace goldfinch
