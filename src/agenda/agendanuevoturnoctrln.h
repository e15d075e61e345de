#pragma once

#include "core/ventana_trabajo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

namespace agenda {

// "Asignar Turno a Nuevo Paciente": creates a patient from a surname and given names and books them
// on the day view's professional and day, in one step.
class agendanuevoturnoctrln : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendanuevoturnoctrln";

    agendanuevoturnoctrln();

    void Form_Unload() override;
    void guardar_Click();
    void cancelar_Click();
    void listarmotivosctrln();
    // The typed character of a key press in the two name boxes: Enter books.
    void apellido_KeyPress(int caracter);
    void nombres_KeyPress(int caracter);

    QLineEdit* apellido;
    QLineEdit* nombres;
    Combo* motivo;
    Combo* hora;
    Combo* minu;
    QLabel* dia;
    QPushButton* guardar;
    QPushButton* cancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

} // namespace agenda
