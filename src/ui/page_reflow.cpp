/*
 * Grows static texts on a page in template coordinates. A text first takes the free space down to
 * the nearest control beneath it, or down to the bottom margin. It then pushes what lies below it
 * as far as the maximum height allows. Pushes are kept per text index and summed by Shift and
 * PageHeight, so calling Grow again for a text replaces its earlier push.
 */
#include "ui/page_reflow.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

bool OverlapHorizontally(const QRect& a, const QRect& b) {
    // Rectangles that only touch do not overlap: one covering x 0 to 9 and one starting at 10 do
    // not.
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width();
}

} // namespace

bool LiesBelow(const QRect& other, const QRect& text) {
    // A text 20 high at top 100 divides at 110; a control starting at 109 belongs to its row.
    return other.top() >= text.top() + std::max(text.height() / 2, 1);
}

PageReflow::PageReflow(std::vector<QRect> places, QSize page, int margin)
    : m_places(std::move(places)), m_page(page), m_margin(margin) {}

QRect PageReflow::Grow(std::size_t index, const QRect& rect, int neededHeight) {
    m_pushes.erase(index);
    if (neededHeight <= rect.height())
        return rect;
    // The free space reaches the nearest control below that the text would
    // cover, or the page's margin.
    int limit = m_page.height() - m_margin;
    for (std::size_t other = 0; other < m_places.size(); ++other) {
        const QRect& place = m_places[other];
        if (other != index && LiesBelow(place, rect) && OverlapHorizontally(place, rect))
            limit = std::min(limit, place.top());
    }
    const int free = std::max(limit - rect.top(), 0);
    if (neededHeight <= free)
        return QRect(rect.topLeft(), QSize(rect.width(), neededHeight));
    // Pushing keeps the template's gap between the text and what lies below.
    const int room = std::max(m_maximumHeight - m_page.height() - PushesExcept(index), 0);
    // With free 10, height 12, need 30 and enough room, the push is 30 - 10 = 20, and the text
    // ends 30 tall.
    const int push = std::min(neededHeight - std::min(free, rect.height()), room);
    if (push > 0)
        m_pushes[index] = push;
    QRect grown = rect;
    grown.setHeight(std::max(rect.height(), std::min(neededHeight, free + push)));
    return grown;
}

int PageReflow::Push(std::size_t index) const {
    const auto found = m_pushes.find(index);
    return found != m_pushes.end() ? found->second : 0;
}

int PageReflow::Shift(std::size_t index) const {
    int shift = 0;
    for (const auto& [text, push] : m_pushes) {
        if (text != index && LiesBelow(m_places[index], m_places[text]))
            shift += push;
    }
    return shift;
}

int PageReflow::PushesExcept(std::size_t index) const {
    int pushes = 0;
    for (const auto& [text, push] : m_pushes) {
        if (text != index)
            pushes += push;
    }
    return pushes;
}

int PageReflow::PageHeight() const {
    return m_page.height() + PushesExcept(m_places.size());
}

} // namespace ui
