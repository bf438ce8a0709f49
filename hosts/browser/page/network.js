// The page's two kinds of request: for its own files, and to the game-data server.

// Fails on an error status too.
export async function fetchFile(url, options) {
    const response = await fetch(url, options);
    if (!response.ok) throw new Error(`${url}: status ${response.status}`);
    return response;
}

// The reply's body, past every cache; null after a network error or an error status.
export function fetchReply(url) {
    return fetchFile(url, {cache: 'no-store'}).then(reply => reply.text()).catch(() => null);
}
