#include "launcher/application_directory.h"

#include "launcher/settings/settings_wrapper.h"

#include <QDir>
#include <QFile>
#include <QUuid>

QString prepareApplicationDir(const QString &productName, bool hidden)
{
    const QString path = QDir::homePath() + (hidden ? "/." : "/") + productName;
    if (!QDir().mkpath(path))
        qDebug("Application dir can not be created");
    return path;
}

QString prepareSettingsFile(const QString &applicationDir)
{
    Q_INIT_RESOURCE(default_settings);

    const QString path = applicationDir + "/launcher.cfg";
    if (!QFile::exists(path) && !QFile::copy(":/launcher.cfg", path))
        qDebug("Coping default config failed");

    // The copy of a resource is read-only, and the session id is nobody else's business.
    QFile::setPermissions(path, QFile::ReadUser | QFile::WriteOwner);
    return path;
}

QUrl prepareOutputDir(const SettingsWrapper &settings, const QString &key,
                      const QString &applicationDir, const QString &subfolder)
{
    QString path = settings.get(key);
    if (path.isEmpty())
        path = applicationDir + '/' + subfolder;
    return QUrl::fromLocalFile(QDir().mkpath(path) ? path : applicationDir);
}

QString prepareSessionId(SettingsWrapper &settings)
{
    QString id = settings.get("session_id");
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::Id128);
        settings.set("session_id", id);
    }
    return id;
}
