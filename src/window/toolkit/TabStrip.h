// Tab strip: tabs wrapped into rows of a fixed count, one of them current; Qt's tab bar keeps one row only.
#pragma once

#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

#include "window/toolkit/Controls.h"

namespace tk {

// Tab k lies in row k / TabsPerRow (row 0 at the top) and column k % TabsPerRow; every tab of a row is
// Width / TabsPerRow wide and TabHeight high, whatever the strip's own Height. Changing the current tab,
// by a click on a tab or by assigning it, raises Click before the change returns, also while the strip
// is hidden; assigning the tab that is current raises nothing. Refused values throw Failure and change
// nothing.
class TabStrip : public Control {
public:
    static constexpr int MaxTabs = 32767;

    TabStrip(Container* parent, std::string name);
    ~TabStrip() override;

    int Tabs() const { return static_cast<int>(captions_.size()); }
    // 1 to MaxTabs. New tabs have empty captions; when the current tab goes, the last one becomes current.
    void setTabs(int n);
    int TabsPerRow() const { return perRow_; }
    void setTabsPerRow(int n);  // 1 to MaxTabs
    float TabHeight() const { return tabHeight_; }
    void setTabHeight(float twips);  // negative or non-finite: Failure
    int Rows() const { return (Tabs() + perRow_ - 1) / perRow_; }

    int Tab() const { return current_; }
    void setTab(int t);  // 0 to Tabs() - 1; raises Click on change
    const QString& Caption() const { return captions_[static_cast<size_t>(current_)]; }  // of the current tab
    void setCaption(const QString& c);
    const QString& TabCaption(int t) const;  // any tab's; outside 0 to Tabs() - 1: Failure

    // Where tab t lies, in twips relative to the strip.
    QRectF TabArea(int t) const;
    int TabAt(float x, float y) const;  // the tab under a point (twips relative to the strip), -1 for none

    QWidget* widget() const override;

private:
    void styleChanged() override;
    void changed();
    struct Impl;
    std::unique_ptr<Impl> d;
    std::vector<QString> captions_{QString()};
    int perRow_ = 1;
    float tabHeight_ = 300;
    int current_ = 0;
};

}  // namespace tk
