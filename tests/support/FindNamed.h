#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace fingrove::test {

// A window's control by its design name ("Saver"), or element `index` of a
// control array ("SSRibbon1", 2 finds "SSRibbon1_2"): the names the text table
// places captions by, so the tests find controls the same way.
template <typename T = QWidget>
T* FindNamed(const QObject& window, const QString& name)
{
    return window.findChild<T*>(name);
}

template <typename T = QWidget>
T* FindNamed(const QObject& window, const QString& name, int index)
{
    return window.findChild<T*>(name + u'_' + QString::number(index));
}

} // namespace fingrove::test
