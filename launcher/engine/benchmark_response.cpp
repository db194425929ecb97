#include "launcher/engine/benchmark_response.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr int CHECKSUM_SIZE = 64;
constexpr int SCENE_SIZE = 3 * sizeof(float);
constexpr int EMPTY_SETTING_SIZE = 2 * sizeof(qint32);

class RecordReader
{
public:
    explicit RecordReader(const QByteArray &record) : record(record) {}

    /// A size below 0 or beyond the end takes all that is left.
    QByteArray bytes(int size)
    {
        const QByteArray taken = record.mid(position, size < 0 ? -1 : std::min(size, remaining()));
        position += taken.size();
        return taken;
    }

    template<typename Number>
    Number number()
    {
        const QByteArray padded = bytes(sizeof(Number)).leftJustified(sizeof(Number), '\0');
        return qFromLittleEndian<Number>(padded.constData());
    }

    int count(int entrySize)
    {
        const int announced = number<qint32>();
        return std::clamp(announced, 0, remaining() / entrySize);
    }

    QVector<float> floats(int count)
    {
        QVector<float> values(count);
        std::generate(values.begin(), values.end(), [this] { return number<float>(); });
        return values;
    }

    /// A counted text; it ends early at a zero byte.
    QString text() { return QString::fromUtf8(bytes(number<qint32>()).constData()); }

private:
    int remaining() const { return record.size() - position; }

    const QByteArray record;
    int position = 0;
};

} // namespace

BenchmarkResponse BenchmarkResponse::parse(const QByteArray &record)
{
    RecordReader reader(record);
    BenchmarkResponse response;

    response.fps_min = reader.number<float>();
    response.fps_max = reader.number<float>();
    response.fps_avg = reader.number<float>();
    response.scenes_count = reader.count(SCENE_SIZE);
    response.fps_min_per_scenes = reader.floats(response.scenes_count);
    response.fps_max_per_scenes = reader.floats(response.scenes_count);
    response.fps_avg_per_scenes = reader.floats(response.scenes_count);
    response.score = reader.number<qint32>();
    response.benchmark_checksum = reader.bytes(CHECKSUM_SIZE);

    response.engine_settings.resize(reader.count(EMPTY_SETTING_SIZE));
    for (EngineSetting &setting : response.engine_settings) {
        setting.name = reader.text().remove(':');
        setting.value = reader.text();
    }
    return response;
}
