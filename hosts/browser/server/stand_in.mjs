// A stand-in for the game-data server, for tests and for trying the builds. It listens on loopback
// only, and also serves the site.

import {once} from 'node:events';
import {createServer} from 'node:http';

import {gameDataInMemory} from './game_data.mjs';
import {siteFile} from './site.mjs';

export function pageAddresses(host) {
    return {
        'web': `http://${host}/web/?hostname=${host}`,
        'web-fixed': `http://${host}/web-fixed/`,
        'app': `http://${host}/app/`,
    };
}

// `exchange` turns a request's variables into the reply's body. Port 0 takes any that is free.
export async function startStandIn({site, port = 0, exchange = gameDataInMemory()}) {
    async function serve(request, response) {
        const url = new URL(request.url, 'http://stand-in');
        response.setHeader('Cache-Control', 'no-store');
        if (url.pathname === '/tirno/tirno.php') {
            response.setHeader('Access-Control-Allow-Origin', '*');
            response.setHeader('Content-Type', 'text/plain');
            return response.end(await exchange(url.searchParams));
        }
        const file = await siteFile(site, url.pathname);
        if (!file) return response.writeHead(404).end();
        response.writeHead(200, {'Content-Type': file.type}).end(file.body);
    }

    const server = createServer((request, response) => {
        serve(request, response).catch(() => response.writeHead(400).end());
    });
    await once(server.listen(port, '127.0.0.1'), 'listening');
    return server;
}
