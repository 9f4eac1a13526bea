// Control models with the semantics the program's handlers rely on, each bound to its Qt widget.
//
// Geometry is held in single-precision twips (12 per pixel) by the model; that value is what code
// reads back. Qt only sees pixels when drawing. Assigning a new Value/Text raises the control's
// handler synchronously before the assignment returns; assigning the value it holds raises nothing;
// user actions go through the same path. Refused assignments throw tk::Failure.
//
// Heavy controls (labels, text boxes, buttons, check boxes, options, scroll bars, combos, frames,
// picture boxes) own a QWidget. Light controls (images, shapes, lines) have no widget: the surface of
// their container paints them, hit-tests them and captures the mouse for them.
#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "window/toolkit/Failure.h"

class QWidget;
class QTimer;
class QLineF;

namespace tk {

constexpr float TwipsPerPixel = 12.0f;

class Surface;  // the QWidget that paints a container's light children (internal)

// Button state: 1 left, 2 right, 4 middle (a move gives the sum held). Shift state: 1 Shift, 2 Ctrl, 4 Alt.
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;
using KeyHandler = std::function<void(int keyCode, int shift)>;

struct Font {
    QString name = QStringLiteral("Liberation Sans");
    float points = 8.25f;  // pixel size = points * 5 / 3
    bool bold = false;
    bool italic = false;
};

enum class Align { Left, Right, Center };

class Container;

class Control {
public:
    Control(Container* parent, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }  // "SimPar(3)" for array elements
    Container* Parent() const { return parent_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float v);  // non-finite: Failure
    void setTop(float v);
    void setWidth(float v);  // negative or non-finite: Failure
    void setHeight(float v);
    void Move(float left, float top, float width, float height);

    bool Visible() const { return visible_; }  // the control's own flag
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    void ZOrder();  // bring to front among its siblings

    QColor ForeColor() const { return fore_; }
    void setForeColor(QColor c);
    QColor BackColor() const { return back_; }
    void setBackColor(QColor c);
    bool Transparent() const { return transparent_; }  // BackStyle transparent
    void setTransparent(bool t);
    const Font& font() const { return font_; }
    void setFont(const Font& f);

    virtual QWidget* widget() const { return nullptr; }  // null for light controls

    // Events. Mouse coordinates are twips relative to this control.
    MouseHandler MouseDown, MouseMove, MouseUp;
    std::function<void()> Click;

    // Light controls: whether a press at this point (twips, container coordinates) hits it.
    virtual bool hitTest(float x, float y) const;
    // Light controls: paint onto the container's surface (painter in pixels, clipped to the dirty region).
    virtual void paint(class QPainter& p, const class QRegion& dirty) const {}

protected:
    virtual void geometryChanged(float oldL, float oldT, float oldW, float oldH);
    virtual void visibilityChanged();
    virtual void styleChanged();
    void requestRepaint(float l, float t, float w, float h);  // light controls: repaint an area of the container
    // Light controls: repaint where something was and where it is now, as one area when they overlap enough
    // that one area is no larger than the two.
    void requestMoveRepaint(const QRectF& was, const QRectF& now);
    void placeWidget() const;  // heavy controls: geometry and visibility to Qt

    Container* parent_;
    std::string name_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true;
    QColor fore_ = QColor(0, 0, 0), back_ = QColor(255, 255, 255);
    bool transparent_ = false;
    Font font_;
};

// A control that holds others: the window's client area, frames, picture boxes.
class Container : public Control {
public:
    using Control::Control;
    ~Container() override;
    const std::vector<Control*>& children() const { return children_; }
    virtual QWidget* host() const = 0;  // the widget that children's widgets are parented to
    Surface* surface() const { return surface_; }

    // Persistent drawing (the window and picture boxes)
    bool AutoRedraw() const;
    void setAutoRedraw(bool on);
    void Cls();                                                       // clears what was drawn
    void PSet(float x, float y, int paletteColour);                   // one dot, classic 16-colour palette
    void DrawLine(float x1, float y1, float x2, float y2, QColor c);  // picture boxes: line
    QImage backing() const;                                           // what persistent drawing holds (tests)

    // One dot in any colour.
    void PSet(float x, float y, QColor c);
    // Picture boxes: many 1-pixel lines in one pass, each lighting the pixels from the pixel of its first end
    // to the pixel of its last, both included (the pixel of a point is that of floor(twips / 12)). Ends in
    // twips and near the box: clip them first; a line with an end more than 32767 pixels away is left out.
    void DrawLines(const QLineF* lines, int count, QColor c);

protected:
    friend class Control;
    friend class Surface;
    std::vector<Control*> children_;
    Surface* surface_ = nullptr;
};

QColor PaletteColour(int index);  // 0..15

class Label : public Control {
public:
    Label(Container* parent, std::string name);
    ~Label() override;
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);  // skips the widget update when unchanged
    // The same for a Latin-1 text, written into the caption's own storage: a read-out rewritten on every
    // pass neither allocates nor repaints when its text stays.
    void setCaptionLatin1(std::string_view text);
    void setAlignment(Align a);
    void setBorder(bool single);
    void setWordWrap(bool on);  // wrap at blanks; what the height cannot hold is cut
    QWidget* widget() const override;

private:
    void styleChanged() override;
    struct Impl;
    std::unique_ptr<Impl> d;
    QString caption_;
};

class TextBox : public Control {
public:
    TextBox(Container* parent, std::string name);
    ~TextBox() override;
    QString Text() const;
    void setText(const QString& t);          // raises nothing
    void setTextLatin1(std::string_view t);  // the same, comparing without a copy
    // A box that is not on the screen (hidden, or in a hidden panel) takes its text when it is shown again.
    // The user changed the text since the program last wrote it (or cleared the flag), and has not ended
    // the edit with Enter.
    bool Edited() const { return edited_; }
    void setEdited(bool on) { edited_ = on; }
    bool HasFocus() const;  // the keyboard's input goes to this box
    void setAlignment(Align a);
    KeyHandler KeyUp;
    // The user changed the text: by a key press, whose KeyUp follows, or without one (byKey false).
    std::function<void(bool byKey)> UserEdit;
    QWidget* widget() const override;

private:
    void styleChanged() override;
    struct Impl;
    std::unique_ptr<Impl> d;
    bool edited_ = false;
};

class Button : public Control {
public:
    Button(Container* parent, std::string name);
    ~Button() override;
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    QWidget* widget() const override;

private:
    void styleChanged() override;
    struct Impl;
    std::unique_ptr<Impl> d;
    QString caption_;
};

// Value 0 unchecked, 1 checked, 2 grayed; another value is refused. Click runs on every change.
class CheckBox : public Control {
public:
    CheckBox(Container* parent, std::string name);
    ~CheckBox() override;
    int Value() const { return value_; }
    void setValue(int v);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    QWidget* widget() const override;

private:
    void styleChanged() override;
    struct Impl;
    std::unique_ptr<Impl> d;
    int value_ = 0;
    QString caption_;
};

// One option selected per container. Selecting (by the user or Value = true) deselects the others
// of the container and raises Click; assigning false only deselects.
class OptionButton : public Control {
public:
    OptionButton(Container* parent, std::string name);
    ~OptionButton() override;
    bool Value() const { return value_; }
    void setValue(bool v);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    QWidget* widget() const override;

private:
    void styleChanged() override;
    struct Impl;
    std::unique_ptr<Impl> d;
    bool value_ = false;
    QString caption_;
};

// Vertical scroll bar, Min at the top. Value outside Min..Max is refused.
class ScrollBar : public Control {
public:
    ScrollBar(Container* parent, std::string name);
    ~ScrollBar() override;
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    void setRange(int min, int max);
    void setValue(int v);  // raises Change on change
    void setSteps(int small, int large);
    std::function<void()> Change;  // value changed (assignment, arrows, page, end of a thumb drag)
    std::function<void()> Scroll;  // while the thumb is dragged
    QWidget* widget() const override;

private:
    void styleChanged() override;
    struct Impl;
    std::unique_ptr<Impl> d;
    int min_ = 0, max_ = 32767, value_ = 0;
};

// Drop-down list without typing. Clear and AddItem raise nothing and leave no item selected.
// Assigning Text selects the item with that text (Failure when there is none) and raises Click on change.
class ComboBox : public Control {
public:
    ComboBox(Container* parent, std::string name);
    ~ComboBox() override;
    void Clear();
    void AddItem(const QString& item);
    int ListCount() const;
    QString List(int i) const;
    int ListIndex() const { return index_; }  // -1 for none
    void setListIndex(int i);                 // raises Click on change
    QString Text() const;                     // selected item's text, "" for none
    void setText(const QString& t);
    QWidget* widget() const override;

private:
    void styleChanged() override;
    struct Impl;
    std::unique_ptr<Impl> d;
    std::vector<QString> items_;
    int index_ = -1;
};

class Frame : public Container {
public:
    Frame(Container* parent, std::string name);
    ~Frame() override;
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    void setBorder(bool on);
    QWidget* widget() const override;
    QWidget* host() const override;

private:
    void styleChanged() override;
    QString caption_;
    bool border_ = true;
};

// Picture box: a container with a picture, persistent drawing and lines.
class PictureBox : public Container {
public:
    PictureBox(Container* parent, std::string name);
    ~PictureBox() override;
    void setPicture(const QImage& img);  // with AutoSize, the box takes the picture's natural size
    const QImage& Picture() const { return picture_; }
    void setAutoSize(bool on) { autoSize_ = on; }
    void setBorder(bool on);
    QWidget* widget() const override;
    QWidget* host() const override;

private:
    void styleChanged() override;
    QImage picture_;
    bool autoSize_ = false;
    bool border_ = false;
};

// Light: a picture, stretched to the control or at its natural size (12 twips per pixel).
class Image : public Control {
public:
    using PictureSource = std::function<const QImage&()>;
    Image(Container* parent, std::string name);
    void setPicture(const QImage& img);
    // A picture made only when it is first painted or asked for; naturalPx is its size in pixels.
    void setPicture(PictureSource source, QSize naturalPx);
    const QImage& Picture() const;
    void setStretch(bool on);
    bool Stretch() const { return stretch_; }
    bool hitTest(float x, float y) const override;
    void paint(QPainter& p, const QRegion& dirty) const override;  // only the visible part is drawn

private:
    void takeNaturalSize();
    mutable QImage picture_;
    mutable PictureSource source_;
    QSize natural_;
    bool stretch_ = false;
};

// Light: rectangle or circle (the circle fills the smaller side, centred).
class Shape : public Control {
public:
    enum Kind { Rectangle = 0, Circle = 3 };
    Shape(Container* parent, std::string name);
    void setShape(Kind k);
    void setBorder(QColor colour, bool dotted, bool visible = true);
    void setFill(bool filled, QColor colour);
    bool hitTest(float, float) const override { return false; }
    void paint(QPainter& p, const QRegion& dirty) const override;

private:
    void geometryChanged(float oldL, float oldT, float oldW, float oldH) override;
    void stroke(QPainter& p, const QRectF& r, const QPointF& offset) const;
    Kind kind_ = Rectangle;
    QColor border_ = QColor(0, 0, 0);
    bool dotted_ = false, borderVisible_ = true, filled_ = false;
    QColor fill_ = QColor(0, 0, 0);
    int style_ = 0;  // counts changes of the look
    // An outline circle stroked once: the picture, where it stands and for which place and look.
    mutable QImage ring_;
    mutable QRect ringBox_;
    mutable QRectF ringFor_;
    mutable int ringStyle_ = -1;
};

// Light: a line between two points (twips, container coordinates).
class Line : public Control {
public:
    Line(Container* parent, std::string name);
    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void setX1(float v);  // non-finite: Failure
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);
    void setEnds(float x1, float y1, float x2, float y2);  // all four, one repaint; any non-finite: Failure, no change
    void setPen(QColor colour, int widthPx);
    bool hitTest(float, float) const override { return false; }
    void paint(QPainter& p, const QRegion& dirty) const override;

private:
    void setEnd(float Line::*end, float v, const char* what);
    void changed(float ox1, float oy1, float ox2, float oy2);
    void visibilityChanged() override;
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor colour_ = QColor(0, 0, 0);
    int widthPx_ = 1;
};

// The main window: its client area is the scene surface.
class Window : public Container {
public:
    explicit Window(std::string name);
    ~Window() override;
    void setCaption(const QString& c);
    QString Caption() const;
    void setIcon(const QImage& icon);
    void setClientSize(float widthTwips, float heightTwips);  // design client area
    float ScaleWidth() const;                                 // client size, twips
    float ScaleHeight() const;
    // Width/Height (Control) are the outer size: frame geometry when a window manager gives one.
    // A fixed-size tool window that stays in front of its owner: small caption, no minimise or maximise box,
    // not in the task bar. Its size is set by code only, and it is shown where code or the platform put it.
    void setToolWindow(const Window& owner);
    bool Active() const;  // the active window of the application
    // The first Show opens the window on its screen's available area, made smaller where it does not fit.
    void Show();
    void Close();
    QWidget* widget() const override;
    QWidget* host() const override;

    std::function<void()> Load, Activate, Resize;
    std::function<void()> Unload;
    std::function<void(int keyAscii)> KeyPress;  // key preview: runs before the focused control gets the key
    // A button was held on the window or one of its containers when a modal box opened or the window lost
    // the mouse: that press's release will not come, and what took the press no longer has the mouse.
    std::function<void()> PressLost;

private:
    void geometryChanged(float, float, float, float) override;
    void visibilityChanged() override;
    friend class WindowWidget;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Where a window with this client size and frame opens on an area (a screen's available geometry): no larger
// than the area, centred on it, and so with its top-left corner on it. Returns the client rectangle.
QRect FitInArea(QSize client, QMargins frame, QRect area);

class Timer {
public:
    Timer();
    ~Timer();
    int Interval() const;
    void setInterval(int ms);
    bool Enabled() const;
    void setEnabled(bool on);
    std::function<void()> Tick;

private:
    QTimer* timer_;
};

// Hidden file list: the files of a folder that match a pattern, sorted by name.
class FileList {
public:
    QString Path;
    QString Pattern = QStringLiteral("*.*");
    void Refresh();  // Failure when the folder cannot be listed
    int ListCount() const { return static_cast<int>(entries_.size()); }
    QString List(int i) const { return entries_.at(static_cast<size_t>(i)); }

private:
    std::vector<QString> entries_;
};

}  // namespace tk
