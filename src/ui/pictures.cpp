/*
 * Draws the program's pictures with QPainter at the asked logical size times the device pixel
 * ratio. DrawPicture maps a picture id to a step disc, a language banner or the program icon. The
 * program icon goes through an icon engine that draws one pixmap per side length on first request
 * and keeps it. Unknown ids, and languages other than 0 and 1, give a null pixmap.
 */
#include "ui/pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace {

const QColor kPaleGreen(204, 255, 204);
const QColor kBannerRed(204, 0, 0);
const QColor kDiscRed(204, 20, 20);

// The pixmap holds the logical size times the ratio in device pixels, and the ratio set on it lets
// painters use logical coordinates: 100 by 50 at ratio 2 is 200 by 100 pixels, drawn as 100 by 50.
QPixmap BlankPixmap(QSize logicalSize, qreal devicePixelRatio) {
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A line of text centred in `box`, its font made smaller where the line
// would not fit inside the ellipse.
void DrawBannerLine(QPainter& painter, const QRectF& box, QFont font, qreal pixelSize,
                    const QString& text) {
    // Font sizes stop at 5 pixels, even where the line would need a smaller size.
    font.setPixelSize(std::max(5, static_cast<int>(pixelSize)));
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > box.width())
        font.setPixelSize(std::max(5, static_cast<int>(pixelSize * box.width() / width)));
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, text);
}

void DrawBannerText(QPainter& painter, const QRectF& area, const QString& welcome,
                    const QString& tagline) {
    painter.setPen(kBannerRed);
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    // The top line fills the middle 76 percent of the width, from 12 to 52 percent of the height;
    // the lower line fills 80 percent, from 52 to 88.
    const QRectF top(area.left() + area.width() * 0.12, area.top() + area.height() * 0.12,
                     area.width() * 0.76, area.height() * 0.40);
    DrawBannerLine(painter, top, font, area.height() * 0.30, welcome);
    font.setBold(false);
    font.setItalic(true);
    const QRectF bottom(area.left() + area.width() * 0.10, area.top() + area.height() * 0.52,
                        area.width() * 0.80, area.height() * 0.36);
    DrawBannerLine(painter, bottom, font, area.height() * 0.22, tagline);
}

QPixmap DrawBannerPicture(int language, QSize logicalSize, qreal devicePixelRatio) {
    // Drawn on the page's own background, whatever the desktop's colours.
    QPixmap pixmap = BlankPixmap(logicalSize, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(logicalSize));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaleGreen);
    painter.drawEllipse(area.adjusted(2, 2, -2, -2));
    // Language 0 gets the English texts, and any other value reaching here gets the French ones;
    // DrawBanner passes only 0 and 1.
    if (language == 0) {
        DrawBannerText(painter, area, QStringLiteral("Welcome to ZELVO On-Line"),
                       QStringLiteral("the e-mail ordering and registration tool"));
    } else {
        DrawBannerText(painter, area, QStringLiteral("Bienvenue dans ZELVO On-Line"),
                       QStringLiteral("l'outil de commande et d'enregistrement par e-mail"));
    }
    return pixmap;
}

QPixmap DrawStep(int step, QSize logicalSize, qreal devicePixelRatio) {
    QPixmap pixmap = BlankPixmap(logicalSize, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The disc takes the shorter side, so a wide area gets a round disc at its top left.
    const qreal side = std::min(logicalSize.width(), logicalSize.height());
    const QRectF disc(1, 1, side - 2, side - 2);
    // The outline width and the digit size scale with the side: at 48 the outline is 2 wide and
    // the digit 29 pixels.
    painter.setPen(QPen(kDiscRed.darker(130), std::max<qreal>(1.0, side / 24)));
    painter.setBrush(kDiscRed);
    painter.drawEllipse(disc);
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(side * 0.62)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(disc, Qt::AlignCenter, QString::number(step));
    return pixmap;
}

// A sheet with a few lines and an envelope flap: an order form that travels by mail.
QPixmap DrawProgramPicture(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    const QRectF sheet(s * 0.14, s * 0.06, s * 0.62, s * 0.80);
    painter.setPen(QPen(QColor(60, 60, 60), std::max<qreal>(1.0, s / 32)));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setPen(QPen(QColor(90, 120, 200), std::max<qreal>(1.0, s / 20)));
    for (int line = 0; line < 4; ++line) {
        // The four lines sit at 16, 28, 40 and 52 percent of the side below the sheet's top.
        const qreal y = sheet.top() + s * (0.16 + 0.12 * line);
        painter.drawLine(QPointF(sheet.left() + s * 0.08, y), QPointF(sheet.right() - s * 0.08, y));
    }
    const QRectF envelope(s * 0.40, s * 0.52, s * 0.56, s * 0.40);
    painter.setPen(QPen(QColor(120, 20, 20), std::max<qreal>(1.0, s / 32)));
    painter.setBrush(kDiscRed);
    painter.drawRect(envelope);
    QPainterPath flap;
    flap.moveTo(envelope.topLeft());
    flap.lineTo(envelope.center().x(), envelope.top() + envelope.height() * 0.55);
    flap.lineTo(envelope.topRight());
    painter.setPen(QPen(Qt::white, std::max<qreal>(1.0, s / 24)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flap);
    return pixmap;
}

// These are only the sizes reported as available; pixmap draws any other side it is asked for.
constexpr int kProgramIconSides[] = {16, 24, 32, 48, 64, 128, 256};

// The program icon draws a size when it is first asked for it, at exactly
// that size: a window system takes the few sizes it shows, and a page
// shown offscreen needs none, so start-up draws nothing.
class CProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // A rectangle that is not square gets the pixmap of its shorter side, which drawPixmap
        // stretches to the rectangle.
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // A request of 32 by 48 gives a 32 by 32 picture; the kept pixmaps are searched by width
        // alone, which equals their side.
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        for (const QPixmap& drawn : m_drawn) {
            if (drawn.width() == side)
                return drawn;
        }
        // Each new side is drawn once and kept for the engine's life; a clone copies the pixmaps
        // drawn so far.
        m_drawn.push_back(DrawProgramPicture(side));
        return m_drawn.back();
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::max(0, std::min(size.width(), size.height()));
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kProgramIconSides)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new CProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("ZelvoProgramIcon"); }

private:
    std::vector<QPixmap> m_drawn;
};

} // namespace

QPixmap DrawBanner(int language, QSize logicalSize, qreal devicePixelRatio) {
    if (language != 0 && language != 1)
        return {};
    return DrawBannerPicture(language, logicalSize, devicePixelRatio);
}

QPixmap DrawPicture(int resourceId, QSize logicalSize, qreal devicePixelRatio) {
    switch (resourceId) {
    case kStepIcon1:
    case kStepIcon2:
    case kStepIcon3:
    case kStepIcon4:
        // The four step ids map to steps 1 to 4 by their distance from the first step id.
        return DrawStep(resourceId - kStepIcon1 + 1, logicalSize, devicePixelRatio);
    case kBannerEnglish:
    case kBannerFrench:
        return DrawBanner(resourceId - kBannerEnglish, logicalSize, devicePixelRatio);
    case kProgramIcon:
        // A fresh engine is made on each call, so this pixmap is drawn anew instead of coming from
        // the shared program icon.
        return DrawProgramIcon().pixmap(logicalSize, devicePixelRatio);
    default:
        return {};
    }
}

QIcon DrawProgramIcon() {
    return QIcon(new CProgramIconEngine);
}

int StepOfPicture(int resourceId) {
    return resourceId >= kStepIcon1 && resourceId <= kStepIcon4 ? resourceId - kStepIcon1 + 1 : 0;
}
