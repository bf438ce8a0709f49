// Passes every finger, pen and mouse on to the machine. Only pointer events count, so the mouse
// events that a browser makes up after a touch cannot tap a second time.

// What these would start: scrolling, zooming, the magnifier, a selection, a menu. Safari on iOS
// does not leave all of that to the style sheet.
const unwanted = ['touchstart', 'touchmove', 'gesturestart', 'selectstart', 'contextmenu'];

// Calls `draw` after each event, so that a button gives way without waiting for a tick.
export function followPointers(screen, machine, draw, signal) {
    const {canvas} = screen;
    const down = new Set();

    function press(event) {
        if (event.button !== 0) return;
        down.add(event.pointerId);
        canvas.setPointerCapture(event.pointerId);
        machine.pointerDown(event.pointerId, screen.placeOf(event));
        draw();
    }

    function move(event) {
        if (!down.has(event.pointerId)) return;
        machine.pointerMove(event.pointerId, screen.placeOf(event));
        draw();
    }

    // A button may act inside the pointerup handler, where the browser allows the full screen.
    function release(event) {
        if (!down.delete(event.pointerId)) return;
        machine.pointerUp(event.pointerId);
        draw();
    }

    // The browser has taken the touch over, or the release may go to whichever window has the
    // focus now: nothing that is held acts.
    function cancel(pointer) {
        if (!down.delete(pointer)) return;
        machine.pointerCancel(pointer);
        draw();
    }

    canvas.addEventListener('pointerdown', press, {signal});
    canvas.addEventListener('pointermove', move, {signal});
    canvas.addEventListener('pointerup', release, {signal});
    canvas.addEventListener('pointercancel', event => cancel(event.pointerId), {signal});
    window.addEventListener('blur', () => down.forEach(cancel), {signal});

    for (const type of unwanted) {
        canvas.addEventListener(type, event => event.preventDefault(), {passive: false, signal});
    }
}
