#pragma once

#include "agenda/orden_campos.h"
#include "core/etiqueta.h"
#include "core/ventanas.h"
#include "platform/controles/lista.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstdint>

namespace agenda {

class FilaTurno;

// "Asignar Nuevo Turno": the patient, the times, the reason and the options of a booking, opened by
// the day view or the all-agendas window, which write the calling context into its hidden labels.
class agendanuevoturno : public QWidget, public core::Ventana, public CamposOrden {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendanuevoturno";

    // The reason's name, with its id in `Tag`; the booking stores the `Tag`.
    class Motivo : public QLabel {
    public:
        using QLabel::QLabel;
        QString Tag;
    };

    agendanuevoturno();

    void Form_Unload() override;

    // "Seleccionar Paciente": the single-slot checks, then the patient chooser for a new appointment.
    void pacientes_Click();
    // "Seleccionar Fecha y Hora": the chooser preset from the calling day and the grid's row.
    void fechahora_Click();
    void elegirmotivo_Click();
    void quitarmotivo_Click();
    void cobertura_Click();
    void listarplanespaci();
    void imprimirconstanciaturno_Click();
    void enviarwhatsapp_Click();
    void enviaremail_Click();
    void infoturno_Click();
    void guardar_Click();
    void cancelar_Click();

    // The order frame's lists.
    void listardoctoresordenes();
    void listarcoberordenes();
    void listarderivadoresordenes();
    void listarusuariosordenes();

    // Ticks an option box as a click would (the option is stored again).
    void marcar(QCheckBox* casilla, bool marcada);

    // Hidden labels of the calling context.
    QLabel* llamoventana;
    QLabel* llamoventanaidmedico;
    QLabel* llamoventanaindexlista;
    QLabel* llamoventanafecha;

    Motivo* motivo;
    core::Etiqueta* nrohc; // the patient's key in `Tag`, the number as shown in the caption
    QLabel* nompaci;
    QLabel* dnipaci;
    std::array<QLabel*, 3> Label2{}; // only `Label2(2)`, the number's caption
    platform::controles::Lista* listaturnos;
    QLineEdit* observacionestur;
    QCheckBox* imprimirconstanciaturno;
    QLineEdit* detallesturno;
    QCheckBox* enviarwhatsapp;
    QCheckBox* enviaremail;
    QPushButton* infoturno;
    QPushButton* quitarmotivo;
    QPushButton* pacientes;
    QPushButton* fechahora;
    QPushButton* elegirmotivo;
    QPushButton* orden;
    QPushButton* guardar;
    QPushButton* cancelar;
    std::array<QWidget*, 2> frame22{}; // (0) the order summary, (1) the hidden order entry
    QLabel* fecha1;                    // not empty once an order was entered

    // The insurer order of the booking (agendanuevoturno_orden.cpp): the order dialog works on a copy
    // of the hidden frame's controls and copies them back when accepted.
    void orden_Click();
    void quitarorden_Click();
    QLabel* numero1;
    QLabel* practica1;
    QPushButton* quitarorden;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void crearframesorden(QBoxLayout& disposicion);
    // The time of the calling window's current grid row; invalid when there is none.
    QTime horafilallamadora() const;
    void guardaropciones();
    void pintardetalles();
};

// Opens the dialog from a calling window on the professional, day and selected slots of `fila`, after the
// active user's booking checks; `columna` is the all-agendas column (0 from the day view). The caller
// is disabled while the dialog is open; the day view also pauses its refresh. False when a check refused
// and the dialog stays hidden.
bool abrirnuevoturno(core::Ventana& abridor, FilaTurno& fila, std::int16_t columna);
// After `abrirnuevoturno`: the patient and the reason of the appointment `idturno`, without times.
void duplicarturno(agendanuevoturno& dialogo, std::int32_t nrohc, std::int32_t idturno);

} // namespace agenda
