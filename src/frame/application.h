// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/failurereport.h"

#include <QApplication>

// The program's application. The windows catch their failures where they
// call the model; any failure that reaches the event loop all the same is
// reported here, as a last backstop, by the same one function. What the
// application is called and how it looks is set by setUpApplication().
class OrbalisApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};
