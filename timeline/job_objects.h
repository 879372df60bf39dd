#pragma once
// What the recording operations share: the property names they animate, the
// one message they show, and the prepared (hidden or disabled) objects they make.
#include "uf_AnimationEffect.h"

namespace uf_AnimationEffect::jobs {

inline const QString kOpacity = QStringLiteral("Opacity");
inline const QString kFontSize = QStringLiteral("Font.Size");
inline const QString kPositionX = QStringLiteral("Position.X");
inline const QString kPositionY = QStringLiteral("Position.Y");
inline const QString kRotationAngle = QStringLiteral("RotationAngle");
inline const QString kNotSufficient = QStringLiteral("Not sufficient parameters");

// A disabled animation owned by, and animating, the target.
inline TFloatAnimation* NewAnimation(TControl* target, const QString& propertyName, double duration,
                                     bool startFromCurrent, double startValue, double stopValue)
{
    auto* animation = new TFloatAnimation(target);
    animation->SetParent(target);
    animation->SetPropertyName(propertyName);
    animation->SetStartFromCurrent(startFromCurrent);
    animation->SetStartValue(startValue);
    animation->SetStopValue(stopValue);
    animation->SetDuration(duration);
    animation->SetEnabled(false);
    return animation;
}

// A hidden rectangle on Sender, filled and stroked in one colour.
inline TRectangle* NewHiddenRectangle(TControl* Sender, double left, double top, TAlphaColor color, double width,
                                      double height)
{
    auto* rect = new TRectangle(Sender);
    rect->SetParent(Sender);
    rect->SetPosition(left, top);
    rect->SetFillColor(color);
    rect->SetStrokeColor(color);
    rect->SetSize(width, height);
    rect->SetVisible(false);
    return rect;
}

}  // namespace uf_AnimationEffect::jobs
