// The help window's procedures: the load from the headings file, showing a page, "Set Real", keeping the
// window in front of the main window, the close; and its life from one opening to its close.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "core/State.h"
#include "display/Display.h"
#include "help/Help.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/TabStrip.h"

namespace halvex {

namespace {

// Twips. The strip is as high as its rows and 90 more; the window adds 130 and 430 around the strip at the
// load, and 152 and 430 around a page, whose window is never narrower than 7152.
constexpr int TabsPerRow = 3;
constexpr float TabHeight = 238;
constexpr float StripWidth = 7000, StripLoadHeight = 4000, StripBelowRows = 90;
constexpr float LoadExtraWidth = 130, ExtraHeight = 430, PageExtraWidth = 152;
constexpr float OpensRightOf = 250, OpensBelow = 3000;
constexpr int GrowthSteps = 10;
const QString SetRealPage = QStringLiteral("Default Orbit");

// The help window from its opening to the moment after its close; it goes when the main window goes, since
// its procedures reach that window's controls.
struct Live {
    std::unique_ptr<HelpForm> form;
    QMetaObject::Connection ownerGone;
};

// Never destroyed: a window left at exit must not outlive the application object in a static destructor.
Live& Current() {
    static Live* live = new Live;
    return *live;
}

void Drop() {
    Live& live = Current();
    QObject::disconnect(live.ownerGone);
    live.form.reset();
}

QString InstallationFolder() { return QString::fromStdString(S.DiscPath); }

}  // namespace

void ShowHelpWindow(const std::function<void(HelpForm&)>& wire) {
    Live& live = Current();
    if (live.form && live.form->Loaded) {
        live.form->Window->Show();
        return;
    }
    Drop();  // a closed window not yet gone
    tk::Window& owner = *F().Halvex;
    live.form = BuildHelpWindow(owner);
    live.ownerGone = QObject::connect(owner.widget(), &QObject::destroyed, qApp, [] { Drop(); });
    HelpForm& h = *live.form;
    if (wire) wire(h);
    h.Loaded = true;
    if (h.Window->Load) h.Window->Load();
    h.Window->Show();
}

void CloseHelpWindow() {
    Live& live = Current();
    if (live.form && live.form->Loaded) live.form->Window->Close();
}

HelpForm* LoadedHelpWindow() {
    Live& live = Current();
    return live.form && live.form->Loaded ? live.form.get() : nullptr;
}

namespace help {

// Any failure ends the load where it happens; the strip then stays hidden, so the window stays empty at its
// layout size and every page change does nothing.
void Form_Load(HelpForm& h) {
    tk::TabStrip& strip = *h.SSTab1;
    tk::Window& w = *h.Window;
    try {
        strip.setTabsPerRow(TabsPerRow);
        strip.setTabHeight(TabHeight);
        strip.setWidth(StripWidth);
        strip.setHeight(StripLoadHeight);

        // The reader closes the file before it returns, also where it stops.
        const HelpHeadings read = ReadHelpHeadings(HelpHeadingsPath(InstallationFolder()));
        if (!read.CountRead()) return;
        strip.setTabs(read.count);
        strip.setHeight(strip.TabHeight() * static_cast<float>(strip.Rows()) + StripBelowRows);
        h.Image1->setTop(strip.Top() + strip.Height());
        h.Image1->setLeft(strip.Left());
        // Each new current tab raises the strip's Click, which does nothing while the strip is hidden.
        for (size_t k = 0; k < read.headings.size(); ++k) {
            h.Headings[k] = read.headings[k];
            strip.setTab(static_cast<int>(k));
            strip.setCaption(h.Headings[k]);
        }
        if (!read.Complete()) return;

        w.setWidth(strip.Width() + LoadExtraWidth);
        w.setHeight(strip.Height() + ExtraHeight);
        strip.setVisible(true);
        const tk::Window& main = *F().Halvex;
        w.setLeft(main.Left() + OpensRightOf);
        w.setTop(main.Top() + OpensBelow);
        // With one tab the current tab is 0 already, and the first activation shows the page.
        strip.setTab(0);
    } catch (const tk::Failure&) {
    }
}

// Every activation shows the current page again, reloaded and regrown.
void Form_Activate(HelpForm& h) { SSTab1_Click(h); }

// A page that cannot be loaded leaves the picture hidden and the window and the button as they were.
void SSTab1_Click(HelpForm& h) {
    tk::TabStrip& strip = *h.SSTab1;
    if (!strip.Visible()) return;
    tk::Image& page = *h.Image1;
    tk::Window& w = *h.Window;
    try {
        page.setVisible(false);
        page.setStretch(false);
        const int t = strip.Tab();
        const QString& heading = h.Headings[static_cast<size_t>(t)];
        page.setPicture(LoadHelpPicture(InstallationFolder(), heading));  // at its natural size
        const float pw = page.Width(), ph = page.Height();
        if (pw > StripWidth) {
            w.setWidth(pw + PageExtraWidth);
            strip.setWidth(pw);
        } else {
            w.setWidth(StripWidth + PageExtraWidth);
            strip.setWidth(StripWidth);
        }
        w.setHeight(strip.Top() + strip.Height() + ph + ExtraHeight);

        page.setStretch(true);
        page.setWidth(pw / GrowthSteps);
        page.setHeight(ph / GrowthSteps);
        page.setVisible(true);
        // The page grows from a tenth to its natural size; nothing is painted in between.
        for (int k = 1; k <= GrowthSteps; ++k) {
            page.setWidth(static_cast<float>(k) * pw / GrowthSteps);
            page.setHeight(static_cast<float>(k) * ph / GrowthSteps);
        }
        h.SetReal->setVisible(heading == SetRealPage);
    } catch (const tk::Failure&) {
    }
}

// The Earth and the Moon on an orbit like the real Moon's, in this order. The refresh shows them where they
// are now; the forces and distances follow at the next recalculation, and no record is written, so Run goes
// on from the latest record.
void SetReal_Click() {
    S.MoonX = 0;
    S.MoonY = 363104000;
    S.MoonVx = -1083.25;
    S.MoonVy = 0;
    S.EarthVy = 0;
    S.EarthVx = 13.345;
    S.EarthX = 0;
    S.EarthY = 0;
    UpdateDisplays();
}

// Raising the help window, rather than lowering the main one, keeps it in front of the main window without
// sending the main window behind every other program's windows; while another program is in use, nothing
// is raised over it.
void Timer1_Timer(HelpForm& h) {
    if (F().Halvex->Active() || h.Window->Active()) h.Window->ZOrder();
}

void Form_Unload(HelpForm& h) {
    h.Timer1->setEnabled(false);
    h.Headings = {};
    h.Loaded = false;
    // The window goes once its close has returned; a new opening loads a new one.
    QTimer::singleShot(0, qApp, [] {
        Live& live = Current();
        if (live.form && !live.form->Loaded) Drop();
    });
    F().MenuLabel[HelpMenuEntry]->setEnabled(true);
}

}  // namespace help

}  // namespace halvex
