// Small helpers that turn a window's definition into Qt calls: pixel fonts,
// border kinds, placement on the screen, colour values and modal showing.
#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

class QShortcut;
class QWidget;

namespace common {

enum FontStyle { Plain = 0, Bold = 1, Italic = 2 };

// A font of the family and pixel height (the em height at 96 dpi) a window
// definition names; styles is a combination of FontStyle values. The family is
// the installed one the name stands for: itself, else its first installed
// substitute (installFontSubstitutes), so "Arial" may come back as
// "Liberation Sans".
QFont pixelFont(const QString &family, int pixelHeight, int styles = Plain);

// The border kinds of the window definitions.
enum class Border {
    Sizeable, // resizable frame, minimise, maximise and close boxes
    Dialog,   // fixed frame, close box only
    Tool,     // fixed thin frame, small title bar, close box only
};

// The frame a window of that border kind has around its client area on the
// screen it was designed for; shaped (frameless) windows draw their client
// area at this offset so that their shape's window coordinates still hold.
QMargins nominalFrame(Border border);

// The client size of a window whose outer size is given.
QSize clientFromOuter(QSize outer, Border border);

// Gives a top-level window its border kind and client size; fixed borders
// make the size fixed too.
void setupWindow(QWidget *window, Border border, QSize clientSize);

// Places the window at the centre of its screen for its size when it is first
// shown (left and top not below 0); later showings keep its last place.
void centreOnFirstShow(QWidget *window);

// A hint shown after the pointer rests 0.5 s on the control, hidden after 2.5 s.
void setHint(QWidget *control, const QString &text);

// Esc closes the secondary window, as on any desktop; returns the shortcut
// so that a window can lend the key to something else for a while.
QShortcut *closeOnEscape(QWidget *window);

// Shows the window application-modal and returns when it is hidden again.
void showModal(QWidget *window);

// A colour value in the 0x00BBGGRR layout (blue in the high byte).
constexpr QRgb rgbFromColourValue(quint32 value)
{
    return qRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace common
