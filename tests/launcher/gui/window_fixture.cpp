/*
 * Drives a QML window as a user would: finds shown items by property, sends them mouse and key
 * events, and waits for frames or conditions before going on. start() builds the launcher and then
 * the QML engine that shows it, and the helpers that use the window need it to have run. Named
 * lookups go from item() through find() to shownItems(), and required() turns a null result into
 * an exception. Timeouts in most waits are recorded as failures without ending the test.
 */
#include "tests/launcher/gui/window_fixture.h"

#include "launcher/gui/scene_graph.h"
#include "tests/support/stand_in_service.h"

#include <QQmlContext>

#include <stdexcept>

namespace {

// Lets debug and info messages pass and records the rest as test failures, so critical messages
// count as well as warnings. ADD_FAILURE() does not return from the test.
void failOnWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << message.toStdString();
}

/// \a root and what it holds, in drawing order.
QList<QQuickItem *> shownItems(QQuickItem *root)
{
    if (!root->isVisible())
        return {};
    QList<QQuickItem *> items{root};
    // A parent comes before its children in the list. find() relies on this when it searches from
    // the end.
    for (QQuickItem *child : root->childItems())
        items += shownItems(child);
    return items;
}

QQuickItem *required(QQuickItem *item, const QString &name)
{
    if (!item)
        throw std::runtime_error(name.toStdString() + " is not shown");
    return item;
}

} // namespace

WindowFixture::WindowFixture() : previousHandler(qInstallMessageHandler(failOnWarning))
{
    QCoreApplication::setOrganizationName("VELMORA"); // The folder dialog stores its size.
    configureSceneGraph();
    machine.setCpu(8, 3400);
    machine.addGpu();
    machine.write("/proc/meminfo", "MemTotal:       16384000 kB\n");
    machine.write("/etc/os-release", "NAME=\"Debian GNU/Linux\"\nVERSION=\"12 (bookworm)\"\n");
}

WindowFixture::~WindowFixture()
{
    // The QML context holds bare pointers to the launcher and the clipboard wrapper, so the engine
    // goes before them. The handler is put back last, so that warnings raised during this teardown
    // still fail the test.
    qml.reset();
    launcher.reset();
    qInstallMessageHandler(previousHandler);
}

void WindowFixture::start()
{
    qml.reset();
    launcher.reset();
    // The old launcher is already gone here. Assigning without the reset would build the new one
    // while the old one still lived.
    launcher = std::make_unique<Launcher>(OFFLINE_SERVICE, machine.root());
    parameters = launcher->benchmarkParameters();

    qml = std::make_unique<QQmlApplicationEngine>();
    qml->rootContext()->setContextProperty("launcher", launcher.get());
    qml->rootContext()->setContextProperty("clipboard", &clipboard);
    qml->load(QUrl("qrc:/gui/main.qml"));
    // If the QML did not load, value(0) gives null and the cast keeps it null, so the assertion
    // leaves start() early.
    window = qobject_cast<QQuickWindow *>(qml->rootObjects().value(0));
    ASSERT_TRUE(window);

    awaitFrame(window);
    window->requestActivate();
    ASSERT_TRUE(eventually([this] { return window->isActive(); }));
}

QQuickItem *WindowFixture::find(QQuickItem *root, const char *property, const QString &value)
{
    const QList<QQuickItem *> items = shownItems(root);
    // Searching backwards makes the item drawn last win when several match. An item without the
    // property reads as an empty string, so an empty value would match it too.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const QQuickItem *item) {
        return item->property(property).toString() == value;
    });
    return found == items.rend() ? nullptr : *found;
}

QQuickItem *WindowFixture::item(const QString &name) const
{
    return required(find(window->contentItem(), "objectName", name), name);
}

bool WindowFixture::shown(const QString &name) const
{
    return find(window->contentItem(), "objectName", name);
}

QVariant WindowFixture::property(const QString &name, const char *property) const
{
    return item(name)->property(property);
}

QString WindowFixture::text(const QString &name) const
{
    QStringList texts;
    for (const QQuickItem *part : shownItems(item(name))) {
        if (part->inherits("QQuickText") || part->inherits("QQuickTextInput"))
            texts << part->property("text").toString();
    }
    // A null QString equals an empty one, so this drops empty texts: "A", "" and "B" give "A|B",
    // not "A||B".
    texts.removeAll({});
    return texts.join('|');
}

QString WindowFixture::openedUrl()
{
    EXPECT_EQ(desktop.urls.size(), 1);
    // Emptying the list makes the next call see new addresses alone. With none opened, value(0)
    // gives an empty URL beside the recorded failure.
    return std::exchange(desktop.urls, {}).value(0).toString();
}

void WindowFixture::awaitFrame(QQuickWindow *window)
{
    // Layouts place their items just before this signal.
    bool laidOut = false;
    // Destroyed before laidOut, which cuts the connection, so a frame after a timeout cannot write
    // to a dead variable.
    const QObject context;
    QObject::connect(window, &QQuickWindow::afterAnimating, &context, [&] { laidOut = true; });
    // Asks for a frame, since an idle window might not draw one and the wait would time out.
    window->update();
    EXPECT_TRUE(eventually([&] { return laidOut; }));
}

void WindowFixture::click(QQuickItem *item)
{
    // The centre is worked out after the frame, when the layout has given the item its place.
    awaitFrame(required(item, "What is to be clicked")->window());
    const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre);
}

void WindowFixture::clickLinkIn(const QString &name)
{
    awaitFrame(window);
    QQuickItem *label = item(name);
    // Probes every 4 pixels across and 8 down, and clicks 4 pixels right of the first hit, further
    // inside the link. A link from x = 10 is first hit at 12 and clicked at 16.
    for (qreal y = 8; y < label->height(); y += 8) {
        for (qreal x = 0; x < label->width(); x += 4) {
            QString link;
            QMetaObject::invokeMethod(label, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                      Q_ARG(qreal, y));
            if (!link.isEmpty()) {
                QTest::mouseClick(window, Qt::LeftButton, {},
                                  label->mapToScene({x + 4, y}).toPoint());
                return;
            }
        }
    }
    ADD_FAILURE() << "No link in " << name.toStdString();
}

void WindowFixture::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window, key, modifiers);
}

void WindowFixture::type(const QString &field, const QString &text)
{
    click(field);
    typeInto(window, text);
}

void WindowFixture::typeInto(QWindow *window, const QString &text)
{
    // Selects the old content and deletes it, so the field must have the focus. The text has to be
    // Latin-1, because toLatin1() turns other characters into 0.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

QQuickItem *WindowFixture::dropDown(const QString &list)
{
    click(list);
    awaitFrame(window);
    const auto *popup = property(list, "popup").value<QObject *>();
    return popup->property("contentItem").value<QQuickItem *>();
}

void WindowFixture::pick(const QString &list, const QString &row)
{
    QQuickItem *rows = dropDown(list);
    press(Qt::Key_Home); // Scrolls to the top.
    awaitFrame(window);
    click(required(find(rows, "text", row), row));
    // Waits for the list to go, so that the next click does not land on it while it closes.
    EXPECT_TRUE(eventually([&] { return !rows->isVisible(); }));
}

QString WindowFixture::awaitPopup(const QString &name)
{
    const QObject *popup = nullptr;
    // Looks the popup up again at each try, so one that is created late is found too.
    const auto isOpen = [&] {
        popup = window->findChild<QObject *>(name);
        return popup && popup->property("opened").toBool();
    };
    if (!eventually(isOpen))
        throw std::runtime_error(name.toStdString() + " did not open");
    return popup->property("titleText").toString();
}

void WindowFixture::awaitNoPopup()
{
    EXPECT_TRUE(eventually([this] { return !shown("body"); }));
}

void WindowFixture::awaitResultsPage()
{
    // shown() has to come first, because item() throws while the page is not there.
    EXPECT_TRUE(eventually([this] { return shown("results") && item("results")->x() == 300; }));
}

void WindowFixture::runForResults()
{
    click("runButton");
    awaitResultsPage();
}

void WindowFixture::leaveResults()
{
    click("resultsBackButton");
    EXPECT_TRUE(eventually([this] { return !shown("results"); }));
}
