/*
 * Photographs a known window through the launcher and checks the saved PNG, the clipboard and the
 * reported failures. The card is painted before SetUp starts the launcher, and photograph() then
 * waits for one of the two outcome signals, since the picture is taken asynchronously.
 */
#include "tests/launcher/full_disk.h"
#include "tests/launcher/launcher_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

using testing::MatchesRegex;

namespace {

/// A colour that 16 bits can't hold, so that the file shows whether its depth was reduced.
const QColor SLATE(100, 150, 200);

/// Slate, with a blue lower right quarter.
class TestCard : public QRasterWindow
{
public:
    // Returns once the first paint has happened, so that there is something on the screen to
    // photograph.
    TestCard()
    {
        setGeometry(200, 100, 100, 100);
        show();
        EXPECT_TRUE(eventually([this] { return painted; }));
    }

private:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, 100, 100, SLATE);
        painter.fillRect(50, 50, 50, 50, Qt::blue);
        painted = true;
    }

    bool painted = false;
};

class Screenshot : public LauncherFixture
{
protected:
    void SetUp() override
    {
        // The tests share a home when they run in one process.
        QDir(folder).removeRecursively();
        start();
    }

    /// The title of the failure, or "saved".
    QString photograph(const QUrl &dir)
    {
        QSignalSpy saved(launcher.get(), &Launcher::screenshotSaved);
        QSignalSpy notSaved(launcher.get(), &Launcher::screenshotNotSaved);
        // The card's corner is at (200, 100), so this rectangle covers its pixels from (40, 30) up
        // to (80, 60).
        launcher->makeScreenshot(dir, 240, 130, 40, 30);
        EXPECT_TRUE(eventually([&] { return saved.size() + notSaved.size() == 1; }));
        // If neither signal came in time, this is an empty string.
        return saved.isEmpty() ? notSaved.value(0).value(0).toString() : "saved";
    }

    QStringList files() const { return QDir(folder).entryList(QDir::Files); }

    TestCard card;
    const QString folder = QDir::homePath() + "/new/100%2x #1 écrans";
};

} // namespace

TEST_F(Screenshot, TheFileAndTheClipboardHoldThePixelsOfTheRectangle)
{
    QImage card(40, 30, QImage::Format_RGB32);
    card.fill(SLATE);
    // Blue starts at (50, 50) on the card, which is (10, 20) in the picture, and leaves 30 by 10
    // pixels. The temporary painter ends with the statement, before the image is converted.
    QPainter(&card).fillRect(10, 20, 30, 10, Qt::blue);
    const QImage expected =
        card.convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB32);
    // If the trip through 16 bits changed nothing, a picture of full depth would pass as well.
    ASSERT_NE(expected, card);

    ASSERT_EQ(photograph(QUrl::fromLocalFile(folder)), "saved");
    ASSERT_EQ(files().size(), 1);
    EXPECT_THAT(files()[0].toStdString(),
                MatchesRegex("Glimmerstrand_Benchmark_v1\\.0_[0-9]{10}\\.png"));
    EXPECT_TRUE(QImage(folder + '/' + files()[0]).convertToFormat(expected.format()) == expected);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().convertToFormat(expected.format())
                == expected);
    EXPECT_EQ(launcher->settingsWrapper()->get("screenshots_dir"), folder);
}

TEST_F(Screenshot, AFailedWriteIsReportedAndLeavesTheEarlierFileWhole)
{
    // With a result the name holds its score and timestamp instead of the current time, so both
    // photographs go to one file.
    runForResult();
    const QString file =
        folder + "/Glimmerstrand_Benchmark_v1.0_4321_" + result["timestamp"].toString() + ".png";
    ASSERT_EQ(photograph(QUrl::fromLocalFile(folder)), "saved");
    const QByteArray earlier = readFile(file);

    for (const char *dir : {"file:///dev/null/shots", "https://example.com/"})
        EXPECT_EQ(photograph(QUrl(dir)), "Screenshot not saved");
    {
        const FullDisk fullDisk;
        EXPECT_EQ(photograph(QUrl::fromLocalFile(folder)), "Screenshot not saved");
    }
    EXPECT_EQ(readFile(file), earlier);
    EXPECT_EQ(files().size(), 1);
}
