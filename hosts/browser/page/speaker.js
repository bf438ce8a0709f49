// Gets the mixer heard. A browser allows sound only once a finger has come up or a mouse button
// has gone down, and by then the first tap's game may have begun: its sounds wait, and join in at
// the place they have reached. What came before the first tap is dropped. A sound whose files are
// still on their way waits for them in the same way. Nothing of the machine needs a sound: one
// that cannot be had is silent, and is asked for again, until it comes.

import {fadeSeconds, Mixer, Takes} from 'mixer.js';
import {bytesPerTrip, fetchFile} from 'network.js';

const sampleRate = 44100;
const longSilence = 10;       // seconds, after which the audio device may sleep
const unnoticedDelay = 0.15;  // a sound that waits no longer than this still plays whole

// A browser carries six requests at once to a host. The sounds take at most five of them, so that
// the game data, which may come from the same host, find a connection free whatever the sounds do,
// slow, hung or cut off. Where the link carries less between a request and its reply than a sound
// file or two (they are 12 KB on average), two files at a time keep it busy and more would only
// share it with the saves' replies; where it carries more, five keep it from idling while each
// reply is awaited.
const fewFilesAtOnce = 2;
const filesAtOnce = 5;
const manyFilesFrom = 20_000;  // bytes per round trip
// Seconds before a file that could not be had is asked for again, the only tries at it that the
// page makes; the pause doubles each time.
const firstPause = 1;
const longestPause = 60;

const now = () => performance.now() / 1000;

// Runs the jobs handed to it in turn, as many at a time as `count()` says, and gives what each job
// gives.
function inTurn(count) {
    const queue = [];
    let running = 0;
    const next = () => {
        while (running < count() && queue.length > 0) {
            ++running;
            const {job, settle} = queue.shift();
            const done = job();
            settle(done);
            done.catch(() => {}).then(() => {
                --running;
                next();
            });
        }
    };
    return job => new Promise(settle => {
               queue.push({job, settle});
               next();
           });
}

export class Speaker {
    #sounds = [];          // each sound's takes, once they are in
    #missing = new Set();  // the sounds that lack a file, since a try at it failed
    #signal;
    #gain = 0;
    #tapped = false;
    #waiting = [];
    #context;
    #mixer;
    #sleepTimer;

    constructor(signal) {
        this.#signal = signal;
        const options = {capture: true, signal};
        window.addEventListener('pointerdown', event => this.#press(event), options);
        // Safari on iOS counts only the second of these as a gesture.
        for (const type of ['pointerup', 'touchend']) {
            window.addEventListener(type, () => this.#open(), options);
        }
        signal.addEventListener('abort', () => this.#close());
    }

    // Takes the names of each sound's takes, and asks for their files in the order of the sounds'
    // numbers in `order`. An offline context decodes without a device, and so without a gesture.
    load(names, order) {
        const decoder = new OfflineAudioContext(1, 1, sampleRate);
        const fetchInTurn =
            inTurn(() => bytesPerTrip() > manyFilesFrom ? filesAtOnce : fewFilesAtOnce);
        const take = async (index, name) => {
            for (let pause = firstPause;; pause = Math.min(2 * pause, longestPause)) {
                try {
                    // A file missing for a while is not waited for, but asked for again later.
                    const bytes = await fetchInTurn(
                        () => fetchFile(`sounds/${name}.mp3`, 'arrayBuffer', {once: true}));
                    return await decoder.decodeAudioData(bytes);
                } catch {
                    this.#miss(index);
                    await new Promise(resume => setTimeout(resume, 1000 * pause));
                    this.#signal.throwIfAborted();
                }
            }
        };
        for (const index of order) {
            Promise.all(names[index].map(name => take(index, name)))
                .then(buffers => this.#arrive(index, new Takes(buffers)), () => {});
        }
    }

    play(index) {
        if (!this.#tapped || this.#missing.has(index)) return;
        this.#waiting = this.#waiting.filter(sound => !sound.buffer || !over(sound));
        this.#waiting.push({index, buffer: this.#sounds[index]?.next(), since: now()});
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

    #arrive(index, takes) {
        this.#sounds[index] = takes;
        this.#missing.delete(index);
        this.#playWaiting();
    }

    // The plays that wait for the sound are dropped, and later ones are not kept, so that none
    // pile up while a file is missing.
    #miss(index) {
        this.#missing.add(index);
        this.#waiting = this.#waiting.filter(sound => sound.buffer || sound.index !== index);
    }

    #playWaiting() {
        if (this.#context?.state !== 'running') return;
        this.#waiting = this.#waiting.filter(sound => {
            sound.buffer ??= this.#sounds[sound.index]?.next();
            if (!sound.buffer) return true;
            if (!over(sound)) this.#mixer.play(sound.buffer, offsetOf(sound));
            return false;
        });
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
