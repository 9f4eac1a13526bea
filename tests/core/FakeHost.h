// A host for the core's tests: records every call in order and runs a script inside the event pump.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/Host.h"

namespace halvex::test {

using Log = std::vector<std::string>;

// Table rows print as their name in failure messages.
template <class Row>
requires requires(const Row& r) { std::string(r.name); }
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class FakeHost : public Host {
public:
    std::vector<std::string> log;
    std::vector<float> fills;
    std::string caption = "Run";
    int fine = 1, coarse = 3000;
    std::string fineCaption, coarseCaption;
    int pumps = 0;
    // Runs inside DoEvents with the number of the call (1, 2, ...); by default it clicks Pause.
    std::function<void(int)> onDoEvents = [](int) { Start_Click(); };
    std::function<void()> onUpdateDisplays;

    void UpdateDisplays() override {
        log.push_back("UpdateDisplays");
        if (onUpdateDisplays) onUpdateDisplays();
    }
    void DoEvents() override {
        log.push_back("DoEvents");
        if (++pumps > 10000) {  // a test that never ends its run
            ADD_FAILURE() << "run loop did not end";
            S.Running = false;
            return;
        }
        if (onDoEvents) onDoEvents(pumps);
    }
    void MsgBox(const std::string& text) override { log.push_back("MsgBox:" + text); }
    std::string StartCaption() const override { return caption; }
    void SetStartCaption(const std::string& c) override {
        caption = c;
        log.push_back("Caption:" + c);
    }
    void SetPlaybackFillWidth(float twips) override {
        fills.push_back(twips);
        log.push_back("Fill");
    }
    // The scroll bars run their Change handler only when the value changes.
    int FineTimerValue() const override { return fine; }
    void SetFineTimerValue(int v) override {
        if (v == fine) return;
        fine = v;
        FineTimerScroll_Change();
    }
    void SetFineTimerCaption(const std::string& c) override {
        fineCaption = c;
        log.push_back("FineCaption:" + c);
    }
    int CoarseTimerValue() const override { return coarse; }
    void SetCoarseTimerValue(int v) override {
        if (v == coarse) return;
        coarse = v;
        CoarseTimerScroll_Change();
    }
    void SetCoarseTimerCaption(const std::string& c) override {
        coarseCaption = c;
        log.push_back("CoarseCaption:" + c);
    }
};

// Fresh state and a fresh host for every test.
class CoreTest : public ::testing::Test {
protected:
    FakeHost fake;
    void SetUp() override {
        ResetState();
        SetHost(&fake);
    }
    void TearDown() override { SetHost(nullptr); }
};

}  // namespace halvex::test
