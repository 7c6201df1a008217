// What a screen reader is told about each kind of control.
#include <QWidget>

#include "form_fixture.h"
#include "platform/controls.h"

namespace korva::testing {
namespace {

using namespace platform;

TEST_F(FormTest, ControlsAreNamedAndDescribedForScreenReaders) {
  QWidget page;
  auto* group = new GroupBox(&page, "G", {0, 0, 400, 100}, "Loi de Mariotte",
                              "Mettre un 0 dans la case");
  auto* panel = new Panel(group, "P", {0, 0, 300, 80});
  auto* hinted = new EntryBox(panel, "E1", {0, 0, 40, 21}, "1", "Volume en litres");
  auto* bare = new EntryBox(panel, "E2", {50, 0, 40, 21}, "2");
  SetAccessibleName(bare, "Température en Kelvin");
  auto* later = new EntryBox(panel, "E3", {100, 0, 40, 21}, "3");
  SetHint(later, "Masse en kg");
  auto* result = new Label(panel, "L", {0, 30, 40, 13}, "= 17,4 %", "Concentration en %");
  auto* calculer = new Button(panel, "B1", {0, 50, 75, 25}, "Calculer");
  auto* hintedButton = new Button(group, "B2", {100, 50, 75, 25}, "Calculer", "Mettre un 0 ici");
  auto* loose = new Button(&page, "B3", {0, 200, 75, 25}, "Calculer");
  auto* list = new DropDownList(panel, "C", {150, 0, 80, 21}, {"a", "b"}, "Choisissez le type");

  struct Case {
    QWidget* control;
    QString name;
    QString description;
  };
  const Case cases[] = {
      {hinted, "Volume en litres", "Mettre un 0 dans la case"},
      {bare, "Température en Kelvin", "Mettre un 0 dans la case"},
      {later, "Masse en kg", "Mettre un 0 dans la case"},
      {result, "", "Concentration en %"},  // no set name: Qt reads the caption
      {calculer, "", "Loi de Mariotte"},
      {hintedButton, "", "Loi de Mariotte : Mettre un 0 ici"},
      {loose, "", ""},
      {list, "Choisissez le type", "Mettre un 0 dans la case"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    EXPECT_EQ(c.control->accessibleName(), c.name);
    EXPECT_EQ(c.control->accessibleDescription(), c.description);
  }
  // The tooltip is still the control's own hint.
  EXPECT_EQ(ShownHint(hinted), "Volume en litres");
  EXPECT_EQ(ShownHint(calculer), "Mettre un 0 dans la case");
}

}  // namespace
}  // namespace korva::testing
