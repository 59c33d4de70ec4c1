// TCanvas: shape and text drawing on a TBitmap, with the effects the face code relies on.
//
// - Shapes (FillRect, Ellipse, RoundRect, Arc, LineTo, Polyline) are aliased: every pixel
//   they touch takes exactly the pen or brush colour, so key colours survive.
// - Ellipse and RoundRect outline with the pen and fill with the brush (unless the brush
//   is clear) the shape inscribed in the box (x1, y1)-(x2, y2), right and bottom edges
//   excluded; a wide pen is centred on the outline. A pen of even width cannot be centred
//   on a pixel: it runs half a pixel further in, reaching out as far as an odd pen one
//   pixel narrower. Both shapes come out symmetric about the box's centre, and a circle
//   (a square box) also across its diagonals.
// - Wide pens have round ends and joins; a width below 1 draws as 1. An even pen on a line
//   runs half a pixel to the right of the direction of travel: inwards on an outline drawn
//   clockwise on the screen, as on an ellipse.
// - Arc rays run from the ellipse's centre to the centres of the pixels (x3, y3) and
//   (x4, y4); equal rays give the whole ellipse.
// - Text may be antialiased; it is drawn over the finished pixels, with a transparent
//   background when the brush is clear.
// - Nothing is drawn outside the bitmap; the padding bytes of its rows and the alpha bytes
//   of 32-bit pixels stay untouched.
// - Colours are $00BBGGRR values; font sizes are points at 96 pixels per inch. Text needs
//   a QGuiApplication, which owns the fonts.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/bitmap.h"
#include "platform/types.h"

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TBrushStyle Style = TBrushStyle::bsSolid;
    TColor Color = 0xFFFFFF;
};

struct TPen {
    TColor Color = 0;
    int32_t Width = 1;
};

struct TFont {
    std::string Name = "Arial";
    int32_t Size = 8; // points
    bool Bold = false;
    TColor Color = 0;
};

class TCanvas {
  public:
    explicit TCanvas(TBitmap& bitmap);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush Brush;
    TPen Pen;
    TFont Font;

    // Fills columns Left..Right-1 and rows Top..Bottom-1 with the brush colour.
    void FillRect(const TRect& rect);
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Corners are quarter ellipses x3 wide and y3 high.
    void RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3);
    // The part of the ellipse inscribed in (x1, y1)-(x2, y2) running counter-clockwise on
    // the screen from the ray towards (x3, y3) to the ray towards (x4, y4).
    void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
             int32_t y4);
    void MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y);
    void Polyline(std::span<const TPoint> points);

    int32_t TextWidth(const std::string& text);
    int32_t TextHeight(const std::string& text);
    // Draws text with the top-left corner of its cell at (x, y).
    void TextOut(int32_t x, int32_t y, const std::string& text);

  private:
    TBitmap& bitmap_;
    TPoint penPos_;
};
