// The window's controls as the timer code knows them: labels, panels and flat speed
// buttons over Qt widgets, with the few properties the layout and the slots set.
//
// - Font sizes are points at 96 pixels per inch, turned into pixel sizes, so a layout
//   comes out the same on every screen; designed fonts give their height in pixels.
// - Colours are TColor values ($00BBGGRR).
// - An auto-sized label takes the width and height of its caption in its font whenever
//   the caption or the font changes; the layout reads that size right after. While a
//   window's design is built, labels put that off (TLabelFitsPutOff).
// - Every control can carry a Tag, the number of the timer slot it belongs to.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/types.h"

// Pixel size of a font of that many points at 96 pixels per inch, rounded as MulDiv does.
int32_t PointsToPixels(int32_t points);

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// The slot number a control carries; 0 when none was set.
void SetTag(QObject* control, int32_t tag);
int32_t Tag(const QObject* control);

// A label. Centred labels draw their text at the top of their box, as the window's
// digits and lines expect.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ FontPixelHeight WRITE SetFontPixelHeight)
    Q_PROPERTY(QColor fontColor READ FontQColor WRITE SetFontQColor)
    Q_PROPERTY(bool autoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool centred READ Centred WRITE SetCentred)

  public:
    explicit TLabel(QWidget* parent = nullptr);

    // Runs when the left button is pressed and released over the label.
    std::function<void(QObject* sender)> OnClick;

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    // Fits an auto-sized label even when the size is the one it has: a text set with
    // setText, as a design sets it, is fitted here.
    void SetFontSize(int32_t points);
    void SetFontPixelHeight(int32_t pixels);
    int32_t FontPixelHeight() const;
    void SetFontColor(TColor color);
    TColor FontColor() const;
    void SetFontQColor(const QColor& color);
    QColor FontQColor() const;

    void SetAutoSize(bool on);
    bool AutoSize() const { return autoSize_; }
    // A transparent label lets its parent show through; an opaque one fills its box with
    // its parent's colour.
    void SetTransparent(bool on);
    bool Transparent() const { return !autoFillBackground(); }
    void SetCentred(bool on);
    bool Centred() const;

    // Copies font, transparency, alignment, auto-size, caption, bounds, cursor and the
    // click handler of template, in that order.
    void CopyFrom(const TLabel& from);

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void fitToCaption();

    bool autoSize_ = false;
    bool fitPutOff_ = false;
    bool pressed_ = false;
};

// While one lives, auto-sized labels put off fitting their captions: a window's design
// sets fonts that its layout replaces before anything is shown, and loading a font at a
// size nobody sees costs the start a millisecond or more. A label put off fits at its
// next caption or font change after the last one ends, or when it is shown.
class TLabelFitsPutOff {
  public:
    TLabelFitsPutOff();
    ~TLabelFitsPutOff();
    TLabelFitsPutOff(const TLabelFitsPutOff&) = delete;
    TLabelFitsPutOff& operator=(const TLabelFitsPutOff&) = delete;
};

// A panel: a plain area in a colour, with an optional one-pixel bevel. A panel aligned
// to the bottom keeps the full width of its parent panel and sits on its bottom edge.
class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(TBevel bevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(QColor color READ QtColor WRITE SetQtColor)
    Q_PROPERTY(bool alignBottom READ AlignBottom WRITE SetAlignBottom)

  public:
    enum TBevel { bvNone, bvRaised, bvLowered };
    Q_ENUM(TBevel)

    explicit TPanel(QWidget* parent = nullptr);

    void SetBevelOuter(TBevel bevel);
    TBevel BevelOuter() const { return bevel_; }
    void SetColor(TColor color);
    TColor Color() const;
    void SetQtColor(const QColor& color);
    QColor QtColor() const;
    void SetAlignBottom(bool on);
    bool AlignBottom() const { return alignBottom_; }

    // Sets the size and places the children aligned to the bottom at once, also while the
    // panel is hidden.
    void SetSize(int32_t width, int32_t height);
    // Sets the height of a panel; one aligned to the bottom moves to its parent's bottom.
    void SetHeight(int32_t height);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void alignChildren();

    TBevel bevel_ = bvNone;
    bool alignBottom_ = false;
};

// A flat button that takes no keyboard focus, as a speed button. A caption wider than the
// button, as a translation's may be, is drawn in a smaller font until it fits with
// kCaptionMargin pixels at each side, rather than cut; the size set comes back with a
// caption that fits it.
class TSpeedButton : public QToolButton {
    Q_OBJECT

  public:
    static constexpr int32_t kCaptionMargin = 3;

    explicit TSpeedButton(QWidget* parent = nullptr);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetFontSize(int32_t points);
    // The caption's colour while enabled; a disabled button greys its caption.
    void SetFontColor(TColor color);
    TColor FontColor() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitCaption();

    int32_t setPixels_ = 0; // the font size set, before any fitting
};
