// A canvas over the whole page, with one pixel for each of the device's. Sprites are drawn at their
// places, between pixels too, and their images exactly from there, so that pictures which belong
// together never come apart. A stretched picture also asks the browser for the whole screen.

import {Copies} from 'atlas.js';
import {changedAreas, meet} from 'changes.js';

// A picture that the fine filter shrinks is scaled once for each part of a pixel at which it
// begins, so its sprites' places are rounded to a sixteenth of a pixel: a symbol that runs down
// its reel then needs few scalings.
const parts = 16;

function leaveFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
}

export class Screen {
    canvas = document.createElement('canvas');
    #context = this.canvas.getContext('2d', {alpha: false});
    #wasm;
    #pictures;
    #stretched = false;
    #fine = false;  // whether the pictures are shrunk with the fine filter
    copies = new Copies();
    #viewport;      // the pixels that the picture covers
    #numbers = [];  // the machine's last list
    #sprites = [];  // the same list, laid out in pixels

    // `fullScreenLeft` is called when the browser leaves full screen by its own means.
    constructor(wasm, pictures, signal, fullScreenLeft) {
        this.#wasm = wasm;
        this.#pictures = pictures;
        document.body.replaceChildren(this.canvas);
        this.#fit();
        this.#followFullScreen(signal, fullScreenLeft);

        const observer = new ResizeObserver(() => this.#fit());
        observer.observe(this.canvas);
        this.#followPixelRatio(signal);
        // A phone that runs short of memory takes the canvas's pixels away.
        this.canvas.addEventListener('contextrestored', () => this.#fit(), {signal});
        signal.addEventListener('abort', () => {
            observer.disconnect();
            this.canvas.remove();
            leaveFullScreen();
        });
    }

    // Called in the handler of the tap, the gesture without which the browser refuses full screen.
    // Where it refuses anyway, as in a frame that is not allowed it, the stretch alone remains.
    setStretched(stretched) {
        this.#stretched = stretched;
        this.#fit();
        if (!stretched) return leaveFullScreen();
        if (document.fullscreenEnabled && !document.fullscreenElement) {
            document.documentElement.requestFullscreen({navigationUI: 'hide'}).catch(() => {});
        }
    }

    // Where a pointer event lies in the picture.
    placeOf({clientX, clientY}) {
        return this.#wasm.toPicture(this.#viewport, clientX * devicePixelRatio,
                                    clientY * devicePixelRatio);
    }

    // Paints every sprite anew, from pictures that have been cut out since.
    repaint() {
        const {x, y, width, height} = this.#viewport;
        this.#paint({left: x, top: y, right: x + width, bottom: y + height});
    }

    // Takes four numbers for each sprite: image, x, y and opacity.
    show(numbers) {
        const before = this.#sprites;
        this.#numbers = numbers.slice();
        this.#layOut();
        for (const area of changedAreas(before, this.#sprites)) this.#paint(area);
    }

    // Esc or the back gesture leaves full screen without the machine, which must then agree. A
    // second tap may also come before the browser has granted the first.
    #followFullScreen(signal, fullScreenLeft) {
        document.addEventListener('fullscreenchange', () => {
            if (document.fullscreenElement && !this.#stretched) leaveFullScreen();
            if (!document.fullscreenElement && this.#stretched) fullScreenLeft();
        }, {signal});
    }

    // A window that moves to a denser monitor keeps its size, so the observer does not tell.
    #followPixelRatio(signal) {
        const refit = () => {
            this.#fit();
            this.#followPixelRatio(signal);
        };
        const ratio = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
        ratio.addEventListener('change', refit, {once: true, signal});
    }

    // Setting the canvas's size also blackens it and resets its context.
    #fit() {
        const box = this.canvas.getBoundingClientRect();
        this.canvas.width = Math.round(box.width * devicePixelRatio);
        this.canvas.height = Math.round(box.height * devicePixelRatio);
        this.#viewport =
            this.#wasm.fitPicture(this.canvas.width, this.canvas.height, this.#stretched);

        const {x, y, width, height} = this.#viewport;
        // Near their own size the pictures need no finer filter than the plain one, which paints
        // a screen in half the time.
        const shrink = width / this.#wasm.pictureWidth / this.#pictures[0].scale;
        this.#fine = shrink < 0.75;
        this.copies.clear();
        this.#clip(x, y, width, height);
        this.#layOut();
        this.repaint();
    }

    #layOut() {
        const viewport = this.#viewport;
        const across = viewport.width / this.#wasm.pictureWidth;
        const down = viewport.height / this.#wasm.pictureHeight;
        this.#sprites = [];
        for (let i = 0; i < this.#numbers.length; i += 4) {
            const [image, placeX, placeY, opacity] = this.#numbers.subarray(i, i + 4);
            const picture = this.#pictures[image];
            let [x, y] = [viewport.x + placeX * across, viewport.y + placeY * down];
            let copy = -1;  // the number of the scaled copy, for the fine filter
            if (this.#fine) {
                const [partsX, partsY] = [Math.round(x * parts), Math.round(y * parts)];
                [x, y] = [partsX / parts, partsY / parts];
                copy = (image * parts + (partsX & (parts - 1))) * parts + (partsY & (parts - 1));
            }
            x += picture.x * across;
            y += picture.y * down;
            const width = picture.width * across;
            const height = picture.height * down;
            const area = {
                left: Math.floor(x),
                top: Math.floor(y),
                right: Math.ceil(x + width),
                bottom: Math.ceil(y + height),
            };
            this.#sprites.push(
                {image, x, y, width, height, alpha: opacity / this.#wasm.opaque, area, copy});
        }
    }

    #paint(area) {
        const context = this.#context;
        context.save();
        this.#clip(area.left, area.top, area.right - area.left, area.bottom - area.top);
        context.fillRect(0, 0, this.canvas.width, this.canvas.height);
        for (const sprite of this.#sprites) {
            if (!meet(sprite.area, area)) continue;
            const {image, x, y, width, height, alpha, copy} = sprite;
            context.globalAlpha = alpha;
            const picture = this.#pictures[image];
            if (copy < 0) {
                picture.draw(context, x, y, width, height);
            } else {
                this.copies.draw(context, copy, picture, x, y, width, height);
            }
        }
        context.restore();
    }

    #clip(x, y, width, height) {
        this.#context.beginPath();
        this.#context.rect(x, y, width, height);
        this.#context.clip();
    }
}
