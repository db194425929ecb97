/*
 * Raises the launcher's popups, by a failing engine, by a click or by emitting its signals
 * directly, and checks their heading, their copied text, their links and what becomes of the
 * window afterwards. The copied text has the form "[heading] body" and is plain, which makes it
 * the easiest way to compare a whole popup. Several tests send a second popup while one is open,
 * so the order of the signals matters.
 */
#include "tests/launcher/gui/window_fixture.h"

namespace {

using Popups = WindowFixture;

} // namespace

TEST_F(Popups, ACrashOffersAMailToSupport)
{
    // The quote and the escape are there to be damaged: the text must show the address as it is
    // written, while in the decoded mail link %2B has become a plus sign.
    launcher->settingsWrapper()->set("support_email", "o'help%2Bqa@example.org");
    engine.script({}, "exit 3");
    click("runButton");

    EXPECT_EQ(awaitPopup("errorPopup"), "Benchmark crashed");
    EXPECT_TRUE(enabled("runButton"));
    EXPECT_EQ(
        clipboardText(),
        "[Benchmark crashed] We are deeply sorry for the inconvenience caused. Please contact "
        "o'help%2Bqa@example.org for assistance, enclosing problem reproduction steps and "
        "your system information (OS, CPU, GPU).");
    clickLinkIn("body");
    EXPECT_EQ(QUrl::fromPercentEncoding(openedUrl().toUtf8()),
              "mailto:o'help+qa@example.org?subject=[Glimmerstrand] Benchmark crashed with code 3");
}

TEST_F(Popups, TheLatestNewsReplacesWhatWasShown)
{
    emit launcher->showError("First", "one");
    // Sent before the first error is awaited, so it has to take that one's place. An error without
    // a heading gets a general one, and the markup is gone from the copy.
    emit launcher->showError({}, "<b>two</b>");
    EXPECT_EQ(awaitPopup("errorPopup"), "An error occurred");
    EXPECT_EQ(clipboardText(), "[An error occurred] two");
    EXPECT_FALSE(shown("cancel"));

    emit launcher->resultNotSaved();
    EXPECT_EQ(awaitPopup("errorPopup"), "File not saved");
    emit launcher->screenshotNotSaved("Screenshot not taken", "three");
    EXPECT_EQ(awaitPopup("errorPopup"), "Screenshot not taken");

    emit launcher->showMessage({}, "four");
    // Unlike an error, a message without a heading gets none, so the copied brackets are empty.
    EXPECT_EQ(awaitPopup("messagePopup"), "");
    EXPECT_EQ(clipboardText(), "[] four");
    press(Qt::Key_Escape);
    awaitNoPopup();

    // Neither a dimmer nor a closed popup is left to swallow the keys or the clicks.
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "interactiveTabControl");
    click("settingsIcon");
    EXPECT_TRUE(shown("settingsTab"));
}

TEST_F(Popups, TheRestartQuestionOutlastsAnErrorAndCanBeCopied)
{
    click("settingsIcon");
    click("settingsDpiScaling");
    awaitPopup("dpiScalingPopup");
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "[DPI Scaling] You need restart launcher to apply settings");

    emit launcher->showError("Other news", {});
    awaitPopup("errorPopup");
    // This closes the error, and the question must then return. Both popups have an "ok", so the
    // label tells which of them is open.
    click("ok");
    EXPECT_TRUE(eventually([this] { return text("ok") == "Restart Now"; }));
}

TEST_F(Popups, AFoldersNameIsNeverTakenForMarkup)
{
    // Made of characters that mean something in markup, in an address or as a placeholder for an
    // argument; the link must still lead back to exactly this name.
    const QString folder = "/Bob's \"100%2\" <b>&amp; #1";
    emit launcher->resultSaved(QUrl::fromLocalFile(folder));
    EXPECT_EQ(awaitPopup("messagePopup"), "File saved successfully");
    EXPECT_EQ(clipboardText(), "[File saved successfully] Your results were successfully saved. "
                               "Click here to open the results directory.");
    clickLinkIn("body");
    EXPECT_EQ(QUrl(openedUrl()).toLocalFile(), folder);
}

TEST_F(Popups, ALongMessageStaysOnTheSheet)
{
    // 12 characters repeated 50 times make 600 without a space, so the text has to be broken
    // inside the path.
    emit launcher->showError("Benchmark failed", QString("/a/long/path").repeated(50));
    awaitPopup("errorPopup");
    EXPECT_LE(property("body", "contentWidth").toReal(), item("body")->width());
    // The text may be up to 24 higher than its item, 12 for each of the two margins.
    const qreal margins = 2 * 12;
    EXPECT_LE(property("body", "contentHeight").toReal(), item("body")->height() + margins);
}
