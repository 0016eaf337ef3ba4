// SPDX-License-Identifier: GPL-3.0-or-later

// Found before Qt's own header of this name by the model's sources alone
// (src/CMakeLists.txt): every header of QtGui includes this one first.
#error "The model (orbalis_core) runs without a display: it includes no header of QtGui"
