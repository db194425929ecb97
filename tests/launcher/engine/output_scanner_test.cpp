#include "launcher/engine/output_scanner.h"

#include "tests/support/qt_printers.h"

namespace {

const QByteArray REJECTION = "failed: incorrect settings\nopengl\n800\n600\n0\n";
const QString REJECTION_LINES = "failed: incorrect settings|opengl|800|600|0";

QString outcome(const QByteArray &output, int pieceSize, bool resume)
{
    OutputScanner scanner(resume);
    for (int i = 0; i < output.size(); i += pieceSize)
        scanner.scan(output.mid(i, pieceSize));
    scanner.finish();

    if (scanner.answerIsComplete())
        return "answer " + scanner.answer();
    return scanner.answerHasBegun() ? "cut short" : scanner.failure().failure_lines.join('|');
}

} // namespace

TEST(OutputScanner, TheOutcomeDoesNotDependOnHowTheOutputIsCut)
{
    const struct
    {
        QByteArray output;
        QString outcome;
        bool resume = false;
    } cases[] = {
        {"loading\nRESULT\n", ""},
        {"loading\nresult\n8\nYWJjZGVm", "answer abcdef"},
        {"no failed results\r\n10\r\nYWJj\r\nZGVmZ2hp\nfailed\n", "answer abcdef"},
        {"result\n6\néYWJj", "answer abc"},
        {"result\n0\n8\nYWJjZGVm", "answer "},
        {"result\n-5\nYWJj", "answer "},
        {"result\nmany", "answer "},
        {"result", "cut short"},
        {"result\n8\nYWJj", "cut short"},
        {"loading\nshader failed", "shader failed"},
        {"shader failed\nresult\n4\nYWJj", "shader failed", true},
        {"failed: incorrect settings\nopengl\n", "failed: incorrect settings|opengl"},
        {REJECTION + "result\n4\nYWJj", REJECTION_LINES},
        {REJECTION + "loading\n", REJECTION_LINES, true},
        {REJECTION + "result\n4\nYWJj", "answer abc", true},
        {REJECTION + "shader failed\nresult\n4\nYWJj", "shader failed", true},
    };
    for (const auto &[output, expected, resume] : cases) {
        for (int pieceSize = 1; pieceSize <= output.size(); ++pieceSize)
            ASSERT_EQ(outcome(output, pieceSize, resume), expected) << output.data() << pieceSize;
    }
}

TEST(OutputScanner, FindsAMarkerInALineTooLongToKeep)
{
    const QByteArray filler(100'000, '.');
    const QByteArray output = filler + "result" + filler + "\n4\nYWJj";
    for (const int pieceSize : {4096, filler.size() + 3, output.size()})
        EXPECT_EQ(outcome(output, pieceSize, false), "answer abc") << pieceSize;
}
