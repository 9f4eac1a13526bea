// A host that passes every call on to the host installed before it, for tests and benchmarks that act inside
// the run loop's event pump: derive, override DoEvents, and the rest behaves as the program's own host.
#pragma once

#include <string>

#include "core/Host.h"

namespace halvex::test {

class ForwardingHost : public Host {
public:
    // Installs itself for as long as it lives.
    ForwardingHost() : inner_(CurrentHost()) { SetHost(this); }
    ~ForwardingHost() override { SetHost(&inner_); }
    ForwardingHost(const ForwardingHost&) = delete;
    ForwardingHost& operator=(const ForwardingHost&) = delete;

    void UpdateDisplays() override { inner_.UpdateDisplays(); }
    void DoEvents() override { inner_.DoEvents(); }
    void MsgBox(const std::string& text) override { inner_.MsgBox(text); }
    std::string StartCaption() const override { return inner_.StartCaption(); }
    void SetStartCaption(const std::string& c) override { inner_.SetStartCaption(c); }
    void SetPlaybackFillWidth(float twips) override { inner_.SetPlaybackFillWidth(twips); }
    int FineTimerValue() const override { return inner_.FineTimerValue(); }
    void SetFineTimerValue(int v) override { inner_.SetFineTimerValue(v); }
    void SetFineTimerCaption(const std::string& c) override { inner_.SetFineTimerCaption(c); }
    int CoarseTimerValue() const override { return inner_.CoarseTimerValue(); }
    void SetCoarseTimerValue(int v) override { inner_.SetCoarseTimerValue(v); }
    void SetCoarseTimerCaption(const std::string& c) override { inner_.SetCoarseTimerCaption(c); }

private:
    Host& inner_;
};

}  // namespace halvex::test
