// Encoding takes longer than painting, so all pages are encoded at once.
#include "page_files.h"

#include <png.h>
#include <webp/encode.h>

#include <fstream>
#include <future>
#include <stdexcept>
#include <string>

namespace tirno::pictures {
namespace {

using Path = std::filesystem::path;

// WebP compresses the colours and the alpha plane separately, so each has its own quality on a
// scale of 0 to 100.
constexpr float webp_quality = 81;
constexpr int webp_alpha_quality = 74;

// Turns the yes or no of the C libraries and streams into an exception. Thrown inside a job of
// write_files, it waits in that job's future until get() rethrows it.
void check(bool written, const Path& file) {
    if (!written) throw std::runtime_error("cannot write " + file.string());
}

void write_png(const Image& page, const Path& file) {
    // libpng's simplified interface needs the whole structure cleared, its opaque pointer
    // included, before the version is set.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = page.area.width;
    png.height = page.area.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;  // a larger file, but the app starts sooner
    // A row stride of 0 means that the rows follow each other without padding, so page.values has
    // to hold exactly width times height pixels.
    check(png_image_write_to_file(&png, file.c_str(), 0, page.values.data(), 0, nullptr), file);
}

void write_webp(const Image& page, const Path& file) {
    WebPConfig config;
    WebPPicture picture;
    // The preset overwrites the whole configuration, so it has to come before the single settings
    // below.
    check(WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, webp_quality) && WebPPictureInit(&picture),
          file);
    config.alpha_quality = webp_alpha_quality;
    config.exact = 1;          // keeps the colours under transparent pixels
    config.use_sharp_yuv = 1;  // keeps thin gold lines gold

    std::ofstream out(file, std::ios::binary);
    // Set before the import, so that the pixels stay RGB until WebPEncode converts them; only
    // there does use_sharp_yuv take effect.
    picture.use_argb = 1;
    picture.width = page.area.width;
    picture.height = page.area.height;
    picture.custom_ptr = &out;
    // WebPEncode calls this for each piece of output and gives up when it returns 0. A plain
    // function pointer can't capture the stream, which therefore travels in custom_ptr.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        auto& stream = *static_cast<std::ofstream*>(from->custom_ptr);
        return int{stream.write(reinterpret_cast<const char*>(data), size).good()};
    };
    const bool encoded = WebPPictureImportRGBA(&picture, page.values.front().data(),
                                               page.area.width * sizeof(Pixel)) &&
                         WebPEncode(&config, &picture);
    // Releases the imported pixels before check can throw.
    WebPPictureFree(&picture);
    check(encoded && out.flush(), file);
}

void write_index(const Atlas& atlas, const Path& file) {
    std::ofstream out(file);
    out << scale << ' ' << atlas.pages.size() << ' ' << atlas.entries.size() << '\n';
    for (const auto& [page, area, offset] : atlas.entries) {
        out << page << ' ' << area.x << ' ' << area.y << ' ' << area.width << ' ' << area.height
            << ' ' << offset.x << ' ' << offset.y << '\n';
    }
    // A stream that failed to open stays failed, and the flush brings out errors of buffered
    // writes, so this one check covers them all.
    check(out.flush().good(), file);
}

// The page cuts each image out with its border, and learns how wide that is from here.
void write_border(const Path& file) {
    std::ofstream out(file);
    out << "// Written by the picture baker: the transparent border round each image on its page.\n"
        << "export const border = " << border << ";\n";
    check(out.flush().good(), file);
}

}  // namespace

void write_files(const Atlas& atlas, const Path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<std::future<void>> jobs;
    for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
        const std::string stem = folder / ("pictures-" + std::to_string(i));
        // std::async copies its arguments, and the reference spares it a copy of the pixels. The
        // atlas outlives the jobs even after an exception, because the futures wait for their
        // threads when they are destroyed.
        const auto page = std::cref(atlas.pages[i]);
        jobs.push_back(std::async(std::launch::async, write_png, page, stem + ".png"));
        jobs.push_back(std::async(std::launch::async, write_webp, page, stem + ".webp"));
    }
    // The first failed job throws here, so the index is written only after every page and the
    // border file have succeeded.
    for (auto& job : jobs) job.get();
    write_border(folder / "picture_border.js");
    write_index(atlas, folder / "pictures.txt");
}

}  // namespace tirno::pictures
