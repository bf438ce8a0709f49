// Only one tab plays a record at a time, or each would save over what the others played. The
// record is what the machine names: the store of the page's origin, or a customer's on a server,
// however the page was reached. A tab that finds the record in use says so, and starts once the
// other tab has let go.
//
// Where the browser has locks, the first tab holds the record's lock until it closes or exits.
// Where it has none (an insecure page, a sandboxed frame), the tabs of one origin agree on a
// channel instead: the oldest plays, and a younger one stops as soon as it hears of an older one,
// long before its first save. The app's store besides checks before each write that no other tab
// has written (store.js), which covers a tab that the channel has not reached in time.

const inUse = 'Der Automat wird gerade in einem anderen Tab gespielt.\n' +
    'Er startet hier, sobald jener Tab geschlossen ist.';

// Puts the words in place of the page.
export function replacePage(words) {
    const notice = document.createElement('p');
    notice.setAttribute('role', 'status');
    notice.innerText = words;
    document.body.replaceChildren(notice);
}

// A tab's turn at the record. `lost` is aborted when another tab turns out to play it.
class Turn {
    #lost = new AbortController();
    #ended = false;
    #release;

    constructor(release = () => {}) {
        this.#release = release;
    }

    get lost() {
        return this.#lost.signal;
    }

    get over() {
        return this.#ended || this.lost.aborted;
    }

    // Lets the next tab play.
    end() {
        if (this.over) return;
        this.#ended = true;
        this.#release();
    }

    // Another tab plays the record: this one stops, says so, and waits for the record to be free.
    lose() {
        if (this.over) return;
        this.#lost.abort();
        replacePage(inUse);
    }
}

// Resolves once this tab may play the record of that name, with its turn.
export async function awaitTurn(record) {
    const name = `tirno ${record}`;
    const {locks} = navigator;
    if (locks) {
        try {
            return new Turn(await hold(locks, name, {ifAvailable: true}) ??
                            await waitForLock(locks, name));
        } catch {
            // A page of an opaque origin has locks that refuse every request.
        }
    }
    return agreeOnChannel(name);
}

// The lock's release, or null if it is taken and `ifAvailable` said not to wait.
function hold(locks, name, options) {
    return new Promise((granted, refused) => {
        const keep = lock => lock && new Promise(release => granted(release));
        locks.request(name, options, keep).then(() => granted(null), refused);
    });
}

async function waitForLock(locks, name) {
    const status = document.querySelector('[role=status]');
    const loading = [...status.childNodes];
    status.innerText = inUse;
    const release = await hold(locks, name, {});
    status.replaceChildren(...loading);
    return release;
}

// Each tab tells the others when it began. Of two that began at the same moment, a draw decides.
function agreeOnChannel(name) {
    if (typeof BroadcastChannel !== 'function') return new Turn();
    const channel = new BroadcastChannel(name);
    const began = [performance.timeOrigin + performance.now(), Math.random()];
    const older = ([time, draw]) => time < began[0] || (time === began[0] && draw < began[1]);
    const turn = new Turn(() => {
        channel.postMessage({kind: 'released'});
        channel.close();
    });

    channel.onmessage = ({data: {kind, since}}) => {
        // A fresh page claims the record anew, against the other waiting tabs too.
        if (kind === 'released') return turn.lost.aborted && location.reload();
        if (turn.over) return;
        if (older(since)) return turn.lose();
        if (kind === 'claim') channel.postMessage({kind: 'held', since: began});
    };
    channel.postMessage({kind: 'claim', since: began});
    window.addEventListener('pagehide', () => turn.end());
    // A page that the browser keeps to go back to has let go, and must not play on.
    window.addEventListener('pageshow', event => event.persisted && location.reload());
    return turn;
}
