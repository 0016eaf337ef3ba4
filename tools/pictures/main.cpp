// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"
#include "tablepicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

// Draws the program's pictures and writes them under the resources folder
// given as the one argument. Run by hand; its output is committed.
namespace {

struct Picture
{
    const char *path; // without ".png"; the scale-2 copy adds "@2x"
    std::function<QImage(int scale)> draw;
};

const Picture pictures[] = {
    {"pictures/table", drawTablePicture},
    {"icons/orbalis", [](int scale) { return drawFrameIcon(32 * scale); }},
    {"icons/ftable", drawTableIcon},
    {"icons/fconfig", drawConfigIcon},
    {"icons/fconnect", drawConnectIcon},
};

// The frame's icon at the icon theme's sizes, from panels to software
// centres; icons/orbalis.png is its 32. The theme's scalable copy is the same
// drawing as an SVG.
constexpr int themeSizes[] = {16, 22, 24, 48, 64, 128, 256};

bool save(const QImage &image, const QDir &resources, const QString &path)
{
    const QString file = resources.filePath(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

bool save(const QByteArray &svg, const QDir &resources, const QString &path)
{
    QFile file(resources.filePath(path));
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.flush()) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    std::printf("%s scalable\n", qPrintable(path));
    return true;
}

}

int main(int argc, char **argv)
{
    // Fonts need an application; no display is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures RESOURCES-FOLDER\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    bool written = true;
    for (const Picture &picture : pictures) {
        const QString path = QString::fromLatin1(picture.path);
        written &= save(picture.draw(1), resources, path + QStringLiteral(".png"));
        written &= save(picture.draw(2), resources, path + QStringLiteral("@2x.png"));
    }
    for (int size : themeSizes)
        written &= save(drawFrameIcon(size), resources,
                        QStringLiteral("icons/hicolor/%1x%1/orbalis.png").arg(size));
    written &= save(drawFrameIconSvg(), resources,
                    QStringLiteral("icons/hicolor/scalable/orbalis.svg"));
    return written ? 0 : 1;
}
