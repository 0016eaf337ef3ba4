// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The About message: sixteen lines, the program's name, version and date, its
// licence and where to reach its makers.
QStringList aboutLines();

// The lines joined by single carriage returns, as the message box is given them.
QString aboutText();
