// Counts the app's ticks for a minute in Chromium: node bench/browser_ticks.mjs SITE_FOLDER. It
// needs the packages that a web build with its tests installs.
//
// An idle machine hands its record to the store once in each pass of its main loop, so the passes
// can be counted from outside.

import {pageAddresses, startStandIn} from '../hosts/browser/server/stand_in.mjs';
import {launchChromium, phone} from '../tests/browser/chromium.mjs';

const ticksPerPass = 6;  // steps 30-35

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

const [site] = process.argv.slice(2);
if (!site) {
    console.error('usage: node browser_ticks.mjs SITE_FOLDER');
    process.exit(2);
}
const server = await startStandIn({site});
const browser = await launchChromium();
const page = await browser.newPage(phone);
await page.goto(pageAddresses(`127.0.0.1:${server.address().port}`).app);
await page.waitForFunction(() => localStorage.length > 0);
const {passes, seconds} = await page.evaluate(countPasses);
console.log(`${passes * ticksPerPass} ticks in ${seconds.toFixed(3)} s`);
await browser.close();
server.close();
