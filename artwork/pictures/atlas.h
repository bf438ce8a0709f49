// Packs the images onto a few large pages.
#pragma once

#include <vector>

#include "studio/plane.h"

namespace tirno::pictures {

// The transparent border round each image on its page, so that scaling never reads a neighbour.
constexpr int border = 2;

struct Atlas {
    struct Entry {
        int page = 0;
        Rect area;     // on the page
        Point offset;  // of the image's corner from the picture's place
    };

    std::vector<Image> pages;    // in straight alpha
    std::vector<Entry> entries;  // in the order of the images
};

Atlas pack(const std::vector<Image>& images);

}  // namespace tirno::pictures
