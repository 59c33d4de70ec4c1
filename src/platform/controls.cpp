/*
 * Adapts Qt widgets to point sizes, TColor values and std::string captions. Sizes and colours are
 * converted on the way in and kept in the widget's own font and palette, from which the getters
 * read them back. Labels resize themselves to their text, buttons shrink their text to their
 * width, and panels place bottom-aligned child panels; each does so from its setters and again
 * from Qt events. The count of live TLabelFitsPutOff objects is shared by all labels.
 */
#include "platform/controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <cstdlib>

int32_t PointsToPixels(int32_t points) {
    // Adding 36, half of 72, rounds to nearest: 8 points give (768 + 36) / 72 = 11 pixels. The
    // sign is dropped, after widening to 64 bits so that the lowest int32_t has a magnitude too.
    // Zero points come out as 1 pixel through the clamp.
    const int64_t pixels = (int64_t(std::abs(int64_t(points))) * 96 + 36) / 72;
    return int32_t(std::clamp<int64_t>(pixels, 1, 4096));
}

QColor ToQColor(TColor color) {
    // Red sits in the lowest byte, so 0x0000FF is pure red.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor FromQColor(const QColor& color) {
    return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}

namespace {

constexpr const char* kTagProperty = "tag";

// How many TLabelFitsPutOff live; labels are made and fitted on the GUI thread only.
int32_t FitsPutOff = 0;

// Sets the text colour for the enabled states only, so a disabled control still greys.
void SetTextColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget.setPalette(palette);
}

} // namespace

void SetTag(QObject* control, int32_t tag) {
    control->setProperty(kTagProperty, tag);
}

int32_t Tag(const QObject* control) {
    return control->property(kTagProperty).toInt();
}

// ---- TLabel ----

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    // Plain text keeps markup in a caption literal, so what is drawn is what fitToCaption
    // measures. Margin and indent are zero because the fitted box has no room for them.
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
    fitToCaption();
}

std::string TLabel::Caption() const {
    return text().toStdString();
}

void TLabel::SetFontSize(int32_t points) {
    SetFontPixelHeight(PointsToPixels(points));
}

void TLabel::SetFontPixelHeight(int32_t pixels) {
    QFont f = font();
    f.setPixelSize(std::max(1, pixels));
    // Compared before setFont, since afterwards the two would always be equal.
    const bool same = f == font();
    setFont(f); // a new font sends a change event, which fits an auto-sized label
    if (same)
        fitToCaption(); // the same one sends none, and a text set as a design sets it waits
}

int32_t TLabel::FontPixelHeight() const {
    return font().pixelSize();
}

void TLabel::SetFontColor(TColor color) {
    SetFontQColor(ToQColor(color));
}

TColor TLabel::FontColor() const {
    return FromQColor(FontQColor());
}

void TLabel::SetFontQColor(const QColor& color) {
    SetTextColour(*this, QPalette::WindowText, color);
}

QColor TLabel::FontQColor() const {
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void TLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    fitToCaption();
}

void TLabel::SetTransparent(bool on) {
    setAutoFillBackground(!on);
}

void TLabel::SetCentred(bool on) {
    setAlignment((on ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

bool TLabel::Centred() const {
    return alignment() & Qt::AlignHCenter;
}

// The bounds come after the caption, so the source's size wins over any fit made on the way. The
// tag is not copied.
void TLabel::CopyFrom(const TLabel& from) {
    setFont(from.font());
    SetFontQColor(from.FontQColor());
    SetTransparent(from.Transparent());
    setAlignment(from.alignment());
    SetAutoSize(from.AutoSize());
    SetCaption(from.Caption());
    setGeometry(from.geometry());
    setCursor(from.cursor());
    OnClick = from.OnClick;
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToCaption();
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears this, and the left release is then
    // no click.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // The handler runs last, with pressed_ already cleared.
    if (click && OnClick)
        OnClick(this);
}

void TLabel::showEvent(QShowEvent* event) {
    if (fitPutOff_)
        fitToCaption();
    QLabel::showEvent(event);
}

void TLabel::fitToCaption() {
    // Set anew on each call, so a completed fit or switching auto-size off clears it. If a
    // TLabelFitsPutOff is still alive when the label is shown, the fit stays put off.
    fitPutOff_ = autoSize_ && FitsPutOff > 0;
    if (!autoSize_ || fitPutOff_)
        return;
    const QFontMetrics metrics(font());
    // An empty caption gives width 0 but keeps the height of a line.
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

TLabelFitsPutOff::TLabelFitsPutOff() {
    // A count rather than a flag, so nested objects work: fitting resumes when the last one ends.
    ++FitsPutOff;
}

TLabelFitsPutOff::~TLabelFitsPutOff() {
    --FitsPutOff;
}

// ---- TPanel ----

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    SetBevelOuter(bvNone);
}

void TPanel::SetBevelOuter(TBevel bevel) {
    bevel_ = bevel;
    switch (bevel) {
    case bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    setLineWidth(1);
}

void TPanel::SetColor(TColor color) {
    SetQtColor(ToQColor(color));
}

TColor TPanel::Color() const {
    return FromQColor(QtColor());
}

void TPanel::SetQtColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

QColor TPanel::QtColor() const {
    return palette().color(QPalette::Window);
}

void TPanel::SetAlignBottom(bool on) {
    alignBottom_ = on;
    // The cast gives null without a parent or under another kind of widget, and then nothing is
    // placed. Switching alignment off leaves the panel where it is.
    if (auto* parent = qobject_cast<TPanel*>(parentWidget()))
        parent->alignChildren();
}

void TPanel::SetSize(int32_t width, int32_t height) {
    resize(width, height);
    // Qt holds back the resize event of a hidden widget until it is shown, so the children are
    // placed here directly.
    alignChildren();
}

void TPanel::SetHeight(int32_t height) {
    resize(width(), height);
    if (auto* parent = qobject_cast<TPanel*>(parentWidget()))
        parent->alignChildren();
}

void TPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    alignChildren();
}

// Places direct children only: in a 300 by 200 parent, a panel 40 high goes to (0, 160) with width
// 300. Several aligned panels share the same bottom edge and are not stacked.
void TPanel::alignChildren() {
    for (QObject* child : children()) {
        auto* panel = qobject_cast<TPanel*>(child);
        if (panel && panel->alignBottom_)
            panel->setGeometry(0, height() - panel->height(), width(), panel->height());
    }
}

// ---- TSpeedButton ----

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
    fitCaption();
}

std::string TSpeedButton::Caption() const {
    return text().toStdString();
}

void TSpeedButton::SetFontSize(int32_t points) {
    setPixels_ = PointsToPixels(points);
    fitCaption();
}

void TSpeedButton::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    fitCaption();
}

void TSpeedButton::fitCaption() {
    if (setPixels_ <= 0)
        return; // the layout has not sized it yet
    // Fitting restarts from the size set, not the current one, so a shrunken caption grows back
    // when the button widens or the text gets shorter.
    QFont f = font();
    f.setPixelSize(setPixels_);
    // A button 60 pixels wide leaves 54 for text. The loop steps down a pixel at a time and stops
    // at 1, so it ends even when the room is zero or negative.
    const int32_t room = width() - 2 * kCaptionMargin;
    while (f.pixelSize() > 1 && QFontMetrics(f).horizontalAdvance(text()) > room)
        f.setPixelSize(f.pixelSize() - 1);
    if (f != font())
        setFont(f);
}

void TSpeedButton::SetFontColor(TColor color) {
    SetTextColour(*this, QPalette::ButtonText, ToQColor(color));
}

TColor TSpeedButton::FontColor() const {
    return FromQColor(palette().color(QPalette::Active, QPalette::ButtonText));
}
