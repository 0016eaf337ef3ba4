// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The program's pictures, PNG files among its resources, each with a copy
// drawn at double size, "name@2x.png". They are read with their format told
// and nothing detected: QImageReader detects a format, even one it is told,
// by loading every image-format plugin there is (gif, ico, jpeg and svg with
// their libraries) to ask each whether it reads it, where PNG is Qt's own.
QImage readPicture(const QString &fileName);

// The icon of a picture, as QIcon(fileName) makes it: the picture, and where
// a screen is scaled its double-size copy, each an image of the icon.
QIcon pictureIcon(const QString &fileName);
