// KORVA in the browser: loads the calculator module, builds the pages from
// its descriptions, and runs a calculation on each click of "Calculer" and
// each exit from a box with a conversion, showing what the session answers:
// first the warning, then the changed texts, then the error report. Each
// calculation that shows something is kept in the journal first.
import { buildPages } from "./build_pages";
import { messageBox, setUpDialogs, showAboutBox, showHelp } from "./dialogs";
import { Journal, openJournal } from "./journal";
import { JournalPanel } from "./journal_panel";
import { Outcome, Session } from "./korva_module";
import { PAGE_LAYOUTS } from "./page_layouts";

// The separator of the browser's language: a comma for French.
function languageSeparator(): string {
  const parts = new Intl.NumberFormat(navigator.language || undefined).formatToParts(1.5);
  return parts.find((p) => p.type === "decimal")?.value === "," ? "," : ".";
}

function byId<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

class App {
  private readonly tabs: HTMLButtonElement[] = [];
  private readonly panels: HTMLElement[] = [];
  private refocusing = false; // moving the focus back after a dialog runs no exit

  constructor(
    private readonly session: Session,
    private readonly journal: Journal,
    private readonly journalPanel: JournalPanel,
  ) {}

  build(): void {
    const pages = this.session.pages();
    performance.mark("korva-descriptions");
    const panels = buildPages(pages, PAGE_LAYOUTS);
    performance.mark("korva-built");
    const tabList = byId("PageTabs");
    pages.forEach((page, index) => {
      const tab = document.createElement("button");
      tab.type = "button";
      tab.id = `${page.name}-tab`;
      tab.className = "tab";
      tab.setAttribute("role", "tab");
      tab.setAttribute("aria-controls", page.name);
      tab.textContent = page.title;
      tab.addEventListener("click", () => this.showPage(index));
      tab.addEventListener("keydown", (e) => this.moveBetweenTabs(e, index));
      tabList.append(tab);
      this.tabs.push(tab);
    });
    byId("PageControl1").append(...panels);
    this.panels.push(...panels);
    this.showPage(0);
    this.listen();
  }

  showPage(index: number): void {
    this.panels.forEach((panel, i) => (panel.hidden = i !== index));
    this.tabs.forEach((tab, i) => {
      tab.setAttribute("aria-selected", String(i === index));
      tab.tabIndex = i === index ? 0 : -1;
    });
  }

  private moveBetweenTabs(event: KeyboardEvent, index: number): void {
    const step = event.key === "ArrowRight" ? 1 : event.key === "ArrowLeft" ? -1 : 0;
    if (step === 0) return;
    const next = (index + step + this.tabs.length) % this.tabs.length;
    this.showPage(next);
    this.tabs[next].focus();
  }

  private listen(): void {
    const main = byId("PageControl1");
    main.addEventListener("input", (e) => {
      const box = e.target as HTMLInputElement;
      if (box.dataset.kind === "entry") this.session.setText(box.id, box.value);
    });
    main.addEventListener("change", (e) => {
      const target = e.target as HTMLInputElement | HTMLSelectElement;
      if (target.dataset.kind === "option") this.session.check(target.id);
      if (target.dataset.kind === "list") this.session.pick(target.id, target.value);
    });
    main.addEventListener("click", (e) => {
      const button = (e.target as HTMLElement).closest("button");
      if (button?.dataset.kind === "button") void this.run(button.id);
    });
    // Leaving a box for another control of the pages (Tab, a click, a tap)
    // runs its exit conversion; focus going to a dialog or the menu does not.
    main.addEventListener("focusout", (e) => {
      const box = e.target as HTMLInputElement;
      if (!box.dataset.exit || this.refocusing) return;
      const to = e.relatedTarget as HTMLElement | null;
      if (to ? to.closest("dialog, #MainMenu1") : !document.hasFocus()) return;
      void this.run(box.id).then((dialogShown) => {
        // A dialog took the focus on its way: it goes where it was going.
        if (dialogShown && to?.isConnected && document.activeElement !== to) this.focusWithoutExit(to);
      });
    });
    // Touch screens: the hint of what was touched shows under its group.
    const showHint = (e: Event) => {
      const target = e.target as HTMLElement;
      const group = target.closest("fieldset");
      const hint = target.closest<HTMLElement>("[title]")?.title ?? "";
      const line = group?.querySelector(".hint-line");
      if (line) line.textContent = hint;
    };
    main.addEventListener("focusin", showHint);
    main.addEventListener("pointerdown", showHint);
  }

  // Runs a calculation, keeps it in the journal and shows its outcome
  // (then, once, that the journal cannot be stored); true when a dialog was
  // shown.
  private async run(name: string): Promise<boolean> {
    const outcome = this.session.run(name);
    const storeFailure = this.journal.recordLastCalculation(new Date());
    this.journalPanel.showNewestEntries();
    await this.show(outcome);
    if (storeFailure) await messageBox("KORVA", storeFailure);
    return outcome.warning !== null || outcome.fault !== null || storeFailure !== "";
  }

  private focusWithoutExit(target: HTMLElement): void {
    this.refocusing = true;
    target.focus();
    this.refocusing = false;
  }

  private async show(outcome: Outcome): Promise<void> {
    if (outcome.warning) await messageBox(outcome.warning.caption, outcome.warning.text);
    for (const changed of outcome.changed) {
      const e = byId(changed.name);
      if (e instanceof HTMLInputElement) e.value = changed.text;
      else e.textContent = changed.text;
    }
    if (outcome.fault) await messageBox("KORVA", outcome.fault.report);
  }
}

function setUpMenu(app: App, journalPanel: JournalPanel): void {
  const menus = Array.from(document.querySelectorAll<HTMLButtonElement>("#MainMenu1 .menu-title"));
  const closeAll = () => menus.forEach((m) => {
    m.setAttribute("aria-expanded", "false");
    byId(m.getAttribute("aria-controls") ?? "").hidden = true;
  });
  for (const menu of menus) {
    menu.addEventListener("click", () => {
      const open = menu.getAttribute("aria-expanded") === "true";
      closeAll();
      if (!open) {
        menu.setAttribute("aria-expanded", "true");
        const list = byId(menu.getAttribute("aria-controls") ?? "");
        list.hidden = false;
        list.querySelector<HTMLElement>("button")?.focus();
      }
    });
  }
  document.addEventListener("click", (e) => {
    if (!(e.target as HTMLElement).closest("#MainMenu1")) closeAll();
  });
  document.querySelectorAll<HTMLButtonElement>("#MainMenu1 [data-page]").forEach((item) =>
    item.addEventListener("click", () => {
      closeAll();
      app.showPage(Number(item.dataset.page));
    }),
  );
  byId("Aide1").addEventListener("click", () => {
    closeAll();
    showHelp();
  });
  byId("Journal1").addEventListener("click", () => {
    closeAll();
    journalPanel.show();
  });
  byId("Aproposdulogiciel1").addEventListener("click", () => {
    closeAll();
    void showAboutBox();
  });
  document.addEventListener("keydown", (e) => {
    if (e.key === "Escape") closeAll();
  });
}

// Alt+1 to Alt+7 show a page, F1 opens the help, Ctrl+J the journal; none
// while a modal is up.
function setUpShortcuts(app: App, journalPanel: JournalPanel): void {
  document.addEventListener("keydown", (e) => {
    if (document.querySelector("dialog[open]:modal")) return;
    const digit = /^Digit([1-7])$/.exec(e.code);
    if (e.altKey && !e.ctrlKey && !e.metaKey && digit) {
      e.preventDefault();
      app.showPage(Number(digit[1]) - 1);
    } else if (e.key === "F1") {
      e.preventDefault();
      showHelp();
    } else if (e.ctrlKey && !e.altKey && !e.shiftKey && !e.metaKey && e.code === "KeyJ") {
      e.preventDefault();
      journalPanel.show();
    }
  });
}

function setUpSeparator(session: Session, initial: string): void {
  const choice = byId<HTMLSelectElement>("DecimalSeparator");
  choice.value = initial;
  choice.addEventListener("change", () => session.setSeparator(choice.value));
}

// A phone's decimal keypad has no "E" and often no "-": the full keyboard
// can be asked for, so that every text can be typed.
function setUpKeyboardChoice(): void {
  const choice = byId<HTMLSelectElement>("KeyboardKind");
  choice.addEventListener("change", () => {
    document.querySelectorAll<HTMLInputElement>("input.entry").forEach((box) => (box.inputMode = choice.value));
  });
}

async function start(): Promise<void> {
  setUpDialogs();
  const journalPanel = new JournalPanel();
  performance.mark("korva-script");
  const module = await createKorvaModule();
  performance.mark("korva-module");
  const separator = languageSeparator();
  const session = new Session(module, separator);
  const journal = openJournal(session);
  journalPanel.attach(journal);
  const app = new App(session, journal, journalPanel);
  app.build();
  setUpMenu(app, journalPanel);
  setUpShortcuts(app, journalPanel);
  setUpSeparator(session, separator);
  setUpKeyboardChoice();
  document.body.dataset.ready = "true";
  performance.mark("korva-ready");
  if ("serviceWorker" in navigator) void navigator.serviceWorker.register("sw.js");
  await showAboutBox();
}

void start();
