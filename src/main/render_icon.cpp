// Writes the program's icon, as the program draws it, at each size given:
// render_icon <folder> <name> <size>... makes <folder>/<size>x<size>/apps/<name>.png.

#include "ui/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fputs("zelvo_render_icon: usage: zelvo_render_icon FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    const QIcon icon = DrawProgramIcon();
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool isNumber = false;
        const int size = arguments[i].toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "zelvo_render_icon: bad size '%s'\n", qPrintable(arguments[i]));
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[1]).arg(size);
        const QString file = folder + QLatin1Char('/') + arguments[2] + QStringLiteral(".png");
        // Exactly the size asked for: the theme takes the file as it is.
        const QPixmap picture =
            icon.pixmap(QSize(size, size), 1.0)
                .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!QDir().mkpath(folder) || !picture.save(file, "PNG")) {
            std::fprintf(stderr, "zelvo_render_icon: cannot write %s\n", qPrintable(file));
            return 3;
        }
    }
    return 0;
}
