// The app's record in localStorage. A browser may refuse any access, and the game goes on without.

// The machine takes UTF-8, which has no lone surrogate: the encoder makes each one U+FFFD.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class Store {
    #key;
    #record = '';  // what the storage holds, as far as this page knows
    #writable = true;
    #taken;

    // `taken` is called in place of a write once another tab has written the record.
    constructor(key, taken) {
        this.#key = key;
        this.#taken = taken;
    }

    // A record that could not be read must not be replaced by a new game's.
    read() {
        this.#writable = attempt(() => {
            this.#record = localStorage.getItem(this.#key) ?? '';
        });
        return decoder.decode(encoder.encode(this.#record));
    }

    // An unchanged record is not written, so a tab left idle never undoes another tab's games; nor
    // is one over a record that this tab has not seen, which another tab's games wrote.
    write(record) {
        if (record === this.#record || !this.#writable) return;
        let stored;
        if (!attempt(() => stored = localStorage.getItem(this.#key) ?? '')) return;
        if (stored !== this.#record) {
            this.#writable = false;
            return this.#taken();
        }
        if (attempt(() => localStorage.setItem(this.#key, record))) this.#record = record;
    }

    // Each damaged record is kept under the first free key of KEY.damaged, KEY.damaged.2 and so on.
    // If there is no room for a copy, the damaged record stays where it is.
    keepDamaged() {
        this.#writable = attempt(() => {
            const first = `${this.#key}.damaged`;
            let kept = first;
            for (let number = 2; localStorage.getItem(kept) !== null; ++number) {
                kept = `${first}.${number}`;
            }
            localStorage.setItem(kept, this.#record);
        });
    }
}

function attempt(access) {
    try {
        access();
        return true;
    } catch {
        return false;
    }
}
