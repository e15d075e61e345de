#pragma once

#include <QLocale>
#include <QString>

namespace core {

// What each of the four programs does right after creating its QApplication: its name and title
// (the title of message boxes that name none), Qt's own texts in Spanish, regional formats from the
// workstation, and the unattended mode the environment asks for: ORBELIA_DIALOGOS names a file
// whose lines answer the dialogs; ORBELIA_DIALOGOS_LOG names a file that gets a line per dialog.
void prepararAplicacion(const QString& titulo);

// The regional formats of every window and printout: the workstation's when they are a Spanish
// one, else Argentina's.
QLocale localeregional(const QLocale& sistema);

} // namespace core
