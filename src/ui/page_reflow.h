#pragma once
// A static text taller than the free space below it pushes down what lies
// below it and makes the page taller, as a laid-out window would, up to the
// height the screen can show. Controls keep their template places while
// every text fits; a row moves as a whole, so the template's order and the
// controls' places relative to their neighbours stay.

#include <QRect>
#include <QSize>
#include <cstddef>
#include <limits>
#include <map>
#include <vector>

namespace ui {

class PageReflow {
public:
    // The controls' rectangles in template order, as the template places
    // them; `margin` is kept free at the page's bottom.
    PageReflow() = default;
    PageReflow(std::vector<QRect> places, QSize page, int margin);

    // The page grows no taller than this; a page already taller does not grow.
    void SetMaximumHeight(int height) { m_maximumHeight = height; }

    // The text `index` at `rect` (its template place, perhaps widened)
    // needing `neededHeight`: its rectangle in template coordinates, deepened
    // into the free space below it and then by pushing down every control
    // that lies below it, as far as the page may grow. A shorter text gives
    // back what it took.
    QRect Grow(std::size_t index, const QRect& rect, int neededHeight);

    const QRect& Place(std::size_t index) const { return m_places[index]; }
    std::size_t Count() const { return m_places.size(); }
    // How far text `index` pushes what lies below it.
    int Push(std::size_t index) const;
    // How far control `index` has moved down from its template place.
    int Shift(std::size_t index) const;
    int PageHeight() const;

private:
    int PushesExcept(std::size_t index) const;

    std::vector<QRect> m_places;
    QSize m_page;
    int m_margin = 0;
    int m_maximumHeight = std::numeric_limits<int>::max();
    std::map<std::size_t, int> m_pushes; // text index -> how far it pushes
};

// Whether `other` lies below `text`: it starts in the lower half of the
// text or further down. A control that starts beside a text's upper half
// belongs to the text's row and stays where it is.
bool LiesBelow(const QRect& other, const QRect& text);

} // namespace ui
