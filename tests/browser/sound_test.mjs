// When the sound starts and ends, and what the mixer makes of it.

import assert from 'node:assert/strict';
import {readdirSync} from 'node:fs';
import {join} from 'node:path';
import {describe, it, test} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';

import {places, site, until, visit} from './rig.mjs';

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

// Runs in the page before its scripts: notes, as each sound file is asked for, its name, whether
// the first picture has been shown, and how many sound files are on their way.
function watchSoundRequests() {
    window.soundRequests = [];
    let onTheirWay = 0;
    const {open, send} = XMLHttpRequest.prototype;
    XMLHttpRequest.prototype.open = function(method, url, ...rest) {
        this.sound = /sounds\/(.*)\.mp3$/.exec(url)?.[1];
        return open.call(this, method, url, ...rest);
    };
    XMLHttpRequest.prototype.send = function(...body) {
        if (this.sound) {
            ++onTheirWay;
            // Before the page hears that it has ended.
            this.addEventListener('readystatechange', () => {
                if (this.readyState === XMLHttpRequest.DONE) --onTheirWay;
            });
            window.soundRequests.push({name: this.sound, shown: !!window.shown, onTheirWay});
        }
        return send.apply(this, body);
    };
}

// A phone's slow link, as the browser emulates it: 1.6 Mbit/s down, 750 kbit/s up, and 150 ms
// before each reply.
const slowLink = {
    latency: 150,
    downloadThroughput: 1.6e6 / 8,
    uploadThroughput: 750e3 / 8
};
const soundFiles = readdirSync(join(site, 'app', 'sounds')).length;

// A slower link, where a round trip carries less than a sound file.
const slowerLink = {
    latency: 150,
    downloadThroughput: 400e3 / 8,
    uploadThroughput: 400e3 / 8
};

// A browser carries six requests at once to a host, and the sounds leave one of them to the game
// data. On the phone's slow link fewer leave it idle while they all wait for their replies; on the
// slower one two keep it busy, and more would share it with the saves' replies.
test('the sounds are asked for after the first picture and the game data, five at a time, or two ' +
         'on a slower link',
     async t => {
         for (const [build, link, atOnce, files] of [['app', slowLink, 5, soundFiles],
                                                     ['web', slowLink, 5, soundFiles],
                                                     ['web', slowerLink, 2, 12]]) {
             const v = await visit(t);
             await v.context.addInitScript(watchSoundRequests);
             await v.devtools.send('Network.enable');
             await v.devtools.send('Network.emulateNetworkConditions', {...link, offline: false});
             const loadsBeforeSounds = [];
             v.page.on('request', request => {
                 if (request.url().includes('/sounds/')) loadsBeforeSounds.push(v.loads.length);
             });
             await v.page.goto(v.addresses[build]);
             const requests = await until(
                 () => v.page.evaluate(
                     count => window.soundRequests.length >= count && window.soundRequests, files));
             assert.ok(requests.every(request => request.shown), build);
             if (build === 'web') assert.ok(loadsBeforeSounds[0] > 0, 'no load before the sounds');
             // From the `atOnce`th file on, each is asked for as soon as one of those before is in.
             const onTheirWay = requests.slice(0, files).map(request => request.onTheirWay);
             assert.deepEqual(onTheirWay.slice(atOnce - 1), Array(files - atOnce + 1).fill(atOnce),
                              `${build}: ${onTheirWay}`);
             v.assertClean();
         }
     });

// Runs in the page before its scripts: notes the number of each sound that the machine plays, and
// the names of the sounds' takes.
async function notePlays() {
    window.played = [];
    if (!location.pathname.endsWith('/')) return;
    await new Promise(resolve => document.addEventListener('DOMContentLoaded', resolve));
    await window.pageFiles.modules;
    const {Speaker} = await import('speaker.js');
    const {load, play} = Speaker.prototype;
    Speaker.prototype.load = function(names, ...rest) {
        window.soundNames = names;
        load.call(this, names, ...rest);
    };
    Speaker.prototype.play = function(index) {
        window.played.push(index);
        play.call(this, index);
    };
}

test('the sounds that the first games play are asked for among the first half', async t => {
    const v = await visit(t);
    await v.holdTime();
    await v.context.addInitScript(watchSoundRequests);
    await v.context.addInitScript(notePlays);
    await v.page.goto(v.addresses.app);
    await v.runUntil(() => v.bank());
    await v.tap(places.autostart);
    await v.runUntil(() => v.page.evaluate(() => /^spiele=[5-9]/m.test(localStorage.tirno)));
    const played = new Set(
        await v.page.evaluate(() => window.played.map(index => window.soundNames[index][0])));
    const asked = (await v.page.evaluate(() => window.soundRequests)).map(({name}) => name);
    t.diagnostic(`the first five games play ${[...played].join(' ')}`);
    assert.ok(played.has('walzen_start'));
    const late = [...played].filter(name => !asked.slice(0, soundFiles / 2).includes(name));
    assert.deepEqual(late, [], `asked for in the order ${asked.join(' ')}`);
    v.assertClean();
});

// As a server that has lost a file, fails, cuts it off or never answers, each time it is asked.
const failures = {
    404: response => response.writeHead(404).end(),
    500: response => response.writeHead(500).end(),
    'breaks off': response => {
        response.writeHead(200, {'Content-Length': 10_000});
        response.write(Buffer.alloc(5000));
        setTimeout(() => response.destroy(), 100);
    },
    'stalls': () => {},
};

// The page tries a sound's file once, and again after each of its growing pauses: it has no other
// tries of its own in between. The sound is not in after three tries.
const triesFailed = 3;
// The server's clock and the page's may each round a moment to the millisecond.
const clockStep = 2;

describe('a sound that cannot be had is silent, and asked for again', {concurrency: 4}, () => {
    for (const [failure, fail] of Object.entries(failures)) {
        it(`when its file ${failure === 'stalls' ? 'stalls' : `answers ${failure}`}`, async t => {
            const v = await visit(t);
            const {page} = v;
            await page.addInitScript(listen);
            const path = '/app/sounds/walzen_start.mp3';
            const asked = [];
            // What the page has played by the time that the file is at last asked for, before it
            // can have come.
            let heardWhileMissing;
            v.answer = (request, response) => {
                if (new URL(request.url, 'http://site').pathname !== path) return false;
                asked.push(Date.now());
                if (asked.length <= triesFailed) {
                    fail(response);
                    return true;
                }
                heardWhileMissing ??= page.evaluate(() => window.heard);
                const serve = () => v.serve(request, response);
                heardWhileMissing.then(serve, serve);
                return true;
            };
            const came = page.waitForEvent('requestfinished', {
                predicate: request =>
                    new URL(request.url()).pathname === path && asked.length > triesFailed,
                timeout: 300_000,
            });

            await page.goto(v.addresses.app);
            await until(async () => await v.bank() === 1000);
            await v.tap(places.autostart);
            await until(() => page.evaluate(() => /^spiele=[1-9]/m.test(localStorage.tirno)));
            await came;

            // The pause before each try is twice the one before, 1 s at first. A busy machine
            // only lengthens a pause, so each is at least that long.
            const pauses = asked.slice(1, triesFailed + 1).map((at, i) => at - asked[i]);
            assert.ok(pauses.every((pause, i) => pause >= 1000 * 2 ** i - clockStep),
                      `pauses of ${pauses.join(', ')} ms`);
            assert.ok(!(await heardWhileMissing).includes('walzen_start.mp3'));

            // It plays once it has come, in a game that the machine has played on into.
            await until(async () =>
                            (await page.evaluate(() => window.heard)).includes('walzen_start.mp3'));
            assert.equal(await page.getByRole('alert').count(), 0);
            assert.deepEqual(v.errors.filter(error => !error.startsWith('Failed to load resource')),
                             []);
        });
    }
});

// As on a phone whose network drops out while the page loads: once the machine has come, when the
// sounds would be asked for at once, or once the sounds are asked for, when a few are on their way
// and the rest wait.
const moments = {
    'as the machine comes': page =>
        page.waitForEvent('requestfinished', request => request.url().endsWith('/machine.wasm')),
    'as the sounds are asked for': page =>
        page.waitForRequest(request => request.url().includes('/sounds/')),
};

for (const [moment, begins] of Object.entries(moments)) {
    test(`the machine plays when the network is gone for 3 s ${moment}`, async t => {
        const v = await visit(t);
        const {page} = v;
        const [failed, finished] = [new Set(), new Set()];
        // A phone's link, so that the files take a few seconds to come.
        const link = {latency: 150, downloadThroughput: 200_000, uploadThroughput: 94_000};
        const emulate = offline =>
            v.devtools.send('Network.emulateNetworkConditions', {...link, offline});
        await v.devtools.send('Network.enable');
        await emulate(false);
        const gone = begins(page)
                         .then(() => emulate(true))
                         .then(() => sleep(3000))
                         .then(() => emulate(false));
        page.on('requestfailed', request => {
            if (request.url().includes('/sounds/')) failed.add(request.url());
        });
        page.on('requestfinished', request => {
            if (request.url().includes('/sounds/')) finished.add(request.url());
        });
        await page.goto(v.addresses.app);
        await gone;
        await until(async () => await v.bank() === 1000);
        assert.equal(await page.getByRole('alert').count(), 0);
        await v.tap(places.autostart);
        await until(() => page.evaluate(() => /^spiele=[1-9]/m.test(localStorage.tirno)));
        await until(() => finished.size === 58);
        assert.equal(await page.getByRole('alert').count(), 0);
        if (moment === 'as the sounds are asked for') assert.ok(failed.size > 0, 'no sound failed');
    });
}
