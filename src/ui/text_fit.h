#pragma once
// Templates were drawn for another font: a static text that needs more room
// than its rectangle grows into the free space beside it, never over another
// control and never beyond the page's margin. Downwards it grows through the
// page's reflow (page_reflow.h).

#include <QRect>
#include <span>

namespace ui {

struct TextRoom {
    QRect client;                  // the page's client area, its margin taken off
    std::span<const QRect> others; // every other control's rectangle
    int gap = 0;                   // kept free between the text and a neighbour beside it
};

// The rectangle for a text `neededWidth` wide, grown from `rect` sideways as
// its alignment says (left texts to the right, right texts to the left,
// centred ones both ways) as far as the room allows.
QRect WidenTextRect(const QRect& rect, int neededWidth, Qt::Alignment alignment,
                    const TextRoom& room);

} // namespace ui
