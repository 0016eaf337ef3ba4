#pragma once

#include <QApplication>

// The one place where a failure is caught: any failure that reaches the event
// loop is shown in a message box naming it, and the program then ends with a
// non-zero exit status.
class OrbalisApplication : public QApplication
{
public:
    static constexpr int failureExitStatus = 1;

    OrbalisApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    void endWithFailure(const QString &message);
    bool m_ending = false;
};
