// Renders one timer's clock face to a PNG file, as it appears on the screen.
//
//   render-face --size S --remaining SECONDS [--counting] [--blink LEVEL] --out FILE.png
#include <QGuiApplication>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/sizepictures.h"
#include "face/clockface.h"
#include "face/dotsprites.h"
#include "layout/metrics.h"
#include "myimage/png.h"
#include "png_writer.h"

namespace {

struct Options {
    int32_t size = 0;
    int32_t remaining = 0;
    bool counting = false;
    int32_t blink = 0;
    std::string out;
};

// Accepts text only if the whole of it is a decimal number that fits 32 bits: "12px" fails on the
// leftover "px", and an empty string because end never moves. The range test matters where long
// has 64 bits.
std::optional<int32_t> Number(const char* text) {
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return int32_t(v);
}

// Answers the options, or an error message.
std::variant<Options, std::string> Parse(int argc, char** argv) {
    Options o;
    bool haveSize = false, haveRemaining = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The one option without a value is handled before the check for a following argument, so
        // it may stand last.
        if (arg == "--counting") {
            o.counting = true;
            continue;
        }
        if (i + 1 >= argc)
            return "missing value after " + std::string(arg);
        // The next argument is taken whatever it looks like, so "--remaining -5" reads as minus
        // five.
        const char* value = argv[++i];
        if (arg == "--out") {
            o.out = value;
            continue;
        }
        const std::optional<int32_t> n = Number(value);
        if (!n)
            return std::string(arg) + " wants a whole number, not '" + value + "'";
        if (arg == "--size") {
            o.size = *n;
            haveSize = true;
        } else if (arg == "--remaining") {
            o.remaining = *n;
            haveRemaining = true;
        } else if (arg == "--blink") {
            o.blink = *n;
        } else {
            return "unknown option " + std::string(arg);
        }
    }
    // Zero is a valid remaining time, so flags record what was given; for the path, empty means
    // missing.
    if (!haveSize || !haveRemaining || o.out.empty())
        return std::string("--size, --remaining and --out are required");
    if (o.size < 16 || o.size > 4000)
        return std::string("--size must be between 16 and 4000");
    return o;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = Parse(argc, argv);
    // Arguments are checked before Qt starts: a bad command line exits with 2, a failure while
    // rendering with 1.
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr,
                     "render-face: %s\nusage: render-face --size S --remaining SECONDS "
                     "[--counting] [--blink LEVEL] --out FILE.png\n",
                     error->c_str());
        return 2;
    }
    const Options& o = std::get<Options>(parsed);
    // Qt picks its platform plugin while QGuiApplication is constructed, so this must come first.
    // The offscreen plugin needs no display; a value already in the environment wins.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    try {
        BuildDotSprites();
        myimage::LoadPngResource(DotSheet, kDotSheetResourceId);
        TPictureHolder hand, white, alarm, digits, clock;
        RebuildSizePictures({hand, white, alarm, digits}, o.size, o.size);
        myimage::TPixelBuffer face;
        PrepareImageBuffer(clock, face, o.size);
        THandPoints handPoints{};
        // The blink level travels through a shared variable, not through the arguments of
        // DrawClockFace, so it has to be set before that call.
        BlinkLevel = o.blink;
        DrawClockFace({face, o.remaining, o.counting, handPoints, &clock});
        WritePixelBufferPng(o.out, face);
        // DotSheet is shared and has no owner in this function, so it is released by hand once the
        // picture is written.
        myimage::FreePixelBuffer(DotSheet);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render-face: %s\n", e.what());
        return 1;
    }
    return 0;
}
