// Builds the main window from its layout table, and keeps the live form that the procedures reach through F().
#include "window/form/Form.h"

#include <QWidget>
#include <stdexcept>

#include "window/form/MainLayout.h"

namespace halvex {

namespace {

Form* gLive = nullptr;

}  // namespace

Form::Form() = default;

Form::~Form() {
    if (gLive == this) gLive = nullptr;
    delete OrbitAnalysisTimer;
    delete File1;
    delete File2;
    delete Halvex;  // and with it every control
}

Form& F() {
    if (!gLive) throw std::logic_error("the main window has not been built");
    return *gLive;
}

tk::Control* FindControl(const std::string& name) {
    if (!gLive || !gLive->Halvex) return nullptr;
    return layout::FindControl(*gLive->Halvex, name);
}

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

    BuildControls(f, w, MainRows());
    SetScrollRanges(w, MainScrollRows());

    f.OrbitAnalysisTimer = new tk::Timer;
    f.OrbitAnalysisTimer->setInterval(200);
    f.OrbitAnalysisTimer->setEnabled(false);
    f.File1 = new tk::FileList;
    f.File1->Pattern = QStringLiteral("*.txt");
    f.File2 = new tk::FileList;
    f.File2->Pattern = QStringLiteral("*.hvs");

    if (!gLive) gLive = form.get();
    return form;
}

}  // namespace halvex
