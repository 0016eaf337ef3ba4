// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtTest>

// How long ShownWindow::show() waits: until the window is on the screen, or
// also the active window, which takes the keys.
enum class ShownUntil { exposed, active };

// A window made afresh and shown for each test function: the test class
// holds one, shows it in init() and closes it in cleanup(). It stands for the
// window itself (`m_window->findChild...`).
template<typename Window>
class ShownWindow
{
public:
    ShownWindow() = default;
    ShownWindow(const ShownWindow &) = delete;
    ShownWindow &operator=(const ShownWindow &) = delete;
    ~ShownWindow() { close(); }

    // Makes and shows the window and waits as asked: false if the window
    // never gets there. Call it under QVERIFY.
    [[nodiscard]] bool show(ShownUntil until = ShownUntil::exposed)
    {
        close();
        m_window = new Window;
        m_window->show();
        if (until == ShownUntil::exposed)
            return QTest::qWaitForWindowExposed(m_window);
        m_window->activateWindow();
        return QTest::qWaitForWindowActive(m_window);
    }

    void close()
    {
        delete m_window;
        m_window = nullptr;
    }

    Window *operator->() const { return m_window; }
    Window &operator*() const { return *m_window; }
    operator Window *() const { return m_window; }

private:
    Window *m_window = nullptr;
};
