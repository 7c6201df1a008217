// Page "Débit de fuites": the density of a gas in air, the mass flow of a
// leak, the share of it released as vapour, and the concentration read from
// a CTA.
#include <numbers>

#include "app/formula_labels.h"
#include "app/main_window.h"
#include "numbers/parse_with_comma.h"

namespace korva {
namespace {

// The molar mass of air, g/mol.
const Extended kAirMolarMass = 29;
const Extended kOneOverAir = 1.0L / 29.0L;
const Extended kPercent = 0.01L;
const Extended kPi = std::numbers::pi_v<long double>;

// The leak kinds of the drop-down list and their discharge coefficients,
// written as the page shows them.
struct LeakKind {
  const char* name;
  const char* coefficient;
};
constexpr LeakKind kLeakKinds[] = {
    {"Mono-Phasique", "0,8"},
    {"Bi-Phasique", "0,2"},
    {"Vapeur", "0,4"},
};

// The list's hint, and the fault raised when the flow is asked for before a
// kind is chosen.
constexpr const char* kChooseLeakKind = "Choisissez le type de fuite";

class NoLeakKind : public Fault {
 public:
  NoLeakKind() : Fault(kChooseLeakKind) {}
};

}  // namespace

void MainWindow::CreateLeakPage() {
  // d = (M x %) / 29
  GroupBox8 = new GroupBox(leakSheet, "GroupBox8", {8, 16, 513, 65}, "Densité des gaz dans l'air");
  Edit26 = new EntryBox(GroupBox8, "Edit26", {56, 30, 57, 21}, "0", "Densité dans l'aire");
  Label56 = new Label(GroupBox8, "Label56", {128, 34, 6, 13}, "=");
  Edit27 = new EntryBox(GroupBox8, "Edit27", {152, 16, 41, 21}, "71", "Masse molaire du gaz");
  Label57 = new Label(GroupBox8, "Label57", {208, 20, 5, 13}, "x");
  Edit28 = new EntryBox(GroupBox8, "Edit28", {224, 16, 49, 21}, "30", "Pourcentage du gaz dans l'air");
  Shape3 = new RectangleShape(GroupBox8, "Shape3", {152, 40, 121, 1});
  Label58 = new Label(GroupBox8, "Label58", {200, 48, 12, 13}, "29");
  Button8 = new Button(GroupBox8, "Button8", {432, 20, 75, 25}, "Calculer",
                        "Mettre un 0 dans le champ du résultat recherché");

  GroupBox9 = new GroupBox(leakSheet, "GroupBox9", {8, 88, 513, 209}, "Débit de fuites");
  // m-dot = kind x d x root(rho x delta P) = result
  Label60 = FormulaLabel(GroupBox9, "Label60", {8, 16, 9, 37}, ".", platform::WindowFont(32));
  Label59 = new Label(GroupBox9, "Label59", {8, 48, 17, 13}, "m =");
  ComboBox2 = new DropDownList(GroupBox9, "ComboBox2", {32, 44, 105, 21},
                            {kLeakKinds[0].name, kLeakKinds[1].name, kLeakKinds[2].name},
                            kChooseLeakKind);
  Label61 = new Label(GroupBox9, "Label61", {144, 48, 5, 13}, "x");
  Edit29 = new EntryBox(GroupBox9, "Edit29", {152, 44, 41, 21}, "10", "Diametre de la fuite en mm");
  Label62 = new Label(GroupBox9, "Label62", {200, 48, 5, 13}, "x");
  QFont radical = platform::RadicalFont(32);
  radical.setBold(true);
  Label63 = FormulaLabel(GroupBox9, "Label63", {208, 40, 19, 35}, platform::kRadicalSign, radical);
  Label64 = FormulaLabel(GroupBox9, "Label64", {224, 16, 104, 29}, "________",
                         platform::WindowFont(24));
  Edit30 = new EntryBox(GroupBox9, "Edit30", {224, 44, 41, 21}, "10", "Rho en kg/m3");
  Label65 = new Label(GroupBox9, "Label65", {272, 48, 5, 13}, "x");
  Edit31 = new EntryBox(GroupBox9, "Edit31", {280, 44, 49, 21}, "1E5",
                     "Delta P en Pascals (Attention si fuite vapeur, mettre la PVS !)");
  Label66 = new Label(GroupBox9, "Label66", {336, 48, 6, 13}, "=");
  Label67 = new Label(GroupBox9, "Label67", {352, 48, 39, 13}, "Résultat", "en kg/s");
  Button10 = new Button(GroupBox9, "Button10", {432, 40, 75, 25}, "Calculer");
  // m = percentage x flow = released flow
  Label68 = new Label(GroupBox9, "Label68", {8, 80, 298, 13},
                       "Pour les fuites mono et bi phasiques, quantité de gaz relachée :");
  Label71 = new Label(GroupBox9, "Label71", {32, 112, 17, 13}, "m =", "En kg/s");
  Edit32 = new EntryBox(GroupBox9, "Edit32", {72, 108, 49, 21}, "40",
                     "Pourcentage de vapeurs relachées = gaz + Aérosols + Evaporation de flaque");
  Label73 = new Label(GroupBox9, "Label73", {136, 112, 5, 13}, "x");
  Label74 = new Label(GroupBox9, "Label74", {152, 112, 72, 13}, "Débit massique");
  Label84 = new Label(GroupBox9, "Label84", {248, 112, 6, 13}, "=", "en kg/s");
  Button9 = new Button(GroupBox9, "Button9", {432, 104, 75, 25}, "Calculer");
  // [C] = flow x CTA
  Label72 = new Label(GroupBox9, "Label72", {16, 144, 235, 13},
                       "Calcul de la concentration en fonction du CTA lu :");
  Label75 = Bracket(GroupBox9, "Label75", {16, 168, 7, 29}, "[");
  Edit33 = new EntryBox(GroupBox9, "Edit33", {24, 172, 41, 21}, "0", "Concentration en kg/m3");
  Label76 = Bracket(GroupBox9, "Label76", {72, 168, 7, 29}, "]");
  Label77 = new Label(GroupBox9, "Label77", {96, 176, 6, 13}, "=");
  Edit34 = new EntryBox(GroupBox9, "Edit34", {120, 172, 65, 21}, "0", "Débit de fuite en kg/s");
  Label79 = new Label(GroupBox9, "Label79", {200, 176, 5, 13}, "x");
  Edit35 = new EntryBox(GroupBox9, "Edit35", {216, 172, 65, 21}, "0", "CTA");
  Button11 = new Button(GroupBox9, "Button11", {430, 168, 75, 25}, "Calculer");

  platform::SetTabOrder({Edit26, Edit27, Edit28, Button8, ComboBox2, Edit29, Edit30, Edit31,
                         Edit32, Button9, Button10, Edit33, Edit34, Edit35, Button11});
  Bind(Button8, &MainWindow::Button8Click);
  Bind(Button10, &MainWindow::Button10Click);
  Bind(Button9, &MainWindow::Button9Click);
  Bind(Button11, &MainWindow::Button11Click);
}

// d = (M x f + (1 - f) x 29) / 29 with f the share of gas: the air makes up
// the rest of the mixture. Solved for the quantity that holds 0; a computed
// value is written back, so a later step of the click uses it.
void MainWindow::Button8Click(TObject*) {
  Densite = ParseNumber(Edit26->Text());
  MasseMolaire = ParseNumber(Edit27->Text());
  Fraction = ParseNumber(Edit28->Text());
  Fraction = kPercent * Fraction;

  if (Densite == 0) {
    Densite = (MasseMolaire * Fraction + (1 - Fraction) * kAirMolarMass) * kOneOverAir;
    Edit26->SetText(FormatFixed(Densite, 4, 5));
  }
  if (MasseMolaire == 0) {
    MasseMolaire = ((Densite - 1) + Fraction) * (kAirMolarMass / Fraction);
    Edit27->SetText(FormatFixed(MasseMolaire, 4, 3));
  }
  if (Fraction == 0) {
    Fraction = (kAirMolarMass * Densite - kAirMolarMass) / (MasseMolaire - kAirMolarMass);
    Fraction = Fraction * 100;
    Edit28->SetText(FormatFixed(Fraction, 4, 1));
  }
}

// m-dot = C x S x root(rho x delta P), S the section of a hole of the typed
// diameter and C the discharge coefficient of the chosen kind. No kind
// chosen is a fault: a flow computed with no coefficient would read 0.
void MainWindow::Button10Click(TObject*) {
  TypeFuite = ComboBox2->Text();
  if (TypeFuite.empty()) throw NoLeakKind();
  for (const LeakKind& kind : kLeakKinds)
    if (TypeFuite == kind.name) CoefFuite = ParseWithComma(kind.coefficient);

  const Extended diameter = ParseNumber(Edit29->Text());
  const Extended scaled = diameter * kPercent;
  Section = scaled * scaled * kPi * 0.25L;
  MasseVolumique = ParseNumber(Edit30->Text());
  DeltaP = ParseNumber(Edit31->Text());
  Resultat = Sqrt(MasseVolumique * DeltaP) * (CoefFuite * Section);
  Label67->SetCaption(FormatFixed(Resultat, 6, 3));
  Label74->SetCaption(FormatFixed(Resultat, 6, 3));
}

// The released share of the last result of the window, whichever page
// computed it.
void MainWindow::Button9Click(TObject*) {
  Fraction = ParseNumber(Edit32->Text()) * kPercent;
  Debit = Resultat * Fraction;
  Label84->SetCaption("= " + FormatFixed(Debit, 6, 3));
  Edit34->SetText(FormatFixed(Debit, 6, 3));
}

// C = flow x CTA, solved for the quantity that holds 0; a computed value is
// written back, so a later step of the click uses it.
void MainWindow::Button11Click(TObject*) {
  Concentration = ParseNumber(Edit33->Text());
  Debit = ParseNumber(Edit34->Text());
  Cta = ParseNumber(Edit35->Text());

  if (Concentration == 0) {
    Concentration = Debit * Cta;
    Edit33->SetText(FormatExponent(Concentration, 4, 2));
  }
  if (Debit == 0) {
    Debit = Concentration / Cta;
    Edit34->SetText(FormatFixed(Debit, 6, 3));
  }
  if (Cta == 0) {
    Cta = Concentration / Debit;
    Edit35->SetText(FormatExponent(Cta, 4, 2));
  }
}

}  // namespace korva
