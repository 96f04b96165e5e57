#pragma once
// Contrast between a text colour and what is painted behind it, as the
// accessibility guidelines measure it (relative luminance, 1:1 to 21:1).

#include <QColor>

namespace ui {

// Ordinary text needs at least this ratio to its background.
constexpr double kMinimumTextContrast = 4.5;

double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever reads better on `background`.
QColor ReadableTextColour(const QColor& background);

} // namespace ui
