#pragma once

class QWidget;

// The About message: modal, one OK button, no icon.
void showAboutMessage(QWidget *parent);
