#include "app/Unit1.h"

namespace korva {

// The help window and the about box are not there yet.
void TForm1::Aide1Click(TObject*) {}
void TForm1::Aproposdulogiciel1Click(TObject*) {}

}  // namespace korva
