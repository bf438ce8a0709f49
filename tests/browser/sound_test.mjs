// When the sound starts and ends, and what the mixer makes of it.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {places, until, visit} from './rig.mjs';

// Notes every playback with the name of its file.
async function listen() {
    window.heard = [];
    const names = new Map();
    const response = Object.getOwnPropertyDescriptor(XMLHttpRequest.prototype, 'response');
    Object.defineProperty(XMLHttpRequest.prototype, 'response', {
        get() {
            const bytes = response.get.call(this);
            if (bytes instanceof ArrayBuffer) names.set(bytes, this.responseURL.split('/').pop());
            return bytes;
        },
    });
    const {decodeAudioData} = BaseAudioContext.prototype;
    BaseAudioContext.prototype.decodeAudioData = async function(bytes) {
        return Object.assign(await decodeAudioData.call(this, bytes), {name: names.get(bytes)});
    };
    const {start} = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function(...when) {
        window.heard.push(this.buffer.name);
        window.device = this.context;
        start.apply(this, when);
    };
}

test('sound starts with the first tap\'s game, sleeps in silence and ends at the exit', async t => {
    const v = await visit(t);
    const {page} = v;
    const deviceIs = async state => await page.evaluate(() => window.device?.state) === state;
    const deviceComesTo = state => v.runUntil(() => deviceIs(state));
    await v.holdTime();
    await page.addInitScript(listen);

    // With no money the machine plays a long tune and inserts coins, before any tap.
    await page.goto(v.addresses.app);
    const record = await v.runUntil(() => page.evaluate(() => localStorage.tirno));
    await page.addInitScript(text => localStorage.tirno = text,
                             record.replace(/(coins|muenzspeicher)=\d+/g, '$1=4711'));
    await page.reload();
    await v.runUntil(() => page.evaluate(() => !localStorage.tirno.includes('muenzspeicher=4711')));

    // The game begins while the finger is still down.
    await v.touch('touchStart', places.autostart);
    await page.clock.runFor(400);
    await v.touch('touchEnd');
    await until(() => deviceIs('running'));
    assert.deepEqual(await page.evaluate(() => window.heard), ['walzen_start.mp3']);

    // Each coin of a payout is a different take from the one before.
    await v.tap(places.autostart);
    await v.tap(places.payout);
    await deviceComesTo('suspended');
    const coins = (await page.evaluate(() => window.heard)).filter(name => name.includes('coins'));
    assert.ok(coins.length >= 20, `${coins.length} coins`);
    assert.ok(coins.every((name, i) => name !== coins[i - 1]), coins.join(' '));
    assert.ok(new Set(coins).size > 2, coins.join(' '));
    await v.openMenu();
    await deviceComesTo('running');
    await v.tap(places.exit);
    await deviceComesTo('closed');
    v.assertClean();
});

test('the machine starts before its sounds are in, and a sound waits for them', async t => {
    const v = await visit(t);
    const {page} = v;
    await v.holdTime();
    await page.addInitScript(listen);
    await page.addInitScript(() => {
        const {decodeAudioData} = BaseAudioContext.prototype;
        const arrival = new Promise(resolve => window.letTheSoundsIn = resolve);
        BaseAudioContext.prototype.decodeAudioData = async function(bytes) {
            await arrival;
            return decodeAudioData.call(this, bytes);
        };
    });

    await page.goto(v.addresses.app);
    await v.runUntil(() => page.evaluate(() => localStorage.tirno));
    await v.tap(places.autostart);
    await page.clock.runFor(400);
    assert.deepEqual(await page.evaluate(() => window.heard), []);
    await page.evaluate(() => window.letTheSoundsIn());
    await until(async () => (await page.evaluate(() => window.heard)).length > 0);
    assert.deepEqual(await page.evaluate(() => window.heard), ['walzen_start.mp3']);
    v.assertClean();
});

// Plays steady signals of 0.25 through the mixer, and returns its peak, its largest step, and
// its level before each of the changes.
async function mixOffline() {
    const {Mixer} = await import('./mixer.js');
    const sampleRate = 48000;
    const context = new OfflineAudioContext(1, 3 * sampleRate, sampleRate);
    const buffer = new AudioBuffer({length: context.length, sampleRate});
    buffer.getChannelData(0).fill(0.25);

    const mixer = new Mixer(context, 0.5);
    const changes = [
        () => mixer.setGain(1.8),
        () => [1, 2, 3].forEach(() => mixer.play(buffer, 0.1)),
        () => mixer.stopAll(),
        () => {},
    ];
    const timeOf = change => 1 + change / 2;
    mixer.play(buffer, 0.1);
    changes.forEach(async (change, i) => {
        await context.suspend(timeOf(i));
        change();
        context.resume();
    });
    const signal = (await context.startRendering()).getChannelData(0);
    return {
        levels: changes.map((_, i) => signal[timeOf(i) * sampleRate - 1]),
        peak: signal.reduce((most, sample) => Math.max(most, sample)),
        step: signal.reduce(
            (most, sample, i) => Math.max(most, Math.abs(sample - (signal[i - 1] ?? 0))), 0),
    };
}

test('the mixer keeps to its gain, and neither clips nor clicks', async t => {
    const v = await visit(t);
    await v.page.goto(v.addresses.app);
    const {levels: [soft, loud, overloaded, stopped], peak, step} =
        await v.page.evaluate(mixOffline);
    assert.deepEqual([soft, loud, stopped].map(level => level.toFixed(3)),
                     ['0.125', '0.450', '0.000']);
    assert.ok(overloaded > 0.8 && peak <= 1, `the peak is ${peak}, the level ${overloaded}`);
    assert.ok(step < 0.02, `the signal steps by ${step}`);
});

// Plays five times from three steady takes of 0.4, 0.3 and 0.2, each at its own gain and ended by
// a stop-all, and returns the level of each playback and what is left after its stop.
async function mixTakesOffline() {
    const {Mixer, Takes} = await import('./mixer.js');
    const sampleRate = 48000;
    const context = new OfflineAudioContext(1, 3 * sampleRate, sampleRate);
    const takes = new Takes([0.4, 0.3, 0.2].map(level => {
        const buffer = new AudioBuffer({length: sampleRate, sampleRate});
        buffer.getChannelData(0).fill(level);
        return buffer;
    }));

    const mixer = new Mixer(context, 1);
    const gains = [1, 1, 2, 0.5, 1];
    const timeOf = play => 0.5 * play;
    const at = async (time, change) => {
        await context.suspend(time);
        change();
        context.resume();
    };
    gains.forEach((gain, i) => {
        at(timeOf(i), () => {
            mixer.setGain(gain);
            mixer.play(takes.next(), 0);
        });
        at(timeOf(i) + 0.25, () => mixer.stopAll());
    });
    const signal = (await context.startRendering()).getChannelData(0);
    const levelAt = time => signal[Math.round(time * sampleRate)].toFixed(3);
    return gains.map((_, i) => [levelAt(timeOf(i) + 0.2), levelAt(timeOf(i) + 0.45)]);
}

test('a sound plays its takes in turn, under the gain and the stop-all', async t => {
    const v = await visit(t);
    await v.page.goto(v.addresses.app);
    const heard = await v.page.evaluate(mixTakesOffline);
    assert.deepEqual(heard.map(([level]) => level), ['0.400', '0.300', '0.400', '0.200', '0.300']);
    assert.deepEqual(heard.map(([, after]) => after), Array(5).fill('0.000'));
});
