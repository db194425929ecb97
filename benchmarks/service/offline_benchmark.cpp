// A launcher may stay offline through a stress test of days, so a refused connection must leave
// nothing behind.

#include "launcher/service/service_client.h"
#include "launcher/settings/identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

#include <cstdio>

#include <malloc.h>

namespace {

// The attempts of the warm-up bring about whatever is allocated once and then kept, so that the
// figures taken after them are a steady base.
constexpr int WARM_UP_ATTEMPTS = 100;
constexpr int ATTEMPTS = 10'000;
constexpr double HEAP_LIMIT = 1.05;

const QUrl CLOSED_PORT("wss://127.0.0.1:1/ws/v1");

/// Does what the client's timer does, without its second of waiting.
void beRefused(QWebSocket &socket, int attempts)
{
    QEventLoop loop;
    // Nothing here opens the socket before the loop starts, so the first refusal of each call
    // comes from an attempt of the client's own. The count drops before it is tested: 100 attempts
    // mean 99 calls of open(), and the hundredth refusal ends the loop.
    const auto tryAgain = [&] { --attempts > 0 ? socket.open(CLOSED_PORT) : loop.quit(); };
    // Queued, so that open() runs from the event loop after the socket has finished with its
    // signal, and not nested inside it.
    QObject::connect(&socket, &QWebSocket::disconnected, &loop, tryAgain, Qt::QueuedConnection);
    loop.exec();
}

unsigned openDescriptors()
{
    // QDir counts "." and ".." as well.
    return QDir("/proc/self/fd").count() - 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const Identity identity;
    const ServiceClient client(CLOSED_PORT, identity);
    QWebSocket &socket = *client.findChild<QWebSocket *>();

    beRefused(socket, WARM_UP_ATTEMPTS);
    const unsigned descriptorsBefore = openDescriptors();
    // These are the bytes in use. Freed memory that the allocator holds back does not count as
    // left behind.
    const size_t heapBefore = mallinfo2().uordblks;

    beRefused(socket, ATTEMPTS);
    const unsigned descriptors = openDescriptors();
    const size_t heap = mallinfo2().uordblks;

    const double ratio = double(heap) / double(heapBefore);
    std::printf("%d refused connections: heap %zu -> %zu KiB, ratio %.3f (limit %.2f); descriptors "
                "%u -> %u\n",
                ATTEMPTS, heapBefore / 1024, heap / 1024, ratio, HEAP_LIMIT, descriptorsBefore,
                descriptors);
    return ratio <= HEAP_LIMIT && descriptors <= descriptorsBefore ? 0 : 1;
}
