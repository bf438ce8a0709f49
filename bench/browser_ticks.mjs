// Times the app in Chromium, Firefox and WebKit: node bench/browser_ticks.mjs SITE_FOLDER PLACES
// [SECTION...], where PLACES is the web build's browser_places.js. It needs the packages that a web
// build with its tests installs. The sections are `start`, the first picture of five loads on a
// phone and on a desktop, `slow`, the first picture of five loads on a phone's slow link beside the
// time that its files take at that rate, `sounds`, the time from the first picture to the last
// sound on both links, `cpu`, the CPU time of half a minute of play beside that of a plain canvas
// page, `wakes`, the host's wakings in a minute of play, and `ticks`, the ticks of a minute, all in
// Chromium. `firefox_start`, `firefox_cpu`, `webkit_start` and `webkit_cpu` give `start` and `cpu`
// in those engines, at their phone's size and at 1920x1080.

import {execFileSync} from 'node:child_process';
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import {pageAddresses, startStandIn} from '../hosts/browser/server/stand_in.mjs';
import {launchChromium, phone} from '../tests/browser/chromium.mjs';
import {desktop as desktopSize, launch, serveWithScripts, sizes} from '../tests/browser/engines.mjs';

const ticksPerPass = 6;  // steps 30-35

const desktop = {
    viewport: {width: 1920, height: 1080},
    deviceScaleFactor: 1,
    hasTouch: true
};
const devices = {
    '390x664 at 3': phone,
    '1920x1080': desktop
};

// Runs in the page before its scripts. At each frame it looks whether the middle row of the
// canvas is still black, and keeps the time of the first frame at which it is not. On a wide
// screen the picture covers the row's middle only.
function watchFirstPicture() {
    window.firstPicture = new Promise(resolve => {
        const look = () => {
            const canvas = document.querySelector('canvas');
            if (canvas?.height > 0) {
                const {data} =
                    canvas.getContext('2d').getImageData(0, canvas.height >> 1, canvas.width, 1);
                const lit = data.filter((value, i) => i % 4 !== 3 && value > 0).length;
                const least = Math.min(canvas.width, canvas.height) / 4;
                if (lit > least) return resolve(performance.now());
            }
            requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    });
}

// Loads the page in a fresh context, so nothing is cached, over the link given where there is one,
// with its first picture watched and `watch(argument)` run before the page's own scripts, and gives
// what `measure` finds in it.
async function loadFresh(browser, address, {device, link, watch, argument}, measure) {
    const context = await browser.newContext(device);
    await context.addInitScript(watchFirstPicture);
    if (watch) await context.addInitScript(watch, argument);
    const page = await context.newPage();
    if (link) {
        const devtools = await context.newCDPSession(page);
        await devtools.send('Network.enable');
        await devtools.send('Network.emulateNetworkConditions', link);
    }
    await page.goto(address);
    const found = await page.evaluate(measure);
    await context.close();
    return found;
}

// The first pictures of five loads, sorted, each timed from the moment the page is asked for.
async function firstPictures(browser, address, device, link) {
    const times = [];
    for (let run = 0; run < 5; ++run) {
        times.push(await loadFresh(browser, address, {device, link}, () => window.firstPicture));
    }
    return times.sort((a, b) => a - b);
}

async function start(browser, address) {
    for (const [size, device] of Object.entries(devices)) {
        const times = await firstPictures(browser, address, device);
        const ms = time => time.toFixed(0);
        console.log(`browser page to first picture at ${size}: median ${ms(times[2])} ms, ` +
                    `${ms(times[0])}-${ms(times[4])} ms (at most 300)`);
    }
}

// A phone's slow link, as the browser emulates it: 1.6 Mbit/s down, 750 kbit/s up, and 150 ms
// before each reply.
const slowLink = {
    offline: false,
    latency: 150,
    downloadThroughput: 1.6e6 / 8,
    uploadThroughput: 750e3 / 8,
};

// The bytes of what the first picture needs: the page, its modules, the machine, the picture list
// and the picture pages.
function firstPictureBytes(folder) {
    return readdirSync(folder)
        .filter(name => /\.(html|js|wasm|txt|webp)$/.test(name))
        .reduce((sum, name) => sum + statSync(join(folder, name)).size, 0);
}

async function slow(browser, address, folder) {
    const times = await firstPictures(browser, address, phone, slowLink);
    const bytes = firstPictureBytes(folder);
    const due = 1000 * bytes / slowLink.downloadThroughput;
    const seconds = time => (time / 1000).toFixed(2);
    console.log(`browser page to first picture on a slow link: median ${seconds(times[2])} s, ` +
                `${seconds(times[0])}-${seconds(times[4])} s; its ${(bytes / 1e6).toFixed(2)} MB ` +
                `take ${seconds(due)} s at 1.6 Mbit/s, ${(times[2] / due).toFixed(2)} times ` +
                `(at most 1.15)`);
}

// Runs in the page before its scripts: the times at which the last of `count` sound files has
// come, once each has come, and at which the last of them has been decoded, ready to be played.
function watchSounds(count) {
    const came = new Map();
    window.lastSoundFile = new Promise(resolve => {
        new PerformanceObserver(list => {
            for (const entry of list.getEntries()) {
                if (entry.name.includes('/sounds/') && entry.responseStatus === 200) {
                    came.set(entry.name,
                             Math.min(came.get(entry.name) ?? Infinity, entry.responseEnd));
                }
            }
            if (came.size === count) resolve(Math.max(...came.values()));
        }).observe({type: 'resource'});
    });
    let decoded = 0;
    const {decodeAudioData} = BaseAudioContext.prototype;
    window.lastSoundDecoded = new Promise(resolve => {
        BaseAudioContext.prototype.decodeAudioData = async function(...rest) {
            const sound = await decodeAudioData.apply(this, rest);
            if (++decoded === count) resolve(performance.now());
            return sound;
        };
    });
}

// The time from the first picture to the last sound file, and to the last sound decoded, in five
// loads on a phone over the slow link and over a fast one, beside the time that the sounds' own
// bytes take on the slow link.
async function sounds(browser, address, folder) {
    const names = readdirSync(join(folder, 'sounds'));
    const bytes = names.reduce((sum, name) => sum + statSync(join(folder, 'sounds', name)).size, 0);
    const due = 1000 * bytes / slowLink.downloadThroughput;
    const seconds = time => (time / 1000).toFixed(2);
    const spread = times => {
        times.sort((a, b) => a - b);
        return `median ${seconds(times[2])} s, ${seconds(times[0])}-${seconds(times[4])} s`;
    };
    for (const [name, link] of Object.entries({slow: slowLink, fast: undefined})) {
        const [files, decoded] = [[], []];
        const load = {device: phone, link, watch: watchSounds, argument: names.length};
        for (let run = 0; run < 5; ++run) {
            const [file, sound] = await loadFresh(browser, address, load, async () => {
                const first = await window.firstPicture;
                return [await window.lastSoundFile - first, await window.lastSoundDecoded - first];
            });
            files.push(file);
            decoded.push(sound);
        }
        let line = `browser first picture to last sound on a ${name} link: file ${spread(files)}` +
            `, decoded ${spread(decoded)}`;
        if (link) {
            line += `; their ${(bytes / 1e6).toFixed(2)} MB take ${seconds(due)} s at 1.6 ` +
                `Mbit/s, ${(files[2] / due).toFixed(2)} times (at most 1.15)`;
        }
        console.log(line);
    }
}

// The yardstick for the app's CPU time: a canvas as large as the app's that draws one picture of
// its size 20 times a second, and does nothing else.
function plainLoop() {
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(innerWidth * devicePixelRatio);
    canvas.height = Math.round(innerHeight * devicePixelRatio);
    canvas.style = 'position: fixed; inset: 0; width: 100%; height: 100%';
    document.body.append(canvas);
    const picture = new OffscreenCanvas(canvas.width, canvas.height);
    const painter = picture.getContext('2d');
    painter.fillStyle = '#369';
    painter.fillRect(0, 0, canvas.width, canvas.height);
    const context = canvas.getContext('2d', {alpha: false});
    const period = 50;
    const draw = () => {
        context.drawImage(picture, 0, 0);
        setTimeout(draw, period - performance.now() % period);
    };
    draw();
}

// The nanoseconds that all threads of the processes under this one have run.
function cpuTime() {
    const parents = new Map();
    for (const name of readdirSync('/proc').filter(name => /^\d+$/.test(name))) {
        try {
            const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
            parents.set(name, stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
        } catch {
            // It has ended.
        }
    }
    const below = name =>
        name === String(process.pid) || (parents.has(name) && below(parents.get(name)));
    let sum = 0;
    for (const name of parents.keys()) {
        if (name === String(process.pid) || !below(name)) continue;
        try {
            for (const task of readdirSync(`/proc/${name}/task`)) {
                sum += Number(
                    readFileSync(`/proc/${name}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
            }
        } catch {
            // It has ended.
        }
    }
    return sum;
}

// The share of a core that the browsers take in half a minute of play, once `open` has begun it
// and its start is over. `open` gives what ends it.
async function cpuInPlay(open) {
    const close = await open();
    await sleep(2000);
    const before = cpuTime();
    await sleep(30_000);
    const share = (cpuTime() - before) / 30e9;
    await close();
    return share;
}

// Each page has a browser of its own.
function cpuOf(device, open) {
    return cpuInPlay(async () => {
        const browser = await launchChromium();
        await open(await (await browser.newContext(device)).newPage());
        return () => browser.close();
    });
}

async function cpu(address, places) {
    for (const [size, device] of Object.entries(devices)) {
        const app = await cpuOf(device, async page => {
            await page.goto(address);
            await page.waitForFunction(() => localStorage.length > 0);
            await tapAutostart(page, places);
        });
        const plain = await cpuOf(device, page => page.evaluate(plainLoop));
        const percent = share => (100 * share).toFixed(2);
        console.log(`CPU in play in Chromium at ${size}: ${percent(app)} % of a core, plain ` +
                    `page ${percent(plain)} %, ${(app / plain).toFixed(2)} times (at most 1)`);
    }
}

// The same in another engine, through the tests' driver: `start` and `cpu` in Firefox or WebKit.
// Each load has a browser of its own, for their windows cannot all be fresh otherwise; the time is
// the page's own, from the moment it was asked for.
async function engineStart(engine, address) {
    for (const size of [sizes[engine].phone, desktopSize]) {
        const times = [];
        for (let run = 0; run < 5; ++run) {
            const browser = await launch(engine, size);
            const tab = await browser.open(address);
            times.push(await tab.evaluate(() => window.firstPicture));
            await browser.close();
        }
        times.sort((a, b) => a - b);
        const ms = time => time.toFixed(0);
        console.log(`browser page to first picture in ${engine} at ${size.width}x${size.height}: ` +
                    `median ${ms(times[2])} ms, ${ms(times[0])}-${ms(times[4])} ms (at most 300)`);
    }
}

function engineCpuOf(engine, size, open) {
    return cpuInPlay(async () => {
        const browser = await launch(engine, size);
        await open(browser);
        return () => browser.close();
    });
}

async function engineCpu(engine, address, places) {
    for (const size of [sizes[engine].phone, desktopSize]) {
        const app = await engineCpuOf(engine, size, async browser => {
            const tab = await browser.open(address);
            const box = await tab.evaluate(async () => {
                while (!localStorage.length) await new Promise(resolve => setTimeout(resolve, 50));
                const {x, y, width, height} =
                    document.querySelector('canvas').getBoundingClientRect();
                return {x, y, width, height};
            });
            const scale = Math.min(box.width / places.width, box.height / places.height);
            const {x, y} = places.autostart;
            await tab.tap({
                x: box.x + box.width / 2 + (x - places.width / 2) * scale,
                y: box.y + box.height / 2 + (y - places.height / 2) * scale
            });
        });
        const plain = await engineCpuOf(engine, size, async browser => {
            const tab = await browser.open('about:blank');
            await tab.evaluate(plainLoop);
        });
        const percent = share => (100 * share).toFixed(2);
        console.log(
            `CPU in play in ${engine} at ${size.width}x${size.height}: ${percent(app)} % ` +
            `of a core, plain page ${percent(plain)} %, ${(app / plain).toFixed(2)} times ` +
            `(at most 1)`);
    }
}

// Runs in the page, from one pass to the pass nearest to a minute later.
async function countPasses() {
    const {Store} = await import('store.js');
    const times = [];
    return new Promise(resolve => {
        Store.prototype.write = () => {
            times.push(performance.now());
            const passes = times.length - 1;
            const seconds = (times.at(-1) - times[0]) / 1000;
            if (seconds + seconds / passes / 2 >= 60) resolve({passes, seconds});
        };
    });
}

async function ticks(page) {
    await page.waitForFunction(() => localStorage.length > 0);
    const {passes, seconds} = await page.evaluate(countPasses);
    console.log(`ticks in 60 s in Chromium: ${passes * ticksPerPass} in ${seconds.toFixed(3)} s`);
}

// The host sleeps on one timer, which it sets again at each waking. The autostart button lies at
// the foot of the front, and a tap there plays game after game.
async function tapAutostart(page, places) {
    const box = await page.locator('canvas').boundingBox();
    const scale = Math.min(box.width / places.width, box.height / places.height);
    const {x, y} = places.autostart;
    await page.touchscreen.tap(box.x + box.width / 2 + (x - places.width / 2) * scale,
                               box.y + box.height / 2 + (y - places.height / 2) * scale);
}

async function wakes(page, places) {
    await page.waitForFunction(() => localStorage.length > 0);
    await tapAutostart(page, places);
    const count = await page.evaluate(() => new Promise(resolve => {
                                          const plain = window.setTimeout;
                                          let wakings = 0;
                                          window.setTimeout = (handler, delay) => {
                                              if (String(handler).includes('#wake')) ++wakings;
                                              return plain(handler, delay);
                                          };
                                          plain(() => resolve(wakings), 60_000);
                                      }));
    console.log(
        `wakings in 60 s of play in Chromium: ${count} (${(count / 60).toFixed(1)} a second)`);
}

const [site, placesScript, ...sections] = process.argv.slice(2);
if (!placesScript) {
    console.error(
        'usage: node browser_ticks.mjs SITE_FOLDER PLACES ' +
        '[start|slow|sounds|cpu|wakes|ticks|firefox_start|firefox_cpu|webkit_start|webkit_cpu...]');
    process.exit(2);
}
const places = JSON.parse(execFileSync(process.execPath, [placesScript]));
const server = await startStandIn({site});
const address = pageAddresses(`127.0.0.1:${server.address().port}`).app;
const browser = await launchChromium();
for (const section of sections.length ? sections :
                                        ['start', 'slow', 'sounds', 'cpu', 'wakes', 'ticks']) {
    if (section === 'start') {
        await start(browser, address);
        continue;
    }
    if (section === 'slow') {
        await slow(browser, address, join(site, 'app'));
        continue;
    }
    if (section === 'sounds') {
        await sounds(browser, address, join(site, 'app'));
        continue;
    }
    if (section === 'cpu') {
        await cpu(address, places);
        continue;
    }
    const [engine, engineSection] = section.split('_');
    if (sizes[engine] && ['start', 'cpu'].includes(engineSection)) {
        const served = await startStandIn({site});
        serveWithScripts(served, site, [watchFirstPicture]);
        const app = pageAddresses(`127.0.0.1:${served.address().port}`).app;
        await (engineSection === 'start' ? engineStart(engine, app) :
                                           engineCpu(engine, app, places));
        served.close();
        continue;
    }
    const page = await browser.newPage(phone);
    await page.goto(address);
    await{wakes, ticks}[section](page, places);
    await page.close();
}
await browser.close();
server.close();
