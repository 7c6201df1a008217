"""What a screen reader says, and what the keyboard alone reaches."""
from collections import Counter

from harness import descendants, group_of, has_state, locate, role, text_of, wait_until
from pages import PAGES, TABS
from suite import ProgramTest

ENTRY_ROLES = ("text", "combo box")


class ScreenReader(ProgramTest):
    def test_every_box_label_and_button_is_announced_by_what_it_is(self):
        p = self.program
        for page in PAGES:
            with self.subTest(page=page.tab):
                index = TABS.index(page.tab)
                p.key(page.key)
                p.wait_page(index)
                controls = [a for a in descendants(p.pages()[index])]
                boxes = Counter((group_of(a), a.name) for a in controls
                                if role(a) in ENTRY_ROLES)
                # Each box by its own name, never by its group's caption.
                for group, name in boxes:
                    self.assertTrue(name and name != group, f"box named {name!r} in {group!r}")
                self.assertEqual(boxes, Counter(page.boxes))
                labels = [a for a in controls if role(a) == "label"]
                # A label is announced by what it shows: a result is read out.
                for label in labels:
                    self.assertEqual(label.name, text_of(label))
                described = {(group_of(a), a.description) for a in labels}
                for hinted in page.hinted_labels:
                    self.assertIn(hinted, described)
                for button in controls:
                    if role(button) == "push button" and button.name == "Calculer":
                        group = group_of(button)
                        self.assertTrue(group and button.description.startswith(group),
                                        f"button described as {button.description!r}")


class Keyboard(ProgramTest):
    def test_tab_reaches_every_control_in_the_designed_order(self):
        p = self.program
        tabs = p.page_tabs()
        for page in PAGES:
            with self.subTest(page=page.tab):
                index = TABS.index(page.tab)
                p.click(tabs[index])  # the page's tab takes the keyboard focus
                p.wait_page(index)
                wait_until(lambda: has_state(tabs[index], "FOCUSED"), "the focus on the tab")
                root = p.pages()[index]
                for step, entry in enumerate(page.tab_order):
                    group, name, nth, key = (entry + (None, None))[:4]
                    if nth is None:
                        # A name met again (two boxes with one hint) is the next such control.
                        nth = [e[:2] for e in page.tab_order[:step]].count((group, name))
                    control = locate(root, group, name, nth)
                    p.key(key or "Tab")
                    wait_until(lambda: has_state(control, "FOCUSED"),
                               f"{key or 'Tab'} to reach {name!r} of {group!r}")
