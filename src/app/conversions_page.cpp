#include "app/conversions_page.h"

namespace korva {

using platform::Label;
using platform::RectangleShape;

ConversionsPage::ConversionsPage(QWidget* sheet, platform::WindowSession& session)
    : binding_(session) {
  auto* temperatureGroup = binding_.AddGroup(sheet, "GroupBox10", {16, 8, 233, 129});
  kelvinBox = binding_.AddBox(temperatureGroup, "Edit36", {56, 40, 41, 21});
  new Label(temperatureGroup, "Label78", {104, 44, 15, 13}, "k =");
  celsiusBox = binding_.AddBox(temperatureGroup, "Edit37", {128, 40, 41, 21});
  new Label(temperatureGroup, "Label80", {176, 44, 11, 13}, "°C");

  auto* energyGroup = binding_.AddGroup(sheet, "GroupBox11", {280, 8, 225, 129});
  caloriesBox = binding_.AddBox(energyGroup, "Edit38", {40, 40, 49, 21});
  new Label(energyGroup, "Label81", {96, 44, 26, 13}, "cal = ");
  joulesBox = binding_.AddBox(energyGroup, "Edit39", {128, 40, 49, 21});
  new Label(energyGroup, "Label82", {184, 44, 5, 13}, "J");

  // ppm = (mg/m3 x molar volume) / molar mass
  concentrationGroup = binding_.AddGroup(sheet, "GroupBox12", {16, 152, 241, 137});
  ppmBox = binding_.AddBox(concentrationGroup, "Edit40", {8, 54, 49, 21});
  new Label(concentrationGroup, "Label83", {64, 58, 6, 13}, "=");
  milligramsPerCubicMetreBox = binding_.AddBox(concentrationGroup, "Edit41", {80, 40, 49, 21});
  molarVolumeBox = binding_.AddBox(concentrationGroup, "Edit42", {144, 40, 49, 21});
  new RectangleShape(concentrationGroup, "Shape4", {80, 64, 113, 1});
  molarMassBox = binding_.AddBox(concentrationGroup, "Edit43", {112, 72, 49, 21});
  concentrationButton = binding_.AddButton(concentrationGroup, "Button12", {160, 104, 75, 25});

  auto* shareGroup = binding_.AddGroup(sheet, "GroupBox13", {280, 152, 233, 137});
  shareInPpmBox = binding_.AddBox(shareGroup, "Edit44", {40, 40, 57, 21});
  new Label(shareGroup, "Label86", {108, 44, 6, 13}, "=");
  shareInPercentBox = binding_.AddBox(shareGroup, "Edit45", {128, 40, 57, 21});

  platform::SetTabOrder({kelvinBox, celsiusBox, caloriesBox, joulesBox, ppmBox,
                         milligramsPerCubicMetreBox, molarVolumeBox, molarMassBox,
                         concentrationButton, shareInPpmBox, shareInPercentBox});
}

}  // namespace korva
