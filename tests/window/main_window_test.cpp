// The main window's frame: caption, size, pages, menu and shortcuts.
#include <QMenuBar>
#include <QTabBar>

#include "form_fixture.h"

namespace korva::testing {
namespace {

TEST_F(FormTest, WindowCaptionAndClientSize) {
  EXPECT_EQ(form->windowTitle(), "Calculs KORVA Rapides");
  EXPECT_TRUE(QGuiApplication::applicationDisplayName() == QGuiApplication::applicationName() ||
              QGuiApplication::applicationDisplayName().isEmpty());
  form->show();
  EXPECT_EQ(form->PageControl1->width(), 536);
  EXPECT_EQ(form->PageControl1->height(), 329);
  form->hide();
}

TEST_F(FormTest, SevenPagesWithTabsAtTheBottomAndGazFirst) {
  const QStringList captions{"Gaz", "Concentration / LIE", "Equivalence TNT", "BLEVE",
                             "pH", "Débit de fuites", "Conversions"};
  ASSERT_EQ(form->PageControl1->count(), captions.size());
  for (int i = 0; i < captions.size(); ++i)
    EXPECT_EQ(form->PageControl1->tabText(i), captions[i]);
  EXPECT_EQ(form->PageControl1->tabPosition(), QTabWidget::South);
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
}

TEST_F(FormTest, AllTabsFitSideBySideAtTheDesignedSize) {
  form->show();
  const QTabBar* tabs = form->PageControl1->tabBar();
  const QRect last = tabs->tabRect(tabs->count() - 1);
  EXPECT_LE(last.right(), form->PageControl1->width());
  form->hide();
}

struct MenuItemCase {
  QAction* TForm1::*item;
  const char* caption;
  QKeySequence shortcut;
  QWidget* TForm1::*page;  // the page it shows, if any
};

TEST_F(FormTest, MenuItemsCaptionsShortcutsAndPages) {
  const MenuItemCase items[] = {
      {&TForm1::Quitter1, "&Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q), nullptr},
      {&TForm1::Gaz1, "&Gaz", QKeySequence(Qt::ALT | Qt::Key_1), &TForm1::TabSheet1},
      {&TForm1::ConcentrationLIE1, "&Concentration / LIE", QKeySequence(Qt::ALT | Qt::Key_2), &TForm1::TabSheet2},
      {&TForm1::EquivalenceTNT1, "&Equivalence TNT", QKeySequence(Qt::ALT | Qt::Key_3), &TForm1::TabSheet3},
      {&TForm1::Bleve1, "&Bleve", QKeySequence(Qt::ALT | Qt::Key_4), &TForm1::TabSheet4},
      {&TForm1::pH1, "&pH", QKeySequence(Qt::ALT | Qt::Key_5), &TForm1::TabSheet5},
      {&TForm1::Dbitdefuite1, "&Débit de fuite", QKeySequence(Qt::ALT | Qt::Key_6), &TForm1::TabSheet6},
      {&TForm1::Conversions1, "C&onversions", QKeySequence(Qt::ALT | Qt::Key_7), &TForm1::TabSheet7},
      {&TForm1::Aide1, "Aide", QKeySequence(Qt::Key_F1), nullptr},
      {&TForm1::Aproposdulogiciel1, "A propos du logiciel", QKeySequence(), nullptr},
  };
  for (const MenuItemCase& c : items) {
    QAction* action = form.get()->*c.item;
    EXPECT_EQ(action->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(action->shortcut(), c.shortcut) << c.caption;
    if (c.page == nullptr) continue;
    QWidget* page = form.get()->*c.page;
    form->PageControl1->setCurrentWidget(page == form->TabSheet1 ? form->TabSheet7 : form->TabSheet1);
    action->trigger();
    EXPECT_EQ(form->PageControl1->currentWidget(), page) << c.caption;
  }
  const QList<QAction*> menus = form->menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  EXPECT_EQ(menus[0]->text(), "&Fichier");
  EXPECT_EQ(menus[1]->text(), "F&euillet");
  EXPECT_EQ(menus[2]->text(), "&A propos");
}

// Switching pages keeps every text and working value.
TEST_F(FormTest, SwitchingPagesKeepsResults) {
  form->Edit1->SetText("0");
  form->Button1->click();
  form->Bleve1->trigger();
  form->Gaz1->trigger();
  EXPECT_EQ(form->Edit1->Text(), "2270,26806640625");
  EXPECT_EQ(form->Resultat.value(), 2270.26806640625f);
}

TEST_F(FormTest, GasPageHintsAndInheritedHints) {
  const char* group = "Mettre un 0 dans la case où vous voulez le résultat";
  const std::pair<QWidget*, const char*> shown[] = {
      {form->Edit1, "pression en Pascal"},
      {form->Edit2, "Volume en litres"},
      {form->Edit3, "Nombre de moles (masse/masse molaire)"},
      {form->Edit4, "Température en Kelvin (=273+°O)"},
      {form->Label5, "8,316 J/mol/K"},
      {form->Label1, group}, {form->Label2, group}, {form->Label3, group},
      {form->Label4, group}, {form->Button1, group},
  };
  for (const auto& [control, hint] : shown)
    EXPECT_EQ(platform::ShownHint(control), QString::fromUtf8(hint)) << control->objectName().toStdString();
}

}  // namespace
}  // namespace korva::testing

namespace korva::testing {
namespace {

// The program builds a page the first time it is shown: its controls are
// then on screen with their designed texts, and switching back keeps them.
TEST(PagesBuiltWhenFirstShown, ShowTheirControlsWithTheDesignedTexts) {
  TForm1 form(nullptr, TForm1::PageBuilding::WhenFirstShown);
  form.show();
  EXPECT_TRUE(form.Edit1->isVisible());
  EXPECT_TRUE(form.TabSheet3->findChildren<QWidget*>().isEmpty());
  form.EquivalenceTNT1->trigger();
  ASSERT_FALSE(form.TabSheet3->findChildren<QWidget*>().isEmpty());
  EXPECT_TRUE(form.Button3->isVisible());
  EXPECT_EQ(form.Edit12->Text(), "1");
  form.Edit12->SetText("5");
  form.Gaz1->trigger();
  form.EquivalenceTNT1->trigger();
  EXPECT_EQ(form.Edit12->Text(), "5");
}

}  // namespace
}  // namespace korva::testing
