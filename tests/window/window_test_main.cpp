// Window tests run on Qt's offscreen platform with one QApplication and one
// application object for the whole run.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/application.h"
#include "platform/fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setFont(korva::platform::WindowFont());
  korva::platform::TApplication application;
  application.SetTitle("KORVA");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
