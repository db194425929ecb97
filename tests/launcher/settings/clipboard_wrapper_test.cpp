/*
 * Checks that a text loses its tags on the way to the system clipboard.
 */
#include "launcher/settings/clipboard_wrapper.h"

#include "tests/support/qt_printers.h"

#include <QClipboard>
#include <QGuiApplication>

TEST(ClipboardWrapper, CopiesTextWithoutItsTags)
{
    // A '<' with no '>' after it starts no tag, so "1 < 2" is copied unchanged.
    const std::pair<QString, QString> cases[] = {
        {"[Title] Press <b>Save</b>, see <a href=\"x\">here</a> if 1 < 2",
         "[Title] Press Save, see here if 1 < 2"},
        // A tag runs to the last '>' before the next '<'.
        {"<b>x > y</b>", " y"},
    };
    ClipboardWrapper clipboard(QGuiApplication::clipboard());
    for (const auto &[text, copied] : cases) {
        clipboard.setText(text);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
    }
}
