// The page's two kinds of request: for its own files, and to the game-data server.

// Fails on an error status too.
export async function fetchFile(url, options) {
    const response = await fetch(url, options);
    if (!response.ok) throw new Error(`${url}: status ${response.status}`);
    return response;
}

// The reply's body, past every cache; null after a network error or an error status. A redirect
// counts as a network error, so the game data never come from, or go to, another host.
export function fetchReply(url) {
    return fetchFile(url, {cache: 'no-store', redirect: 'error'})
        .then(reply => reply.text())
        .catch(() => null);
}
