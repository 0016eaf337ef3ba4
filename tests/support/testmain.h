// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frame/setup.h"

#include <QtTest>

// QTEST_MAIN for the tests that show windows: the same application, then the
// program's own setup, so that every window is tried with the look, faces
// and accessible interfaces the program gives it.
#define ORBALIS_TEST_MAIN(TestObject)                                                              \
    QTEST_MAIN_WRAPPER(TestObject, QTEST_MAIN_SETUP() setUpApplication();)
