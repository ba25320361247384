/*
 * Drops a platform request from the environment that the program's built-in platforms cannot meet.
 * The names come from the metadata of the statically linked plugins and are compared with the
 * request's entries. The variable must be settled before QApplication reads it.
 */
#include "app/platform_choice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace ionvale {

namespace {

QStringList linkedPlatforms() {
    QStringList names;
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
        const QJsonObject data = plugin.metaData();
        // Static plugins of other kinds are listed too. The prefix is compared because a version
        // follows it in the full identifier.
        if (!data.value(QLatin1String("IID"))
                 .toString()
                 .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactory")))
            continue;
        for (const QJsonValue key : data.value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray())
            names.append(key.toString());
    }
    return names;
}

} // namespace

bool namesAPlatformOf(QStringView requested, const QStringList& linkedPlatforms) {
    // Qt tries the platforms of a ';'-separated list in turn; each may carry ':' options.
    for (const QStringView entry : requested.split(u';', Qt::SkipEmptyParts)) {
        // Without a ':' indexOf() gives -1, and left(-1) is the whole entry.
        const QStringView name = entry.left(entry.indexOf(u':')).trimmed();
        if (linkedPlatforms.contains(name, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void keepToLinkedPlatforms() {
    const QStringList linked = linkedPlatforms();
    // With no linked names nothing could match, and every request would be dropped.
    if (linked.isEmpty() || !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (!namesAPlatformOf(qEnvironmentVariable("QT_QPA_PLATFORM"), linked))
        qunsetenv("QT_QPA_PLATFORM");
}

} // namespace ionvale
