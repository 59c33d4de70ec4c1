/*
 * Tests the PNG loader on pictures that are encoded on the spot with libspng, so no image files
 * are needed. PicturePixel defines one known picture, EncodePicture stores it in a given form,
 * Load passes the bytes to the loader and ExpectPicture compares the resulting memory byte by
 * byte. Further tests damage such an encoding, at chosen places or at pseudo-random ones, and
 * check that a refused load raises PngError and leaves the buffer in its earlier state. Resource
 * loads go through a small table and differ there: a failure leaves the buffer empty.
 */
#include "myimage/png.h"

#include <gtest/gtest.h>
#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace myimage;

namespace {

using Bytes = std::vector<uint8_t>;

struct Rgba {
    uint8_t r, g, b, a;
};

// An "F" in red on blue, repeated for pictures larger than 6 x 5. Green and alpha differ in
// every pixel of a 6 x 5 picture, so a flip, a transpose or a shifted row shows.
Rgba PicturePixel(int32_t x, int32_t y) {
    static const char* const kF[] = {"#####.", "#.....", "####..", "#.....", "#....."};
    const bool ink = kF[y % 5][x % 6] == '#';
    // For 6 x 5 the values fit a byte: green runs from 10 to 10 + 160 + 35 = 205, and alpha from
    // 255 down to 255 - 8 * 29 = 23. Seven times x reaches at most 35, less than the 40 between
    // rows, so no two pixels share a green.
    return Rgba{uint8_t(ink ? 255 : 0), uint8_t(10 + 40 * y + 7 * x), uint8_t(ink ? 0 : 255),
                uint8_t(255 - 8 * (6 * y + x))};
}

// Green serves as the grey level because it differs in each pixel of a 6 x 5 picture, while red
// and blue take just two values.
uint8_t Grey(const Rgba& p) {
    return p.g;
}

// How one test picture is stored as a PNG.
struct PngForm {
    int32_t width;
    int32_t height;
    uint8_t colourType;
    uint8_t bitDepth;
    bool trns;       // a tRNS chunk: palette alphas, or pixel (0, 0) as a key colour
    bool interlaced; // Adam7
};

// Palette alphas count as alpha; a key colour does not.
bool FormHasAlpha(const PngForm& form) {
    return form.colourType == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
           form.colourType == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ||
           (form.colourType == SPNG_COLOR_TYPE_INDEXED && form.trns);
}

// The pixel the loader should produce for (x, y) of the picture stored in that form.
Rgba ExpectedPixel(const PngForm& form, int32_t x, int32_t y) {
    const Rgba p = PicturePixel(x, y);
    // A grey form stores a single level, so the loader must repeat it in all three colours. Alpha
    // is returned even for forms that have none; ExpectPicture compares it only when FormHasAlpha
    // holds.
    const bool grey = form.colourType == SPNG_COLOR_TYPE_GRAYSCALE ||
                      form.colourType == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA;
    return grey ? Rgba{Grey(p), Grey(p), Grey(p), p.a} : p;
}

// 16-bit samples carry the 8-bit value in their high byte and 0x7F below it, so a loader
// that kept the wrong byte would read 0x7F.
uint16_t Sample16(uint8_t v) {
    // The level 10 becomes 0x0A7F, and the loader is expected to give back 0x0A.
    return uint16_t(v << 8 | 0x7F);
}

void PushSample(Bytes& out, uint8_t bitDepth, uint8_t v) {
    if (bitDepth == 8) {
        out.push_back(v);
        return;
    }
    const uint16_t s = Sample16(v); // the encoder takes samples in host byte order
    uint8_t raw[2];
    std::memcpy(raw, &s, 2);
    out.insert(out.end(), raw, raw + 2);
}

struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

// Encodes the test picture in the given form with libspng's encoder.
Bytes EncodePicture(const PngForm& form) {
    std::unique_ptr<spng_ctx, SpngFree> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    // The output option must be set before encoding starts, and the header before the palette and
    // transparency, which libspng checks against it.
    EXPECT_EQ(spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1), 0);
    spng_ihdr ihdr{uint32_t(form.width),
                   uint32_t(form.height),
                   form.bitDepth,
                   form.colourType,
                   0,
                   0,
                   uint8_t(form.interlaced ? 1 : 0)};
    EXPECT_EQ(spng_set_ihdr(ctx.get(), &ihdr), 0);

    Bytes samples;
    spng_plte plte{};
    spng_trns trns{};
    // Maps a colour with its alpha to its palette index, so that equal pixels share an entry.
    // Without trns the alpha in the key is fixed at 255. The indexed pictures here are 6 x 5, so
    // 30 entries at most, well below the 256 that a palette can hold and a uint8_t can index.
    std::map<std::tuple<uint8_t, uint8_t, uint8_t, uint8_t>, uint8_t> palette;
    for (int32_t y = 0; y < form.height; ++y) {
        for (int32_t x = 0; x < form.width; ++x) {
            const Rgba p = PicturePixel(x, y);
            switch (form.colourType) {
            case SPNG_COLOR_TYPE_GRAYSCALE:
                PushSample(samples, form.bitDepth, Grey(p));
                break;
            case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA:
                for (uint8_t v : {Grey(p), p.a})
                    PushSample(samples, form.bitDepth, v);
                break;
            case SPNG_COLOR_TYPE_TRUECOLOR:
                for (uint8_t v : {p.r, p.g, p.b})
                    PushSample(samples, form.bitDepth, v);
                break;
            case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA:
                for (uint8_t v : {p.r, p.g, p.b, p.a})
                    PushSample(samples, form.bitDepth, v);
                break;
            case SPNG_COLOR_TYPE_INDEXED: {
                const auto entry = std::tuple(p.r, p.g, p.b, form.trns ? p.a : uint8_t(255));
                // The size is read before the insertion, so a new colour gets the next free index,
                // starting at 0. For a colour already present, emplace changes nothing and returns
                // the old entry.
                const auto [it, added] = palette.emplace(entry, uint8_t(palette.size()));
                if (added) {
                    plte.entries[it->second] = {p.r, p.g, p.b, 0};
                    trns.type3_alpha[it->second] = std::get<3>(entry);
                }
                samples.push_back(it->second);
                break;
            }
            }
        }
    }
    if (form.colourType == SPNG_COLOR_TYPE_INDEXED) {
        plte.n_entries = uint32_t(palette.size());
        trns.n_type3_entries = plte.n_entries;
        EXPECT_EQ(spng_set_plte(ctx.get(), &plte), 0);
    } else {
        // Pixel (0, 0) is ink, so the key is red 255, green 10, blue 0. That colour does occur in
        // the picture, so a loader that honoured the key would act on a real pixel. The key must
        // have the depth of the samples, hence Sample16 for 16-bit forms.
        const Rgba key = PicturePixel(0, 0);
        const auto keySample = [&](uint8_t v) { return form.bitDepth == 8 ? v : Sample16(v); };
        trns.gray = keySample(Grey(key));
        trns.red = keySample(key.r);
        trns.green = keySample(key.g);
        trns.blue = keySample(key.b);
    }
    if (form.trns) {
        EXPECT_EQ(spng_set_trns(ctx.get(), &trns), 0);
    }

    EXPECT_EQ(spng_encode_image(ctx.get(), samples.data(), samples.size(), SPNG_FMT_PNG,
                                SPNG_ENCODE_FINALIZE),
              0);
    size_t length = 0;
    int error = 0;
    void* png = spng_get_png_buffer(ctx.get(), &length, &error);
    EXPECT_EQ(error, 0);
    // The buffer from spng_get_png_buffer belongs to the caller and must be released with free, so
    // its bytes are copied out first.
    Bytes result(static_cast<uint8_t*>(png), static_cast<uint8_t*>(png) + length);
    std::free(png);
    return result;
}

const PngForm kRgba6x5{6, 5, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8, false, false};
const PngForm kRgb6x5{6, 5, SPNG_COLOR_TYPE_TRUECOLOR, 8, false, false};

void Load(TPixelBuffer& buffer, const Bytes& png) {
    std::istringstream stream(std::string(png.begin(), png.end()));
    LoadPngStream(buffer, stream);
}

int32_t PaddedStride(int32_t width, int32_t bytesPerPixel) {
    // Adding 3 and clearing the two low bits rounds up to a multiple of four: 5 pixels of 3 bytes
    // give 15 + 3 = 18, then 16.
    return (width * bytesPerPixel + 3) & ~3;
}

// Checks the layout and every pixel. Addresses are worked out here rather than with
// PixelAddress: the picture's top row must be the last row in memory.
void ExpectPicture(const TPixelBuffer& buffer, const PngForm& form) {
    const bool alpha = FormHasAlpha(form);
    const int32_t bpp = alpha ? 4 : 3;
    // A failed ASSERT returns from this function alone, before the loops read memory whose size
    // does not match; the calling test goes on and still frees the buffer.
    ASSERT_NE(buffer.Bitmap, nullptr);
    ASSERT_EQ(buffer.Width, form.width);
    ASSERT_EQ(buffer.Height, form.height);
    ASSERT_EQ(buffer.BytesPerPixel, bpp);
    ASSERT_EQ(buffer.Stride, PaddedStride(form.width, bpp));
    EXPECT_EQ(buffer.ImageSize, buffer.Stride * form.height);
    EXPECT_EQ(buffer.HasAlpha, alpha);
    for (int32_t y = 0; y < form.height; ++y) {
        const uint8_t* row = buffer.Bits + (form.height - 1 - y) * buffer.Stride;
        for (int32_t x = 0; x < form.width; ++x) {
            const uint8_t* p = row + x * bpp;
            const Rgba e = ExpectedPixel(form, x, y);
            EXPECT_EQ(p[0], e.b) << "blue at " << x << "," << y;
            EXPECT_EQ(p[1], e.g) << "green at " << x << "," << y;
            EXPECT_EQ(p[2], e.r) << "red at " << x << "," << y;
            if (alpha) {
                EXPECT_EQ(p[3], e.a) << "alpha at " << x << "," << y;
            }
        }
        // At width 5 with 3 bytes per pixel this checks byte 15 of the 16; with 4 bytes per pixel
        // there is no padding and the loop does nothing.
        for (int32_t i = form.width * bpp; i < buffer.Stride; ++i)
            EXPECT_EQ(row[i], 0) << "padding byte " << i << " of row " << y;
    }
}

struct LoadCase {
    const char* name;
    PngForm form;
};
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class PngLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(PngLoadTest, EveryPixelAndAlphaLandsInPlace) {
    const PngForm& form = GetParam().form;
    TPixelBuffer buffer;
    Load(buffer, EncodePicture(form));
    ExpectPicture(buffer, form);
    FreePixelBuffer(buffer);
}

constexpr uint8_t kGrey = SPNG_COLOR_TYPE_GRAYSCALE;
constexpr uint8_t kGreyAlpha = SPNG_COLOR_TYPE_GRAYSCALE_ALPHA;
constexpr uint8_t kRgb = SPNG_COLOR_TYPE_TRUECOLOR;
constexpr uint8_t kRgba = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
constexpr uint8_t kIndexed = SPNG_COLOR_TYPE_INDEXED;

// After 3-byte pixels, widths 1 and 5 leave one padding byte, widths 2 and 6 leave two. The names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, PngLoadTest,
    ::testing::Values(LoadCase{"Rgba8_6x5", {6, 5, kRgba, 8, false, false}},
                      LoadCase{"Rgb8_6x5", {6, 5, kRgb, 8, false, false}},
                      LoadCase{"Rgba8_Width1", {1, 5, kRgba, 8, false, false}},
                      LoadCase{"Rgb8_Width1_RowPadded", {1, 5, kRgb, 8, false, false}},
                      LoadCase{"Rgb8_Width2_RowPadded", {2, 3, kRgb, 8, false, false}},
                      LoadCase{"Rgb8_Width5_RowPadded", {5, 5, kRgb, 8, false, false}},
                      LoadCase{"Rgba8_Height1", {6, 1, kRgba, 8, false, false}},
                      LoadCase{"Rgba16_6x5", {6, 5, kRgba, 16, false, false}},
                      LoadCase{"Rgb16_6x5", {6, 5, kRgb, 16, false, false}},
                      LoadCase{"Rgba8_Interlaced", {6, 5, kRgba, 8, false, true}},
                      LoadCase{"Rgb8_Interlaced", {5, 5, kRgb, 8, false, true}},
                      LoadCase{"Rgb8_KeyColourIgnored", {6, 5, kRgb, 8, true, false}},
                      LoadCase{"Rgb16_KeyColourIgnored", {6, 5, kRgb, 16, true, false}},
                      LoadCase{"Grey8", {6, 5, kGrey, 8, false, false}},
                      LoadCase{"Grey16", {6, 5, kGrey, 16, false, false}},
                      LoadCase{"Grey8_KeyColourIgnored", {6, 5, kGrey, 8, true, false}},
                      LoadCase{"GreyAlpha8", {6, 5, kGreyAlpha, 8, false, false}},
                      LoadCase{"GreyAlpha16", {5, 5, kGreyAlpha, 16, false, false}},
                      LoadCase{"Palette8", {6, 5, kIndexed, 8, false, false}},
                      LoadCase{"Palette8_WithAlphas", {6, 5, kIndexed, 8, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PngStreamTest, ReadsFromTheStreamPosition) {
    const Bytes png = EncodePicture(kRgba6x5);
    std::stringstream stream;
    stream << "junk";
    stream.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Offset 4 is just past "junk"; a loader that rewound the stream would meet the junk instead
    // of the signature.
    stream.seekg(4);
    TPixelBuffer buffer;
    LoadPngStream(buffer, stream);
    ExpectPicture(buffer, kRgba6x5);
    FreePixelBuffer(buffer);
}

// Loading into a buffer that owns a bitmap must free the old one (the sanitizer build
// reports a leak otherwise) and take the new image's format.
TEST(PngStreamTest, ReloadingReplacesTheOwnedBitmap) {
    TPixelBuffer buffer;
    Load(buffer, EncodePicture(kRgba6x5));
    // Going from 4 to 3 bytes per pixel changes Stride from 24 to 20, so leftovers of the old
    // format would fail the check.
    Load(buffer, EncodePicture(kRgb6x5));
    ExpectPicture(buffer, kRgb6x5);
    FreePixelBuffer(buffer);
}

// --- Building damaged PNGs ---------------------------------------------------------------

constexpr size_t kIhdrData = 16; // signature (8), IHDR length (4), "IHDR" (4)
// The IHDR data is 13 bytes: width and height of 4 each, then bit depth, colour type, compression,
// filter and interlace. The CRC thus starts at offset 29.
constexpr size_t kIhdrCrc = kIhdrData + 13;

// The CRC-32 that PNG uses, worked out bit by bit with the reflected polynomial, from an all-ones
// start and inverted at the end.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0 - (crc & 1) is either 0 or all ones, so the polynomial is mixed in only when the bit
        // shifted out is 1.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

uint32_t GetBe32(const Bytes& png, size_t at) {
    return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 |
           png[at + 3];
}

void SetBe32(Bytes& png, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        png[at + i] = uint8_t(value >> (24 - 8 * i));
}

struct Chunk {
    size_t start; // offset of the length field
    uint32_t length;
    std::string type;
};

// The chunks that lie wholly inside the data, walking the stated lengths.
std::vector<Chunk> Chunks(const Bytes& png) {
    std::vector<Chunk> chunks;
    // Skips the signature. Besides its data, each chunk takes 12 bytes: length, type and CRC, of 4
    // each.
    size_t at = 8;
    while (at + 12 <= png.size()) {
        const uint32_t length = GetBe32(png, at);
        // The loop condition keeps this subtraction from wrapping, whereas 12 plus a damaged
        // length such as 0xFFFFFFFF would wrap in 32 bits. A chunk that claims more than is left
        // ends the walk.
        if (length > png.size() - at - 12)
            break;
        chunks.push_back({at, length, std::string(png.begin() + at + 4, png.begin() + at + 8)});
        at += 12 + length;
    }
    return chunks;
}

// Returns the first chunk of that type. If there is none, the test is marked as failed but carries
// on with a chunk at offset 0 and of length 0.
Chunk FindChunk(const Bytes& png, const std::string& type) {
    for (const Chunk& c : Chunks(png))
        if (c.type == type)
            return c;
    ADD_FAILURE() << "no " << type << " chunk";
    return {};
}

// Makes every chunk's CRC right again, so that damage inside reaches the decoder.
void FixCrcs(Bytes& png) {
    // The CRC covers the type and the data, 4 + length bytes from start + 4, but not the length
    // field; it is stored right behind them. Chunks beyond a length that runs past the end are not
    // reached and keep their CRC.
    for (const Chunk& c : Chunks(png))
        SetBe32(png, c.start + 8 + c.length, Crc32(&png[c.start + 4], 4 + c.length));
}

// Changes only the stated size; the image data stays as it was. The CRCs are made right so that
// the size itself is what gets refused. For instance, 16000 x 16000 gets past the width limit that
// 16385 runs into and is refused as too large a picture.
Bytes WithIhdrSize(Bytes png, uint32_t width, uint32_t height) {
    SetBe32(png, kIhdrData, width);
    SetBe32(png, kIhdrData + 4, height);
    FixCrcs(png);
    return png;
}

struct BadCase {
    const char* name;
    // A plain function pointer, so the lambdas passed for it must not capture anything.
    Bytes (*make)(const Bytes& good);
    std::string message; // a part of the error's text
};
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class PngBadDataTest : public ::testing::TestWithParam<BadCase> {};

// A failed load must leave an owning buffer exactly as it was: same bitmap, same pixels.
TEST_P(PngBadDataTest, RaisesAndLeavesTheBufferAsItWas) {
    TPixelBuffer buffer;
    Load(buffer, EncodePicture(kRgb6x5));
    // This copies the record only, so before.Bits points to the same memory as buffer.Bits. The
    // pixels need a copy of their own to reveal an overwrite.
    const TPixelBuffer before = buffer;
    const Bytes pixels(buffer.Bits, buffer.Bits + buffer.ImageSize);

    // The bad data comes from a form with alpha while the buffer holds one without, so a load that
    // took over the new format before failing would show in BytesPerPixel, Stride and HasAlpha.
    const Bytes bad = GetParam().make(EncodePicture(kRgba6x5));
    try {
        Load(buffer, bad);
        ADD_FAILURE() << "no error raised";
    } catch (const PngError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
    EXPECT_EQ(buffer.Bitmap, before.Bitmap);
    EXPECT_EQ(buffer.Bits, before.Bits);
    EXPECT_EQ(buffer.Width, before.Width);
    EXPECT_EQ(buffer.Height, before.Height);
    EXPECT_EQ(buffer.Stride, before.Stride);
    EXPECT_EQ(buffer.BytesPerPixel, before.BytesPerPixel);
    EXPECT_EQ(buffer.ImageSize, before.ImageSize);
    EXPECT_EQ(buffer.HasAlpha, before.HasAlpha);
    EXPECT_EQ(Bytes(buffer.Bits, buffer.Bits + buffer.ImageSize), pixels);
    FreePixelBuffer(buffer);
}

// These texts are taken from libspng itself, so the expectations follow its wording.
const std::string kSignature = spng_strerror(SPNG_ESIGNATURE);
const std::string kChunkCrc = spng_strerror(SPNG_ECHUNK_CRC);
const std::string kHeaderCut =
    "Cannot read the PNG image header: " + std::string(spng_strerror(SPNG_IO_EOF));

INSTANTIATE_TEST_SUITE_P(
    Damage, PngBadDataTest,
    ::testing::Values(
        BadCase{"Empty", [](const Bytes&) { return Bytes{}; }, kHeaderCut},
        BadCase{"PlainText",
                [](const Bytes&) {
                    // The text has 30 bytes, more than the 29 of a signature, a chunk head and the
                    // IHDR data, so the wrong signature is expected as the error and not a cut
                    // header.
                    const std::string text = "this is not a PNG image at all";
                    return Bytes(text.begin(), text.end());
                },
                kSignature},
        BadCase{"SignatureDamaged",
                [](const Bytes& good) {
                    Bytes png = good;
                    png[1] = 'Q';
                    return png;
                },
                kSignature},
        BadCase{"SignatureOnly",
                [](const Bytes& good) { return Bytes(good.begin(), good.begin() + 8); },
                kHeaderCut},
        BadCase{"HeaderCrcWrong",
                [](const Bytes& good) {
                    Bytes png = good;
                    png[kIhdrCrc] ^= 0x01;
                    return png;
                },
                kChunkCrc},
        BadCase{"ImageDataDamaged",
                [](const Bytes& good) {
                    Bytes png = good;
                    // The chunk's data starts at + 8, so + 10 hits the first byte behind the
                    // two-byte zlib header. The CRC no longer matches either, so the case asks
                    // only for the loader's general text and not for a particular libspng error.
                    png[FindChunk(png, "IDAT").start + 10] ^= 0x40;
                    return png;
                },
                "Cannot decode the PNG image data"},
        BadCase{"ImageDataNotDeflate",
                [](const Bytes& good) {
                    Bytes png = good;
                    // The low half of this byte names the compression method, and deflate is 8,
                    // not 0. Without the CRC repair the chunk could be refused before the inflater
                    // sees it.
                    png[FindChunk(png, "IDAT").start + 8] = 0x00; // the zlib header
                    FixCrcs(png);
                    return png;
                },
                "Cannot decode the PNG image data"},
        BadCase{"ImageDataMissing",
                [](const Bytes& good) {
                    // Keeps the signature and the whole IHDR chunk, 29 + 4 = 33 bytes, and joins
                    // IEND straight on. Both chunks stay intact, so the lack of IDAT is the only
                    // damage.
                    Bytes png(good.begin(), good.begin() + kIhdrCrc + 4);
                    const Chunk end = FindChunk(good, "IEND");
                    png.insert(png.end(), good.begin() + end.start, good.end());
                    return png;
                },
                spng_strerror(SPNG_ECHUNK_POS)},
        BadCase{"CutBeforeEnd",
                [](const Bytes& good) {
                    return Bytes(good.begin(), good.begin() + FindChunk(good, "IEND").start);
                },
                "Cannot read the PNG chunks after the image data: " +
                    std::string(spng_strerror(SPNG_IO_EOF))},
        BadCase{"CutInsideEndCrc",
                [](const Bytes& good) { return Bytes(good.begin(), good.end() - 1); },
                "the data ends inside its last chunk"},
        BadCase{"EndCrcWrong",
                [](const Bytes& good) {
                    Bytes png = good;
                    png.back() ^= 0x01;
                    return png;
                },
                kChunkCrc},
        BadCase{"ImageDataCrcWrong",
                [](const Bytes& good) {
                    Bytes png = good;
                    const Chunk idat = FindChunk(png, "IDAT");
                    // This is the first of the four CRC bytes. The compressed data is unharmed, so
                    // a decoder that skipped the CRC would still produce the right picture.
                    png[idat.start + 8 + idat.length] ^= 0x01;
                    return png;
                },
                kChunkCrc},
        BadCase{"WidthZero", [](const Bytes& good) { return WithIhdrSize(good, 0, 5); },
                spng_strerror(SPNG_EWIDTH)},
        BadCase{"WidthOverLimit", [](const Bytes& good) { return WithIhdrSize(good, 16385, 5); },
                spng_strerror(SPNG_EUSER_WIDTH)},
        BadCase{"HeightOverLimit",
                [](const Bytes& good) { return WithIhdrSize(good, 6, 0x7FFFFFFF); },
                spng_strerror(SPNG_EUSER_HEIGHT)},
        BadCase{"TooLargeToDecode",
                [](const Bytes& good) { return WithIhdrSize(good, 16000, 16000); },
                "16000 x 16000 pixels is too large"},
        BadCase{"BitDepthInvalid",
                [](const Bytes& good) {
                    Bytes png = good;
                    // Offset 24 holds the bit depth, right after width and height; PNG allows 1,
                    // 2, 4, 8 and 16.
                    png[kIhdrData + 8] = 7;
                    FixCrcs(png);
                    return png;
                },
                spng_strerror(SPNG_EBIT_DEPTH)}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Fuzzing with damaged copies of good PNGs --------------------------------------------

// Either outcome is fine; a crash or an out-of-bounds access (the sanitizer build) is not.
// Returns whether the data was refused.
bool LoadsOrRefuses(const Bytes& png, const std::string& what) {
    TPixelBuffer buffer;
    try {
        Load(buffer, png);
    } catch (const PngError&) {
        EXPECT_EQ(buffer.Width, 0) << what;
        EXPECT_EQ(buffer.Bitmap, nullptr) << what;
        return true;
    }
    // Damage with repaired CRCs may load as a different picture, even one of another size, so only
    // the relations between the fields are checked and not the pixel values.
    EXPECT_GT(buffer.Width, 0) << what;
    EXPECT_GT(buffer.Height, 0) << what;
    EXPECT_TRUE(buffer.BytesPerPixel == 3 || buffer.BytesPerPixel == 4) << what;
    EXPECT_EQ(buffer.HasAlpha, buffer.BytesPerPixel == 4) << what;
    EXPECT_EQ(buffer.Stride, PaddedStride(buffer.Width, buffer.BytesPerPixel)) << what;
    EXPECT_EQ(buffer.ImageSize, buffer.Stride * buffer.Height) << what;
    unsigned sum = 0; // touches every pixel, so the sanitizer sees any overrun
    for (int32_t y = 0; y < buffer.Height; ++y)
        for (int32_t x = 0; x < buffer.Width; ++x)
            sum += unsigned(ReadPixel(buffer, x, y));
    EXPECT_NE(buffer.Bits, nullptr) << what << sum;
    FreePixelBuffer(buffer);
    return false;
}

class PngFuzzTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(PngFuzzTest, EveryTruncationIsRefused) {
    const Bytes good = EncodePicture(GetParam().form);
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_TRUE(LoadsOrRefuses(Bytes(good.begin(), good.begin() + length),
                                   "cut to " + std::to_string(length)))
            << "a PNG cut to " << length << " of " << good.size() << " bytes loaded";
    // The whole PNG must load, or a loader that refused everything would pass the loop above.
    EXPECT_FALSE(LoadsOrRefuses(good, "whole"));
}

TEST_P(PngFuzzTest, DamagedBytesNeverCrash) {
    const Bytes good = EncodePicture(GetParam().form);
    const Chunk idat = FindChunk(good, "IDAT");
    // The fixed seed repeats the same damage in each run. The standard fixes the output of mt19937
    // but not that of its distributions, so plain remainders keep the sequence equal across
    // standard libraries.
    std::mt19937 random(20240611);
    int refused = 0;
    int loaded = 0;
    constexpr int kRounds = 400;
    for (int round = 0; round < kRounds; ++round) {
        // A third of the damage lands in the header, a third in the image data, a third
        // anywhere; half the time the CRCs are made right so it reaches the inflater.
        size_t first = 0;
        // When round % 3 is 2 this full range stands, so the signature, chunk lengths, types and
        // CRCs can be hit too.
        size_t size = good.size();
        if (round % 3 == 0) {
            first = kIhdrData;
            size = 13;
        } else if (round % 3 == 1) {
            first = idat.start + 8;
            size = idat.length;
        }
        Bytes png = good;
        const int flips = 1 + int(random() % 3);
        // The mask is 1 to 255, never 0, so each step changes the byte it hits.
        for (int i = 0; i < flips; ++i)
            png[first + random() % size] ^= uint8_t(1 + random() % 255);
        const bool fixCrcs = random() % 2 == 0;
        // The repair walks the damaged lengths, so a hit length field may end it early. Where the
        // lengths are whole, a hit on a CRC alone is undone and that copy is good again.
        if (fixCrcs)
            FixCrcs(png);
        if (LoadsOrRefuses(png, "round " + std::to_string(round)))
            ++refused;
        else
            ++loaded;
    }
    // Damage with the CRCs left wrong is always refused, so some rounds must be.
    EXPECT_GT(refused, 0);
    EXPECT_EQ(refused + loaded, kRounds);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PngFuzzTest,
    ::testing::Values(LoadCase{"Rgba8", kRgba6x5},
                      LoadCase{"Rgb16", {6, 5, kRgb, 16, false, false}},
                      LoadCase{"PaletteWithAlphas", {6, 5, kIndexed, 8, true, false}},
                      LoadCase{"Rgba8_Interlaced", {6, 5, kRgba, 8, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Resources --------------------------------------------------------------------------

class PngResourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sheet = EncodePicture(kRgba6x5);
        plain = EncodePicture(kRgb6x5);
        // Entry 2 holds a valid PNG under another type, so a lookup by number alone would load it.
        // Entry 3 has the right type but no PNG inside: it must be found and then refused by the
        // decoder.
        table = TResourceTable({
            {"PNGIMAGE", 1, sheet},
            {"PNGIMAGE", std::string("PLAIN"), plain},
            {"WAVE", 2, sheet},
            {"PNGIMAGE", 3, garbage},
        });
        // A non-owning buffer, as the program's image controls have: clearing it must not
        // free this bitmap.
        AttachBitmap(bound, buffer);
    }
    void TearDown() override { FreePixelBuffer(buffer); }

    Bytes sheet, plain;
    const Bytes garbage = Bytes(40, 0xAB);
    TResourceTable table;
    TBitmap bound{3, 2, TPixelFormat::pf24bit};
    TPixelBuffer buffer;
};

TEST_F(PngResourceTest, LoadsByNumericId) {
    LoadPngResource(buffer, 1, table);
    // The loader must have made a bitmap of its own instead of drawing into the attached one.
    EXPECT_NE(buffer.Bitmap, &bound);
    ExpectPicture(buffer, kRgba6x5);
}

TEST_F(PngResourceTest, LoadsByName) {
    LoadPngResource(buffer, std::string("PLAIN"), table);
    ExpectPicture(buffer, kRgb6x5);
}

struct MissingCase {
    const char* name;
    TResourceName resource;
    std::string message;
};
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

// PngResourceTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class PngMissingResourceTest : public PngResourceTest,
                               public ::testing::WithParamInterface<MissingCase> {};

// The buffer is cleared before the lookup, so a failed load leaves it empty.
TEST_P(PngMissingResourceTest, RaisesAndLeavesTheBufferEmpty) {
    try {
        LoadPngResource(buffer, GetParam().resource, table);
        ADD_FAILURE() << "no error raised";
    } catch (const PngError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
    EXPECT_EQ(buffer.Bitmap, nullptr);
    EXPECT_EQ(buffer.Bits, nullptr);
    EXPECT_EQ(buffer.Width, 0);
    EXPECT_EQ(buffer.Height, 0);
}

// The message puts names in quotes and leaves numbers bare, which tells the name "1" from the id 1
// that the table does hold.
INSTANTIATE_TEST_SUITE_P(
    Names, PngMissingResourceTest,
    ::testing::Values(
        MissingCase{"UnknownId", 7, "resource PNGIMAGE 7 not found"},
        MissingCase{"UnknownName", std::string("DOTS"), "resource PNGIMAGE \"DOTS\" not found"},
        MissingCase{"IdGivenAsName", std::string("1"), "resource PNGIMAGE \"1\" not found"},
        MissingCase{"OtherType", 2, "resource PNGIMAGE 2 not found"},
        MissingCase{"NotAPng", 3, kSignature}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
