// KORVA: quick values for chemical-hazard field teams.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/about_box.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/version.h"
#include "journal/day_file_store.h"
#include "platform/application.h"
#include "platform/style.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // No application display name: Qt would append it to every window title.
  QApplication::setApplicationName(QStringLiteral("korva"));
  QApplication::setApplicationVersion(QString::fromUtf8(korva::version::kFileVersion));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(korva::version::kAppId));
  korva::platform::InstallWindowStyle(app);
  // Qt's own windows (the file dialog of the journal's exports) in French.
  QTranslator qtFrench;
  if (qtFrench.load(QStringLiteral("qtbase_fr"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtFrench);

  korva::platform::Application application;
  application.SetTitle("KORVA");

  // The main window first, then the about box and the help window, hidden.
  // Showing the main window opens the about box over it.
  // The journal of calculations, in the user's data folder.
  korva::journal::DayFileStore journalFiles(korva::journal::DefaultFolder());
  korva::MainWindow form1(nullptr, korva::MainWindow::PageBuilding::WhenFirstShown);
  form1.KeepJournalIn(journalFiles);
  QApplication::setWindowIcon(form1.windowIcon());  // shared, not loaded again
  korva::AboutBox aboutBox;
  korva::HelpWindow form3;
  form1.show();
  return app.exec();
}
