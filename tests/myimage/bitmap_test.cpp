#include "platform/bitmap.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "myimage/picture.h"
#include "platform/picture.h"

namespace {

size_t PageSize() {
    return size_t(sysconf(_SC_PAGESIZE));
}

// How many of the whole pages inside the bitmap's pixel memory are resident.
size_t ResidentPages(const TBitmap& bitmap, size_t& pages) {
    const size_t page = PageSize();
    const auto start = reinterpret_cast<uintptr_t>(bitmap.Bits());
    const uintptr_t from = (start + page - 1) & ~(page - 1);
    const uintptr_t to = (start + size_t(bitmap.Stride()) * size_t(bitmap.Height())) & ~(page - 1);
    pages = (to - from) / page;
    std::vector<unsigned char> resident(pages);
    if (mincore(reinterpret_cast<void*>(from), to - from, resident.data()) != 0)
        return 0;
    return size_t(std::count_if(resident.begin(), resident.end(),
                                [](unsigned char r) { return (r & 1) != 0; }));
}

bool AllZero(const TBitmap& bitmap) {
    const uint8_t* bits = bitmap.Bits();
    const size_t size = size_t(bitmap.Stride()) * size_t(bitmap.Height());
    return std::all_of(bits, bits + size, [](uint8_t b) { return b == 0; });
}

// Support for the advice came with Linux 5.14; before, the pages come as touched. An
// emulator (qemu-user) may take the advice and still leave the page unmapped.
bool KernelMapsAtOnce() {
    void* probe =
        mmap(nullptr, PageSize(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    unsigned char resident = 0;
    const bool mapped = madvise(probe, PageSize(), MADV_POPULATE_WRITE) == 0 &&
                        mincore(probe, PageSize(), &resident) == 0 && (resident & 1) != 0;
    munmap(probe, PageSize());
    return mapped;
}

} // namespace

// A picture to be painted whole has all its pages mapped at once and still reads zero; a
// layer drawn on in small parts keeps its untouched pages unmapped.
TEST(BitmapMemoryTest, PicturesPaintedWholeAreMappedAtOnceAndLayersOnlyWhereDrawn) {
    if (!KernelMapsAtOnce())
        GTEST_SKIP() << "this kernel maps pages only as they are touched";
    TPictureHolder picture, layer;
    myimage::NewPicture24(picture, 1000, 1000);
    myimage::NewLayer24(layer, 1000, 1000);
    size_t pages = 0;
    EXPECT_EQ(ResidentPages(picture.Picture(), pages), pages);
    EXPECT_GT(pages, 700u);
    EXPECT_TRUE(AllZero(picture.Picture()));
    EXPECT_LT(ResidentPages(layer.Picture(), pages), pages / 2);
}

// A copy is written whole, so it is mapped at once too, and holds the same pixels.
TEST(BitmapMemoryTest, ACopyIsMappedAtOnceWithTheSamePixels) {
    if (!KernelMapsAtOnce())
        GTEST_SKIP() << "this kernel maps pages only as they are touched";
    TBitmap original(700, 500, TPixelFormat::pf32bit);
    for (int32_t y = 0; y < original.Height(); y += 7)
        original.Bits()[size_t(y) * size_t(original.Stride()) + size_t(y)] = uint8_t(y);
    const TBitmap copy(original);
    size_t pages = 0;
    EXPECT_EQ(ResidentPages(copy, pages), pages);
    EXPECT_TRUE(
        std::equal(copy.Bits(), copy.Bits() + size_t(copy.Stride()) * 500u, original.Bits()));
}

// Too small a picture is left to the allocator; every size keeps its pixels zero.
TEST(BitmapMemoryTest, MappingKeepsPixelsZeroAtEverySize) {
    for (int32_t side : {0, 1, 17, 64, 200, 406}) {
        TBitmap bitmap(side, side, TPixelFormat::pf24bit);
        bitmap.MapAllPixels();
        if (side > 0) {
            EXPECT_TRUE(AllZero(bitmap)) << side;
        }
    }
}
