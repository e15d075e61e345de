// The all-agendas window over the day view's benchmark database: the listing of a branch of 80
// professionals against the 80 day statements of its columns run alone.
// Goal: the listing within 3 times the 80 statements.
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "base_agenda.h"
#include "core/ventanas.h"
#include "medicion.h"
#include "platform/memoria.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kSucursal = 2;
constexpr int kColumnasSucursal = 80;

std::vector<std::int32_t>& profesionales() {
    static std::vector<std::int32_t> ids;
    return ids;
}

agenda::agendastodas& ventana() {
    programa();
    static bool preparada = false;
    auto& t = core::ventana<agenda::agendastodas>();
    if (!preparada) {
        preparada = true;
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT id FROM [Lista Doctores] ORDER BY NomDoc"));
        for (int i = 0; i < kColumnasSucursal && !rs.fin(); ++i, rs.moverSiguiente()) {
            const auto id = static_cast<std::int32_t>(rs.valor("id").aEntero());
            profesionales().push_back(id);
            core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET sucursal2 = 1 WHERE id = ?"),
                                    {id});
        }
        core::ventana<agenda::agendas>().ordenarnom->setChecked(true);
        core::agendastodaslista = 0;
        t.diafecha->setText(kDia.toString(QStringLiteral("dd/MM/yyyy")));
        core::agendastodaslista = 1;
        t.sucursal->asignarIndice(kSucursal);
    }
    return t;
}

Tiempo tiempoListado, tiempoConsultas;

void BM_ListarAgendas(benchmark::State& estado) {
    auto& t = ventana();
    medir(estado, tiempoListado, [&] { t.listaragendas(); });
    estado.counters["columnas"] = t.anchoagendas / agenda::agendastodas::kAnchoColumna;
}

void BM_ConsultasDelDia(benchmark::State& estado) {
    ventana();
    medir(estado, tiempoConsultas, [&] {
        int filas = 0;
        for (const std::int32_t id : profesionales()) {
            platform::db::Registros rs(core::conexion, agenda::consultaColumnaTodas(kDia, id));
            filas += rs.cantidad();
        }
        return filas;
    });
}

BENCHMARK(BM_ListarAgendas)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ConsultasDelDia)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    platform::ajustarMemoria();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    correr(argc, argv, programa);
    if (tiempoConsultas.promedio() > 0)
        std::printf("listaragendas / 80 consultas del día: %.2f (meta: 3 o menos)\n",
                    tiempoListado.promedio() / tiempoConsultas.promedio());
    core::descargarVentanas<agenda::agendastodas, agenda::agendas>();
    core::conexion.cerrar();
    return 0;
}
