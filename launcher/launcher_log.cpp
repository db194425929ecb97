#include "launcher/launcher_log.h"

#include "system_info/system_info.h"

#include <QDateTime>
#include <QDebug>

LauncherLog::LauncherLog(const QString &fileName) : log_file(fileName)
{
    log_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    log_stream.setCodec("UTF-8");
}

void LauncherLog::writeLine(const QString &message)
{
    const QString line = QStringLiteral("[%1] %2").arg(
        QDateTime::currentDateTime().toString(Qt::RFC2822Date), message);
    if (isOpen())
        log_stream << line << Qt::endl;
    else
        qDebug().noquote() << line;
}

void LauncherLog::writeReport(SystemInfo &system)
{
    if (!isOpen())
        return;
    system.write_report(log_stream);
    log_stream.flush();
}
