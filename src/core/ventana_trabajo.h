#pragma once

#include "core/construccion.h"
#include "core/ventanas.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"

#include <QFrame>
#include <QGridLayout>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace core {

using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

// A work window: a child of the main window whose controls stand in rows, in the order they are
// made.
class VentanaTrabajo : public QWidget, public Ventana {
    Q_OBJECT

public:
    using Combo = platform::controles::Combo;
    using Grilla = platform::controles::Grilla;
    using Lista = platform::controles::Lista;

    explicit VentanaTrabajo(const QString& titulo);
    bool esHija() const override { return true; }

protected:
    // A control of the window (or of `dentro`, a frame of it), showing `texto` where it has a text.
    template <class T> T* nuevo(const QString& nombre, const QString& texto = {}, QWidget* dentro = nullptr) {
        auto* control = crear<T>(nombre, texto, dentro ? dentro : this);
        if (!dentro) ubicar(*control);
        return control;
    }
    // A control array `nombre(primero)` .. `nombre(primero + cantidad - 1)`, each named `nombre`
    // followed by its index, laid out `porFila` to a row inside `marco`.
    template <class T>
    std::vector<T*> nuevos(const QString& nombre, int primero, int cantidad, QFrame& marco, int porFila = 7) {
        auto* rejilla = new QGridLayout(&marco);
        std::vector<T*> controles;
        for (int i = 0; i < cantidad; ++i) {
            controles.push_back(nuevo<T>(nombre + QString::number(primero + i), {}, &marco));
            rejilla->addWidget(controles.back(), i / porFila, i % porFila);
        }
        return controles;
    }

private:
    void ubicar(QWidget& control);

    QGridLayout* disposicion_;
    int posicion_ = 0;
};

// A fixed first entry of a list: text and item data.
struct Entrada {
    QString texto;
    int dato;
};

using TextoFila = std::function<QString(const platform::db::Registros&)>;
// The column's text without leading and trailing spaces; empty for a null.
QString recortado(const platform::db::Registros& rs, const char* columna);
TextoFila columnaRecortada(const char* columna);

// Empties the list, adds the fixed entries and then one entry per row of `sql` (item data the row's
// `id`, text `texto` of the row), in the statement's order. Chooses no entry.
void llenar(Combo& lista, std::initializer_list<Entrada> fijas, const QString& sql,
            const TextoFila& texto = columnaRecortada("nombre"));
void llenar(Lista& lista, std::initializer_list<Entrada> fijas, const QString& sql,
            const TextoFila& texto = columnaRecortada("nombre"));
// Chooses the first entry from `desde` on whose item data is `dato`, else entry `porOmision`.
void elegirDato(Combo& lista, int dato, int porOmision, int desde);
// The first entry of a check list is the current one and the only one ticked.
void marcarSoloPrimera(Lista& lista);

void llenarFijas(Combo& lista, const QStringList& textos);
QStringList numeros(int desde, int hasta, int digitos = 0);
const QStringList& meses(); // "Enero" .. "Diciembre"
// "<Todas las Sucursales>", "<Sucursal Sin Identificar>", "Sucursal 1" .. "Sucursal 10"
QStringList sucursalesConSinIdentificar();
QStringList sucursales(const QString& todas); // `todas`, "Sucursal 1" .. "Sucursal 10"

// Professionals (`tipo` 0) as the orders and sessions lists show them: the name and, when stored,
// "  -  (Matrícula: " with the registration number and ")".
void llenarProfesionalesConMatricula(Combo& lista);
// "<Todos los médicos>" and "<Médico Sin Identificar>", then the professionals (`tipo` 0).
void llenarProfesionales(Combo& lista, const QString& todos = QStringLiteral("<Todos los médicos>"),
                         const QString& sinIdentificar = QStringLiteral("<Médico Sin Identificar>"));
// A practice as the filters show it: "(" code ")  " name.
QString textoPractica(const platform::db::Registros& rs);
// Some `sucursal1` .. `sucursal10` equals 1.
QString enAlgunaSucursal();

inline const QString kCoberturasPorPrioridad =
    QStringLiteral("SELECT * FROM [Lista Coberturas] ORDER BY prioridad DESC, nombre");

// Empties the grid down to its header row and lays its columns out from `formato`; the columns of
// `ocultas` get width 0.
void encabezar(Grilla& grilla, const QString& formato, std::initializer_list<int> ocultas = {});
// `texto` padded with spaces to `ancho` characters: the width of a grid column.
QString ancho(const QString& texto, int ancho);
void centrarEncabezado(Grilla& grilla);

// A number of the last row of `Config`; 0 when it does not hold a number.
int numeroConfig(const char* columna);

// Enables the window of that name again when it is loaded.
void habilitar(const QString& ventana);
// The same for a window class.
template <class T> void habilitar() {
    habilitar(QString::fromUtf8(T::nombreVentana));
}

} // namespace core
