// The page's two kinds of request: for its own files, and to the game-data server.

// The pauses before the second and the third try at one of the page's own files. A browser may
// break off a request that the page's head began, as while another tab of it closes, and a second
// request goes through.
const retryDelays = [100, 500];

// Fails on an error status too.
async function fetchOnce(url, options) {
    const response = await fetch(url, options);
    if (!response.ok) throw new Error(`${url}: status ${response.status}`);
    return response;
}

// The body of one of the page's own files, as `read` takes it from the response: 'text', 'blob' or
// 'arrayBuffer'. It is tried again before the page gives up, also when the body breaks off.
export async function fetchFile(url, read) {
    for (const delay of retryDelays) {
        try {
            return await (await fetchOnce(url))[read]();
        } catch {
            await new Promise(resume => setTimeout(resume, delay));
        }
    }
    return (await fetchOnce(url))[read]();
}

// The reply's body, past every cache; null after a network error or an error status. A redirect
// counts as a network error, so the game data never come from, or go to, another host. The machine
// asks again itself where it wants to.
export function fetchReply(url) {
    return fetchOnce(url, {cache: 'no-store', redirect: 'error'})
        .then(reply => reply.text())
        .catch(() => null);
}
