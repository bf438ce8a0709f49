// Loads the baked pictures, and scales each once for the screen. Each is cut out of its page, so
// that no filter, however far it shrinks the picture, can reach a neighbour. The pages are all
// that the machine waits for: the first pictures are drawn straight from them, within the
// transparent border that each image has, and all are cut out soon after, when the pages can go.

import {fetchFile} from './network.js';
import {border} from './picture_border.js';

async function loadIndex() {
    const text = await fetchFile('pictures.txt', 'text');
    const [[scale, pageCount, imageCount], ...entries] =
        text.trim().split('\n').map(line => line.split(' ').map(Number));
    if (entries.length !== imageCount) throw new Error('pictures.txt is damaged');
    return {scale, pageCount, entries};
}

// The pages, until every picture has been cut out of them.
class Book {
    #pages;
    #pictures = [];
    #cutting = false;
    #whenAllCutOut;

    constructor(pages) {
        this.#pages = pages;
        this.allCutOut = new Promise(resolve => {
            this.#whenAllCutOut = resolve;
        });
    }

    page(number) {
        return this.#pages[number];
    }

    add(picture) {
        this.#pictures.push(picture);
        return picture;
    }

    // Begins once the first pictures have been painted, and settles `allCutOut` when it is done.
    beginCutting() {
        if (this.#cutting) return;
        this.#cutting = true;
        requestAnimationFrame(() => setTimeout(() => this.#cutOutEach()));
    }

    async #cutOutEach() {
        await Promise.all(this.#pictures.map(picture => picture.cutOut()));
        for (const page of this.#pages) page.close();
        this.#whenAllCutOut();
    }
}

// An image, and the area that it covers, in picture units from the sprite's place.
class Picture {
    #book;
    #page;
    #place;               // of the image with its border, on its page
    #own;                 // the image with its border, once cut out of its page
    #size;                // the size of the scaled copies on the screen
    #scaled = new Map();  // finely, for each part of a pixel at which the copy begins

    constructor(book, [page, x, y, width, height, left, top], scale) {
        this.#book = book;
        this.#page = page;
        this.#place = [x - border, y - border, width + 2 * border, height + 2 * border];
        this.scale = scale;  // its pixels for each picture unit
        this.x = (left - border) / scale;
        this.y = (top - border) / scale;
        this.width = this.#place[2] / scale;
        this.height = this.#place[3] / scale;
    }

    // The plain filter costs little, and until the picture is cut out it draws the picture straight
    // from its page, which paints the first screen soonest. The fine filter scales the picture once
    // for each size and each part of a pixel at which it begins, and after that it is only copied.
    draw(context, x, y, width, height) {
        if (this.#own && context.imageSmoothingQuality === 'high') {
            return this.#drawCopy(context, x, y, width, height);
        }
        const quality = context.imageSmoothingQuality;
        context.imageSmoothingQuality = 'low';
        if (this.#own) {
            context.drawImage(this.#own, x, y, width, height);
        } else {
            context.drawImage(this.#book.page(this.#page), ...this.#place, x, y, width, height);
        }
        context.imageSmoothingQuality = quality;
        this.#book.beginCutting();
    }

    async cutOut() {
        this.#own = await createImageBitmap(this.#book.page(this.#page), ...this.#place);
    }

    #drawCopy(context, x, y, width, height) {
        const [left, top] = [Math.floor(x), Math.floor(y)];
        const size = `${width} ${height}`;
        if (size !== this.#size) {
            this.#size = size;
            this.#scaled.clear();
        }
        // The same part of a pixel, reached from another place, may differ in its last bits.
        const phase = `${Math.round((x - left) * 1e6)} ${Math.round((y - top) * 1e6)}`;
        let copy = this.#scaled.get(phase);
        if (!copy) {
            copy = this.#scaledCopy(x - left, y - top, width, height);
            this.#scaled.set(phase, copy);
        }
        context.drawImage(copy, left, top);
    }

    #scaledCopy(x, y, width, height) {
        const canvas = new OffscreenCanvas(Math.ceil(x + width), Math.ceil(y + height));
        const context = canvas.getContext('2d');
        context.imageSmoothingQuality = 'high';
        context.drawImage(this.#own, x, y, width, height);
        return canvas.transferToImageBitmap();
    }
}

// For each image number its picture, and the promise that all have been cut out.
export async function loadPictures() {
    const {scale, pageCount, entries} = await loadIndex();
    // The page began to load them as it was read.
    if (window.picturePages.length !== pageCount) throw new Error('the page lacks picture pages');
    const pages = await Promise.all(window.picturePages);
    const book = new Book(pages);
    const pictures = entries.map(entry => book.add(new Picture(book, entry, scale)));
    return {pictures, allCutOut: book.allCutOut};
}
