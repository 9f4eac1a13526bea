// Start-up and shutdown: the installation folder and its setting, installing shipped content, start-up
// values, the origin through load, resize and first activation, missing presets, and closing mid-run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <optional>

#include "display/Mapping.h"
#include "help/HelpHeadings.h"
#include "scenario/Conditions.h"
#include "support/AppFixture.h"
#include "support/PrivateEnvironment.h"
#include "support/ScriptedDialogs.h"
#include "window/Install.h"
#include "window/Window.h"
#include "window/toolkit/Convert.h"
#include "window/toolkit/Settings.h"

namespace halvex::test {
namespace {

const QString Absent = QStringLiteral("<absent>");

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The preset shipped with the program, as it lies in the source tree.
QByteArray ShippedDefault() {
    return ReadAll(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../data/Presets/Default.txt");
}

// The lines of a text file without their CR LF.
QStringList Lines(const QString& path) {
    QString text = QString::fromUtf8(ReadAll(path));
    if (!text.endsWith("\r\n")) return {};
    text.chop(2);
    return text.split("\r\n");
}

class StartupTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        forgetFolder();
        // A folder typed as empty text resolves against the working folder: keep that one private too.
        previousCurrent = QDir::currentPath();
        QDir::setCurrent(workingFolder.path());
        QDir(workingFolder.path()).mkpath("Presets");
    }
    void TearDown() override {
        QDir::setCurrent(previousCurrent);
        AppFixture::TearDown();
        forgetFolder();
    }

    static void forgetFolder() {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Halvex", "Halvex").remove("Parameters/DiscPath");
    }
    static void storeFolder(const QString& v) { tk::SaveSetting("Halvex", "Parameters", "DiscPath", v); }
    static QString storedFolder() { return tk::GetSetting("Halvex", "Parameters", "DiscPath", Absent); }
    QString installation() const { return folder.path() + "/"; }

    void writePreset(const QString& name, const QByteArray& bytes) {
        QFile file(path("Presets/" + name + ".txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The shipped "Default" with its origin moved, so that the origin it gives can be told apart.
    void shipDefaultWithOrigin(const char* x, const char* y) {
        QByteArray bytes = ShippedDefault();
        ASSERT_FALSE(bytes.isEmpty());
        QList<QByteArray> lines = bytes.split('\n');
        lines[12] = QByteArray("OriginX=") + x + "\r";
        lines[13] = QByteArray("OriginY=") + y + "\r";
        writePreset("Default", lines.join('\n'));
    }
    // The ideal-orbit circle (and, once the pictures were drawn, the Earth and the Moon) centred where the
    // origin and the mapping put them, to within a twip of single precision.
    void expectSceneAtOrigin(bool bodies) {
        EXPECT_NEAR(S.OriginX, CentreX(*f().IdealOrbit), 1);
        EXPECT_NEAR(S.OriginY, CentreY(*f().IdealOrbit), 1);
        if (!bodies) return;
        EXPECT_NEAR(WindowX(S.EarthX), CentreX(*f().Earth), 1);
        EXPECT_NEAR(WindowY(S.EarthY), CentreY(*f().Earth), 1);
        EXPECT_NEAR(WindowX(S.MoonX), CentreX(*f().Moon), 1);
        EXPECT_NEAR(WindowY(S.MoonY), CentreY(*f().Moon), 1);
    }
    // Loads with the folder already stored, so nothing asks.
    void loadFrom(const QString& discPath) {
        storeFolder(discPath);
        Form_Load();
    }

    QTemporaryDir workingFolder;
    QString previousCurrent;
};

// ---- The installation folder and its setting ----

// A remembered folder serves only when it is a folder that is there; anything else asks, offering the per-user
// data folder, or a wrong answer at the first start would leave every later start without presets. The answer
// is stored at the close, and the next start asks nothing.
TEST_F(StartupTest, TheFolderIsAskedForUnlessAFolderThatIsThereIsRemembered) {
    QFile file(folder.path() + "/a file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        const char* what;
        std::optional<QString> stored;  // nullopt: no entry at all
        bool asked;
    };
    const Case cases[] = {
        {"no entry", std::nullopt, true},
        {"exactly \"not entered\"", QStringLiteral("not entered"), true},
        {"empty text", QString(), true},
        {"a file", folder.path() + "/a file", true},
        {"a folder that is gone", folder.path() + "/gone/", true},
        {"a folder that is there", installation(), false},
        {"a folder ending in an old separator", folder.path() + "\\", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetState();
        forgetFolder();
        if (c.stored) storeFolder(*c.stored);
        const QString before = storedFolder();
        const QString expected = c.asked ? installation() : *c.stored;
        {
            ScriptedDialogs dialogs;
            if (c.asked) dialogs.ExpectInput("Enter path to installed program folder", installation());
            Form_Load();
            EXPECT_TRUE(dialogs.Done());
            if (c.asked) {
                EXPECT_EQ("Enter Disc Path", dialogs.lastTitle.toStdString());
                EXPECT_EQ((QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/").toStdString(),
                          dialogs.lastDefault.toStdString());
            }
            EXPECT_EQ(expected.toStdString(), S.DiscPath);
            EXPECT_EQ(before.toStdString(), storedFolder().toStdString()) << "stored before the close";
            Form_Unload();
        }
        EXPECT_EQ(expected.toStdString(), storedFolder().toStdString());
        EXPECT_EQ(51, Lines(installation() + "Presets/Last Program Session.txt").size());

        ResetState();
        ScriptedDialogs quiet;
        Form_Load();
        EXPECT_EQ(expected.toStdString(), S.DiscPath);
    }
}

// Cancel leaves no folder for this run (names resolve against the working folder) and is not remembered: the
// next start asks again, also when the folder remembered before is gone.
TEST_F(StartupTest, CancelIsNotRemembered) {
    for (const std::optional<QString>& stored : {std::optional<QString>(), std::optional(folder.path() + "/gone/")}) {
        SCOPED_TRACE(stored.value_or("no entry").toStdString());
        ResetState();
        forgetFolder();
        if (stored) storeFolder(*stored);
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectInput("Enter path to installed program folder", QString());
            Form_Load();
            EXPECT_EQ("", S.DiscPath);
            Form_Unload();
        }
        EXPECT_EQ(stored.value_or(Absent).toStdString(), storedFolder().toStdString());
        EXPECT_EQ(51, Lines(workingFolder.path() + "/Presets/Last Program Session.txt").size());

        ResetState();
        ScriptedDialogs again;
        again.ExpectInput("Enter path to installed program folder", installation());
        Form_Load();
        EXPECT_EQ(installation().toStdString(), S.DiscPath);
    }
}

// A folder given for the first time receives the shipped content, however its name ends; start-up then
// finds "Default" there and reports nothing.
TEST_F(StartupTest, NewFolderReceivesTheShippedContent) {
    for (const char* typed : {"/fresh/with separator/", "/fresh/without separator"}) {
        SCOPED_TRACE(typed);
        ResetState();
        ResetConditions();
        forgetFolder();
        const QString answer = folder.path() + typed;
        const QString made = QDir::cleanPath(answer) + "/";
        ASSERT_FALSE(ShippedDefault().isEmpty());
        ScriptedDialogs dialogs;
        dialogs.ExpectInput("Enter path to installed program folder", answer);
        Form_Load();
        EXPECT_EQ(answer.toStdString(), S.DiscPath);
        for (const char* sub : {"Presets", "Simulations", "Help Files"})
            EXPECT_TRUE(QFileInfo(made + sub).isDir()) << sub;
        EXPECT_EQ(ShippedDefault(), ReadAll(made + "Presets/Default.txt"));
        EXPECT_EQ("Default", f().PresetCombo->Text().toStdString());
        Form_Activate();  // no "Bad default conditions."
        EXPECT_EQ(6.674E-11, S.G);
    }
}

TEST_F(StartupTest, InstallingNeverReplacesAFile) {
    QTemporaryDir source, target;
    ASSERT_TRUE(QDir(source.path()).mkpath("Presets"));
    ASSERT_TRUE(QDir(source.path()).mkpath("Help Files/Pages"));
    struct File {
        const char* name;
        QByteArray shipped;
        QByteArray already;  // empty: not in the target before
    };
    const File files[] = {
        {"Presets/Default.txt", "shipped default", "the user's own default"},
        {"Presets/Other.txt", "shipped other", ""},
        {"Help Files/Pages/page.bmp", QByteArray("BM\0\1\2", 5), ""},
    };
    ASSERT_TRUE(QDir(target.path()).mkpath("Presets"));
    for (const File& f : files) {
        QFile in(source.path() + "/" + f.name);
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        in.write(f.shipped);
        if (f.already.isEmpty()) continue;
        QFile out(target.path() + "/" + f.name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.already);
    }
    EXPECT_TRUE(InstallShippedContent(target.path(), source.path()));
    for (const File& f : files)
        EXPECT_EQ(f.already.isEmpty() ? f.shipped : f.already, ReadAll(target.path() + "/" + f.name)) << f.name;
    EXPECT_TRUE(QFileInfo(target.path() + "/Simulations").isDir());
}

// Start-up completes a folder made by an older version with the help it lacks; a preset that the user
// deleted is not brought back, and nothing there is replaced.
TEST_F(StartupTest, AnOlderInstallationReceivesTheHelpItLacksButNoPreset) {
    QTemporaryDir source;
    const char* shipped[] = {"Presets/Default.txt", "Help Files/Help Headings.txt", "Help Files/Page.bmp"};
    for (const char* name : shipped) {
        ASSERT_TRUE(QDir(source.path()).mkpath(QFileInfo(name).path()));
        QFile in(source.path() + "/" + name);
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        in.write(QByteArray("shipped ") + name);
    }
    struct Case {
        const char* what;
        QStringList folders;            // made before
        const char* own;                // a file of the user's there before, "" for none
        std::array<bool, 3> installed;  // per shipped file
    };
    const Case cases[] = {
        {"a new folder", {}, "", {true, true, true}},
        {"presets only, Default deleted", {"Presets"}, "", {false, true, true}},
        {"no help folder", {"Presets", "Simulations"}, "", {false, true, true}},
        {"one page of the user's", {"Simulations", "Help Files"}, "Help Files/Page.bmp", {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir target;
        for (const QString& sub : c.folders) ASSERT_TRUE(QDir(target.path()).mkpath(sub));
        if (*c.own) {
            QFile own(target.path() + "/" + c.own);
            ASSERT_TRUE(own.open(QIODevice::WriteOnly));
            own.write("the user's own");
        }
        EXPECT_TRUE(CompleteInstallation(target.path() + "/", source.path()));
        for (size_t k = 0; k < 3; ++k) {
            const QByteArray now = ReadAll(target.path() + "/" + shipped[k]);
            if (c.installed[k])
                EXPECT_EQ(QByteArray("shipped ") + shipped[k], now) << shipped[k];
            else if (QString(c.own) == shipped[k])
                EXPECT_EQ("the user's own", now) << shipped[k];
            else
                EXPECT_FALSE(QFileInfo::exists(target.path() + "/" + shipped[k])) << shipped[k];
        }
    }
}

// The program's own help lands in a folder that has none, through the start-up itself.
TEST_F(StartupTest, StartUpInstallsTheShippedHelpIntoAnExistingFolder) {
    ASSERT_TRUE(QDir(path("Help Files")).removeRecursively());
    loadFrom(installation());
    const HelpHeadings help = ReadHelpHeadings(HelpHeadingsPath(installation()));
    ASSERT_TRUE(help.Complete());
    for (const QString& heading : help.headings)
        EXPECT_NO_THROW(LoadHelpPicture(installation(), heading)) << heading.toStdString();
    EXPECT_TRUE(QDir(path("Presets")).isEmpty()) << "no preset comes back";
}

TEST_F(StartupTest, AFolderWithAnyOfItsSubFoldersIsNoNewInstallation) {
    struct Case {
        QStringList present;
        bool isNew;
    };
    const Case cases[] = {
        {{}, true}, {{"Presets"}, false}, {{"Simulations"}, false}, {{"Help Files"}, false}, {{"Other"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.present.join(",").toStdString());
        QTemporaryDir dir;
        for (const QString& sub : c.present) ASSERT_TRUE(QDir(dir.path()).mkpath(sub));
        EXPECT_EQ(c.isNew, IsNewInstallation(dir.path()));
        EXPECT_EQ(c.isNew, IsNewInstallation(dir.path() + "/"));
    }
    EXPECT_TRUE(IsNewInstallation(folder.path() + "/not there yet/"));
}

// ---- Start-up values ----

TEST_F(StartupTest, LoadDerivesTheStartUpConstantsFromTheLayout) {
    loadFrom(installation());  // an empty "Presets": nothing is applied over the laid-out values
    EXPECT_EQ(384400000, S.IdealOrbitRadius);
    EXPECT_EQ(768800000.0 / 6996.0, S.DefaultScreenScale);
    EXPECT_EQ(S.DefaultScreenScale, S.ScreenScale);
    EXPECT_EQ(4080.0f, S.PlaybackTrackLength);
    struct Readout {
        double value;
        tk::Label* label;
        double expected;
    };
    const Readout readouts[] = {
        {double(S.TimeStep), f().FineTimerLabel, 1},
        {double(S.StepsPerUpdate), f().CoarseTimerLabel, 3000},
        {double(S.PlanetScale), f().PlanetScaleLabel, 10},
        {double(S.SatelliteScale), f().SatelliteScaleLabel, 10},
    };
    for (const Readout& r : readouts) {
        SCOPED_TRACE(r.label->Name());
        EXPECT_EQ(r.expected, r.value);
        EXPECT_EQ(QString::number(r.expected).toStdString(), r.label->Caption().toStdString());
    }
}

// Half the height at the load, three fifths (in single precision) at every resize, then the default set's own.
TEST_F(StartupTest, OriginGoesFromLoadToResizeToTheDefaultConditions) {
    shipDefaultWithOrigin("1234.5", "4321");
    loadFrom(installation());
    const float w = f().Halvex->Width(), h = f().Halvex->Height();
    const float menuLeft = (w - f().MenuFrame->Width()) / 2;
    EXPECT_EQ(double(w / 2), S.OriginX);
    EXPECT_EQ(double(h / 2), S.OriginY);
    EXPECT_EQ(menuLeft, f().MenuFrame->Left());
    // The circle and the legend strip are laid out before the window is first shown.
    expectSceneAtOrigin(false);
    EXPECT_FALSE(f().ScaleLegendLabel->Caption().isEmpty());

    S.OriginX = S.OriginY = 0;
    f().MenuFrame->setLeft(0);
    Form_Resize();
    EXPECT_EQ(double(w / 2), S.OriginX);
    EXPECT_EQ(double(h * 3 / 5), S.OriginY);
    EXPECT_EQ(menuLeft, f().MenuFrame->Left());
    // The scene is drawn again around the moved origin.
    expectSceneAtOrigin(true);

    Form_Activate();
    EXPECT_EQ(1234.5, S.OriginX);
    EXPECT_EQ(4321.0, S.OriginY);
    // Kept as the start conditions and as the first record of a new history.
    EXPECT_EQ(1234.5, std::get<double>(Conditions[StartSet][12]));
    EXPECT_EQ(1, S.HistIndex);
}

TEST_F(StartupTest, StartUpGoesOnWithoutPresetsOrWithoutDefault) {
    struct Case {
        const char* what;
        bool presetsFolder;
        const char* atLoad;  // message at the load, or nullptr
    };
    const Case cases[] = {
        {"no Presets folder", false, "No presets loaded."},
        {"Presets without Default", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        ResetState();
        ResetConditions();
        form = BuildProgram();
        QDir(path("Presets")).removeRecursively();
        if (c.presetsFolder) {
            ASSERT_TRUE(QDir(folder.path()).mkpath("Presets"));
            writePreset("Other", ShippedDefault());
        }
        ScriptedDialogs dialogs;
        if (c.atLoad) dialogs.ExpectMessage(c.atLoad);
        loadFrom(installation());
        EXPECT_TRUE(dialogs.Done());
        EXPECT_EQ(-1, f().PresetCombo->ListIndex());
        EXPECT_EQ(c.presetsFolder ? 1 : 0, f().PresetCombo->ListCount());

        dialogs.ExpectMessage("Bad default conditions.");
        Form_Activate();
        EXPECT_TRUE(dialogs.Done());
        EXPECT_TRUE(f().SimulationControlFrame->Visible());
        EXPECT_FALSE(f().MenuLabel[0]->Enabled());
    }
}

// ---- First activation ----

TEST_F(StartupTest, FirstActivationRunsItsSequenceOnce) {
    shipDefaultWithOrigin("100", "200");
    loadFrom(installation());
    Form_Activate();
    EXPECT_TRUE(f().SimulationControlFrame->Visible());
    EXPECT_EQ(100.0, S.OriginX);

    HideFrame_Click(0);
    S.OriginX = 7;
    // Every later activation only refreshes the displays: the boxes show the state as it is now.
    S.EarthX = 5;
    S.EditingParam = -1;
    Form_Activate();
    EXPECT_FALSE(f().SimulationControlFrame->Visible());
    EXPECT_EQ(7.0, S.OriginX);
    EXPECT_EQ(5.0, S.EarthX);
    EXPECT_EQ("5.0000E+00", f().SimPar[2]->Text().toStdString());
}

// The message box of a failed first activation re-activates the window when it closes.
TEST_F(StartupTest, MessageBoxReactivatingTheWindowDoesNotRepeatTheFirstActivation) {
    class Reactivating : public tk::Dialogs {
    public:
        Reactivating() { previous = tk::SetDialogs(this); }
        ~Reactivating() override { tk::SetDialogs(previous); }
        tk::MsgResult MsgBox(const QString& text, tk::MsgButtons) override {
            shown << text;
            if (shown.size() < 5) Form_Activate();
            return tk::MsgResult::Ok;
        }
        QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
        QStringList shown;
        tk::Dialogs* previous;
    };
    loadFrom(installation());  // no "Default"
    Reactivating dialogs;
    Form_Activate();
    EXPECT_EQ(QStringList{"Bad default conditions."}, dialogs.shown);
}

// Without a window manager nothing activates the window; the program still opens as it should.
TEST_F(StartupTest, ShownWindowOpensWithTheSimulationControlPanel) {
    shipDefaultWithOrigin("100", "200");
    storeFolder(installation());
    f().Halvex->Load();
    f().Halvex->Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f().SimulationControlFrame->Visible(); }, 5000));
    EXPECT_EQ(100.0, S.OriginX);
    EXPECT_FALSE(f().MenuLabel[0]->Enabled());
    EXPECT_EQ(336.0f, f().SimulationControlFrame->Top());
    f().Halvex->Close();
}

// On a laptop's screen the window opens inside the screen, its menu bar, panels' titles and legend strip on it,
// and the layout follows the size it got as for any resize.
TEST_F(StartupTest, TheWindowOpensOnASmallScreen) {
    shipDefaultWithOrigin("100", "200");
    loadFrom(installation());
    QWidget& window = *f().Halvex->widget();
    const QScreen* small = QGuiApplication::screens().value(SmallScreen);
    ASSERT_NE(small, nullptr);
    ASSERT_EQ(small->availableGeometry().size(), QSize(1024, 768));
    window.setScreen(const_cast<QScreen*>(small));
    f().Halvex->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f().SimulationControlFrame->Visible(); }, 5000));

    EXPECT_TRUE(small->availableGeometry().contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " " << window.frameGeometry().width()
        << "x" << window.frameGeometry().height();
    EXPECT_EQ(float(window.frameGeometry().width() * 12), f().Halvex->Width());
    const float width = f().Halvex->ScaleWidth(), height = f().Halvex->ScaleHeight();
    EXPECT_LT(width, 1147 * 12);
    EXPECT_EQ((f().Halvex->Width() - f().MenuFrame->Width()) / 2, f().MenuFrame->Left());
    const tk::Frame& strip = *f().LegendFrame;
    EXPECT_LE(strip.Top() + strip.Height(), height) << "the legend strip is inside the window";
    EXPECT_LE(f().SimulationControlFrame->Left() + f().SimulationControlFrame->Width(), width);
    f().Halvex->Close();
}

// ---- The close ----

TEST_F(StartupTest, ClosingDuringARunEndsItAndSavesTheSession) {
    shipDefaultWithOrigin("100", "200");
    storeFolder(installation());
    f().Halvex->Load();
    f().Halvex->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f().SimulationControlFrame->Visible(); }, 5000));
    const double moonAtStart = S.MoonX;

    // The close arrives in the run loop's first event pump; should the run not end, the guard ends it.
    QTimer close, guard;
    close.setSingleShot(true);
    guard.setSingleShot(true);
    QObject::connect(&close, &QTimer::timeout, [&] { f().Halvex->Close(); });
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "the run went on after the close";
        S.Running = false;
    });
    close.start(0);
    guard.start(10000);
    f().Start->Click();

    EXPECT_FALSE(S.Running);
    EXPECT_TRUE(f().Halvex->widget()->isHidden());
    EXPECT_NE(moonAtStart, S.MoonX);
    EXPECT_EQ(installation().toStdString(), storedFolder().toStdString());
    const QStringList lines = Lines(path("Presets/Last Program Session.txt"));
    ASSERT_EQ(51, lines.size());
    EXPECT_EQ("Filename=Last Program Session", lines[0].toStdString());
    // The state at the moment of the close.
    EXPECT_EQ("MoonX=" + tk::NumberText(S.MoonX), lines[33].toStdString());
}

// A session that cannot be written (here a folder stands where the file goes, or the Presets folder is gone)
// does not hold up the close with a message over a half-closed window; the folder is still remembered.
TEST_F(StartupTest, TheCloseSaysNothingWhenTheSessionCannotBeWritten) {
    for (bool presetsFolder : {true, false}) {
        SCOPED_TRACE(presetsFolder ? "a folder in the file's place" : "no Presets folder");
        form.reset();
        ResetState();
        forgetFolder();
        form = BuildProgram();
        shipDefaultWithOrigin("100", "200");
        loadFrom(installation());
        QDir(path("Presets")).removeRecursively();
        if (presetsFolder) {
            ASSERT_TRUE(QDir(path("Presets")).mkpath("Last Program Session.txt"));
        }
        f().Halvex->Show();
        f().Halvex->Close();  // any message here fails the test
        EXPECT_TRUE(f().Halvex->widget()->isHidden());
        EXPECT_EQ(installation().toStdString(), storedFolder().toStdString());
    }
}

// A Run that is still pending when the window closes starts nothing.
TEST_F(StartupTest, NoRunStartsWhileTheWindowCloses) {
    shipDefaultWithOrigin("100", "200");
    loadFrom(installation());
    Form_Activate();
    ASSERT_EQ("Run", f().Start->Caption().toStdString());
    const double moonAtStart = S.MoonX;
    QTimer click, guard;
    click.setSingleShot(true);
    guard.setSingleShot(true);
    QObject::connect(&click, &QTimer::timeout, [&] { f().Start->Click(); });
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "a run started during the close";
        S.Running = false;
    });
    click.start(0);
    guard.start(10000);
    Form_Unload();
    EXPECT_FALSE(click.isActive());  // the pending click did run inside the close
    EXPECT_FALSE(S.Running);
    EXPECT_EQ(moonAtStart, S.MoonX);
    EXPECT_EQ(51, Lines(path("Presets/Last Program Session.txt")).size());
}

}  // namespace
}  // namespace halvex::test
