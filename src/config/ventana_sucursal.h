#pragma once

#include "core/construccion.h"
#include "core/ventanas.h"
#include "core/verificacion.h"
#include "platform/controles/multilinea.h"
#include "platform/error.h"

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;
class QLayout;
class QPlainTextEdit;
class QPushButton;

namespace platform::controles {
class Combo;
}
namespace platform::db {
class Registros;
class Valor;
} // namespace platform::db

namespace config {

using core::crear;

// The frame of the windows that edit part of one branch row of `Sucursales`: the chooser of the
// ten branches, loading on every choice, saving the window's own columns into the row read again
// at that moment, and closing by "Cancelar", Esc or the close box without saving. Each window
// holds only its fields, how they are filled and written, and its texts.
class VentanaSucursal : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    bool esHija() const override { return true; }
    void Form_Load() override;

    // Fills the fields from the row of the chosen branch. A missing row leaves them empty and
    // reaches the caller as platform::Error.
    void cargar();
    void guardar_Click();
    void cancelar_Click();

    // The branch of the chosen entry, 1 to 10; 0 with none.
    int numeroSucursal() const;

    platform::controles::Combo* sucursal;
    QPushButton* guardar;
    QPushButton* cancelar;

protected:
    struct Textos {
        QString titulo;
        QString ventanaHistorial; // the area of the access-log line
        QString accionGuardar;    // the action, before the entry's text
    };
    explicit VentanaSucursal(Textos textos);

    // Puts the window's own controls between the chooser and the buttons.
    void armar(QLayout* propios);

    virtual void vaciar() = 0;
    virtual void llenar(const platform::db::Registros& fila) = 0;
    virtual void escribir(platform::db::Registros& fila) = 0;
    // The standard error box; a window holding a secret keeps it out of the text.
    virtual void mostrarErrorAlGuardar(const platform::Error& error);

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Textos textos_;
};

// Opens a branch window from `llamador`, which stays disabled until the window unloads however it
// is closed: after the database check, placed, on "Sucursal 1" with its fields read, modeless.
void mostrarsucursal(core::Ventana& llamador, VentanaSucursal& ventana);
template <class T> void abrirsucursal(core::Ventana& llamador) {
    if (!core::verificarbase()) return;
    mostrarsucursal(llamador, core::ventana<T>());
}

// Opens the users window from `llamador` in the same way, listing the workstation's branch.
void abrirmedicos(core::Ventana& llamador);

// The template windows' texts: a column that is neither Null nor empty without its leading and
// trailing spaces, else the empty text.
QString textoRecortado(const platform::db::Valor& valor);
using platform::controles::mostrarMultilinea;
using platform::controles::textoMultilinea;

// A tag the senders or the printouts replace, with the label the window lists it under.
struct Etiqueta {
    const char* rotulo;
    const char* etiqueta;
};
// A titled list of tags: each line its label and "Etiqueta: " followed by the tag, as typed.
QWidget* listaEtiquetas(const QString& titulo, const std::vector<Etiqueta>& etiquetas);
// A label that shows its text as typed, tags included; `ajustar` wraps a long note.
QLabel* rotulo(const QString& texto, bool ajustar = false);

} // namespace config
