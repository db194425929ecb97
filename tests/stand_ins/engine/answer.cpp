/*
 * Unpacks the base64 line of the engine's output by moving a cursor through its little-endian
 * fields. A mismatch marks the test as failed but decoding goes on, so the reads have to cope with
 * short data.
 */
#include "tests/stand_ins/engine/answer.h"

#include "tests/support/qt_printers.h"

#include <QtEndian>

namespace {

struct RecordReader
{
    QByteArray record;
    int position = 0;

    QByteArray bytes(int count)
    {
        // mid() returns fewer bytes near the end, yet the position moves by the full count, so the
        // final size check notices a short record.
        const QByteArray taken = record.mid(position, count);
        position += count;
        return taken;
    }

    template<typename Number>
    Number number()
    {
        return qFromLittleEndian<Number>(bytes(4).leftJustified(4, '\0').constData());
    }

    QByteArray text() { return bytes(number<qint32>()); }
};

} // namespace

Answer decodeAnswer(const QByteArray &output)
{
    const QByteArray text = output.split('\n').value(2);
    EXPECT_EQ(output,
              QByteArray("result\n" + QByteArray::number(text.size()) + '\n' + text + '\n'));

    RecordReader in{QByteArray::fromBase64(text)};
    Answer answer;
    answer.overall = {in.number<float>(), in.number<float>(), in.number<float>()};
    // The clamp keeps a corrupt count from allocating a huge list.
    answer.scenes.resize(qBound(0, in.number<qint32>(), text.size()));
    // Rates are stored by kind: the minimums of the scenes, then their maximums, then their
    // averages.
    for (const auto rate : {&Answer::Rates::min, &Answer::Rates::max, &Answer::Rates::average}) {
        for (Answer::Rates &scene : answer.scenes)
            scene.*rate = in.number<float>();
    }
    answer.score = in.number<qint32>();
    answer.figures = in.record.left(in.position);
    answer.checksum = in.bytes(64);
    for (int left = in.number<qint32>(); left > 0 && in.position <= in.record.size(); --left) {
        // Read in its own statement because the right side of an assignment is evaluated first.
        const QByteArray name = in.text();
        answer.settings[name] = in.text();
    }
    EXPECT_EQ(in.position, in.record.size());
    return answer;
}
