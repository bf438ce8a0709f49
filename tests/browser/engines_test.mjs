// The builds in one engine, which the command line names: chromium, firefox or webkit. Each starts,
// paints its front, plays, saves, has its games after a reload, takes turns in two tabs and decodes
// its sounds.

import assert from 'node:assert/strict';
import {once} from 'node:events';
import {readdirSync} from 'node:fs';
import {createConnection, createServer} from 'node:net';
import {networkInterfaces} from 'node:os';
import {join} from 'node:path';
import {describe, it} from 'node:test';

import {gameDataInMemory} from '../../hosts/browser/server/game_data.mjs';
import {pageAddresses, startStandIn} from '../../hosts/browser/server/stand_in.mjs';

import {desktop, launch, serveWithScripts, sizes} from './engines.mjs';
import {bankIn, eavesdrop, faultOfScaling, places, pointIn, site, spritesIn, until} from './rig.mjs';

const engine = process.argv[2];
if (!sizes[engine]) throw new Error(`usage: engines_test.mjs ${Object.keys(sizes).join('|')}`);
const phone = sizes[engine].phone;

// Keeps the page's errors where the test can read them in every engine.
function keepErrors() {
    window.pageErrors = [];
    addEventListener('error', event => window.pageErrors.push(String(event.message)));
    addEventListener('unhandledrejection', event => window.pageErrors.push(String(event.reason)));
    const {error} = console;
    console.error = (...words) => {
        window.pageErrors.push(words.join(' '));
        error.apply(console, words);
    };
}

// Keeps what the page heard of taps, for a tap that starts no game.
function keepTaps() {
    window.taps = [];
    for (const type of ['pointerdown', 'pointerup', 'pointercancel', 'blur']) {
        addEventListener(type, () => window.taps.push(type), true);
    }
}

// This computer's address on its network, from which a page is no secure context.
function otherAddress() {
    const addresses = Object.values(networkInterfaces()).flat();
    const found = addresses.find(({family, internal}) => family === 'IPv4' && !internal);
    assert.ok(found, 'this computer has no address but loopback');
    return found.address;
}

async function serve(t) {
    const saves = [];
    const exchange = gameDataInMemory();
    const server = await startStandIn({
        site,
        exchange: variables => {
            if (variables.has('sending')) saves.push(Object.fromEntries(variables));
            return exchange(variables);
        },
    });
    serveWithScripts(server, site, [keepErrors, keepTaps, eavesdrop]);
    // The stand-in listens on loopback only; this passes the other address's connections on.
    const relay = createServer(socket => {
        const onward = createConnection(server.address().port, '127.0.0.1');
        socket.pipe(onward).pipe(socket);
        const drop = () => {
            socket.destroy();
            onward.destroy();
        };
        socket.on('error', drop);
        onward.on('error', drop);
    });
    const other = otherAddress();
    await once(relay.listen(0, other), 'listening');
    t.after(() => {
        relay.close();
        server.close();
        server.closeAllConnections();
    });
    return {
        saves,
        local: pageAddresses(`127.0.0.1:${server.address().port}`),
        other: pageAddresses(`${other}:${relay.address().port}`),
    };
}

async function browser(t, size = phone) {
    const it = await launch(engine, size, {cpuCanvas: true});
    t.after(() => it.close());
    return it;
}

// The machine's screen, as the page has it.
function screenOf(tab) {
    return tab.evaluate(() => {
        const canvas = document.querySelector('canvas');
        const {x, y, width, height} = canvas?.getBoundingClientRect() ?? {};
        return {
            machine: Boolean(canvas),
            box: {x, y, width, height},
            shown: window.shown ?? [],
            text: document.body.innerText,
            errors: window.pageErrors,
            size: [innerWidth, innerHeight],
            locks: Boolean(navigator.locks),
            hidden: document.hidden,
            taps: window.taps,
        };
    });
}

// A tab that begins anew, as one that takes its turn without locks does, answers nothing for a
// moment.
const bankOf = tab => screenOf(tab).then(({shown}) => bankIn(spritesIn(shown)), () => 0);

// Waits until `probe` finds what it looks for in the page's screen. One that never comes says what
// `report` makes of the screen last read, or that the page did not answer, and why.
async function untilOnScreen(tab, probe, report) {
    let last = {};
    try {
        return await until(async () => {
            last = await screenOf(tab).catch(error => ({errors: [], failed: String(error)}));
            return probe(last);
        });
    } catch (error) {
        error.message += `; ${report(last)}`;
        throw error;
    }
}

// Waits for the machine's bank, and fails at once on an error of the page. One that never comes
// says what the page last showed, and whether it was hidden.
function started(b, tab) {
    return untilOnScreen(
        tab,
        screen => {
            assert.deepEqual([...b.errors, ...screen.errors], []);
            return screen.shown && bankIn(spritesIn(screen.shown));
        },
        ({text, hidden, machine, failed}) =>
            `the page last read ${JSON.stringify({text, hidden, machine, failed})}`);
}

// Waits, after a tap on AUTOSTART, until `played` finds the game that it starts. One that never
// comes says whether the page heard the tap, and when the machine last changed its screen.
function playedAfterTap(tab, played) {
    let [shown, changed] = [undefined, Date.now()];
    return untilOnScreen(
        tab,
        screen => {
            if (!screen.failed && String(screen.shown) !== shown) {
                [shown, changed] = [String(screen.shown), Date.now()];
            }
            return played();
        },
        ({taps, hidden, text, failed}) =>
            `the page heard ${JSON.stringify({taps, hidden, text, failed})}, and its screen ` +
            `last changed ${Date.now() - changed} ms before`);
}

// Waits until the canvas shows the machine's front as the screen was handed it, painted anew once
// the pictures are cut out. Each engine filters a little differently. A try whose pictures could
// not be read is tried again.
async function painted(tab) {
    let fault;
    try {
        await until(async () => {
            fault = await tab.evaluate(faultOfScaling, places).catch(String);
            return fault <= 32;
        });
    } catch (error) {
        error.message += `; the canvas was last off by ${fault}`;
        throw error;
    }
}

async function tap(tab, place) {
    const {box} = await screenOf(tab);
    await tab.tap(pointIn(box, place));
}

async function waitsForTurn(tab) {
    await until(async () => /in einem anderen Tab/.test((await screenOf(tab)).text));
}

async function assertClean(b, ...tabs) {
    for (const tab of tabs) assert.deepEqual((await screenOf(tab)).errors, []);
    assert.deepEqual(b.errors, []);
}

// The newest record of game data, where each build keeps it: in the storage of the page's origin,
// or on the server. The app keeps 47.11 more than the bank shows.
const builds = {
    app: {
        newest: async tab => {
            const stored = await tab.evaluate(() => localStorage.getItem('tirno'));
            if (!stored) return undefined;
            const record = Object.fromEntries(stored.split('\n').map(line => line.split('=')));
            return {games: Number(record.spiele), bank: Number(record.coins) - 4711};
        },
    },
    web: {
        newest: async (tab, server) => {
            const save = server.saves.at(-1);
            return save && {games: Number(save.d1), bank: Number(save.coins)};
        },
    },
};

describe(`the builds in ${engine}`, {concurrency: 2}, () => {
    for (const [build, {newest}] of Object.entries(builds)) {
        it(`starts ${build}, and paints its front, at a phone's size and at 1920x1080`, async t => {
            const server = await serve(t);
            for (const size of [phone, desktop]) {
                const b = await browser(t, size);
                const tab = await b.open(server.local[build]);
                await started(b, tab);
                assert.deepEqual((await screenOf(tab)).size, [size.width, size.height]);
                await painted(tab);
                await assertClean(b, tab);
                await b.close();
            }
        });

        // Autostart is a switch, which a reload sets off.
        it(`plays ${build}, and has its games after a reload`, async t => {
            const server = await serve(t);
            const b = await browser(t);
            const tab = await b.open(server.local[build]);
            await started(b, tab);
            await tap(tab, places.autostart);
            await playedAfterTap(tab, async () => (await newest(tab, server))?.games > 0);

            const before = await newest(tab, server);
            await tab.reload();
            const bank = await until(async () => {
                const record = await newest(tab, server).catch(() => before);
                assert.ok(record.games >= before.games, 'the reload lost games');
                return bankOf(tab);
            });
            assert.equal(bank, (await newest(tab, server)).bank);
            await tap(tab, places.autostart);
            await playedAfterTap(tab, async () => {
                const record = await newest(tab, server);
                assert.ok(record.games >= before.games, 'a game went back');
                return record.games > before.games;
            });
            await assertClean(b, tab);
        });

        // A page on this computer's other address has no locks, and the tabs agree on a channel.
        for (const locks of ['locks', 'no locks']) {
            it(`takes turns in two tabs of ${build} with ${locks}`, async t => {
                const server = await serve(t);
                const address = (locks === 'locks' ? server.local : server.other)[build];
                const b = await browser(t);
                const first = await b.open(address);
                assert.equal((await screenOf(first)).locks, locks === 'locks');
                await started(b, first);
                await tap(first, places.autostart);
                await playedAfterTap(first, async () => (await newest(first, server))?.games > 0);

                const second = await b.open(address);
                await waitsForTurn(second);
                const gamesThen = (await newest(first, server)).games;
                await until(async () => (await newest(first, server)).games > gamesThen);
                assert.equal((await screenOf(second)).machine, false,
                             'the second tab shows the machine');

                await assertClean(b, first);
                await first.close();
                const last = await until(() => newest(second, server).catch(() => undefined));
                assert.equal(await started(b, second), last.bank);
                assert.ok((await newest(second, server)).games >= last.games);
                await assertClean(b, second);
            });
        }
    }

    // As the page's speaker does it, without a device.
    it('fetches and decodes every sound', async t => {
        const server = await serve(t);
        const b = await browser(t);
        const tab = await b.open(server.local.app);
        await started(b, tab);
        const names = readdirSync(join(site, 'app', 'sounds'));
        const lengths = await tab.evaluate(async names => {
            const decoder = new OfflineAudioContext(1, 1, 44100);
            const decode = async name => {
                const bytes = await window.pageFiles.fetchFile(`sounds/${name}`, 'arrayBuffer');
                return (await decoder.decodeAudioData(bytes)).length;
            };
            return Promise.all(names.map(decode));
        }, names);
        assert.equal(lengths.length, names.length);
        assert.ok(lengths.every(length => length > 1000), String(lengths));
        await assertClean(b, tab);
    });
});
