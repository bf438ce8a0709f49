// Loads the baked pictures. Each is cut out of its page, so that no filter, however far it shrinks
// the picture, can reach a neighbour. The pages are all that the machine waits for: the first
// pictures are drawn straight from them, within the transparent rim that each image has, and all
// are cut out soon after, when the pages can go.

import {fetchFile} from './network.js';

// The transparent rim that the baker leaves round each image. It gives the edges room to fade.
const rim = 2;

async function loadIndex() {
    const text = await (await fetchFile('pictures.txt')).text();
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
    #whenCut;

    constructor(pages) {
        this.#pages = pages;
        this.cut = new Promise(resolve => {
            this.#whenCut = resolve;
        });
    }

    page(number) {
        return this.#pages[number];
    }

    add(picture) {
        this.#pictures.push(picture);
        return picture;
    }

    // Begins once the first pictures have been painted, and settles `cut` when it is done.
    cutAll() {
        if (this.#cutting) return;
        this.#cutting = true;
        requestAnimationFrame(() => setTimeout(() => this.#cutEach()));
    }

    async #cutEach() {
        await Promise.all(this.#pictures.map(picture => picture.cut()));
        for (const page of this.#pages) page.close();
        this.#whenCut();
    }
}

// An image, and the area that it covers, in picture units from the sprite's place.
class Picture {
    #book;
    #page;
    #source;  // the image with its rim, in its page
    #cut;

    constructor(book, [page, x, y, width, height, left, top], scale) {
        this.#book = book;
        this.#page = page;
        this.#source = [x - rim, y - rim, width + 2 * rim, height + 2 * rim];
        this.scale = scale;  // its pixels for each picture unit
        this.x = (left - rim) / scale;
        this.y = (top - rim) / scale;
        this.width = this.#source[2] / scale;
        this.height = this.#source[3] / scale;
    }

    // Straight from the page until the picture has been cut out of it.
    draw(context, x, y, width, height) {
        if (this.#cut) return context.drawImage(this.#cut, x, y, width, height);
        context.drawImage(this.#book.page(this.#page), ...this.#source, x, y, width, height);
        this.#book.cutAll();
    }

    async cut() {
        this.#cut = await createImageBitmap(this.#book.page(this.#page), ...this.#source);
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
    return {pictures, cut: book.cut};
}
