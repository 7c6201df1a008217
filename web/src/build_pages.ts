// Builds the seven pages into the document from the page descriptions and
// the layouts: every control under its designed name as element id, its
// text set as text (never as HTML), its hint as tooltip and accessible
// description, and its accessible name as the desktop gives it.
import type { ControlDescription, GroupDescription, PageDescription } from "./korva_module";
import type { Caption, GroupLayout, Item, PageLayout, Row } from "./page_layouts";

function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  props: { id?: string; className?: string; text?: string; title?: string } = {},
): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  if (props.id) e.id = props.id;
  if (props.className) e.className = props.className;
  if (props.text !== undefined) e.textContent = props.text;
  if (props.title) e.title = props.title;
  return e;
}

// The hint a control shows: its own, else its group's (as on the desktop).
function shownHint(control: ControlDescription, group: GroupDescription): string {
  return control.hint || group.hint;
}

function buildControl(control: ControlDescription, group: GroupDescription): HTMLElement {
  const hint = shownHint(control, group);
  switch (control.kind) {
    case "entry": {
      const box = element("input", { id: control.name, className: "entry", title: hint });
      box.type = "text";
      box.inputMode = "decimal"; // the decimal keypad, yet any text can be typed
      box.autocomplete = "off";
      box.spellcheck = false;
      box.setAttribute("autocapitalize", "off");
      box.setAttribute("aria-label", control.accessibleName);
      box.value = control.text;
      box.dataset.kind = "entry";
      if (control.runs) box.dataset.exit = control.runs;
      return box;
    }
    case "result": {
      const label = element("span", { id: control.name, className: "result", text: control.text, title: hint });
      label.dataset.kind = "result";
      // A screen reader reads a new result out when a calculation writes it.
      label.setAttribute("aria-live", "polite");
      return label;
    }
    case "button": {
      const button = element("button", { id: control.name, className: "calculate", text: control.caption, title: hint });
      button.type = "button";
      button.dataset.kind = "button";
      return button;
    }
    case "option": {
      const wrapper = element("label", { className: "option", title: hint });
      const radio = element("input", { id: control.name });
      radio.type = "radio";
      radio.name = `${group.name}-options`;
      radio.checked = control.checked;
      radio.dataset.kind = "option";
      wrapper.append(radio, element("span", { text: control.caption }));
      return wrapper;
    }
    case "list": {
      const list = element("select", { id: control.name, className: "list", title: hint });
      list.setAttribute("aria-label", control.accessibleName);
      // Nothing picked shows the list's hint, as on the desktop.
      const none = element("option", { text: control.hint });
      none.value = "";
      list.append(none);
      for (const item of control.items) {
        const option = element("option", { text: item });
        option.value = item;
        list.append(option);
      }
      list.value = control.text;
      list.dataset.kind = "list";
      return list;
    }
  }
}

function buildCaption(caption: Caption): HTMLElement {
  return element("span", {
    id: caption.label,
    className: caption.style ? `caption ${caption.style}` : "caption",
    text: caption.text,
    title: caption.hint,
  });
}

class PageBuilder {
  constructor(private readonly controls: Map<string, ControlDescription>, private readonly group: GroupDescription) {}

  item(item: Item): HTMLElement {
    if ("control" in item) {
      const control = this.controls.get(item.control);
      if (!control) throw new Error(`no description of ${item.control}`);
      return buildControl(control, this.group);
    }
    if ("label" in item) return buildCaption(item);
    if ("bar" in item) {
      const fraction = element("span", { className: "fraction" });
      fraction.append(this.span("over", item.over), element("span", { id: item.bar, className: "bar" }),
        this.span("under", item.under));
      return fraction;
    }
    if ("radicand" in item) {
      const root = element("span", { className: "root" });
      if (item.index) root.append(element("span", { id: item.index.label, className: "root-index", text: item.index.text }));
      root.append(element("span", { id: item.sign, className: "radical", text: "√" }));
      const radicand = this.span("radicand", item.radicand);
      radicand.id = item.overbar;
      root.append(radicand);
      return root;
    }
    if ("exponent" in item) {
      const power = element("span", { className: "power" });
      const exponent = element("sup", { className: "exponent" });
      exponent.append(this.item(item.exponent));
      power.append(this.item(item.base), exponent);
      return power;
    }
    if ("inside" in item) {
      const brackets = element("span", { className: "brackets" });
      brackets.append(this.bracket(item.open), this.item(item.inside), this.bracket(item.close));
      return brackets;
    }
    const dotted = element("span", { className: "dotted" });
    const dot = element("span", { id: item.dot.label, className: "dot", text: item.dot.text });
    dot.setAttribute("aria-hidden", "true");
    dotted.append(dot, buildCaption(item.letter));
    return dotted;
  }

  rows(rows: Row[]): HTMLElement[] {
    return rows.map((r) => {
      const line = element("div", { className: r.role === "options" ? "row options" : "row" });
      if (r.role === "options") line.setAttribute("role", "radiogroup");
      line.append(...r.items.map((i) => this.item(i)));
      return line;
    });
  }

  private span(className: string, items: Item[]): HTMLElement {
    const span = element("span", { className });
    span.append(...items.map((i) => this.item(i)));
    return span;
  }

  private bracket(caption: Caption): HTMLElement {
    const e = buildCaption(caption);
    e.classList.add("bracket");
    e.setAttribute("aria-hidden", "true");
    return e;
  }
}

function buildGroup(layout: GroupLayout, group: GroupDescription): HTMLElement {
  const controls = new Map(group.controls.map((c) => [c.name, c]));
  const builder = new PageBuilder(controls, group);
  const box = element("fieldset", { id: group.name, className: "group", title: group.hint });
  box.append(element("legend", { text: group.title }), ...builder.rows(layout.rows));
  if (layout.panel) {
    const panel = element("div", { id: layout.panel.name, className: "panel" });
    panel.append(...builder.rows(layout.panel.rows));
    box.append(panel);
  }
  // Where a touch screen shows the hint of the control last touched.
  const hintLine = element("p", { className: "hint-line" });
  hintLine.setAttribute("aria-hidden", "true");
  box.append(hintLine);
  return box;
}

// The pages' panels, in tab order, each hidden but the first.
export function buildPages(pages: PageDescription[], layouts: PageLayout[]): HTMLElement[] {
  return pages.map((page, index) => {
    const layout = layouts.find((l) => l.page === page.name);
    if (!layout) throw new Error(`no layout of ${page.name}`);
    const panel = element("section", { id: page.name, className: "page" });
    panel.setAttribute("role", "tabpanel");
    panel.setAttribute("aria-labelledby", `${page.name}-tab`);
    panel.hidden = index !== 0;
    for (const groupLayout of layout.groups) {
      const group = page.groups.find((g) => g.name === groupLayout.group);
      if (!group) throw new Error(`no description of ${groupLayout.group}`);
      panel.append(buildGroup(groupLayout, group));
    }
    return panel;
  });
}
