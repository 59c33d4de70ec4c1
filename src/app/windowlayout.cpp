#include "app/windowlayout.h"

#include <algorithm>
#include <cmath>

#include "app/linkmarks.h"
#include "app/mainwindow.h"
#include "app/sizepictures.h"
#include "face/clockface.h"
#include "face/faceskin.h"
#include "myimage/extended.h"
#include "platform/screenmetrics.h"

using namespace myimage;

int32_t DigitCellWidth = 0;

namespace {

// Device pixels per logical pixel of the screen the shared pictures were last drawn for.
qreal PictureRatio = 1;

int32_t Right(const QWidget& control) {
    return control.x() + control.width();
}
int32_t Bottom(const QWidget& control) {
    return control.y() + control.height();
}

// The five labels of the HH:MM:SS row, centred on a third and two thirds of the width.
void PlaceDigits(TTimerSlot& slot, int32_t size, int32_t cellWidth) {
    for (TLabel* label : {slot.HoursLabel, slot.MinutesLabel, slot.SecondsLabel, slot.ColonHLabel,
                          slot.ColonMLabel})
        label->SetFontSize(Metrics.DigitFontSize);
    const int32_t colonWidth = slot.ColonHLabel->width();
    const int32_t rowHeight = slot.ColonHLabel->height();
    const int32_t top = (Metrics.DigitBkgHeight - rowHeight) / 2;
    // R(centre - width / 2), formed in the extended type as the row was tuned.
    const auto leftOf = [](const TExtended& centre, int32_t width) {
        return ExtendedRound(ExtendedSub(centre, ExtendedDivide(width, ExtendedFromInt(2))));
    };
    const TExtended three = ExtendedFromInt(3);
    const auto at = [size](uint64_t percent) {
        return ExtendedProduct(ExtendedQuotient(percent, 100), size);
    };
    slot.ColonHLabel->setGeometry(leftOf(ExtendedDivide(size, three), colonWidth), top, colonWidth,
                                  rowHeight);
    slot.ColonMLabel->setGeometry(leftOf(ExtendedDivide(2 * size, three), colonWidth), top,
                                  colonWidth, rowHeight);
    slot.HoursLabel->setGeometry(leftOf(at(17), cellWidth), top, cellWidth, rowHeight);
    slot.MinutesLabel->setGeometry(leftOf(at(50), cellWidth), top, cellWidth, rowHeight);
    slot.SecondsLabel->setGeometry(leftOf(at(83), cellWidth), top, cellWidth, rowHeight);
}

void PlaceSlot(int32_t k) {
    TTimerSlot& slot = Slots[k];
    const int32_t size = Metrics.Size;

    PrepareImageBuffer(*slot.ClockImage, slot.Face, FaceMetrics.Size);
    slot.ClockImage->SetPictureRatio(PictureRatio);
    DrawSlotFace(slot);
    slot.DigitBkgImage->Picture() = F_Main->I_SkinDigitBkg->Picture();
    slot.DigitBkgImage->SetPictureRatio(PictureRatio);

    const int32_t left =
        k == 0 ? Metrics.MarginX : Right(*Slots[k - 1].ClockImage) + 1 + Metrics.MarginX;
    slot.ClockImage->setGeometry(left, Metrics.MarginY, size, size);
    slot.ClockImage->show();
    slot.TextPanel->setGeometry(left, Bottom(*slot.ClockImage) + Metrics.PanelGap,
                                Metrics.PanelWidth, Metrics.PanelHeight);
    slot.TextPanel->show();
    // Tall enough for every row of the picture, which rounding may make a fraction of a
    // logical pixel taller than the digit row's height.
    const int32_t digitBkgHeight = int32_t(std::ceil(FaceMetrics.DigitBkgHeight / PictureRatio));
    slot.DigitBkgImage->setGeometry(0, 0, size, digitBkgHeight);

    PlaceDigits(slot, size, DigitCellWidth);

    int32_t y = Metrics.DigitBkgHeight + Metrics.RunButtonGap;
    slot.RunButton->setGeometry((size - Metrics.RunButtonWidth) / 2, y, Metrics.RunButtonWidth,
                                Metrics.RunButtonHeight);
    slot.RunButton->SetFontSize(Metrics.RunButtonFontSize);
    y += Metrics.RunButtonHeight + Metrics.SetLabelGap;
    slot.SetLabel->setGeometry(Metrics.LabelMargin, y, size - 2 * Metrics.LabelMargin,
                               Metrics.SetLabelHeight);
    slot.SetLabel->SetFontSize(Metrics.SetLabelFontSize);
    y += Metrics.SetLabelHeight + Metrics.CommentLabelGap;
    slot.CommentLabel->setGeometry(Metrics.LabelMargin, y, size - 2 * Metrics.LabelMargin,
                                   Metrics.CommentLabelHeight);
    slot.CommentLabel->SetFontSize(Metrics.CommentLabelFontSize);
}

int32_t Scaled(int32_t length) {
    return ExtendedRound(ExtendedProduct(ExtendedFromDouble(Metrics.Scale), length));
}

// The shared pictures depend on the two sizes alone, so pictures already drawn at them
// for these holders, or still coming from start-up's thread, stand: start-up sets the
// same size three times over.
bool PicturesDrawnAt(const TSizePictures& pictures, int32_t clockSize, int32_t faceSize) {
    const auto drawn = [faceSize](const TPictureHolder& holder, const myimage::TPixelBuffer& buffer,
                                  bool face) {
        return buffer.Bits != nullptr && buffer.Bits == holder.Picture().Bits() &&
               (!face || buffer.Width == faceSize);
    };
    if (Metrics.Size != clockSize || FaceMetrics.Size != faceSize)
        return false;
    return SizePicturesComing(faceSize) || (drawn(pictures.DrawHand, HandLayer, true) &&
                                            drawn(pictures.SkinFaceWhite, FaceWhite, true) &&
                                            drawn(pictures.SkinDigitBkg, DigitBackground, false));
}

// Larger Size is offered only when the next size keeps the timers in use on the work area;
// before the first timer, one counts.
void EnableSizeCommands() {
    const bool larger = SizeIndex < kSizeSteps - 1 &&
                        RowClientWidth(SizeLadder[SizeIndex + 1], std::max(SlotCount, 1)) <=
                            WidestClientWidth(ScreenMetrics());
    F_Main->MI_SizeInc->setEnabled(larger);
    F_Main->MI_SizeDec->setEnabled(SizeIndex > 0);
}

} // namespace

int32_t WidestClientWidth(const TScreenMetrics& screen) {
    const TRect area = screen.WorkArea();
    return area.Right - area.Left - 2 * screen.FrameHeight();
}

int32_t LargestFittingIndex(const TSizeLadder& ladder, int32_t timers, int32_t maxWidth) {
    for (int32_t index = kSizeSteps - 1; index > 0; --index)
        if (RowClientWidth(ladder[index], timers) <= maxWidth)
            return index;
    return 0;
}

int32_t LadderIndexFor(int32_t request, const TSizeLadder& ladder) {
    if (request <= ladder[0])
        return 0;
    if (request >= ladder[kSizeSteps - 1])
        return kSizeSteps - 1;
    int32_t index = 0;
    while (request > ladder[index])
        ++index;
    return index;
}

int32_t FaceSizeFor(int32_t clockSize) {
    return ExtendedRound(
        ExtendedProduct(ExtendedFromDouble(F_Main->devicePixelRatioF()), clockSize));
}

void SetClockSize(int32_t request, bool rebuildImages, bool placeControls) {
    SizeIndex = LadderIndexFor(request, SizeLadder);
    if (placeControls && SlotCount > 0)
        SizeIndex = std::min(SizeIndex, LargestFittingIndex(SizeLadder, SlotCount,
                                                            WidestClientWidth(ScreenMetrics())));
    ClockSize = SizeLadder[SizeIndex];
    EnableSizeCommands();

    if (rebuildImages) {
        // Faces are drawn at device pixels, so a scaled screen shows them sharp.
        PictureRatio = F_Main->devicePixelRatioF();
        const TSizePictures pictures{*F_Main->I_DrawHand, *F_Main->I_SkinFaceWhite,
                                     *F_Main->I_SkinFaceAlarm, *F_Main->I_SkinDigitBkg};
        const int32_t faceSize = FaceSizeFor(ClockSize);
        if (!PicturesDrawnAt(pictures, ClockSize, faceSize))
            RebuildSizePictures(pictures, ClockSize, faceSize);
    }
    if (!placeControls || SlotCount < 1)
        return;

    F_Main->L_CalcDigitSize->SetFontSize(Metrics.DigitFontSize);
    DigitCellWidth = F_Main->L_CalcDigitSize->width() + 2;
    TakeSizePictures(); // start-up's first layout measures the digits while they are finished
    for (int32_t k = 0; k < SlotCount; ++k)
        PlaceSlot(k);

    F_Main->P_Banner->SetHeight(Metrics.BannerHeight);
    // Start-up decides once whether the banner shows; a hidden one never does, and its
    // labels are left alone (fonts at a new size are slow to load).
    if (!F_Main->P_Banner->isHidden()) {
        F_Main->L_BannerCap->move(F_Main->L_BannerCap->x(), Scaled(8));
        F_Main->L_BannerCap->SetFontSize(Scaled(9));
        F_Main->L_BannerSite->move(F_Main->L_BannerSite->x(), Scaled(32));
        F_Main->L_BannerSite->SetFontSize(Scaled(10));
    }
    FitFormToSlots(Slots[SlotCount - 1]);
    ShowLinkMarks();
}

void FitFormToSlots(TTimerSlot& lastSlot) {
    const int32_t width =
        std::max(Right(*lastSlot.ClockImage), Right(*lastSlot.TextPanel)) + Metrics.MarginX;
    const bool banner = !F_Main->P_Banner->isHidden();
    F_Main->SetClientSize(width, banner ? Metrics.FormHeightWithBanner : Metrics.FormHeight);

    if (banner)
        for (TLabel* label : {F_Main->L_BannerCap, F_Main->L_BannerSite})
            label->move((width - label->width()) / 2, label->y());

    TLabel& mute = *F_Main->L_Mute;
    mute.SetFontSize(Metrics.MuteFontSize);
    // In the margin under the last text panel: at the top right it covered a corner of the
    // mark around the last face when that has the keyboard focus.
    mute.move(width - mute.width() - Metrics.MuteRightMargin,
              Metrics.FormHeight - (Metrics.MarginY + mute.height()) / 2);
    mute.raise();         // above the panel and the banner, should its font outgrow the margin
    EnableSizeCommands(); // a timer fewer may make room for the next size
}
