#pragma once

#include "app/WindowLayout.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace fingrove {

// A control named by its design name, which tests and captions find it by.
template <typename T>
T* Named(T* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Puts `control` into `parent` at its design rectangle in twips, relative to
// the parent, in the window's `layout`.
template <typename T>
T* PlaceAt(WindowLayout& layout, T* control, QWidget* parent, QRect design)
{
    control->setParent(parent);
    layout.Add(control, design);
    return control;
}

} // namespace fingrove
