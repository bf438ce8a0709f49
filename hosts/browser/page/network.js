// The page's two kinds of request: for its own files, and to the game-data server.

// The body of one of the page's own files. A try that fails or goes quiet is made again before the
// page gives up. The page's loader made the first requests, for the picture pages, the picture list
// and the machine, before any module had loaded.
export const {fetchFile} = window.pageFiles;

// How many bytes the link carries in the time from a request to its reply's headers, as far as the
// page's own files have shown it; 0 before any has arrived.
export const {bytesPerTrip} = window.pageFiles;

// The reply's body, past every cache; null after a network error or an error status. A redirect
// counts as a network error, so the game data never come from, or go to, another host, and so does
// an abort through `signal`. The machine asks again itself where it wants to.
export function fetchReply(url, signal) {
    return fetch(url, {cache: 'no-store', redirect: 'error', signal})
        .then(reply => reply.ok ? reply.text() : null)
        .catch(() => null);
}
