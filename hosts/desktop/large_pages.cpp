// Large pages are a wish: a system that has none gives small ones.
#include "desktop/large_pages.h"

#include <sys/mman.h>

#include <new>

namespace tirno::desktop {
namespace {

constexpr std::size_t page_size = 2 << 20;

// The system lays a block on the boundaries of large pages if it is made of whole ones.
std::size_t in_whole_pages(std::size_t bytes) {
    return (bytes + page_size - 1) / page_size * page_size;
}

class LargePages : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t /*alignment*/) override {
        void* block = ::mmap(nullptr, in_whole_pages(bytes), PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
        ::madvise(block, in_whole_pages(bytes), MADV_HUGEPAGE);
        return block;
    }

    void do_deallocate(void* block, std::size_t bytes, std::size_t /*alignment*/) override {
        ::munmap(block, in_whole_pages(bytes));
    }

    bool do_is_equal(const memory_resource& other) const noexcept override {
        return this == &other;
    }
};

}  // namespace

std::pmr::memory_resource* large_pages() {
    static LargePages pages;
    return &pages;
}

}  // namespace tirno::desktop
