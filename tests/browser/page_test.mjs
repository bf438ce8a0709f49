// What all builds share: their size, their picture on any screen, and a load that fails.

import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {describe, it} from 'node:test';
import {gzipSync} from 'node:zlib';

import {places, recordWithBank, site, until, visit} from './rig.mjs';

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

    it('takes the mouse, and leaves no trace of what it has painted over', async t => {
        const v = await visit(t, {device: desktop});
        const click = async place => {
            const {x, y} = await v.onPage(place);
            await v.page.mouse.click(x, y);
        };
        await v.page.goto(v.addresses.app);
        await until(() => v.bank());
        await click(places.autostart);
        await click(places.menu);
        await until(() => v.reads('%'));
        await click(places.close);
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
        }
    });

    it('says so if any kind of file is missing or damaged', async t => {
        const v = await visit(t);
        const files = [
            'main.js', 'mixer.js', 'machine.wasm', 'pictures.txt', 'pictures-1.webp',
            'sounds/win.mp3'
        ];
        for (const file of files) {
            for (const reply of [{status: 404}, {body: 'not the file'}]) {
                await v.page.route(`**/app/${file}`, route => route.fulfill(reply));
                await v.page.goto(v.addresses.app);
                assert.match(await v.page.getByRole('alert').innerText(), /nicht geladen/, file);
                await v.page.unroute(`**/app/${file}`);
            }
        }
    });
});
