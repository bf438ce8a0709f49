// One way to drive a page in each of the three engines: Chromium through Playwright, Firefox
// through WebDriver BiDi and WebKit's MiniBrowser through classic WebDriver. A tab opens a page at
// a size, runs a function in it, taps at a point of the page, reloads and closes; the browser opens
// more tabs, which share the first one's storage and locks. Each tab is a window of its own, shown
// beside the others, as in a browser of the desktop.

import {spawn} from 'node:child_process';
import {existsSync, readdirSync} from 'node:fs';
import {delimiter, join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import puppeteer from 'puppeteer-core';
import {Capabilities, WebDriver} from 'selenium-webdriver';
import http from 'selenium-webdriver/http/index.js';
import portprober from 'selenium-webdriver/net/portprober.js';
import remote from 'selenium-webdriver/remote/index.js';

import {siteFile} from '../../hosts/browser/server/site.mjs';

import {launchChromium, phone as chromiumPhone} from './chromium.mjs';

// The first of these programs that is there.
function program(names, folders = process.env.PATH.split(delimiter)) {
    const found = folders.flatMap(folder => names.map(name => join(folder, name))).find(existsSync);
    if (!found) throw new Error(`there is no ${names.join(' or ')} in ${folders.join(delimiter)}`);
    return found;
}

// Asks `probe` until it answers true, for a minute at most.
async function until(probe, what) {
    for (const end = Date.now() + 60_000; !(await probe()); await sleep(25)) {
        if (Date.now() > end) throw new Error(`waited a minute in vain for ${what}`);
    }
}

// Not every engine runs a script of the driver's before the page's own, so the stand-in serves
// each page of the site with these scripts at the head, which run before anything else of it.
export function serveWithScripts(server, site, scripts) {
    const [plain] = server.listeners('request');
    const ahead = scripts.map(script => `<script>(${script})();</script>`).join('');
    server.removeAllListeners('request');
    server.on('request', async (request, response) => {
        const {pathname} = new URL(request.url, 'http://stand-in');
        if (!pathname.endsWith('/')) return plain(request, response);
        const file = await siteFile(site, pathname);
        if (!file) return response.writeHead(404).end();
        const page = String(file.body).replace('<head>', `<head>\n${ahead}`);
        response.writeHead(200, {'Content-Type': file.type, 'Cache-Control': 'no-store'}).end(page);
    });
}

// A phone's screen, or the narrowest that the engine makes. The desktop's is 1920x1080.
export const sizes = {
    chromium: {phone: {width: 390, height: 664}},
    firefox: {phone: {width: 390, height: 664}},
    webkit: {phone: {width: 447, height: 664}},
};
export const desktop = {
    width: 1920,
    height: 1080
};

// Runs `script(argument)` in the page and gives its result; the script may be async, and a
// function's declaration as well as an expression.
const runner = `const done = arguments[arguments.length - 1];
    Promise.resolve().then(() => (0, eval)('(' + arguments[0] + ')')(arguments[1]))
        .then(value => done({value}), error => done({error: String(error) + ' ' + error?.stack}));`;

class ChromiumBrowser {
    static async launch(size) {
        const browser = await launchChromium();
        const device = size === desktop ? {viewport: desktop} : chromiumPhone;
        return new ChromiumBrowser(browser, await browser.newContext(device), size !== desktop);
    }

    errors = [];

    constructor(browser, context, touch) {
        [this.browser, this.context, this.touch] = [browser, context, touch];
    }

    async open(address) {
        const page = await this.context.newPage();
        page.on('pageerror', error => this.errors.push(error.message));
        await page.goto(address);
        const tab = {
            evaluate: (script, argument) => page.evaluate(script, argument),
            tap: ({x, y}) => this.touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y),
            reload: () => page.reload(),
            close: () => page.close(),
        };
        return tab;
    }

    close() {
        return this.browser.close();
    }
}

class FirefoxBrowser {
    static async launch(size) {
        const browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: program(['firefox-esr', 'firefox']),
            headless: true,
        });
        return new FirefoxBrowser(browser, size);
    }

    errors = [];

    constructor(browser, size) {
        [this.browser, this.size] = [browser, size];
    }

    // Each page has a window of its own, so that none is hidden behind another.
    async open(address) {
        const page = await this.browser.newPage({type: 'window'});
        page.on('pageerror', error => this.errors.push(error.message));
        const touch = this.size !== desktop;
        await page.setViewport({...this.size, deviceScaleFactor: touch ? 3 : 1, hasTouch: touch});
        await page.goto(address);
        return {
            evaluate: (script, argument) => page.evaluate(script, argument),
            tap: ({x, y}) => touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y),
            reload: () => page.reload(),
            close: () => page.close(),
        };
    }

    close() {
        return this.browser.close();
    }
}

// MiniBrowser draws on an X display of its own, which this starts, as it starts the WebDriver. A
// classic WebDriver session has one current window, so each tab's commands switch to it first, one
// command at a time.
class WebKitBrowser {
    static async launch(size, {cpuCanvas}) {
        const display = spawn(
            'Xvfb',
            ['-displayfd', '3', '-screen', '0', '2560x1600x24', '-nolisten', 'tcp', '-noreset'],
            {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
        const number = await new Promise((resolve, reject) => {
            display.stdio[3].once('data', data => resolve(String(data).trim()));
            display.once('error', reject);
            display.once('exit', () => reject(new Error('Xvfb has ended')));
        });
        const port = await portprober.findFreePort();
        const driver = new remote.DriverService(program(['WebKitWebDriver']), {
            port,
            hostname: '127.0.0.1',
            loopback: true,
            args: [`--port=${port}`],
            env: {...process.env, DISPLAY: `:${number}`},
        });
        const url = await driver.start();
        const folders =
            readdirSync('/usr/lib').map(name => join('/usr/lib', name, 'webkit2gtk-4.1'));
        const capabilities = new Capabilities({
            'browserName': 'MiniBrowser',
            'webkitgtk:browserOptions': {
                binary:
                    program(['MiniBrowser'], [...process.env.PATH.split(delimiter), ...folders]),
                args: [
                    '--automation', ...(cpuCanvas ? ['--enable-2d-canvas-acceleration=false'] : [])
                ],
            },
        });
        const session = await WebDriver.createSession(new http.Executor(new http.HttpClient(url)),
                                                      capabilities);
        return new WebKitBrowser(session, size, [display, driver]);
    }

    errors = [];
    #queue = Promise.resolve();
    #first = true;

    constructor(session, size, helpers) {
        [this.session, this.size, this.helpers] = [session, size, helpers];
    }

    // Runs `command` once the commands before it are done, with the tab's window current.
    #inTurn(handle, command) {
        const run = this.#queue.then(async () => {
            if (handle) await this.session.switchTo().window(handle);
            return command();
        });
        this.#queue = run.catch(() => {});
        return run;
    }

    async open(address) {
        const handle = await this.#inTurn(null, async () => {
            if (!this.#first) await this.session.switchTo().newWindow('window');
            this.#first = false;
            await this.#fit();
            return this.session.getWindowHandle();
        });
        const inTurn = command => this.#inTurn(handle, command);
        await inTurn(() => this.session.get(address));
        return {
            evaluate: (script, argument) => inTurn(async () => {
                const {value, error} =
                    await this.session.executeAsyncScript(runner, String(script), argument);
                if (error) throw new Error(error);
                return value;
            }),
            tap: ({x, y}) => inTurn(() => {
                const at = {x: Math.round(x), y: Math.round(y), origin: 'viewport'};
                return this.session.actions().move(at).press().release().perform();
            }),
            reload: () => inTurn(() => this.session.navigate().refresh()),
            close: () => inTurn(() => this.session.close()),
        };
    }

    // The window's inside takes the size; its frame and bars take what is left over. The page
    // learns of its window's new size a while after the window has it, later on a busy machine.
    async #fit() {
        const window = this.session.manage().window();
        const {width, height} = this.size;
        const inside = () => this.session.executeScript('return [innerWidth, innerHeight]');
        const {width: wide, height: high} = await window.getRect();
        if (wide !== width || high !== height) {
            const before = String(await inside());
            await window.setRect(this.size);
            await until(async () => String(await inside()) !== before,
                        'the page to hear of its size');
        }
        const [innerWidth, innerHeight] = await inside();
        await window.setRect({width: 2 * width - innerWidth, height: 2 * height - innerHeight});
        await until(async () => String(await inside()) === String([width, height]),
                    `a page of ${width}x${height}`);
    }

    async close() {
        await this.session.quit().catch(() => {});
        await this.helpers[1].kill();
        this.helpers[0].kill();
    }
}

const backends = {
    chromium: ChromiumBrowser,
    firefox: FirefoxBrowser,
    webkit: WebKitBrowser
};

// A browser of the engine whose windows have this size, phone or desktop. With `cpuCanvas` it
// paints its canvases without a graphics card, as the tests' Chromium, which runs without its own,
// does: this computer has none, and WebKit's canvas on the software stand-in for one aborted its
// page now and then as play began on a busy machine.
export async function launch(engine, size, {cpuCanvas = false} = {}) {
    const browser = await backends[engine].launch(size, {cpuCanvas});
    const close = browser.close.bind(browser);
    let closed;
    browser.close = () => closed ??= close();
    return browser;
}
