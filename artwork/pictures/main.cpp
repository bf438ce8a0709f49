// The picture baker: paints the whole library and writes it into the folder it is given.
#include <exception>
#include <iostream>

#include "families/families.h"
#include "page_files.h"

int main(int argc, char* argv[]) {
    using namespace tirno::pictures;

    if (argc != 2) {
        std::cerr << "usage: bake_pictures FOLDER\n";
        return 2;
    }
    try {
        Library library;
        for (const auto add_family : families) add_family(library);
        write_files(pack(library.images()), argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "bake_pictures: " << error.what() << '\n';
        return 1;
    }
}
