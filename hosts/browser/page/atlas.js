// Loads the baked pictures. Each is cut out of its page, so that no filter, however far it shrinks
// the picture, can reach a neighbour. The pages are all that the machine waits for: a picture is
// cut when it is first shown, and the rest soon after, when the pages can go.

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

async function loadPage(number) {
    const file = await fetchFile(`pictures-${number}.webp`);
    return createImageBitmap(await file.blob());
}

// The pages, until every picture has been cut out of them.
class Book {
    #pages;
    #pictures = [];
    #cutting = false;

    constructor(pages) {
        this.#pages = pages;
    }

    page(number) {
        return this.#pages[number];
    }

    add(picture) {
        this.#pictures.push(picture);
        return picture;
    }

    // Begins at the first picture shown, and waits until that has been painted.
    cutTheRest() {
        if (this.#cutting) return;
        this.#cutting = true;
        setTimeout(async () => {
            await Promise.all(this.#pictures.map(picture => picture.cutSoon()));
            for (const page of this.#pages) page.close();
        });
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
        this.x = (left - rim) / scale;
        this.y = (top - rim) / scale;
        this.width = this.#source[2] / scale;
        this.height = this.#source[3] / scale;
    }

    // A copy at the page's own size leaves every pixel as it is.
    get bitmap() {
        if (!this.#cut) {
            const [x, y, width, height] = this.#source;
            this.#cut = new OffscreenCanvas(width, height);
            this.#cut.getContext('2d').drawImage(this.#book.page(this.#page), x, y, width, height,
                                                 0, 0, width, height);
            this.#book.cutTheRest();
        }
        return this.#cut;
    }

    // Cuts without holding the page up.
    async cutSoon() {
        if (this.#cut) return;
        const bitmap = await createImageBitmap(this.#book.page(this.#page), ...this.#source);
        if (this.#cut) return bitmap.close();
        this.#cut = bitmap;
    }
}

// For each image number its picture.
export async function loadPictures() {
    const {scale, pageCount, entries} = await loadIndex();
    const pages = await Promise.all(Array.from({length: pageCount}, (_, page) => loadPage(page)));
    const book = new Book(pages);
    return entries.map(entry => book.add(new Picture(book, entry, scale)));
}
