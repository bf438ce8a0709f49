// The server's side of the exchange that docs/server.md describes, kept in memory.

// The variable of a save that each field of the record returns; the machine reads no other field.
const recordFields = 'coins;;;;d1;d2;d3;d4;d5;;d7;d8;d9;d10;d11;d12;d13;'.split(';');

// A new customer gets a confirmed record of empty fields, and so starts with the defaults.
export function gameDataInMemory() {
    const saves = new Map();
    return variables => {
        const customer = variables.get('kundenid');
        if (variables.get('sending') === 'ok') {
            saves.set(customer, variables);
            return '';
        }
        const fields = recordFields.map(name => saves.get(customer)?.get(name) ?? '');
        return String(new URLSearchParams({daten: [...fields, 'ok'].join(';')}));
    };
}
