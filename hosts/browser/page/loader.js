// How the page fetches its own files: every one, the modules too, with the same quiet limit and the
// same tries before the page gives up. The site puts this script into the page's head, after the
// names of the build's files in `files`. The picture pages take longest to arrive and to decode, so
// they are asked for before anything else, then the picture list and the machine, and then the
// modules. What the modules take from here is `window.pageFiles`. These fetches are the page's own
// and not the browser's preloads: a fetch that took over a preload could wait for its body for
// good, as in a tab opened while another closes.
{
    // A try is broken off once nothing of any of the page's files has come for this long: neither
    // the headers of one nor a byte of a body. A slow network still brings some bytes every few
    // seconds, and a file that waits for a free connection behind the others waits while they
    // arrive, so only a network that has gone quiet for every file ends a try, not a long download.
    // What the page itself does, a request begun or broken off, is no news of the network.
    const quietLimit = 10_000;
    let lastHeard = 0;
    const hear = () => {
        lastHeard = performance.now();
    };

    // What the page has seen of the link, for the sounds to choose how many files to ask for at
    // once: the shortest wait from a request to its headers, and the bytes of the bodies over the
    // time while any request was open.
    let shortestTrip = Infinity;
    let bytes = 0;
    let openRequests = 0;
    let openSince = 0;
    let openFor = 0;
    const bytesPerTrip = () => {
        const time = openFor + (openRequests && performance.now() - openSince);
        return bytes && bytes / time * shortestTrip;
    };

    // How each kind of body that the page asks for is taken from a request.
    const responseTypes = {text: 'text', blob: 'blob', arrayBuffer: 'arraybuffer'};

    // Fails a try that could not reach the server, or that the network left without an answer.
    const networkFailure = (message, since) => Object.assign(new Error(message), {gone: since});

    // One request for a file. The request tells of the headers and of the chunks of the body as
    // they arrive, without handing them to the page, so the body is taken whole, as the browser
    // stored it. A try that goes quiet is aborted, and so is one that has had no answer at all by
    // `deadline`.
    const fetchOnce = (url, read, deadline) => new Promise((resolve, fail) => {
        const request = new XMLHttpRequest();
        const begun = performance.now();
        const quietSince = () => Math.max(begun, lastHeard);
        let answered = false;
        let alarm;
        const watch = () => {
            const end = answered ? quietSince() + quietLimit :
                                   Math.min(quietSince() + quietLimit, deadline);
            const left = end - performance.now();
            if (left > 0) {
                alarm = setTimeout(watch, left);
                return;
            }
            fail(networkFailure(`${url}: nothing came for ${quietLimit} ms`, quietSince()));
            request.abort();
        };
        // A request that has been begun, has failed or has been broken off is in the state of
        // one that has its headers, or is done, but has no status.
        request.onreadystatechange = () => {
            if (request.readyState < XMLHttpRequest.HEADERS_RECEIVED || !request.status) return;
            if (!answered) shortestTrip = Math.min(shortestTrip, performance.now() - begun);
            answered = true;
            hear();
        };
        let counted = 0;
        const count = event => {
            bytes += event.loaded - counted;
            counted = event.loaded;
        };
        request.onprogress = event => {
            count(event);
            hear();
        };
        request.onload = () => {
            if (request.status >= 200 && request.status < 300) {
                resolve(request.response);
            } else {
                fail(new Error(`${url}: status ${request.status}`));
            }
        };
        // The browser gives no status when it could not reach the server at all.
        request.onerror = () => fail(networkFailure(`${url}: no network`, quietSince()));
        request.onabort = () => fail(new Error(`${url}: failed`));
        request.onloadend = event => {
            clearTimeout(alarm);
            count(event);
            if (--openRequests === 0) openFor += performance.now() - openSince;
        };
        request.open('GET', url);
        request.responseType = responseTypes[read];
        request.send();
        if (openRequests++ === 0) openSince = performance.now();
        watch();
    });

    // A browser may break off a request that the head began, as while another tab of the page
    // closes, and a second request goes through. These are the pauses before the second and the
    // third try at a file that the server answers with an error status.
    const retryDelays = [100, 500];

    // A network that is gone, as in a train or a lift, or that takes the requests and answers none,
    // as in a tunnel, often comes back within a minute, which is about as long as a player waits
    // for a page. Until a minute after the network was last heard of, a file that could not reach
    // the server is asked for again after these pauses, the last one repeated, or, where the
    // browser knows that it is offline, once it is back online.
    const networkPauses = [100, 500, 1000, 2000, 4000];
    const networkPatience = 60_000;
    const networkBack = (failures, deadline) => new Promise(resume => {
        const back = new AbortController();
        back.signal.addEventListener('abort', resume);
        let pause = networkPauses[Math.min(failures, networkPauses.length) - 1];
        if (!navigator.onLine) {
            pause = Infinity;
            window.addEventListener('online', () => back.abort(), {signal: back.signal});
        }
        setTimeout(() => back.abort(), Math.min(pause, deadline - performance.now()));
    });

    // The body of one of the page's own files, as `read` says: 'text', 'blob' or 'arrayBuffer'. It
    // is tried again before the page gives up: three times where the server answers with an error,
    // and while the network is gone, for up to a minute. A caller that asks again later on its own
    // schedule passes `{once: true}`, and has the first failure.
    const fetchFile = async (url, read, {once = false} = {}) => {
        let failures = 0;
        let networkFailures = 0;
        let deadline = Infinity;
        for (;;) {
            try {
                return await fetchOnce(url, read, deadline);
            } catch (failure) {
                if (once) throw failure;
                if (failure.gone !== undefined) {
                    ++networkFailures;
                    if (deadline === Infinity) deadline = failure.gone + networkPatience;
                    if (performance.now() < deadline) await networkBack(networkFailures, deadline);
                    if (performance.now() >= deadline) throw failure;
                    continue;
                }
                if (failures === retryDelays.length) throw failure;
                await new Promise(resume => setTimeout(resume, retryDelays[failures++]));
            }
        }
    };

    // The first picture needs these files. The modules take the machine and the picture list from
    // here, once; a later request for either is a new one.
    const picturePages = files.picturePages.map(async name => {
        return createImageBitmap(await fetchFile(name, 'blob'));
    });
    const early = new Map(Object.entries({'machine.wasm': 'arrayBuffer', 'pictures.txt': 'text'})
                              .map(([url, read]) => [url, fetchFile(url, read)]));
    const fetchFileOnce = (url, read, options) => {
        const body = early.get(url);
        early.delete(url);
        return body ?? fetchFile(url, read, options);
    };

    // A module that the browser fetches itself can neither be broken off nor asked for again, for
    // the browser keeps its failure, so each is made from the text of its file, at an address that
    // holds the text itself: making a blob's address would wait for the browser's other processes,
    // which are busy bringing in the picture pages, and hold back their decoding. The modules
    // import one another by their files' names, which the page's import map leads to these
    // addresses; they can be imported once `modules` has settled. A stack trace names each
    // module's file.
    const mapModules = async () => {
        const places = await Promise.all(files.modules.map(async name => {
            const text =
                `${await fetchFile(name, 'text')}\n//# sourceURL=${new URL(name, location.href)}`;
            return [name, `data:text/javascript,${encodeURIComponent(text)}`];
        }));
        const map = document.createElement('script');
        map.type = 'importmap';
        map.textContent = JSON.stringify({imports: Object.fromEntries(places)});
        document.head.append(map);
    };
    const modules = mapModules();

    // Whoever takes one of these hears of its failure.
    for (const body of [...picturePages, ...early.values(), modules]) body.catch(() => {});
    window.pageFiles = {picturePages, fetchFile: fetchFileOnce, modules, bytesPerTrip};
}
