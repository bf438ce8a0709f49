// The browser host: the machine with a canvas, a speaker, a store and the network, asleep between
// its ticks.

import {loadPictures} from 'atlas.js';
import instantiate from 'machine.js';
import {fetchFile, fetchReply} from 'network.js';
import {followPointers} from 'pointers.js';
import {Screen} from 'screen.js';
import {Speaker} from 'speaker.js';
import {Store} from 'store.js';
import {awaitTurn, replacePage} from 'turns.js';

// The clock starts with the page's script, so the ticks that build the front are due once the
// files are in.
const launch = performance.now();

// The host is also the ports that the machine calls: `speaker`, `screen`, `store`, `get`, `drop`,
// `quit`.
class Host {
    #machine;
    #turn;
    #alarm;
    #life = new AbortController();
    #shown;
    #dataIn;
    #requests = new Map();  // of each kind, what aborts those that are open

    constructor(wasm, {pictures, allCutOut}, deployment, turn) {
        const {signal} = this.#life;
        this.#turn = turn;
        // A tab that has exited lets the next one play, and one whose record another tab plays
        // stops.
        signal.addEventListener('abort', () => turn.end());
        turn.lost.addEventListener('abort', () => this.end(), {signal});
        this.speaker = new Speaker(signal);
        this.screen = new Screen(wasm, pictures, signal, () => this.#machine.fullScreenLeft());
        allCutOut.then(() => signal.aborted || this.screen.repaint());
        this.store = new Store(wasm.storeName, () => turn.lose());
        this.#machine = new wasm.Machine(this, deployment);

        // Nothing shares the link with the first picture and the game data before they are in,
        // for the machine needs no sound to play.
        const shown = new Promise(resolve => this.#shown = resolve);
        const dataIn = new Promise(resolve => this.#dataIn = resolve);
        Promise.all([shown, dataIn]).then(() => {
            if (!signal.aborted) this.speaker.load(wasm.soundNames(), wasm.soundOrder());
        });
        this.#seeWhetherDataIn();

        followPointers(this.screen, this.#machine, () => this.#draw(), signal);
        document.addEventListener('visibilitychange', () => this.#wake(), {signal});
    }

    start() {
        this.#wake();
    }

    async get(request, url, kind) {
        if (!this.#requests.has(kind)) this.#requests.set(kind, new AbortController());
        const {signal} = this.#requests.get(kind);
        this.#machine.answer(request, await fetchReply(url, signal));
        this.#seeWhetherDataIn();
    }

    // The machine no longer listens to the open requests of this kind, so their connections are
    // freed for the others.
    drop(kind) {
        this.#requests.get(kind)?.abort();
        this.#requests.delete(kind);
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
        // A tab that may have been taken over while it could not answer neither ticks nor saves
        // until it knows.
        if (!this.#turn.mayPlay(() => this.#wake())) return;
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
            // First, so that the sounds, which wait for the frame to be painted, are asked for
            // before the pictures are cut out: the first show begins that, and it keeps the page
            // busy for a while.
            this.#seeWhetherShown();
            this.screen.show(this.#machine.sprites());
        }
    }

    // Once the frame that shows the first picture has been painted.
    #seeWhetherShown() {
        const shown = this.#shown;
        this.#shown = undefined;
        if (shown) requestAnimationFrame(() => setTimeout(shown));
    }

    #seeWhetherDataIn() {
        if (this.#machine.gameDataIn()) this.#dataIn();
    }
}

// The machine's module, made from its file's bytes, has no address to find its other file by: it is
// given that file's bytes, and a name for it.
async function loadMachine() {
    const wasmBinary = await fetchFile('machine.wasm', 'arrayBuffer');
    return instantiate({wasmBinary, locateFile: name => name});
}

// The machine starts when it has every picture, so no game lacks one. A tab that waits for its
// turn has the machine and the pictures ready when the turn comes.
export async function run(deployment) {
    const pictures = loadPictures();
    pictures.catch(() => {});  // It is awaited below, once the turn has come.
    const wasm = await loadMachine();
    const turn = await awaitTurn(wasm.recordName(deployment));
    let host;
    try {
        const loaded = await pictures;
        if (turn.lost.aborted) return;
        host = new Host(wasm, loaded, deployment, turn);
        host.start();
    } catch (error) {
        if (host) {
            host.end();
        } else {
            turn.end();
        }
        throw error;
    }
}
