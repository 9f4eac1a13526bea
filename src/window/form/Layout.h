// Window layouts as data: one row per control, the looks they share, and the builder that makes a window's
// controls from its rows into its form.
#pragma once

#include <QColor>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "window/pictures/Pictures.h"
#include "window/toolkit/Controls.h"

namespace tk {
class TabStrip;
}

namespace halvex::layout {

// How a control is drawn; rows name one of these instead of spelling out fonts and colours.
enum class Look {
    Plain,  // the toolkit's default font, yellow on black
    PlainCentred,
    PlainRight,
    Strip,     // menu bar, legend strip, playback panel: black, no title
    Panel,     // panel frames: red italic title on black
    SubPanel,  // Orbit Data sub-frames: red italic title on dark blue
    MenuGreen,
    MenuCyan,
    LegendCaption,  // the scale bar's label
    Caption,        // section captions
    RowCaption,     // right-aligned row captions
    ColumnHead,     // bold italic column headers, left-aligned so that their width cuts them
    LaunchCaption,  // red
    Readout,        // bordered, centred
    Box,            // parameter boxes
    Check,
    Combo,
    Button,          // 10.2 pt bold
    SmallButton,     // 9 pt bold
    StartButton,     // 13.8 pt bold
    QuadrantButton,  // 10.8 pt bold
    DataYellow,      // Orbit Data options
    DataCyan,
    YTick,
    XTick,
    GraphTitle,   // YLabel
    GraphXTitle,  // XLabel
    BlackBox,     // picture boxes on black
    ButtonFace,   // playback buttons: dark grey
    OrbitRing,    // dark grey dotted circle
    Marker,       // red circle outline
    RedFill,      // playback fill
    Velocity,     // yellow 1 px line
    Force,        // green 1 px line
    ScaleBar,     // yellow 3 px line
    Count
};

struct LookData {
    tk::Font font;
    QColor fore, back;
    tk::Align align = tk::Align::Left;
    bool border = false;       // labels: single line
    bool transparent = false;  // labels: no background
    int penPx = 1;             // lines
};

const LookData& LookOf(Look l);

enum Flag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    On = 1u << 2,           // check box ticked, option selected
    Stretch = 1u << 3,      // images: stretched to the control
    AutoSize = 1u << 4,     // picture boxes: take the picture's size
    NoBorder = 1u << 5,     // frames
    Border = 1u << 6,       // picture boxes: the standard border
    Circle = 1u << 7,       // shapes
    Dotted = 1u << 8,       // shapes: dotted outline
    Filled = 1u << 9,       // shapes: filled, no outline
    AutoRedraw = 1u << 10,  // picture boxes: persistent drawing
    Wrap = 1u << 11,        // labels: caption wrapped at blanks
};

// What a row says about its control, whatever window the control belongs to.
struct RowData {
    const char* name;                // the control's name without index
    int index;                       // -1 for a control that is not an array element
    const char* parent;              // full name of the container; "" for the window
    float left, top, width, height;  // lines: X1, Y1, X2, Y2
    const char* caption = "";
    Look look = Look::Plain;
    unsigned flags = 0;
    std::optional<Pic> picture = std::nullopt;
};

// One control of a window of type FormT: the maker that creates it into its form member, and its data.
template <class FormT>
struct Row : RowData {
    using Maker = tk::Control* (*)(FormT&, const Row&, tk::Container*);
    Maker make;

    Row(Maker m, const char* name, int index, const char* parent, float left, float top, float width, float height,
        const char* caption = "", Look look = Look::Plain, unsigned flags = 0,
        std::optional<Pic> picture = std::nullopt)
        : RowData{name, index, parent, left, top, width, height, caption, look, flags, picture}, make(m) {}
};

// Scroll bars: range, value and the two steps.
struct ScrollRow {
    const char* name;
    int min, max, value, smallStep, largeStep;
};

std::string FullName(const char* name, int index);  // "SimPar(3)" or "Earth"

// Kind-specific set-up of a row, after the control exists.
void Configure(tk::Frame& c, const RowData& r);
void Configure(tk::Label& c, const RowData& r);
void Configure(tk::TextBox& c, const RowData& r);
void Configure(tk::Button& c, const RowData& r);
void Configure(tk::CheckBox& c, const RowData& r);
void Configure(tk::OptionButton& c, const RowData& r);
void Configure(tk::ScrollBar& c, const RowData& r);
void Configure(tk::ComboBox& c, const RowData& r);
void Configure(tk::Image& c, const RowData& r);
void Configure(tk::PictureBox& c, const RowData& r);
void Configure(tk::Shape& c, const RowData& r);
void Configure(tk::Line& c, const RowData& r);
void Configure(tk::TabStrip& c, const RowData& r);

// The form type that a pointer to one of its members belongs to.
template <class M>
struct FormOf;
template <class C, class M>
struct FormOf<M C::*> {
    using type = C;
};

// Creates the control of a row with the type of its form member, stores it there and sets it up.
template <auto Member>
tk::Control* Make(typename FormOf<decltype(Member)>::type& f, const Row<typename FormOf<decltype(Member)>::type>& r,
                  tk::Container* parent) {
    auto& slot = f.*Member;
    using Slot = std::remove_reference_t<decltype(slot)>;
    if constexpr (std::is_array_v<Slot>) {
        using T = std::remove_pointer_t<std::remove_extent_t<Slot>>;
        if (r.index < 0 || r.index >= static_cast<int>(std::extent_v<Slot>) || slot[r.index])
            throw std::logic_error("layout: bad index for " + FullName(r.name, r.index));
        auto* c = new T(parent, FullName(r.name, r.index));
        slot[r.index] = c;
        Configure(*c, r);
        return c;
    } else {
        using T = std::remove_pointer_t<Slot>;
        if (r.index != -1 || slot) throw std::logic_error(std::string("layout: bad row for ") + r.name);
        auto* c = new T(parent, r.name);
        slot = c;
        Configure(*c, r);
        return c;
    }
}

// The containers made so far, by full name, so that a later row can name its parent.
class Containers {
public:
    explicit Containers(tk::Window& window);
    tk::Container* Find(const char* name) const;  // logic_error when there is none
    void Add(tk::Control* c);                     // kept when it is a container

private:
    std::map<std::string, tk::Container*, std::less<>> byName_;
};

// Makes every row's control into the form, in row order, inside the window.
template <class FormT>
void BuildControls(FormT& form, tk::Window& window, std::span<const Row<FormT>> rows) {
    Containers containers(window);
    for (const Row<FormT>& r : rows) containers.Add(r.make(form, r, containers.Find(r.parent)));
}

// Gives each named scroll bar under `root` its range, value and steps; logic_error for a name with no bar.
void SetScrollRanges(tk::Control& root, std::span<const ScrollRow> rows);

// The control under `root` (itself included) with this exact name ("SimPar(3)", "Earth"); null when there is none.
tk::Control* FindControl(tk::Control& root, const std::string& name);

}  // namespace halvex::layout

// A row's maker and name from the form member's name.
#define HALVEX_CONTROL(FormT, member) &::halvex::layout::Make<&FormT::member>, #member
