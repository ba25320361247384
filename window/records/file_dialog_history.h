// Qt's file dialog, when it is destroyed, writes the folders it showed, its history and its
// layout into Qt's shared settings ("QtProject": ~/.config/QtProject.conf on Linux,
// HKCU\Software\QtProject on Windows), where every later dialog of any Qt program starts from them.
// The program keeps no history, so it puts those settings back as they were.
#pragma once

class QFileDialog;

namespace ionvale {

// Call right after the dialog is made (making it only reads the settings): once it is destroyed,
// Qt's file dialog settings are as they were now, and none at all if there were none.
void keepNoDialogHistory(QFileDialog& dialog);

} // namespace ionvale
