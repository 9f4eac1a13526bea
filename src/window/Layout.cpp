// Builds the main window from the layout rows, and keeps the live form that the procedures reach through F().
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <map>

#include "window/Layout.h"

namespace halvex {

namespace {

// The form that F() and FindControl reach. Only the first form built by BuildMainWindow is stored
// here, and only that form's destructor clears it. A second form built while this one lives is
// never reachable through F().
Form* gLive = nullptr;

// A button narrower than its caption shows it on two lines rather than cutting it off.
class WrappingButtonStyle : public QProxyStyle {
public:
    // Only the label of a push button without an icon takes the custom path, and only when its
    // caption is wider than the inset area. For example, a button 80 px wide gives a 74 px area,
    // so a caption 90 px wide is wrapped and centred while a 60 px one is drawn as usual. The
    // mnemonic flag keeps "&" shortcuts working, and the enabled bit picks the palette's disabled
    // ButtonText colour for greyed buttons.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButtonLabel || !button || !button->icon.isNull()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect area = button->rect.adjusted(3, 2, -3, -2);
        if (button->fontMetrics.horizontalAdvance(button->text) <= area.width()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        drawItemText(painter, area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->palette,
                     button->state & State_Enabled, button->text, QPalette::ButtonText);
    }
};

// One style instance is shared by every button. It is parented to the application, which deletes
// it. If it is ever deleted, the QPointer turns null and the next call builds a new one instead of
// returning a dangling pointer.
QStyle* wrappingButtonStyle() {
    static QPointer<WrappingButtonStyle> style;
    if (!style) {
        style = new WrappingButtonStyle;
        style->setParent(qApp);
    }
    return style;
}

// On black, the platform draws outlines, check boxes and list faces in colours derived from the background,
// which leaves them invisible: outline them in grey, keep the face in the control's own colours.
void outlineOnDark(const tk::Control& c) {
    QWidget* w = c.widget();
    if (!w) return;
    QPalette pal = w->palette();
    // Each of the three text roles gets the control's fore colour while it is active, and grey
    // while it is disabled. Without the disabled entry the greyed colour would also be derived
    // from the black background.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(role, c.ForeColor());
        pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));  // greyed while not available
    }
    // Base and Button carry the control's own back colour, so the face of a text box, combo or
    // check box keeps its row's look.
    pal.setColor(QPalette::Base, c.BackColor());
    pal.setColor(QPalette::Button, c.BackColor());
    pal.setColor(QPalette::Window, QColor(176, 176, 176));
    w->setPalette(pal);
    // The widget then fills its background from Base, the control's back colour, not from Window.
    w->setBackgroundRole(QPalette::Base);
}

// A depth-first search in creation order that returns the first control whose full name matches
// exactly, for example "SimPar(3)" as made by FullName. It descends only into tk::Container
// controls. Once `found` is set, every later call returns at once, so the rest of the tree is
// skipped.
void search(tk::Control* c, const std::string& name, tk::Control*& found) {
    if (found) return;
    if (c->Name() == name) {
        found = c;
        return;
    }
    if (auto* box = dynamic_cast<tk::Container*>(c))
        for (tk::Control* child : box->children()) search(child, name, found);
}

}  // namespace

Form::Form() = default;

// The live pointer is cleared only when it points at this form, so F() throws afterwards rather
// than returning a destroyed form. The timer and the two file lists are not children of the
// window, so they are deleted here on their own.
Form::~Form() {
    if (gLive == this) gLive = nullptr;
    delete OrbitAnalysisTimer;
    delete File1;
    delete File2;
    delete Halvex;  // and with it every control
}

// Throws std::logic_error before BuildMainWindow has stored a form, and again after that form is
// destroyed.
Form& F() {
    if (!gLive) throw std::logic_error("the main window has not been built");
    return *gLive;
}

// Null when no form is live, when the live form has no window, or when no control has that exact
// name.
tk::Control* FindControl(const std::string& name) {
    if (!gLive || !gLive->Halvex) return nullptr;
    tk::Control* found = nullptr;
    search(gLive->Halvex, name, found);
    return found;
}

// Creates the window and then one control per layout row, in table order. A row's parent must be
// "" (the window itself) or the name of a container made by an earlier row; any other name throws
// std::logic_error. For example, GMark can only be placed because the OrbitAnalysisPicture row
// comes before it.
std::unique_ptr<Form> BuildMainWindow() {
    using namespace layout;
    auto form = std::make_unique<Form>();
    Form& f = *form;

    f.Halvex = new tk::Window("Halvex");
    tk::Window& w = *f.Halvex;
    w.setCaption(QStringLiteral("Halvex v1.0 Tresk"));
    w.setIcon(Picture(Pic::WindowIcon));
    w.setBackColor(QColor(0, 0, 0));
    w.setForeColor(QColor(255, 255, 0));
    w.setClientSize(13764, 11256);
    // Wide enough for the menu bar and the legend strip, tall enough for the strip and a docked panel.
    w.widget()->setMinimumSize(680, 480);
    w.setAutoRedraw(true);

    // std::less<> lets find() take the row's parent as a string_view without building a
    // std::string. The "" entry stands for the window itself.
    std::map<std::string, tk::Container*, std::less<>> containers{{"", &w}};
    for (const Row& r : Rows()) {
        auto parent = containers.find(std::string_view(r.parent));
        if (parent == containers.end()) throw std::logic_error(std::string("layout: no container ") + r.parent);
        tk::Control* c = r.make(f, r, parent->second);
        // Each container is keyed by its own Name(). emplace keeps the first entry, so if two
        // containers share a name, later rows go into the one made first.
        if (auto* box = dynamic_cast<tk::Container*>(c)) containers.emplace(c->Name(), box);
    }

    // The timer is created disabled, so nothing fires until something enables it. Its interval is
    // passed to tk::Timer as given.
    f.OrbitAnalysisTimer = new tk::Timer;
    f.OrbitAnalysisTimer->setInterval(200);
    f.OrbitAnalysisTimer->setEnabled(false);
    // File1 is the list that LoadPresetCombo points at the preset folder and reads from. File2
    // only receives its "*.hvs" pattern here.
    f.File1 = new tk::FileList;
    f.File1->Pattern = QStringLiteral("*.txt");
    f.File2 = new tk::FileList;
    f.File2->Pattern = QStringLiteral("*.hvs");

    // The form is registered before it is returned. The caller's unique_ptr owns it, and F() works
    // only while that pointer keeps it alive.
    if (!gLive) gLive = form.get();
    return form;
}

namespace layout {

// A negative index gives the bare name. Otherwise the index is appended in brackets, for example
// ("SimPar", 3) gives "SimPar(3)", the form that search() compares against.
std::string FullName(const char* name, int index) {
    return index < 0 ? std::string(name) : std::string(name) + "(" + std::to_string(index) + ")";
}

namespace {

// Row captions are read as UTF-8.
QString caption(const Row& r) { return QString::fromUtf8(r.caption); }

// What every control takes from its row: place, look, visibility and enabled state.
void common(tk::Control& c, const Row& r) {
    // Every Configure overload except the tk::Line one starts here. The row's left, top, width and
    // height are relative to its container. A row without Hidden or Disabled flags starts visible
    // and enabled.
    const LookData& look = LookOf(r.look);
    c.setFont(look.font);
    c.setForeColor(look.fore);
    c.setBackColor(look.back);
    c.setTransparent(look.transparent);
    c.Move(r.left, r.top, r.width, r.height);
    c.setVisible(!(r.flags & Hidden));
    c.setEnabled(!(r.flags & Disabled));
}

}  // namespace

// The frame's caption is the panel title, and it has a border unless the row sets NoBorder. The
// legend, menu and playback strips set NoBorder.
void Configure(tk::Frame& c, const Row& r) {
    common(c, r);
    c.setCaption(caption(r));
    c.setBorder(!(r.flags & NoBorder));
}

// Alignment and border come from the look, and wrapping from the row. For example, Label1's
// "Calculation Interval (s)" has Wrap and sits in a box 852 wide and 480 high, so its caption
// takes two lines.
void Configure(tk::Label& c, const Row& r) {
    common(c, r);
    const LookData& look = LookOf(r.look);
    c.setAlignment(look.align);
    c.setBorder(look.border);
    c.setWordWrap((r.flags & Wrap) != 0);
    c.setCaption(caption(r));
}

// The Box look that every SimPar row uses centres the typed number.
void Configure(tk::TextBox& c, const Row& r) {
    common(c, r);
    c.setAlignment(LookOf(r.look).align);
    outlineOnDark(c);
}

// Only the disabled ButtonText colour is changed. The enabled text keeps whatever colour common()
// and the palette already give it.
void Configure(tk::Button& c, const Row& r) {
    common(c, r);
    c.setCaption(caption(r));
    if (QWidget* button = c.widget()) {
        button->setStyle(wrappingButtonStyle());
        QPalette pal = button->palette();
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));  // greyed while not available
        button->setPalette(pal);
    }
}

// A row with the On flag starts checked at value 1. This is the value that SetSatelliteControls
// tests on ShowVectorsCheck, and only that check box row sets On.
void Configure(tk::CheckBox& c, const Row& r) {
    common(c, r);
    c.setCaption(caption(r));
    c.setValue((r.flags & On) ? 1 : 0);
    outlineOnDark(c);
}

// The On flag marks the initially selected option. The "At Start" satellite option and the "Full
// Scale" chart option start selected.
void Configure(tk::OptionButton& c, const Row& r) {
    common(c, r);
    c.setCaption(caption(r));
    c.setValue((r.flags & On) != 0);
    outlineOnDark(c);
}

// Looks up the range by exact control name in ScrollRows and uses the first match. The range is
// set before the value, so a starting value such as CoarseTimerScroll's 3000 is applied inside its
// 1 to 30000 range. A scroll bar with no entry stops the build with std::logic_error.
void Configure(tk::ScrollBar& c, const Row& r) {
    common(c, r);
    for (const ScrollRow& s : ScrollRows()) {
        if (c.Name() != s.name) continue;
        c.setRange(s.min, s.max);
        c.setValue(s.value);
        c.setSteps(s.smallStep, s.largeStep);
        return;
    }
    throw std::logic_error("layout: no range for " + c.Name());
}

void Configure(tk::ComboBox& c, const Row& r) {
    common(c, r);
    outlineOnDark(c);
}

// Only a lambda that captures the picture id is stored, and PictureSize gives the size up front.
// Layout can therefore reserve the control's space without drawing the picture, and a row without
// a picture gets none.
void Configure(tk::Image& c, const Row& r) {
    common(c, r);
    c.setStretch((r.flags & Stretch) != 0);
    // Made when first shown, at its natural size unless stretched: the large bodies take a while to draw.
    if (r.picture) {
        const Pic pic = *r.picture;
        c.setPicture([pic]() -> const QImage& { return Picture(pic); }, PictureSize(pic));
    }
}

// Unlike tk::Image, the picture box receives its picture at build time. AutoSize, AutoRedraw and
// Border each come from their own row flag.
void Configure(tk::PictureBox& c, const Row& r) {
    common(c, r);
    c.setBorder((r.flags & Border) != 0);
    c.setAutoSize((r.flags & AutoSize) != 0);
    c.setAutoRedraw((r.flags & AutoRedraw) != 0);
    if (r.picture) c.setPicture(Picture(*r.picture));
}

// Filled shapes get an undotted border in the look's fore colour and a fill in its back colour, as
// PlaybackFill does with red on red. Other shapes are outlines, dotted when the row says so, as
// IdealOrbit is with its dark grey ring.
void Configure(tk::Shape& c, const Row& r) {
    common(c, r);
    const LookData& look = LookOf(r.look);
    c.setShape((r.flags & Circle) ? tk::Shape::Circle : tk::Shape::Rectangle);
    if (r.flags & Filled) {
        c.setBorder(look.fore, false, false);
        c.setFill(true, look.back);
    } else {
        c.setBorder(look.fore, (r.flags & Dotted) != 0);
        c.setFill(false, look.back);
    }
}

// Lines bypass common(): the row's left, top, width and height are read as the end points x1, y1,
// x2, y2, and only visibility is taken from the flags. Every VelVector row gives zeros, so each
// vector starts as a line of zero length at the origin.
void Configure(tk::Line& c, const Row& r) {
    const LookData& look = LookOf(r.look);
    c.setX1(r.left);
    c.setY1(r.top);
    c.setX2(r.width);
    c.setY2(r.height);
    c.setPen(look.fore, look.penPx);
    c.setForeColor(look.fore);
    c.setVisible(!(r.flags & Hidden));
}

}  // namespace layout

}  // namespace halvex
