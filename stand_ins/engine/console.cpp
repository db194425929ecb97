/*
 * Prints text for the launcher and turns a fatal Qt message into a failure report. Marker words
 * are capitalised in Qt's messages and in failure reasons, but print() leaves its text alone, so
 * the answer can carry its marker.
 */
#include "stand_ins/engine/console.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char *abort_reason = nullptr;

/// The launcher's search for its markers is case-sensitive.
QByteArray withoutMarkers(const QString &text)
{
    return text.toLocal8Bit().replace("result", "Result").replace("failed", "Failed");
}

void handleQtMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "%s\n", withoutMarkers(message.trimmed()).constData());
    // Qt aborts the process once a handler returns from a fatal message, so fail() must end it
    // here.
    if (type == QtFatalMsg)
        fail(abort_reason);
}

} // namespace

void print(const QByteArray &text)
{
    if (std::fputs(text.constData(), stdout) == EOF || std::fflush(stdout) == EOF) {
        std::perror("Stand-in engine failed: cannot write to standard output");
        std::_Exit(EXIT_FAILURE);
    }
}

void fail(const QString &reason)
{
    print("Stand-in engine failed: " + withoutMarkers(reason) + '\n');
    // No destructors: this may be called from inside a half-built QGuiApplication.
    std::_Exit(EXIT_FAILURE);
}

void reportQtAbortAs(const char *reason)
{
    abort_reason = reason;
    qInstallMessageHandler(handleQtMessage);
}
