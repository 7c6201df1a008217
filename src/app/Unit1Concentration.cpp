#include "app/Unit1.h"

namespace korva {

// The page is still empty.
void TForm1::CreateConcentrationPage() {}

}  // namespace korva
