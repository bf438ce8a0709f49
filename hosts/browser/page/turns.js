// Only one tab plays a record at a time, or each would save over what the others played. The
// record is what the machine names: the store of the page's origin, or a customer, whatever server
// the page names. A tab that finds the record in use says so, and starts once the other tab has let
// go.
//
// Where the browser has locks, the tab that plays holds the record's lock until it closes, exits or
// stops. Where it has none (an insecure page, a sandboxed frame), the tabs of one origin agree on a
// channel instead: the oldest plays, and a younger one stops as soon as it hears of an older one,
// long before its first save. A tab that waits there asks every few seconds who plays, and takes
// the record when nobody answers, for a tab that crashed has said nothing. The app's store besides
// checks before each write that no other tab has written (store.js), which covers a tab that the
// channel has not reached in time, and one that took no lock.

const inUse = 'Der Automat wird gerade in einem anderen Tab gespielt.\n' +
    'Er startet hier, sobald jener Tab geschlossen ist.';

// How often a waiting tab asks, and how long it waits for the answer.
const askEvery = 3000;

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
    #waitAgain;

    constructor(release = () => {}, waitAgain = () => {}) {
        this.#release = release;
        this.#waitAgain = waitAgain;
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

    // Another tab plays the record, or has written it: this one stops, says so, lets go, and waits
    // like any other tab for the record to be free.
    lose() {
        if (this.over) return;
        this.#lost.abort();
        replacePage(inUse);
        this.#release();
        this.#waitAgain();
    }
}

// Resolves once this tab may play the record of that name, with its turn.
export async function awaitTurn(record) {
    const name = `tirno ${record}`;
    const {locks} = navigator;
    if (locks) {
        try {
            const release =
                await hold(locks, name, {ifAvailable: true}) ?? await waitForLock(locks, name);
            // The page starts afresh once the lock is free, and reads the record anew.
            return new Turn(release, () => locks.request(name, () => location.reload()));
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
    // An older tab plays, so no tab waits for this one to let go.
    let beaten = false;
    // Since this tab last asked, a tab has said that it plays, or that it has waited longer.
    let answered = true;
    const ask = () => {
        if (!answered) return location.reload();
        answered = false;
        channel.postMessage({kind: 'ask'});
        setTimeout(ask, askEvery);
    };
    const turn = new Turn(() => beaten || channel.postMessage({kind: 'released'}), ask);

    channel.onmessage = ({data: {kind, since}}) => {
        if (turn.lost.aborted) {
            // A fresh page claims the record anew, against the other waiting tabs too.
            if (kind === 'released') return location.reload();
            if (kind === 'held' || kind === 'claim' || (kind === 'waiting' && older(since))) {
                answered = true;
            }
            if (kind === 'ask') channel.postMessage({kind: 'waiting', since: began});
            return;
        }
        if (turn.over) return;
        if ((kind === 'claim' || kind === 'held') && older(since)) {
            beaten = true;
            return turn.lose();
        }
        if (kind === 'claim' || kind === 'ask') channel.postMessage({kind: 'held', since: began});
    };
    channel.postMessage({kind: 'claim', since: began});
    // A waiting tab keeps its channel, for it may ask once more before a page that the browser kept
    // to go back to reloads.
    window.addEventListener('pagehide', () => {
        if (turn.lost.aborted) return;
        turn.end();
        channel.close();
    });
    // A page that the browser keeps to go back to has let go, and must not play on.
    window.addEventListener('pageshow', event => event.persisted && location.reload());
    return turn;
}
