// The about box: the product name, the program's picture and its authors,
// shown modally from the main window (at every start, from its show event,
// and from the menu item "A propos du logiciel").
#pragma once

#include <QDialog>
#include <QLabel>

#include "platform/controls.h"

namespace korva {

class TAboutBox : public QDialog {
 public:
  // Created hidden; becomes the global AboutBox until destroyed.
  explicit TAboutBox(QWidget* parent = nullptr);
  ~TAboutBox() override;

  // Shows the box modally, centred on the screen, and returns its result
  // once it is closed by "OK", Enter or its close box.
  int ShowModal();

  platform::TPanel* Panel1;
  platform::TLabel* ProductName;
  QLabel* ProgramIcon;
  platform::TLabel* Copyright;
  platform::TButton* OKButton;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The application's about box, created at start-up right after the main
// window; null before that.
extern TAboutBox* AboutBox;

}  // namespace korva
