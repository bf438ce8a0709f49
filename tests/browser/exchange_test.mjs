// The two web builds against game-data servers that are good, slow, mute and down.

import assert from 'node:assert/strict';
import {once} from 'node:events';
import {createServer} from 'node:http';
import {describe, it} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';

import {gameDataInMemory} from '../../hosts/browser/server/game_data.mjs';

import {places, recordWithBank, stallWhileOthersWait, until, visit, waitsIn} from './rig.mjs';

const unreachable = 'Error = Server nicht erreichbar!';

// The values differ from one another, so a field in the wrong place shows.
const customer = {
    kundenid: 'Jörg & <b>=1',
    coins: '4250',
    d1: '17',
    d2: '6',
    d3: '45',
    d4: '80',
    d5: '360',
    d6: 'V1.02',
    d7: '0',
    d8: '2',
    d9: '3',
    d10: '4',
    d11: '801',
    d12: '902',
    d13: '1',
    sending: 'ok',
};

// A game-data server that redirects the requests that `sendsOn` picks to the same path on `host`,
// and answers each of the others with a good record.
async function redirecting(t, host, sendsOn) {
    const server = createServer((request, response) => {
        const {searchParams} = new URL(request.url, 'http://redirecting');
        response.setHeader('Access-Control-Allow-Origin', '*');
        if (!sendsOn(searchParams)) return response.end(recordWithBank(1500));
        response.writeHead(302, {Location: `http://${host}${request.url}`}).end();
        redirected.push(Object.fromEntries(searchParams));
    });
    const redirected = [];
    await once(server.listen(0, '127.0.0.1'), 'listening');
    t.after(() => {
        server.close();
        server.closeAllConnections();
    });
    return {host: `127.0.0.1:${server.address().port}`, redirected};
}

function hide(page, hidden) {
    return page.evaluate(value => {
        Object.defineProperty(document, 'hidden', {value, configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
}

describe('the exchange', {concurrency: 3}, () => {
    it('gives up on a server that never confirms, after 41 requests', async t => {
        const v = await visit(t, {exchange: () => 'daten='});
        await v.page.goto(v.addresses.web);
        await until(() => v.reads('Das Laden der Spieldaten ist leider fehlgeschlagen.'));
        await until(() => v.loads.length >= 41);
        assert.equal(v.loads.length, 41);
        assert.equal(v.loads[0].kundenid, '7777');
        assert.deepEqual(v.saves, []);
    });

    // On slow 3G the browser's few connections to the site's host are shared with the game data's
    // requests, and a load that waits behind other files for a connection goes unanswered.
    it('starts on a slow link to a server that is the site\'s own host', async t => {
        const v = await visit(t);
        await v.devtools.send('Network.enable');
        await v.devtools.send('Network.emulateNetworkConditions', {
            offline: false,
            latency: 2000,
            downloadThroughput: 400_000 / 8,
            uploadThroughput: 400_000 / 8,
        });
        assert.equal(new URL(v.addresses.web).searchParams.get('hostname'), v.host);
        await v.page.goto(v.addresses.web);
        const failed = 'Das Laden der Spieldaten ist leider fehlgeschlagen.';
        await until(async () => v.saves.length > 0 || await v.reads(failed));
        assert.ok(!await v.reads(failed), `halted after ${v.loads.length} loads`);
        assert.ok(v.loads.length < 41, `${v.loads.length} loads`);
        v.assertClean();
    });

    for (const build of ['web', 'web-fixed']) {
        it(`loads, plays, saves and loads again in ${build}`, async t => {
            const exchange = gameDataInMemory();
            exchange(new URLSearchParams(customer));
            const v = await visit(t, {exchange});
            const address = new URL(v.addresses[build]);
            address.searchParams.set('kundenid', customer.kundenid);

            await v.page.goto(address.href);
            assert.deepEqual(await until(() => v.saves[0]), customer);
            await v.tap(places.autostart);
            await until(() => v.saves.some(save => Number(save.d1) > Number(customer.d1)));

            const loadsBefore = v.loads.length;
            await v.page.reload();
            await until(() => v.loads.length > loadsBefore);
            const played = v.saves.splice(0).at(-1);
            assert.deepEqual(await until(() => v.saves[0]), played);
            assert.equal(await v.bank(), Number(played.coins));
            assert.equal(await v.page.evaluate(() => localStorage.length), 0);
            v.assertClean(build === 'web' ? [v.host] : [v.host, v.fixedHost]);
        });
    }

    // Two tabs of one customer would each save over the other's games, whichever spelling of the
    // server they name. The browser's locks keep them apart; without locks the tabs of an origin
    // agree among themselves.
    for (const locks of ['locks', 'no locks']) {
        it(`plays a customer in one tab at a time, by any link, with ${locks}`, async t => {
            const v = await visit(t);
            if (locks === 'no locks') {
                await v.context.addInitScript(() => delete Navigator.prototype.locks);
            }
            const address = (customer, path = '/web/', server = v.host) =>
                `http://${v.host}${path}?hostname=${server}&kundenid=${customer}`;
            const gamesOf = customer =>
                v.saves.filter(save => save.kundenid === customer).map(save => Number(save.d1));
            const first = v.page;
            await first.goto(address('42'));
            await until(() => v.saves.length > 0);
            await v.tap(places.autostart);
            await until(() => gamesOf('42').at(-1) > 0);

            const second = await v.openTab();
            // The page cannot tell that another spelling names the same server.
            const port = v.host.split(':')[1];
            await second.goto(address('42', '/web//', `127.1:0${port}`));
            await waitsIn(second);
            const other = await v.openTab();
            await other.goto(address('43'));
            await until(() => gamesOf('43').length > 0);
            const gamesThen = gamesOf('42').at(-1);
            await until(() => gamesOf('42').at(-1) > gamesThen);
            assert.equal(await second.locator('canvas').count(), 0);

            // The waiting tab takes over and asks for the game data, perhaps before the close has
            // returned and before its digits show what came. Without locks it starts afresh, and
            // its page is gone for a moment.
            const loadsOf42 = () => v.loads.filter(load => load.kundenid === '42').length;
            const loadsThen = loadsOf42();
            await first.close();
            v.frame = second.mainFrame();
            await until(() => loadsOf42() > loadsThen);
            await until(() => v.bank().catch(() => 0));
            const saves = gamesOf('42').length;
            await until(() => gamesOf('42').length > saves);
            const games = gamesOf('42');
            assert.ok(games.every((count, i) => i === 0 || count >= games[i - 1]), String(games));
            v.assertClean();
        });
    }

    // A tab that could not answer for a while finds, before it saves again, that a waiting tab
    // took over without locks, and lets the server keep that one's games. With locks it keeps its
    // turn.
    for (const locks of ['locks', 'no locks']) {
        for (const [how, waiting] of [['paused', 1], ['paused', 4], ['busy', 1], ['busy', 4]]) {
            const title = `after the playing tab was ${how}, with ${waiting} waiting and ${locks}`;
            it(`saves from one tab ${title}`, async t => {
                const v = await visit(t);
                if (locks === 'no locks') {
                    await v.context.addInitScript(() => delete Navigator.prototype.locks);
                }
                // The games that each save of a tab carried.
                const saved = new Map();
                const games = tab => saved.get(tab) ?? [];
                const open = async tab => {
                    tab.on('request', request => {
                        const variables = new URL(request.url()).searchParams;
                        if (!variables.has('sending')) return;
                        saved.set(tab, [...games(tab), Number(variables.get('d1'))]);
                    });
                    await tab.goto(v.addresses.web);
                    return tab;
                };
                await stallWhileOthersWait(v, {open, games, how, waiting, locks});
                const stored = v.saves.map(save => Number(save.d1));
                assert.ok(stored.every((count, i) => i === 0 || count >= stored[i - 1]),
                          String(stored));
                v.assertClean();
            });
        }
    }

    // The first load is still open when another confirms the data. Whether the page has aborted it
    // since or lets its late reply through, the data stay as they were confirmed.
    it('ignores a reply that comes late', async t => {
        let answerLate;
        const late = new Promise(resolve => answerLate = resolve);
        const v =
            await visit(t, {exchange: () => v.loads.length === 1 ? late : recordWithBank(1500)});
        const first = v.page.waitForEvent('request', request => request.url().includes('.php'));
        await v.page.goto(v.addresses.web);
        await until(() => v.saves.length > 0);

        answerLate(recordWithBank(9990));
        await (await first).response();
        const saves = v.saves.length;
        assert.equal((await until(() => v.saves[saves + 1])).coins, '1500');
        v.assertClean();
    });

    // The loading loop leaves each load open while it asks again, and a server whose replies take
    // 5-20 s has some twenty of them open when the data come. The browser's six connections to it
    // must then be free for the saves, so that a tab closed 20 s into play keeps every game that
    // it saved five seconds before, with the game data on the site's host or on another.
    for (const build of ['web', 'web-fixed']) {
        it(`keeps the games saved before a close from a slow server in ${build}`, async t => {
            const exchange = gameDataInMemory();
            let replies = 0;
            const slow = variables => {
                const body = exchange(variables);
                const seconds = 20 - (replies++ * 11) % 16;
                return sleep(seconds * 1000, body, {ref: false});
            };
            const v = await visit(t, {exchange: slow});
            // When the tab sent each save, perhaps to wait for a connection, and its games.
            const sent = [];
            v.page.on('request', request => {
                const variables = new URL(request.url()).searchParams;
                if (!variables.has('sending')) return;
                sent.push({at: Date.now(), games: Number(variables.get('d1'))});
            });
            await v.page.goto(v.addresses[build]);
            await until(() => sent.length > 0);
            await v.tap(places.autostart);
            const play = Date.now();
            const savedBefore = end => sent.filter(save => save.at <= end - 5000);
            await until(() => Date.now() - play >= 20_000 &&
                            savedBefore(Date.now()).some(save => save.games > 0));
            const closed = Date.now();
            await v.page.close();
            const games = Math.max(...savedBefore(closed).map(save => save.games));
            await until(() => v.saves.some(save => Number(save.d1) >= games));
            assert.deepEqual(v.errors, []);
        });
    }

    // The browser's six connections to the site's host are shared by the sounds and the game
    // data. Sounds that are taken and never answered, as a server that has hung on them, keep
    // their connections until the page gives up on them, and a save must not wait for that.
    it('saves at once while every sound hangs, from a server that is the site\'s own host',
       async t => {
           const v = await visit(t);
           let soundsAsked = 0;
           v.answer = request => request.url.includes('/sounds/') && ++soundsAsked > 0;
           // How many saves had not reached the server as the page asked for each, which itself
           // may have reached it before the browser tells of it.
           let asked = 0;
           const open = [];
           v.page.on('request', request => {
               if (!new URL(request.url()).searchParams.has('sending')) return;
               open.push(Math.max(asked++ - v.saves.length, 0));
           });
           await v.page.goto(v.addresses.web);
           await until(() => soundsAsked > 0);
           const savesThen = asked;
           await until(() => asked >= savesThen + 4);
           assert.deepEqual(open, Array(asked).fill(0));
           v.assertClean();
       });

    it('says so if the server is down, reports an error, or is no host', async t => {
        const v = await visit(t, {exchange: () => Promise.reject(new Error('out of order'))});
        const open = async query => {
            await v.page.goto(`http://${v.host}/web/${query}`);
            await until(() => v.reads(unreachable));
        };
        await open('');
        await open(`?hostname=${v.host}/tirno/tirno.php%3F`);
        await open(`?hostname=somebody@${v.host}`);
        assert.deepEqual(v.loads, []);
        v.assertClean();

        await open(`?hostname=${v.host}`);
        assert.notDeepEqual(v.loads, []);
        await open('?hostname=127.0.0.1:2');
        assert.deepEqual(v.saves, []);
    });

    it('takes a redirect on a load or a save for a network error', async t => {
        const v = await visit(t);
        const open = async server => {
            await v.page.goto(`http://${v.host}/web/?hostname=${server.host}`);
            return server;
        };
        await open(await redirecting(t, v.host, () => true));
        await until(() => v.reads(unreachable));
        assert.deepEqual(v.loads, []);

        const saving = await open(await redirecting(t, v.host, request => request.has('sending')));
        await until(() => saving.redirected.length >= 2);
        assert.equal(await v.bank(), 1500);
        assert.deepEqual([v.loads, v.saves], [[], []]);
    });

    it('rests while hidden but goes on saving, and ends for good at the exit', async t => {
        const v = await visit(t);
        const {page} = v;
        const setHidden = hidden => hide(page, hidden);
        await v.holdTime();
        await page.goto(v.addresses.web);
        await v.runUntil(() => v.saves.length > 0);

        await v.tap(places.autostart);
        await setHidden(true);
        const saves = v.saves.length;
        await page.clock.runFor(15_000);
        await until(() => v.saves.length >= saves + 3);
        assert.ok(v.saves.every(save => save.d1 === '0'));
        await setHidden(false);
        await v.runUntil(() => v.saves.at(-1).d1 !== '0');

        await v.openMenu();
        await v.tap(places.exit);
        await page.locator('canvas').waitFor({state: 'detached'});
        await page.evaluate(() => window.fetch = () => console.error('a request after the exit'));
        await setHidden(false);
        await page.clock.runFor(15_000);
        assert.match(await page.innerText('body'), /^tirno wurde beendet/);
        v.assertClean();
    });

    // A tab that rests while hidden runs all the same, as its own watch tells it, so it does not
    // take the rest for a pause in which a waiting tab may have taken over: shown again at any
    // moment, it draws at once.
    it('draws at once when shown after resting hidden, with no locks', async t => {
        const v = await visit(t);
        await v.context.addInitScript(() => delete Navigator.prototype.locks);
        const {page} = v;
        await v.holdTime();
        await page.goto(v.addresses.web);
        await v.runUntil(() => v.saves.length > 0);
        for (const rest of [10_000, 6_500, 4_000]) {
            await hide(page, true);
            await page.clock.runFor(rest);
            await page.evaluate(() => delete window.shown);
            await hide(page, false);
            await page.clock.runFor(1000);
            assert.ok(await page.evaluate(() => window.shown), `drew nothing after ${rest} ms`);
        }
        v.assertClean();
    });

    it('sleeps while hidden before its save has started', async t => {
        let answer;
        const reply = new Promise(resolve => answer = resolve);
        const v = await visit(t, {exchange: () => reply});
        const {page} = v;
        await v.holdTime();
        await page.goto(v.addresses.web);
        await v.runUntil(() => v.loads.length > 0);

        await page.evaluate(() => {
            const plain = window.setTimeout;
            window.timeouts = 0;
            window.setTimeout = (handler, delay) => {
                ++window.timeouts;
                return plain(handler, delay);
            };
        });
        await hide(page, true);
        await page.clock.runFor(10_000);
        assert.equal(await page.evaluate(() => window.timeouts), 0);

        answer(recordWithBank(1500));
        await hide(page, false);
        await v.runUntil(async () => v.saves.length > 0 && await v.bank() === 1500);
        v.assertClean();
    });
});
