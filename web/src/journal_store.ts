// Where the browser keeps the journal of calculations: this site's local
// storage, one key per day ("korva-journal-2026-12-16"), holding that day's
// entries as day-file lines in order. Only the journal is kept there:
// nothing else typed is ever stored.
//
// Each entry is appended (the day's text read and written back at once),
// so that two tabs of KORVA add to one journal without losing each other's
// entries. Storage may be missing or refuse to write (a private window,
// storage blocked for the site, its quota used up): each call then says so
// and changes nothing.

const KEY_PREFIX = "korva-journal-";

// Why the storage did not take a write.
export type StoreFailure = "full" | "refused";

export class JournalStore {
  // The lines kept for `date`, "" when none (or no storage to read).
  read(date: string): string {
    try {
      return localStorage.getItem(KEY_PREFIX + date) ?? "";
    } catch {
      return "";
    }
  }

  // Appends `lines` to the lines kept for `date`; null once they are kept.
  append(date: string, lines: string): StoreFailure | null {
    try {
      const key = KEY_PREFIX + date;
      localStorage.setItem(key, (localStorage.getItem(key) ?? "") + lines);
      return null;
    } catch (error) {
      return isQuotaExceeded(error) ? "full" : "refused";
    }
  }

  // Forgets the journal of every day kept here; false when storage refused.
  clearAll(): boolean {
    try {
      const keys: string[] = [];
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key?.startsWith(KEY_PREFIX)) keys.push(key);
      }
      keys.forEach((key) => localStorage.removeItem(key));
      return true;
    } catch {
      return false;
    }
  }
}

function isQuotaExceeded(error: unknown): boolean {
  return error instanceof DOMException && (error.name === "QuotaExceededError" || error.code === 22);
}
