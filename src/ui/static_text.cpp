#include "ui/static_text.h"

#include "ui/contrast.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The text laid out as the label breaks it: word wrap in `width`, each line
// preceded by the font's leading. A word longer than the line (an address
// without blanks) is broken where the line ends, not cut off.
void LayOut(QTextLayout& layout, const QString& text, const QFont& font, Qt::Alignment alignment,
            int width, qreal leading) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(lines);
    layout.setFont(font);
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
}

} // namespace

CStaticText::CStaticText(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

bool CStaticText::SetPlainText(const QString& text) {
    if (text == m_text && m_shown == m_text)
        return false;
    m_text = text;
    Show(m_text, false);
    return true;
}

void CStaticText::Show(const QString& shown, bool shortened) {
    m_shown = shown;
    m_shortened = shortened;
    setText(m_shown);
    setToolTip(shortened ? m_text : QString());
    setAccessibleName(shortened ? m_text : QString());
}

int CStaticText::WholeHeightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    QTextLayout layout;
    LayOut(layout, m_text, font(), alignment(), width - margins.left() - margins.right(),
           fontMetrics().leading());
    const int lines = layout.lineCount();
    const int height = lines == 0
                           ? 0
                           : static_cast<int>(std::ceil(layout.lineAt(lines - 1).position().y() +
                                                        layout.lineAt(lines - 1).height()));
    return std::max(heightForWidth(width), height + margins.top() + margins.bottom());
}

// The text stays plain: the label lays it out and draws it in the text
// colour, and the bands are painted beneath it. A rich-text label would do
// the same through a whole text document per control.
void CStaticText::SetColours(std::optional<QColor> textBackground,
                             std::optional<QColor> textColour) {
    m_background = textBackground;
    m_colour = textColour;
    if (!m_colour && m_background)
        m_colour = ReadableTextColour(*m_background);
    if (m_colour) {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, *m_colour);
        setPalette(colours);
    } else {
        setPalette(QPalette()); // the page's colours again
    }
    update();
}

void CStaticText::FitToHeight(int height) {
    QTextLayout layout;
    LayOut(layout, m_text, font(), alignment(), contentsRect().width(), fontMetrics().leading());
    // A pixel of a last line's descent may go: the characters still read.
    int lines = 0;
    bool brokenInWord = false;
    while (lines < layout.lineCount()) {
        const QTextLine line = layout.lineAt(lines);
        if (line.position().y() + line.height() > height + 1)
            break;
        const int end = line.textStart() + line.textLength();
        if (end > 0 && end < m_text.size() && !m_text[end - 1].isSpace() && !m_text[end].isSpace())
            brokenInWord = true;
        ++lines;
    }
    if (lines >= layout.lineCount() && !brokenInWord)
        Show(m_text, false);
    else
        Show(ShortenedText(std::max(lines, 1)), lines < layout.lineCount());
}

// The first `lines` lines as the label breaks them, the last one ending in an
// ellipsis where the text goes on.
QString CStaticText::ShortenedText(int lines) const {
    QTextLayout layout;
    LayOut(layout, m_text, font(), alignment(), contentsRect().width(), fontMetrics().leading());
    QString shown;
    if (lines >= layout.lineCount()) {
        // Whole, its lines broken where the layout breaks them.
        for (int k = 0; k < layout.lineCount(); ++k) {
            const QTextLine line = layout.lineAt(k);
            if (k > 0)
                shown += QLatin1Char('\n');
            shown += m_text.mid(line.textStart(), line.textLength()).trimmed();
        }
        return shown;
    }
    for (int k = 0; k < lines - 1; ++k) {
        const QTextLine line = layout.lineAt(k);
        shown += m_text.mid(line.textStart(), line.textLength()).trimmed();
        shown += QLatin1Char('\n');
    }
    QString rest = m_text.mid(layout.lineAt(lines - 1).textStart());
    rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The ellipsis must show even where the rest would just fit on one line.
    const QString ellipsis(QChar(0x2026));
    const int width = contentsRect().width();
    QString last = fontMetrics().elidedText(rest, Qt::ElideRight, width);
    if (!last.endsWith(ellipsis)) {
        last = fontMetrics().elidedText(rest + ellipsis, Qt::ElideRight, width);
        if (!last.endsWith(ellipsis))
            last += ellipsis;
    }
    return shown + last;
}

void CStaticText::paintEvent(QPaintEvent* event) {
    if (m_background && !m_shown.isEmpty()) {
        QPainter painter(this);
        PaintTextBands(painter);
    }
    QLabel::paintEvent(event);
}

// Each band as wide as its line of text.
void CStaticText::PaintTextBands(QPainter& painter) const {
    const QRect area = contentsRect();
    QTextLayout layout;
    LayOut(layout, m_shown, font(), alignment(), area.width(), fontMetrics().leading());
    for (int k = 0; k < layout.lineCount(); ++k) {
        const QRectF band = layout.lineAt(k).naturalTextRect().translated(area.topLeft());
        painter.fillRect(band, *m_background);
    }
}

} // namespace ui
