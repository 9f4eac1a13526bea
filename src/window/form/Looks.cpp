// The looks that layout rows name: fonts and colours shared by every window of the program.
#include "window/form/Layout.h"

namespace halvex::layout {

namespace {

// Colours shared by the looks table, as red, green and blue components from 0 to 255.
const QColor Black(0, 0, 0), Yellow(255, 255, 0), Red(255, 0, 0), Green(0, 255, 0), Cyan(0, 255, 255),
    DarkBlue(0, 0, 64), DarkGrey(64, 64, 64), Teal(0, 153, 153);

// Font families used by the looks table. Rows that use Default take the toolkit's font instead of
// either of these.
const QString Narrow = QStringLiteral("Liberation Sans Narrow");
const QString Sans = QStringLiteral("Liberation Sans");

// Builds a font of the given family, point size and style. Bold and italic are off unless asked
// for.
tk::Font NarrowFont(float pt, bool bold = false, bool italic = false) { return {Narrow, pt, bold, italic}; }
tk::Font SansFont(float pt, bool bold = false, bool italic = false) { return {Sans, pt, bold, italic}; }
const tk::Font Default{};

using A = tk::Align;

}  // namespace

// Returns a reference into a table that is built on the first call and kept for the program's
// life. The row for a look is found by using the look's enum value as the index, so the rows must
// stay in the order of Look. Each row gives font, foreground and background, then optionally
// alignment, border, transparency and pen width. Fields left out take LookData's defaults:
// left-aligned, no border, opaque, 1 px. For example, MenuGreen's {..., A::Center, false, true}
// gives a centred caption with no border and no background.
const LookData& LookOf(Look l) {
    static const LookData looks[] = {
        /* Plain          */ {Default, Yellow, Black},
        /* PlainCentred   */ {Default, Yellow, Black, A::Center},
        /* PlainRight     */ {Default, Yellow, Black, A::Right},
        /* Strip          */ {Default, Yellow, Black},
        /* Panel          */ {NarrowFont(13.8f, false, true), Red, Black},
        /* SubPanel       */ {NarrowFont(12, false, true), Red, DarkBlue},
        /* MenuGreen      */ {NarrowFont(12, true), Green, Black, A::Center, false, true},
        /* MenuCyan       */ {NarrowFont(12, true), Cyan, Black, A::Center, false, true},
        /* LegendCaption  */ {NarrowFont(10.2f, true), Yellow, Black},
        /* Caption        */ {NarrowFont(10.2f), Yellow, Black, A::Center, false, true},
        /* RowCaption     */ {NarrowFont(10.2f), Yellow, Black, A::Right, false, true},
        /* ColumnHead     */ {NarrowFont(10.2f, true, true), Yellow, Black, A::Left, false, true},
        /* LaunchCaption  */ {NarrowFont(10.2f), Red, Black},
        /* Readout        */ {NarrowFont(10.2f), Yellow, Black, A::Center, true},
        /* Box            */ {NarrowFont(10.2f), Yellow, Black, A::Center},
        /* Check          */ {NarrowFont(10.2f), Yellow, Black},
        /* Combo          */ {NarrowFont(10.2f), Yellow, Black},
        /* Button         */ {NarrowFont(10.2f, true), Black, Black},
        /* SmallButton    */ {NarrowFont(9, true), Black, Black},
        /* StartButton    */ {NarrowFont(13.8f, true), Black, Black},
        /* QuadrantButton */ {NarrowFont(10.8f, true), Black, Black},
        /* DataYellow     */ {NarrowFont(9, true), Yellow, DarkBlue},
        /* DataCyan       */ {NarrowFont(9, true), Cyan, DarkBlue},
        /* YTick          */ {Default, Cyan, Black, A::Right, false, true},
        /* XTick          */ {Default, Cyan, Black, A::Center, false, true},
        /* GraphTitle     */ {SansFont(16.2f, true, true), Yellow, Black, A::Center, false, true},
        /* GraphXTitle    */ {SansFont(9.6f, true), Teal, Black, A::Center, false, true},
        /* BlackBox       */ {Default, Yellow, Black},
        /* ButtonFace     */ {Default, Yellow, DarkGrey},
        /* OrbitRing      */ {Default, DarkGrey, Black},
        /* Marker         */ {Default, Red, Black},
        /* RedFill        */ {Default, Red, Red},
        /* Velocity       */ {Default, Yellow, Black, A::Left, false, false, 1},
        /* Force          */ {Default, Green, Black, A::Left, false, false, 1},
        /* ScaleBar       */ {Default, Yellow, Black, A::Left, false, false, 3},
    };
    // This check catches a table whose length differs from the number of looks, but not two rows
    // that have swapped places. Count must stay the last enumerator, and it is not itself a valid
    // argument.
    static_assert(std::size(looks) == static_cast<size_t>(Look::Count));
    return looks[static_cast<size_t>(l)];
}

}  // namespace halvex::layout
