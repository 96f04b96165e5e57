#include "static_text.h"

namespace ui {

CStaticText::CStaticText(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void CStaticText::SetPlainText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    Render();
}

void CStaticText::SetColours(std::optional<QColor> textBackground,
                             std::optional<QColor> textColour) {
    m_background = textBackground;
    m_colour = textColour;
    Render();
}

void CStaticText::Render() {
    if (!m_background && !m_colour) {
        setTextFormat(Qt::PlainText);
        setText(m_text);
        return;
    }
    QString style;
    if (m_background)
        style += QStringLiteral("background-color:%1;").arg(m_background->name());
    if (m_colour)
        style += QStringLiteral("color:%1;").arg(m_colour->name());
    QString html = m_text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    setTextFormat(Qt::RichText);
    setText(QStringLiteral("<span style=\"%1\">%2</span>").arg(style, html));
}

} // namespace ui
