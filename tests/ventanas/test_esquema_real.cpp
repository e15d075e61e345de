#include "agenda/agendahorarios.h"
#include "agenda/agendas.h"
#include "billing/caja.h"
#include "billing/contable.h"
#include "billing/contables.h"
#include "billing/saldosfiltro.h"
#include "billing/sesiones.h"
#include "budgets/presupuestoslista.h"
#include "catalogs/graficos.h"
#include "catalogs/mantenimiento.h"
#include "config/configuracion.h"
#include "core/globales.h"
#include "core/ventanas.h"
#include "icu/uti.h"
#include "patients/elecpaci.h"
#include "patients/listados.h"
#include "platform/controles/lista.h"
#include "reports/estadisticas.h"
#include "reports/estadisticas2.h"
#include "support/programa_actualizado.h"

#include <QLabel>
#include <functional>
#include <string>
#include <vector>

namespace {

class EsquemaReal : public prueba::ProgramaActualizado {};

struct Llamada {
    std::string nombre;
    std::function<void()> correr;
};

// Runs the procedures of one window, loaded, and unloads it.
template <class T, class... P> void agregar(std::vector<Llamada>& llamadas, P... procedimientos) {
    (llamadas.push_back(
         {std::string(T::nombreVentana), [procedimientos] { (core::ventana<T>().*procedimientos)(); }}),
     ...);
    llamadas.push_back({std::string(T::nombreVentana) + " unload", [] { core::ventana<T>().descargar(); }});
}

// Every statement of the work windows runs on the real schema: each procedure without arguments (and
// both patient filter lists) works on the upgraded template, and none has anything to report.
TEST_F(EsquemaReal, CadaProcedimientoCorreSobreLaBaseActualizada) {
    using namespace billing;
    std::vector<Llamada> llamadas;
    agregar<patients::elecpaci>(llamadas, &patients::elecpaci::abrir);
    agregar<patients::listados>(llamadas, &patients::listados::listarlistado,
                                &patients::listados::ordenarlistado);
    agregar<catalogs::graficos>(llamadas, &catalogs::graficos::listarcategorias);
    agregar<icu::uti>(llamadas, &icu::uti::listarcamas);
    agregar<caja>(llamadas, &caja::listarcaja, &caja::listarcobercaja, &caja::listardoctorescaja,
                  &caja::listarusuarioscaja);
    agregar<contable>(llamadas, &contable::listar, &contable::listarcoberesta,
                      &contable::listarlisderivadores, &contable::listarlisdocto, &contable::listarlisdocto2,
                      &contable::listarpracticas);
    agregar<sesiones>(llamadas, &sesiones::listar, &sesiones::listarcoberesta, &sesiones::listarlisdocto,
                      &sesiones::listarpracticas);
    agregar<contables>(llamadas, &contables::listarcobercontab, &contables::listarlisdocto1,
                       &contables::listarlisdocto2, &contables::listarlisdocto2p,
                       &contables::listarpagosobrasocialsql, &contables::listarpagosrecibidossql);
    agregar<saldosfiltro>(llamadas, &saldosfiltro::listarcoberesta, &saldosfiltro::listarlisdocto);
    agregar<reports::estadisticas>(llamadas, &reports::estadisticas::listardoctorestadisticas);
    agregar<reports::estadisticas2>(llamadas, &reports::estadisticas2::listarciudadesreporte,
                                    &reports::estadisticas2::listarcoberturasestadisticas2,
                                    &reports::estadisticas2::listardoctorestadisticas2,
                                    &reports::estadisticas2::listarmotivosturnos);
    agregar<budgets::presupuestoslista>(llamadas, &budgets::presupuestoslista::listar);
    // The users window the configuration opens belongs to another subsystem.
    agregar<config::configuracion>(llamadas, &config::configuracion::listargeneral);
    agregar<catalogs::mantenimiento>(llamadas);
    agregar<agenda::agendahorarios>(llamadas, &agenda::agendahorarios::lishorarios,
                                    &agenda::agendahorarios::lisferiados);
    // The calendar reads the week's first day.
    llamadas.push_back({"agendas calendario", [] {
                            auto& agendas = core::ventana<agenda::agendas>();
                            agendas.fechaanio->setText(QStringLiteral("2026"));
                            agendas.fechames->asignarIndice(0);
                        }});
    agregar<agenda::agendas>(llamadas, &agenda::agendas::listardoctoresturno, &agenda::agendas::listarturnos,
                             &agenda::agendas::establecerdias);
    int procedimientos = 0;
    for (const Llamada& llamada : llamadas) {
        SCOPED_TRACE(llamada.nombre);
        EXPECT_NO_THROW(llamada.correr());
        if (llamada.nombre.find(' ') == std::string::npos) ++procedimientos;
    }
    EXPECT_EQ(procedimientos, 39); // every procedure without arguments but the users window's opening
    for (std::int16_t tipo : {1, 9}) {
        EXPECT_NO_THROW(core::ventana<patients::elecpaci>().listarlistaselec(tipo));
        EXPECT_NO_THROW(core::ventana<patients::listados>().listarlistaslistado(tipo));
    }
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
    core::descargarVentanas<patients::elecpaci, patients::listados>();
}

} // namespace
