// The practice picker's list of a 50,000-practice fee schedule ordered by name, against its
// statement run alone through the database layer (every row walked). On the embedded file and, with
// the test server (ORBELIA_PG_HOST and the other ORBELIA_PG_* variables), on PostgreSQL.
// Goal: the list within 2 times its statement alone.
#include "consultations/elegirprac.h"
#include "core/globales.h"
#include "dos_motores.h"
#include "platform/controles/grilla.h"
#include "platform/db/registros.h"

#include <QApplication>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPracticas = 50000;

void llenarNomenclador() {
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Nomenclador]"));
    core::conexion.iniciarTransaccion();
    for (int i = 1; i <= kPracticas; ++i)
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO [Lista Nomenclador] (codigo, nombre) VALUES (?, ?)"),
            {QStringLiteral("%1").arg(i * 7919 % 1000003, 7, 10, QChar(u'0')),
             QStringLiteral("Práctica %1 de la especialidad %2").arg(i * 31 % kPracticas).arg(i % 40)});
    core::conexion.confirmarTransaccion();
}

int lista() {
    consultations::elegirprac& v = consultations::ventanaselegirprac(1);
    v.ordennombre->setChecked(true);
    v.listar();
    return v.lista->filas();
}

int lectura() {
    return leerFilas(QStringLiteral("SELECT id,codigo,nombre FROM [Lista Nomenclador] ORDER BY nombre"),
                     {"id", "codigo", "nombre"});
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DosMotores comparacion{llenarNomenclador, lista, lectura, [] {
                               consultations::ventanaselegirprac(1).descargar();
                               QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                           }};
    comparacion.registrar();
    correr(argc, argv, [] {});
    comparacion.informar("list", "statement alone", 2);
    return 0;
}
