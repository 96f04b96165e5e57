#pragma once
// A static text. Like the platform's text controls it can colour only the
// band behind its characters, leaving the rest of the control plain. A text
// its room cannot hold is shown shortened, whole in its tool tip.

#include <QColor>
#include <QLabel>
#include <optional>

class QPainter;

namespace ui {

class CStaticText : public QLabel {
    Q_OBJECT
public:
    explicit CStaticText(QWidget* parent);
    // False when the text was already shown as it is.
    bool SetPlainText(const QString& text);
    // The whole text, however it is shown.
    QString PlainText() const { return m_text; }
    // Without a text colour, the characters on a band are black or white,
    // whichever reads better on it: the theme's text colour may not.
    void SetColours(std::optional<QColor> textBackground, std::optional<QColor> textColour);
    std::optional<QColor> TextBackground() const { return m_background; }
    QColor TextColour() const { return palette().color(QPalette::WindowText); }
    // Shows the whole text, or as many lines of it as `height` holds with
    // the last one ending in an ellipsis; the whole text is then its tool
    // tip and its name for assistive technology.
    void FitToHeight(int height);
    void ShowWhole() { Show(m_text, false); }
    bool IsShortened() const { return m_shortened; }
    // The height the whole text needs at `width`, a word longer than the
    // line broken where the line ends.
    int WholeHeightForWidth(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Show(const QString& shown, bool shortened);
    QString ShortenedText(int lines) const;
    void PaintTextBands(QPainter& painter) const;

    QString m_text;
    QString m_shown;
    bool m_shortened = false;
    std::optional<QColor> m_background;
    std::optional<QColor> m_colour;
};

} // namespace ui
