// The ICD-10 window on a generated 15,000-entry catalogue: its load, the expansion of every root and
// a search stepped through 200 matches, against reading `CIE10` alone through the database layer
// (the load's statement, every row walked). On the embedded file and, with the test server
// (ORBELIA_PG_HOST and the other ORBELIA_PG_* variables), on PostgreSQL.
// Goal: the window's work within 3 times the read alone.
#include "consultations/cie10.h"
#include "core/globales.h"
#include "dos_motores.h"
#include "platform/controles/arbol.h"
#include "platform/db/registros.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

using platform::db::Valor;

constexpr int kRaices = 22;
constexpr int kGrupos = 10;      // per root
constexpr int kCategorias = 10;  // per group
constexpr int kEntradas = 15000; // the rest are subdivisions, spread over the categories
constexpr int kPasos = 200;

// 22 chapters, 220 groups, 2,200 categories and their subdivisions, every subdivision's
// description holding "variante".
void llenarCatalogo() {
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [CIE10]"));
    core::conexion.iniciarTransaccion();
    int id = 0;
    const auto agregar = [&id](const QString& codigo, const QString& descripcion, const QString& nivel) {
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO [CIE10] (id, iddiagnostico, diagnostico, nivel) VALUES (?, ?, ?, ?)"),
            {++id, codigo, descripcion, nivel});
    };
    std::vector<QString> categorias;
    for (int r = 0; r < kRaices; ++r) {
        const QString raiz = QStringLiteral("C%1").arg(r, 2, 10, QChar(u'0'));
        agregar(raiz, QStringLiteral("Capítulo %1").arg(r + 1), QStringLiteral("*0"));
        for (int g = 0; g < kGrupos; ++g) {
            const QString grupo = raiz + QStringLiteral("-G%1").arg(g);
            agregar(grupo, QStringLiteral("Grupo %1 del capítulo %2").arg(g).arg(r + 1), raiz);
            for (int c = 0; c < kCategorias; ++c) {
                const QString categoria =
                    QStringLiteral("%1%2").arg(QChar(u'A' + r)).arg(g * 10 + c, 2, 10, QChar(u'0'));
                agregar(categoria, QStringLiteral("Categoría ") + categoria, grupo);
                categorias.push_back(categoria);
            }
        }
    }
    for (int s = 0; id < kEntradas; ++s) {
        const QString& categoria = categorias[std::size_t(s) % categorias.size()];
        const int numero = s / int(categorias.size());
        agregar(categoria + u'.' + QString::number(numero),
                QStringLiteral("Subdivisión %1, variante %2").arg(numero).arg(categoria), categoria);
    }
    core::conexion.confirmarTransaccion();
}

class abridorbench : public QWidget, public core::Ventana {
public:
    static constexpr char nombreVentana[] = "abridorbench";
};

// The load, every root opened, then "Buscar" until the 200th match is shown.
int ventana() {
    consultations::cie10& v = consultations::abrircie10(core::ventana<abridorbench>(), 29);
    for (int i = 0; i < v.tree->topLevelItemCount(); ++i)
        v.tree->topLevelItem(i)->setExpanded(true);
    v.texbus->setText(QStringLiteral("variante"));
    for (int paso = 0; paso < kPasos; ++paso)
        v.buscar->click();
    const int nodos = v.tree->cantidad();
    v.descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return nodos;
}

int lectura() {
    return leerFilas(QStringLiteral("SELECT * FROM [CIE10] ORDER BY nivel,iddiagnostico,diagnostico"),
                     {"iddiagnostico", "diagnostico", "nivel"}, {"id"});
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DosMotores comparacion{llenarCatalogo, ventana, lectura};
    comparacion.registrar();
    correr(argc, argv, [] {});
    comparacion.informar("window", "read alone", 3);
    return 0;
}
