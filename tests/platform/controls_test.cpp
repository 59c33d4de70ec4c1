/*
 * Exercises labels, panels and speed buttons built on Qt widgets, along with the helpers that turn
 * points into pixels and TColor values into QColor. The control tests set properties and then read
 * the outcome back as geometry, font, palette or frame state. Auto-sized labels are checked
 * against CaptionExtent, which measures afresh from the label's present font and text, so no width
 * is tied to the fonts installed. The tests of postponed fits depend on order: a label is set up
 * while a TLabelFitsPutOff object lives, and changed or shown after it is gone.
 */
#include "platform/controls.h"

#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct PointsCase {
    int32_t points;
    int32_t pixels;
};

// MulDiv(points, 96, 72) rounds halves up: 9 points is 12 pixels, 8 points 10.67 -> 11.
TEST(PointsToPixelsTest, ConvertsAtNinetySixPixelsPerInch) {
    // The last two cases go beyond rounding: the sign is dropped, so -18 gives the same 24 as 18,
    // and 0 gives 1, so a font never gets a pixel size of zero.
    const PointsCase cases[] = {{8, 11}, {9, 12}, {11, 15}, {14, 19}, {18, 24}, {-18, 24}, {0, 1}};
    for (const PointsCase& c : cases)
        EXPECT_EQ(PointsToPixels(c.points), c.pixels) << c.points << " points";
}

// Guards against a red/blue swap between TColor ($00BBGGRR) and QColor.
TEST(ColourTest, TColorRoundTripsThroughQColorRedInTheLowByte) {
    // Red is the low byte, so 0x886000 splits into blue 0x88, green 0x60 and red 0x00. Unequal red
    // and blue make a swap show.
    const QColor colour = ToQColor(0x886000);
    EXPECT_EQ(colour, QColor(0x00, 0x60, 0x88));
    EXPECT_EQ(FromQColor(colour), 0x886000);
}

TEST(TagTest, ControlsCarryTheirSlotNumber) {
    QObject control;
    EXPECT_EQ(Tag(&control), 0);
    SetTag(&control, 3);
    EXPECT_EQ(Tag(&control), 3);
}

// The width and height of the label's caption in its font.
QSize CaptionExtent(const TLabel& label) {
    const QFontMetrics metrics(label.font());
    return {metrics.horizontalAdvance(label.text()), metrics.height()};
}

TEST(TLabelTest, AutoSizedLabelTakesItsCaptionsExtentAfterEveryChange) {
    TLabel label;
    label.setFont(QFont("Arial"));
    label.SetAutoSize(true);
    label.SetCaption("Mute");
    label.SetFontSize(8);
    EXPECT_EQ(label.size(), CaptionExtent(label));
    label.SetFontSize(20);
    // 20 * 96 / 72 is 26.67, rounded to 27. The size check below measures with this new font, so a
    // box left over from 8 points would fail.
    EXPECT_EQ(label.font().pixelSize(), 27);
    EXPECT_EQ(label.size(), CaptionExtent(label));
}

// A design sets its texts without fitting them; the layout's font size fits them, even
// when it is the size the label has already.
TEST(TLabelTest, ATextSetAsADesignSetsItFitsAtTheNextFontSizeEvenTheSameOne) {
    TLabel label;
    label.setFont(QFont("Arial"));
    label.SetAutoSize(true);
    label.SetFontSize(10);
    label.setText("Mute");
    label.SetFontSize(10);
    EXPECT_EQ(label.size(), CaptionExtent(label));
}

// While a design is built its labels keep their boxes; each fits at its next font size or
// caption, or when shown, whichever comes first.
TEST(TLabelTest, FitsPutOffWhileADesignIsBuiltComeAtTheNextChangeOrWhenShown) {
    const QRect designed(3, 4, 5, 6);
    enum class Then { FontSize, Caption, Shown };
    for (const Then then : {Then::FontSize, Then::Caption, Then::Shown}) {
        QWidget window;
        // The window owns the label and deletes it. Each round builds a new pair, so a fit made in
        // one case can't satisfy the next.
        auto* label = new TLabel(&window);
        {
            // The postponement lasts as long as this object, so it needs a name: an unnamed
            // temporary would be gone before the setters below run.
            const TLabelFitsPutOff design;
            label->setGeometry(designed);
            label->setFont(QFont("Arial"));
            label->SetAutoSize(true);
            label->SetCaption("Mute");
            label->SetFontSize(30);
            EXPECT_EQ(label->geometry(), designed);
        }
        EXPECT_EQ(label->geometry(), designed) << "the scope's end fits nothing";
        switch (then) {
        case Then::FontSize:
            label->SetFontSize(12);
            break;
        case Then::Caption:
            label->SetCaption("Muted");
            break;
        case Then::Shown:
            window.show();
            break;
        }
        // A fit changes only the size; the top left corner stays at (3, 4).
        EXPECT_EQ(label->pos(), designed.topLeft());
        EXPECT_EQ(label->size(), CaptionExtent(*label)) << int(then);
    }
}

// A label that stops being auto-sized within the design keeps its box when shown.
TEST(TLabelTest, ALabelNoLongerAutoSizedKeepsItsBoxWhenShown) {
    QWidget window;
    auto* label = new TLabel(&window);
    {
        const TLabelFitsPutOff design;
        label->setGeometry(3, 4, 5, 6);
        label->SetAutoSize(true);
        label->SetCaption("Mute");
        label->SetAutoSize(false);
    }
    // Showing is what would bring a postponed fit due, so the box is checked only after it.
    // Turning auto-size off has to cancel the fit that the caption asked for.
    window.show();
    EXPECT_EQ(label->geometry(), QRect(3, 4, 5, 6));
}

TEST(TLabelTest, LabelWithoutAutoSizeKeepsItsBox) {
    TLabel label;
    label.setGeometry(3, 4, 50, 20);
    label.SetCaption("a much longer caption than the box");
    label.SetFontSize(30);
    EXPECT_EQ(label.geometry(), QRect(3, 4, 50, 20));
}

TEST(TLabelTest, CopyTakesFontColourTransparencyAlignmentSizeCaptionBoundsCursorAndClick) {
    QWidget parent;
    TLabel from(&parent);
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(17);
    from.setFont(font);
    from.SetFontColor(0x808080);
    from.SetTransparent(true);
    from.SetCentred(true);
    from.SetCaption("12");
    from.setGeometry(5, 6, 30, 20);
    from.setCursor(Qt::PointingHandCursor);
    int clicks = 0;
    // Both labels' handlers count in this one local, so a click on the copy shows up here.
    from.OnClick = [&clicks](QObject*) { ++clicks; };

    // Declared after its parent, so it is destroyed first; in the other order the parent would try
    // to delete an object on the stack.
    TLabel copy(&parent);
    copy.CopyFrom(from);
    EXPECT_EQ(copy.font(), from.font());
    EXPECT_EQ(copy.FontColor(), 0x808080);
    EXPECT_TRUE(copy.Transparent());
    EXPECT_TRUE(copy.Centred());
    EXPECT_FALSE(copy.AutoSize());
    EXPECT_EQ(copy.Caption(), "12");
    EXPECT_EQ(copy.geometry(), QRect(5, 6, 30, 20));
    EXPECT_EQ(copy.cursor().shape(), Qt::PointingHandCursor);
    // Calls the copied handler directly, without a mouse event, taking the shared count from 0 to
    // 1.
    copy.OnClick(&copy);
    EXPECT_EQ(clicks, 1);
}

TEST(TLabelTest, ClickNeedsPressAndReleaseOverTheLabel) {
    TLabel label;
    label.resize(40, 20);
    std::vector<QObject*> senders;
    label.OnClick = [&senders](QObject* sender) { senders.push_back(sender); };
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], &label);
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    // The label is 40 wide, so x = 60 lies outside. The count stays at the 1 left by the first
    // click, as neither the right button nor this release adds to it.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(60, 10)); // released outside
    EXPECT_EQ(senders.size(), 1u);
}

TEST(TPanelTest, BottomAlignedPanelKeepsToTheBottomEdgeAtFullWidth) {
    TPanel parent;
    parent.SetSize(200, 300);
    TPanel banner(&parent);
    banner.resize(10, 57);
    banner.SetAlignBottom(true);
    // The panel's own width of 10 gives way to the parent's 200, while its height of 57 is kept:
    // the top is 300 - 57 = 243.
    EXPECT_EQ(banner.geometry(), QRect(0, 243, 200, 57));
    parent.SetSize(390, 439);
    EXPECT_EQ(banner.geometry(), QRect(0, 382, 390, 57));
    banner.SetHeight(71);
    // The bottom edge stays put, so a taller panel grows upwards: 439 - 71 = 368.
    EXPECT_EQ(banner.geometry(), QRect(0, 368, 390, 71));
}

TEST(TPanelTest, BevelsAndColour) {
    TPanel panel;
    EXPECT_EQ(panel.frameStyle(), int(QFrame::NoFrame));
    panel.SetBevelOuter(TPanel::bvLowered);
    EXPECT_EQ(panel.frameShadow(), QFrame::Sunken);
    panel.SetBevelOuter(TPanel::bvRaised);
    EXPECT_EQ(panel.frameShadow(), QFrame::Raised);
    panel.SetColor(0xF5F7F7);
    EXPECT_EQ(panel.Color(), 0xF5F7F7);
    // Qt paints a plain widget's background colour only when this flag is on, so storing the
    // colour alone would not show it.
    EXPECT_TRUE(panel.autoFillBackground());
}

TEST(TSpeedButtonTest, IsFlatTakesNoFocusAndGreysWhenDisabled) {
    TSpeedButton button;
    button.SetCaption("Pause");
    button.SetFontColor(0x0080FF);
    button.SetFontSize(14);
    EXPECT_TRUE(button.autoRaise());
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button.Caption(), "Pause");
    EXPECT_EQ(button.FontColor(), 0x0080FF);
    EXPECT_EQ(button.font().pixelSize(), 19);
    // Qt keeps a separate palette group for disabled widgets; the caption colour must not be
    // carried into it, or a disabled button would look enabled.
    EXPECT_NE(button.palette().color(QPalette::Disabled, QPalette::ButtonText), ToQColor(0x0080FF));
}

struct CaptionFitCase {
    const char* caption;
    int width;
    bool shrinks;
};

// A translated caption once ran past both edges of an 80 pixel Run button and was cut.
TEST(TSpeedButtonTest, ACaptionTooWideForTheButtonTakesASmallerFontThatFits) {
    // The same caption appears at 80 and at 160 pixels to show that the width left for it decides,
    // not its length alone.
    const CaptionFitCase cases[] = {
        {"Pause", 80, false},         {"Zurücksetzen", 80, true}, {"Reiniciar", 80, true},
        {"Zurücksetzen", 160, false}, {"Reset", 40, true},
    };
    for (const CaptionFitCase& c : cases) {
        TSpeedButton button;
        button.resize(c.width, 32);
        button.SetFontSize(14); // 19 pixels
        button.SetCaption(c.caption);
        // Measured with the font the button ended up with, which must leave kCaptionMargin free on
        // both sides.
        const int width = QFontMetrics(button.font()).horizontalAdvance(button.text());
        EXPECT_LE(width, c.width - 2 * TSpeedButton::kCaptionMargin)
            << c.caption << " in " << c.width;
        EXPECT_EQ(button.font().pixelSize() < 19, c.shrinks) << c.caption << " in " << c.width;
        // The caption is fitted by font size alone and must come back whole, not shortened.
        EXPECT_EQ(button.Caption(), c.caption);
        // The size set comes back where the caption fits it, as the layout sets it again.
        button.resize(400, 32);
        button.SetFontSize(14);
        EXPECT_EQ(button.font().pixelSize(), 19) << c.caption;
        button.resize(c.width, 32);
        button.SetFontSize(14);
        // For captions that shrink at this width, the font is small again by now. A short caption
        // must start over from the 14 points set, giving 19 pixels, and not from the reduced size.
        button.SetCaption("OK");
        EXPECT_EQ(button.font().pixelSize(), 19) << c.caption;
    }
}

} // namespace
