// Loads the baked pictures, and scales each once for the screen. Each is cut out of its page, so
// that no filter, however far it shrinks the picture, can reach a neighbour. The pages are all
// that the machine waits for: the first pictures are drawn straight from them, within the
// transparent border that each image has, and all are cut out soon after, when the pages can go.

import {fetchFile} from 'network.js';
import {border} from 'picture_border.js';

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
    #place;  // of the image with its border, on its page
    #own;    // the image with its border, once cut out of its page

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

    // With the plain filter, which costs little. Until the picture is cut out it is drawn straight
    // from its page, which paints the first screen soonest.
    draw(context, x, y, width, height) {
        if (this.#own) {
            context.drawImage(this.#own, x, y, width, height);
        } else {
            context.drawImage(this.#book.page(this.#page), ...this.#place, x, y, width, height);
        }
        this.#book.beginCutting();
    }

    async cutOut() {
        this.#own = await createImageBitmap(this.#book.page(this.#page), ...this.#place);
    }

    // Scaled with the fine filter into a bitmap of its own, to be copied at whole pixels: `x` and
    // `y` say where it begins in its first pixel. There is none until the picture is cut out.
    scaled(x, y, width, height) {
        if (!this.#own) return null;
        const canvas = new OffscreenCanvas(Math.ceil(x + width), Math.ceil(y + height));
        const context = canvas.getContext('2d');
        context.imageSmoothingQuality = 'high';
        context.drawImage(this.#own, x, y, width, height);
        return canvas.transferToImageBitmap();
    }
}

// The pictures that the fine filter has scaled for one layout of the screen, each once for every
// part of a pixel at which it begins, and after that only copied. However play moves the sprites,
// they hold at most `budget` bytes: the copy drawn longest ago goes first. A dropped copy is
// closed, for the browser may otherwise keep its pixels long after.
export class Copies {
    budget = 64_000_000;
    bytes = 0;
    #copies = new Map();  // by the number of a picture and its part of a pixel, oldest first

    get count() {
        return this.#copies.size;
    }

    // `key` is the same for every place of the picture that begins at the same part of a pixel.
    draw(context, key, picture, x, y, width, height) {
        let copy = this.#copies.get(key);
        if (copy) {
            this.#copies.delete(key);
        } else {
            const [left, top] = [Math.floor(x), Math.floor(y)];
            const image = picture.scaled(x - left, y - top, width, height);
            if (!image) return picture.draw(context, x, y, width, height);
            copy = {image, x: x - left, y: y - top, bytes: 4 * image.width * image.height};
            this.bytes += copy.bytes;
        }
        this.#copies.set(key, copy);
        // Another place at the same part of a pixel may differ in its last bits, and so in its
        // whole pixel, when it lies right at one's edge.
        context.drawImage(copy.image, Math.round(x - copy.x), Math.round(y - copy.y));
        if (this.bytes > this.budget) this.#dropOldest();
    }

    clear() {
        for (const {image} of this.#copies.values()) image.close();
        this.#copies.clear();
        this.bytes = 0;
    }

    #dropOldest() {
        for (const [key, {image, bytes}] of this.#copies) {
            if (this.bytes <= this.budget) return;
            image.close();
            this.bytes -= bytes;
            this.#copies.delete(key);
        }
    }
}

// For each image number its picture, and the promise that all have been cut out.
export async function loadPictures() {
    const {scale, pageCount, entries} = await loadIndex();
    // The page began to load them as it was read.
    const {picturePages} = window.pageFiles;
    if (picturePages.length !== pageCount) throw new Error('the page lacks picture pages');
    const pages = await Promise.all(picturePages);
    const book = new Book(pages);
    const pictures = entries.map(entry => book.add(new Picture(book, entry, scale)));
    return {pictures, allCutOut: book.allCutOut};
}
