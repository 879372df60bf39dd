#pragma once
// The controls a form draws itself are items of a Graphics View scene, which
// Qt's accessibility does not look into: a screen reader or switch access would
// see one blank window. This tells it of the form's window as a window whose
// children are its shown controls, each with a role and a name (control.h:
// TAccessibleRole), a press for those that take clicks and a value for sliders.
namespace platform {

// Once for the program; every form's window is then described so.
void InstallControlAccessibility();

}  // namespace platform
