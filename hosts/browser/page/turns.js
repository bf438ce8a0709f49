// Only one tab plays a record at a time, or each would save over what the others played. The
// record is what the machine names: the store of the page's origin, or a customer, whatever server
// the page names. A tab that finds the record in use says so, and starts once the other tab has let
// go.
//
// Where the browser has locks, the tab that plays holds the record's lock until it closes, exits or
// stops. Where it has none (an insecure page, a sandboxed frame), the tabs of one origin agree on a
// channel instead: the oldest plays, and a younger one stops as soon as it hears of an older one,
// long before its first save. A tab that waits there asks every few seconds who plays, and takes
// the record when nobody answers, for a tab that crashed has said nothing. So a tab that was paused
// or busy for a while may find the record taken: before it ticks or saves again, it asks whether
// another tab plays, and stops if one does. The app's store besides checks before each write that
// no other tab has written (store.js), which covers a tab that the channel has not reached in time,
// and one that took no lock.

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

    // Whether this tab may tick, and so save, now.
    mayPlay() {
        return !this.over;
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

// The tabs of one record agree on its channel with these messages. `since` tells when the sender
// began: the older of two that claim, or that wait, goes first.
//   claim {since}    a tab has begun, and plays unless an older one does
//   held {since}     the tab that plays says so
//   back {since}     a tab played, could not answer for a while, and asks whether another took over
//   ask              a waiting tab asks who plays
//   waiting {since}  a tab waits for its turn
//   released         the tab that played has let go
// Each table gives a tab's answers in one role, and a message that a role does not name goes
// unanswered.
const answers = {
    playing: {
        claim: (tab, since) => tab.older(since) ? tab.beaten() : tab.say('held'),
        held: (tab, since) => tab.older(since) && tab.beaten(),
        back: tab => tab.say('held'),
        ask: tab => tab.say('held'),
    },
    // A tab that could not answer may have been taken over meanwhile: whatever claims or plays
    // beats it, old as it may be. It holds the waiting tabs off while it finds out.
    checking: {
        claim: tab => tab.beaten(),
        held: tab => tab.beaten(),
        back: tab => tab.beaten(),
        ask: tab => tab.say('back'),
        released: () => location.reload(),
    },
    // A waiting tab takes over when an ask of its goes unanswered, but not while an older one
    // waits, for that one takes over first. A fresh page claims the record anew, against the other
    // waiting tabs too.
    waiting: {
        claim: tab => tab.answered(),
        held: tab => tab.answered(),
        back: tab => tab.answered(),
        waiting: (tab, since) => tab.older(since) && tab.answered(),
        ask: tab => tab.say('waiting'),
        released: () => location.reload(),
    },
};

// A tab that has not run for as long as a waiting tab waits for an answer may have been taken over,
// and plays on only after a round in which no tab says that it plays. A silence of half that time
// starts the round already, a margin for a watch that runs late.
const silentAtMost = askEvery / 2;

// Each tab tells the others when it began. Of two that began at the same moment, a draw decides.
function agreeOnChannel(name) {
    if (typeof BroadcastChannel !== 'function') return new Turn();
    const turn = new TurnOnChannel(new BroadcastChannel(name));
    // A page that the browser keeps to go back to has let go, and must not play on.
    window.addEventListener('pageshow', event => event.persisted && location.reload());
    return turn;
}

class TurnOnChannel extends Turn {
    #channel;
    #began = [performance.timeOrigin + performance.now(), Math.random()];
    // Another tab plays, so no tab waits for this one to let go.
    #beaten = false;
    // Since this tab last asked, a tab has said that it plays, or that it has waited longer.
    #answered = true;
    #lastRan = performance.now();
    #pauseWatch;
    #claimAgain;
    #round = null;  // while this tab finds out whether another took over
    #goOn = null;

    constructor(channel) {
        super(() => this.#letGo(), () => this.#ask());
        this.#channel = channel;
        // What the tables do.
        const tab = {
            older: ([time, draw]) =>
                time < this.#began[0] || (time === this.#began[0] && draw < this.#began[1]),
            say: kind => this.#say(kind),
            beaten: () => {
                this.#beaten = true;
                this.lose();
            },
            answered: () => this.#answered = true,
        };
        channel.onmessage = ({data: {kind, since}}) => {
            this.#checkForPause();
            answers[this.#role]?.[kind]?.(tab, since);
        };
        this.#say('claim');
        // A tab that was paused as the claim came may never hear it, and plays on if it was paused
        // too briefly to find out by itself: the claim comes again once any such pause is over.
        this.#claimAgain =
            setTimeout(() => this.#role === 'playing' && this.#say('claim'), 2 * silentAtMost);
        // The tab's own watch for having been paused, which sends nothing.
        this.#pauseWatch = setInterval(() => this.#checkForPause(), silentAtMost / 3);
        // A waiting tab keeps its channel, for it may ask once more before a page that the browser
        // kept to go back to reloads.
        window.addEventListener('pagehide', () => {
            if (this.lost.aborted) return;
            this.end();
            channel.close();
        });
    }

    get #role() {
        if (this.lost.aborted) return 'waiting';
        if (this.over) return 'gone';
        return this.#round === null ? 'playing' : 'checking';
    }

    // A tab that may have been taken over cannot tell yet: it says no, and calls `goOn` once it
    // may.
    mayPlay(goOn) {
        this.#checkForPause();
        if (this.#role === 'playing') return true;
        this.#goOn = goOn;
        return false;
    }

    // Notes that the tab runs, and if it had not run for long, starts a round that finds out
    // whether another took over, and says `back`: the first thing that runs after a pause may be a
    // timer or any message.
    #checkForPause() {
        const now = performance.now();
        const silent = now - this.#lastRan > silentAtMost;
        this.#lastRan = now;
        if (!silent || (this.#role !== 'playing' && this.#role !== 'checking')) return;
        clearTimeout(this.#round);
        this.#round = setTimeout(() => this.#roundOver(), askEvery);
        this.#say('back');
    }

    // A tab that could not answer during the round starts another.
    #roundOver() {
        const round = this.#round;
        this.#checkForPause();
        if (this.#round !== round) return;
        this.#round = null;
        const goOn = this.#goOn;
        this.#goOn = null;
        goOn?.();
    }

    #ask() {
        if (!this.#answered) return location.reload();
        this.#answered = false;
        this.#say('ask');
        setTimeout(() => this.#ask(), askEvery);
    }

    #letGo() {
        clearInterval(this.#pauseWatch);
        clearTimeout(this.#claimAgain);
        clearTimeout(this.#round);
        if (!this.#beaten) this.#say('released');
    }

    #say(kind) {
        this.#channel.postMessage({kind, since: this.#began});
    }
}
