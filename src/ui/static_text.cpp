#include "ui/static_text.h"

#include <QPainter>
#include <QTextLayout>

namespace ui {

CStaticText::CStaticText(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void CStaticText::SetPlainText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    setText(m_text);
}

// The text stays plain: the label lays it out and draws it in the text
// colour, and the bands are painted beneath it. A rich-text label would do
// the same through a whole text document per control.
void CStaticText::SetColours(std::optional<QColor> textBackground,
                             std::optional<QColor> textColour) {
    m_background = textBackground;
    m_colour = textColour;
    if (m_colour) {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, *m_colour);
        setPalette(colours);
    } else {
        setPalette(QPalette()); // the page's colours again
    }
    update();
}

void CStaticText::paintEvent(QPaintEvent* event) {
    if (m_background && !m_text.isEmpty()) {
        QPainter painter(this);
        PaintTextBands(painter);
    }
    QLabel::paintEvent(event);
}

// The lines as the label breaks them (word wrap in the contents rectangle,
// each line preceded by the font's leading), each band as wide as its text.
void CStaticText::PaintTextBands(QPainter& painter) const {
    const QRect area = contentsRect();
    QString text = m_text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal leading = fontMetrics().leading();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    for (int k = 0; k < layout.lineCount(); ++k) {
        const QRectF band = layout.lineAt(k).naturalTextRect().translated(area.topLeft());
        painter.fillRect(band, *m_background);
    }
}

} // namespace ui
