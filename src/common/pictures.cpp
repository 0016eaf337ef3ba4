// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

QImage readPicture(const QString &fileName)
{
    QImageReader reader(fileName, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon pictureIcon(const QString &fileName)
{
    QIcon icon;
    const auto add = [&icon](const QString &name) {
        QImage image = readPicture(name);
        // The double-size copy is one more size of the icon, as QIcon keeps
        // the copies it finds by name itself.
        image.setDevicePixelRatio(1.0);
        icon.addPixmap(QPixmap::fromImage(image));
    };
    add(fileName);
    if (qApp->devicePixelRatio() > 1.0) {
        QString doubled = fileName;
        doubled.insert(doubled.lastIndexOf(u'.'), QStringLiteral("@2x"));
        add(doubled);
    }
    return icon;
}
