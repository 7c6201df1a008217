"""Calculations typed with real keys, and the fault reports they can raise."""
from harness import ProgramTest, find, text_of, wait_until
from pages import GAZ, PAGES, TABS

ERROR_CAPTION = "KORVA"


class TypedCalculations(ProgramTest):
    def test_one_typed_calculation_on_every_page(self):
        p = self.program
        for page in PAGES:
            with self.subTest(page=page.tab):
                index = TABS.index(page.tab)
                p.key(page.key)
                p.wait_page(index)
                root = p.pages()[index]
                calculation = page.calculation
                for name, text in calculation.typed.items():
                    p.replace_text(find(root, name, calculation.group), text)
                if calculation.button:
                    p.click(find(root, calculation.button, calculation.group, "push button"))
                else:  # an exit conversion: leaving the box is the calculation
                    p.key("Tab")
                for name, shown in calculation.shown.items():
                    control = find(root, name, calculation.group)
                    wait_until(lambda: text_of(control) == shown,
                               f"{shown!r} in {name!r} (it shows {text_of(control)!r})")
                self.assertIsNone(p.top_window(ERROR_CAPTION))


class FaultReports(ProgramTest):
    """Each fault is shown once, in a box captioned "KORVA" with its exact
    text; after OK the window takes input again and calculates."""

    def test_conversion_error_and_division_by_zero_on_the_gas_page(self):
        p = self.program
        page = p.pages()[0]
        pressure = find(page, "pression en Pascal", GAZ)
        volume = find(page, "Volume en litres", GAZ)
        calculer = find(page, "Calculer", GAZ, "push button")
        cases = [
            # typed texts, the report, how the box is closed
            ({volume: "abc"}, "'abc' n'est pas une valeur flottante correcte.", "Return"),
            ({pressure: "0", volume: "0"}, "Division flottante par zéro.", "click OK"),
        ]
        for typed, report, close in cases:
            with self.subTest(report=report):
                for box, text in typed.items():
                    p.replace_text(box, text)
                p.click(calculer)
                box = p.wait_window(ERROR_CAPTION)
                self.assertIn(report, p.box_texts(box))
                self.assertEqual(
                    [w.name for w in p.top_windows()].count(ERROR_CAPTION), 1)
                if close == "Return":
                    p.close_box(ERROR_CAPTION, "Return")
                else:
                    p.click(find(box, "OK", kind="push button"))
                    p.wait_no_window(ERROR_CAPTION)
                    p.focus_main()
                # Usable again: the volume typed afresh, the pressure computed.
                p.replace_text(volume, "1")
                p.replace_text(pressure, "0")
                p.click(calculer)
                wait_until(lambda: text_of(pressure) == "2270,26806640625", "the pressure computed")
                self.assertIsNone(p.top_window(ERROR_CAPTION))
