// Starts the Chromium that is on the PATH, for the tests and the benchmark.

import {existsSync} from 'node:fs';
import {delimiter, join} from 'node:path';
import {chromium} from 'playwright-core';

export const phone = {
    viewport: {width: 390, height: 664},
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
};

export function launchChromium(args = []) {
    const candidates = process.env.PATH.split(delimiter).map(folder => join(folder, 'chromium'));
    const executablePath = candidates.find(existsSync);
    if (!executablePath) throw new Error('there is no chromium on the PATH');
    return chromium.launch({executablePath, args: ['--disable-gpu', ...args]});
}
