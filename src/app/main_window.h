// The main window: the page control with the seven calculator pages, the
// menu, and the values the pages share.
//
// Each page is its own class (gas_law_page.h, ...), built into its sheet of
// the page control; its calculations live in the Qt-free calc layer, on a
// plain state struct the page binds its controls to. A click or an exit
// copies the page's texts into that struct, runs the calculation through
// the one dispatch point and shows the struct's texts again.
#pragma once

#include <array>
#include <memory>

#include <QMainWindow>
#include <QTabWidget>

#include "app/gas_law_page.h"
#include "calc/shared_values.h"
#include "numbers/numbers.h"
#include "platform/application.h"
#include "platform/controls.h"

class QAction;
class QMenu;

namespace korva {

using platform::Button;
using platform::DropDownList;
using platform::EntryBox;
using platform::GroupBox;
using platform::Label;
using platform::Panel;
using platform::RadioButton;
using platform::RectangleShape;
using TObject = QObject;

class MainWindow : public QMainWindow {
 public:
  // The pages other than the first can be built the first time they are
  // shown, so that start-up builds only what the user sees.
  enum class PageBuilding { AllAtOnce, WhenFirstShown };

  explicit MainWindow(QWidget* parent = nullptr,
                      PageBuilding building = PageBuilding::AllAtOnce);
  ~MainWindow() override;

  calc::SharedValues& sharedValues() { return shared_; }

  // The pages, each null until it is built.
  GasLawPage* gasLawPage() const { return gasLawPage_.get(); }

  QTabWidget* pageControl;
  QWidget* gasLawSheet;
  QWidget* concentrationSheet;
  QWidget* tntSheet;
  QWidget* bleveSheet;
  QWidget* phSheet;
  QWidget* leakSheet;
  QWidget* conversionsSheet;

  QMenu* fileMenu;
  QAction* quitAction;
  QMenu* pageMenu;
  QMenu* aboutMenu;
  QAction* helpAction;
  QAction* aboutAction;

  // Shows the help window beside the main window, or brings it to the front.
  void ShowHelp();
  // Shows the about box modally; returns once the user has closed it.
  void ShowAbout();

 private:
  calc::SharedValues shared_;
  std::unique_ptr<GasLawPage> gasLawPage_;

 public:
  // Transitional: pages not yet moved to their own class.
  Single& Resultat = shared_.lastResult;
  Single& MasseMolaire = shared_.molarMass;

  // ---- Page "Concentration / LIE" (Unit1Concentration.cpp)
  GroupBox* GroupBox2;
  Label* Label6;
  EntryBox* Edit5;
  Label* Label7;
  EntryBox* Edit6;
  Label* Label8;
  Button* Button2;
  Label* Label9;
  Label* Label10;
  Label* Label11;
  Label* Label12;
  Single MolesCombustible;
  Single MolesOxygene;
  void Button2Click(TObject* Sender);

  // ---- Page "Equivalence TNT" (Unit1Tnt.cpp)
  GroupBox* GroupBox3;
  Label* Label13;
  Label* Label17;
  EntryBox* Edit7;
  Label* Label14;
  EntryBox* Edit8;
  Label* Label15;
  EntryBox* Edit9;
  RectangleShape* Shape1;
  Label* Label16;
  Button* Button3;
  GroupBox* GroupBox4;
  EntryBox* Edit10;
  Label* Label18;
  EntryBox* Edit11;
  Label* Label20;
  Label* Label21;
  Label* Label22;
  EntryBox* Edit12;
  Button* Button4;
  Single Rendement;
  Single MasseProduit;
  Single DeltaH;
  Single Rayon;
  Single Lambda;
  Single MasseEquivalente;
  void Button3Click(TObject* Sender);
  void Button4Click(TObject* Sender);

  // ---- Page "BLEVE" (Unit1Bleve.cpp)
  GroupBox* GroupBox5;
  Label* Label24;
  RadioButton* RadioButton1;
  RadioButton* RadioButton2;
  Label* Label23;
  Label* Label25;
  Label* Label26;
  EntryBox* Edit13;
  Label* Label27;
  Label* Label28;
  Label* Label30;
  Label* Label29;
  Label* Label31;
  Label* Label32;
  EntryBox* Edit14;
  Label* Label33;
  Label* Label34;
  Label* Label35;
  Label* Label36;
  Label* Label37;
  Button* Button5;
  GroupBox* GroupBox6;
  EntryBox* Edit15;
  Label* Label41;
  Label* Label38;
  EntryBox* Edit16;
  Label* Label39;
  EntryBox* Edit17;
  Label* Label42;
  Label* Label40;
  EntryBox* Edit18;
  Button* Button6;
  Single CoefA;
  Single ExpA;
  Single CoefB;
  Single ExpB;
  Single Flux1;
  Single Rayon1;
  Single Flux2;
  Single Rayon2;
  void Button5Click(TObject* Sender);
  void Button6Click(TObject* Sender);

  // ---- Page "pH" (Unit1Ph.cpp)
  GroupBox* GroupBox7;
  Label* Label43;
  EntryBox* Edit19;
  Label* Label44;
  Label* Label45;
  Label* Label46;
  EntryBox* Edit20;
  Label* Label47;
  Label* Label48;
  Label* Label49;
  EntryBox* Edit21;
  Label* Label50;
  Label* Label51;
  EntryBox* Edit22;
  Label* Label52;
  Panel* Panel1;
  Label* Label54;
  EntryBox* Edit23;
  Label* Label55;
  Label* Label53;
  EntryBox* Edit24;
  RectangleShape* Shape2;
  EntryBox* Edit25;
  Button* Button7;
  Single ConcH;
  Single ConcOH;
  Single MoinsPH;
  Single ConcMassique;
  void Edit19Exit(TObject* Sender);
  void Edit20Exit(TObject* Sender);
  void Edit21Exit(TObject* Sender);
  void Edit22Exit(TObject* Sender);
  void Button7Click(TObject* Sender);

  // ---- Page "Débit de fuites" (Unit1Leak.cpp)
  GroupBox* GroupBox8;
  EntryBox* Edit26;
  Label* Label56;
  EntryBox* Edit27;
  Label* Label57;
  EntryBox* Edit28;
  RectangleShape* Shape3;
  Label* Label58;
  Button* Button8;
  GroupBox* GroupBox9;
  Label* Label60;
  Label* Label59;
  DropDownList* ComboBox2;
  Label* Label61;
  EntryBox* Edit29;
  Label* Label62;
  Label* Label63;
  Label* Label64;
  EntryBox* Edit30;
  Label* Label65;
  EntryBox* Edit31;
  Label* Label66;
  Label* Label67;
  Button* Button10;
  Label* Label68;
  Label* Label71;
  EntryBox* Edit32;
  Label* Label73;
  Label* Label74;
  Label* Label84;
  Button* Button9;
  Label* Label72;
  Label* Label75;
  EntryBox* Edit33;
  Label* Label76;
  Label* Label77;
  EntryBox* Edit34;
  Label* Label79;
  EntryBox* Edit35;
  Button* Button11;
  Single Densite;
  Single Fraction;
  std::string TypeFuite;  // the text of the chosen leak kind
  Single CoefFuite;
  Single Section;
  Single MasseVolumique;
  Single DeltaP;
  Single Debit;
  Single Concentration;
  Single Cta;
  void Button8Click(TObject* Sender);
  void Button10Click(TObject* Sender);
  void Button9Click(TObject* Sender);
  void Button11Click(TObject* Sender);

  // ---- Page "Conversions" (Unit1Conversions.cpp)
  GroupBox* GroupBox10;
  EntryBox* Edit36;
  Label* Label78;
  EntryBox* Edit37;
  Label* Label80;
  GroupBox* GroupBox11;
  EntryBox* Edit38;
  Label* Label81;
  EntryBox* Edit39;
  Label* Label82;
  GroupBox* GroupBox12;
  EntryBox* Edit40;
  Label* Label83;
  EntryBox* Edit41;
  EntryBox* Edit42;
  RectangleShape* Shape4;
  EntryBox* Edit43;
  Button* Button12;
  GroupBox* GroupBox13;
  EntryBox* Edit44;
  Label* Label86;
  EntryBox* Edit45;
  Single ConcMg;
  Single VolumeMolaire;
  Single Ppm;
  void Edit36Exit(TObject* Sender);
  void Edit37Exit(TObject* Sender);
  void Edit38Exit(TObject* Sender);
  void Edit39Exit(TObject* Sender);
  void Button12Click(TObject* Sender);
  void Edit44Exit(TObject* Sender);
  void Edit45Exit(TObject* Sender);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateMenu();
  void CreatePages(PageBuilding building);
  // Builds the page at `index` of the page control, once.
  void BuildPage(int index);
  std::array<bool, 7> pageBuilt_{};
  // One per page, each in the page's own source file.
  void CreateConcentrationPage();
  void CreateTntPage();
  void CreateBlevePage();
  void CreatePhPage();
  void CreateLeakPage();
  void CreateConversionsPage();

  // Binds a control's event to a handler of this window.
  void Bind(Button* button, void (MainWindow::*handler)(TObject*));
  void BindExit(EntryBox* edit, void (MainWindow::*handler)(TObject*));
};

}  // namespace korva
