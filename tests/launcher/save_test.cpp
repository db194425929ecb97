/*
 * Saves benchmark results through the launcher and reads the files back with a separate reader.
 * SetUp starts a launcher, a test makes a result with runForResult(), and save() turns the two
 * outcome signals into one bool. The file name holds the score and the timestamp, so saving the
 * same result again aims at the same file, while another score makes a second one.
 */
#include "tests/launcher/full_disk.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/opened_urls.h"
#include "tests/support/score_reader.h"

#include <QCryptographicHash>

using testing::HasSubstr;

namespace {

class Saving : public LauncherFixture
{
protected:
    void SetUp() override { start(); }

    // True only if resultSaved came and named the same folder. The spies are read straight after
    // the call, so the launcher has to report before saveResultToFiles() returns, with exactly one
    // signal.
    bool save(const QUrl &dir)
    {
        QSignalSpy saved(launcher.get(), &Launcher::resultSaved);
        QSignalSpy notSaved(launcher.get(), &Launcher::resultNotSaved);
        launcher->saveResultToFiles(dir);
        EXPECT_EQ(saved.size() + notSaved.size(), 1);
        return !saved.isEmpty() && saved[0][0] == dir;
    }

    bool save() { return save(QUrl::fromLocalFile(folder.path())); }

    // Hidden files count too, so a temporary file left behind by a save fails the check.
    QString onlyFile() const
    {
        const QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(names.size(), 1);
        return folder.filePath(names.value(0));
    }

    // A percent sign, a hash and an accent would each be damaged if the path were handled as raw
    // URL text.
    const QDir folder{QDir::homePath() + "/new/100%2x #1 résultats"};
};

} // namespace

TEST_F(Saving, AnIndependentReaderFindsTheFieldsAndTheDigest)
{
    // POSIX counts hours west of Greenwich as positive, so +3:30 gives -(3 * 3600 + 30 * 60) =
    // -12600 seconds from UTC.
    qputenv("TZ", "WEST+3:30");
    for (const int score : {4321, -17}) {
        BenchmarkResponse response = sampleResponse();
        response.score = score;
        runForResult(response);
        ASSERT_TRUE(save());

        const QString file = onlyFile();
        EXPECT_THAT(QFileInfo(file).fileName().toStdString(),
                    testing::MatchesRegex(
                        QStringLiteral("Glimmerstrand_Benchmark_v1\\.0_%1_%2[0-9]{3}\\.score")
                            .arg(score)
                            .arg(result["timestamp"].toLongLong())
                            .toStdString()));

        // Taking "result" out leaves just the fields around it, which are then compared as a
        // whole.
        QVariantMap fields = readScoreFile(readFile(file));
        EXPECT_EQ(fields.take("result").toMap()["score"], "int " + QString::number(score));
        const QByteArray hash =
            QCryptographicHash::hash(readFile(engine.program()), QCryptographicHash::Sha256);
        EXPECT_EQ(QVariant(fields), (QVariantMap{
                                        {"name", "Glimmerstrand"},
                                        {"version", "1.0"},
                                        {"build_number", "6184"},
                                        {"hash", QString(hash.toHex())},
                                        {"reserved", 0},
                                        {"session_id", launcher->sessionId()},
                                        {"locale", QLocale::system().name()},
                                        {"offset_from_utc", -12600},
                                    }));
        // The next score gives another file name, and onlyFile() accepts one file.
        QFile::remove(file);
    }
    EXPECT_EQ(launcher->settingsWrapper()->get("results_dir"), folder.path());
}

TEST_F(Saving, AChangedByteBreaksTheDigest)
{
    runForResult();
    ASSERT_TRUE(save());
    const QByteArray content = readFile(onlyFile());
    // The compressed payload starts at byte 40, after a 36-byte head and the 4-byte length that
    // QDataStream puts before a byte array.
    QByteArray payload = qUncompress(content.mid(40));

    const auto repacked = [&] {
        QByteArray block;
        QDataStream stream(&block, QIODevice::WriteOnly);
        stream << qCompress(payload);
        return content.left(36) + block;
    };
    // Repacking alone must keep the file valid, or the failure below would prove nothing.
    EXPECT_FALSE(readScoreFile(repacked()).isEmpty());
    payload.replace("0123456789abcdef", "1123456789abcdef");
    EXPECT_TRUE(readScoreFile(repacked()).isEmpty());
}

TEST_F(Saving, AFailedWriteIsReportedAndLeavesTheEarlierFileWhole)
{
    runForResult();
    ASSERT_TRUE(save());
    const QByteArray earlier = readFile(onlyFile());
    {
        const FullDisk fullDisk;
        EXPECT_FALSE(save());
    }
    EXPECT_EQ(readFile(onlyFile()), earlier);
}

TEST_F(Saving, EveryOtherFailureIsReported)
{
    EXPECT_FALSE(save()) << "no result yet";
    runForResult();

    EXPECT_FALSE(save(QUrl("https://example.com/results")));
    EXPECT_FALSE(save(QUrl("file:///dev/null/results")));
    EXPECT_THAT(logText(),
                HasSubstr("] Dir /dev/null/results doesn't exist or can't be created\n"));
    EXPECT_EQ(launcher->settingsWrapper()->get("results_dir"), "");

    // This folder exists but takes no new files, so the save gets past the folder check and fails
    // on opening.
    EXPECT_FALSE(save(QUrl("file:///proc")));
    EXPECT_THAT(logText(),
                testing::ContainsRegex("] Can't open file /proc/Glim.*score for writing\n"));

    // A run that finishes without a result must also clear the earlier one.
    engine.script({});
    launcher->runPerformanceBenchmark();
    EXPECT_EQ(awaitNews(), "finished");
    EXPECT_FALSE(save()) << "the result of the run before";
}

TEST_F(Saving, DocumentsOpenRelativeToTheWorkingDirectory)
{
    OpenedUrls desktop;
    EXPECT_TRUE(launcher->openExternalFile("../docs/manual.pdf"));
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls[0].toLocalFile(), '/' + QDir::currentPath() + "/../docs/manual.pdf");
}
