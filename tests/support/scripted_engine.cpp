/*
 * Plays the engine with a shell script and builds what it prints. A response becomes a binary
 * record, the record becomes Base64 text behind a short header, and script() stores that in a file
 * for the script to print. Test and script then talk through files in the temporary folder, such
 * as pid once the script has started.
 */
#include "tests/support/scripted_engine.h"

#include "tests/support/files.h"
#include "tests/support/waiting.h"

#include <QDataStream>

#include <gtest/gtest.h>

BenchmarkResponse sampleResponse()
{
    BenchmarkResponse response;
    response.fps_min = 24.5f;
    response.fps_max = 120.25f;
    response.fps_avg = 60.75f;
    response.scenes_count = 2;
    response.fps_min_per_scenes = {24.5f, 30};
    response.fps_max_per_scenes = {90, 120.25f};
    response.fps_avg_per_scenes = {50, 71.5f};
    response.score = 4321;
    response.benchmark_checksum = QByteArray("0123456789abcdef").repeated(4);
    response.engine_settings = {{"Renderer", "OpenGL 4.5"}, {"Aspect", "16:9"}};
    return response;
}

QByteArray engineRecord(const BenchmarkResponse &response)
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);

    stream << response.fps_min << response.fps_max << response.fps_avg << response.scenes_count;
    // The three lists follow each other without lengths, so a reader has to take scenes_count
    // floats for each.
    for (float fps :
         response.fps_min_per_scenes + response.fps_max_per_scenes + response.fps_avg_per_scenes)
        stream << fps;
    stream << response.score;
    // Takes exactly 64 bytes without a length prefix; a shorter checksum is padded with spaces.
    stream.writeRawData(response.benchmark_checksum.leftJustified(64).constData(), 64);
    stream << response.engine_settings.size();
    for (const EngineSetting &setting : response.engine_settings)
        stream << setting.name.toUtf8() << setting.value.toUtf8();
    return record;
}

QByteArray engineAnswer(const QByteArray &record)
{
    const QByteArray text = record.toBase64();
    return "result\n" + QByteArray::number(text.size()) + '\n' + text;
}

ScriptedEngine::ScriptedEngine()
{
    // The script names its files by relative paths, so it has to be started in this folder.
    QDir::setCurrent(folder.path());
    script(engineAnswer());
}

ScriptedEngine::~ScriptedEngine()
{
    QDir::setCurrent(previousFolder);
}

void ScriptedEngine::script(const QByteArray &output, const QByteArray &after,
                            const QByteArray &before)
{
    // A pid left from an earlier start would make awaitStart() return at once.
    QFile::remove(folder.filePath("pid"));
    writeFile(folder.filePath("output"), output);
    // The arguments are written before the pid, and the pid file is moved into place complete.
    // After awaitStart() both can therefore be read.
    writeScript(program(), "printf '%s\\n' \"$@\" >arguments\n"
                           "echo $$ >pid.new && mv pid.new pid\n"
                               + before + "\ncat output\n" + after);
}

void ScriptedEngine::release()
{
    writeFile(folder.filePath("released"), {});
}

int ScriptedEngine::awaitStart() const
{
    EXPECT_TRUE(eventually([this] { return QFile::exists(folder.filePath("pid")); }));
    return readFile(folder.filePath("pid")).trimmed().toInt();
}

QStringList ScriptedEngine::arguments() const
{
    return QString::fromUtf8(readFile(folder.filePath("arguments")))
        .split('\n', Qt::SkipEmptyParts);
}
