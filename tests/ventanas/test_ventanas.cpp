// The work windows of the main window: each loads by its class with its title, as a child of the
// work area, and its fixed lists hold the design's entries. Their controls and procedures are
// members, which the compiler checks where the openers use them.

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
#include "consultations/cie10.h"
#include "consultations/consultapaci.h"
#include "consultations/formularios_consulta.h"
#include "consultations/listaconsultas.h"
#include "consultations/plantillas.h"
#include "core/ventanas.h"
#include "exams/graficas.h"
#include "exams/odontograma.h"
#include "icu/uti.h"
#include "obstetrics/fichaobs.h"
#include "obstetrics/nuevoemba.h"
#include "obstetrics/teremba.h"
#include "patients/elecpaci.h"
#include "patients/listados.h"
#include "platform/controles/lista.h"
#include "reports/estadisticas.h"
#include "reports/estadisticas2.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::controles::Combo;

struct Esperada {
    std::function<core::Ventana&()> cargar;
    const char* nombre;
    const char* titulo;
};

template <class T> Esperada ventana(const char* titulo) {
    return {[]() -> core::Ventana& { return core::ventana<T>(); }, T::nombreVentana, titulo};
}

TEST(VentanasDeTrabajo, CadaVentanaCargaPorSuClaseConSuTituloYNombre) {
    const Esperada esperadas[] = {
        ventana<patients::elecpaci>("Elección del Paciente"),
        ventana<patients::listados>("Listado de Pacientes"),
        ventana<agenda::agendas>("Agenda de Turnos y Agenda Telefónica"),
        ventana<catalogs::graficos>("Recursos Adicionales"),
        ventana<icu::uti>("Unidad de Terapia Intensiva (UTI)"),
        ventana<billing::caja>("Caja"),
        ventana<billing::contable>("Ordenes de los Pacientes"),
        ventana<billing::sesiones>("Sesiones de los Pacientes"),
        ventana<billing::contables>("Pagos de Pacientes y Coberturas Médicas"),
        ventana<billing::saldosfiltro>("Saldo de Pacientes y Coberturas Médicas"),
        ventana<reports::estadisticas>("Reportes"),
        ventana<reports::estadisticas2>("Reportes de Turnos, Ordenes y Sesiones"),
        ventana<budgets::presupuestoslista>("Presupuestos"),
        ventana<config::configuracion>("Configuración del Sistema"),
        ventana<catalogs::mantenimiento>("Mantenimiento del Sistema"),
        ventana<agenda::agendahorarios>("Plantillas de Horarios"),
        ventana<obstetrics::fichaobs>("Ficha Obstétrica"),
        ventana<obstetrics::nuevoemba>("Nuevo Embarazo"),
        ventana<obstetrics::teremba>("Datos del Parto y del Recien Nacido"),
        ventana<exams::graficas>("Gráficas"),
        ventana<exams::odontograma>("Odontograma"),
        ventana<consultations::listaconsultas>("Consultas"),
        ventana<consultations::consultapaci>("Consulta"),
        {[]() -> core::Ventana& { return consultations::ventanascie10(0); }, "cie101",
         "Clasificación Internacional de Enfermedades - Décima Revisión (CIE-10)"},
        ventana<consultations::plantillas>(
            "Plantillas de los Sistemas, Exámenes de la Consulta y la Historia Clínica"),
    };
    for (const Esperada& esperada : esperadas) {
        SCOPED_TRACE(esperada.nombre);
        core::Ventana& v = esperada.cargar();
        EXPECT_EQ(v.nombre(), QString::fromUtf8(esperada.nombre));
        EXPECT_EQ(v.widget().windowTitle(), QString::fromUtf8(esperada.titulo));
        EXPECT_TRUE(v.esHija());
        v.descargar();
    }
}

TEST(VentanasDeTrabajo, LosFormulariosDeLaConsultaCarganPorSuFila) {
    for (const consultations::FilaFormulario& fila : consultations::kFormularios) {
        SCOPED_TRACE(fila.nombre);
        consultations::FormularioRevision& v = fila.ventana();
        EXPECT_EQ(v.nombre(), QString::fromUtf8(fila.nombre));
        EXPECT_EQ(&v.fila(), &fila);
        EXPECT_EQ(&consultations::formularioDeTipo(fila.tipo), &fila);
        EXPECT_EQ(v.windowTitle(), (fila.examen ? QStringLiteral("Examen del Paciente - ")
                                                : QStringLiteral("Revisión por Aparatos y Sistemas - ")) +
                                       QString::fromUtf8(fila.boton));
        EXPECT_TRUE(v.esHija());
        v.descargar();
    }
}

struct ListaFija {
    std::string nombre;
    std::function<const Combo&()> combo;
    int cantidad;
    const char* primera;
    const char* ultima;
};

template <class T>
ListaFija lista(Combo* T::*combo, const char* nombre, int cantidad, const char* primera, const char* ultima) {
    return {std::string(T::nombreVentana) + "." + nombre,
            [combo]() -> const Combo& { return *(core::ventana<T>().*combo); }, cantidad, primera, ultima};
}

TEST(VentanasDeTrabajo, ListasFijasDelDiseno) {
    const ListaFija casos[] = {
        lista(&patients::elecpaci::sexo, "sexo", 3, "<Ambos>", "Hombre"),
        lista(&patients::listados::comboconsul, "comboconsul", 13, "", "Diciembre"),
        lista(&patients::listados::diacumple, "diacumple", 32, "", "31"),
        lista(&patients::listados::listacopia, "listacopia", 6, "Sólo los Teléfonos Celulares Seleccionados",
              "Todos los Email de la Lista Actual"),
        lista(&agenda::agendas::sucursal, "sucursal", 11, "<Todas>", "Sucursal 10"),
        lista(&agenda::agendas::fechames, "fechames", 12, "Enero", "Diciembre"),
        lista(&billing::caja::lissucursal, "lissucursal", 12, "<Todas>", "Sucursal 10"),
        lista<billing::contable>(&billing::contable::lissucursal, "lissucursal", 12, "<Todas las Sucursales>",
                                 "Sucursal 10"),
        lista<billing::sesiones>(&billing::sesiones::lissucursal, "lissucursal", 12, "<Todas las Sucursales>",
                                 "Sucursal 10"),
        lista(&billing::contables::lissucursal, "lissucursal", 12, "<Todas las Sucursales>", "Sucursal 10"),
        lista(&reports::estadisticas::horahasta, "horahasta", 24, "00", "23"),
        lista(&reports::estadisticas::minuhasta, "minuhasta", 60, "00", "59"),
        lista(&reports::estadisticas::embarazo, "embarazo", 3, "No importa", "No"),
        lista(&reports::estadisticas2::sucursal, "sucursal", 11, "<Todas>", "Sucursal 10"),
        lista(&exams::odontograma::verodo, "verodo", 2, "Inicial", "Actual"),
    };
    for (const ListaFija& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Combo& combo = caso.combo();
        ASSERT_EQ(combo.cantidad(), caso.cantidad);
        EXPECT_EQ(combo.texto(0), QString::fromUtf8(caso.primera));
        EXPECT_EQ(combo.texto(caso.cantidad - 1), QString::fromUtf8(caso.ultima));
        EXPECT_EQ(combo.indice(), -1); // the opener chooses
    }
    core::descargarVentanas<patients::elecpaci, patients::listados, agenda::agendas, billing::caja,
                            billing::contable, billing::sesiones, billing::contables, reports::estadisticas,
                            reports::estadisticas2, exams::odontograma>();
}

} // namespace
