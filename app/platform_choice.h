// Which platform plugin the program asks Qt for. The Windows edition links its one platform in;
// an environment seen through from another system (wine on a Linux desktop) may name a platform
// it lacks, "xcb" or "wayland", and Qt would then show nothing and end.
#pragma once

#include <QStringList>
#include <QStringView>

namespace ionvale {

// Whether a QT_QPA_PLATFORM value ("offscreen", "xcb:option", "wayland;xcb") names one of the
// platforms that the program has. An empty value names none, and Qt then takes its default.
bool namesAPlatformOf(QStringView requested, const QStringList& linkedPlatforms);

// Before the application exists: forgets a QT_QPA_PLATFORM that names no platform linked into
// the program, so that Qt takes the program's own. A build that loads its platforms from plugin
// files (the Linux one) links none in and keeps the request as it is.
void keepToLinkedPlatforms();

} // namespace ionvale
