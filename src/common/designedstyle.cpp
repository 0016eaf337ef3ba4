// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/designedstyle.h"

#include "common/devicepixels.h"
#include "common/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <array>

DesignedStyle::DesignedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void DesignedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    // Item views ask for an item's focus frame with State_Item set.
    if (element == PE_FrameFocusRect && option->state.testFlag(State_Item)) {
        const QPalette::ColorRole role = option->state.testFlag(State_Selected)
            ? QPalette::HighlightedText
            : QPalette::Text;
        DevicePixels device(*painter);
        device.outline(option->rect, 1, option->palette.color(role));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

namespace {

// Qt's own pictures of the icons the frame asks the style for as it is made:
// the extension arrows of its menu bar. (A figure loads the plugins all the
// same when Fusion paints a group box's frame from a picture it reads with
// detection; that is after the frame's first paint.)
struct PictureFiles
{
    QStyle::StandardPixmap icon;
    const char16_t *pattern; // %1: the size in the file's name
    std::array<int, 3> sizes;
};

constexpr std::array pictureFiles{
    PictureFiles{QStyle::SP_ToolBarHorizontalExtensionButton,
                 u":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png",
                 {8, 16, 32}},
    PictureFiles{QStyle::SP_ToolBarVerticalExtensionButton,
                 u":/qt-project.org/styles/commonstyle/images/toolbar-ext-v-%1.png",
                 {5, 10, 20}},
};

}

QIcon DesignedStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                  const QWidget *widget) const
{
    const auto files = std::find_if(
        pictureFiles.cbegin(), pictureFiles.cend(),
        [icon](const PictureFiles &entry) { return entry.icon == icon; });
    if (files == pictureFiles.cend())
        return QProxyStyle::standardIcon(icon, option, widget);
    QString pattern = QString::fromUtf16(files->pattern);
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft
                                    : QGuiApplication::isRightToLeft();
    if (icon == SP_ToolBarHorizontalExtensionButton && rightToLeft)
        pattern.replace(QStringLiteral("-h-"), QStringLiteral("-h-rtl-"));
    QIcon pictures;
    for (const int size : files->sizes) {
        pictures.addPixmap(QPixmap::fromImage(readPicture(pattern.arg(size))));
    }
    return pictures;
}
