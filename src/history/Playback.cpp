// Playback: the track, the six buttons, the playback loop and the keys. Still to come; the entry points keep
// their callers whole.
#include "history/History.h"

namespace halvex {

void ShowPlaybackRecord() {}
void RunPlayback() {}
void PlaybackBack_MouseDown(int, int, float, float) {}
void PlaybackBack_MouseMove(int, int, float, float) {}
void PlaybackBack_MouseUp(int, int, float, float) {}
void PlaybackButton_MouseDown(int, int, int, float, float) {}
void PlaybackButton_MouseUp(int, int, int, float, float) {}
void Form_KeyPress(int) {}
void PlayImage_Click() {}

}  // namespace halvex
