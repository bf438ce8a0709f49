// Gives each test a stand-in server and a Chromium of its own, and a player's hands and eyes.

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {setTimeout as sleep} from 'node:timers/promises';

import {gameDataInMemory} from '../../hosts/browser/server/game_data.mjs';
import {pageAddresses, startStandIn} from '../../hosts/browser/server/stand_in.mjs';

import {launchChromium, phone} from './chromium.mjs';

const {TIRNO_SITE, TIRNO_FIXED_HOST, TIRNO_PLACES} = process.env;
const patience = 120_000;

export const site = TIRNO_SITE;
export const places = JSON.parse(execFileSync(process.execPath, [TIRNO_PLACES]));
export const recordWithBank = cents => `daten=${cents}${';'.repeat(18)}ok`;

// The sprites that the screen was last given, from the numbers that `eavesdrop` keeps.
export function spritesIn(numbers) {
    return Array.from({length: numbers.length / 4}, (_, i) => {
        const [image, x, y, opacity] = numbers.slice(4 * i, 4 * i + 4);
        return {image, x, y, opacity};
    });
}

// The bank's display among the sprites, in cents.
export function bankIn(sprites) {
    const {bankRow, firstDigit, lastDigit} = places;
    const inBank = ({image, y}) => y === bankRow && image >= firstDigit && image <= lastDigit;
    const digits = sprites.filter(inBank).sort((a, b) => a.x - b.x);
    return Number(digits.map(({image}) => (image - firstDigit) % 10).join(''));
}

// Where a place in the picture lies on the page, whose canvas has this box.
export function pointIn(box, {x, y}, {stretched = false} = {}) {
    let [across, down] = [box.width / places.width, box.height / places.height];
    if (!stretched) across = down = Math.min(across, down);
    return {
        x: box.x + box.width / 2 + (x - places.width / 2) * across,
        y: box.y + box.height / 2 + (y - places.height / 2) * down,
    };
}

// Waits until the probe gives something, and returns that.
export async function until(probe) {
    for (const end = Date.now() + patience; Date.now() < end; await sleep(25)) {
        const found = await probe();
        if (found) return found;
    }
    assert.fail(`waited in vain for ${probe}`);
}

// Runs in the page before its own scripts. A fixed seed makes every run play the same games. The
// page's modules can be imported by their names once its loader has them all, and the screen shows
// nothing before the machine has started, later. A page whose modules did not come says so itself.
export async function eavesdrop() {
    crypto.getRandomValues = bytes => bytes.fill(7);
    if (!location.pathname.endsWith('/')) return;
    await new Promise(resolve => document.addEventListener('DOMContentLoaded', resolve));
    if (!await window.pageFiles.modules.then(() => true, () => false)) return;
    const {Screen} = await import('screen.js');
    const {show} = Screen.prototype;
    Screen.prototype.show = function(numbers) {
        window.shown = [...numbers];
        show.call(this, numbers);
    };
}

// The most that a colour of the canvas differs from its sprites drawn at their exact places, each
// straight from its page with the fine filter where it shrinks by more than a quarter.
export async function faultOfScaling({width: across, height: down}) {
    const {border} = await import('picture_border.js');
    const lines = (await (await fetch('pictures.txt')).text()).trim().split('\n');
    const [[scale, pageCount], ...entries] = lines.map(line => line.split(' ').map(Number));
    const pages = await Promise.all(Array.from({length: pageCount}, async (_, i) => {
        return createImageBitmap(await (await fetch(`pictures-${i}.webp`)).blob());
    }));

    const canvas = document.querySelector('canvas');
    const {width, height} = canvas;
    const fitted = [
        Math.min(Math.trunc(height * across / down), width),
        Math.min(Math.trunc(width * down / across), height)
    ];
    const [left, top] = [(width - fitted[0]) >> 1, (height - fitted[1]) >> 1];
    const [perUnitAcross, perUnitDown] = [fitted[0] / across, fitted[1] / down];
    const context = new OffscreenCanvas(width, height).getContext('2d', {alpha: false});
    context.imageSmoothingQuality = perUnitAcross / scale < 0.75 ? 'high' : 'low';
    context.rect(left, top, ...fitted);
    context.clip();
    const shown = window.shown;
    for (let i = 0; i < shown.length; i += 4) {
        const [image, placeX, placeY, opacity] = shown.slice(i, i + 4);
        const [page, x, y, imageWidth, imageHeight, offsetX, offsetY] = entries[image];
        const [sourceWidth, sourceHeight] = [imageWidth + 2 * border, imageHeight + 2 * border];
        context.globalAlpha = opacity / 255;
        context.drawImage(pages[page], x - border, y - border, sourceWidth, sourceHeight,
                          left + (placeX + (offsetX - border) / scale) * perUnitAcross,
                          top + (placeY + (offsetY - border) / scale) * perUnitDown,
                          sourceWidth / scale * perUnitAcross, sourceHeight / scale * perUnitDown);
    }
    const drawn = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    const meant = context.getImageData(0, 0, width, height).data;
    return drawn.reduce((most, value, i) => Math.max(most, Math.abs(value - meant[i])), 0);
}

class Visit {
    loads = [];
    saves = [];
    errors = [];
    hostsAsked = new Set();
    answer = () => false;
    serve;  // the stand-in's own answer, which a test's `answer` may give later
    #timeHeld = false;

    async start({exchange = gameDataInMemory(), device = phone}) {
        const listen = variables => {
            const requests = variables.has('sending') ? this.saves : this.loads;
            requests.push(Object.fromEntries(variables));
            return exchange(variables);
        };
        this.server = await startStandIn({site, exchange: listen});
        // A test may answer a request itself, as a bad network would: `answer` returns whether it
        // has.
        [this.serve] = this.server.listeners('request');
        this.server.removeAllListeners('request');
        this.server.on('request', (request, response) => {
            if (!this.answer(request, response)) this.serve(request, response);
        });
        this.host = `127.0.0.1:${this.server.address().port}`;
        this.addresses = pageAddresses(this.host);

        // Whatever server web-fixed was built for, its requests arrive here, across origins.
        const {host, hostname, port} = new URL(`http://${TIRNO_FIXED_HOST}`);
        const detour = `MAP ${hostname}:${port || 80} ${this.host}`;
        this.fixedHost = host;
        this.browser = await launchChromium([`--host-resolver-rules=${detour}`]);
        this.context = await this.browser.newContext(device);
        this.page = await this.context.newPage();
        this.frame = this.page.mainFrame();
        this.devtools = await this.context.newCDPSession(this.page);
        this.#watch(this.page);
        await this.context.addInitScript(eavesdrop);
    }

    // Another tab of the same browser, which shares the first one's storage and locks.
    async openTab() {
        const tab = await this.context.newPage();
        this.#watch(tab);
        return tab;
    }

    #watch(tab) {
        tab.setDefaultTimeout(patience);
        tab.on('request', request => this.hostsAsked.add(new URL(request.url()).host));
        tab.on('pageerror', error => this.errors.push(error.message));
        tab.on('console', message => {
            if (message.type() === 'error') this.errors.push(message.text());
        });
    }

    async end() {
        await this.browser?.close();
        this.server?.close();
        this.server?.closeAllConnections();
    }

    // In the pages opened after this, time passes only by `page.clock.runFor` and `runUntil`.
    async holdTime() {
        await this.page.clock.install({time: 0});
        await this.page.clock.pauseAt(patience);
        this.#timeHeld = true;
    }

    runUntil(probe) {
        return until(async () => {
            if (this.#timeHeld) await this.page.clock.runFor(200);
            return probe();
        });
    }

    async sprites() {
        return spritesIn(await this.frame.evaluate(() => window.shown ?? []));
    }

    // Whether the windows, fully open, show these words. Spaces and line breaks are not compared.
    async reads(words) {
        const sprites = (await this.sprites()).filter(sprite => sprite.opacity === 255);
        const text = sprites.map(({image}) => places.glyphs[image - places.firstGlyph]).join('');
        return text.replaceAll(' ', '').includes(words.replaceAll(' ', ''));
    }

    // The bank's display, in cents.
    async bank() {
        return bankIn(await this.sprites());
    }

    // Where a place in the picture lies on the page.
    async onPage({x, y}, {stretched = false} = {}) {
        return pointIn(await this.frame.locator('canvas').boundingBox(), {x, y}, {stretched});
    }

    async tap(place, options) {
        const {x, y} = await this.onPage(place, options);
        await this.page.touchscreen.tap(x, y);
    }

    async click(place, options) {
        const {x, y} = await this.onPage(place, options);
        await this.page.mouse.click(x, y);
    }

    // Sends "touchStart", "touchMove" or "touchEnd" with one finger at each place.
    async touch(type, ...fingers) {
        const points = await Promise.all(fingers.map(finger => this.onPage(finger)));
        const touchPoints = points.map((point, id) => ({...point, id}));
        await this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
    }

    async openMenu() {
        await this.runUntil(() => this.bank());
        await this.tap(places.menu);
        await this.runUntil(() => this.reads('%'));
    }

    assertClean(hosts = [this.host]) {
        assert.deepEqual(this.errors, []);
        assert.deepEqual(this.hostsAsked, new Set(hosts));
    }
}

// Until the tab says that another tab plays, or `instead` holds.
export function waitsIn(tab, instead = () => false) {
    const says = text => /in einem anderen Tab/.test(text);
    return until(() => instead() || tab.innerText('body').then(says, () => false));
}

// When the tab's page began: one that reloads begins anew.
export function began(tab) {
    return tab.evaluate(() => performance.timeOrigin);
}

// The first of these tabs that shows the machine.
async function showsMachine(tabs) {
    for (const tab of tabs) {
        if (await tab.locator('canvas').count()) return tab;
    }
}

// Keeps a tab from answering while `meanwhile` runs: paused, as a phone's browser may pause a tab
// in the background, between two of its tasks and never within one, or busy with one long task
// until then.
export async function stall(v, tab, how, meanwhile) {
    if (how === 'busy') {
        let over = false;
        const {answer} = v;
        v.answer = (request, response) => {
            if (request.url !== '/busy') return answer(request, response);
            response.end(String(over));
            return true;
        };
        const busy = tab.evaluate(spin);
        await meanwhile();
        over = true;
        await busy;
        v.answer = answer;
        return;
    }
    const tools = await tab.context().newCDPSession(tab);
    await tools.send('Debugger.enable');
    const paused = new Promise(resolve => tools.once('Debugger.paused', resolve));
    await tab.evaluate(pauseInATaskOfItsOwn);
    await paused;
    await meanwhile();
    await tools.send('Debugger.resume');
    await tools.detach();
}

function pauseInATaskOfItsOwn() {
    setTimeout(() => {
        debugger;
    });
}

// A busy page sees nothing that another tab writes, but a synchronous request of its own lets it
// ask the test whether to go on, and lets nothing else of the page run meanwhile.
function spin() {
    for (let over = 'false'; over !== 'true';) {
        for (const end = performance.now() + 50; performance.now() < end;) {
            // Spins between the questions.
        }
        const request = new XMLHttpRequest();
        request.open('GET', '/busy', false);
        request.send();
        over = request.responseText;
    }
}

// Plays in a tab that `open` opens, opens `waiting` more tabs that wait for it, and keeps the
// playing tab from answering, as `stall` says, for longer than a waiting tab waits for an answer.
// `games(tab)` gives the games that each save of a tab carried. With locks the stalled tab keeps
// its turn and saves on. Without them the tab that has waited longest takes over and plays, and
// the stalled tab, once it runs again, saves nothing more and waits. Either way no other waiting
// tab starts afresh. Gives the tabs.
export async function stallWhileOthersWait(v, {open, games, how, waiting, locks}) {
    const play = async tab => {
        [v.page, v.frame] = [tab, tab.mainFrame()];
        await until(() => v.bank().catch(() => 0));
        await v.tap(places.autostart);
    };
    const first = await open(v.page);
    await play(first);
    await until(() => games(first).at(-1) > 0);
    const others = [];
    for (let i = 0; i < waiting; ++i) {
        others.push(await open(await v.openTab()));
        await waitsIn(others.at(-1));
    }

    const beganThen = await Promise.all(others.map(began));
    const firstSaved = games(first).length;
    let next;
    await stall(v, first, how, async () => {
        if (locks === 'locks') return sleep(7000);
        next = await until(() => showsMachine(others));
        await play(next);
    });
    if (locks === 'locks') {
        for (const tab of others) await waitsIn(tab);
        await until(() => games(first).length > firstSaved + 1);
        assert.deepEqual(others.flatMap(games), []);
    } else {
        await waitsIn(first, () => games(first).length > firstSaved);
        assert.equal(games(first).length, firstSaved, 'the stalled tab saved again');
        const most = Math.max(...games(first));
        await until(() => games(next).at(-1) > most);
        assert.equal(next, others[0], 'a tab that had waited less took over');
        assert.deepEqual(others.filter(tab => games(tab).length > 0), [next]);
    }
    for (const [i, tab] of others.entries()) {
        if (tab === next) continue;
        assert.equal(await began(tab), beganThen[i], 'a waiting tab started afresh');
    }
    return [first, ...others];
}

export async function visit(test, options = {}) {
    const it = new Visit();
    test.after(() => it.end());
    await it.start(options);
    return it;
}
