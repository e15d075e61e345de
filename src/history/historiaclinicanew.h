#pragma once

#include "core/ventana_trabajo.h"

#include <QPushButton>
#include <QStringList>

namespace platform::controles {
class TextoEnriquecido;
}

namespace history {

// Composes one entry of the clinical history and appends it, dated and signed by the active user,
// at the end of the clinical-history window's text, which stores it when that window is saved.
class historiaclinicanew : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "historiaclinicanew";

    historiaclinicanew();

    void plantilla_Click();
    void agrediagper_Click();
    void aceptar_Click();

    // Each text on a paragraph of its own at the end of `texto`, wherever the caret was; the first
    // alone when the box is empty.
    void agregarparrafos(const QStringList& textos);

    platform::controles::TextoEnriquecido* texto;
    QPushButton* plantilla;
    QPushButton* agrediagper;
    QPushButton* aceptar;
    QPushButton* cancelar;
};

// The entry as it is appended: an empty line, the header line (date and time, the age, the user and
// the registration number) and the composed text. Every text put into it is escaped.
QByteArray entradahistoria(const QDateTime& momento, const QString& edad, const QString& usuario,
                           const QString& titulomatricula, const QString& matricula,
                           const QByteArray& cuerpo);

} // namespace history
