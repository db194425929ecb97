/*
 * Strips the tags from a text and puts the rest on the clipboard.
 */
#include "launcher/settings/clipboard_wrapper.h"

#include <QClipboard>

ClipboardWrapper::ClipboardWrapper(QClipboard *clipboard) : system_clipboard(clipboard) {}

void ClipboardWrapper::setText(QString text)
{
    system_clipboard->setText(text.remove(tag_expression), QClipboard::Clipboard);
}
