#pragma once
// Controls that are real Qt widgets, drawn in the scene by an item of their own
// (widget_item.h) so they draw with the window and render to images with it,
// without a native window each.
#include "control.h"

class QPushButton;
class QWidget;
class QSlider;

namespace platform {

class WidgetItem;

class TButton : public TControl {
public:
    explicit TButton(TComponent* owner);
    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    // Font size of the caption; the family comes from the style. In a window
    // shrunk below the layout's size the caption keeps at least
    // kLeastShownFontSize pixels on the screen, as far as it fits the button.
    void SetFontSize(double size);
    double FontSize() const { return size_; }
    static constexpr double kLeastShownFontSize = 12;
    // Shown held in, in light steel blue: the choice in force. A click still
    // only clicks; whoever marks it decides when the mark goes.
    bool Marked() const { return marked_; }
    void SetMarked(bool on);
    // The Qt button that draws it, made when first needed.
    QPushButton* Widget() const;
    bool CutsExactly() const override { return !HasEnabledGlow(); }  // the widget's item is its own

protected:
    void SizeChanged() override;

private:
    QWidget* MakeWidget();
    void ShowMark(QPushButton& button) const;
    void FitFont(double scale);
    WidgetItem* widgetItem_;
    QString text_;
    double size_ = kLeastShownFontSize;
    double shownSize_ = kLeastShownFontSize;  // the widget's font now
    bool marked_ = false;
};

class TTrackBar : public TControl {
public:
    explicit TTrackBar(TComponent* owner);
    double Min() const { return min_; }
    double Max() const { return max_; }
    double Value() const { return value_; }
    void SetMin(double v);
    void SetMax(double v);
    void SetValue(double v);
    TNotifyEvent OnChange;
    bool CutsExactly() const override { return !HasEnabledGlow(); }  // the widget's item is its own

protected:
    void SizeChanged() override;

private:
    void SyncWidget();
    WidgetItem* widgetItem_;
    QSlider* slider_;  // owned by widgetItem_
    double min_ = 0, max_ = 10, value_ = 0;
    bool syncing_ = false;
};

}  // namespace platform
