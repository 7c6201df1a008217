// The menu "A propos": the help window and the about box.
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit3.h"

namespace korva {

// Shows the help window beside the main window, or brings it to the front.
void TForm1::Aide1Click(TObject*) {
  if (Form3 != nullptr) Form3->Show();
}

// Shows the about box modally; returns when the user has closed it. Its
// result is not looked at.
void TForm1::Aproposdulogiciel1Click(TObject*) {
  if (AboutBox != nullptr) AboutBox->ShowModal();
}

}  // namespace korva
