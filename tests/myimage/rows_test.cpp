// The vector kernels against the scalar ones, on every vector unit this processor offers:
// random rows of every length up to a few vectors (so every tail length occurs), then
// whole operations with random blocks, clips and both pixel sizes against the same
// operations run on the scalar kernels.
#include "myimage/rows.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "myimage/draw.h"
#include "myimage/geometry.h"
#include "myimage/gradient.h"
#include "myimage/seedfill.h"

using namespace myimage;

namespace {

constexpr int32_t kMostWidth = 67;
constexpr size_t kGuard = 64; // bytes after each row that no kernel may touch

using Bytes = std::vector<uint8_t>;

Bytes randomBytes(std::mt19937& random, size_t n) {
    Bytes bytes(n);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    return bytes;
}

uint32_t wordAt(const Bytes& bytes, size_t pixel) {
    return bytes[3 * pixel] | bytes[3 * pixel + 1] << 8 | uint32_t(bytes[3 * pixel + 2]) << 16;
}

void putWord(Bytes& bytes, size_t pixel, uint32_t word) {
    bytes[3 * pixel] = uint8_t(word);
    bytes[3 * pixel + 1] = uint8_t(word >> 8);
    bytes[3 * pixel + 2] = uint8_t(word >> 16);
}

// A 24-bit row of n random pixels, each the key with the given chance (0..4 of 4).
Bytes keyedRow(std::mt19937& random, int32_t n, uint32_t key, int32_t chance) {
    Bytes row = randomBytes(random, 3 * size_t(n) + kGuard);
    for (int32_t i = 0; i < n; ++i)
        if (int32_t(random() % 4) < chance)
            putWord(row, size_t(i), key);
    return row;
}

// Runs the body with only this target offered to the dispatcher, then offers all again.
class OnTarget : public ::testing::TestWithParam<int64_t> {
  protected:
    void SetUp() override { hwy::SetSupportedTargetsForTest(GetParam()); }
    void TearDown() override { hwy::SetSupportedTargetsForTest(0); }
};

std::string targetName(const ::testing::TestParamInfo<int64_t>& info) {
    std::string name = hwy::TargetName(info.param);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

using RowKernels = OnTarget;

TEST_P(RowKernels, FillMatchesScalarForEveryLength) {
    std::mt19937 random(1);
    for (int32_t n = 1; n <= kMostWidth; ++n) {
        const uint32_t word = random() & 0xFFFFFF;
        Bytes vector = randomBytes(random, 3 * size_t(n) + kGuard), scalar = vector;
        rows::Fill24(vector.data(), n, word);
        rows::scalar::Fill24(scalar.data(), n, word);
        ASSERT_EQ(vector, scalar) << "n " << n;
        ASSERT_EQ(wordAt(vector, size_t(n - 1)), word);
    }
}

// A fill goes by aligned stores between an unaligned head and tail, so where the row
// starts within a cache line matters: every start, and lengths past three wide vectors.
TEST_P(RowKernels, FillMatchesScalarFromEveryStartInACacheLine) {
    std::mt19937 random(11);
    constexpr size_t kLine = 64;
    for (size_t start = 0; start < kLine; ++start)
        for (int32_t n : {1, 5, 6, 16, 21, 22, 63, 64, 65, 128, 200, 257}) {
            const uint32_t word = random() & 0xFFFFFF;
            alignas(kLine) uint8_t vector[kLine + 3 * 257 + kGuard];
            std::memset(vector, 0xA5, sizeof vector);
            Bytes scalar(vector, vector + sizeof vector);
            rows::Fill24(vector + start, n, word);
            rows::scalar::Fill24(scalar.data() + start, n, word);
            ASSERT_EQ(Bytes(vector, vector + sizeof vector), scalar)
                << "start " << start << " n " << n;
        }
}

TEST_P(RowKernels, KeyedCopyMatchesScalarForEveryLengthAndKeyShare) {
    std::mt19937 random(2);
    for (int32_t n = 1; n <= kMostWidth; ++n)
        for (int32_t chance = 0; chance <= 4; ++chance) {
            const uint32_t key = chance == 0 && n % 2 ? rows::kNoKeyWord : random() & 0xFFFFFF;
            const Bytes from = keyedRow(random, n, key, chance);
            Bytes vector = randomBytes(random, 3 * size_t(n) + kGuard), scalar = vector;
            rows::KeyedCopy24(vector.data(), from.data(), n, key);
            rows::scalar::KeyedCopy24(scalar.data(), from.data(), n, key);
            ASSERT_EQ(vector, scalar) << "n " << n << " chance " << chance;
        }
}

TEST_P(RowKernels, BlendMatchesScalarForEveryLengthAndPercent) {
    std::mt19937 random(3);
    for (uint32_t percent : {1u, 37u, 50u, 99u, 100u})
        for (int32_t n = 1; n <= kMostWidth; ++n) {
            const uint32_t key = random() & 0xFFFFFF;
            const Bytes src = keyedRow(random, n, key, int32_t(random() % 5));
            Bytes vector = randomBytes(random, 3 * size_t(n) + kGuard), scalar = vector;
            rows::Blend24(vector.data(), src.data(), n, percent, key);
            rows::scalar::Blend24(scalar.data(), src.data(), n, percent, key);
            ASSERT_EQ(vector, scalar) << "n " << n << " percent " << percent;
        }
}

TEST_P(RowKernels, AlphaMixMatchesScalarForBothDestinationSizes) {
    std::mt19937 random(4);
    for (int32_t bytesPerPixel : {3, 4})
        for (int32_t n = 1; n <= kMostWidth; ++n) {
            Bytes src = randomBytes(random, 4 * size_t(n));
            // Fully transparent and fully opaque pixels are the common ones.
            for (int32_t i = 0; i < n; i += 3)
                src[4 * size_t(i) + 3] = i % 2 ? 0 : 255;
            Bytes vector = randomBytes(random, size_t(bytesPerPixel * n) + kGuard), scalar = vector;
            rows::AlphaMix(vector.data(), bytesPerPixel, src.data(), n);
            rows::scalar::AlphaMix(scalar.data(), bytesPerPixel, src.data(), n);
            ASSERT_EQ(vector, scalar) << "n " << n << " bytes " << bytesPerPixel;
        }
}

TEST_P(RowKernels, CompositeMatchesScalarForBothDestinationSizes) {
    std::mt19937 random(8);
    for (bool premultiplied : {true, false})
        for (int32_t bytesPerPixel : {3, 4})
            for (int32_t n = 1; n <= kMostWidth; ++n) {
                Bytes src = randomBytes(random, 4 * size_t(n));
                for (int32_t i = 0; i < n; ++i) {
                    uint8_t* p = src.data() + 4 * i;
                    // Mostly clear or opaque, as around and inside glyphs.
                    if (i % 3 != 1)
                        p[3] = i % 3 ? 255 : 0;
                    for (int32_t c = 0; premultiplied && c < 3; ++c)
                        p[c] = uint8_t(p[c] * p[3] / 255);
                }
                Bytes vector = randomBytes(random, size_t(bytesPerPixel * n) + kGuard);
                Bytes scalar = vector;
                rows::Composite(vector.data(), bytesPerPixel, src.data(), n);
                rows::scalar::Composite(scalar.data(), bytesPerPixel, src.data(), n);
                ASSERT_EQ(vector, scalar) << "n " << n << " bytes " << bytesPerPixel
                                          << " premultiplied " << premultiplied;
            }
}

// Whole vectors of clear or of opaque pixels (a dot's corners and middle, the space
// around a glyph) take shortcuts of their own.
TEST_P(RowKernels, AlphaMixesMatchScalarOverClearAndOpaqueStretches) {
    enum Shape { kClear, kOpaque, kClearThenOpaque, kOpaqueButOne };
    std::mt19937 random(12);
    for (Shape shape : {kClear, kOpaque, kClearThenOpaque, kOpaqueButOne})
        for (int32_t bytesPerPixel : {3, 4})
            for (int32_t n = 1; n <= kMostWidth; ++n) {
                Bytes src = randomBytes(random, 4 * size_t(n));
                for (int32_t i = 0; i < n; ++i) {
                    const bool clear = shape == kClear || (shape == kClearThenOpaque && i < n / 2);
                    src[4 * size_t(i) + 3] = clear ? 0 : 255;
                }
                if (shape == kOpaqueButOne)
                    src[4 * size_t(n / 2) + 3] = 128;
                for (bool composite : {false, true}) {
                    Bytes vector = randomBytes(random, size_t(bytesPerPixel * n) + kGuard);
                    Bytes scalar = vector;
                    if (composite) {
                        rows::Composite(vector.data(), bytesPerPixel, src.data(), n);
                        rows::scalar::Composite(scalar.data(), bytesPerPixel, src.data(), n);
                    } else {
                        rows::AlphaMix(vector.data(), bytesPerPixel, src.data(), n);
                        rows::scalar::AlphaMix(scalar.data(), bytesPerPixel, src.data(), n);
                    }
                    ASSERT_EQ(vector, scalar) << "shape " << shape << " n " << n << " bytes "
                                              << bytesPerPixel << " composite " << composite;
                }
            }
}

// A wide pen's segments: slanted, level, upright and of no length, pens odd and even,
// rows above, across and below each, every count of rows up to a few vectors.
TEST_P(RowKernels, CapsuleRowsMatchScalarForEverySegmentKind) {
    std::mt19937 random(13);
    std::uniform_real_distribution<double> coordinate(-20, 80);
    // Pixel centres, as for odd pens, and anywhere, as the even pens' shifted paths lie.
    bool centres = true;
    const auto pixel = [&] {
        const double x = coordinate(random);
        return centres ? std::floor(x) + 0.5 : x;
    };
    for (int32_t trial = 0; trial < 400; ++trial) {
        centres = trial % 2 == 0;
        const double ax = pixel(), ay = pixel(), r = double(1 + trial % 30) / 2;
        const double bxs[] = {pixel(), ax, pixel(), ax};
        const double bys[] = {pixel(), pixel(), ay, ay};
        for (int32_t kind = 0; kind < 4; ++kind) {
            const rows::TCapsule c = rows::CapsuleOf(ax, ay, bxs[kind], bys[kind], r);
            const double first = std::floor(std::min(ay, bys[kind]) - r) - 3.5 + trial % 5;
            for (int32_t n = 1; n <= kMostWidth; n += 1 + trial % 3) {
                const auto rows = static_cast<size_t>(n);
                std::vector<double> lo(rows), hi(rows), slo(rows), shi(rows);
                rows::CapsuleRows(c, first, n, lo.data(), hi.data());
                rows::scalar::CapsuleRows(c, first, n, slo.data(), shi.data());
                for (int32_t i = 0; i < n; ++i) {
                    ASSERT_EQ(lo[size_t(i)] <= hi[size_t(i)], slo[size_t(i)] <= shi[size_t(i)])
                        << "trial " << trial << " kind " << kind << " row " << i;
                    if (slo[size_t(i)] <= shi[size_t(i)]) {
                        ASSERT_EQ(lo[size_t(i)], slo[size_t(i)])
                            << "trial " << trial << " row " << i;
                        ASSERT_EQ(hi[size_t(i)], shi[size_t(i)])
                            << "trial " << trial << " row " << i;
                    }
                }
            }
        }
    }
}

// The cut of a row is what the geometry says: a level segment of pen 4 from (10.5, 20.5)
// to (30.5, 20.5) spans x 8.5..32.5 on its own row, only its end discs' width two rows
// off, and misses rows more than 2 away.
TEST_P(RowKernels, CapsuleRowsCutALevelSegment) {
    const rows::TCapsule c = rows::CapsuleOf(10.5, 20.5, 30.5, 20.5, 2);
    double lo[8], hi[8];
    rows::CapsuleRows(c, 16.5, 8, lo, hi);
    EXPECT_GT(lo[0], hi[0]); // y 16.5: 4 away
    EXPECT_GT(lo[1], hi[1]); // 3 away
    EXPECT_EQ(lo[2], 10.5);  // 2 away: the discs' tips and the band's edge
    EXPECT_EQ(hi[2], 30.5);
    EXPECT_EQ(lo[4], 8.5); // its own row
    EXPECT_EQ(hi[4], 32.5);
    EXPECT_DOUBLE_EQ(lo[3], 10.5 - std::sqrt(3.0));
    EXPECT_GT(lo[7], hi[7]);
}

TEST_P(RowKernels, ToOpaque32MatchesScalarForEveryLength) {
    std::mt19937 random(11);
    for (int32_t n = 1; n <= kMostWidth; ++n) {
        const Bytes src = randomBytes(random, 3 * size_t(n));
        Bytes vector = randomBytes(random, 4 * size_t(n) + kGuard), scalar = vector;
        rows::ToOpaque32(src.data(), vector.data(), n);
        rows::scalar::ToOpaque32(src.data(), scalar.data(), n);
        ASSERT_EQ(vector, scalar) << "n " << n;
        ASSERT_EQ(vector[4 * size_t(n) - 1], 255);
    }
}

TEST_P(RowKernels, RunEndsMatchScalarWhereverTheRunBreaks) {
    std::mt19937 random(5);
    for (int32_t n = 1; n <= kMostWidth; ++n)
        for (int32_t odd = -1; odd < n; ++odd) {
            const uint32_t word = random() & 0xFFFFFF;
            Bytes row(3 * size_t(n));
            for (int32_t i = 0; i < n; ++i)
                putWord(row, size_t(i), i == odd ? word ^ (1u << (random() % 24)) : word);
            const int32_t from = int32_t(random() % uint32_t(n));
            EXPECT_EQ(rows::RunEndRight(row.data(), from, n - 1, word),
                      rows::scalar::RunEndRight(row.data(), from, n - 1, word))
                << "n " << n << " odd " << odd << " from " << from;
            EXPECT_EQ(rows::RunEndLeft(row.data(), from, 0, word),
                      rows::scalar::RunEndLeft(row.data(), from, 0, word))
                << "n " << n << " odd " << odd << " from " << from;
        }
}

struct Planes {
    explicit Planes(size_t n) : bytes(4 * n), n(n) {}
    rows::TPlanes planes() {
        return {bytes.data(), bytes.data() + n, bytes.data() + 2 * n, bytes.data() + 3 * n};
    }
    Bytes bytes;
    size_t n;
};

TEST_P(RowKernels, PaintPlanesMatchesScalarWithAndWithoutTheKey) {
    std::mt19937 random(6);
    for (bool onlyOnKey : {false, true})
        for (int32_t n = 1; n <= kMostWidth; ++n) {
            const uint32_t key = random() & 0xFFFFFF;
            Planes colours(static_cast<size_t>(n));
            colours.bytes = randomBytes(random, 4 * size_t(n));
            for (int32_t i = 0; i < n; ++i)
                colours.planes().Paint[i] = random() % 3 == 0 ? 0 : 1;
            Bytes vector = keyedRow(random, n, key, 2), scalar = vector;
            rows::PaintPlanes(vector.data(), colours.planes(), n, onlyOnKey, key);
            rows::scalar::PaintPlanes(scalar.data(), colours.planes(), n, onlyOnKey, key);
            ASSERT_EQ(vector, scalar) << "n " << n << " onlyOnKey " << onlyOnKey;
        }
}

// A row of three runs - other pixels, the key, other pixels - as faces and discs have
// them; the other pixels either random or one colour that shares bytes with the key.
Bytes runsRow(std::mt19937& random, int32_t n, uint32_t key, int32_t keyFrom, int32_t keyTo,
              bool sharing) {
    Bytes row = randomBytes(random, 3 * size_t(n) + kGuard);
    for (int32_t i = 0; i < n; ++i) {
        if (i >= keyFrom && i < keyTo)
            putWord(row, size_t(i), key);
        else if (sharing)
            putWord(row, size_t(i), key ^ 0x00FF00);
    }
    return row;
}

// The kernels that skip vectors wholly of the key and copy those wholly clear of it, and
// compare the bytes of the rest where they lie.
using KeyedKernel = void (*)(Bytes& dst, const Bytes& src, int32_t n, uint32_t key, bool scalar);
struct KeyedKernelCase {
    const char* name;
    KeyedKernel kernel;
    bool ontoRuns; // paints onto the runs; the others copy or mix them
};
const KeyedKernelCase kKeyedKernels[] = {
    {"KeyedCopy",
     [](Bytes& dst, const Bytes& src, int32_t n, uint32_t key, bool scalar) {
         (scalar ? rows::scalar::KeyedCopy24 : rows::KeyedCopy24)(dst.data(), src.data(), n, key);
     },
     false},
    {"Blend",
     [](Bytes& dst, const Bytes& src, int32_t n, uint32_t key, bool scalar) {
         (scalar ? rows::scalar::Blend24 : rows::Blend24)(dst.data(), src.data(), n, 40, key);
     },
     false},
    {"PaintPlanesOnKey",
     [](Bytes& dst, const Bytes& src, int32_t n, uint32_t key, bool scalar) {
         // The colours come from src; dst holds the runs, every pixel asked to paint.
         Bytes planes(4 * size_t(n), 1);
         std::copy(src.begin(), src.begin() + 3 * n, planes.begin());
         const rows::TPlanes colours{planes.data(), planes.data() + n, planes.data() + 2 * n,
                                     planes.data() + 3 * n};
         (scalar ? rows::scalar::PaintPlanes : rows::PaintPlanes)(dst.data(), colours, n, true,
                                                                  key);
     },
     true},
};

// Over rows of runs whose ends fall at every place in a vector.
TEST_P(RowKernels, KeyedKernelsMatchScalarOverRunsOfTheKey) {
    std::mt19937 random(12);
    constexpr int32_t n = 200;
    for (const KeyedKernelCase& c : kKeyedKernels)
        for (bool sharing : {false, true})
            for (int32_t keyFrom = 0; keyFrom < 70; keyFrom += 3)
                for (int32_t keyTo : {keyFrom, keyFrom + 1, keyFrom + 40, keyFrom + 97, n}) {
                    const uint32_t key = 0xFF00FF;
                    const Bytes src = runsRow(random, n, key, keyFrom, keyTo, sharing);
                    Bytes vector = c.ontoRuns ? src : randomBytes(random, 3 * size_t(n) + kGuard);
                    Bytes scalar = vector;
                    const Bytes from = c.ontoRuns ? randomBytes(random, 3 * size_t(n)) : src;
                    c.kernel(vector, from, n, key, false);
                    c.kernel(scalar, from, n, key, true);
                    ASSERT_EQ(vector, scalar) << c.name << " sharing " << sharing << " key from "
                                              << keyFrom << " to " << keyTo;
                }
}

// Over rows where the key and pixels one byte from it (each of its three bytes changed in
// turn) take turns or come at random, so that vectors hold the key in part and a pixel's
// bytes lie in two vectors; rows of every length over a few vectors, so that every pixel
// of a vector is a row's first or last somewhere.
TEST_P(RowKernels, KeyedKernelsMatchScalarOverPixelsOneByteFromTheKey) {
    constexpr uint32_t key = 0x80FF00;
    const uint32_t nearKey[] = {key, key ^ 0x01, key ^ 0x0100, key ^ 0x010000};
    std::mt19937 random(14);
    for (const KeyedKernelCase& c : kKeyedKernels)
        for (bool alternating : {true, false})
            for (int32_t n = 1; n <= 3 * kMostWidth; ++n) {
                Bytes src = randomBytes(random, 3 * size_t(n) + kGuard);
                for (int32_t i = 0; i < n; ++i) {
                    const uint32_t choice =
                        alternating ? (i % 2 ? 0 : 1 + random() % 3) : random() % 5;
                    if (choice < 4)
                        putWord(src, size_t(i), nearKey[choice]);
                }
                Bytes vector = c.ontoRuns ? src : randomBytes(random, 3 * size_t(n) + kGuard);
                Bytes scalar = vector;
                const Bytes from = c.ontoRuns ? randomBytes(random, 3 * size_t(n)) : src;
                c.kernel(vector, from, n, key, false);
                c.kernel(scalar, from, n, key, true);
                ASSERT_EQ(vector, scalar) << c.name << " alternating " << alternating << " n " << n;
            }
}

TEST_P(RowKernels, TurnFractionsAreWithinAFewUnitsOfTheExactAngle) {
    for (float dy : {-500.0f, -1.0f, 0.0f, 1.0f, 33.0f, 20000.0f}) {
        std::vector<float> t(kMostWidth);
        rows::TurnFractions(dy, 3, kMostWidth, t.data());
        for (int32_t i = 0; i < kMostWidth; ++i) {
            const long double exact =
                std::atan2(3.0L + i, -(long double)dy) / (2 * 3.141592653589793238462643L);
            EXPECT_NEAR(t[size_t(i)], double(exact), 1.5e-7) << "dy " << dy << " i " << i;
        }
    }
}

TEST_P(RowKernels, RampColoursMatchScalarIncludingTheDoubtfulPixels) {
    std::mt19937 random(7);
    rows::TRampRun run;
    run.Start = 0.25;
    run.Extent = 0.25;
    run.Lo = 0.25;
    run.Hi = 0.5;
    const double base[3] = {236, 240, 255}, delta[3] = {19, 15, -255};
    for (int c = 0; c < 3; ++c) {
        run.Base[c] = base[c];
        run.Delta[c] = delta[c];
    }
    for (bool painted : {true, false})
        for (int32_t n = 1; n <= kMostWidth; ++n) {
            run.Extent = painted ? 0.25 : 0;
            std::vector<float> t(static_cast<size_t>(n));
            for (float& v : t) {
                v = 0.25f + 0.25f * std::uniform_real_distribution<float>(0, 1)(random);
                // Borders and colours exactly on a half must come out doubtful.
                if (random() % 4 == 0)
                    v = random() % 2 ? 0.25f + 0.25f * 2.5f / 19 : 0.5f;
            }
            Planes vector(static_cast<size_t>(n)), scalar(static_cast<size_t>(n));
            Bytes vectorDoubt(static_cast<size_t>(n)), scalarDoubt(static_cast<size_t>(n));
            rows::RampColours(t.data(), n, run, 3e-7f, vector.planes(), vectorDoubt.data());
            rows::scalar::RampColours(t.data(), n, run, 3e-7f, scalar.planes(), scalarDoubt.data());
            ASSERT_EQ(vectorDoubt, scalarDoubt) << "n " << n;
            ASSERT_EQ(vector.bytes, scalar.bytes) << "n " << n;
        }
}

// ---- Whole operations: each vector unit against the scalar kernels -------------------

// A buffer of random pixels (alpha too) freed when the test ends.
struct RandomBuffer {
    RandomBuffer(std::mt19937& random, int32_t width, int32_t height, int32_t bytesPerPixel) {
        if (bytesPerPixel == 4)
            CreatePixelBuffer32(b, width, height);
        else
            CreatePixelBuffer24(b, width, height);
        for (int32_t i = 0; i < b.ImageSize; ++i)
            b.Bits[i] = uint8_t(random());
    }
    RandomBuffer(const RandomBuffer&) = delete;
    RandomBuffer& operator=(const RandomBuffer&) = delete;
    ~RandomBuffer() { FreePixelBuffer(b); }
    Bytes bytes() const { return Bytes(b.Bits, b.Bits + b.ImageSize); }
    void restore(const Bytes& bytes) { std::memcpy(b.Bits, bytes.data(), bytes.size()); }
    TPixelBuffer b;
};

// Paints runs of the key colour into a 24-bit buffer so that keys really occur.
void sprinkleKey(std::mt19937& random, TPixelBuffer& buffer, TColor key) {
    for (int32_t y = 0; y < buffer.Height; ++y)
        for (int32_t x = 0; x < buffer.Width; ++x)
            if (random() % 3 == 0)
                FillRectangle(buffer, x, y, int32_t(random() % 9), 1, key);
}

using Operation = void (*)(std::mt19937&, TPixelBuffer&, const TPixelBuffer&);

struct OperationCase {
    const char* name;
    int32_t dstBytes;
    int32_t srcBytes;
    Operation run;
};

constexpr TColor kKey = 0x00FF00FF;

// A block anywhere from well outside the left (top) edge to well past the right (bottom).
int32_t position(std::mt19937& random, int32_t size) {
    return int32_t(random() % uint32_t(size + 20)) - 10;
}
int32_t extent(std::mt19937& random, int32_t size) {
    return int32_t(random() % uint32_t(size + 12));
}

// CopyArea of a random block under a random clip; with stretch, now and then from a source
// one column wide, repeated across the block.
void randomCopyArea(std::mt19937& r, TPixelBuffer& d, const TPixelBuffer& s, bool stretch) {
    TClipRect clip;
    InitClipRect(clip, position(r, d.Width), position(r, d.Height), extent(r, d.Width),
                 extent(r, d.Height));
    const int32_t w = extent(r, d.Width), h = extent(r, d.Height);
    const int32_t sourceWidth = stretch && r() % 4 == 0 ? 1 : w;
    CopyArea(d, position(r, d.Width), position(r, d.Height), w, h, s, position(r, s.Width),
             position(r, s.Height), sourceWidth, h, clip);
}

const OperationCase kOperations[] = {
    {"FillRectangle24", 3, 3,
     [](std::mt19937& r, TPixelBuffer& d, const TPixelBuffer&) {
         FillRectangle(d, position(r, d.Width), position(r, d.Height), extent(r, d.Width),
                       extent(r, d.Height), TColor(r() & 0xFFFFFF));
     }},
    {"FillRectangle32", 4, 3,
     [](std::mt19937& r, TPixelBuffer& d, const TPixelBuffer&) {
         FillRectangle(d, position(r, d.Width), position(r, d.Height), extent(r, d.Width),
                       extent(r, d.Height), TColor(r() & 0xFFFFFF));
     }},
    {"KeyedCopy", 3, 3,
     [](std::mt19937& r, TPixelBuffer& d, const TPixelBuffer& s) {
         KeyedCopy(d, position(r, d.Width), position(r, d.Height), extent(r, d.Width),
                   extent(r, d.Height), s, position(r, s.Width), position(r, s.Height), kKey);
     }},
    {"BlendPercent", 3, 3,
     [](std::mt19937& r, TPixelBuffer& d, const TPixelBuffer& s) {
         BlendPercent(d, s, uint8_t(r() % 120), kKey);
     }},
    {"CopyAreaAlphaOnto24", 3, 4,
     [](std::mt19937& r, TPixelBuffer& d, const TPixelBuffer& s) {
         randomCopyArea(r, d, s, true);
     }},
    {"CopyAreaAlphaOnto32", 4, 4,
     [](std::mt19937& r, TPixelBuffer& d, const TPixelBuffer& s) {
         TClipRect clip;
         InitClipRect(clip, 0, 0, d.Width, d.Height);
         const int32_t w = extent(r, d.Width), h = extent(r, d.Height);
         CopyArea(d, position(r, d.Width), position(r, d.Height), w, h, s, position(r, s.Width),
                  position(r, s.Height), w, h, clip);
     }},
    {"CopyArea24", 3, 3,
     [](std::mt19937& r, TPixelBuffer& d, const TPixelBuffer& s) {
         randomCopyArea(r, d, s, false);
     }},
    {"SeedFill", 3, 3,
     [](std::mt19937& r, TPixelBuffer& d, const TPixelBuffer&) {
         // Few colours, so regions are large and ragged.
         for (int32_t y = 0; y < d.Height; ++y)
             for (int32_t x = 0; x < d.Width; ++x)
                 WritePixel(d, x, y, r() % 5 ? 0x404040 : 0x808080);
         TRect bounds;
         SeedFill(d, int32_t(r() % uint32_t(d.Width)), int32_t(r() % uint32_t(d.Height)),
                  0x00102030, true, bounds);
     }},
    {"LinearGradient", 3, 3,
     [](std::mt19937& r, TPixelBuffer& d, const TPixelBuffer&) {
         const TGradientStop stops[] = {{0x00ECF0F0, 10}, {0x00102030, 45}, {0x00FFFFFF, 90}};
         LinearGradient(d, stops, 3, r() % 2 == 0, kKey);
     }},
};

struct OperationParam {
    int64_t target;
    const OperationCase* operation;
};

class Operations : public ::testing::TestWithParam<OperationParam> {
  protected:
    void TearDown() override { hwy::SetSupportedTargetsForTest(0); }
};

TEST_P(Operations, MatchTheScalarKernelsOnRandomBlocksAndClips) {
    const OperationCase& op = *GetParam().operation;
    for (int32_t width = 1; width <= kMostWidth; ++width) {
        std::mt19937 setup(static_cast<uint32_t>(width));
        const int32_t height = 1 + int32_t(setup() % 9);
        RandomBuffer dst(setup, width, height, op.dstBytes);
        RandomBuffer src(setup, width + int32_t(setup() % 5), height + 2, op.srcBytes);
        if (op.dstBytes == 3)
            sprinkleKey(setup, dst.b, kKey);
        if (op.srcBytes == 3)
            sprinkleKey(setup, src.b, kKey);
        const Bytes before = dst.bytes();
        for (int32_t round = 0; round < 8; ++round) {
            dst.restore(before);
            hwy::SetSupportedTargetsForTest(GetParam().target);
            std::mt19937 vectorRandom(static_cast<uint32_t>(round));
            op.run(vectorRandom, dst.b, src.b);
            const Bytes vector = dst.bytes();
            dst.restore(before);
            hwy::SetSupportedTargetsForTest(HWY_SCALAR);
            std::mt19937 scalarRandom(static_cast<uint32_t>(round));
            op.run(scalarRandom, dst.b, src.b);
            ASSERT_EQ(vector, dst.bytes()) << "width " << width << " round " << round;
        }
    }
}

// The conic gradient exactly as defined: each pixel's turn worked out on its own.
Bytes exactConic(const TPixelBuffer& start, const TGradientStop* stops, int32_t count,
                 bool onlyOnKey, TColor key) {
    TGradientSegment segments[MaxGradientSegments];
    const int32_t segmentCount = BuildGradientSegments(segments, MaxGradientSegments, stops, count);
    Bytes out(start.Bits, start.Bits + start.ImageSize);
    const int32_t cx = start.Width / 2, cy = start.Height / 2;
    for (int32_t y = 0; y < start.Height; ++y)
        for (int32_t x = 0; x < start.Width; ++x) {
            uint8_t* p = out.data() + (PixelAddress(start, x, y) - start.Bits);
            if (onlyOnKey && PixelColor(p) != key)
                continue;
            const double t = TurnFromTwelve({x, y}, {cx, cy});
            for (int32_t i = 0; i < segmentCount; ++i) {
                const TGradientSegment& s = segments[i];
                if (!(s.StartPos <= t && t <= s.EndPos) || !(s.Extent > 0))
                    continue;
                const double f = (t - s.StartPos) / s.Extent;
                p[0] = uint8_t(std::nearbyint(s.B1 + s.DB * f));
                p[1] = uint8_t(std::nearbyint(s.G1 + s.DG * f));
                p[2] = uint8_t(std::nearbyint(s.R1 + s.DR * f));
                break;
            }
        }
    return out;
}

using ConicGradients = OnTarget;

TEST_P(ConicGradients, EqualTheExactAngleForEverySizeAndStops) {
    struct Stops {
        std::vector<TGradientStop> stops;
    };
    const Stops table[] = {
        {{{0x00ECF0F0, 0},
          {0x00FFFFFF, 25},
          {0x00ECF0F0, 50},
          {0x00FFFFFF, 75},
          {0x00ECF0F0, 100}}},
        {{{0x00000000, 0}, {0x00FFFFFF, 100}}},
        {{{0x00102030, 12}, {0x00FF8000, 13}, {0x000000FF, 60}, {0x00FFFFFF, 61}}},
        {{{0x00FFFFFF, 0}, {0x00FFFFFF, 50}, {0x00000000, 50}, {0x00808080, 100}}},
    };
    std::mt19937 random(9);
    for (const Stops& stops : table)
        for (int32_t side = 1; side <= kMostWidth; side += 3) {
            RandomBuffer buffer(random, side, side + int32_t(random() % 4), 3);
            sprinkleKey(random, buffer.b, kKey);
            const bool onlyOnKey = side % 2 == 0;
            const Bytes expected = exactConic(buffer.b, stops.stops.data(),
                                              int32_t(stops.stops.size()), onlyOnKey, kKey);
            ConicGradient(buffer.b, stops.stops.data(), int32_t(stops.stops.size()), onlyOnKey,
                          kKey);
            ASSERT_EQ(buffer.bytes(), expected) << "side " << side;
        }
}

TEST_P(ConicGradients, EqualTheExactAngleOnALargeFace) {
    // The face's gentle ramps, and steep ones across a hundredth of a turn, where the
    // channels pass a half every few millionths of a turn.
    const std::vector<TGradientStop> table[] = {
        {{0x00ECF0F0, 0}, {0x00FFFFFF, 25}, {0x00ECF0F0, 50}, {0x00FFFFFF, 75}, {0x00ECF0F0, 100}},
        {{0x00102030, 12}, {0x00FF8000, 13}, {0x000000FF, 60}, {0x00FFFFFF, 61}},
    };
    std::mt19937 random(10);
    for (const auto& stops : table) {
        RandomBuffer buffer(random, 601, 598, 3);
        const int32_t count = int32_t(stops.size());
        const Bytes expected = exactConic(buffer.b, stops.data(), count, false, kKey);
        ConicGradient(buffer.b, stops.data(), count, false, kKey);
        ASSERT_EQ(buffer.bytes(), expected);
    }
}

std::vector<int64_t> targets() {
    return hwy::SupportedAndGeneratedTargets();
}

std::vector<OperationParam> operationParams() {
    std::vector<OperationParam> params;
    for (int64_t target : targets())
        for (const OperationCase& op : kOperations)
            params.push_back({target, &op});
    return params;
}

INSTANTIATE_TEST_SUITE_P(Targets, RowKernels, ::testing::ValuesIn(targets()), targetName);
INSTANTIATE_TEST_SUITE_P(Targets, ConicGradients, ::testing::ValuesIn(targets()), targetName);
INSTANTIATE_TEST_SUITE_P(
    Targets, Operations, ::testing::ValuesIn(operationParams()),
    [](const ::testing::TestParamInfo<OperationParam>& info) {
        return targetName({info.param.target, info.index}) + "_" + info.param.operation->name;
    });

} // namespace
