// Writes the atlas for the hosts: its pages as pictures-N.png for the desktop and pictures-N.webp
// for the browser, the border round each image as the browser's module picture_border.js, and
// its index as pictures.txt.
//
// The index begins with the line "SCALE PAGES IMAGES". One line for each image follows, in the
// order of their numbers and in pixels: "page x y width height left top".
#pragma once

#include <filesystem>

#include "atlas.h"

namespace tirno::pictures {

void write_files(const Atlas& atlas, const std::filesystem::path& folder);

}  // namespace tirno::pictures
