// The journal of calculations in the browser: the entries of this day,
// each kept in the browser's storage as it is added, before its
// calculation's texts are shown. The entries, their texts and their plain
// text and CSV forms are made by the module, by the desktop journal's own
// code: this side only keeps the entries in order and stores them.
//
// An entry the storage does not take stays in memory, in order, and is
// stored with the next entry once storage takes it again. The journal says
// when a run of failures begins, so that the user is told once.
import { StoreFailure, JournalStore } from "./journal_store";
import { Session } from "./korva_module";

// One entry: its local date, its day-file line (as kept) and its text as
// the panel shows it.
export interface JournalEntry {
  date: string;
  line: string;
  text: string;
}

// The module's calls on the journal, through the calculator session.
export class JournalFormats {
  constructor(private readonly session: Session) {}

  // The entry of the session's last calculation, dated now in local time;
  // null when that calculation adds none.
  entryOfLastCalculation(now: Date): JournalEntry | null {
    const json = this.session.module.ccall("korva_journal_entry", "string", ["number", "string", "string"], [
      this.session.handle,
      localDate(now),
      localTime(now),
    ]);
    return JSON.parse(json) as JournalEntry | null;
  }

  // The whole entries of kept lines (damaged lines set aside).
  entries(lines: string): JournalEntry[] {
    return (JSON.parse(this.withText("korva_journal_entries", lines)) as { entries: JournalEntry[] }).entries;
  }

  plainText(entries: JournalEntry[]): string {
    return this.withText("korva_journal_text", keptLines(entries));
  }

  // The files' bytes exactly as the module makes them (a text decoder
  // would drop the CSV's byte-order mark).
  plainTextFile(entries: JournalEntry[]): Uint8Array {
    return this.withText("korva_journal_text", keptLines(entries), "bytes");
  }

  csvFile(entries: JournalEntry[]): Uint8Array {
    return this.withText("korva_journal_csv", keptLines(entries), "bytes");
  }

  // Calls `fn` on the session and a text of any length, copied into the
  // module's memory (ccall would put it on the module's small stack), and
  // answers the text it returns, or its bytes.
  private withText(fn: string, text: string): string;
  private withText(fn: string, text: string, as: "bytes"): Uint8Array;
  private withText(fn: string, text: string, as?: "bytes"): string | Uint8Array {
    const m = this.session.module;
    const size = m.lengthBytesUTF8(text) + 1;
    const pointer = m._malloc(size);
    try {
      m.stringToUTF8(text, pointer, size);
      const answer: number = m.ccall(fn, "number", ["number", "number"], [this.session.handle, pointer]);
      if (as !== "bytes") return m.UTF8ToString(answer);
      return m.HEAPU8.slice(answer, m.HEAPU8.indexOf(0, answer));
    } finally {
      m._free(pointer);
    }
  }
}

// The entries as the module reads them: their day-file lines, one after
// the other.
const keptLines = (entries: JournalEntry[]) => entries.map((e) => e.line).join("");

// The local date and time of `moment`, in the browser's zone, as an entry
// gives them: "2026-12-16", "14:05:09".
const twoDigits = (n: number) => String(n).padStart(2, "0");
export function localDate(moment: Date): string {
  return `${moment.getFullYear()}-${twoDigits(moment.getMonth() + 1)}-${twoDigits(moment.getDate())}`;
}
export function localTime(moment: Date): string {
  return `${twoDigits(moment.getHours())}:${twoDigits(moment.getMinutes())}:${twoDigits(moment.getSeconds())}`;
}

// The journal of a session: the entries of today already kept, and every
// calculation of the session from now on.
export function openJournal(session: Session): Journal {
  const journal = new Journal(new JournalFormats(session), new JournalStore());
  journal.load(localDate(new Date()));
  return journal;
}

export class Journal {
  private entries_: JournalEntry[] = [];
  private waiting: JournalEntry[] = [];
  private failing = false;

  constructor(
    readonly formats: JournalFormats,
    private readonly store: JournalStore,
  ) {}

  get entries(): readonly JournalEntry[] {
    return this.entries_;
  }

  // Takes the entries of `date` already kept, before any is added.
  load(date: string): void {
    this.entries_ = this.formats.entries(this.store.read(date));
  }

  // Adds the entry of the session's last calculation, if it has one, and
  // stores it. Returns the message to show when storing has just started
  // failing, "" otherwise.
  recordLastCalculation(now: Date): string {
    const entry = this.formats.entryOfLastCalculation(now);
    if (!entry) return "";
    this.entries_.push(entry);
    this.waiting.push(entry);
    const failure = this.storeWaiting();
    if (failure === null) {
      this.failing = false;
      return "";
    }
    if (this.failing) return "";
    this.failing = true;
    return storeFailureMessage(failure);
  }

  // Forgets every entry, here and in storage (every day kept); false when
  // storage refused.
  clear(): boolean {
    this.entries_ = [];
    this.waiting = [];
    this.failing = false;
    return this.store.clearAll();
  }

  // Stores the waiting entries in order, as far as storage takes them.
  private storeWaiting(): StoreFailure | null {
    while (this.waiting.length > 0) {
      const failure = this.store.add(this.waiting[0].date, this.waiting[0].line);
      if (failure) return failure;
      this.waiting.shift();
    }
    return null;
  }
}

// The French message shown once when storing the journal starts failing.
export function storeFailureMessage(failure: StoreFailure): string {
  const reason =
    failure === "full"
      ? "la place réservée à ce site est pleine"
      : "il est refusé à ce site (fenêtre privée ou réglages du navigateur)";
  return (
    `Le journal des calculs ne peut pas être enregistré dans ce navigateur : ${reason}.\n\n` +
    "KORVA continue de calculer. Les entrées sont gardées en mémoire tant que la page reste " +
    "ouverte, et seront enregistrées dès que l'écriture sera de nouveau possible."
  );
}
