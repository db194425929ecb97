#include "launcher/settings/clipboard_wrapper.h"

#include "tests/support/qt_printers.h"

#include <QClipboard>
#include <QGuiApplication>

TEST(ClipboardWrapper, CopiesTextWithoutItsTags)
{
    ClipboardWrapper clipboard(QGuiApplication::clipboard());
    clipboard.setText("[Title] Press <b>Save</b>, see <a href=\"x\">here</a> if 1 < 2");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "[Title] Press Save, see here if 1 < 2");
}
