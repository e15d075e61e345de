// Clearing the record window down to a pregnancy with nothing recorded.

#include "core/ventana_trabajo.h"
#include "obstetrics/fichaobs.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace obstetrics {

using platform::controles::Combo;
using platform::controles::Grilla;

namespace {

constexpr int kUltimaColumnaMaterno = 17;
constexpr int kUltimaColumnaFeto = 18;

// The maternal-control grid: header, alignment mark and width in characters of each column.
QString formatoMaterno() {
    struct Columna {
        const char* encabezado;
        int ancho;
    };
    static const Columna columnas[] = {
        {"", 0},
        {"Fecha", 10},
        {"E.G.", 13},
        {"Alt. Uterina", 15},
        {"Peso Actual", 14},
        {"Peso Ganado", 14},
        {"Latidos Fet.", 13},
        {"P.A. Sist.", 14},
        {"P.A. Diast.", 15},
        {">Frec. Resp. (rpm)", 19},
        {">Pulso (lpm)", 14},
        {">Temp. (Cº)", 13},
        {"^Mov. Fetales", 15},
        {"^Edema MMII", 13},
        {"Din. Uterina", 18},
        {"<Prurito", 43},
        {"<Observaciones", 93},
        {"", 0},
    };
    QStringList encabezados;
    for (const Columna& c : columnas) {
        const QString texto = QString::fromUtf8(c.encabezado);
        // The alignment mark does not count in the width.
        const bool marca = !texto.isEmpty() && QStringLiteral("<>^").contains(texto.front());
        encabezados << core::ancho(texto, c.ancho + (marca ? 1 : 0));
    }
    return encabezados.join(u'|');
}

const QString kFormatoFeto = QStringLiteral(
    "|Fecha     |E.G.         |D.B.P.   |Circ.Cefálica|Diám. Tórax|Abdomen |Circ. Abd.|Long. Femur|Peso "
    "     |Talla      |C.R.L.    |F.C. Feto|Present.      |Placenta     |Líquido      |<Hecho por      "
    "              |<Observaciones                                                            |");

} // namespace

void fichaobs::limpiar() {
    estaemba->clear();
    elegir(*embarcanti, 0);
    fumfg->setText(QStringLiteral("F.U.M.:"));
    fppft->setText(QStringLiteral("F.P.P. (según F.U.M.):"));
    for (const Campo& campo : campos_)
        if (std::get_if<Combo*>(&campo.control) == nullptr || std::get<Combo*>(campo.control) != embarcanti)
            limpiarCampo(campo);
    fppfum->clear();
    edadgesta->clear();

    frame11->show();
    frame12->hide();
    frame21->show();
    frame22->hide();
    encabezarGrillas();

    lisfeto->limpiar();
    lisfeto->agregar(QStringLiteral("1"));
    elegir(*lisfeto, 0);
}

void fichaobs::encabezarGrillas() {
    limpiarGrilla(*listam, formatoMaterno(), kUltimaColumnaMaterno);
    for (QPushButton* b : {modificarm, eliminarm, imprimirm})
        b->setEnabled(false);
    limpiarGrilla(*listaf, kFormatoFeto, kUltimaColumnaFeto);
    for (QPushButton* b : {modificarf, eliminarf, imprimirf})
        b->setEnabled(false);
}

void fichaobs::limpiarCampo(const Campo& campo) {
    switch (campo.clase) {
    case Clase::Opcion:
    case Clase::OpcionNumerica:
        elegirOpcion(*std::get<Opciones*>(campo.control), 0);
        break;
    case Clase::Casilla:
        std::get<QCheckBox*>(campo.control)->setChecked(false);
        break;
    case Clase::Texto:
    case Clase::Numero:
    case Clase::Fecha:
        ponerTexto(*std::get<QLineEdit*>(campo.control), {});
        break;
    case Clase::TextoLibre:
    case Clase::TextoRecortado:
        std::get<QPlainTextEdit*>(campo.control)->clear();
        break;
    case Clase::Lista:
    case Clase::ListaDesdeUno:
        elegir(*std::get<Combo*>(campo.control), 0);
        break;
    }
}

void fichaobs::limpiarGrilla(Grilla& grilla, const QString& formato, int ultimaColumna) {
    core::encabezar(grilla, formato, {0, ultimaColumna});
    for (int c = 0; c < ultimaColumna; ++c)
        grilla.asignarAlineacionCelda(0, c, platform::controles::Alineacion::Centro);
    grilla.asignarFila(0);
    grilla.asignarColumna(0);
    grilla.asignarFilaSel(0);
    grilla.asignarColumnaSel(0);
}

} // namespace obstetrics
