// What all builds share: their size, their picture on any screen, and a load that fails.

import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {describe, it} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {gzipSync} from 'node:zlib';

import {phone} from './chromium.mjs';
import {faultOfScaling, places, recordWithBank, site, until, visit} from './rig.mjs';

const desktop = {
    viewport: {width: 1280, height: 720},
    deviceScaleFactor: 1.25
};

function gzippedSize(folder) {
    const sizes = readdirSync(folder, {withFileTypes: true}).map(entry => {
        const path = join(folder, entry.name);
        return entry.isDirectory() ? gzippedSize(path) : gzipSync(readFileSync(path)).length;
    });
    return sizes.reduce((a, b) => a + b);
}

// The canvas's size, and the size of the box round all that is not black, in its pixels.
function measureCanvas() {
    const canvas = document.querySelector('canvas');
    const {width, height, data} =
        canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const [columns, rows] = [new Set(), new Set()];
    for (let i = 0; i < width * height; ++i) {
        if (data[4 * i] + data[4 * i + 1] + data[4 * i + 2] === 0) continue;
        columns.add(i % width);
        rows.add(Math.floor(i / width));
    }
    return {canvas: [width, height], picture: [columns.size, rows.size]};
}

// What the host's timer is set for, from now on: the time of each waking that it asks for.
function recordWakings() {
    const plain = window.setTimeout;
    window.wakings = [];
    window.setTimeout = (handler, delay) => {
        if (String(handler).includes('#wake')) window.wakings.push(performance.now() + delay);
        return plain(handler, delay);
    };
}

// The most that a colour changes when the whole canvas is painted anew.
function faultOfPartialPainting() {
    const canvas = document.querySelector('canvas');
    const pixels = () =>
        canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const before = pixels();
    canvas.width = 1;
    canvas.dispatchEvent(new Event('contextrestored'));
    return pixels().reduce((most, value, i) => Math.max(most, Math.abs(value - before[i])), 0);
}

// Runs in the page before its scripts: keeps every bitmap that a scaled copy is made of, and the
// screen that holds the copies.
async function watchCopies() {
    const {transferToImageBitmap} = OffscreenCanvas.prototype;
    window.bitmaps = [];
    OffscreenCanvas.prototype.transferToImageBitmap = function() {
        const bitmap = transferToImageBitmap.call(this);
        window.bitmaps.push(bitmap);
        return bitmap;
    };
    if (!location.pathname.endsWith('/')) return;
    await new Promise(resolve => document.addEventListener('DOMContentLoaded', resolve));
    await window.pageFiles.modules;
    const {Screen} = await import('screen.js');
    const {show} = Screen.prototype;
    Screen.prototype.show = function(numbers) {
        window.theScreen = this;
        show.call(this, numbers);
    };
}

// The copies that the screen holds, and the bitmaps made for copies that are still open: how
// many, how many of the first `made`, and their bytes. A closed bitmap has no pixels left.
function copiesHeld(made = 0) {
    const open = bitmaps => bitmaps.filter(bitmap => bitmap.width > 0);
    const all = open(window.bitmaps);
    return {
        held: window.theScreen.copies.count,
        made: window.bitmaps.length,
        open: all.length,
        openOfFirst: open(window.bitmaps.slice(0, made)).length,
        bytes: all.reduce((sum, {width, height}) => sum + 4 * width * height, 0),
    };
}

describe('the page', {concurrency: 3}, () => {
    it('is at most 2.5 MB after gzip', () => {
        for (const build of ['web', 'web-fixed', 'app']) {
            const size = gzippedSize(join(site, build));
            assert.ok(size <= 2_500_000, `${build} has ${size} bytes`);
        }
    });

    it('fits, turns and stretches at the pixels of the device', async t => {
        const v = await visit(t);
        const shows = (canvas, picture) => until(async () => {
            const found = await v.page.evaluate(measureCanvas);
            return String(found.canvas) === String(canvas) &&
                found.picture.every((pixels, i) => Math.abs(pixels - picture[i]) <= 2);
        });
        const proportion = places.width / places.height;
        await v.page.goto(v.addresses.app);
        await v.openMenu();
        await shows([1170, 1992], [1170, 1170 / proportion]);
        await v.page.setViewportSize({width: 750, height: 340});
        await shows([2250, 1020], [1020 * proportion, 1020]);
        await v.tap(places.stretch);
        await shows([2250, 1020], [2250, 1020]);
        await v.tap(places.stretch, {stretched: true});
        await shows([2250, 1020], [1020 * proportion, 1020]);
        v.assertClean();
    });

    // The browser grants full screen only inside the handler of a tap: for a finger, when it comes
    // up.
    it('asks for full screen at VOLLBILD, and agrees when the browser leaves it', async t => {
        const ways = [
            {device: phone, press: (v, place, options) => v.tap(place, options)},
            {device: desktop, press: (v, place, options) => v.click(place, options)},
        ];
        const proportion = places.width / places.height;
        for (const {device, press} of ways) {
            const v = await visit(t, {device});
            const {width, height} = device.viewport;
            const canvas = [width, height].map(pixels => pixels * device.deviceScaleFactor);
            const kept = [
                Math.min(canvas[0], canvas[1] * proportion),
                Math.min(canvas[1], canvas[0] / proportion)
            ];
            const shows = (picture, fullScreen) => until(async () => {
                const found = await v.page.evaluate(measureCanvas);
                const inFullScreen = await v.page.evaluate(() => !!document.fullscreenElement);
                return inFullScreen === fullScreen &&
                    found.picture.every((pixels, i) => Math.abs(pixels - picture[i]) <= 2);
            });
            await v.page.goto(v.addresses.app);
            await until(() => v.bank());
            await press(v, places.menu);
            await until(() => v.reads('%'));
            await press(v, places.stretch);
            await shows(canvas, true);
            // What Esc or the back gesture does.
            await v.page.evaluate(() => document.exitFullscreen());
            await shows(kept, false);
            await press(v, places.stretch);
            await shows(canvas, true);
            await press(v, places.stretch, {stretched: true});
            await shows(kept, false);
            v.assertClean();
        }
    });

    it('leaves full screen at the exit, on a dark page that says how to play again', async t => {
        const v = await visit(t, {device: desktop});
        await v.page.goto(v.addresses.app);
        await until(() => v.bank());
        await v.click(places.menu);
        await until(() => v.reads('%'));
        await v.click(places.stretch);
        await until(() => v.page.evaluate(() => !!document.fullscreenElement));
        await v.click(places.exit, {stretched: true});
        const notice = await v.page.getByRole('status').innerText();
        assert.match(notice, /beendet/);
        assert.match(notice, /Seite neu laden/);
        assert.deepEqual(
            await v.page.evaluate(
                () => [!!document.fullscreenElement, !!document.querySelector('canvas'),
                       getComputedStyle(document.body).backgroundColor]),
            [false, false, 'rgb(0, 0, 0)']);
        v.assertClean();
    });

    it('scales its pictures finely and lays them where they belong, at every size', async t => {
        for (const device of [phone, desktop]) {
            const v = await visit(t, {device});
            await v.page.goto(v.addresses.app);
            await until(() => v.bank());
            // The first screen is painted plainly, and painted anew once the pictures are cut out.
            for (const viewport of [device.viewport, {width: 700, height: 500}]) {
                await v.page.setViewportSize(viewport);
                await until(async () => await v.page.evaluate(faultOfScaling, places) <= 20);
            }
            v.assertClean();
        }
    });

    it('holds its scaled copies to their bytes, and closes them all at a new layout', async t => {
        const v = await visit(t, {device: desktop});
        await v.context.addInitScript(watchCopies);
        const held = made => v.page.evaluate(copiesHeld, made);
        await v.page.goto(v.addresses.app);
        await until(() => v.bank());
        await v.click(places.autostart);
        const before = await until(async () => {
            const found = await held();
            return found.held >= 300 && found;
        });
        await v.page.setViewportSize({width: 700, height: 500});
        await until(() => v.page.evaluate(() => document.querySelector('canvas').width === 875));
        const after = await held(before.made);
        assert.equal(after.openOfFirst, 0, 'copies of the last layout are still open');
        assert.ok(after.held < before.held, `${after.held} copies, ${before.held} before`);

        // A small budget, which play soon fills.
        const budget = 2 ** 21;
        await v.page.evaluate(bytes => window.theScreen.copies.budget = bytes, budget);
        const start = await held();
        await until(async () => {
            const found = await held();
            // The copies are held to it as the next one is made.
            if (found.made === start.made) return false;
            assert.ok(found.bytes <= budget, `${found.bytes} bytes in copies`);
            assert.equal(found.open, found.held, 'copies that were dropped are still open');
            return found.made - start.made >= 300;
        });
        v.assertClean();
    });

    it('wakes only at the ticks while it plays', async t => {
        const v = await visit(t);
        await v.holdTime();
        await v.page.goto(v.addresses.app);
        await v.runUntil(() => v.bank());
        await v.tap(places.autostart);
        await v.page.evaluate(recordWakings);
        await v.runUntil(() => v.page.evaluate(() => /^spiele=[1-9]/m.test(localStorage.tirno)));
        const wakings = await v.page.evaluate(() => window.wakings);
        const seconds = (wakings.at(-1) - wakings[0]) / 1000;
        assert.ok(wakings.length <= 20 * seconds + 1, `${wakings.length} wakings in ${seconds} s`);
        const ticks = new Set(wakings.map(time => time % 50));
        assert.equal(ticks.size, 1, 'the wakings do not all fall on ticks');
        v.assertClean();
    });

    it('takes the mouse, and leaves no trace of what it has painted over', async t => {
        const v = await visit(t, {device: desktop});
        await v.page.goto(v.addresses.app);
        await until(() => v.bank());
        await v.click(places.autostart);
        await v.click(places.menu);
        await until(() => v.reads('%'));
        await v.click(places.close);
        await until(() => v.page.evaluate(() => /^spiele=[1-9]/m.test(localStorage.tirno)));
        const fault = await v.page.evaluate(faultOfPartialPainting);
        assert.ok(fault <= 8, `a colour is off by ${fault}`);
        v.assertClean();
    });

    it('works inside the iframe of another origin', async t => {
        const v = await visit(t, {exchange: () => recordWithBank(1500)});
        await v.page.goto(`http://localhost:${v.server.address().port}/app/pictures.txt`);
        for (const address of Object.values(v.addresses)) {
            const iframe = `<iframe src="${address}" width="300" height="500"></iframe>`;
            await v.page.setContent(`<meta name="viewport" content="width=device-width">${iframe}`);
            v.frame = await until(() => v.page.frame({url: address}));
            await until(async () => await v.bank() === (address === v.addresses.app ? 1000 : 1500));
            await v.openMenu();
            // A frame that is not allowed the whole screen still stretches its picture.
            await v.tap(places.stretch);
            await until(async () => {
                const {canvas, picture} = await v.frame.evaluate(measureCanvas);
                return picture.every((pixels, i) => Math.abs(pixels - canvas[i]) <= 2);
            });
            assert.equal(await v.page.evaluate(() => document.fullscreenElement), null);
        }
    });

    // As when the page opens again while its tab closes: the first request for a file fails, and a
    // later one comes. A failure that comes late finds the page already waiting for the file.
    it('asks again for each kind of file that failed once', async t => {
        const v = await visit(t);
        const alert = v.page.getByRole('alert');
        const failures = {
            'broken off': route => route.abort('connectionreset'),
            'answered 404': route => route.fulfill({status: 404}),
        };
        const cases = [
            ['pictures-0.webp', 'broken off', 0],
            ['pictures.txt', 'broken off', 0],
            ['machine.wasm', 'broken off', 0],
            ['sounds/win.mp3', 'broken off', 0],
            ...['main.js', 'turns.js', 'machine.js'].flatMap(
                file => Object.keys(failures).map(failure => [file, failure, 1000])),
        ];
        for (const [file, failure, delay] of cases) {
            const name = `${file} ${failure} after ${delay} ms`;
            let requests = 0;
            const path = `/app/${file}`;
            await v.page.route(`**${path}`, async route => {
                if (++requests > 1) return route.continue();
                await sleep(delay);
                await failures[failure](route);
            });
            const cameThrough = async request =>
                new URL(request.url()).pathname === path && (await request.response())?.ok();
            const again = v.page.waitForEvent('requestfinished', cameThrough);
            await v.page.goto(v.addresses.app);
            const given = alert.waitFor().then(() => 'given up');
            given.catch(() => {});
            assert.equal(await Promise.race([again.then(() => 'asked again'), given]),
                         'asked again', name);
            await until(async () => await v.bank() === 1000);
            assert.equal(await alert.count(), 0, name);
            await v.page.unroute(`**${path}`);
        }
    });

    // As on a network that goes quiet: the server sends the headers and half the body, then
    // nothing, or never answers at all. A try that brings nothing for a while is made again. On a
    // slow network the body comes in pieces, far apart, and takes longer than any quiet spell.
    const stalls = {
        'half a body': (response, body) => {
            response.writeHead(200, {'Content-Length': body.length});
            response.write(body.subarray(0, body.length >> 1));
        },
        'no answer': () => {},
        'a slow body': (response, body) => {
            response.writeHead(200, {'Content-Length': body.length});
            const pieces = 8;
            const send = piece => {
                if (response.destroyed) return;
                const end = Math.ceil(body.length * (piece + 1) / pieces);
                response.write(body.subarray(Math.ceil(body.length * piece / pieces), end));
                if (piece + 1 === pieces) return response.end();
                setTimeout(send, 1500, piece + 1);
            };
            send(0);
        },
        'a pause in the body': (response, body) => {
            response.writeHead(200, {'Content-Length': body.length});
            response.write(body.subarray(0, body.length >> 1));
            setTimeout(() => response.destroyed || response.end(body.subarray(body.length >> 1)),
                       12_000);
        },
    };
    // The first `tries` requests for `file` stall, as `stall` says.
    function stallFile(v, file, stall, tries) {
        const path = `/app/${file}`;
        const body = readFileSync(join(site, path));
        const asked = {times: 0};
        const others = v.answer;
        v.answer = (request, response) => {
            if (new URL(request.url, 'http://site').pathname !== path) {
                return others(request, response);
            }
            if (++asked.times > tries) return false;
            stalls[stall](response, body);
            return true;
        };
        return asked;
    }
    const withoutLocks = v => v.context.addInitScript(() => delete Navigator.prototype.locks);

    for (const locks of ['locks', 'no locks']) {
        it(`starts when a try at a file stalls and a later one comes, with ${locks}`, async t => {
            const v = await visit(t);
            if (locks === 'no locks') await withoutLocks(v);
            const alert = v.page.getByRole('alert');
            const cases = [
                ['pictures-0.webp', 'half a body', 2],
                ['pictures.txt', 'half a body', 1],
                ['machine.wasm', 'no answer', 1],
                ['sounds/win.mp3', 'no answer', 1],
                ['main.js', 'no answer', 1],
                ['turns.js', 'half a body', 1],
                ['machine.js', 'half a body', 2],
            ];
            for (const [file, stall, tries] of cases) {
                // The page of the case before may still be asking for its sounds.
                await v.page.goto('about:blank');
                const asked = stallFile(v, file, stall, tries);
                const path = `/app/${file}`;
                const came = v.page.waitForEvent(
                    'requestfinished', request => new URL(request.url()).pathname === path);
                await v.page.goto(v.addresses.app);
                await came;
                await until(async () => await v.bank() === 1000);
                assert.equal(asked.times, tries + 1, file);
                assert.equal(await alert.count(), 0, file);
            }
            v.assertClean();
        });

        // As a network that has gone quiet for a file: given up about a minute after the file
        // was last heard of, once it has been asked for again meanwhile. Each file stalls in a
        // page of its own, all at once.
        it(`says that it could not load when every try at a file stalls, with ${locks}`,
           async t => {
               const cases = [
                   ['pictures-0.webp', 'half a body'],
                   ['main.js', 'no answer'],
                   ['turns.js', 'half a body'],
                   ['machine.js', 'no answer'],
               ];
               await Promise.all(cases.map(async ([file, stall]) => {
                   const v = await visit(t);
                   if (locks === 'no locks') await withoutLocks(v);
                   const asked = stallFile(v, file, stall, Infinity);
                   const began = Date.now();
                   await v.page.goto(v.addresses.app);
                   const notice = v.page.getByRole('alert');
                   assert.match(await notice.innerText(), /nicht geladen/, file);
                   const waited = Date.now() - began;
                   assert.ok(waited >= 55_000, `${file}: the page gave up after ${waited} ms`);
                   assert.ok(asked.times >= 3, `${file}: asked for ${asked.times} times`);
               }));
           });
    }

    it('waits for a download that is slow but never quiet for long', async t => {
        const v = await visit(t);
        const asked = stallFile(v, 'pictures-0.webp', 'a slow body', 1);
        const began = Date.now();
        await v.page.goto(v.addresses.app);
        await until(async () => await v.bank() === 1000);
        assert.ok(Date.now() - began > 10_000, 'the download was not slow');
        assert.equal(asked.times, 1);
        assert.equal(await v.page.getByRole('alert').count(), 0);
        v.assertClean();
    });

    // The limit counts for the page's files together: one that goes quiet for longer while another
    // still comes is not broken off.
    it('waits for a file that goes quiet while another still comes', async t => {
        const v = await visit(t);
        const paused = stallFile(v, 'pictures-0.webp', 'a pause in the body', 1);
        const slow = stallFile(v, 'pictures-1.webp', 'a slow body', 1);
        await v.page.goto(v.addresses.app);
        await until(async () => await v.bank() === 1000);
        assert.deepEqual([paused.times, slow.times], [1, 1]);
        assert.equal(await v.page.getByRole('alert').count(), 0);
        v.assertClean();
    });

    // As in a train or a lift: on a phone's slow link the network goes as the page arrives, before
    // it asks for its files, the modules among them, and comes back later, or not within the
    // minute that a player waits. Where the browser knows that it is offline, it says so;
    // elsewhere each request fails. The browser's emulation fails only the requests that begin
    // while it is offline.
    const slowLink = {latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8};
    // Or the network takes each request and answers none, as in a tunnel: the requests that it
    // took stay unanswered once it is back.
    const dropouts = {
        'the browser is offline': (v, gone) =>
            v.devtools.send('Network.emulateNetworkConditions', {...slowLink, offline: gone}),
        'every request fails': (v, gone) => {
            v.answer = gone ? request => request.socket.destroy() : () => false;
        },
        'every request hangs': (v, gone) => {
            v.answer = () => gone;
        },
    };
    const dropoutCases = [
        ['the browser is offline', 2],
        ['the browser is offline', 20],
        ['every request fails', 20],
        ['every request hangs', 10],
        ['the browser is offline', Infinity],
        ['every request hangs', Infinity],
    ];
    // The pauses between the tries at a file grow to 4 s, so a dropout brings at most these.
    const triesWithin = seconds => 2 + seconds / 2;
    for (const [dropout, seconds] of dropoutCases) {
        const outcome = seconds === Infinity ? 'says that it could not load' : 'plays';
        it(`${outcome} when the network goes for ${seconds} s as its files load, and ${dropout}`,
           async t => {
               const v = await visit(t);
               await v.devtools.send('Network.enable');
               await dropouts['the browser is offline'](v, false);
               const [failed, asked] = [[], []];
               v.page.on('requestfailed', request => failed.push(request.url()));
               v.page.on('request', request => asked.push({url: request.url(), at: Date.now()}));
               const alert = v.page.getByRole('alert');
               const gone =
                   v.page.waitForResponse(response => response.request().isNavigationRequest())
                       .then(() => dropouts[dropout](v, true))
                       .then(() => Date.now());
               await v.page.goto(v.addresses.app);
               const goneAt = await gone;
               if (seconds === Infinity) {
                   assert.match(await alert.innerText(), /nicht geladen/);
                   const waited = Date.now() - goneAt;
                   assert.ok(waited >= 55_000 && waited <= 70_000,
                             `the page gave up after ${waited} ms`);
                   const errors =
                       v.errors.filter(error => !error.startsWith('Failed to load resource'));
                   assert.deepEqual(errors, []);
                   return;
               }
               await sleep(1000 * seconds);
               const backAt = Date.now();
               await dropouts[dropout](v, false);
               // It waits for the browser to be online again, and asks for a file only once
               // meanwhile, and again as soon as it is back. Elsewhere it pauses between its tries.
               const meanwhile = asked.filter(({at}) => at > goneAt && at < backAt);
               const urls = meanwhile.map(({url}) => url);
               if (dropout === 'the browser is offline') {
                   assert.deepEqual(urls, [...new Set(urls)]);
                   const {at} = await until(() => asked.find(({at}) => at >= backAt));
                   assert.ok(at - backAt < 10_000, `asked again ${at - backAt} ms after`);
               } else {
                   for (const url of new Set(urls)) {
                       const tries = urls.filter(other => other === url).length;
                       assert.ok(tries <= triesWithin(seconds), `${url} asked ${tries} times`);
                   }
               }
               await until(async () => await alert.count() > 0 || await v.bank() === 1000);
               assert.equal(await alert.count(), 0);
               assert.ok(failed.length > 0, 'no request failed');
               v.errors = v.errors.filter(error => !error.startsWith('Failed to load resource'));
               v.assertClean();
           });
    }

    // As a player who closes the tab as soon as the machine shows, and opens the page again in the
    // same browser at once, while the first tab still closes. TIRNO_REOPENS sets how often.
    const reopens = Number(process.env.TIRNO_REOPENS ?? 8);
    for (const locks of ['locks', 'no locks']) {
        it(`starts every time it is opened again as its tab closes, with ${locks}`, async t => {
            const v = await visit(t);
            if (locks === 'no locks') await withoutLocks(v);
            // A tab that finds the record in use reloads once it is free.
            const shows = tab => tab.evaluate(() => window.shown?.length > 0).catch(() => false);
            const hung = [];
            let [tab, slowest] = [v.page, 0];
            for (let open = 1; open <= reopens; ++open) {
                const began = Date.now();
                await tab.goto(v.addresses.app);
                while (!await shows(tab) && Date.now() - began < 60_000) await sleep(25);
                if (await shows(tab)) {
                    slowest = Math.max(slowest, Date.now() - began);
                } else {
                    hung.push({open, page: await tab.innerText('body')});
                }
                const closed = tab.close();
                tab = await v.openTab();
                await closed;
            }
            t.diagnostic(`${reopens - hung.length} of ${reopens} opens started, the slowest in ` +
                         `${slowest} ms; ${hung.length} did not start within a minute`);
            assert.deepEqual(hung, []);
            assert.deepEqual(v.errors, []);
        });
    }

    // A sound is not among them: the machine plays without it.
    it('says so if any kind of file is missing or damaged', async t => {
        const v = await visit(t);
        const files = [
            'main.js', 'mixer.js', 'turns.js', 'machine.js', 'machine.wasm', 'pictures.txt',
            'pictures-1.webp'
        ];
        for (const file of files) {
            for (const reply of [{status: 404}, {body: 'not the file'}]) {
                let asked = 0;
                await v.page.route(`**/app/${file}`, route => ++asked && route.fulfill(reply));
                await v.page.goto(v.addresses.app);
                assert.match(await v.page.getByRole('alert').innerText(), /nicht geladen/, file);
                // A server that answers is not asked for longer, as if the network were gone.
                assert.equal(asked, reply.status ? 3 : 1, file);
                await v.page.unroute(`**/app/${file}`);
            }
        }
        // The notice is the page's last word.
        const errors = v.errors.filter(error => !error.startsWith('Failed to load resource'));
        assert.deepEqual(errors, []);
    });
});
