// Only one tab of a build plays at a time, or each would save over what the others played. A tab
// that finds its build in use says so, and starts once the other tab has let go.

const inUse = 'Der Automat wird gerade in einem anderen Tab gespielt.\n' +
    'Er startet hier, sobald jener Tab geschlossen ist.';

// Resolves once this tab may play, with the function that lets the next one play. A page without
// locks (an insecure or a sandboxed one) plays as if it were the only tab.
export async function awaitTurn() {
    const {locks} = navigator;
    if (!locks) return () => {};
    const build = `tirno ${new URL('.', location.href).pathname}`;
    try {
        return await hold(locks, build, {ifAvailable: true}) ?? await waitForTurn(locks, build);
    } catch {
        return () => {};
    }
}

// The lock's release, or null if it is taken and `ifAvailable` said not to wait.
function hold(locks, name, options) {
    return new Promise((granted, refused) => {
        const keep = lock => lock && new Promise(release => granted(release));
        locks.request(name, options, keep).then(() => granted(null), refused);
    });
}

async function waitForTurn(locks, name) {
    const status = document.querySelector('[role=status]');
    const loading = [...status.childNodes];
    status.innerText = inUse;
    const release = await hold(locks, name, {});
    status.replaceChildren(...loading);
    return release;
}
