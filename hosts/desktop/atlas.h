// The baked pictures: a few large pages, and where each image lies on them.
#pragma once

#include <filesystem>
#include <vector>

#include "assets/geometry.h"
#include "desktop/bitmap.h"

namespace tirno::desktop {

struct Atlas {
    struct Image {
        int page = 0;
        Rect area;     // on the page
        Point offset;  // of its corner from the sprite's place, in the page's pixels
    };

    int scale = 1;  // pixels to one picture unit
    std::vector<Bitmap> pages;
    std::vector<Image> images;
};

// Throws if a file is missing or does not match the picture library.
Atlas load_atlas(const std::filesystem::path& folder);

}  // namespace tirno::desktop
