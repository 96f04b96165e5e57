/*
 * Works out how far a text rectangle may widen sideways. Each side's limit is the client edge or
 * the nearest control sharing rows with the text, less the gap, and the alignment decides how the
 * extra width is split between the sides.
 */
#include "ui/text_fit.h"

#include <algorithm>

namespace ui {

namespace {

// Spans are half-open, so rectangles that only touch at an edge do not overlap.
bool OverlapVertically(const QRect& a, const QRect& b) {
    return a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
}

// How far the right edge may move: to the nearest neighbour beside the text.
int RightLimit(const QRect& rect, const TextRoom& room) {
    const int right = rect.left() + rect.width();
    int limit = room.client.left() + room.client.width();
    for (const QRect& other : room.others) {
        if (OverlapVertically(rect, other) && other.left() >= right)
            limit = std::min(limit, other.left() - room.gap);
    }
    // Clamped to the current edge, so the room is never negative, even when a neighbour already
    // sits inside the gap.
    return std::max(limit, right);
}

int LeftLimit(const QRect& rect, const TextRoom& room) {
    int limit = room.client.left();
    for (const QRect& other : room.others) {
        const int otherRight = other.left() + other.width();
        if (OverlapVertically(rect, other) && otherRight <= rect.left())
            limit = std::max(limit, otherRight + room.gap);
    }
    return std::min(limit, rect.left());
}

} // namespace

QRect WidenTextRect(const QRect& rect, int neededWidth, Qt::Alignment alignment,
                    const TextRoom& room) {
    const int extra = neededWidth - rect.width();
    if (extra <= 0)
        return rect;
    const int roomLeft = rect.left() - LeftLimit(rect, room);
    const int roomRight = RightLimit(rect, room) - (rect.left() + rect.width());
    int growLeft = 0;
    int growRight = 0;
    if (alignment & Qt::AlignRight) {
        growLeft = std::min(extra, roomLeft);
    } else if (alignment & Qt::AlignHCenter) {
        // Half is offered to the left first, then whatever the right side cannot take goes back to
        // the left. Example: extra 10, roomLeft 8, roomRight 2 gives left 5, then right 2, then
        // left min(8, 8) = 8.
        growLeft = std::min(extra / 2, roomLeft);
        growRight = std::min(extra - growLeft, roomRight);
        growLeft = std::min(extra - growRight, roomLeft);
    } else {
        growRight = std::min(extra, roomRight);
    }
    return rect.adjusted(-growLeft, 0, growRight, 0);
}

} // namespace ui
