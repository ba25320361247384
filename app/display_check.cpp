#include "app/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ionvale {

namespace {

constexpr const char* whatToDo = "run ionvale in a desktop session, or for a try without one, "
                                 "set QT_QPA_PLATFORM=offscreen";

bool isSet(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

// The platforms that need a display: Qt's default on Linux, and the two it chooses between.
bool asksForDesktopPlatform() {
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM").trimmed();
    return requested.isEmpty() || requested.startsWith("xcb") || requested.startsWith("wayland");
}

QtMessageHandler qtHandler = nullptr;
bool connectionFailed = false;

// Qt's platforms warn when they cannot connect ("could not connect to display :9", "Failed to
// create wl_display"), and then Qt ends the program with a fatal message and an abort. The
// warning becomes the program's own line, the abort an exit with status 1.
void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const char* category = context.category != nullptr ? context.category : "";
    const bool platformCategory = std::strncmp(category, "qt.qpa.", 7) == 0;
    if (type == QtWarningMsg && platformCategory &&
        (message.contains(QLatin1String("could not connect to display")) ||
         message.contains(QLatin1String("Failed to create wl_display")))) {
        connectionFailed = true;
        std::fprintf(stderr, "ionvale: cannot open the display %s: %s\n",
                     isSet("DISPLAY") ? qgetenv("DISPLAY").constData()
                                      : qgetenv("WAYLAND_DISPLAY").constData(),
                     whatToDo);
        return;
    }
    // What the platforms say after that (the plugin that "could not load") follows from it.
    if (connectionFailed && platformCategory)
        return;
    if (type == QtFatalMsg && connectionFailed)
        std::_Exit(1); // before the abort: the line above said why
    qtHandler(type, context, message);
}

} // namespace

bool displayAvailable() {
#if defined(Q_OS_WIN)
    return true;
#else
    if (!asksForDesktopPlatform())
        return true;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "ionvale: no display found (neither DISPLAY nor WAYLAND_DISPLAY is "
                     "set): %s\n",
                     whatToDo);
        return false;
    }
    qtHandler = qInstallMessageHandler(handleMessage);
    return true;
#endif
}

} // namespace ionvale
