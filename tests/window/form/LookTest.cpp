// Renders the main window with its panels open into screens/*.png, to be looked at; checks only that it renders.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "window/form/Form.h"
#include "window/toolkit/Controls.h"
#include "window/toolkit/Pump.h"

namespace {

using namespace halvex;

struct Look : ::testing::Test {
    std::unique_ptr<Form> form;
    void SetUp() override {
        form = BuildMainWindow();
        // The form BuildMainWindow returns must be the one F() reaches, so the controls the
        // helpers look up are the ones this fixture owns; the ASSERT ends SetUp if they differ.
        ASSERT_EQ(form.get(), &F());
        QDir().mkpath(QStringLiteral("screens"));
        // The item goes into the list before it is assigned, because a combo box refuses, with a
        // Failure, a text that is not one of its items.
        form->PresetCombo->AddItem(QStringLiteral("Default"));
        form->PresetCombo->setText(QStringLiteral("Default"));
        form->Halvex->Show();
        // Pumping events lets the shown window lay itself out before any test moves or grabs its
        // controls.
        tk::DoEvents();
    }
    // Looks a control up by its name string, including indexed names such as "SimPar(12)".
    tk::Control& at(const std::string& name) { return *FindControl(name); }
    // Position is in the form's scale units, the same twips the helpers below read back; ZOrder is
    // called only after the position and visibility are set.
    void place(const std::string& name, float left, float top, bool show = true) {
        tk::Control& c = at(name);
        c.setLeft(left);
        c.setTop(top);
        c.setVisible(show);
        c.ZOrder();
    }
    void save(QWidget* w, const QString& file) {
        // Pending events are pumped first so the latest moves and visibility changes are painted
        // into the grab.
        tk::DoEvents();
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QStringLiteral("screens/") + file)) << file.toStdString();
    }
    // The strip along the bottom with its icons right-aligned, as the program lays it out.
    void arrangeStrip() {
        // The strip is set to width W - 100 and lifted 470 units above its resting place at the
        // bottom of H.
        const float W = form->Halvex->ScaleWidth(), H = form->Halvex->ScaleHeight();
        tk::Frame& strip = *form->LegendFrame;
        strip.Move(0, H - strip.Height() - 470, W - 100, strip.Height());
        // Icons are laid from the strip's right edge leftwards: each one's left is the previous
        // left minus its gap and its own width. For example, with a strip width of 10000 and a
        // clock 600 wide, the clock lands at 9400; a screen icon 500 wide with gap 50 lands at
        // 8850.
        float x = strip.Width();
        struct Icon {
            tk::Control* c;
            float gap, top;
        };
        for (const Icon& i :
             {Icon{form->ClockImage, 0, -10}, Icon{form->ScreenImage, 50, 0}, Icon{form->GraphImage, 50, 40},
              Icon{form->PlayImage, 50, 20}, Icon{form->SatImage, 50, 0}, Icon{form->SunImage, 0, 20}}) {
            x -= i.gap + i.c->Width();
            i.c->setLeft(x);
            i.c->setTop(i.top);
        }
        // The scale bar runs from 100 to 1010 under a fixed caption, so the legend has a length to
        // show.
        form->ScaleLegend->setX1(100);
        form->ScaleLegend->setX2(1010);
        form->ScaleLegendLabel->setCaption(QStringLiteral("100,000 km"));
    }
    void showSatelliteAndSun() {
        for (const char* n :
             {"SimPar(12)",     "SimPar(13)",    "SimPar(14)",    "SimPar(15)",    "SimPar(16)",      "SimPar(17)",
              "VxySLabel",      "SimPar(19)",    "SimPar(20)",    "SimPar(21)",    "SimPar(22)",      "SimPar(23)",
              "Parameters(20)", "SatOptions(0)", "SatOptions(1)", "SatOptions(2)", "LaunchSatButton", "ResLabel",
              "RmsLabel",       "FgESLabel",     "FgMSLabel",     "PEesLabel",     "PEmsLabel",       "KEsLabel",
              "Satellite",      "Sun",           "VelVector(6)",  "VelVector(7)",  "VelVector(8)"})
            at(n).setVisible(true);
        form->Parameters[0]->setWidth(3600);
        form->Parameters[10]->setWidth(3500);
        form->Parameters[14]->setWidth(3110);
        const char* sample[] = {"5.9742E+24", "6.3781E+06", "0.0000E+00", "0.0000E+00", "-1.2000E+01", "0.0000E+00",
                                "7.3483E+22", "1.7380E+06", "3.8440E+08", "0.0000E+00", "0.0000E+00",  "1.0230E+03",
                                "1.0000E+03", "1.0000E+01", "4.2164E+07", "0.0000E+00", "0.0000E+00",  "3.0747E+03",
                                "6.6740E-11", "0",          "1.9891E+30", "6.9600E+08", "1.4960E+11",  "0.0000E+00"};
        // The 24 sample strings fill SimPar[0] to SimPar[23] in order; the loop bound must match
        // the array's length.
        for (int i = 0; i < 24; ++i) form->SimPar[i]->setText(QString::fromLatin1(sample[i]));
        // Every readout gets one long value, so each label shows filled.
        for (tk::Label* l : {form->VxyELabel, form->VxyMLabel, form->VxySLabel, form->RmeLabel, form->ResLabel,
                             form->RmsLabel, form->FgEMLabel, form->FgESLabel, form->FgMSLabel, form->PEemLabel,
                             form->PEesLabel, form->PEmsLabel, form->KEeLabel, form->KEmLabel, form->KEsLabel})
            l->setCaption(QStringLiteral("-3.8440E+08"));
    }
};

}  // namespace

TEST_F(Look, WindowWithEveryPanelOpen) {
    arrangeStrip();
    const float W = form->Halvex->ScaleWidth();
    // Both values are read after arrangeStrip has moved the strip, so the panels below anchor to
    // its new place.
    const float stripTop = form->LegendFrame->Top(), stripWidth = form->LegendFrame->Width();
    // The docked places of the panels opened from the menu, and of the playback panel.
    place("SimulationControlFrame", 100, 336);
    place("SimulationPresetsFrame", 100, 3696);
    place("PhysicalParametersFrame", 2944, 336);
    place("AnalyticalToolsFrame", 10072, 336);
    // The playback panel's bottom edge meets the strip's top.
    place("PlaybackFrame", 100, stripTop - form->PlaybackFrame->Height());
    form->GMark->setVisible(true);
    save(form->Halvex->widget(), QStringLiteral("window-menu-panels.png"));

    // The panels docked over the strip and under the menu bar's right end.
    place("PhysicalParametersFrame", 2944, 336, false);
    place("AnalyticalToolsFrame", 10072, 336, false);
    // Right-aligned 100 units in from the window's right edge, level with the menu-docked panels.
    place("OrbitAnalysisFrame", W - form->OrbitAnalysisFrame->Width() - 100, 336);
    // Right-aligned to the strip's width and 50 units above its top.
    place("ScaleParametersFrame", stripWidth - form->ScaleParametersFrame->Width(),
          stripTop - form->ScaleParametersFrame->Height() - 50);
    save(form->Halvex->widget(), QStringLiteral("window-strip-panels.png"));
    // Placed in the same spot as the scale panel, after it, for a separate picture.
    place("TimingParametersFrame", stripWidth - form->TimingParametersFrame->Width(),
          stripTop - form->TimingParametersFrame->Height() - 50);
    save(form->Halvex->widget(), QStringLiteral("window-timing.png"));

    // Each panel by itself, as laid out and with the satellite and the Sun switched on.
    const char* panels[] = {"SimulationControlFrame", "SimulationPresetsFrame", "PhysicalParametersFrame",
                            "AnalyticalToolsFrame",   "TimingParametersFrame",  "ScaleParametersFrame",
                            "OrbitAnalysisFrame",     "PlaybackFrame"};
    for (const char* p : panels) {
        // Some panels were hidden above, so each is shown before its own widget is grabbed.
        at(p).setVisible(true);
        save(at(p).widget(), QString::fromLatin1(p) + ".png");
    }
    showSatelliteAndSun();
    save(form->PhysicalParametersFrame->widget(), QStringLiteral("PhysicalParametersFrame-satellite.png"));
    save(form->AnalyticalToolsFrame->widget(), QStringLiteral("AnalyticalToolsFrame-satellite.png"));
    // With every panel hidden, the last picture is the bare scene with the satellite and the Sun
    // on.
    for (const char* p : panels) at(p).setVisible(false);
    save(form->Halvex->widget(), QStringLiteral("window-scene.png"));
}
