#pragma once

#include "common/failurereport.h"

#include <QApplication>

// The application under its own name, which also names its data folders. The
// windows catch their failures where they call the model; any failure that
// reaches the event loop all the same is reported here, as a last backstop,
// by the same one function.
class OrbalisApplication : public QApplication
{
public:
    static constexpr int failureExitStatus = ::failureExitStatus;

    OrbalisApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
