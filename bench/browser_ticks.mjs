// Times the app in Chromium: node bench/browser_ticks.mjs SITE_FOLDER PLACES [SECTION...], where
// PLACES is the web build's browser_places.js. It needs the packages that a web build with its
// tests installs. The sections are `start`, the first picture of five loads, `wakes`, the host's
// wakings in a minute of play, and `ticks`, the ticks of a minute.

import {execFileSync} from 'node:child_process';

import {pageAddresses, startStandIn} from '../hosts/browser/server/stand_in.mjs';
import {launchChromium, phone} from '../tests/browser/chromium.mjs';

const ticksPerPass = 6;  // steps 30-35

// Runs in the page before its scripts. At each frame it looks whether the middle row of the
// canvas is still black, and keeps the time of the first frame at which it is not.
function watchFirstPicture() {
    window.firstPicture = new Promise(resolve => {
        const look = () => {
            const canvas = document.querySelector('canvas');
            if (canvas?.height > 0) {
                const {data} =
                    canvas.getContext('2d').getImageData(0, canvas.height >> 1, canvas.width, 1);
                const lit = data.filter((value, i) => i % 4 !== 3 && value > 0).length;
                if (lit > canvas.width / 4) return resolve(performance.now());
            }
            requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    });
}

// Times from the moment the page is asked for, in a fresh context each time, so nothing is cached.
async function start(browser, address) {
    const times = [];
    for (let run = 0; run < 5; ++run) {
        const context = await browser.newContext(phone);
        await context.addInitScript(watchFirstPicture);
        const page = await context.newPage();
        await page.goto(address);
        times.push(await page.evaluate(() => window.firstPicture));
        await context.close();
    }
    times.sort((a, b) => a - b);
    const ms = time => time.toFixed(0);
    console.log(`browser page to first picture: median ${ms(times[2])} ms, ` +
                `${ms(times[0])}-${ms(times[4])} ms (at most 300)`);
}

// Runs in the page, from one pass to the pass nearest to a minute later.
async function countPasses() {
    const {Store} = await import('./store.js');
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
async function wakes(page, places) {
    await page.waitForFunction(() => localStorage.length > 0);
    const box = await page.locator('canvas').boundingBox();
    const scale = Math.min(box.width / places.width, box.height / places.height);
    const {x, y} = places.autostart;
    await page.touchscreen.tap(box.x + box.width / 2 + (x - places.width / 2) * scale,
                               box.y + box.height / 2 + (y - places.height / 2) * scale);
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
    console.error('usage: node browser_ticks.mjs SITE_FOLDER PLACES [start|wakes|ticks...]');
    process.exit(2);
}
const places = JSON.parse(execFileSync(process.execPath, [placesScript]));
const server = await startStandIn({site});
const address = pageAddresses(`127.0.0.1:${server.address().port}`).app;
const browser = await launchChromium();
for (const section of sections.length ? sections : ['start', 'wakes', 'ticks']) {
    if (section === 'start') {
        await start(browser, address);
        continue;
    }
    const page = await browser.newPage(phone);
    await page.goto(address);
    await{wakes, ticks}[section](page, places);
    await page.close();
}
await browser.close();
server.close();
