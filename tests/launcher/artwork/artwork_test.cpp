#include "tests/support/qt_printers.h"

#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Picture
{
    QString name;
    QSize size;
    int highestDensity;
    QStringList forms = {};
};

const QStringList BUTTON_FORMS = {"_focused", "_pressed"};

const std::vector<Picture> PICTURES = {
    {"back", {180, 54}, 4},
    {"background", {500, 640}, 2},
    {"glimmerstrand", {256, 256}, 1},
    {"icon_help", {24, 24}, 4, BUTTON_FORMS},
    {"icon_leaderboard", {26, 20}, 4, BUTTON_FORMS},
    {"icon_open", {23, 17}, 4},
    {"icon_screenshot", {24, 18}, 4},
    {"icon_settings", {24, 24}, 4, BUTTON_FORMS},
    {"lock", {82, 80}, 4},
    {"logo_glimmerstrand", {236, 78}, 4},
    {"logo_velmora", {142, 32}, 4, BUTTON_FORMS},
    {"logo_velmora_results", {179, 39}, 4, BUTTON_FORMS},
    {"modal_bg", {480, 340}, 1},
    {"note_sticker", {216, 256}, 4},
    {"paper_level1", {45, 640}, 2},
    {"paper_level2", {39, 640}, 2},
    {"paper_level3", {540, 640}, 2},
    {"results_bg", {715, 640}, 1},
    {"tag_bench", {228, 62}, 4, {"_normal"}},
    {"tag_demo", {228, 58}, 4, {"_normal"}},
    {"tag_vr", {228, 66}, 4, {"_normal"}},
};

QImage load(const QString &name, int density = 1)
{
    const QString suffix = density > 1 ? QString("@%1x").arg(density) : QString();
    return QImage(":/gui/images/" + name + suffix + ".png");
}

int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    }
    return count;
}

// The renderer passes over a broken reference or a selector that matches nothing without a word.
TEST(Artwork, EveryPictureIsDrawnAtItsSizeAndItsFormsDiffer)
{
    for (const Picture &picture : PICTURES) {
        for (int density = 1; density <= picture.highestDensity; density *= 2) {
            QList<QImage> earlierForms;
            for (const QString &form : QStringList{""} + picture.forms) {
                SCOPED_TRACE(testing::Message()
                             << qPrintable(picture.name + form) << " at " << density);
                const QImage image = load(picture.name + form, density);
                EXPECT_EQ(image.size(), picture.size * density);
                EXPECT_GT(opaquePixels(image), 0);
                EXPECT_FALSE(earlierForms.contains(image));
                earlierForms << image;
            }
        }
    }
}

// The window itself is transparent, so the desktop would show through any gap.
TEST(Artwork, SceneAndTopSheetCoverTheWindow)
{
    QImage window(1024, 640, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::transparent);
    QPainter(&window).drawImage(0, 0, load("background"));
    QPainter(&window).drawImage(484, 0, load("paper_level3"));

    EXPECT_EQ(opaquePixels(window), 1024 * 640);
}

TEST(Artwork, FontsAreTheThreeRobotoFaces)
{
    const auto face = [](const QString &file) {
        const QRawFont font(":/gui/fonts/" + file, 13);
        return font.familyName() + ", " + font.styleName();
    };
    EXPECT_EQ(face("Roboto-Regular.ttf"), "Roboto, Regular");
    EXPECT_EQ(face("Roboto-Bold.ttf"), "Roboto, Bold");
    EXPECT_EQ(face("RobotoCondensed-Bold.ttf"), "Roboto Condensed, Bold");
}

} // namespace
