#include "platform/text_field.h"

#include <algorithm>
#include <string_view>

#include "assets/controls.h"
#include "assets/symbols.h"

namespace tirno {
namespace {

constexpr Symbol schrift{"schrift"};

// Malformed UTF-8 gives wrong characters, but never more than there were bytes.
std::u32string decode(std::string_view utf8) {
    std::u32string text;
    for (const unsigned char byte : utf8) {
        if ((byte & 0xC0) == 0x80 && !text.empty()) {
            text.back() = text.back() << 6 | (byte & 0x3F);
        } else {
            text.push_back(byte < 0x80 ? byte : byte & (byte < 0xE0 ? 0x1F : 0x0F));
        }
    }
    return text;
}

// Cuts the next line off the text: at a line break, else at the last space that fits, else in
// the middle of a word.
std::u32string_view take_line(std::u32string_view& text, std::size_t columns) {
    const std::u32string_view reach = text.substr(0, columns + 1);
    std::size_t gap = reach.find(U'\n');
    if (gap == reach.npos && text.size() > columns) gap = reach.rfind(U' ');

    const std::u32string_view line = text.substr(0, std::min(gap, columns));
    text.remove_prefix(gap == reach.npos ? line.size() : gap + 1);
    return line;
}

int frame_of(char32_t character) {
    return static_cast<int>(std::min(glyphs.find(character), glyphs.size() - 1));
}

}  // namespace

void TextField::draw(std::vector<Sprite>& sprites) const {
    const std::u32string characters = decode(text);
    std::u32string_view rest = characters;
    for (int y = box.y; y + glyph_height <= box.y + box.height; y += glyph_height) {
        const std::u32string_view line = take_line(rest, box.width / glyph_width);
        const int slack = box.width - static_cast<int>(line.size()) * glyph_width;
        int x = box.x + (centred ? slack / 2 : 0);
        for (const char32_t character : line) {
            if (character != U' ') sprites.push_back({schrift.image(frame_of(character)), x, y});
            x += glyph_width;
        }
    }
}

}  // namespace tirno
