// What the simulation core needs from the window: the refresh, the event pump, messages and a few controls.
#pragma once

#include <string>

namespace halvex {

class Host {
public:
    virtual ~Host() = default;
    virtual void UpdateDisplays() = 0;
    virtual void DoEvents() = 0;
    virtual void MsgBox(const std::string& text) = 0;  // modal, OK button
    virtual std::string StartCaption() const = 0;      // caption of the Run/Pause button
    virtual void SetStartCaption(const std::string& caption) = 0;
    virtual void SetPlaybackFillWidth(float twips) = 0;
    // Timing panel
    virtual int FineTimerValue() const = 0;
    virtual void SetFineTimerValue(int v) = 0;  // raises FineTimerScroll_Change on change
    virtual void SetFineTimerCaption(const std::string& caption) = 0;
    virtual int CoarseTimerValue() const = 0;
    virtual void SetCoarseTimerValue(int v) = 0;  // raises CoarseTimerScroll_Change on change
    virtual void SetCoarseTimerCaption(const std::string& caption) = 0;
};

// The window installs its host at start-up; tests install their own.
void SetHost(Host* host);
Host& CurrentHost();

}  // namespace halvex
