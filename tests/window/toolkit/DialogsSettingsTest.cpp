// The dialog service (scripted and Qt's own), the settings store and the event pump.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <functional>

#include "support/ScriptedDialogs.h"
#include "window/toolkit/Dialogs.h"
#include "window/toolkit/Failure.h"
#include "window/toolkit/Pump.h"
#include "window/toolkit/Settings.h"

namespace {

// ---- Routing through the installed service

TEST(Dialogs, FreeFunctionsReachTheInstalledService) {
    // While it lives, a ScriptedDialogs object is the current dialog service. Its queued
    // expectations answer MsgBox and InputBox in order.
    halvex::test::ScriptedDialogs scripted;
    scripted.ExpectMessage(QStringLiteral("Are you sure?"), tk::MsgResult::Cancel);
    scripted.ExpectInput(QStringLiteral("Enter name of preset file"), QStringLiteral("Orbit"));
    EXPECT_EQ(tk::MsgBox(QStringLiteral("Are you sure?"), tk::MsgButtons::OkCancel), tk::MsgResult::Cancel);
    EXPECT_EQ(tk::InputBox(QStringLiteral("Enter name of preset file"), QStringLiteral("Saving Preset"),
                           QStringLiteral("Current")),
              QStringLiteral("Orbit"));
    // The scripted service records the title and default that InputBox passed on, so the test can
    // confirm both reached the service.
    EXPECT_EQ(scripted.lastTitle, QStringLiteral("Saving Preset"));
    EXPECT_EQ(scripted.lastDefault, QStringLiteral("Current"));
    // Done reports true here only because both queued expectations were consumed.
    EXPECT_TRUE(scripted.Done());
}

TEST(Dialogs, SetDialogsHandsBackThePreviousService) {
    tk::Dialogs* const before = &tk::CurrentDialogs();
    {
        halvex::test::ScriptedDialogs scripted;
        EXPECT_EQ(&tk::CurrentDialogs(), &scripted);
        // Passing nullptr installs Qt's own service and returns the one it replaced.
        tk::Dialogs* const mine = tk::SetDialogs(nullptr);
        EXPECT_EQ(mine, &scripted);
        EXPECT_NE(&tk::CurrentDialogs(), &scripted);  // Qt's own
        tk::Dialogs* const qt = tk::SetDialogs(mine);
        EXPECT_EQ(tk::SetDialogs(qt), mine);  // Qt's can be put back by the pointer it was handed out as
        EXPECT_EQ(&tk::CurrentDialogs(), qt);
        // Scripted is reinstalled before its scope ends, so that leaving the block restores the
        // service that was current before, which the check after the block expects.
        tk::SetDialogs(mine);
    }
    EXPECT_EQ(&tk::CurrentDialogs(), before);
}

// ---- Qt's dialogs, answered by a timer once they are up

class QtDialogsTest : public ::testing::Test {
protected:
    // Each test runs against Qt's real dialogs, and TearDown puts back whatever service was
    // installed before.
    void SetUp() override { previous_ = tk::SetDialogs(nullptr); }
    void TearDown() override { tk::SetDialogs(previous_); }

    // Runs `answer` on the next modal dialog; closes it anyway when `answer` leaves it open.
    void AnswerNextDialog(std::function<void(QWidget*)> answer) {
        auto* poll = new QTimer(qApp);
        auto* clock = new QElapsedTimer;
        clock->start();
        QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal && clock->elapsed() < 5000) return;
            poll->stop();
            poll->deleteLater();
            delete clock;
            if (!modal) return;
            answer(modal);
            // Closing a dialog that is still open keeps the blocking call from waiting forever and
            // records a failure instead.
            if (modal->isVisible()) {
                ADD_FAILURE() << "the dialog was not answered";
                modal->close();
            }
        });
        poll->start(10);
    }

    tk::Dialogs* previous_ = nullptr;
};

TEST_F(QtDialogsTest, MessageBoxAnswers) {
    struct Case {
        tk::MsgButtons buttons;
        QMessageBox::StandardButton press;  // NoButton: Escape
        tk::MsgResult expected;
    };
    // Escape (a reject) on an Ok-only box still yields Ok, while on an OkCancel box it yields
    // Cancel.
    const Case cases[] = {
        {tk::MsgButtons::Ok, QMessageBox::Ok, tk::MsgResult::Ok},
        {tk::MsgButtons::Ok, QMessageBox::NoButton, tk::MsgResult::Ok},
        {tk::MsgButtons::OkCancel, QMessageBox::Ok, tk::MsgResult::Ok},
        {tk::MsgButtons::OkCancel, QMessageBox::Cancel, tk::MsgResult::Cancel},
        {tk::MsgButtons::OkCancel, QMessageBox::NoButton, tk::MsgResult::Cancel},
    };
    for (const Case& c : cases) {
        QString title, text;
        bool hasCancel = false;
        // Capturing by reference works because the lambda runs while MsgBox is still blocking, so
        // the loop locals are alive. ASSERT_NE inside it returns only from the lambda.
        AnswerNextDialog([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            hasCancel = box->button(QMessageBox::Cancel) != nullptr;
            if (c.press == QMessageBox::NoButton)
                box->reject();
            else
                box->button(c.press)->click();
        });
        EXPECT_EQ(tk::MsgBox(QStringLiteral("Simulation not saved..."), c.buttons), c.expected);
        EXPECT_EQ(title, QStringLiteral("Halvex"));
        EXPECT_EQ(text, QStringLiteral("Simulation not saved..."));
        EXPECT_EQ(hasCancel, c.buttons == tk::MsgButtons::OkCancel);
    }
}

TEST_F(QtDialogsTest, InputBoxAnswers) {
    struct Case {
        const char* typed;  // nullptr: keep the default
        bool accept;
        const char* expected;
    };
    // A rejected dialog gives an empty string even after typing, and accepting an empty field also
    // gives an empty string.
    const Case cases[] = {
        {nullptr, true, "Current"},
        {"Orbit 2", true, "Orbit 2"},
        {"Orbit 2", false, ""},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        QString title, prompt, shownDefault;
        AnswerNextDialog([&](QWidget* w) {
            auto* box = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            prompt = box->labelText();
            shownDefault = box->textValue();
            if (c.typed) box->setTextValue(QString::fromUtf8(c.typed));
            if (c.accept)
                box->accept();
            else
                box->reject();
        });
        const QString answer = tk::InputBox(QStringLiteral("Enter name of file to save simulation"),
                                            QStringLiteral("Saving Simulation File"), QStringLiteral("Current"));
        EXPECT_EQ(answer.toStdString(), c.expected);
        EXPECT_EQ(title, QStringLiteral("Saving Simulation File"));
        EXPECT_EQ(prompt, QStringLiteral("Enter name of file to save simulation"));
        EXPECT_EQ(shownDefault, QStringLiteral("Current"));
    }
}

// ---- Settings store

TEST(Settings, StoreLivesInThePrivateConfigFolder) {
    // The store must sit under XDG_CONFIG_HOME. The existence check also requires that SaveSetting
    // has written the file by the time it returns.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    tk::SaveSetting(QStringLiteral("Halvex"), QStringLiteral("ToolkitTest"), QStringLiteral("Where"),
                    QStringLiteral("here"));
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Halvex"),
                          QStringLiteral("Halvex"));
    EXPECT_TRUE(store.fileName().startsWith(config + QLatin1Char('/'))) << store.fileName().toStdString();
    EXPECT_TRUE(QFileInfo::exists(store.fileName()));
}

TEST(Settings, ReadsWhatWasSavedOrTheDefault) {
    const QString app = QStringLiteral("Halvex");
    const QString section = QStringLiteral("Parameters");
    const QString other = QStringLiteral("Elsewhere");
    const QString key = QStringLiteral("DiscPathTest");
    // Before any save, the default comes back unchanged.
    EXPECT_EQ(tk::GetSetting(app, section, key, QStringLiteral("not entered")), QStringLiteral("not entered"));

    // Stored as typed, old separators, blanks and commas included.
    const QString typed = QStringLiteral("C:\\Halvex Files\\, v2 ");
    tk::SaveSetting(app, section, key, typed);
    EXPECT_EQ(tk::GetSetting(app, section, key, QStringLiteral("not entered")), typed);
    // Keys are kept apart by section, so the same key in another section is still unset.
    EXPECT_EQ(tk::GetSetting(app, other, key, QStringLiteral("not entered")), QStringLiteral("not entered"));

    // A second save to the same section and key replaces the first value, and writing another
    // section leaves this one alone.
    tk::SaveSetting(app, section, key, QStringLiteral("/home/user/Halvex/"));
    tk::SaveSetting(app, other, key, QStringLiteral("other"));
    EXPECT_EQ(tk::GetSetting(app, section, key, {}), QStringLiteral("/home/user/Halvex/"));
    EXPECT_EQ(tk::GetSetting(app, other, key, {}), QStringLiteral("other"));
}

// ---- Event pump

TEST(Pump, RunsPendingEventsThenReturns) {
    int timers = 0;
    bool posted = false;
    // Two zero-delay timers and a queued call are all pending before DoEvents runs. It must run
    // every one of them and then return rather than wait for more.
    QTimer::singleShot(0, [&] { ++timers; });
    QTimer::singleShot(0, [&] { ++timers; });
    QMetaObject::invokeMethod(
        qApp, [&] { posted = true; }, Qt::QueuedConnection);
    tk::DoEvents();
    EXPECT_EQ(timers, 2);
    EXPECT_TRUE(posted);
    tk::DoEvents();  // nothing pending: returns at once
    EXPECT_EQ(timers, 2);
}

}  // namespace
