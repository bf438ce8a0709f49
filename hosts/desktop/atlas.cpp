// Decoding the pages is most of the app's start, so each page gets a thread of its own.
#include "desktop/atlas.h"

#include <png.h>

#include <fstream>
#include <future>
#include <stdexcept>
#include <string>

#include "assets/symbols.h"

namespace tirno::desktop {
namespace {

using Path = std::filesystem::path;

// Thrown on a page's own thread, the error is kept in that page's future and comes out again at
// get() in load_atlas.
void require(bool sound, const Path& file) {
    if (!sound) throw std::runtime_error("artwork missing or damaged: " + file.string());
}

Bitmap load_page(const Path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    require(png_image_begin_read_from_file(&png, file.c_str()), file);
    // Set between the two reads: the first fills in the file's own format, and the second converts
    // to the one asked for here.
    png.format = PNG_FORMAT_BGRA;
    Bitmap page(png.width, png.height);
    require(png_image_finish_read(&png, nullptr, page.pixels.data(), 0, nullptr), file);
    for (Pixel& pixel : page.pixels) {
        // Colours are multiplied by alpha and rounded to the nearest value: 200 at alpha 128 gives
        // (25600 + 127) / 255 = 100. The factor 255 leaves alpha itself unchanged, and the largest
        // sum, 65152, still fits 16 bits.
        const Pixel factors{pixel[alpha], pixel[alpha], pixel[alpha], 255};
        for (int c = 0; c <= alpha; ++c) {
            pixel[c] = static_cast<std::uint16_t>(pixel[c] * factors[c] + 127) / 255;
        }
    }
    return page;
}

bool lies_on_its_page(const Atlas::Image& image, const std::vector<Bitmap>& pages) {
    if (image.page < 0 || image.page >= std::ssize(pages)) return false;
    const Bitmap& page = pages[image.page];
    const auto [x, y, width, height] = image.area;
    // Subtracting x from the page's width, rather than adding x to the image's, cannot overflow
    // once x is known not to be negative.
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= page.width - x &&
           height <= page.height - y;
}

}  // namespace

Atlas load_atlas(const Path& folder) {
    const Path index_file = folder / "pictures.txt";
    std::ifstream index(index_file);
    Atlas atlas;
    int page_count = 0;
    int images = 0;
    index >> atlas.scale >> page_count >> images;
    // An index that cannot be opened leaves the image count at 0 and is refused here, before any
    // thread starts.
    require(atlas.scale > 0 && images == image_count && page_count <= images, index_file);

    std::vector<std::future<Bitmap>> pages;
    for (int page = 0; page < page_count; ++page) {
        const Path file = folder / ("pictures-" + std::to_string(page) + ".png");
        pages.push_back(std::async(std::launch::async, load_page, file));
    }
    // Pages are collected in the order of their numbers, whichever is decoded first, because the
    // images refer to them by position.
    for (auto& page : pages) atlas.pages.push_back(page.get());

    atlas.images.resize(images);
    for (Atlas::Image& image : atlas.images) {
        auto& [page, area, offset] = image;
        index >> page >> area.x >> area.y >> area.width >> area.height >> offset.x >> offset.y;
        // The stream is checked too, because a number that fails to parse is read as 0 and could
        // pass for a valid position.
        require(index && lies_on_its_page(image, atlas.pages), index_file);
    }
    return atlas;
}

}  // namespace tirno::desktop
