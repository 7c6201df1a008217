#include "app/Unit1.h"

namespace korva {

// The page is still empty.
void TForm1::CreateBlevePage() {}

}  // namespace korva
