// The app build: its game data in localStorage, and its touch controls.

import assert from 'node:assert/strict';
import {describe, it} from 'node:test';

import {places, until, visit} from './rig.mjs';

const stored = (v, key = 'tirno') => v.page.evaluate(name => localStorage.getItem(name), key);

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
