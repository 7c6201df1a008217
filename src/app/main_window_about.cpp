// The menu "A propos": the help window and the about box.
#include "app/about_box.h"
#include "app/help_window.h"
#include "app/main_window.h"

namespace korva {

// Shows the help window beside the main window, or brings it to the front.
void MainWindow::ShowHelp() { helpWindow_->Show(); }

// Shows the about box modally; returns when the user has closed it. Its
// result is not looked at.
void MainWindow::ShowAbout() { aboutBox_->ShowModal(); }

}  // namespace korva
