// The browser host: the machine with a canvas, a speaker, a store and the network, asleep between
// its ticks.

import {loadPictures} from './atlas.js';
import instantiate from './machine.js';
import {fetchFile, fetchReply} from './network.js';
import {followPointers} from './pointers.js';
import {Screen} from './screen.js';
import {loadSounds, Speaker} from './speaker.js';
import {Store} from './store.js';
import {awaitTurn} from './turns.js';

// The host is also the ports that the machine calls: `speaker`, `screen`, `store`, `get`, `quit`.
class Host {
    #machine;
    #launch = performance.now();
    #alarm;
    #life = new AbortController();

    constructor(wasm, pictures, sounds, deployment, endTurn) {
        const {signal} = this.#life;
        signal.addEventListener('abort', endTurn);  // A tab that has exited lets the next one play.
        this.speaker = new Speaker(sounds, signal);
        this.screen = new Screen(wasm, pictures, signal);
        this.store = new Store(wasm.storeName);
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

    quit() {
        clearTimeout(this.#alarm);
        this.#life.abort();
    }

    #wake() {
        clearTimeout(this.#alarm);
        this.#machine.setResting(document.hidden);
        this.#machine.advance(performance.now() - this.#launch);
        this.#draw();

        // A timeout drops its fraction, and would end just before there is anything to do.
        const sleep = Math.ceil(this.#launch + this.#machine.nextDue() - performance.now());
        this.#alarm = setTimeout(() => this.#wake(), sleep);
    }

    #draw() {
        if (!document.hidden && this.#machine.updateSprites()) {
            this.screen.show(this.#machine.sprites());
        }
    }
}

async function loadMachine() {
    const file = await fetchFile('machine.wasm');
    const wasm = await instantiate({wasmBinary: await file.arrayBuffer()});
    return {wasm, sounds: await loadSounds(wasm.soundNames())};
}

// The machine starts only when every file is in, so no game lacks a picture or a sound.
export async function run(deployment) {
    const endTurn = await awaitTurn();
    try {
        const [{wasm, sounds}, pictures] = await Promise.all([loadMachine(), loadPictures()]);
        new Host(wasm, pictures, sounds, deployment, endTurn).start();
    } catch (error) {
        endTurn();
        throw error;
    }
}
