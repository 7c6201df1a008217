// KORVA: quick values for chemical-hazard field teams.
#include <QApplication>

#include "app/Unit1.h"
#include "platform/application.h"
#include "platform/style.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // No application display name: Qt would append it to every window title.
  QApplication::setApplicationName(QStringLiteral("korva"));
  korva::platform::InstallWindowStyle(app);

  korva::platform::TApplication application;
  application.SetTitle("KORVA");

  korva::TForm1 form1;
  form1.show();
  return app.exec();
}
