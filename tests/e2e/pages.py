"""The seven pages as a user sees them: how to reach each one, what every
entry box is called, the keyboard order of its controls, and one typed
calculation with its shown result.

A control is identified by (group caption, accessible name); an entry box's
accessible name is its hint, or the quantity it holds.
"""
from dataclasses import dataclass, field


@dataclass
class Calculation:
    group: str
    typed: dict            # box name -> text typed over its text, in this order
    button: str = "Calculer"  # clicked afterwards, or None for an exit conversion
    shown: dict = field(default_factory=dict)  # box or label name -> text shown after


@dataclass
class Page:
    tab: str
    key: str
    boxes: list            # every entry box: (group, name), in keyboard order
    tab_order: list        # every control the keyboard reaches, in order
    calculation: Calculation
    result_labels: list = field(default_factory=list)  # (group, description)


GAZ = "Loi de Mariotte"

PAGES = [
    Page(
        tab="Gaz", key="alt+1",
        boxes=[(GAZ, "pression en Pascal"), (GAZ, "Volume en litres"),
               (GAZ, "Nombre de moles (masse/masse molaire)"),
               (GAZ, "Température en Kelvin (=273+°O)")],
        tab_order=[(GAZ, "pression en Pascal"), (GAZ, "Volume en litres"),
                   (GAZ, "Nombre de moles (masse/masse molaire)"),
                   (GAZ, "Température en Kelvin (=273+°O)"), (GAZ, "Calculer")],
        calculation=Calculation(GAZ, {"pression en Pascal": "0"},
                                shown={"pression en Pascal": "2270,26806640625"}),
    ),
]

TABS = ["Gaz", "Concentration / LIE", "Equivalence TNT", "BLEVE", "pH", "Débit de fuites",
        "Conversions"]
