// The app build: its game data in localStorage, and its touch controls.

import assert from 'node:assert/strict';
import {describe, it} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';

import {began, places, stall, stallWhileOthersWait, until, visit, waitsIn} from './rig.mjs';

const stored = (v, key = 'tirno') => v.page.evaluate(name => localStorage.getItem(name), key);
const gamesIn = record => Number(/^spiele=(\d+)$/m.exec(record)?.[1]);

describe('the app', {concurrency: 3}, () => {
    // Autostart is a switch: a tap that counted twice would start no game.
    it('plays a game, and has its data after a reload', async t => {
        const v = await visit(t);
        await v.page.goto(v.addresses.app);
        const fresh = await until(() => stored(v));
        await v.tap(places.autostart);
        await until(async () => await stored(v) !== fresh);

        await v.page.addInitScript(() => {
            window.atStart = localStorage.getItem('tirno');
        });
        await v.page.reload();
        const played = await v.page.evaluate(() => window.atStart);
        assert.match(played, /^spiele=[1-9]/m);

        // A new volume makes the app write down all that it has loaded.
        await v.openMenu();
        await v.touch('touchStart', knob(places.volumeAtZero, 30));
        await v.touch('touchMove', knob(places.volumeAtZero, 110));
        await until(async () => (await stored(v)).includes('vol=100'));
        assert.equal(await stored(v), played.replace('vol=30', 'vol=100'));
        v.assertClean();
    });

    it('follows two fingers at once, and neither zooms nor scrolls', async t => {
        const v = await visit(t);
        const knobsMoved = percent => [knob(places.volumeAtZero, 30 + percent),
                                       knob(places.payoutRateAtZero, 100 - percent)];
        await v.page.goto(v.addresses.app);
        await v.openMenu();
        await v.touch('touchStart', ...knobsMoved(0));
        for (const step of [30, 60, 90, 110]) await v.touch('touchMove', ...knobsMoved(step));
        await v.touch('touchEnd');

        await until(async () => (await stored(v))?.includes('vol=100\nauszahlquote=0\n'));
        const view = await v.page.evaluate(
            () => [visualViewport.scale, visualViewport.pageLeft, visualViewport.pageTop]);
        assert.deepEqual(view, [1, 0, 0]);
    });

    // A finger that rests on RESET, or slides off it, has done nothing; one that comes up on it
    // resets the machine, which gives the left jackpot its first level again.
    it('resets only when the finger comes up on RESET', async t => {
        const v = await visit(t);
        const record = 'coins=5711\nspiele=1\nkundenid=\nvol=30\nauszahlquote=100\n' +
            'sonderspiele=4711\nultra_sonderspiele=0\nmuenzspeicher=4911\njackpot_L=4\n' +
            'jackpot_R=1\njackpot_M=1\ndisplay_jp_links=777\ndisplay_jp_rechts=777\ntop_risks=0\n';
        const shows = async image =>
            (await v.sprites()).some(sprite => sprite.image === image && sprite.opacity === 255);
        await v.page.addInitScript(stored => localStorage.setItem('tirno', stored), record);
        await v.page.goto(v.addresses.app);
        await v.openMenu();
        assert.ok(await shows(places.resetReleased));

        await v.touch('touchStart', places.reset);
        await until(() => shows(places.resetPressed));
        await sleep(1000);
        await v.touch('touchMove', {x: places.reset.x, y: places.reset.y - 30});
        assert.ok(await shows(places.resetPressed), 'still inside');
        await v.touch('touchMove', {x: places.reset.x, y: places.reset.y - 60});
        await until(() => shows(places.resetReleased));
        await v.touch('touchEnd');
        await sleep(1000);
        assert.ok(await v.reads('%'), 'the menu stays open');
        assert.match(await stored(v), /^jackpot_L=4$/m);

        await v.tap(places.reset);
        await until(async () => /^jackpot_L=1$/m.test(await stored(v)));
        assert.ok(!await v.reads('%'), 'the menu has closed');
        v.assertClean();
    });

    // The browser would hand the machine a lone surrogate joined with the line break after it.
    it('loads a record whose customer id holds a lone surrogate', async t => {
        const v = await visit(t);
        const record = 'coins=6211\nspiele=3\nkundenid=\ud800\nvol=30\nauszahlquote=100\n' +
            'sonderspiele=4711\nultra_sonderspiele=0\nmuenzspeicher=4911\njackpot_L=1\n' +
            'jackpot_R=1\njackpot_M=1\ndisplay_jp_links=777\ndisplay_jp_rechts=777\ntop_risks=0\n';
        await v.page.addInitScript(stored => localStorage.setItem('tirno', stored), record);
        await v.page.goto(v.addresses.app);
        assert.equal(await until(() => v.bank()), 1500);
        assert.equal(await stored(v, 'tirno.damaged'), null);
        v.assertClean();
    });

    it('keeps each damaged record under a key of its own', async t => {
        const v = await visit(t);
        const damage = record =>
            v.page.addInitScript(r => localStorage.setItem('tirno', r), record);
        const fresh = async () => (await stored(v)).startsWith('coins=5711\nspiele=0\n');
        const [damaged, damagedAgain] = ['coins=9711\nspiele=vie', 'coins=6711\nvol=3'];
        await damage(damaged);
        await v.page.goto(v.addresses.app);
        await until(fresh);
        assert.equal(await stored(v, 'tirno.damaged'), damaged);

        await damage(damagedAgain);
        await v.page.reload();
        await until(fresh);
        assert.equal(await stored(v, 'tirno.damaged'), damaged);
        assert.equal(await stored(v, 'tirno.damaged.2'), damagedAgain);
        v.assertClean();
    });

    // Every read and write of the record, for each tab.
    async function watchRecord(context) {
        const accesses = new Map();
        await context.exposeBinding('noteRecord', ({page}, kind, record) => {
            accesses.set(page, [...accesses.get(page) ?? [], {kind, record}]);
        });
        await context.addInitScript(() => {
            const {getItem, setItem} = Storage.prototype;
            Storage.prototype.getItem = function(key) {
                const record = getItem.call(this, key);
                if (key === 'tirno') window.noteRecord('read', record);
                return record;
            };
            Storage.prototype.setItem = function(key, record) {
                if (key === 'tirno') window.noteRecord('write', record);
                setItem.call(this, key, record);
            };
        });
        return tab => accesses.get(tab) ?? [];
    }

    it('plays in one tab at a time, and hands the newest record on', async t => {
        const v = await visit(t);
        const accessesBy = await watchRecord(v.context);
        const written = tab => accessesBy(tab).filter(({kind}) => kind === 'write');
        const games = tab => Number(/^spiele=(\d+)$/m.exec(written(tab).at(-1)?.record)?.[1] ?? 0);
        const first = v.page;
        await first.goto(v.addresses.app);
        await until(() => v.bank());
        await v.tap(places.autostart);
        await until(() => games(first) > 0);

        // The record is the origin's, whatever link leads to the app.
        const second = await v.openTab();
        await second.goto(v.addresses.app.replace(/\/$/, '//'));
        await waitsIn(second);
        const gamesThen = games(first);
        await until(() => games(first) > gamesThen);
        assert.deepEqual(accessesBy(second), []);
        assert.equal(await second.locator('canvas').count(), 0);

        // Another build is not held up.
        const web = await v.openTab();
        await web.goto(v.addresses.web);
        await until(() => v.saves.length > 0);

        await first.close();
        const newest = written(first).at(-1).record;
        v.frame = second.mainFrame();
        await until(() => v.bank());
        assert.deepEqual(accessesBy(second)[0], {kind: 'read', record: newest});
        assert.equal(await v.bank(), Number(/^coins=(\d+)$/m.exec(newest)[1]) - 4711);

        // A tab that has exited lets the next one play too.
        const third = await v.openTab();
        await third.goto(v.addresses.app);
        await waitsIn(third);
        v.page = second;
        await v.openMenu();
        await v.tap(places.exit);
        v.frame = third.mainFrame();
        await until(() => v.bank());
        v.assertClean();
    });

    // A tab whose renderer crashed says nothing as it goes; the waiting tabs find out, and only the
    // one that has waited longest takes the record. Without locks a waiting tab asks as it begins
    // to wait and every 3 s after: the crash comes just after the older tab has asked, so the
    // younger is the first whose ask goes without an answer from the playing tab.
    for (const locks of ['locks', 'no locks']) {
        it(`lets one waiting tab play after the playing tab crashed, with ${locks}`, async t => {
            const v = await visit(t);
            const accessesBy = await watchRecord(v.context);
            if (locks === 'no locks') {
                await v.context.addInitScript(() => delete Navigator.prototype.locks);
            }
            const writes = tab => accessesBy(tab).filter(({kind}) => kind === 'write').length;
            const first = v.page;
            await first.goto(v.addresses.app);
            await until(() => v.bank());
            // A page of the origin hears who asks on the record's channel, the second tab first.
            const ear = await v.context.newPage();
            await ear.goto(`http://${v.host}/app/pictures.txt`);
            await ear.evaluate(() => {
                window.asks = [];
                const channel = new BroadcastChannel('tirno store tirno');
                channel.onmessage = ({data}) =>
                    data.kind === 'ask' && window.asks.push(`${data.since}`);
            });
            const asksOf = asker =>
                ear.evaluate(one => window.asks.filter(a => a === one).length, asker);
            const [second, third] = [await v.openTab(), await v.openTab()];
            await second.goto(v.addresses.app);
            await waitsIn(second);
            await third.goto(v.addresses.app);
            await waitsIn(third);
            const thirdBegan = await began(third);
            if (locks === 'no locks') {
                const older = await until(() => ear.evaluate(() => window.asks[0]));
                const asked = await asksOf(older);
                await until(async () => await asksOf(older) > asked);
            }

            // The crash answers no command, and the connection to the tools ends with the tab.
            const crashed = first.waitForEvent('crash');
            (await v.context.newCDPSession(first)).send('Page.crash').catch(() => {});
            await crashed;
            await first.close();
            v.page = second;
            v.frame = second.mainFrame();
            await until(() => v.bank().catch(() => 0));
            await v.tap(places.autostart);
            await until(() => writes(second) > 2);
            assert.equal(writes(third), 0);
            await waitsIn(third);
            assert.equal(await third.locator('canvas').count(), 0);
            assert.equal(await began(third), thirdBegan, 'the younger waiting tab started afresh');
            v.assertClean();
        });
    }

    // A tab that stops because the record was written behind its back lets go at once, so the
    // waiting tab plays, and once that one is closed the stopped tab plays again.
    for (const locks of ['locks', 'no locks']) {
        it(`hands the record on from a tab that stopped, with ${locks}`, async t => {
            const v = await visit(t);
            const accessesBy = await watchRecord(v.context);
            if (locks === 'no locks') {
                await v.context.addInitScript(() => delete Navigator.prototype.locks);
            }
            const edited = 'coins=6211\nspiele=3\nkundenid=\nvol=30\nauszahlquote=100\n' +
                'sonderspiele=4711\nultra_sonderspiele=0\nmuenzspeicher=4911\njackpot_L=1\n' +
                'jackpot_R=1\njackpot_M=1\ndisplay_jp_links=777\ndisplay_jp_rechts=777\n' +
                'top_risks=0\n';
            const first = v.page;
            await first.goto(v.addresses.app);
            await until(() => v.bank());
            await v.tap(places.autostart);
            const second = await v.openTab();
            await second.goto(v.addresses.app);
            await waitsIn(second);

            // A page of the origin that takes no lock, as the browser's tools do. Its missing icon
            // is none of the app's errors.
            const editor = await v.context.newPage();
            await editor.goto(`http://${v.host}/app/pictures.txt`);
            await editor.evaluate(record => localStorage.setItem('tirno', record), edited);
            await waitsIn(first);
            // Without locks the waiting tab may have read the first tab's record as it began,
            // before it heard that the first one played; it plays the edited record.
            v.frame = second.mainFrame();
            assert.equal(await until(() => v.bank().catch(() => 0)), 1500);
            const reads = accessesBy(second).filter(({kind}) => kind === 'read');
            assert.equal(reads.at(-1).record, edited);

            await second.close();
            await first.locator('canvas').waitFor();
            v.frame = first.mainFrame();
            assert.equal(await until(() => v.bank().catch(() => 0)), 1500);
            v.assertClean();
        });
    }

    // A tab that could not answer for a while finds, before it plays on, that a waiting tab took
    // over without locks, and lets that one keep its games. With locks it keeps its turn.
    for (const locks of ['locks', 'no locks']) {
        for (const [how, waiting] of [['paused', 1], ['paused', 4], ['busy', 1], ['busy', 4]]) {
            const title = `after the playing tab was ${how}, with ${waiting} waiting and ${locks}`;
            it(`plays on in one tab ${title}`, async t => {
                const v = await visit(t);
                const accessesBy = await watchRecord(v.context);
                if (locks === 'no locks') {
                    await v.context.addInitScript(() => delete Navigator.prototype.locks);
                }
                const games = tab => accessesBy(tab)
                                         .filter(({kind}) => kind === 'write')
                                         .map(({record}) => gamesIn(record));
                const open = async tab => {
                    await tab.goto(v.addresses.app);
                    return tab;
                };
                const tabs = await stallWhileOthersWait(v, {open, games, how, waiting, locks});
                const all = tabs.flatMap(games);
                assert.equal(gamesIn(await stored(v)), Math.max(...all));
                v.assertClean();
            });
        }
    }

    // A tab that begins while the playing tab is paused claims the record, hears no answer and
    // plays; the paused tab never hears the claim. One paused briefly hears the claim again, and
    // keeps the record. One paused for less time than a waiting tab waits for an answer, but long
    // enough that another tab may have begun meanwhile, finds out before it plays on, and lets the
    // new tab keep the record. The new tab is held just before its claim until the playing tab is
    // paused.
    for (const [seconds, pausedPlays] of [[0.7, true], [2, false]]) {
        const title = pausedPlays ?
            `keeps the record in a tab paused for ${seconds} s as another tab began` :
            `lets a tab play that began while the playing tab was paused for ${seconds} s`;
        it(`${title}, without locks`, async t => {
            const v = await visit(t);
            const accessesBy = await watchRecord(v.context);
            await v.context.addInitScript(() => delete Navigator.prototype.locks);
            const games = tab => accessesBy(tab)
                                     .filter(({kind}) => kind === 'write')
                                     .map(({record}) => gamesIn(record));
            const first = v.page;
            await first.goto(v.addresses.app);
            await until(() => v.bank());
            await v.tap(places.autostart);
            await until(() => games(first).at(-1) > 0);

            const second = await v.openTab();
            await second.addInitScript(() => {
                const {postMessage} = BroadcastChannel.prototype;
                BroadcastChannel.prototype.postMessage = function(message) {
                    if (message.kind === 'claim' && !window.claimed) {
                        window.claimed = true;
                        debugger;
                    }
                    postMessage.call(this, message);
                };
            });
            const tools = await v.context.newCDPSession(second);
            await tools.send('Debugger.enable');
            const held = new Promise(resolve => tools.once('Debugger.paused', resolve));
            await second.goto(v.addresses.app, {waitUntil: 'commit'});
            await held;
            let saved;
            await stall(v, first, 'paused', async () => {
                saved = games(first).length;
                await tools.send('Debugger.resume');
                await sleep(1000 * seconds);
            });

            const [plays, stops] = pausedPlays ? [first, second] : [second, first];
            const savedThen = pausedPlays ? 0 : saved;
            await waitsIn(stops, () => games(stops).length > savedThen);
            assert.equal(games(stops).length, savedThen, 'the tab that waits saved again');
            [v.page, v.frame] = [plays, plays.mainFrame()];
            if (!pausedPlays) {
                await until(() => v.bank().catch(() => 0));
                await v.tap(places.autostart);
            }
            await until(() => games(plays).at(-1) > Math.max(0, ...games(stops)));
            assert.equal(games(stops).length, savedThen, 'the tab that waits saved at last');
            v.assertClean();
        });
    }

    // Without locks the tabs play at once, but one that finds the record written by another stops
    // rather than write over that tab's games.
    it('plays where the browser has no locks, and lets no tab undo another\'s games', async t => {
        const v = await visit(t);
        const accessesBy = await watchRecord(v.context);
        await v.context.addInitScript(() => {
            delete Navigator.prototype.locks;
            delete window.BroadcastChannel;
        });
        const games = tab => accessesBy(tab)
                                 .filter(({kind}) => kind === 'write')
                                 .map(({record}) => Number(/^spiele=(\d+)$/m.exec(record)[1]));
        const first = v.page;
        await first.goto(v.addresses.app);
        await until(() => games(first).length > 0);

        const second = await v.openTab();
        await second.goto(v.addresses.app);
        v.frame = second.mainFrame();
        await until(() => v.bank());
        v.page = second;
        await v.tap(places.autostart);
        await until(() => games(second).length > 0);

        v.page = first;
        v.frame = first.mainFrame();
        const stopped = async () => /in einem anderen Tab/.test(await first.innerText('body'));
        await v.tap(places.autostart);
        await until(async () => games(first).length > 1 || await stopped());
        assert.deepEqual(games(first), [0]);
        assert.ok(await stopped());
        const played = games(second).length;
        await until(() => games(second).length > played);
        v.assertClean();
    });

    const refusals = {
        'any access': () => {
            const get = () => {
                throw new DOMException('', 'SecurityError');
            };
            Object.defineProperty(window, 'localStorage', {get});
        },
        'writing': () => {
            Storage.prototype.setItem = () => {
                throw new DOMException('', 'QuotaExceededError');
            };
        },
    };
    for (const [name, refuse] of Object.entries(refusals)) {
        it(`plays in a browser whose storage refuses ${name}`, async t => {
            const v = await visit(t);
            await v.page.addInitScript(refuse);
            await v.page.goto(v.addresses.app);
            await until(async () => await v.bank() === 1000);
            await v.tap(places.payout);
            await until(async () => await v.bank() > 1000);
            v.assertClean();
        });
    }
});

function knob({x, y}, percent) {
    return {x: x + places.sliderTravel * percent / 100, y};
}
