/*
 * Lays out the about box at a fixed size and runs it modally through the application object. The
 * first box created registers itself in the global AboutBox, which the main window's handler
 * reads, and its destructor clears that pointer again. The OK button ends the modal run with
 * Accepted.
 */
#include "app/Unit2.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

#include "app/images.h"
#include "platform/application.h"
#include "platform/fonts.h"

namespace korva {

using platform::TButton;
using platform::TLabel;
using platform::TPanel;

// Does not own the box; the menu handler tests it for null before use.
TAboutBox* AboutBox = nullptr;

// CustomizeWindowHint turns off the default title bar hints, so the title, system menu and close
// button are each asked for by name.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("AboutBox");
  setWindowTitle(QStringLiteral("A propos"));
  setFont(platform::WindowFont());
  setFixedSize(298, 355);

  Panel1 = new TPanel(this, "Panel1", {8, 8, 281, 289});
  Panel1->SetBevels(TPanel::Bevel::Lowered, TPanel::Bevel::Raised);

  ProductName = new TLabel(Panel1, "ProductName", {57, 8, 166, 31}, "KORVA Pratique");
  ProductName->setFont(platform::SerifFont(27));
  QPalette blue = ProductName->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  ProductName->setPalette(blue);
  ProductName->SetCaption(ProductName->Caption());  // size to the serif face

  ProgramIcon = new QLabel(Panel1);
  platform::Place(ProgramIcon, "ProgramIcon", {77, 45, 127, 200});
  ProgramIcon->setAlignment(Qt::AlignCenter);
  // Stretches the picture to the 127 x 200 label, whatever its own size.
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setPixmap(AboutPicture());

  Copyright = new TLabel(Panel1, "Copyright", {82, 264, 117, 13}, "L'équipe KORVA, 1999");

  OKButton = new TButton(this, "OKButton", {111, 316, 75, 25}, "OK");
  OKButton->setDefault(true);
  OKButton->OnClick = [this] { done(QDialog::Accepted); };

  // A second box made while the first is alive leaves the pointer alone.
  if (AboutBox == nullptr) AboutBox = this;
}

TAboutBox::~TAboutBox() {
  // Only the registered box clears the pointer, so destroying another one does not unregister it.
  if (AboutBox == this) AboutBox = nullptr;
}

int TAboutBox::ShowModal() { return platform::Application->ShowModal(*this); }

// Centred on the screen each time it is shown, wherever the main window is.
void TAboutBox::showEvent(QShowEvent* event) {
  // A spontaneous show, such as a restore, leaves the box where the user put it.
  if (!event->spontaneous()) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  }
  // Called after the move: QDialog places a dialog itself only when it has not been moved yet.
  QDialog::showEvent(event);
}

// The box closes by "OK", Enter or its close box only: Escape, which a
// dialog would take as "Cancel", does nothing here.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
  // Only Escape without modifiers is swallowed; other keys reach QDialog, where Enter presses the
  // default button.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace korva
