// Compiled once per vector unit of the processor family (Highway's foreach_target); the
// scalar kernels and the dispatching entry points are compiled once, at the end.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "myimage/rows.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/contrib/math/math-inl.h>
#include <hwy/highway.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "myimage/rows.h"

// Compiled once, before the per-unit parts.
#ifndef MYIMAGE_ROWS_RAMP_FLOATS
#define MYIMAGE_ROWS_RAMP_FLOATS
namespace myimage::rows {

// A ramp run as the single-precision kernels use it. Channel c is trusted while it lies
// less than Reach[c] from its nearest integer: half a unit less the reach of the
// parameter's tolerance and the rounding of the ramp's own float arithmetic at values up
// to 255.
struct RampFloats {
    float Lo, Hi, Start, Inverse;
    float Base[3], Delta[3], Reach[3];
    bool Painted;
};

inline RampFloats rampFloats(const TRampRun& run, float tolerance) {
    constexpr double kFloatSlack = 1e-4;
    RampFloats ramp{};
    ramp.Painted = run.Extent > 0;
    const double inverse = ramp.Painted ? 1 / run.Extent : 0;
    ramp.Lo = float(run.Lo + tolerance);
    ramp.Hi = float(run.Hi - tolerance);
    ramp.Start = float(run.Start);
    ramp.Inverse = float(inverse);
    for (int c = 0; c < 3; ++c) {
        ramp.Base[c] = float(run.Base[c]);
        ramp.Delta[c] = float(run.Delta[c]);
        ramp.Reach[c] = float(0.5 - (std::abs(run.Delta[c]) * tolerance * inverse + kFloatSlack));
    }
    return ramp;
}

} // namespace myimage::rows
#endif

HWY_BEFORE_NAMESPACE();
namespace myimage::rows {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET == HWY_SCALAR
// One pixel per vector: the scalar kernels do the same.
void Fill24(uint8_t* p, int32_t n, uint32_t word) {
    scalar::Fill24(p, n, word);
}
void KeyedCopy24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t key) {
    scalar::KeyedCopy24(dst, src, n, key);
}
void Blend24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t percent, uint32_t key) {
    scalar::Blend24(dst, src, n, percent, key);
}
void AlphaMix(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n) {
    scalar::AlphaMix(dst, dstBytesPerPixel, src, n);
}
void Composite(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n) {
    scalar::Composite(dst, dstBytesPerPixel, src, n);
}
void ToOpaque32(const uint8_t* src, uint8_t* dst, int32_t n) {
    scalar::ToOpaque32(src, dst, n);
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
void TurnFractions(float dy, int32_t first, int32_t n, float* t) {
    scalar::TurnFractions(dy, first, n, t);
}
void RampColours(const float* t, int32_t n, const TRampRun& run, float tolerance,
                 const TPlanes& colours, uint8_t* unsure) {
    scalar::RampColours(t, n, run, tolerance, colours, unsure);
}
void CapsuleRows(const TCapsule& capsule, double firstCentre, int32_t n, double* lo, double* hi) {
    scalar::CapsuleRows(capsule, firstCentre, n, lo, hi);
}
#else

// Every byte kernel runs over whole vectors of the widest kind, then over vectors of
// sixteen lanes, so that short rows (a dot, a glyph) still go mostly by vector; the
// last few pixels go one at a time.
using Wide = hn::ScalableTag<uint8_t>;
using Narrow = hn::CappedTag<uint8_t, 16>;
constexpr bool kNarrowToo = HWY_MAX_BYTES > 16;

template <class Blocks> int32_t byVectors(int32_t n, Blocks&& blocks) {
    int32_t i = blocks(Wide(), 0, n);
    if constexpr (kNarrowToo)
        i = blocks(Narrow(), i, n);
    return i;
}

// Byte i of a row of 24-bit pixels of one colour is byte (i % 3) of its word.
constexpr auto kPhases = [] {
    std::array<uint8_t, HWY_MAX_BYTES + 2> phases{};
    for (size_t i = 0; i < phases.size(); ++i)
        phases[i] = uint8_t(i % 3);
    return phases;
}();

// The word's bytes over and over as they lie from byte `offset` of such a row on.
template <class D> hn::Vec<D> patternAt(D d, uint32_t word, size_t offset) {
    const hn::Repartition<uint32_t, D> d32;
    return hn::TableLookupBytes(hn::BitCast(d, hn::Set(d32, word)),
                                hn::LoadU(d, kPhases.data() + offset % 3));
}

// Per pixel: true where the three planes hold the word.
template <class D, class V = hn::Vec<D>>
hn::Mask<D> planesEqual(D d, V b, V g, V r, uint32_t word) {
    return hn::And(hn::Eq(b, hn::Set(d, uint8_t(word))),
                   hn::And(hn::Eq(g, hn::Set(d, uint8_t(word >> 8))),
                           hn::Eq(r, hn::Set(d, uint8_t(word >> 16)))));
}

// Whether none, some or all of a group's pixels hold the key, from its three vectors of
// bytes each xored with the key's bytes as they lie there (zero where a byte equals the
// key's): cheaper than taking the pixels apart into planes (several shuffles a vector on
// the wider units). Each answer is one comparison with zero: masks joined by Or gave
// wrong lanes with 256-bit SVE.
enum class Share { kNone, kSome, kAll };
template <class D, class V = hn::Vec<D>> Share shareOf(D d, V x0, V x1, V x2) {
    const V zero = hn::Zero(d);
    if (hn::AllTrue(d, hn::Eq(hn::Or(x0, hn::Or(x1, x2)), zero)))
        return Share::kAll;
    const bool none = hn::AllFalse(d, hn::Eq(hn::Min(x0, hn::Min(x1, x2)), zero));
    return none ? Share::kNone : Share::kSome;
}

// Of three values, one for each phase of a 24-bit row (a byte offset % 3), the one for
// the vector that begins at byte `offset`. Vectors go as separate arguments, never in
// arrays or records: SVE's vector types have no size known to the compiler.
template <class T> HWY_INLINE T atPhase(size_t offset, T phase0, T phase1, T phase2) {
    if (offset % 3 == 0)
        return phase0;
    return offset % 3 == 1 ? phase1 : phase2;
}

// True at the bytes that begin a pixel, in a vector beginning at phase 0, 1 or 2.
template <class D> hn::Mask<D> firstBytes(D d, size_t phase) {
    return hn::Eq(hn::LoadU(d, kPhases.data() + phase), hn::Zero(d));
}

// Per byte of the Lanes(d) bytes at p, at `offset` (mod 3) of a 24-bit row: true where
// the pixel that holds the byte is the key. x is those bytes xored with the key's bytes
// as they lie there; key0..2 are the key's bytes and first0..2 firstBytes at each phase.
// Each byte's neighbours are compared where they lie, by loads up to two bytes either
// side (which must lie in the row), rather than by taking the pixels apart into planes
// and their mask back into bytes (several shuffles each on the wider units).
template <class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
HWY_INLINE M pixelIsKey(D d, const uint8_t* p, size_t offset, V x, V key0, V key1, V key2, M first0,
                        M first1, M first2) {
    // Two bytes back lie at the phase one byte on, one byte back at the phase two on.
    const V next1 = atPhase(offset + 1, key0, key1, key2),
            next2 = atPhase(offset + 2, key0, key1, key2);
    const V back2 = hn::Xor(hn::LoadU(d, p - 2), next1), on2 = hn::Xor(hn::LoadU(d, p + 2), next2);
    // The bytes one back and one on, from those two back and two on and the byte's own, as
    // the halves of little-endian 16-bit lanes: a byte's neighbour lies in its lane or in
    // theirs (a shift where a load would be: loads bound this loop on AVX2).
    const hn::RepartitionToWide<D> dw;
    const auto x16 = hn::BitCast(dw, x);
    const V back1 =
        hn::BitCast(d, hn::Or(hn::ShiftRight<8>(hn::BitCast(dw, back2)), hn::ShiftLeft<8>(x16)));
    const V on1 =
        hn::BitCast(d, hn::Or(hn::ShiftRight<8>(x16), hn::ShiftLeft<8>(hn::BitCast(dw, on2))));
    // A pixel's first byte and the two after it, its middle one and the two beside it, its
    // last one (a byte that begins a pixel one byte on) and the two before it.
    const M first = atPhase(offset, first0, first1, first2),
            last = atPhase(offset + 1, first0, first1, first2);
    const V near = hn::IfThenElse(last, back2, on1), far = hn::IfThenElse(first, on2, back1);
    return hn::Eq(hn::Or(x, hn::Or(near, far)), hn::Zero(d));
}

// Stores the three vectors of pixels f0, f1, f2 over dst where the per-pixel mask `keep`
// is false. Vectors go as separate arguments, never in arrays or records: SVE's vector
// types have no size known to the compiler.
template <class D, class V = hn::Vec<D>>
void storeUnlessKept(D d, uint8_t* dst, V f0, V f1, V f2, hn::Mask<D> keep) {
    const size_t n = hn::Lanes(d);
    if (hn::AllFalse(d, keep)) {
        hn::StoreU(f0, d, dst);
        hn::StoreU(f1, d, dst + n);
        hn::StoreU(f2, d, dst + 2 * n);
        return;
    }
    // The per-pixel mask spread over the three bytes of each pixel.
    HWY_ALIGN uint8_t spread[3 * HWY_MAX_BYTES];
    const V m = hn::VecFromMask(d, keep);
    hn::StoreInterleaved3(m, m, m, d, spread);
    const auto store = [&](size_t k, V from) {
        hn::StoreU(hn::IfThenElse(hn::MaskFromVec(hn::Load(d, spread + k * n)),
                                  hn::LoadU(d, dst + k * n), from),
                   d, dst + k * n);
    };
    store(0, f0);
    store(1, f1);
    store(2, f2);
}

// Byte lanes as 16-bit lanes: the even bytes of each pair (kOdd false) or the odd ones.
// Splitting in place keeps every lane where it is, which widening halves would not (a
// shuffle across the vector on the wider units).
template <bool kOdd, class D> hn::Vec<hn::RepartitionToWide<D>> halfOf(D, hn::Vec<D> v) {
    const hn::RepartitionToWide<D> dw;
    const auto w = hn::BitCast(dw, v);
    if constexpr (kOdd)
        return hn::ShiftRight<8>(w);
    else
        return hn::And(w, hn::Set(dw, uint16_t(0xFF)));
}

// The 16-bit sums that sumOf(std::bool_constant<kOdd>) gives for the even and the odd
// bytes, each divided as a multiply-high and shift (exact for every 16-bit sum with the
// constants used here), the quotients (bytes) put back in their lanes.
template <uint16_t kMultiplier, int kShift, class D, class Sum>
hn::Vec<D> quotients(D d, Sum&& sumOf) {
    const hn::RepartitionToWide<D> dw;
    const auto m = hn::Set(dw, kMultiplier);
    const auto even = hn::ShiftRight<kShift>(hn::MulHigh(sumOf(std::false_type()), m));
    const auto odd = hn::ShiftRight<kShift>(hn::MulHigh(sumOf(std::true_type()), m));
    return hn::BitCast(d, hn::Or(even, hn::ShiftLeft<8>(odd)));
}

// a * rest + b * weight, byte by byte, as 16-bit sums of the even or the odd bytes.
template <bool kOdd, class D, class V = hn::Vec<D>>
hn::Vec<hn::RepartitionToWide<D>> weightedSum(D d, V a, V b, V weight, V rest) {
    return hn::Add(hn::Mul(halfOf<kOdd>(d, a), halfOf<kOdd>(d, rest)),
                   hn::Mul(halfOf<kOdd>(d, b), halfOf<kOdd>(d, weight)));
}

// The row as bytes, at least one vector of them: the pattern repeats every three, so a
// vector loaded at the right phase may be stored at any offset. One unaligned store
// covers the head, the body goes by aligned stores (an unaligned one would touch two
// cache lines), and a last unaligned store ends exactly at the row's end.
template <class D> void fillBytes(D d, uint8_t* p, size_t total, uint32_t word) {
    const size_t lanes = hn::Lanes(d);
    hn::StoreU(patternAt(d, word, 0), d, p);
    size_t o = (lanes - reinterpret_cast<uintptr_t>(p) % lanes) % lanes;
    const auto v0 = patternAt(d, word, o), v1 = patternAt(d, word, o + lanes),
               v2 = patternAt(d, word, o + 2 * lanes);
    for (; o + 3 * lanes <= total; o += 3 * lanes) {
        hn::Store(v0, d, p + o);
        hn::Store(v1, d, p + o + lanes);
        hn::Store(v2, d, p + o + 2 * lanes);
    }
    if (o + lanes <= total) {
        hn::Store(v0, d, p + o);
        o += lanes;
    }
    if (o + lanes <= total) {
        hn::Store(v1, d, p + o);
        o += lanes;
    }
    if (o < total)
        hn::StoreU(patternAt(d, word, total - lanes), d, p + total - lanes);
}

void Fill24(uint8_t* p, int32_t n, uint32_t word) {
    const size_t total = size_t(n > 0 ? n : 0) * 3;
    if (total >= hn::Lanes(Wide()))
        fillBytes(Wide(), p, total, word);
    else if (kNarrowToo && total >= hn::Lanes(Narrow()))
        fillBytes(Narrow(), p, total, word);
    else
        scalar::Fill24(p, n, word);
}

void KeyedCopy24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t key) {
    if (key == kNoKeyWord) {
        scalar::KeyedCopy24(dst, src, n, key);
        return;
    }
    const int32_t done = byVectors(n, [&](auto d, int32_t i, int32_t count) {
        using V = hn::Vec<decltype(d)>;
        // Locals, which no store to the row can change: kept in registers.
        const uint8_t* const source = src;
        uint8_t* const target = dst;
        const int32_t lanes = int32_t(hn::Lanes(d));
        const size_t l = size_t(lanes);
        const V key0 = patternAt(d, key, 0), key1 = patternAt(d, key, 1),
                key2 = patternAt(d, key, 2);
        const auto first0 = firstBytes(d, 0), first1 = firstBytes(d, 1), first2 = firstBytes(d, 2);
        // The key's bytes at the group's three vectors.
        const V k0 = key0, k1 = atPhase(l, key0, key1, key2), k2 = atPhase(2 * l, key0, key1, key2);
        const auto isKey = [&](const uint8_t* p, size_t offset, V x) {
            return pixelIsKey(d, p + offset, offset, x, key0, key1, key2, first0, first1, first2);
        };
        for (; i + lanes <= count; i += lanes) {
            const uint8_t* s = source + 3 * i;
            uint8_t* t = target + 3 * i;
            const V s0 = hn::LoadU(d, s), s1 = hn::LoadU(d, s + l), s2 = hn::LoadU(d, s + 2 * l);
            const V x0 = hn::Xor(s0, k0), x1 = hn::Xor(s1, k1), x2 = hn::Xor(s2, k2);
            const Share share = shareOf(d, x0, x1, x2);
            if (share == Share::kAll)
                continue;
            if (share == Share::kNone) {
                hn::StoreU(s0, d, t);
                hn::StoreU(s1, d, t + l);
                hn::StoreU(s2, d, t + 2 * l);
            } else if (i > 0 && i + lanes < count) {
                // The bytes either side lie in the row.
                const auto keep0 = isKey(s, 0, x0), keep1 = isKey(s, l, x1),
                           keep2 = isKey(s, 2 * l, x2);
                hn::StoreU(hn::IfThenElse(keep0, hn::LoadU(d, t), s0), d, t);
                hn::StoreU(hn::IfThenElse(keep1, hn::LoadU(d, t + l), s1), d, t + l);
                hn::StoreU(hn::IfThenElse(keep2, hn::LoadU(d, t + 2 * l), s2), d, t + 2 * l);
            } else {
                V b, g, r;
                hn::LoadInterleaved3(d, s, b, g, r);
                storeUnlessKept(d, t, s0, s1, s2, planesEqual(d, b, g, r, key));
            }
        }
        return i;
    });
    scalar::KeyedCopy24(dst + 3 * done, src + 3 * done, n - done, key);
}

void Blend24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t percent, uint32_t key) {
    const int32_t done = byVectors(n, [&](auto d, int32_t i, int32_t count) {
        using V = hn::Vec<decltype(d)>;
        // Locals, which no store to the row can change: kept in registers.
        const uint8_t* const source = src;
        uint8_t* const target = dst;
        const int32_t lanes = int32_t(hn::Lanes(d));
        const size_t l = size_t(lanes);
        const V weight = hn::Set(d, uint8_t(percent)), rest = hn::Set(d, uint8_t(100 - percent));
        const V key0 = patternAt(d, key, 0), key1 = patternAt(d, key, 1),
                key2 = patternAt(d, key, 2);
        const auto first0 = firstBytes(d, 0), first1 = firstBytes(d, 1), first2 = firstBytes(d, 2);
        // The key's bytes at the group's three vectors.
        const V k0 = key0, k1 = atPhase(l, key0, key1, key2), k2 = atPhase(2 * l, key0, key1, key2);
        const auto isKey = [&](const uint8_t* p, size_t offset, V x) {
            return pixelIsKey(d, p + offset, offset, x, key0, key1, key2, first0, first1, first2);
        };
        for (; i + lanes <= count; i += lanes) {
            const uint8_t* s = source + 3 * i;
            uint8_t* t = target + 3 * i;
            const V s0 = hn::LoadU(d, s), s1 = hn::LoadU(d, s + l), s2 = hn::LoadU(d, s + 2 * l);
            const V x0 = hn::Xor(s0, k0), x1 = hn::Xor(s1, k1), x2 = hn::Xor(s2, k2);
            const Share share = shareOf(d, x0, x1, x2);
            if (share == Share::kAll)
                continue;
            const V o0 = hn::LoadU(d, t), o1 = hn::LoadU(d, t + l), o2 = hn::LoadU(d, t + 2 * l);
            // x / 100 as (x * 41944) >> 22, exact for every x up to 255 * 100.
            const auto mixed = [&](V onto, V from) {
                return quotients<41944, 6>(d, [&](auto odd) {
                    return weightedSum<decltype(odd)::value>(d, onto, from, weight, rest);
                });
            };
            const V m0 = mixed(o0, s0), m1 = mixed(o1, s1), m2 = mixed(o2, s2);
            if (share == Share::kNone) {
                hn::StoreU(m0, d, t);
                hn::StoreU(m1, d, t + l);
                hn::StoreU(m2, d, t + 2 * l);
            } else if (i > 0 && i + lanes < count) {
                // The bytes either side lie in the row.
                const auto keep0 = isKey(s, 0, x0), keep1 = isKey(s, l, x1),
                           keep2 = isKey(s, 2 * l, x2);
                hn::StoreU(hn::IfThenElse(keep0, o0, m0), d, t);
                hn::StoreU(hn::IfThenElse(keep1, o1, m1), d, t + l);
                hn::StoreU(hn::IfThenElse(keep2, o2, m2), d, t + 2 * l);
            } else {
                V b, g, r;
                hn::LoadInterleaved3(d, s, b, g, r);
                storeUnlessKept(d, t, m0, m1, m2, planesEqual(d, b, g, r, key));
            }
        }
        return i;
    });
    scalar::Blend24(dst + 3 * done, src + 3 * done, n - done, percent, key);
}

// The pixels of a 24- or 32-bit row as planes; a 24-bit row gives no alpha.
template <class D, class V = hn::Vec<D>>
void loadPlanes(D d, const uint8_t* p, int32_t bytesPerPixel, V& b, V& g, V& r, V& a) {
    if (bytesPerPixel == 4)
        hn::LoadInterleaved4(d, p, b, g, r, a);
    else
        hn::LoadInterleaved3(d, p, b, g, r);
}

template <class D, class V = hn::Vec<D>>
void storePlanes(D d, uint8_t* p, int32_t bytesPerPixel, V b, V g, V r, V a) {
    if (bytesPerPixel == 4)
        hn::StoreInterleaved4(b, g, r, a, d, p);
    else
        hn::StoreInterleaved3(b, g, r, d, p);
}

// Mixing by a 32-bit source's alpha, as AlphaMix (bias 0) or Composite (bias 127, the
// premultiplied source added, alpha 0 leaving the pixel).
template <bool kPremultiplied>
int32_t mixByAlpha(uint8_t* dst, int32_t step, const uint8_t* src, int32_t n) {
    return byVectors(n, [&](auto d, int32_t i, int32_t count) {
        using V = hn::Vec<decltype(d)>;
        const int32_t lanes = int32_t(hn::Lanes(d));
        for (; i + lanes <= count; i += lanes) {
            V sb, sg, sr, sa;
            hn::LoadInterleaved4(d, src + 4 * i, sb, sg, sr, sa);
            // Where alpha is 0 both mixes leave dst, so whole clear vectors (a dot's
            // corners, the space around a glyph) are skipped.
            const auto clear = hn::Eq(sa, hn::Zero(d));
            if (hn::AllTrue(d, clear))
                continue;
            uint8_t* t = dst + step * i;
            V b, g, r, a;
            loadPlanes(d, t, step, b, g, r, a);
            // Where alpha is 255 both mixes give the source exactly.
            if (hn::AllTrue(d, hn::Eq(sa, hn::Set(d, uint8_t(255))))) {
                storePlanes(d, t, step, sb, sg, sr, a);
                continue;
            }
            const V rest = hn::Sub(hn::Set(d, uint8_t(255)), sa);
            // x / 255 as (x * 32897) >> 23, exact for every 16-bit x.
            const auto mix = [&](V dv, V sv) {
                if constexpr (kPremultiplied) {
                    const auto bias = hn::Set(hn::RepartitionToWide<decltype(d)>(), uint16_t(127));
                    const auto sum = [&](auto odd) {
                        constexpr bool kOdd = decltype(odd)::value;
                        return hn::Add(hn::Mul(halfOf<kOdd>(d, dv), halfOf<kOdd>(d, rest)), bias);
                    };
                    return hn::IfThenElse(clear, dv, hn::Add(sv, quotients<0x8081, 7>(d, sum)));
                } else {
                    return quotients<0x8081, 7>(d, [&](auto odd) {
                        return weightedSum<decltype(odd)::value>(d, dv, sv, sa, rest);
                    });
                }
            };
            storePlanes(d, t, step, mix(b, sb), mix(g, sg), mix(r, sr), a);
        }
        return i;
    });
}

// The rows of dots and glyphs are short, so their last pixels (fewer than a vector of
// sixteen) are mixed by vector too, in copies padded with clear source pixels.
template <bool kPremultiplied>
void mixByAlphaAll(uint8_t* dst, int32_t step, const uint8_t* src, int32_t n) {
    const int32_t done = mixByAlpha<kPremultiplied>(dst, step, src, n);
    const int32_t rest = n - done;
    if (rest <= 0)
        return;
    constexpr int32_t kLast = 16;
    HWY_ALIGN uint8_t from[4 * kLast] = {};
    HWY_ALIGN uint8_t onto[4 * kLast] = {};
    std::memcpy(from, src + 4 * done, size_t(4 * rest));
    std::memcpy(onto, dst + step * done, size_t(step * rest));
    mixByAlpha<kPremultiplied>(onto, step, from, kLast);
    std::memcpy(dst + step * done, onto, size_t(step * rest));
}

void AlphaMix(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n) {
    mixByAlphaAll<false>(dst, dstBytesPerPixel, src, n);
}

void Composite(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n) {
    mixByAlphaAll<true>(dst, dstBytesPerPixel, src, n);
}

void ToOpaque32(const uint8_t* src, uint8_t* dst, int32_t n) {
    const int32_t done = byVectors(n, [&](auto d, int32_t i, int32_t count) {
        using V = hn::Vec<decltype(d)>;
        const int32_t lanes = int32_t(hn::Lanes(d));
        const V opaque = hn::Set(d, uint8_t(255));
        for (; i + lanes <= count; i += lanes) {
            V b, g, r;
            hn::LoadInterleaved3(d, src + 3 * i, b, g, r);
            hn::StoreInterleaved4(b, g, r, opaque, d, dst + 4 * i);
        }
        return i;
    });
    scalar::ToOpaque32(src + 3 * done, dst + 4 * done, n - done);
}

// Whether the next Lanes(d) pixels from p equal the pattern p0, p1, p2: three vectors of
// the word's bytes over and over from a pixel boundary on.
template <class D, class V = hn::Vec<D>>
hn::Mask<D> blockEqual(D d, const uint8_t* p, V p0, V p1, V p2) {
    const size_t n = hn::Lanes(d);
    return hn::And(hn::Eq(hn::LoadU(d, p), p0),
                   hn::And(hn::Eq(hn::LoadU(d, p + n), p1), hn::Eq(hn::LoadU(d, p + 2 * n), p2)));
}

int32_t RunEndRight(const uint8_t* row, int32_t x, int32_t limit, uint32_t word) {
    const auto scan = [&](auto d) {
        const int32_t lanes = int32_t(hn::Lanes(d));
        const auto p0 = patternAt(d, word, 0), p1 = patternAt(d, word, size_t(lanes)),
                   p2 = patternAt(d, word, 2 * size_t(lanes));
        while (x + lanes - 1 <= limit && hn::AllTrue(d, blockEqual(d, row + 3 * x, p0, p1, p2)))
            x += lanes;
    };
    scan(Wide());
    if constexpr (kNarrowToo)
        scan(Narrow());
    return scalar::RunEndRight(row, x, limit, word);
}

int32_t RunEndLeft(const uint8_t* row, int32_t x, int32_t limit, uint32_t word) {
    const auto scan = [&](auto d) {
        const int32_t lanes = int32_t(hn::Lanes(d));
        const auto p0 = patternAt(d, word, 0), p1 = patternAt(d, word, size_t(lanes)),
                   p2 = patternAt(d, word, 2 * size_t(lanes));
        while (x - (lanes - 1) >= limit &&
               hn::AllTrue(d, blockEqual(d, row + 3 * (x - (lanes - 1)), p0, p1, p2)))
            x -= lanes;
    };
    scan(Wide());
    if constexpr (kNarrowToo)
        scan(Narrow());
    return scalar::RunEndLeft(row, x, limit, word);
}

void PaintPlanes(uint8_t* dst, const TPlanes& colours, int32_t n, bool onlyOnKey, uint32_t key) {
    if (onlyOnKey && key == kNoKeyWord)
        return;
    const int32_t done = byVectors(n, [&](auto d, int32_t i, int32_t count) {
        using V = hn::Vec<decltype(d)>;
        const int32_t lanes = int32_t(hn::Lanes(d));
        const V k0 = patternAt(d, key, 0), k1 = patternAt(d, key, size_t(lanes)),
                k2 = patternAt(d, key, 2 * size_t(lanes));
        for (; i + lanes <= count; i += lanes) {
            auto paint = hn::Ne(hn::LoadU(d, colours.Paint + i), hn::Zero(d));
            if (hn::AllFalse(d, paint))
                continue;
            uint8_t* t = dst + 3 * i;
            if (onlyOnKey) {
                // A gradient paints a keyed disc: most vectors lie wholly on it or off it.
                const Share share =
                    shareOf(d, hn::Xor(hn::LoadU(d, t), k0), hn::Xor(hn::LoadU(d, t + lanes), k1),
                            hn::Xor(hn::LoadU(d, t + 2 * lanes), k2));
                if (share == Share::kNone)
                    continue;
                if (share == Share::kAll && hn::AllTrue(d, paint)) {
                    hn::StoreInterleaved3(hn::LoadU(d, colours.Blue + i),
                                          hn::LoadU(d, colours.Green + i),
                                          hn::LoadU(d, colours.Red + i), d, t);
                    continue;
                }
            }
            V b, g, r;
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
        return i;
    });
    const TPlanes rest{colours.Blue + done, colours.Green + done, colours.Red + done,
                       colours.Paint + done};
    scalar::PaintPlanes(dst + 3 * done, rest, n - done, onlyOnKey, key);
}

using DF = hn::ScalableTag<float>;

void TurnFractions(float dy, int32_t first, int32_t n, float* t) {
    const DF d;
    const int32_t lanes = int32_t(hn::Lanes(d));
    const auto quarter = hn::Set(d, kQuarterTurn), perTurn = hn::Set(d, kTurnsPerRadian);
    const auto rise = hn::Set(d, dy);
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        const auto run = hn::Iota(d, float(first + i));
        const auto angle = hn::Add(quarter, hn::Atan(d, hn::Div(rise, run)));
        hn::StoreU(hn::Mul(angle, perTurn), d, t + i);
    }
    scalar::TurnFractions(dy, first + i, n - i, t + i);
}

void RampColours(const float* t, int32_t n, const TRampRun& run, float tolerance,
                 const TPlanes& colours, uint8_t* unsure) {
    const DF d;
    const hn::Rebind<int32_t, DF> di;
    const hn::Rebind<uint8_t, DF> d8;
    const int32_t lanes = int32_t(hn::Lanes(d));
    const RampFloats ramp = rampFloats(run, tolerance);
    const auto lo = hn::Set(d, ramp.Lo), hi = hn::Set(d, ramp.Hi);
    const auto start = hn::Set(d, ramp.Start), scale = hn::Set(d, ramp.Inverse);
    uint8_t* planes[3] = {colours.Blue, colours.Green, colours.Red};
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        const auto tv = hn::LoadU(d, t + i);
        auto doubt = hn::Not(hn::And(hn::Gt(tv, lo), hn::Lt(tv, hi)));
        const auto f = hn::Mul(hn::Sub(tv, start), scale);
        for (int32_t c = 0; c < 3; ++c) {
            const auto v = hn::Add(hn::Set(d, ramp.Base[c]), hn::Mul(hn::Set(d, ramp.Delta[c]), f));
            const auto rounded = hn::Round(v);
            doubt = hn::Or(doubt, hn::Ge(hn::Abs(hn::Sub(v, rounded)), hn::Set(d, ramp.Reach[c])));
            // Narrowing saturates: below 0 gives 0, above 255 gives 255.
            hn::StoreU(hn::DemoteTo(d8, hn::ConvertTo(di, rounded)), d8, planes[c] + i);
        }
        hn::StoreU(hn::DemoteTo(d8, hn::IfThenElseZero(hn::RebindMask(di, doubt), hn::Set(di, 1))),
                   d8, unsure + i);
    }
    const TPlanes rest{colours.Blue + i, colours.Green + i, colours.Red + i, colours.Paint + i};
    scalar::RampColours(t + i, n - i, run, tolerance, rest, unsure + i);
    std::memset(colours.Paint, ramp.Painted ? 1 : 0, size_t(i));
}

// std::min and std::max to the bit, equal values and all: the second only where it is
// strictly less (greater).
template <class V> V minOf(V a, V b) {
    return hn::IfThenElse(hn::Lt(b, a), b, a);
}
template <class V> V maxOf(V a, V b) {
    return hn::IfThenElse(hn::Lt(a, b), b, a);
}

// The rows of one capsule, a vector of rows at a time, by the same operations as the
// scalar kernel in the same order (this file is compiled without fused multiply-adds).
void CapsuleRows(const TCapsule& c, double firstCentre, int32_t n, double* lo, double* hi) {
    const hn::ScalableTag<double> d;
    using V = hn::Vec<decltype(d)>;
    const int32_t lanes = int32_t(hn::Lanes(d));
    const V inf = hn::Set(d, std::numeric_limits<double>::infinity()), negInf = hn::Neg(inf);
    const V r = hn::Set(d, c.R), rr = hn::Set(d, c.R * c.R), ax = hn::Set(d, c.AX);
    // from <= slope * (x - ax) + constant <= to narrows the band [low, high].
    const auto bound = [&](double slope, V constant, double from, double to, V& low, V& high) {
        const V f = hn::Set(d, from), t = hn::Set(d, to);
        if (slope == 0) {
            high = hn::IfThenElse(hn::Or(hn::Lt(constant, f), hn::Gt(constant, t)), negInf, high);
            return;
        }
        const V s = hn::Set(d, slope);
        const V x1 = hn::Add(hn::Div(hn::Sub(f, constant), s), ax);
        const V x2 = hn::Add(hn::Div(hn::Sub(t, constant), s), ax);
        const auto swapped = hn::Gt(x1, x2);
        low = maxOf(low, hn::IfThenElse(swapped, x2, x1));
        high = minOf(high, hn::IfThenElse(swapped, x1, x2));
    };
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        const V yc = hn::Add(hn::Set(d, firstCentre + i), hn::Iota(d, 0));
        V l = inf, h = negInf;
        for (const auto& [ex, ey] : {std::pair{c.AX, c.AY}, std::pair{c.BX, c.BY}}) {
            const V dy = hn::Sub(yc, hn::Set(d, ey));
            const auto near = hn::Le(hn::Abs(dy), r);
            const V dx = hn::Sqrt(hn::Sub(rr, hn::Mul(dy, dy)));
            const V x = hn::Set(d, ex);
            l = hn::IfThenElse(near, minOf(l, hn::Sub(x, dx)), l);
            h = hn::IfThenElse(near, maxOf(h, hn::Add(x, dx)), h);
        }
        if (c.Length > 0) {
            const V dy = hn::Sub(yc, hn::Set(d, c.AY));
            V bandLo = negInf, bandHi = inf;
            bound(c.UX, hn::Mul(dy, hn::Set(d, c.UY)), 0, c.Length, bandLo, bandHi);
            bound(-c.UY, hn::Mul(dy, hn::Set(d, c.UX)), -c.R, c.R, bandLo, bandHi);
            const auto band = hn::Le(bandLo, bandHi);
            l = hn::IfThenElse(band, minOf(l, bandLo), l);
            h = hn::IfThenElse(band, maxOf(h, bandHi), h);
        }
        hn::StoreU(l, d, lo + i);
        hn::StoreU(h, d, hi + i);
    }
    scalar::CapsuleRows(c, firstCentre + i, n - i, lo + i, hi + i);
}

#endif // HWY_TARGET == HWY_SCALAR

} // namespace HWY_NAMESPACE
} // namespace myimage::rows
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace myimage::rows {

namespace scalar {

void Fill24(uint8_t* p, int32_t n, uint32_t word) {
    // A few pixels one by one; more as copies of what is already written, doubling each time.
    constexpr int32_t kFew = 8;
    for (int32_t i = 0; i < std::min(n, kFew); ++i) {
        p[3 * i] = uint8_t(word);
        p[3 * i + 1] = uint8_t(word >> 8);
        p[3 * i + 2] = uint8_t(word >> 16);
    }
    const size_t total = size_t(std::max(n, 0)) * 3;
    for (size_t done = 3 * kFew; done < total;) {
        const size_t chunk = std::min(done, total - done);
        std::memcpy(p + done, p, chunk);
        done += chunk;
    }
}

static uint32_t load24(const uint8_t* p) {
    return p[0] | p[1] << 8 | uint32_t(p[2]) << 16;
}

void KeyedCopy24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t key) {
    if (key == kNoKeyWord) {
        if (n > 0)
            std::memcpy(dst, src, size_t(n) * 3);
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        if (load24(src + 3 * i) != key)
            std::memcpy(dst + 3 * i, src + 3 * i, 3);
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

void Composite(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n) {
    for (int32_t i = 0; i < n; ++i, dst += dstBytesPerPixel, src += 4) {
        const int32_t alpha = src[3];
        if (alpha == 0)
            continue;
        for (int32_t c = 0; c < 3; ++c)
            dst[c] = uint8_t(src[c] + (dst[c] * (255 - alpha) + 127) / 255);
    }
}

void ToOpaque32(const uint8_t* src, uint8_t* dst, int32_t n) {
    for (int32_t i = 0; i < n; ++i, src += 3, dst += 4) {
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
        dst[3] = 255;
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

void TurnFractions(float dy, int32_t first, int32_t n, float* t) {
    for (int32_t i = 0; i < n; ++i)
        t[i] = (kQuarterTurn + std::atan(dy / float(first + i))) * kTurnsPerRadian;
}

void RampColours(const float* t, int32_t n, const TRampRun& run, float tolerance,
                 const TPlanes& colours, uint8_t* unsure) {
    const RampFloats ramp = rampFloats(run, tolerance);
    uint8_t* planes[3] = {colours.Blue, colours.Green, colours.Red};
    for (int32_t i = 0; i < n; ++i) {
        bool doubt = !(t[i] > ramp.Lo && t[i] < ramp.Hi);
        const float f = (t[i] - ramp.Start) * ramp.Inverse;
        for (int32_t c = 0; c < 3; ++c) {
            const float v = ramp.Base[c] + ramp.Delta[c] * f;
            const float rounded = std::nearbyint(v);
            doubt = doubt || std::abs(v - rounded) >= ramp.Reach[c];
            planes[c][i] = uint8_t(std::clamp(rounded, 0.0f, 255.0f));
        }
        colours.Paint[i] = ramp.Painted ? 1 : 0;
        unsure[i] = doubt ? 1 : 0;
    }
}

// The capsule is convex, so its cut with a row is one interval: the union of the cuts of
// the two end discs and of the band along the segment.
void CapsuleRows(const TCapsule& c, double firstCentre, int32_t n, double* lo, double* hi) {
    for (int32_t i = 0; i < n; ++i) {
        const double yc = firstCentre + i;
        double l = std::numeric_limits<double>::infinity(), h = -l;
        for (const auto& [ex, ey] : {std::pair{c.AX, c.AY}, std::pair{c.BX, c.BY}}) {
            const double dy = yc - ey;
            if (std::abs(dy) <= c.R) {
                const double dx = std::sqrt(c.R * c.R - dy * dy);
                l = std::min(l, ex - dx);
                h = std::max(h, ex + dx);
            }
        }
        if (c.Length > 0) {
            // Along the segment t = (x - ax) ux + (yc - ay) uy in [0, length], across it
            // s = -(x - ax) uy + (yc - ay) ux in [-r, r]: each bounds x linearly.
            const double dy = yc - c.AY;
            double bandLo = -std::numeric_limits<double>::infinity(), bandHi = -bandLo;
            const auto bound = [&](double slope, double constant, double from, double to) {
                if (slope == 0) {
                    if (constant < from || constant > to)
                        bandHi = -std::numeric_limits<double>::infinity();
                    return;
                }
                double x1 = (from - constant) / slope + c.AX, x2 = (to - constant) / slope + c.AX;
                if (x1 > x2)
                    std::swap(x1, x2);
                bandLo = std::max(bandLo, x1);
                bandHi = std::min(bandHi, x2);
            };
            bound(c.UX, dy * c.UY, 0, c.Length);
            bound(-c.UY, dy * c.UX, -c.R, c.R);
            if (bandLo <= bandHi) {
                l = std::min(l, bandLo);
                h = std::max(h, bandHi);
            }
        }
        lo[i] = l;
        hi[i] = h;
    }
}

} // namespace scalar

HWY_EXPORT(Fill24);
HWY_EXPORT(KeyedCopy24);
HWY_EXPORT(Blend24);
HWY_EXPORT(AlphaMix);
HWY_EXPORT(Composite);
HWY_EXPORT(ToOpaque32);
HWY_EXPORT(RunEndRight);
HWY_EXPORT(RunEndLeft);
HWY_EXPORT(PaintPlanes);
HWY_EXPORT(TurnFractions);
HWY_EXPORT(RampColours);
HWY_EXPORT(CapsuleRows);

void Fill24(uint8_t* p, int32_t n, uint32_t word) {
    HWY_DYNAMIC_DISPATCH(Fill24)(p, n, word);
}

void KeyedCopy24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t key) {
    HWY_DYNAMIC_DISPATCH(KeyedCopy24)(dst, src, n, key);
}

void Blend24(uint8_t* dst, const uint8_t* src, int32_t n, uint32_t percent, uint32_t key) {
    HWY_DYNAMIC_DISPATCH(Blend24)(dst, src, n, percent, key);
}

void AlphaMix(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n) {
    HWY_DYNAMIC_DISPATCH(AlphaMix)(dst, dstBytesPerPixel, src, n);
}

void Composite(uint8_t* dst, int32_t dstBytesPerPixel, const uint8_t* src, int32_t n) {
    HWY_DYNAMIC_DISPATCH(Composite)(dst, dstBytesPerPixel, src, n);
}

void ToOpaque32(const uint8_t* src, uint8_t* dst, int32_t n) {
    HWY_DYNAMIC_DISPATCH(ToOpaque32)(src, dst, n);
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

void TurnFractions(float dy, int32_t first, int32_t n, float* t) {
    HWY_DYNAMIC_DISPATCH(TurnFractions)(dy, first, n, t);
}

void RampColours(const float* t, int32_t n, const TRampRun& run, float tolerance,
                 const TPlanes& colours, uint8_t* unsure) {
    HWY_DYNAMIC_DISPATCH(RampColours)(t, n, run, tolerance, colours, unsure);
}

TCapsule CapsuleOf(double ax, double ay, double bx, double by, double r) {
    TCapsule c{ax, ay, bx, by, r};
    c.Length = std::hypot(bx - ax, by - ay);
    if (c.Length > 0) {
        c.UX = (bx - ax) / c.Length;
        c.UY = (by - ay) / c.Length;
    }
    return c;
}

void CapsuleRows(const TCapsule& capsule, double firstCentre, int32_t n, double* lo, double* hi) {
    HWY_DYNAMIC_DISPATCH(CapsuleRows)(capsule, firstCentre, n, lo, hi);
}

} // namespace myimage::rows
#endif // HWY_ONCE
