#pragma once

#include "launcher/launcher.h"
#include "launcher/settings/clipboard_wrapper.h"
#include "tests/support/hardware/fake_machine.h"
#include "tests/support/opened_urls.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_engine.h"
#include "tests/support/waiting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

/// The real window on the real Launcher, on a made-up machine with 8 GB of video memory and a
/// scripted engine. Any warning from start to exit fails the test.
///
/// Items go by their objectName and are found only while they can be seen. A form's control is
/// named after the setting that it edits.
class WindowFixture : public testing::Test
{
protected:
    WindowFixture();
    ~WindowFixture() override;

    void SetUp() override { start(); }
    /// Closes the window if there is one, and starts the launcher.
    void start();

    /// Throws if the item is not shown, which ends the test.
    QQuickItem *item(const QString &name) const;
    bool shown(const QString &name) const;
    bool enabled(const QString &name) const { return item(name)->isEnabled(); }
    QVariant property(const QString &name, const char *property) const;
    /// The texts that can be read in the item, with their markup, joined by "|".
    QString text(const QString &name) const;
    QString focused() const { return window->activeFocusItem()->objectName(); }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    /// The one address that was opened since the last call.
    QString openedUrl();

    static void awaitFrame(QQuickWindow *window);
    /// The topmost shown item under \a root whose \a property has this value, or null.
    static QQuickItem *find(QQuickItem *root, const char *property, const QString &value);

    static void click(QQuickItem *item);
    void click(const QString &name) { click(item(name)); }
    void clickLinkIn(const QString &name);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Replaces the content of a field.
    void type(const QString &field, const QString &text);
    static void typeInto(QWindow *window, const QString &text);
    /// Returns the list of rows.
    QQuickItem *dropDown(const QString &list);
    void pick(const QString &list, const QString &row);

    /// Waits until the popup has faded in, and returns its title.
    QString awaitPopup(const QString &name);
    void awaitNoPopup();
    void awaitResultsPage();
    void runForResults();
    void leaveResults();

    FakeMachine machine;
    ScriptedEngine engine;
    OpenedUrls desktop;
    std::unique_ptr<Launcher> launcher;
    BenchmarkParameters *parameters = nullptr;
    QQuickWindow *window = nullptr;

private:
    const QtMessageHandler previousHandler;
    ClipboardWrapper clipboard{QGuiApplication::clipboard()};
    std::unique_ptr<QQmlApplicationEngine> qml;
};
