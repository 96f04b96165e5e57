#pragma once
// A static text. Like the platform's text controls it can colour only the
// band behind its characters, leaving the rest of the control plain.

#include <QColor>
#include <QLabel>
#include <optional>

class QPainter;

namespace ui {

class CStaticText : public QLabel {
    Q_OBJECT
public:
    explicit CStaticText(QWidget* parent);
    void SetPlainText(const QString& text);
    QString PlainText() const { return m_text; }
    void SetColours(std::optional<QColor> textBackground, std::optional<QColor> textColour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintTextBands(QPainter& painter) const;

    QString m_text;
    std::optional<QColor> m_background;
    std::optional<QColor> m_colour;
};

} // namespace ui
