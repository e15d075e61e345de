#pragma once

#include "agenda/pintura_turno.h"
#include "core/derechos.h"
#include "platform/db/registros.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The actions on one appointment, kept apart from the windows that show appointments: the day view
// and the all-agendas view hand them the row through a `FilaTurno` of their own and run the same
// checks, writes and messages.
namespace agenda {

// A row of a selected range, as the calling window shows it.
struct FilaGrilla {
    QString hora;              // "hh:nn"; blank on rows that are no slot
    std::int32_t paciente = 0; // as `FilaTurno::paciente`
    std::int32_t idTurno = 0;
};

// One appointment row of a calling window, and what an action asks back of that window.
class FilaTurno {
public:
    virtual ~FilaTurno() = default;
    virtual std::int32_t idTurno() const = 0;  // 0 on a free slot
    virtual std::int32_t paciente() const = 0; // 0 on a free slot, turnos::kBloqueado on a blocked one
    virtual QString hora() const = 0;          // "hh:nn"; blank on a separator row
    virtual std::int32_t profesional() const = 0;
    virtual QDate dia() const = 0;                // the shown day
    virtual QString textoDia() const = 0;         // the shown day as the window writes it
    virtual QString textoProfesional() const = 0; // the professional as the window names it
    // The rows from the current one to the other end of the selection, top to bottom.
    virtual std::vector<FilaGrilla> seleccion() const = 0;
    // Recolours the row from its appointment as now stored; texts and text colours stay.
    virtual void repintar(const EstadoTurno& estado) = 0;
    // Recolours the calendar and lists the day again.
    virtual void releer() = 0;
    // Writes the attended text ("SI" or "NO") into the row.
    virtual void marcarAtendido(const QString& texto) = 0;
    // Refreshes the window's detail of the selected appointment.
    virtual void verSeleccionado() = 0;
    // Offers the patient's open orders with pending sessions (text, order id) to register the visit.
    virtual void nuevaSesion(const std::vector<std::pair<QString, std::int32_t>>& ordenes) = 0;
    // The marker of the dialogs this window opens ("1" the day view, "2" the all-agendas window):
    // their unload gives that window back.
    virtual QString marcaDialogos() const = 0;
    // The patient text of the row as shown.
    virtual QString textoPaciente() const = 0;
    // Writes the arrival text ("NO", or "SI", a line break and the time) into the row.
    virtual void escribirLlegada(const QString& texto) = 0;
    // Writes the cash amount text into the row; `marcado` paints its cell in the markers' colour.
    // The row ends selected, as after a repaint.
    virtual void escribirImporte(const QString& texto, bool marcado) = 0;
    // Write a changed reason or observation into the row without listing the day again.
    virtual void asignarMotivo(const QString& texto) { (void)texto; }
    virtual void asignarObservacion(const QString& texto) { (void)texto; }
    // The calling window's left edge in twips: a record window in the way is put beside it.
    virtual double izquierda() const { return 0; }
};

namespace acciones {

inline const QString kTituloAtencion = QStringLiteral("Atención...");
using core::kSinPermiso;
using core::kSinUsuario;
inline const QString kTurnoEliminado =
    QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario.");

// The common checks an action runs, in their fixed order; a step left empty is skipped.
struct Pasos {
    const char* permiso = nullptr;     // permission column of `Lista Doctores`, with the day rule
    const char* restriccion = nullptr; // `Config` switch that bars professionals (`tipo` 0)
    QString mensajeProfesionales;
    bool buscar = true;                          // look the appointment up by its id
    std::vector<const char*> interruptores = {}; // other `Config` switches the action reads
};

// What the checks read, for the action's body.
struct Comprobado {
    platform::db::Registros usuario;
    platform::db::Registros turno; // on its row when looked up
    bool superusuario = false;
    std::vector<const char*> encendidos; // the switches of `Pasos::interruptores` that are on
    bool encendido(const char* columna) const;
};

// A `Config` switch: on only when its value is numeric and 1.
bool interruptor(const char* columna);

// The active user's permission column allows the action on `dia` (`aplicaraturnos` 1 bars past days).
bool permitido(const platform::db::Registros& usuario, const char* columna, const QDate& dia);
// The setting that forbids changing attended appointments is on for the active user (the
// super-user is exempt); every way of deleting an appointment honours it.
bool bloqueaatendidos();
// The refusal of deleting the attended appointment of `hora`.
QString textoAtendidoNoSeElimina(const QString& hora);

// Runs the checks; each failure has told the user (or, a lost database, said nothing) and nothing has
// been written. An appointment gone re-reads the calling window's day.
std::optional<Comprobado> comprobar(FilaTurno& fila, const Pasos& pasos);

// The colours of an appointment row as stored, with the cash markers when `pagocaja` is on.
EstadoTurno estadoGuardado(const platform::db::Registros& turno, bool pagocaja);

// The three independent marks of an appointment, each switched on and off by one action.
enum class Bandera { Confirmado, Falto, Reingresar };
void alternarBandera(FilaTurno& fila, Bandera bandera);

// Calls the appointment's patient to the waiting-room screen of this branch: a call still on the screen
// rings again, else a new one is queued. The withdrawal removes its calls of this branch. A row with no
// appointment queues and removes nothing.
void anunciarTurno(FilaTurno& fila);
void noanunciarTurno(FilaTurno& fila);

// The open orders of a patient with sessions still to be done, oldest first, as the session dialog
// lists them.
std::vector<std::pair<QString, std::int32_t>> ordenesPendientes(std::int32_t nrohc);
// Switches the attended mark after its own checks, offers a session of an open order when marking,
// and removes the appointment's waiting-room calls of every branch.
void alternarAtendido(FilaTurno& fila);

// Opens the record of the appointment's patient, first offering to mark the appointment attended or
// reminding a professional that it must be marked arrived for the record to mark it.
void abrirFicha(FilaTurno& fila);

// Deletes the booked and blocked rows of the selection after one question: paid ones are kept and
// listed, attended ones stay under the `noborraratendidos` lock. The deletions and their log line are
// one transaction.
void eliminarTurnos(FilaTurno& fila);
// Turns every free slot of the selection into a blocked one, in one transaction.
void bloquearTurnos(FilaTurno& fila);

// The openers that change an appointment run these checks first; each gives the appointment row on
// success. "Hora" also honours the attended lock of `noborraratendidos`, which the super-user passes.
std::optional<Comprobado> comprobarHora(FilaTurno& fila);
std::optional<Comprobado> comprobarCambio(FilaTurno& fila);
// Sets the reason to none after its question; the row is written before its reason cell is emptied.
void eliminarMotivo(FilaTurno& fila);

// Marks the patient arrived, or takes the mark back. With `pagocaja` on, marking opens the cash
// dialog when the user may use it there, and un-marking offers to delete the appointment's cash row,
// which goes in one transaction with the flag.
void alternarLlegada(FilaTurno& fila);

// "&Pagar": the cash dialog on the appointment with `pagocaja` on, else the order payment dialog.
void registrarPago(FilaTurno& fila);

} // namespace acciones
} // namespace agenda
