// KORVA: quick values for chemical-hazard field teams.
#include <QApplication>

#include "app/main_window.h"
#include "app/version.h"
#include "platform/application.h"
#include "platform/style.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // No application display name: Qt would append it to every window title.
  QApplication::setApplicationName(QStringLiteral("korva"));
  QApplication::setApplicationVersion(QString::fromUtf8(korva::version::kFileVersion));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(korva::version::kAppId));
  korva::platform::InstallWindowStyle(app);

  korva::platform::Application application;
  application.SetTitle("KORVA");

  // The main window, which creates the about box and the help window,
  // hidden. Showing the main window opens the about box over it.
  korva::MainWindow form1(nullptr, korva::MainWindow::PageBuilding::WhenFirstShown);
  QApplication::setWindowIcon(form1.windowIcon());  // shared, not loaded again
  form1.show();
  return app.exec();
}
