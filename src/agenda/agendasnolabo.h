#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace platform::controles {
class Combo;
}

namespace agenda {

class agendahorarios;

// Everything that sets the two non-working-day dialogs apart.
struct GemeloNoLaborable {
    const char* nombre;
    const char* sinFecha;            // the refusal of a rule without any date part
    agendahorarios* (*plantillas)(); // the template window that opens it, when loaded
};

// "Día que no se atenderá": adds a non-working-day rule (day, month and year, each of them may be
// "every") for the template window's professional or for every professional with an agenda.
// `agendasnolabo` serves `agendahorarios`, `agendasnolabo2` serves `agendahorarios2`.
class agendasnolabo : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendasnolabo";

    agendasnolabo();

    bool esHija() const override { return true; }
    void Form_Unload() override;

    // The three lists filled and on their first item, the box cleared: as the template window's
    // "Agregar" leaves them before showing the dialog.
    void preparar();
    void aceptar_Click();
    void cancelar_Click();

    platform::controles::Combo* dia;
    platform::controles::Combo* mes;
    platform::controles::Combo* anio;
    QCheckBox* todoslosmedicos;
    QPushButton* aceptar;
    QPushButton* cancelar;

protected:
    explicit agendasnolabo(const GemeloNoLaborable& gemelo);

private:
    const GemeloNoLaborable& gemelo_;
};

class agendasnolabo2 : public agendasnolabo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendasnolabo2";

    agendasnolabo2();
};

} // namespace agenda
