// Compiled once per vector unit of the processor family (Highway's foreach_target); the
// scalar kernels and the dispatching entry points are compiled once, at the end.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "myimage/rows.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/contrib/math/math-inl.h>
#include <hwy/highway.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "myimage/rows.h"

HWY_BEFORE_NAMESPACE();
namespace myimage::rows {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET == HWY_SCALAR
// One pixel per vector: the scalar kernels do the same.
void Fill24(uint8_t* p, int32_t n, uint32_t word) {
    scalar::Fill24(p, n, word);
}
void KeyedCopy24(uint8_t* dst, const uint8_t* from, const uint8_t* keys, int32_t n, uint32_t key) {
    scalar::KeyedCopy24(dst, from, keys, n, key);
}
void Blend24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t percent, uint32_t key) {
    scalar::Blend24(dst, src, n, percent, key);
}
void AlphaMix(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n) {
    scalar::AlphaMix(dst, dstBytesPerPixel, src, n);
}
int32_t RunEndRight(const uint8_t* row, int32_t x, int32_t limit, uint32_t word) {
    return scalar::RunEndRight(row, x, limit, word);
}
int32_t RunEndLeft(const uint8_t* row, int32_t x, int32_t limit, uint32_t word) {
    return scalar::RunEndLeft(row, x, limit, word);
}
void PaintPlanes(uint8_t* dst, const TPlanes& colours, int32_t n, bool onlyOnKey, uint32_t key) {
    scalar::PaintPlanes(dst, colours, n, onlyOnKey, key);
}
void TurnFractions(double dy, int32_t first, int32_t n, double* t) {
    scalar::TurnFractions(dy, first, n, t);
}
void RampColours(const double* t, int32_t n, const TRampRun& run, double tolerance,
                 const TPlanes& colours, uint8_t* unsure) {
    scalar::RampColours(t, n, run, tolerance, colours, unsure);
}
#else

using D8 = hn::ScalableTag<uint8_t>;
using V8 = hn::Vec<D8>;

// Three vectors that hold the word's bytes over and over, the first starting with blue:
// the next Lanes(d) 24-bit pixels from any pixel boundary.
struct Pattern {
    V8 v[3];
};

Pattern patternOf(D8 d, uint32_t word) {
    HWY_ALIGN uint8_t bytes[3 * HWY_MAX_BYTES];
    const size_t n = hn::Lanes(d);
    for (size_t j = 0; j < 3 * n; ++j)
        bytes[j] = uint8_t(word >> (8 * (j % 3)));
    return {{hn::Load(d, bytes), hn::Load(d, bytes + n), hn::Load(d, bytes + 2 * n)}};
}

// Per pixel: true where the three planes hold the word.
hn::Mask<D8> planesEqual(D8 d, V8 b, V8 g, V8 r, uint32_t word) {
    return hn::And(hn::Eq(b, hn::Set(d, uint8_t(word))),
                   hn::And(hn::Eq(g, hn::Set(d, uint8_t(word >> 8))),
                           hn::Eq(r, hn::Set(d, uint8_t(word >> 16)))));
}

// A per-pixel mask spread over the 3 * Lanes(d) bytes of those pixels.
void spreadMask(D8 d, hn::Mask<D8> m, V8 bytes[3]) {
    HWY_ALIGN uint8_t spread[3 * HWY_MAX_BYTES];
    const V8 v = hn::VecFromMask(d, m);
    hn::StoreInterleaved3(v, v, v, d, spread);
    const size_t n = hn::Lanes(d);
    for (size_t k = 0; k < 3; ++k)
        bytes[k] = hn::Load(d, spread + k * n);
}

// Stores `from` over dst where the per-pixel mask `keep` is false.
void storeUnlessKept(D8 d, uint8_t* dst, const V8 from[3], hn::Mask<D8> keep) {
    const size_t n = hn::Lanes(d);
    if (hn::AllFalse(d, keep)) {
        for (size_t k = 0; k < 3; ++k)
            hn::StoreU(from[k], d, dst + k * n);
        return;
    }
    V8 kept[3];
    spreadMask(d, keep, kept);
    for (size_t k = 0; k < 3; ++k)
        hn::StoreU(hn::IfThenElse(hn::MaskFromVec(kept[k]), hn::LoadU(d, dst + k * n), from[k]), d,
                   dst + k * n);
}

void Fill24(uint8_t* p, int32_t n, uint32_t word) {
    const D8 d;
    const int32_t lanes = int32_t(hn::Lanes(d));
    const Pattern pattern = patternOf(d, word);
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        uint8_t* q = p + 3 * i;
        hn::StoreU(pattern.v[0], d, q);
        hn::StoreU(pattern.v[1], d, q + lanes);
        hn::StoreU(pattern.v[2], d, q + 2 * lanes);
    }
    scalar::Fill24(p + 3 * i, n - i, word);
}

void KeyedCopy24(uint8_t* dst, const uint8_t* from, const uint8_t* keys, int32_t n, uint32_t key) {
    if (key == kNoKeyWord) {
        scalar::KeyedCopy24(dst, from, keys, n, key);
        return;
    }
    const D8 d;
    const int32_t lanes = int32_t(hn::Lanes(d));
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        V8 b, g, r;
        hn::LoadInterleaved3(d, keys + 3 * i, b, g, r);
        const auto isKey = planesEqual(d, b, g, r, key);
        if (hn::AllTrue(d, isKey))
            continue;
        const uint8_t* f = from + 3 * i;
        const V8 raw[3] = {hn::LoadU(d, f), hn::LoadU(d, f + lanes), hn::LoadU(d, f + 2 * lanes)};
        storeUnlessKept(d, dst + 3 * i, raw, isKey);
    }
    scalar::KeyedCopy24(dst + 3 * i, from + 3 * i, keys + 3 * i, n - i, key);
}

using DW = hn::RepartitionToWide<D8>;
using VW = hn::Vec<DW>;

// (a * rest + b * weight) / divisor on 16-bit lanes, the division done as a multiply-high
// and shift that is exact for every sum that can occur; answered as signed lanes, ready
// to be narrowed back to bytes.
template <uint16_t kMultiplier, int kShift>
hn::Vec<hn::RepartitionToWide<hn::Repartition<int8_t, D8>>> mixWide(VW a, VW b, VW weight,
                                                                    VW rest) {
    const DW dw;
    const hn::RepartitionToWide<hn::Repartition<int8_t, D8>> ds;
    const VW sum = hn::Add(hn::Mul(a, rest), hn::Mul(b, weight));
    return hn::BitCast(ds, hn::ShiftRight<kShift>(hn::MulHigh(sum, hn::Set(dw, kMultiplier))));
}

// The mix of byte vectors a and b, the weights given for the lower and the upper half.
template <uint16_t kMultiplier, int kShift>
V8 mixBytes(D8 d, V8 a, V8 b, const VW weight[2], const VW rest[2]) {
    const DW dw;
    const hn::Half<D8> dh;
    const auto low =
        mixWide<kMultiplier, kShift>(hn::PromoteTo(dw, hn::LowerHalf(dh, a)),
                                     hn::PromoteTo(dw, hn::LowerHalf(dh, b)), weight[0], rest[0]);
    const auto high =
        mixWide<kMultiplier, kShift>(hn::PromoteTo(dw, hn::UpperHalf(dh, a)),
                                     hn::PromoteTo(dw, hn::UpperHalf(dh, b)), weight[1], rest[1]);
    return hn::Combine(d, hn::DemoteTo(dh, high), hn::DemoteTo(dh, low));
}

void Blend24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t percent, uint32_t key) {
    const D8 d;
    const DW dw;
    const int32_t lanes = int32_t(hn::Lanes(d));
    const VW weight[2] = {hn::Set(dw, uint16_t(percent)), hn::Set(dw, uint16_t(percent))};
    const VW rest[2] = {hn::Set(dw, uint16_t(100 - percent)), hn::Set(dw, uint16_t(100 - percent))};
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        const uint8_t* s = src + 3 * i;
        uint8_t* t = dst + 3 * i;
        V8 b, g, r;
        hn::LoadInterleaved3(d, s, b, g, r);
        const auto isKey = planesEqual(d, b, g, r, key);
        if (hn::AllTrue(d, isKey))
            continue;
        V8 mixed[3];
        // x / 100 as (x * 41944) >> 22, exact for every x up to 255 * 100.
        for (int32_t k = 0; k < 3; ++k)
            mixed[k] = mixBytes<41944, 6>(d, hn::LoadU(d, t + k * lanes),
                                          hn::LoadU(d, s + k * lanes), weight, rest);
        storeUnlessKept(d, t, mixed, isKey);
    }
    scalar::Blend24(dst + 3 * i, src + 3 * i, n - i, percent, key);
}

void AlphaMix(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n) {
    const D8 d;
    const DW dw;
    const hn::Half<D8> dh;
    const int32_t lanes = int32_t(hn::Lanes(d));
    const int32_t step = dstBytesPerPixel;
    const VW full = hn::Set(dw, uint16_t(255));
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        V8 sb, sg, sr, sa;
        hn::LoadInterleaved4(d, src + 4 * i, sb, sg, sr, sa);
        const VW weight[2] = {hn::PromoteTo(dw, hn::LowerHalf(dh, sa)),
                              hn::PromoteTo(dw, hn::UpperHalf(dh, sa))};
        const VW rest[2] = {hn::Sub(full, weight[0]), hn::Sub(full, weight[1])};
        uint8_t* t = dst + step * i;
        V8 db, dg, dr, da;
        if (step == 4)
            hn::LoadInterleaved4(d, t, db, dg, dr, da);
        else
            hn::LoadInterleaved3(d, t, db, dg, dr);
        // x / 255 as (x * 32897) >> 23, exact for every x up to 255 * 255.
        db = mixBytes<0x8081, 7>(d, db, sb, weight, rest);
        dg = mixBytes<0x8081, 7>(d, dg, sg, weight, rest);
        dr = mixBytes<0x8081, 7>(d, dr, sr, weight, rest);
        if (step == 4)
            hn::StoreInterleaved4(db, dg, dr, da, d, t);
        else
            hn::StoreInterleaved3(db, dg, dr, d, t);
    }
    scalar::AlphaMix(dst + step * i, step, src + 4 * i, n - i);
}

hn::Mask<D8> blockEqual(D8 d, const uint8_t* p, const Pattern& pattern) {
    const size_t n = hn::Lanes(d);
    return hn::And(hn::Eq(hn::LoadU(d, p), pattern.v[0]),
                   hn::And(hn::Eq(hn::LoadU(d, p + n), pattern.v[1]),
                           hn::Eq(hn::LoadU(d, p + 2 * n), pattern.v[2])));
}

int32_t RunEndRight(const uint8_t* row, int32_t x, int32_t limit, uint32_t word) {
    const D8 d;
    const int32_t lanes = int32_t(hn::Lanes(d));
    const Pattern pattern = patternOf(d, word);
    while (x + lanes - 1 <= limit && hn::AllTrue(d, blockEqual(d, row + 3 * x, pattern)))
        x += lanes;
    return scalar::RunEndRight(row, x, limit, word);
}

int32_t RunEndLeft(const uint8_t* row, int32_t x, int32_t limit, uint32_t word) {
    const D8 d;
    const int32_t lanes = int32_t(hn::Lanes(d));
    const Pattern pattern = patternOf(d, word);
    while (x - (lanes - 1) >= limit &&
           hn::AllTrue(d, blockEqual(d, row + 3 * (x - (lanes - 1)), pattern)))
        x -= lanes;
    return scalar::RunEndLeft(row, x, limit, word);
}

void PaintPlanes(uint8_t* dst, const TPlanes& colours, int32_t n, bool onlyOnKey, uint32_t key) {
    if (onlyOnKey && key == kNoKeyWord)
        return;
    const D8 d;
    const int32_t lanes = int32_t(hn::Lanes(d));
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        auto paint = hn::Ne(hn::LoadU(d, colours.Paint + i), hn::Zero(d));
        if (hn::AllFalse(d, paint))
            continue;
        uint8_t* t = dst + 3 * i;
        V8 b, g, r;
        hn::LoadInterleaved3(d, t, b, g, r);
        if (onlyOnKey) {
            paint = hn::And(paint, planesEqual(d, b, g, r, key));
            if (hn::AllFalse(d, paint))
                continue;
        }
        hn::StoreInterleaved3(hn::IfThenElse(paint, hn::LoadU(d, colours.Blue + i), b),
                              hn::IfThenElse(paint, hn::LoadU(d, colours.Green + i), g),
                              hn::IfThenElse(paint, hn::LoadU(d, colours.Red + i), r), d, t);
    }
    const TPlanes rest{colours.Blue + i, colours.Green + i, colours.Red + i, colours.Paint + i};
    scalar::PaintPlanes(dst + 3 * i, rest, n - i, onlyOnKey, key);
}

using DF = hn::ScalableTag<double>;

void TurnFractions(double dy, int32_t first, int32_t n, double* t) {
    const DF d;
    const int32_t lanes = int32_t(hn::Lanes(d));
    const auto quarter = hn::Set(d, kQuarterTurn), perTurn = hn::Set(d, kTurnsPerRadian);
    const auto rise = hn::Set(d, dy);
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        const auto run = hn::Iota(d, double(first + i));
        const auto angle = hn::Add(quarter, hn::Atan(d, hn::Div(rise, run)));
        hn::StoreU(hn::Mul(angle, perTurn), d, t + i);
    }
    scalar::TurnFractions(dy, first + i, n - i, t + i);
}

void RampColours(const double* t, int32_t n, const TRampRun& run, double tolerance,
                 const TPlanes& colours, uint8_t* unsure) {
    const DF d;
    const hn::Rebind<int32_t, DF> di;
    const hn::Rebind<uint8_t, DF> d8;
    const int32_t lanes = int32_t(hn::Lanes(d));
    const bool painted = run.Extent > 0;
    const double inverse = painted ? 1 / run.Extent : 0;
    const auto lo = hn::Set(d, run.Lo + tolerance), hi = hn::Set(d, run.Hi - tolerance);
    const auto start = hn::Set(d, run.Start), scale = hn::Set(d, inverse);
    const auto half = hn::Set(d, 0.5);
    uint8_t* planes[3] = {colours.Blue, colours.Green, colours.Red};
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        const auto tv = hn::LoadU(d, t + i);
        auto doubt = hn::Not(hn::And(hn::Gt(tv, lo), hn::Lt(tv, hi)));
        const auto f = hn::Mul(hn::Sub(tv, start), scale);
        for (int32_t c = 0; c < 3; ++c) {
            const auto v = hn::Add(hn::Set(d, run.Base[c]), hn::Mul(hn::Set(d, run.Delta[c]), f));
            const auto rounded = hn::Round(v);
            const double margin = std::abs(run.Delta[c]) * tolerance * inverse + 1e-9;
            doubt = hn::Or(doubt,
                           hn::Le(hn::Sub(half, hn::Abs(hn::Sub(v, rounded))), hn::Set(d, margin)));
            const auto whole = hn::Min(hn::Max(rounded, hn::Zero(d)), hn::Set(d, 255.0));
            hn::StoreU(hn::DemoteTo(d8, hn::DemoteTo(di, whole)), d8, planes[c] + i);
        }
        const auto flag = hn::IfThenElseZero(doubt, hn::Set(d, 1.0));
        hn::StoreU(hn::DemoteTo(d8, hn::DemoteTo(di, flag)), d8, unsure + i);
    }
    const TPlanes rest{colours.Blue + i, colours.Green + i, colours.Red + i, colours.Paint + i};
    scalar::RampColours(t + i, n - i, run, tolerance, rest, unsure + i);
    std::memset(colours.Paint, painted ? 1 : 0, size_t(i));
}

#endif // HWY_TARGET == HWY_SCALAR

} // namespace HWY_NAMESPACE
} // namespace myimage::rows
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace myimage::rows {

namespace scalar {

void Fill24(uint8_t* p, int32_t n, uint32_t word) {
    if (n <= 0)
        return;
    p[0] = uint8_t(word);
    p[1] = uint8_t(word >> 8);
    p[2] = uint8_t(word >> 16);
    // Copies of what is already written, doubling each time.
    const size_t total = size_t(n) * 3;
    for (size_t done = 3; done < total;) {
        const size_t chunk = std::min(done, total - done);
        std::memcpy(p + done, p, chunk);
        done += chunk;
    }
}

static uint32_t load24(const uint8_t* p) {
    return p[0] | p[1] << 8 | uint32_t(p[2]) << 16;
}

void KeyedCopy24(uint8_t* dst, const uint8_t* from, const uint8_t* keys, int32_t n, uint32_t key) {
    if (key == kNoKeyWord) {
        if (n > 0)
            std::memcpy(dst, from, size_t(n) * 3);
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        if (load24(keys + 3 * i) != key)
            std::memcpy(dst + 3 * i, from + 3 * i, 3);
}

void Blend24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t percent, uint32_t key) {
    for (int32_t i = 0; i < n; ++i) {
        if (load24(src + 3 * i) == key)
            continue;
        for (int32_t c = 0; c < 3; ++c) {
            uint8_t& b = dst[3 * i + c];
            b = uint8_t((b * (100 - percent) + src[3 * i + c] * percent) / 100);
        }
    }
}

void AlphaMix(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n) {
    for (int32_t i = 0; i < n; ++i, dst += dstBytesPerPixel, src += 4) {
        const uint32_t a = src[3];
        for (int32_t c = 0; c < 3; ++c)
            dst[c] = uint8_t((dst[c] * (255 - a) + src[c] * a) / 255);
    }
}

int32_t RunEndRight(const uint8_t* row, int32_t x, int32_t limit, uint32_t word) {
    while (x <= limit && load24(row + 3 * x) == word)
        ++x;
    return x;
}

int32_t RunEndLeft(const uint8_t* row, int32_t x, int32_t limit, uint32_t word) {
    while (x >= limit && load24(row + 3 * x) == word)
        --x;
    return x;
}

void PaintPlanes(uint8_t* dst, const TPlanes& colours, int32_t n, bool onlyOnKey, uint32_t key) {
    for (int32_t i = 0; i < n; ++i) {
        uint8_t* p = dst + 3 * i;
        if (colours.Paint[i] == 0 || (onlyOnKey && load24(p) != key))
            continue;
        p[0] = colours.Blue[i];
        p[1] = colours.Green[i];
        p[2] = colours.Red[i];
    }
}

void TurnFractions(double dy, int32_t first, int32_t n, double* t) {
    for (int32_t i = 0; i < n; ++i)
        t[i] = (kQuarterTurn + std::atan(dy / double(first + i))) * kTurnsPerRadian;
}

void RampColours(const double* t, int32_t n, const TRampRun& run, double tolerance,
                 const TPlanes& colours, uint8_t* unsure) {
    const bool painted = run.Extent > 0;
    const double inverse = painted ? 1 / run.Extent : 0;
    uint8_t* planes[3] = {colours.Blue, colours.Green, colours.Red};
    for (int32_t i = 0; i < n; ++i) {
        bool doubt = !(t[i] > run.Lo + tolerance && t[i] < run.Hi - tolerance);
        const double f = (t[i] - run.Start) * inverse;
        for (int32_t c = 0; c < 3; ++c) {
            const double v = run.Base[c] + run.Delta[c] * f;
            const double rounded = std::nearbyint(v);
            const double margin = std::abs(run.Delta[c]) * tolerance * inverse + 1e-9;
            doubt = doubt || 0.5 - std::abs(v - rounded) <= margin;
            planes[c][i] = uint8_t(std::clamp(rounded, 0.0, 255.0));
        }
        colours.Paint[i] = painted ? 1 : 0;
        unsure[i] = doubt ? 1 : 0;
    }
}

} // namespace scalar

HWY_EXPORT(Fill24);
HWY_EXPORT(KeyedCopy24);
HWY_EXPORT(Blend24);
HWY_EXPORT(AlphaMix);
HWY_EXPORT(RunEndRight);
HWY_EXPORT(RunEndLeft);
HWY_EXPORT(PaintPlanes);
HWY_EXPORT(TurnFractions);
HWY_EXPORT(RampColours);

void Fill24(uint8_t* p, int32_t n, uint32_t word) {
    HWY_DYNAMIC_DISPATCH(Fill24)(p, n, word);
}

void KeyedCopy24(uint8_t* dst, const uint8_t* from, const uint8_t* keys, int32_t n, uint32_t key) {
    HWY_DYNAMIC_DISPATCH(KeyedCopy24)(dst, from, keys, n, key);
}

void Blend24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t percent, uint32_t key) {
    HWY_DYNAMIC_DISPATCH(Blend24)(dst, src, n, percent, key);
}

void AlphaMix(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n) {
    HWY_DYNAMIC_DISPATCH(AlphaMix)(dst, dstBytesPerPixel, src, n);
}

int32_t RunEndRight(const uint8_t* row, int32_t x, int32_t limit, uint32_t word) {
    return HWY_DYNAMIC_DISPATCH(RunEndRight)(row, x, limit, word);
}

int32_t RunEndLeft(const uint8_t* row, int32_t x, int32_t limit, uint32_t word) {
    return HWY_DYNAMIC_DISPATCH(RunEndLeft)(row, x, limit, word);
}

void PaintPlanes(uint8_t* dst, const TPlanes& colours, int32_t n, bool onlyOnKey, uint32_t key) {
    HWY_DYNAMIC_DISPATCH(PaintPlanes)(dst, colours, n, onlyOnKey, key);
}

void TurnFractions(double dy, int32_t first, int32_t n, double* t) {
    HWY_DYNAMIC_DISPATCH(TurnFractions)(dy, first, n, t);
}

void RampColours(const double* t, int32_t n, const TRampRun& run, double tolerance,
                 const TPlanes& colours, uint8_t* unsure) {
    HWY_DYNAMIC_DISPATCH(RampColours)(t, n, run, tolerance, colours, unsure);
}

} // namespace myimage::rows
#endif // HWY_ONCE
