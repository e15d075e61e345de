#pragma once

#include "platform/db/motor.h"

#include <QString>
#include <functional>

namespace core {

// What core needs of the layers above it (the schema upgrade and the windows), filled in by the
// main program before `iniciarprograma`: the one way core calls up. A service left empty is skipped.
struct EnlacesArranque {
    std::function<void()> actualizarbasesqlserver; // the server schema upgrade
    std::function<void(const platform::db::ParametrosConexion&)>
        actualizarbasejet;                                           // the five steps on the file
    std::function<void(const QString& texto)> escribirusuarioactivo; // panel 2 of sistema.barra
    std::function<void()> activarbotonesmenu;                        // of sistema
    std::function<void()> mostrarsistema;                            // the main window, shown
    // The login window: its user list filled and shown modeless; the focus in the password box when
    // the list holds one user.
    std::function<void()> mostraracceso;
};

void enlazarArranque(EnlacesArranque enlaces);
// What `enlazarArranque` filled in, for the windows of core that run the same services.
const EnlacesArranque& enlacesArranque();

// The main program's start-up: workstation files, the database file, the connection and its
// check, the schema upgrade, the version stamp, the sample professional, the synchroniser, and
// then the login window or the main window. Failures are shown
// and the sequence goes on; a `setup.dat` that cannot be created raises platform::Error. False
// when the program cannot run and has said why (a program folder that cannot be written and
// holds no settings file).
bool iniciarprograma();

// How long the start-up waits for another workstation's exclusive task (the schema upgrade, a
// compaction) before asking whether to go on waiting, in milliseconds.
inline int esperaotraterminal = 60000;
// The server's advisory lock that the workstation upgrading the schema at start holds.
inline constexpr long long llaveactualizacion = 0x4F52424C0001;

// The login window as the start-up opens it (`EnlacesArranque::mostraracceso`). `alArrancar` false when the
// main window is already shown (the caller disabled it): the login then enables it instead of showing it.
void mostraracceso(bool alArrancar);

// Panel 2 of the main window's status bar with the active user, and the menu buttons the user may
// use. Failures are shown and the rest goes on; false when one failed.
bool presentarusuarioactivo();

// The schema upgrade of `dialectosql`: on the server on the open `conexion`; on the file on a
// connection of its own, with `conexion` closed meanwhile and opened again on `cadenaconexion`.
void actualizaresquema();
// The lookup indexes of the appointments' day reads (`Doctor`, `Fecha`) and patient reads (`NroHC`) on
// `conexion`, made when missing and kept outside the catalogue, so the upgrade steps and the server
// creation never see them. Runs after every schema upgrade.
void asegurarindicesturnos();
// The lookup index of a consultation's items of one kind (`idconsulta`, `tipoconsulta`) on
// `conexion`, made likewise.
void asegurarindicesconsultas();

// Starts the online-booking synchroniser from the program folder, without arguments, and does not
// wait for it. A missing program or a failed start raises platform::Error.
void lanzarsincronizador();

// Asks the local database server's service to start, without waiting, when this computer has a
// service manager; every failure is ignored.
void iniciarserviciosql();

} // namespace core
