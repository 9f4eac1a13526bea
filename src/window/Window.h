// The main window's own procedures: start-up and shutdown, menu bar and panels, mouse gestures.
#pragma once

namespace tk {
class Frame;
}

namespace halvex {

// Start-up and shutdown
void Form_Load();
void Form_Resize();
void Form_Activate();
void Form_Unload();

// Menu bar, panels, legend icons, check boxes
void MenuLabel_Click(int index);
void HideFrame_Click(int index);
void GraphImage_Click();
void ClockImage_Click();
void ScreenImage_Click();
void SunImage_Click();
void ShowPresetsCheck_Click();
void ShowVectorsCheck_Click();

// Dragging any of the eight panels (one mechanism for all)
void Panel_MouseDown(tk::Frame& panel, int button, int shift, float x, float y);
void Panel_MouseMove(tk::Frame& panel, int button, int shift, float x, float y);
void Panel_MouseUp(tk::Frame& panel, int button, int shift, float x, float y);
void Form_PressLost();  // any drag ends when its release is lost

// Mouse on the background and on the bodies
void Form_MouseDown(int button, int shift, float x, float y);
void Form_MouseMove(int button, int shift, float x, float y);
void Form_MouseUp(int button, int shift, float x, float y);
void Earth_MouseDown(int button, int shift, float x, float y);
void Earth_MouseMove(int button, int shift, float x, float y);
void Earth_MouseUp(int button, int shift, float x, float y);
void Moon_MouseDown(int button, int shift, float x, float y);
void Moon_MouseMove(int button, int shift, float x, float y);
void Moon_MouseUp(int button, int shift, float x, float y);
void Satellite_MouseDown(int button, int shift, float x, float y);
void Satellite_MouseMove(int button, int shift, float x, float y);
void Satellite_MouseUp(int button, int shift, float x, float y);

}  // namespace halvex
