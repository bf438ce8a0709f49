// Finds the pixels that differ between two lists of sprites, so that only those are painted again.
// An area is {left, top, right, bottom} in whole pixels, and every sprite has one.

export function meet(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

function around(a, b) {
    return {
        left: Math.min(a.left, b.left),
        top: Math.min(a.top, b.top),
        right: Math.max(a.right, b.right),
        bottom: Math.max(a.bottom, b.bottom),
    };
}

// Areas that overlap become one, so that no pixel is painted twice.
function withArea(areas, area) {
    const met = areas.find(other => meet(area, other));
    if (!met) return [...areas, area];
    return withArea(areas.filter(other => other !== met), around(area, met));
}

function alike(a, b) {
    return a.image === b.image && a.x === b.x && a.y === b.y && a.alpha === b.alpha;
}

// The sprites that both lists hold in the same order change nothing; every other one does.
export function changedAreas(before, after) {
    const changed = [];
    let unmatched = 0;
    for (const sprite of after) {
        let match = unmatched;
        while (match < before.length && !alike(before[match], sprite)) ++match;
        if (match === before.length) {
            changed.push(sprite);
        } else {
            changed.push(...before.slice(unmatched, match));
            unmatched = match + 1;
        }
    }
    changed.push(...before.slice(unmatched));
    return changed.map(sprite => sprite.area).reduce(withArea, []);
}
