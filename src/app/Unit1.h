// The main window: the page control with the seven calculator pages, the
// menu, and every working value the pages compute with.
//
// Each page is built and handled in its own source file (Unit1Gaz.cpp,
// Unit1Concentration.cpp, ...), all of them members of TForm1. A handler
// reads its boxes with ParseNumber into single-precision working values,
// computes in extended precision and writes its results back as text; a
// fault it raises ends it at that step and is reported by the dispatch
// point, leaving what it wrote before in place.
#pragma once

#include <array>

#include <QMainWindow>
#include <QTabWidget>

#include "numbers/numbers.h"
#include "platform/application.h"
#include "platform/controls.h"

class QAction;
class QMenu;

namespace korva {

using platform::TButton;
using platform::TComboBox;
using platform::TEdit;
using platform::TGroupBox;
using platform::TLabel;
using platform::TPanel;
using platform::TRadioButton;
using platform::TShape;
using TObject = QObject;

class TForm1 : public QMainWindow {
 public:
  // The pages other than the first can be built the first time they are
  // shown, so that start-up builds only what the user sees.
  enum class PageBuilding { AllAtOnce, WhenFirstShown };

  explicit TForm1(QWidget* parent = nullptr,
                  PageBuilding building = PageBuilding::AllAtOnce);
  ~TForm1() override;

  // ---- Frame: page control and menu (Unit1.cpp)
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;
  QWidget* TabSheet4;
  QWidget* TabSheet5;
  QWidget* TabSheet6;
  QWidget* TabSheet7;

  QMenu* Fichier1;
  QAction* Quitter1;
  QMenu* Feuillet1;
  QAction* Gaz1;
  QAction* ConcentrationLIE1;
  QAction* EquivalenceTNT1;
  QAction* Bleve1;
  QAction* pH1;
  QAction* Dbitdefuite1;
  QAction* Conversions1;
  QMenu* Apropos1;
  QAction* Aide1;
  QAction* Aproposdulogiciel1;

  void Quitter1Click(TObject* Sender);
  void Gaz1Click(TObject* Sender);
  void ConcentrationLIE1Click(TObject* Sender);
  void EquivalenceTNT1Click(TObject* Sender);
  void Bleve1Click(TObject* Sender);
  void pH1Click(TObject* Sender);
  void Dbitdefuite1Click(TObject* Sender);
  void Conversions1Click(TObject* Sender);
  void Aide1Click(TObject* Sender);
  void Aproposdulogiciel1Click(TObject* Sender);

  // The last value computed on any page; read by the released-vapour row
  // of the leak page.
  Single Resultat;

  // ---- Page "Gaz": the ideal gas law (Unit1Gaz.cpp)
  TGroupBox* GroupBox1;
  TEdit* Edit1;
  TLabel* Label1;
  TEdit* Edit2;
  TLabel* Label2;
  TEdit* Edit3;
  TLabel* Label3;
  TLabel* Label5;
  TLabel* Label4;
  TEdit* Edit4;
  TButton* Button1;
  Single Pression;
  Single Volume;
  Single NbMoles;
  Single Temperature;
  void Button1Click(TObject* Sender);

  // ---- Page "Concentration / LIE" (Unit1Concentration.cpp)
  TGroupBox* GroupBox2;
  TLabel* Label6;
  TEdit* Edit5;
  TLabel* Label7;
  TEdit* Edit6;
  TLabel* Label8;
  TButton* Button2;
  TLabel* Label9;
  TLabel* Label10;
  TLabel* Label11;
  TLabel* Label12;
  Single MolesCombustible;
  Single MolesOxygene;
  void Button2Click(TObject* Sender);

  // ---- Page "Equivalence TNT" (Unit1Tnt.cpp)
  TGroupBox* GroupBox3;
  TLabel* Label13;
  TLabel* Label17;
  TEdit* Edit7;
  TLabel* Label14;
  TEdit* Edit8;
  TLabel* Label15;
  TEdit* Edit9;
  TShape* Shape1;
  TLabel* Label16;
  TButton* Button3;
  TGroupBox* GroupBox4;
  TEdit* Edit10;
  TLabel* Label18;
  TEdit* Edit11;
  TLabel* Label20;
  TLabel* Label21;
  TLabel* Label22;
  TEdit* Edit12;
  TButton* Button4;
  Single Rendement;
  Single MasseProduit;
  Single DeltaH;
  Single Rayon;
  Single Lambda;
  Single MasseEquivalente;
  void Button3Click(TObject* Sender);
  void Button4Click(TObject* Sender);

  // ---- Page "BLEVE" (Unit1Bleve.cpp)
  TGroupBox* GroupBox5;
  TLabel* Label24;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TLabel* Label23;
  TLabel* Label25;
  TLabel* Label26;
  TEdit* Edit13;
  TLabel* Label27;
  TLabel* Label28;
  TLabel* Label30;
  TLabel* Label29;
  TLabel* Label31;
  TLabel* Label32;
  TEdit* Edit14;
  TLabel* Label33;
  TLabel* Label34;
  TLabel* Label35;
  TLabel* Label36;
  TLabel* Label37;
  TButton* Button5;
  TGroupBox* GroupBox6;
  TEdit* Edit15;
  TLabel* Label41;
  TLabel* Label38;
  TEdit* Edit16;
  TLabel* Label39;
  TEdit* Edit17;
  TLabel* Label42;
  TLabel* Label40;
  TEdit* Edit18;
  TButton* Button6;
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
  TGroupBox* GroupBox7;
  TLabel* Label43;
  TEdit* Edit19;
  TLabel* Label44;
  TLabel* Label45;
  TLabel* Label46;
  TEdit* Edit20;
  TLabel* Label47;
  TLabel* Label48;
  TLabel* Label49;
  TEdit* Edit21;
  TLabel* Label50;
  TLabel* Label51;
  TEdit* Edit22;
  TLabel* Label52;
  TPanel* Panel1;
  TLabel* Label54;
  TEdit* Edit23;
  TLabel* Label55;
  TLabel* Label53;
  TEdit* Edit24;
  TShape* Shape2;
  TEdit* Edit25;
  TButton* Button7;
  Single ConcH;
  Single ConcOH;
  Single MoinsPH;
  Single ConcMassique;
  // A molar mass in g/mol: on the pH, leak and conversions pages alike.
  Single MasseMolaire;
  void Edit19Exit(TObject* Sender);
  void Edit20Exit(TObject* Sender);
  void Edit21Exit(TObject* Sender);
  void Edit22Exit(TObject* Sender);
  void Button7Click(TObject* Sender);

  // ---- Page "Débit de fuites" (Unit1Leak.cpp)
  TGroupBox* GroupBox8;
  TEdit* Edit26;
  TLabel* Label56;
  TEdit* Edit27;
  TLabel* Label57;
  TEdit* Edit28;
  TShape* Shape3;
  TLabel* Label58;
  TButton* Button8;
  TGroupBox* GroupBox9;
  TLabel* Label60;
  TLabel* Label59;
  TComboBox* ComboBox2;
  TLabel* Label61;
  TEdit* Edit29;
  TLabel* Label62;
  TLabel* Label63;
  TLabel* Label64;
  TEdit* Edit30;
  TLabel* Label65;
  TEdit* Edit31;
  TLabel* Label66;
  TLabel* Label67;
  TButton* Button10;
  TLabel* Label68;
  TLabel* Label71;
  TEdit* Edit32;
  TLabel* Label73;
  TLabel* Label74;
  TLabel* Label84;
  TButton* Button9;
  TLabel* Label72;
  TLabel* Label75;
  TEdit* Edit33;
  TLabel* Label76;
  TLabel* Label77;
  TEdit* Edit34;
  TLabel* Label79;
  TEdit* Edit35;
  TButton* Button11;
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
  TGroupBox* GroupBox10;
  TEdit* Edit36;
  TLabel* Label78;
  TEdit* Edit37;
  TLabel* Label80;
  TGroupBox* GroupBox11;
  TEdit* Edit38;
  TLabel* Label81;
  TEdit* Edit39;
  TLabel* Label82;
  TGroupBox* GroupBox12;
  TEdit* Edit40;
  TLabel* Label83;
  TEdit* Edit41;
  TEdit* Edit42;
  TShape* Shape4;
  TEdit* Edit43;
  TButton* Button12;
  TGroupBox* GroupBox13;
  TEdit* Edit44;
  TLabel* Label86;
  TEdit* Edit45;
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
  void CreateGasPage();
  void CreateConcentrationPage();
  void CreateTntPage();
  void CreateBlevePage();
  void CreatePhPage();
  void CreateLeakPage();
  void CreateConversionsPage();

  // Binds a control's event to a handler of this window.
  void Bind(TButton* button, void (TForm1::*handler)(TObject*));
  void BindExit(TEdit* edit, void (TForm1::*handler)(TObject*));
};

}  // namespace korva
