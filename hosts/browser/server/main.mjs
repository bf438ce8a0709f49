// Starts the stand-in server for a site folder, and prints the addresses of the three builds. It
// listens where address.txt says, which is also where web-fixed looks unless it is built otherwise.

import {existsSync, readFileSync} from 'node:fs';

import {pageAddresses, startStandIn} from './stand_in.mjs';

const [site, ...surplus] = process.argv.slice(2);
if (!site || surplus.length > 0 || !existsSync(site)) {
    console.error('usage: node main.mjs SITE_FOLDER');
    process.exit(2);
}

const host = readFileSync(new URL('address.txt', import.meta.url), 'utf8').trim();
try {
    await startStandIn({site, port: new URL(`http://${host}`).port});
} catch (error) {
    console.error(`The stand-in server cannot start: ${error.message}`);
    process.exit(1);
}
for (const [build, address] of Object.entries(pageAddresses(host))) {
    console.log(build.padEnd(10), address);
}
