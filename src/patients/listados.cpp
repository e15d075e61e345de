#include "patients/listados.h"

#include "core/config_consultas.h"
#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "patients/filtros_pacientes.h"

namespace patients {

using core::ancho;
using core::centrarEncabezado;
using core::encabezar;
using core::llenarFijas;
using core::meses;
using core::numeroConfig;
using core::numeros;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

namespace {

using Orden = Grilla::Orden;

// The sort key column and order of each clicked column; -1: the rows stay as they are.
struct Clave {
    int columna;
    Orden orden;
};

Clave claveDeOrden(int columna) {
    switch (columna) {
    case 1:
    case 2:
    case 5:
        return {columna, Orden::NumeroAscendente};
    case 4:
        return {16, Orden::NumeroDescendente};
    case 12:
        return {17, Orden::NumeroDescendente};
    case 14:
        return {18, Orden::NumeroDescendente};
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 13:
    case 15:
        return {columna, Orden::TextoSinMayusculasAscendente};
    default:
        return {-1, Orden::NumeroAscendente};
    }
}

} // namespace

listados::listados()
    : VentanaTrabajo(QStringLiteral("Listado de Pacientes")), sexo(nuevo<Combo>(QStringLiteral("sexo"))),
      comboconsul(nuevo<Combo>(QStringLiteral("comboconsul"))),
      consulyear(nuevo<QLineEdit>(QStringLiteral("consulyear"))),
      diacumple(nuevo<Combo>(QStringLiteral("diacumple"))),
      combocumple(nuevo<Combo>(QStringLiteral("combocumple"))), edad1(nuevo<Combo>(QStringLiteral("edad1"))),
      edad2(nuevo<Combo>(QStringLiteral("edad2"))), coberfiltro(nuevo<Combo>(QStringLiteral("coberfiltro"))),
      ciudad(nuevo<Combo>(QStringLiteral("ciudad"))), lista(nuevo<Grilla>(QStringLiteral("lista"))),
      listacopia(nuevo<Combo>(QStringLiteral("listacopia"))) {
    llenarFijas(*sexo, {QStringLiteral("<Ambos>"), QStringLiteral("Mujer"), QStringLiteral("Hombre")});
    llenarFijas(*comboconsul, QStringList{QString()} + meses());
    llenarFijas(*combocumple, QStringList{QString()} + meses());
    llenarFijas(*diacumple, QStringList{QString()} + numeros(1, 31));
    consulyear->setMaxLength(4);
    llenarFijas(*listacopia, {QStringLiteral("Sólo los Teléfonos Celulares Seleccionados"),
                              QStringLiteral("Todos los Teléfonos Celulares de la Lista Actual"),
                              QStringLiteral("Sólo los Teléfonos Fijos Seleccionados"),
                              QStringLiteral("Todos los Teléfonos Fijos de la Lista Actual"),
                              QStringLiteral("Sólo los Email Seleccionados"),
                              QStringLiteral("Todos los Email de la Lista Actual")});
    for (Combo* filtro : {sexo, ciudad, coberfiltro, edad1, edad2, diacumple, combocumple, comboconsul})
        core::manejar(filtro, &Combo::clic, this, [this] { filtro_Click(); });
    connect(comboconsul, &Combo::clic, this, [this] { consulyear->setEnabled(comboconsul->indice() > 0); });
}

void listados::listarlistado() {
    const bool historia = numeroConfig("nuidhc") != 0;
    const QString formato = QStringList{QString(),
                                        ">" + core::tituloid() + QString(7, u' '),
                                        ">" + ancho(QStringLiteral("Nº H.C."), 11),
                                        "<" + ancho(QStringLiteral("Apellido y Nombres"), 33),
                                        "^" + ancho(QStringLiteral("Fec. Nac."), 14),
                                        "^" + ancho(QStringLiteral("Edad"), 5),
                                        ">" + ancho(QStringLiteral("DNI"), 18),
                                        "<" + ancho(QStringLiteral("Dirección"), 31),
                                        ">" + ancho(QStringLiteral("Tel. Particular"), 21),
                                        ">" + ancho(QStringLiteral("Tel. Celular"), 26),
                                        "<" + ancho(QStringLiteral("Cob. Med."), 26),
                                        ">" + ancho(QStringLiteral("Nº Afiliado"), 26),
                                        "^" + ancho(QStringLiteral("Ultima Cons."), 13),
                                        "^" + ancho(QStringLiteral("Emb."), 5),
                                        "^" + ancho(QStringLiteral("FPP / Eco"), 12),
                                        "<" + ancho(QStringLiteral("E-mail"), 70),
                                        QString(),
                                        QString(),
                                        QString(),
                                        QString(),
                                        QString()}
                                .join(u'|');
    encabezar(*lista, formato, {0, historia ? 1 : 2, 16, 17, 18, 19, 20});
    centrarEncabezado(*lista);
}

void listados::listarlistaslistado(std::int16_t tipolista) {
    llenarFiltroPacientes(tipolista, *coberfiltro, *ciudad);
}

void listados::ordenarlistado() {
    if (lista->filas() < 2) return;
    const Clave clave = claveDeOrden(patients::listados::columnaordenlistado);
    if (clave.columna >= 0 && clave.columna < lista->columnas()) lista->ordenar(clave.columna, clave.orden);
    lista->asignarFilaSuperior(1);
    lista->asignarFila(1);
    lista->asignarColumna(0);
    lista->asignarFilaSel(1);
    lista->asignarColumnaSel(lista->columnas() - 1);
}

void listados::filtro_Click() {
    if (patients::listados::listadolisto == 1 && core::verificarbase()) {
        listarlistado();
        ordenarlistado();
    }
}

} // namespace patients
