// Where the browser keeps the journal of calculations: this site's local
// storage, one key per entry, "korva-journal-2026-12-16-<ms>-<n>" (its
// local date, then the time it was stored and a count, fixed-width, so that
// the keys of a day sort in the order the entries came), holding the
// entry's day-file line. Only the journal is kept there: nothing else typed
// is ever stored.
//
// A key per entry keeps each write small whatever the size of the day's
// journal, and lets two tabs of KORVA add to one journal without losing
// each other's entries. Storage may be missing or refuse to write (a
// private window, storage blocked for the site, its quota used up): each
// call then says so and changes nothing.

const KEY_PREFIX = "korva-journal-";

// Why the storage did not take a write.
export type StoreFailure = "full" | "refused";

export class JournalStore {
  private lastTime = 0; // never goes back, so that keys keep the entries' order
  private count = 0;

  // The lines kept for `date`, in order; "" when none (or no storage).
  read(date: string): string {
    try {
      return this.keys(`${KEY_PREFIX}${date}-`)
        .sort()
        .map((key) => localStorage.getItem(key) ?? "")
        .join("");
    } catch {
      return "";
    }
  }

  // Keeps the line of an entry of `date`; null once it is kept.
  add(date: string, line: string): StoreFailure | null {
    this.lastTime = Math.max(this.lastTime, Date.now());
    this.count = (this.count + 1) % 1_000_000;
    const key = `${KEY_PREFIX}${date}-${String(this.lastTime).padStart(15, "0")}-${String(this.count).padStart(6, "0")}`;
    try {
      localStorage.setItem(key, line);
      return null;
    } catch (error) {
      return isQuotaExceeded(error) ? "full" : "refused";
    }
  }

  // Forgets the journal of every day kept here; false when storage refused.
  clearAll(): boolean {
    try {
      this.keys(KEY_PREFIX).forEach((key) => localStorage.removeItem(key));
      return true;
    } catch {
      return false;
    }
  }

  private keys(prefix: string): string[] {
    const keys: string[] = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key?.startsWith(prefix)) keys.push(key);
    }
    return keys;
  }
}

function isQuotaExceeded(error: unknown): boolean {
  return error instanceof DOMException && (error.name === "QuotaExceededError" || error.code === 22);
}
