// Finds the file that a request names, in the site folder and nowhere else.

import {readFile, realpath} from 'node:fs/promises';
import {extname, join, sep} from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.mp3': 'audio/mpeg',
    '.txt': 'text/plain',
    '.wasm': 'application/wasm',
    '.webp': 'image/webp',
};

// The file's type and body, or null. Real paths are compared, so no link leads outside either.
export async function siteFile(site, urlPath) {
    try {
        const root = await realpath(site);
        const index = urlPath.endsWith('/') ? 'index.html' : '';
        const file = await realpath(join(root, decodeURIComponent(urlPath), index));
        if (!file.startsWith(root + sep)) return null;
        const type = types[extname(file)] ?? 'application/octet-stream';
        return {type, body: await readFile(file)};
    } catch {
        return null;
    }
}
