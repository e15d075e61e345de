#pragma once

#include "core/ventana_trabajo.h"

#include <QLineEdit>

namespace agenda {

// Finds a professional of the day view's list by part of the name or specialty, and shows the one
// picked.
class agendabuscarprofe : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendabuscarprofe";

    agendabuscarprofe();

    void Form_Unload() override;
    void campobuscar_Change();
    // Whether a typed character reaches the search text.
    static bool caracterPermitido(QChar caracter);

    QLineEdit* campobuscar;
    Lista* lista2; // item data: the entry's index in the day view's `lisdocto`

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void elegir();
    bool conEntradas() const;
};

} // namespace agenda
