// The browser host: the machine with a canvas, a speaker, a store and the network, asleep between
// its ticks.

import {loadPictures} from './atlas.js';
import instantiate from './machine.js';
import {fetchFile, fetchReply} from './network.js';
import {followPointers} from './pointers.js';
import {Screen} from './screen.js';
import {loadSounds, Speaker} from './speaker.js';
import {Store} from './store.js';
import {awaitTurn, replacePage} from './turns.js';

// The clock starts with the page's script, so the ticks that build the front are due once the
// files are in.
const launch = performance.now();

// The host is also the ports that the machine calls: `speaker`, `screen`, `store`, `get`, `quit`.
class Host {
    #machine;
    #alarm;
    #life = new AbortController();

    constructor(wasm, {pictures, allCutOut}, sounds, deployment, turn) {
        const {signal} = this.#life;
        // A tab that has exited lets the next one play, and one whose record another tab plays
        // stops.
        signal.addEventListener('abort', () => turn.end());
        turn.lost.addEventListener('abort', () => this.end(), {signal});
        this.speaker = new Speaker(sounds, signal);
        this.screen = new Screen(wasm, pictures, signal, () => this.#machine.fullScreenLeft());
        allCutOut.then(() => signal.aborted || this.screen.repaint());
        this.store = new Store(wasm.storeName, () => turn.lose());
        this.#machine = new wasm.Machine(this, deployment);

        followPointers(this.screen, this.#machine, () => this.#draw(), signal);
        document.addEventListener('visibilitychange', () => this.#wake(), {signal});
    }

    start() {
        this.#wake();
    }

    async get(request, url) {
        this.#machine.answer(request, await fetchReply(url));
    }

    // Stops the machine and lets the next tab play.
    end() {
        clearTimeout(this.#alarm);
        this.#life.abort();
    }

    // The page stays dark, and says how to play again.
    quit() {
        this.end();
        replacePage('tirno wurde beendet.\nWenn Sie die Seite neu laden, startet es wieder.');
    }

    #wake() {
        clearTimeout(this.#alarm);
        this.#machine.setResting(document.hidden);
        this.#machine.advance(performance.now() - launch);
        this.#draw();

        // Nothing is due while the machine rests before its save has started. A timeout drops its
        // fraction, and would end just before there is anything to do.
        const due = this.#machine.nextDue();
        if (due === Infinity) return;
        this.#alarm = setTimeout(() => this.#wake(), Math.ceil(launch + due - performance.now()));
    }

    #draw() {
        if (!document.hidden && this.#machine.updateSprites()) {
            this.screen.show(this.#machine.sprites());
        }
    }
}

async function loadMachine() {
    return instantiate({wasmBinary: await fetchFile('machine.wasm', 'arrayBuffer')});
}

// The machine starts when it has every picture, so no game lacks one. The sounds are not heard
// before the first tap, and a sound that the machine plays before they are in waits for them. A
// tab that waits for its turn has the machine and the pictures ready when the turn comes.
export async function run(deployment) {
    const pictures = loadPictures();
    pictures.catch(() => {});  // It is awaited below, once the turn has come.
    const wasm = await loadMachine();
    const turn = await awaitTurn(wasm.recordName(deployment));
    let host;
    try {
        const sounds = loadSounds(wasm.soundNames());
        sounds.catch(() => {});  // It is awaited below, once the machine runs.
        const loaded = await pictures;
        if (turn.lost.aborted) return;
        host = new Host(wasm, loaded, sounds, deployment, turn);
        host.start();
        await sounds;
    } catch (error) {
        if (host) {
            host.end();
        } else {
            turn.end();
        }
        throw error;
    }
}
