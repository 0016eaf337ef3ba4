#include "trends/fconnect.h"

#include "common/controls.h"

#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <array>

namespace {

constexpr TwipsRect frame1Place{105, 105, 4320, 6420};
constexpr const char *frame1Caption = "General connections within the periods / groups";
constexpr FontDesign trendCaptionFont{.face = Fonts::msSansSerif, .points = 8.25, .bold = true};
constexpr const char *tablePicture = ":/pictures/table.png";
constexpr const char *tablePictureDoubled = ":/pictures/table@2x.png";
constexpr QSize tablePictureSize{159, 98};
constexpr int arrowWidthPixels = 2;

struct ArrowDesign
{
    const char *name;
    LineSegment shaft;
    LineSegment headStroke1;
    LineSegment headStroke2;
};

// One trend: a group box inside Frame1, and what it holds, placed from its corner.
struct TrendDesign
{
    const char *boxName;
    const char *caption;
    TwipsRect box;
    const char *imageName;
    TwipsRect image;
    std::array<ArrowDesign, 2> arrows;
    const char *labelName;
    TwipsRect label;
    const char *sentence;
    // What a screen reader says of the picture: what it shows, what its arrows say.
    const char *pictureName;
    const char *pictureDescription;
};

const std::array<TrendDesign, 2> trends{{
    {.boxName = "Frame2",
     .caption = "Electronegativity",
     .box = {105, 315, 4110, 2640},
     .imageName = "Image1",
     .image = {525, 315, 2385, 1470},
     .arrows = {{{.name = "Line1",
                  .shaft = {.from = {315, 1785}, .to = {315, 420}},
                  .headStroke1 = {.from = {315, 420}, .to = {210, 525}},
                  .headStroke2 = {.from = {315, 420}, .to = {420, 525}}},
                 {.name = "Line2",
                  .shaft = {.from = {420, 1890}, .to = {3045, 1890}},
                  .headStroke1 = {.from = {3045, 1890}, .to = {2940, 1785}},
                  .headStroke2 = {.from = {3045, 1890}, .to = {2940, 1995}}}}},
     .labelName = "Label1",
     .label = {105, 2100, 3795, 435},
     .sentence = "Electronegativity generally increases with the group number and decreases with "
                 "the period number.",
     .pictureName = "Periodic table with electronegativity arrows",
     .pictureDescription = "An arrow up the periods: electronegativity grows towards the lower "
                           "period numbers. An arrow along the groups: it grows with the group "
                           "number."},
    {.boxName = "Frame3",
     .caption = "Atomic radii (covalent radii)",
     .box = {105, 3045, 4110, 3270},
     .imageName = "Image2",
     .image = {525, 420, 2385, 1470},
     .arrows = {{{.name = "Line3",
                  .shaft = {.from = {315, 420}, .to = {315, 1995}},
                  .headStroke1 = {.from = {210, 1890}, .to = {315, 1995}},
                  .headStroke2 = {.from = {420, 1890}, .to = {315, 1995}}},
                 {.name = "Line4",
                  .shaft = {.from = {420, 2100}, .to = {3150, 2100}},
                  .headStroke1 = {.from = {525, 1995}, .to = {420, 2100}},
                  .headStroke2 = {.from = {420, 2100}, .to = {525, 2205}}}}},
     .labelName = "Label2",
     .label = {210, 2310, 3165, 750},
     .sentence = "Atomic radius generally increase with the period number and decrease with the "
                 "group number.",
     .pictureName = "Periodic table with atomic radius arrows",
     .pictureDescription = "An arrow down the periods: the atomic radius grows with the period "
                           "number. An arrow back along the groups: it grows towards the lower "
                           "group numbers."},
}};

// The table picture for a screen with this many device pixels to a logical one,
// ready to be drawn pixel for pixel: on any scaled screen the double-size copy,
// scaled smoothly to the device pixels the picture covers, which keeps the
// small symbols legible where the single copy enlarged would blur them. (QIcon
// keeps the single copy up to a ratio of 1.5 and leaves the painter to enlarge
// it.)
QPixmap tablePictureFor(qreal ratio)
{
    QImage image(QString::fromLatin1(ratio > 1 ? tablePictureDoubled : tablePicture));
    const QSize device = tablePictureSize * ratio;
    if (image.size() != device)
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QGroupBox *addGroupBox(QWidget *parent, const char *name, const QString &caption,
                       const TwipsRect &rect, const FontDesign &font)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromUtf8(name));
    // Otherwise assistive tools name a nested box after the box around it.
    box->setAccessibleName(caption);
    box->setFont(toQFont(font));
    place(box, rect);
    return box;
}

void addTrend(QWidget *frame, const TrendDesign &trend)
{
    QGroupBox *box = addGroupBox(frame, trend.boxName, QString::fromUtf8(trend.caption), trend.box,
                                 trendCaptionFont);
    auto *image = new QLabel(box);
    image->setObjectName(QString::fromUtf8(trend.imageName));
    image->setAccessibleName(QString::fromUtf8(trend.pictureName));
    image->setAccessibleDescription(QString::fromUtf8(trend.pictureDescription));
    image->setPixmap(tablePictureFor(image->devicePixelRatioF()));
    place(image, trend.image);
    for (const ArrowDesign &arrow : trend.arrows)
        addLine(box, arrow.name, {arrow.shaft, arrow.headStroke1, arrow.headStroke2},
                arrowWidthPixels);
    addLabel(box, {.name = trend.labelName,
                   .text = QString::fromUtf8(trend.sentence),
                   .place = trend.label,
                   .wordWrap = true});
}

}

fconnect::fconnect(QWidget *parent)
    : FigureWindow(QStringLiteral("Figure 3 - General connections"), {4545, 6660},
                   QIcon(QStringLiteral(":/icons/fconnect.png")), parent)
{
    setObjectName(QStringLiteral("fconnect"));
    QGroupBox *frame1 = addGroupBox(this, "Frame1", QString::fromUtf8(frame1Caption), frame1Place,
                                    Fonts::defaultFont);
    for (const TrendDesign &trend : trends)
        addTrend(frame1, trend);
}
