"""The seven pages as a user sees them: how to reach each one, what every
entry box is called, the keyboard order of its controls, the labels that
carry a hint, and one typed calculation with what it shows.

A control is identified by (group caption, accessible name); an entry box's
accessible name is its hint, or the quantity it holds.
"""
from dataclasses import dataclass, field


@dataclass
class Calculation:
    typed: list            # (group, box name, text typed over its text), in this order
    button: tuple = None   # (group, name) clicked afterwards; None: Tab leaves the last box
    boxes: dict = field(default_factory=dict)   # (group, box name) -> text shown after
    labels: list = field(default_factory=list)  # texts some label of the page shows after


@dataclass
class Page:
    tab: str
    key: str
    boxes: list            # every entry box: (group, name)
    tab_order: list        # the controls the keyboard reaches, in order: (group, name),
    #                        or (group, name, key) when a key other than Tab moves there
    calculation: Calculation
    hinted_labels: list = field(default_factory=list)  # (group, description)


TABS = ["Gaz", "Concentration / LIE", "Equivalence TNT", "BLEVE", "pH", "Débit de fuites",
        "Conversions"]

GAZ = "Loi de Mariotte"
CS = "Concentration Stoéchiométrique"
TNT = "Calcul de l'équivalence TNT"
DISTANCE = "Calcul de la distance réduite"
FEU = "Calculs de boule de feu"
FLUX = "Rapports des Flux Thermiques"


def row(group, *names):
    return [(group, name) for name in names]


PAGES = [
    Page(
        tab="Gaz", key="alt+1",
        boxes=row(GAZ, "pression en Pascal", "Volume en litres",
                  "Nombre de moles (masse/masse molaire)", "Température en Kelvin (=273+°O)"),
        tab_order=row(GAZ, "pression en Pascal", "Volume en litres",
                      "Nombre de moles (masse/masse molaire)",
                      "Température en Kelvin (=273+°O)", "Calculer"),
        hinted_labels=[(GAZ, "8,316 J/mol/K")],
        calculation=Calculation(
            typed=[(GAZ, "pression en Pascal", "0")], button=(GAZ, "Calculer"),
            boxes={(GAZ, "pression en Pascal"): "2270,26806640625"}),
    ),
    Page(
        tab="Concentration / LIE", key="alt+2",
        boxes=row(CS, "Nombre de moles de combustible", "Nombre de moles d'oxygène"),
        tab_order=row(CS, "Nombre de moles de combustible", "Nombre de moles d'oxygène",
                      "Calculer"),
        calculation=Calculation(
            typed=[(CS, "Nombre de moles d'oxygène", "2")], button=(CS, "Calculer"),
            labels=[" = 9,5 %", "LIE = 4,8 %", "0,0475 Bars"]),
    ),
    Page(
        tab="Equivalence TNT", key="alt+3",
        boxes=row(TNT, "Rendement en %", "Masse de produit en kg", "Delta H en kJ/kg")
        + row(DISTANCE, "Rayon en mètres", "Distance réduite Lambda", "Masse équivalente"),
        tab_order=row(TNT, "Rendement en %", "Masse de produit en kg", "Delta H en kJ/kg",
                      "Calculer")
        + row(DISTANCE, "Rayon en mètres", "Distance réduite Lambda", "Masse équivalente",
              "Calculer"),
        hinted_labels=[(TNT, "Masse équivalente en kg")],
        calculation=Calculation(
            typed=[(TNT, "Rendement en %", "100"), (TNT, "Masse de produit en kg", "1000"),
                   (TNT, "Delta H en kJ/kg", "4690")],
            button=(TNT, "Calculer"),
            boxes={(DISTANCE, "Masse équivalente"): "1000,00"}, labels=["1000,00"]),
    ),
    Page(
        tab="BLEVE", key="alt+4",
        # Both masses carry the same hint: the second is a copy of the first.
        boxes=row(FEU, "Masse en kg", "Masse en kg")
        + row(FLUX, "Flux1", "Rayon1", "Flux2", "Rayon2"),
        # The two radio buttons are one stop; the arrow keys move between them.
        tab_order=row(FEU, "Masse en kg", "Masse en kg", "Calculer", "Valeur Létal")
        + [(FEU, "Seuil de brûlures significatives", "Down")]
        + row(FLUX, "Flux1", "Rayon1", "Flux2", "Rayon2", "Calculer"),
        hinted_labels=[(FEU, "mètres"), (FEU, "secondes")],
        calculation=Calculation(
            typed=[(FEU, "Masse en kg", "1000")], button=(FEU, "Calculer"),
            boxes={(FEU, "Masse en kg"): "1000"}, labels=["58,8", "5,1", "29,4"]),
    ),
]
