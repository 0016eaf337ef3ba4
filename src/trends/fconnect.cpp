// SPDX-License-Identifier: GPL-3.0-or-later

#include "trends/fconnect.h"

#include "common/controls.h"
#include "common/pictures.h"
#include "trends/connectdesign.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

// A picture for a screen with this many device pixels to a logical one, ready
// to be drawn pixel for pixel: on any scaled screen the double-size copy,
// scaled smoothly to the device pixels the picture covers, which keeps the
// small symbols of the table picture legible where the single copy enlarged
// would blur them. (QIcon keeps the single copy up to a ratio of 1.5 and
// leaves the painter to enlarge it.)
QPixmap pictureFor(const PictureDesign &design, qreal ratio)
{
    const QString name = QStringLiteral(":/") + QString::fromUtf8(design.picture);
    QImage image = readPicture(name
                               + (ratio > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    const QSize device = design.place.toPixels().size() * ratio;
    if (image.size() != device)
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}

// Each trend's box, and in it its picture, its arrows and its sentence. The
// picture and the sentence are read as Tab reaches them, the picture with
// what its arrows say.
fconnect::fconnect(QWidget *parent)
    : FigureWindow(ConnectDesign::window, ConnectDesign::context, parent)
{
    setObjectName(QStringLiteral("fconnect"));
    QGroupBox *frame1 = addGroup(this, ConnectDesign::frame1, ConnectDesign::context);
    for (std::size_t trend = 0; trend < ConnectDesign::trendBoxes.size(); ++trend) {
        QGroupBox *box = addGroup(frame1, ConnectDesign::trendBoxes[trend], ConnectDesign::context);
        const PictureDesign &picture = ConnectDesign::trendPictures[trend];
        QLabel *image = addPicture(box, picture, ConnectDesign::context);
        image->setPixmap(pictureFor(picture, image->devicePixelRatioF()));
        makeReadByTab(image);
        for (const LineDesign &arrow : ConnectDesign::trendArrows[trend])
            addLine(box, arrow);
        makeReadByTab(addLabel(box, ConnectDesign::trendSentences[trend], ConnectDesign::context));
    }
}
