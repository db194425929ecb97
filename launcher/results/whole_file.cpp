#include "launcher/results/whole_file.h"

#include <QSaveFile>

WriteOutcome writeWholeFile(const QString &fileName, const QByteArray &content)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return WriteOutcome::NotOpened;

    // Qt 5's commit() does not notice when its own flush fails, as on a full disk.
    const bool written = file.write(content) == content.size() && file.flush() && file.commit();
    return written ? WriteOutcome::Written : WriteOutcome::NotWritten;
}
