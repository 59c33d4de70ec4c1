#include "myimage/seedfill.h"

#include <algorithm>
#include <limits>
#include <new>

#include "myimage/rows.h"
#include "myimage/seedfill_internal.h"

namespace myimage {

namespace {

// A run of filled pixels on row Y whose neighbour row Y + Dir is still to be examined.
// The 16-bit fields keep the nodes small and limit the fill to buffers narrower and
// lower than 32768 pixels.
struct TFillSpan {
    int16_t X1;
    int16_t X2;
    int16_t Y;
    int16_t Dir;
    TFillSpan* Next;
    TFillSpan* Prev;
};

constexpr int32_t kMaxFillExtent = std::numeric_limits<int16_t>::max();
constexpr int32_t kNoNodeLimit = std::numeric_limits<int32_t>::max();

// One call of the fill: the pending spans (newest first), the spent nodes kept for
// reuse, and the buffer it works on. Every node is on one of the two lists whenever
// control leaves a member, so the destructor releases them all.
class SpanFill {
  public:
    SpanFill(const TPixelBuffer& buffer, TColor seedColor, TColor fillColor, int32_t maxNodes,
             TRect* bounds)
        : buffer_(buffer), bounds_(bounds), maxNodes_(maxNodes), seedWord_(wordOf(seedColor)),
          fillWord_(wordOf(fillColor)) {}

    SpanFill(const SpanFill&) = delete;
    SpanFill& operator=(const SpanFill&) = delete;

    ~SpanFill() {
        release(free_);
        release(pending_);
    }

    void run(int32_t x, int32_t y) {
        if (TFillSpan* node = obtainNode()) {
            node->Next = free_;
            free_ = node;
        } else {
            outOfMemory_ = true;
        }
        const int32_t l0 = scanLeft(x, 0, y) + 1;
        const int32_t r0 = scanRight(x, width() - 1, y) - 1;
        // The second span is taken first: it leads back to the seed's own row and fills
        // the seed's run; the first one then leads on to the row below.
        addSpan(l0, r0, y, +1);
        addSpan(l0, r0, y + 1, -1);

        while (pending_ != nullptr) {
            const TFillSpan span = take();
            const int32_t x1 = span.X1, x2 = span.X2, dir = span.Dir;
            const int32_t row = span.Y + dir;
            // After a failed allocation the remaining spans are only drained.
            if (row < 0 || row > height() - 1 || outOfMemory_)
                continue;

            int32_t next = x1;
            const int32_t left = scanLeft(x1, 0, row) + 1;
            if (left <= x1) {
                const int32_t right = scanRight(x1 + 1, width() - 1, row) - 1;
                writeRun(left, right, row);
                // A run reaching at most one pixel beyond its parent on each side cannot
                // lead back into unexplored pixels of the parent row; a longer overhang
                // can, so the parent row is examined again under the overhang.
                if (left >= x1 - 1 && right <= x2 + 1) {
                    addSpan(left, right, row, dir);
                } else {
                    if (left == x1)
                        addSpan(x2 + 2, right, row, -dir);
                    else if (right == x2)
                        addSpan(left, x1 - 2, row, -dir);
                    else
                        addSpan(left, right, row, -dir);
                    addSpan(left, right, row, dir);
                }
                next = right + 1;
            }
            while (next < x2) {
                next = searchRight(next + 1, x2, row);
                if (next > x2)
                    break;
                const int32_t right = scanRight(next + 1, width() - 1, row) - 1;
                writeRun(next, right, row);
                if (right > x2 + 1)
                    addSpan(next, right, row, -dir);
                addSpan(next, right, row, dir);
                next = right + 1;
            }
        }
    }

  private:
    int32_t width() const { return buffer_.Width; }
    int32_t height() const { return buffer_.Height; }

    // A colour as its pixel's bytes in memory: blue, green, red from the lowest.
    static uint32_t wordOf(TColor color) {
        return uint32_t(color >> 16 & 0xFF) | uint32_t(color & 0xFF00) |
               uint32_t(color & 0xFF) << 16;
    }

    bool inside(int32_t x, int32_t y) const {
        return x >= 0 && x < width() && y >= 0 && y < height();
    }

    const uint8_t* pixel(int32_t x, int32_t y) const {
        return RowAddress(buffer_, y) + intptr_t(3) * x;
    }

    bool isSeed(const uint8_t* p) const {
        return (p[0] | p[1] << 8 | uint32_t(p[2]) << 16) == seedWord_;
    }

    // The first column at or left of x (down to limit) that does not hold the seed
    // colour, or limit - 1.
    int32_t scanLeft(int32_t x, int32_t limit, int32_t y) const {
        if (!inside(x, y) || !inside(limit, y))
            return limit - 1;
        return rows::RunEndLeft(pixel(0, y), x, limit, seedWord_);
    }

    // The first column at or right of x (up to limit) that does not hold the seed
    // colour, or limit + 1.
    int32_t scanRight(int32_t x, int32_t limit, int32_t y) const {
        if (!inside(x, y) || !inside(limit, y))
            return limit + 1;
        return rows::RunEndRight(pixel(0, y), x, limit, seedWord_);
    }

    // The first column at or right of x (up to limit) that holds the seed colour, or
    // limit + 1.
    int32_t searchRight(int32_t x, int32_t limit, int32_t y) const {
        if (!inside(x, y) || !inside(limit, y))
            return limit + 1;
        const uint8_t* row = pixel(0, y);
        while (x <= limit && !isSeed(row + 3 * x))
            ++x;
        return x;
    }

    void writeRun(int32_t left, int32_t right, int32_t y) {
        rows::Fill24(RowAddress(buffer_, y) + intptr_t(3) * left, right - left + 1, fillWord_);
        if (bounds_ != nullptr) {
            bounds_->Left = std::min(bounds_->Left, left);
            bounds_->Right = std::max(bounds_->Right, right);
            bounds_->Top = std::min(bounds_->Top, y);
            bounds_->Bottom = std::max(bounds_->Bottom, y);
        }
    }

    // A spent node if there is one, else a new one; nullptr when memory (or the test's
    // node limit) has run out.
    TFillSpan* obtainNode() {
        if (free_ != nullptr) {
            TFillSpan* node = free_;
            free_ = node->Next;
            return node;
        }
        if (allocated_ >= maxNodes_)
            return nullptr;
        TFillSpan* node = new (std::nothrow) TFillSpan;
        if (node != nullptr)
            ++allocated_;
        return node;
    }

    void addSpan(int32_t left, int32_t right, int32_t y, int32_t dir) {
        TFillSpan* node = obtainNode();
        if (node == nullptr) {
            outOfMemory_ = true;
            return;
        }
        node->X1 = int16_t(left);
        node->X2 = int16_t(right);
        node->Y = int16_t(y);
        node->Dir = int16_t(dir);
        node->Prev = nullptr;
        node->Next = pending_;
        if (pending_ != nullptr)
            pending_->Prev = node;
        pending_ = node;
    }

    // Prefers a pending span on the row taken last, so that the spans of the row just
    // worked on are finished before the fill turns to the newest one; this keeps the
    // pending list short.
    TFillSpan take() {
        TFillSpan* node = pending_;
        for (TFillSpan* other = pending_->Next; other != nullptr; other = other->Next) {
            if (other->Y == lastRow_) {
                node = other;
                break;
            }
        }
        if (node == pending_) {
            pending_ = node->Next;
            if (pending_ != nullptr)
                pending_->Prev = nullptr;
        } else {
            node->Prev->Next = node->Next;
            if (node->Next != nullptr)
                node->Next->Prev = node->Prev;
        }
        const TFillSpan span = *node;
        node->Next = free_;
        free_ = node;
        lastRow_ = span.Y;
        return span;
    }

    static void release(TFillSpan* list) {
        while (list != nullptr) {
            TFillSpan* next = list->Next;
            delete list;
            list = next;
        }
    }

    const TPixelBuffer& buffer_;
    TRect* bounds_;
    const int32_t maxNodes_;
    int32_t allocated_ = 0;
    TFillSpan* pending_ = nullptr;
    TFillSpan* free_ = nullptr;
    int32_t lastRow_ = -1;
    bool outOfMemory_ = false;
    const uint32_t seedWord_;
    const uint32_t fillWord_;
};

} // namespace

void internal::SeedFillWithNodeLimit(TPixelBuffer& buffer, int32_t x, int32_t y, TColor fillColor,
                                     bool wantBounds, TRect& bounds, int32_t maxNodes) {
    if (wantBounds)
        bounds = TRect{x, y, x, y};
    // Bits above the three colour bytes are never stored: a fill colour carrying them
    // would not match the seed colour it writes, and the fill would never end.
    fillColor &= 0xFFFFFF;
    // The scans step three bytes per pixel and the spans hold 16-bit coordinates.
    if (buffer.BytesPerPixel != 3 || buffer.Width > kMaxFillExtent ||
        buffer.Height > kMaxFillExtent)
        return;
    const TColor seedColor = ReadPixel(buffer, x, y);
    if (seedColor == fillColor || seedColor == kNoPixel)
        return;
    SpanFill fill(buffer, seedColor, fillColor, maxNodes, wantBounds ? &bounds : nullptr);
    fill.run(x, y);
}

void SeedFill(TPixelBuffer& buffer, int32_t x, int32_t y, TColor fillColor, bool wantBounds,
              TRect& bounds) {
    internal::SeedFillWithNodeLimit(buffer, x, y, fillColor, wantBounds, bounds, kNoNodeLimit);
}

} // namespace myimage
