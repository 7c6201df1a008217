"""The program as a desktop user meets it: Qt's own texts in French, the
keypad's decimal key, results copied with the mouse, the open list read by
a screen reader, and the designed colours under a dark desktop palette."""
import os
import shutil
import subprocess
import tempfile

from harness import (ABOUT, PopupMenus, Program, descendants, extents, has_state, locate, role,
                     text_of, wait_until)
from pages import FEU, FLUX, FUITE, GAZ
from suite import ProgramTest

# The entry boxes' context menu as Qt's French translation gives it.
ENTRY_MENU = ["Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer",
              "Tout sélectionner"]
LEAK_KINDS = ["Mono-Phasique", "Bi-Phasique", "Vapeur"]


def item_name(acc):
    """A menu item's caption, without the shortcut Qt appends after a tab."""
    return acc.name.split("\t")[0]


def menu_items(menu):
    return [item_name(a) for a in descendants(menu) if role(a) == "menu item" and a.name]


def right_click(program, menus, acc, x=None):
    box = extents(acc)
    program.desktop.xdotool("mousemove", str(box.x + (box.width // 2 if x is None else x)),
                            str(box.y + box.height // 2), "click", "3")
    return menus.wait_shown()


def pick_menu_item(program, menus, menu, name):
    item = next(a for a in descendants(menu) if role(a) == "menu item" and item_name(a) == name)
    program.click(item)
    menus.wait_none()


class MenuTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.menus = PopupMenus()
        self.addCleanup(self.menus.close)


class QtTextsInFrench(MenuTest):
    def test_the_entry_box_context_menu_is_french(self):
        p = self.program
        box = locate(p.pages()[0], GAZ, "pression en Pascal")
        p.focus_by_click(box)
        menu = right_click(p, self.menus, box)
        self.assertEqual(menu_items(menu), ENTRY_MENU)
        p.key("Escape")
        self.menus.wait_none()


def keypad_typing(test):
    """Types 2, the keypad's decimal key, 5, then the main keyboard's "." and
    "," into the pressure box; returns what the box shows."""
    p = test.program
    box = locate(p.pages()[0], GAZ, "pression en Pascal")
    p.focus_by_click(box)
    p.key("ctrl+a", "KP_2", "KP_Decimal", "KP_5")
    wait_until(lambda: len(text_of(box)) == 3, "three keypad keys typed")
    typed = text_of(box)
    p.key("period", "comma")
    wait_until(lambda: len(text_of(box)) == 5, "two more keys typed")
    return typed, text_of(box)


class KeypadDecimalKeyFrench(ProgramTest):
    def test_types_the_comma_and_the_main_keys_type_themselves(self):
        self.assertEqual(keypad_typing(self), ("2,5", "2,5.,"))


class KeypadDecimalKeyEnglish(ProgramTest):
    environment = {"LC_ALL": "en_US.UTF-8", "LANG": "en_US.UTF-8"}

    def test_types_the_point_and_the_main_keys_type_themselves(self):
        self.assertEqual(keypad_typing(self), ("2.5", "2.5.,"))


class ResultLabel(MenuTest):
    def test_double_click_selects_the_whole_number_and_the_menu_copies_it(self):
        p = self.program
        p.key("alt+4")
        p.wait_page(3)
        root = p.pages()[3]
        p.click(locate(root, FEU, "Calculer", kind="push button"))
        diameter = wait_until(lambda: next(
            (a for a in descendants(root) if role(a) == "label" and a.name == "3,1"), None),
            "the diameter shown")
        # A double-click on the first digit selects "3,1", not "3".
        box = extents(diameter)
        p.desktop.xdotool("mousemove", str(box.x + 2), str(box.y + box.height // 2),
                          "click", "--repeat", "2", "--delay", "80", "1")
        menu = right_click(p, self.menus, diameter, x=2)
        self.assertEqual(menu_items(menu), ["Copier", "Tout sélectionner"])
        pick_menu_item(p, self.menus, menu, "Copier")
        # Pasted into a box, the copy is the whole result.
        flux = locate(root, FLUX, "Flux1")
        p.focus_by_click(flux)
        p.key("ctrl+a", "ctrl+v")
        wait_until(lambda: text_of(flux) == "3,1", "the copied diameter pasted")


class OpenListForScreenReaders(ProgramTest):
    def test_each_kind_is_found_and_picked_through_the_accessibility_tree(self):
        p = self.program
        p.key("alt+6")
        p.wait_page(5)
        kinds = locate(p.pages()[5], FUITE, "Choisissez le type de fuite", kind="combo box")
        actions = kinds.queryAction()
        open_action = next(i for i in range(actions.nActions)
                           if actions.getName(i) == "ShowMenu")
        for kind in LEAK_KINDS:
            with self.subTest(kind=kind):
                actions.doAction(open_action)
                # The list view is the list's child; its items are the kinds.
                view = wait_until(lambda: next(
                    (a for a in descendants(kinds) if a is not kinds and role(a) == "list"
                     and has_state(a, "SHOWING")), None), "the open list in the tree")
                items = [a for a in descendants(view) if role(a) == "list item"]
                self.assertEqual([a.name for a in items], LEAK_KINDS)
                if kind == LEAK_KINDS[0]:
                    p.screenshot("leak-kind-list-open")
                p.click(next(a for a in items if a.name == kind))
                wait_until(lambda: not has_state(view, "SHOWING"), "the list to close")
                wait_until(lambda: text_of_list(kinds) == kind, f"{kind!r} picked")
                # The list keeps its name: it asks what it asks.
                self.assertEqual(kinds.name, "Choisissez le type de fuite")


def text_of_list(combo):
    return combo.queryText().getText(0, -1)


class DarkDesktopPalette(ProgramTest):
    """The window keeps its designed light colours under a dark palette (the
    qt6ct platform theme with its "darker" scheme, as a user would set it)."""

    def page_picture(self, program, name):
        program.key("alt+4")
        program.wait_page(3)
        return program.screenshot(name, program.window_id)

    def test_the_bleve_page_looks_as_designed(self):
        light = self.page_picture(self.program, "palette-light")
        self.program.stop()
        config = tempfile.mkdtemp(prefix="korva-qt6ct-")
        self.addCleanup(shutil.rmtree, config, True)
        os.makedirs(os.path.join(config, "qt6ct"))
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as f:
            f.write("[Appearance]\ncustom_palette=true\n"
                    "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n")
        dark_program = Program(self.program.desktop, self.program.executable,
                               self.program.name + "-dark",
                               {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config})
        self.addCleanup(dark_program.stop)
        dark_program.start()
        dark_program.wait_box(ABOUT)
        dark_program.close_box(ABOUT)
        dark = self.page_picture(dark_program, "palette-dark-desktop")
        # Pixel for pixel alike, but for the caret, which may blink in one.
        differ = subprocess.run(["compare", "-metric", "AE", light, dark, "null:"],
                                capture_output=True, text=True, timeout=60)
        self.assertLessEqual(int(float(differ.stderr.split()[0])), 40,
                             f"{differ.stderr.strip()} pixels differ between {light} and {dark}")

