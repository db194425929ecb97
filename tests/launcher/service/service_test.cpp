#include "tests/launcher/launcher_fixture.h"
#include "tests/support/opened_urls.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTcpServer>
#include <QWebSocketCorsAuthenticator>

namespace {

class Service : public LauncherFixture
{
protected:
    // Returns after the first event, so the service has a client that tests can send messages to.
    void startOnline()
    {
        service.trust();
        start(service.url());
        ASSERT_TRUE(awaitEvents(1));
    }

    // The count covers all events since the service was made, over all connections.
    bool awaitEvents(int count)
    {
        return eventually([&] { return service.events.size() >= count; });
    }

    StandInService service;
};

// The parameter is a value for TZ and the offset from UTC in seconds that it must lead to.
class ServiceInZone : public Service,
                      public testing::WithParamInterface<std::pair<const char *, int>>
{
};

/// Passes bytes between the launcher and the service, until it is told to swallow the answers.
class Relay : public QTcpServer
{
public:
    // Bytes are passed on unread, so encryption runs from the launcher to the service and the
    // certificate seen is still the service's.
    explicit Relay(QUrl service) : url(service)
    {
        connect(this, &QTcpServer::newConnection, [this, service] {
            QTcpSocket *near = nextPendingConnection();
            // As a child of the near socket, the far one is deleted with it.
            auto *far = new QTcpSocket(near);
            far->connectToHost(service.host(), service.port());
            connect(near, &QTcpSocket::readyRead, far, [=] { far->write(near->readAll()); });
            // Looked at once for each connection, so silenceAll() has to come before the
            // connection that it should affect.
            if (!silent) {
                answers = connect(far, &QTcpSocket::readyRead, near,
                                  [=] { near->write(far->readAll()); });
            }
        });
        listen(QHostAddress::LocalHost);
        // Port 0 in listen() lets the system pick a free port. The rest of the address stays that
        // of the service.
        url.setPort(serverPort());
    }

    // Cuts the newest connection's answers only. What the launcher sends still reaches the
    // service, and later connections work in both directions.
    void silenceCurrentConnection() { disconnect(answers); }
    /// Every connection from now on, from its first byte.
    void silenceAll() { silent = true; }

    QUrl url;

private:
    QMetaObject::Connection answers;
    bool silent = false;
};

/// Why the launcher gets no connection.
class Unreached : public Service, public testing::WithParamInterface<std::string>
{
};

} // namespace

TEST_P(ServiceInZone, HearsOfTheStartAndOfAPublishedResult)
{
    const auto [zone, offset] = GetParam();
    qputenv("TZ", zone);
    startOnline();

    EXPECT_EQ(service.clients[0]->requestUrl().path(), "/ws/v1");
    EXPECT_EQ(QVariant(service.events[0].toVariantMap()),
              (QVariantMap{
                  {"name", "productStarted"},
                  {"parameters", QVariantMap()},
                  {"client", QVariantMap{{"id", launcher->sessionId()},
                                         {"locale", QLocale::system().name()},
                                         {"offset_from_utc", offset}}},
                  {"product", QVariantMap{{"name", "Glimmerstrand"},
                                          {"version", "1.0"},
                                          {"build_number", "6184"},
                                          {"hash", ""}}},
              }));

    launcher->publishResult(); // There is none yet, and the run sends nothing by itself.
    runForResult();
    launcher->publishResult();
    // That the second event is the result also shows that the first publishResult() sent nothing.
    ASSERT_TRUE(awaitEvents(2));

    const QJsonObject event = service.events[1];
    const QJsonObject published = event["parameters"].toObject();
    EXPECT_EQ(event["name"].toString(), "benchmarkResultSubmit");
    // The hash is empty before a run and has the 64 hexadecimal digits of a SHA-256 digest after
    // it.
    EXPECT_EQ(event["product"]["hash"].toString().size(), 64);
    // The one field more than in the result is "published", the time of sending.
    EXPECT_EQ(published.size(), result.size() + 1);
    EXPECT_EQ(published["id"].toString(), result["id"].toString());
    EXPECT_GE(published["published"].toDouble(), result["timestamp"].toDouble());
    EXPECT_EQ(published["fps_avg_per_scenes"][1].toDouble(), 71.5);
    EXPECT_EQ(published["benchmark_checksum"].toString(), sampleResponse().benchmark_checksum);
}

// POSIX zones count westward, so EAST-5:45 is 5 * 3600 + 45 * 60 = 20700 seconds ahead of UTC and
// WEST+8 is 28800 behind.
INSTANTIATE_TEST_SUITE_P(EastAndWest, ServiceInZone,
                         testing::Values(std::pair("EAST-5:45", 20700),
                                         std::pair("WEST+8", -28800)));

TEST_F(Service, PingsCarryTheSessionIdAndTheirAnswersKeepTheConnection)
{
    // A server answers pings out of sight, so they are seen in their echo.
    service.trust();
    Identity identity;
    identity.session_id = "0123456789abcdef0123456789abcdef";
    ServiceClient client(service.url(), identity);
    // The client is made without a launcher, and its socket is reached as a child object.
    QSignalSpy pongs(client.findChild<QWebSocket *>(), &QWebSocket::pong);

    ASSERT_TRUE(eventually([&] { return pongs.size() == 4; })); // longer than the watchdog waits
    EXPECT_EQ(pongs.last()[1], identity.session_id.toLatin1());
    EXPECT_EQ(service.clients.size(), 1);
}

TEST_F(Service, ASilentServerIsDroppedAndTriedAgain)
{
    Relay relay(service.url());
    service.trust();
    start(relay.url);
    ASSERT_TRUE(awaitEvents(1));

    relay.silenceCurrentConnection();
    // The relay still answers new connections, so a second event can come only after the launcher
    // has given up the first connection.
    ASSERT_TRUE(awaitEvents(2));
    EXPECT_EQ(service.events[1]["name"].toString(), "productStarted");
    EXPECT_EQ(service.clients[0]->state(), QAbstractSocket::UnconnectedState);
    // The close frame still gets through, because only the direction towards the launcher is cut.
    EXPECT_EQ(service.clients[0]->closeCode(), QWebSocketProtocol::CloseCodeNormal);
    EXPECT_EQ(told, QStringList());
}

TEST_F(Service, ItsThreeEventsActAndAllElseIsIgnored)
{
    OpenedUrls desktop;
    startOnline();
    const auto send = [this](const QString &name, const QString &parameters) {
        service.clients[0]->sendTextMessage(
            QStringLiteral(R"({"event":{"name":"%1","parameters":%2}})").arg(name, parameters));
    };

    // In turn: no JSON, no object, an event that is no object and an event without a name.
    for (const char *junk : {"junk", "[]", R"({"event":7})", R"({"event":{}})"})
        service.clients[0]->sendTextMessage(junk);
    // Names are case-sensitive, a user message needs its text, and a submitted result needs an id
    // and a web address before anything is opened.
    send("errordetected", "{}");
    send("userMessageAdded", R"({"title":"No message"})");
    send("benchmarkResultSubmitted", R"({"proceedUrl":"https://example.com/no-id"})");
    send("benchmarkResultSubmitted", R"({"id":1,"proceedUrl":"file:///bin/sh"})");
    send("benchmarkResultSubmitted", R"({"id":1,"proceedUrl":"https://example.com/1"})");
    send("errorDetected", R"({"code":42})");

    // Messages arrive in the order sent, so when the last one shows up as the first news, all
    // those before it have been dealt with silently.
    EXPECT_EQ(awaitNews(), "Error occurred");
    EXPECT_TRUE(errorMessage.startsWith("Unknown error (42). Please, contact support"));
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl("https://example.com/1")});

    send("userMessageAdded", R"({"title":"News","message":"Größer"})");
    EXPECT_EQ(awaitNews(), "News");
    EXPECT_EQ(errorMessage, "Größer");

    // A missing code is shown as 0.
    send("errorDetected", "{}");
    EXPECT_EQ(awaitNews(), "Error occurred");
    EXPECT_TRUE(errorMessage.startsWith("Unknown error (0). "));
}

TEST_P(Unreached, IsTriedAgainAndNothingIsSent)
{
    Relay relay(service.url());
    QSignalSpy attempts(&relay, &QTcpServer::newConnection);
    if (GetParam() != "AnUntrustedCertificate")
        service.trust();
    if (GetParam() == "ARefusedUpgrade") {
        QObject::connect(&service, &QWebSocketServer::originAuthenticationRequired,
                         [](QWebSocketCorsAuthenticator *request) { request->setAllowed(false); });
    }
    if (GetParam() == "NoAnswerToTheUpgrade")
        relay.silenceAll();
    start(relay.url);
    // Without a result publishResult() would do nothing, and the missing connection would never be
    // reported.
    runForResult();
    ASSERT_TRUE(eventually([&] { return attempts.size() >= 2; }));

    launcher->publishResult();
    EXPECT_EQ(awaitNews(), "Server connection required");
    EXPECT_TRUE(service.clients.isEmpty());
}

// The parameters serve as test names too, so they may hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Refusals, Unreached,
                         testing::Values("AnUntrustedCertificate", "ARefusedUpgrade",
                                         "NoAnswerToTheUpgrade"),
                         [](const auto &info) { return info.param; });

TEST_F(Service, PublishingOfflineShowsTheErrorAndKeepsTheResult)
{
    // Kept from before the close, so that the service can come back on the port where the launcher
    // keeps trying.
    const QUrl url = service.url();
    service.trust();
    service.close();
    start(url);
    runForResult();

    launcher->publishResult();
    EXPECT_EQ(awaitNews(), "Server connection required");
    EXPECT_TRUE(errorMessage.endsWith(">https://benchmark.example.com/profile</a>"));

    ASSERT_TRUE(service.listen(QHostAddress::LocalHost, url.port()));
    ASSERT_TRUE(awaitEvents(1));
    // No new run is made in between, so the result must have outlived the failed attempt.
    launcher->publishResult();
    ASSERT_TRUE(awaitEvents(2));
    EXPECT_EQ(service.events[1]["parameters"].toObject()["id"].toString(), result["id"].toString());
}
