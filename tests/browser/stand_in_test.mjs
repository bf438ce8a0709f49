// The stand-in server gives away nothing but the site.

import assert from 'node:assert/strict';
import {once} from 'node:events';
import {mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync} from 'node:fs';
import {get} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {startStandIn} from '../../hosts/browser/server/stand_in.mjs';

test('the stand-in listens on loopback and serves only the site folder', async t => {
    const folder = mkdtempSync(join(tmpdir(), 'tirno-'));
    t.after(() => rmSync(folder, {recursive: true}));
    const site = join(folder, 'site');
    const secret = join(folder, 'site-secret.txt');
    mkdirSync(join(site, 'app'), {recursive: true});
    writeFileSync(join(site, 'app/index.html'), 'page');
    writeFileSync(secret, 'secret');
    symlinkSync(secret, join(site, 'link.txt'));

    const server = await startStandIn({site});
    t.after(() => server.close());
    const {address, port} = server.address();
    assert.equal(address, '127.0.0.1');

    // Unlike `fetch`, this sends a path just as it is written.
    const statusOf = async path => {
        const [response] = await once(get({host: address, port, path, agent: false}), 'response');
        return response.resume().statusCode;
    };
    const outside = [
        '/../site-secret.txt',
        '/%2e%2e/site-secret.txt',
        '/..%2fsite-secret.txt',
        '/app/..%2f..%2fsite-secret.txt',
        '/link.txt',
        secret,
        '/',
        '/app/%00',
        '/%',
        '//',
    ];
    for (const path of outside) assert.ok(await statusOf(path) >= 400, path);
    assert.equal(await statusOf('/app/'), 200);
});
