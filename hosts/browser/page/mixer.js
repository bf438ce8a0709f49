// Adds any number of playbacks into one signal that neither clicks nor clips. Every change of
// loudness is spread over some milliseconds, because a step is heard as a click.

const glide = 0.003;  // the time constant of each change, in seconds
export const fadeSeconds = 10 * glide;

const limit = {
    threshold: -1.5,
    knee: 0,
    ratio: 20,
    attack: 0,
    release: 0.1
};
// A compressor raises all that passes it by 0.6 of what it takes from a signal at full scale.
const makeUpDecibels = -0.6 * limit.threshold * (1 - 1 / limit.ratio);

// A sound in its takes, which are played in turn: a coin that falls again and again never rings
// quite alike.
export class Takes {
    #buffers;
    #turn = 0;

    constructor(buffers) {
        this.#buffers = buffers;
    }

    // The take to play now; the next call gives the one after it.
    next() {
        const buffer = this.#buffers[this.#turn];
        this.#turn = (this.#turn + 1) % this.#buffers.length;
        return buffer;
    }
}

export class Mixer {
    #context;
    #master;
    #voices = new Set();

    constructor(context, gain) {
        this.#context = context;
        this.#master = new GainNode(context, {gain});
        this.#master.connect(new DynamicsCompressorNode(context, limit))
            .connect(new GainNode(context, {gain: 10 ** (-makeUpDecibels / 20)}))
            .connect(context.destination);
    }

    get silent() {
        return this.#voices.size === 0;
    }

    // Starts `offset` seconds into the sound.
    play(buffer, offset) {
        const source = new AudioBufferSourceNode(this.#context, {buffer});
        const fader = new GainNode(this.#context, {gain: offset > 0 ? 0 : 1});
        const voice = {source, fader};
        if (offset > 0) this.#glide(fader, 1);
        source.connect(fader).connect(this.#master);
        source.onended = () => {
            fader.disconnect();
            this.#voices.delete(voice);
        };
        source.start(0, offset);
        this.#voices.add(voice);
    }

    stopAll() {
        for (const {source, fader} of this.#voices) {
            this.#glide(fader, 0);
            source.stop(this.#context.currentTime + fadeSeconds);
        }
        this.#voices.clear();
    }

    setGain(gain) {
        this.#glide(this.#master, gain);
    }

    #glide(node, to) {
        node.gain.setTargetAtTime(to, this.#context.currentTime, glide);
    }
}
