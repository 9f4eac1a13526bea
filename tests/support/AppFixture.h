// A fresh main window, wired to the program's procedures, with a private installation folder.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "core/State.h"
#include "scenario/Conditions.h"
#include "support/ScriptedDialogs.h"
#include "window/Wiring.h"
#include "window/form/Form.h"
#include "window/toolkit/Controls.h"

namespace halvex::test {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a new temporary installation folder and a new form.
        ResetState();
        ResetConditions();
        // The trailing slash lets file names be appended straight onto DiscPath, and the three
        // folders exist before BuildProgram runs.
        S.DiscPath = folder.path().toStdString() + "/";
        QDir(folder.path()).mkpath("Presets");
        QDir(folder.path()).mkpath("Simulations");
        QDir(folder.path()).mkpath("Help Files");
        form = BuildProgram();
    }
    void TearDown() override {
        form.reset();
        ResetState();
        ResetConditions();
    }
    Form& f() { return *form; }
    QString path(const QString& relative) const { return folder.path() + "/" + relative; }

    // Removed with its contents when the fixture is destroyed, after TearDown.
    QTemporaryDir folder;
    std::unique_ptr<Form> form;
};

}  // namespace halvex::test
