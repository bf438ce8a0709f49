// Gets the mixer heard. A browser allows sound only once a finger has come up or a mouse button
// has gone down, and by then the first tap's game may have begun: its sounds wait, and join in at
// the place they have reached. What came before the first tap is dropped. The sounds themselves
// may still be on their way when the machine starts, and a sound waits for them in the same way.

import {fadeSeconds, Mixer, Takes} from './mixer.js';
import {fetchFile} from './network.js';

const sampleRate = 44100;
const longSilence = 10;       // seconds, after which the audio device may sleep
const unnoticedDelay = 0.15;  // a sound that waits no longer than this still plays whole

const now = () => performance.now() / 1000;

// Takes the names of each sound's takes. An offline context decodes without a device, and so
// without a gesture.
export function loadSounds(names) {
    const decoder = new OfflineAudioContext(1, 1, sampleRate);
    const load = async name => {
        return decoder.decodeAudioData(await fetchFile(`sounds/${name}.mp3`, 'arrayBuffer'));
    };
    return Promise.all(names.map(async takes => new Takes(await Promise.all(takes.map(load)))));
}

export class Speaker {
    #sounds;
    #gain = 0;
    #tapped = false;
    #waiting = [];
    #context;
    #mixer;
    #sleepTimer;

    // `sounds` is the promise of what `loadSounds` gives.
    constructor(sounds, signal) {
        sounds.then(loaded => {
            this.#sounds = loaded;
            this.#playWaiting();
        }, () => {});
        const options = {capture: true, signal};
        window.addEventListener('pointerdown', event => this.#press(event), options);
        // Safari on iOS counts only the second of these as a gesture.
        for (const type of ['pointerup', 'touchend']) {
            window.addEventListener(type, () => this.#open(), options);
        }
        signal.addEventListener('abort', () => this.#close());
    }

    play(index) {
        if (!this.#tapped) return;
        this.#waiting = this.#waiting.filter(sound => !sound.buffer || !over(sound));
        this.#waiting.push({index, buffer: this.#sounds?.[index].next(), since: now()});
        this.#wake();
    }

    stopAll() {
        this.#waiting = [];
        this.#mixer?.stopAll();
    }

    setGain(gain) {
        this.#gain = gain;
        this.#mixer?.setGain(gain);
    }

    #press(event) {
        this.#tapped = true;
        if (event.pointerType === 'mouse') this.#open();
    }

    // Every gesture tries again: a call or another app can take the device away at any time.
    #open() {
        if (!this.#context) {
            this.#context = new AudioContext();
            this.#context.onstatechange = () => this.#playWaiting();
            this.#mixer = new Mixer(this.#context, this.#gain);
        }
        this.#wake();
    }

    // A refusal leaves the sounds waiting for the next gesture.
    #wake() {
        if (!this.#context) return;
        if (this.#context.state !== 'running') this.#context.resume().catch(() => {});
        this.#playWaiting();
        this.#sleepAfterSilence();
    }

    #playWaiting() {
        if (this.#context?.state !== 'running' || !this.#sounds) return;
        for (const sound of this.#waiting.splice(0)) {
            sound.buffer ??= this.#sounds[sound.index].next();
            if (!over(sound)) this.#mixer.play(sound.buffer, offsetOf(sound));
        }
    }

    // An open device costs battery even while it plays nothing.
    #sleepAfterSilence() {
        const sleep = () =>
            this.#mixer.silent ? this.#context.suspend() : this.#sleepAfterSilence();
        clearTimeout(this.#sleepTimer);
        this.#sleepTimer = setTimeout(sleep, 1000 * longSilence);
    }

    // The device first gets ample time to play the last fade, or leaving the app would click.
    #close() {
        clearTimeout(this.#sleepTimer);
        setTimeout(() => this.#context?.close(), 1000 * 10 * fadeSeconds);
    }
}

function offsetOf(sound) {
    return Math.max(now() - sound.since - unnoticedDelay, 0);
}

function over(sound) {
    return offsetOf(sound) >= sound.buffer.duration;
}
