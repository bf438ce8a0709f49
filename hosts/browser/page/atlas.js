// Loads the baked pictures. Each is cut out of its page, so that no filter, however far it shrinks
// the picture, can reach a neighbour.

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

// For each image number its bitmap, and the area that this covers, in picture units from the
// sprite's place.
export async function loadPictures() {
    const {scale, pageCount, entries} = await loadIndex();
    const pages = await Promise.all(Array.from({length: pageCount}, (_, page) => loadPage(page)));

    const cutOut = async ([page, x, y, width, height, left, top]) => {
        const bitmap = await createImageBitmap(pages[page], x - rim, y - rim, width + 2 * rim,
                                               height + 2 * rim);
        return {
            bitmap,
            x: (left - rim) / scale,
            y: (top - rim) / scale,
            width: bitmap.width / scale,
            height: bitmap.height / scale,
        };
    };
    const pictures = await Promise.all(entries.map(cutOut));
    for (const page of pages) page.close();
    return pictures;
}
