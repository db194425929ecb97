// Sets a Markdown file as a PDF document, in the launcher's fonts and colours.

#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cstdlib>

namespace {

// Works on the blocks that setMarkdown() has made, so it must run after it and before printing.
void applyStyle(QTextDocument &document)
{
    QTextCharFormat heading;
    heading.setFontFamily("Roboto Condensed");
    heading.setForeground(QColor("#c94921"));

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        // Starting from the block's own format keeps what the import has set, such as the heading
        // level, since setBlockFormat() replaces the whole format.
        QTextBlockFormat format = block.blockFormat();
        // The level is 0 for ordinary text, so only headings of level 2 and deeper get the space
        // above.
        format.setTopMargin(format.headingLevel() > 1 ? 14 : 0);
        format.setBottomMargin(block.textList() ? 3 : 6);
        format.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(format);

        if (format.headingLevel() > 0) {
            // The character format goes to the selected text. Merging changes the font family and
            // colour alone and keeps the heading's size and weight.
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(heading);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    QFile source(arguments.value(1));
    QFile target(arguments.value(2));
    // The source is tried first, so an unreadable one leaves an existing target untouched. A
    // missing argument is an empty name, which does not open either.
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        qCritical("Usage: markdown_to_pdf READABLE.md WRITABLE.pdf");
        return EXIT_FAILURE;
    }

    QTextDocument document;
    document.setDefaultFont(QFont("Roboto", 10));
    document.setIndentWidth(18);
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    applyStyle(document);

    QPdfWriter writer(&target);
    writer.setTitle(document.firstBlock().text());
    writer.setPageSize(QPageSize(QPageSize::A4));
    document.print(&writer);
    // Buffered bytes may meet a full disk only here, so the exit code waits for the flush.
    return target.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
