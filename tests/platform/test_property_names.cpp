// Property names an animation can drive.
#include "platform/control.h"

#include <gtest/gtest.h>

namespace {

using platform::PropertyFromName;
using platform::TAnimatedProperty;

// Rows of name and expected property feed one parameterised test, which resolves the name and
// compares the two. One list holds spellings that must resolve, the other near misses that must
// give None.
struct NameCase {
    // Points at a string literal, so it stays valid in the copies gtest keeps until the tests run.
    const char* name;
    TAnimatedProperty expected;
};

class PropertyFromNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PropertyFromNameTest, Resolves)
{
    // The name is streamed because gtest can print a plain struct parameter only as raw bytes.
    EXPECT_EQ(PropertyFromName(QString::fromUtf8(GetParam().name)), GetParam().expected) << GetParam().name;
}

// The prefix must differ from the other list's, as both instantiate the same suite. Rows are
// numbered from 0, so "Font.Size" runs as KnownNames/PropertyFromNameTest.Resolves/1.
INSTANTIATE_TEST_SUITE_P(
    KnownNames, PropertyFromNameTest,
    ::testing::Values(NameCase{"Opacity", TAnimatedProperty::Opacity},
                      NameCase{"Font.Size", TAnimatedProperty::FontSize},
                      NameCase{"Position.X", TAnimatedProperty::PositionX},
                      NameCase{"Position.Y", TAnimatedProperty::PositionY},
                      NameCase{"RotationAngle", TAnimatedProperty::RotationAngle}));

// Near misses must not resolve: a wrong case, a missing part, extra blanks, other properties.
INSTANTIATE_TEST_SUITE_P(
    OtherNames, PropertyFromNameTest,
    ::testing::Values(NameCase{"", TAnimatedProperty::None}, NameCase{"opacity", TAnimatedProperty::None},
                      NameCase{"OPACITY", TAnimatedProperty::None}, NameCase{"Opacity ", TAnimatedProperty::None},
                      NameCase{" Opacity", TAnimatedProperty::None}, NameCase{"Font.size", TAnimatedProperty::None},
                      NameCase{"FontSize", TAnimatedProperty::None}, NameCase{"Font", TAnimatedProperty::None},
                      NameCase{"Size", TAnimatedProperty::None}, NameCase{"Position", TAnimatedProperty::None},
                      NameCase{"X", TAnimatedProperty::None}, NameCase{"Position.Z", TAnimatedProperty::None},
                      NameCase{"Rotation", TAnimatedProperty::None}, NameCase{"Width", TAnimatedProperty::None},
                      NameCase{"Position.X.Y", TAnimatedProperty::None}));

}  // namespace
