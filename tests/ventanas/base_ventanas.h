#pragma once

// A database on the test's engine with the lists the work windows fill, `core::conexion` on it,
// a program folder whose `ruta.dat` makes `verificarbase` pass.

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
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/motor.h"
#include "platform/db/registros.h"
#include "reports/estadisticas.h"
#include "reports/estadisticas2.h"
#include "support/entorno_arranque.h"
#include "users/medicos.h"

#include <QFileInfo>
#include <map>

namespace prueba {

using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;
using platform::db::TipoColumna;
using platform::db::Valor;
using Fila = std::map<QString, Valor>;

// Text and item data of every entry, and which entry is chosen.
struct Contenido {
    std::vector<std::pair<QString, int>> entradas;
    int elegida = -1;
    bool operator==(const Contenido&) const = default;
};

template <class L> Contenido contenido(const L& lista) {
    Contenido c;
    for (int i = 0; i < lista.cantidad(); ++i)
        c.entradas.emplace_back(lista.texto(i), lista.datoItem(i));
    c.elegida = lista.indice();
    return c;
}

inline std::ostream& operator<<(std::ostream& os, const Contenido& c) {
    for (const auto& [texto, dato] : c.entradas)
        os << "[" << texto.toStdString() << " " << dato << "]";
    return os << " elegida " << c.elegida;
}

class ConListas : public PruebaCore {
protected:
    void SetUp() override {
        PruebaCore::SetUp();
        crearTablas();
        if (esJet()) {
            const QString archivo =
                platform::db::ParametrosConexion(base().parametros()).valor(QStringLiteral("Data Source"));
            core::escribirruta([&archivo](core::RegistroRuta& r) {
                r.pccliente = -1;
                r.rutabasered = QFileInfo(archivo).absolutePath();
            });
        } else {
            core::escribirruta([](core::RegistroRuta& r) { r.sqlserveron = -1; });
        }
        core::leerred();
    }
    void TearDown() override {
        core::descargarVentanas<patients::elecpaci, patients::listados, agenda::agendas, catalogs::graficos,
                                icu::uti, billing::caja, billing::contable, billing::sesiones,
                                billing::contables, billing::saldosfiltro, reports::estadisticas,
                                reports::estadisticas2, budgets::presupuestoslista, config::configuracion,
                                catalogs::mantenimiento, agenda::agendahorarios, users::medicos>();
        patients::elecpaci::modoelecpaci = patients::elecpaci::elecpacilisto =
            patients::listados::listadolisto = agenda::agendas::agendalista = 0;
        billing::caja::cajalista = billing::contables::contablescargando =
            reports::estadisticas2::cargandoestadisticas = 0;
        PruebaCore::TearDown();
    }

    int agregar(const char* tabla, const Fila& fila) {
        platform::db::Registros rs(cn(), QStringLiteral("SELECT * FROM [%1] WHERE 1 = 0").arg(tabla));
        rs.agregarNuevo();
        for (const auto& [nombre, valor] : fila)
            rs.asignar(nombre, valor);
        rs.actualizar();
        return rs.tieneCampo(QStringLiteral("id")) ? static_cast<int>(rs.valor("id").aEntero()) : 0;
    }

    template <class T> static T& ventana() { return core::ventana<T>(); }

private:
    void crearTablas() {
        using prueba::columna;
        std::vector<platform::db::DefinicionColumna> doctores = {
            clave(),
            columna("NomDoc", TipoColumna::VarWChar, 50),
            columna("Especialidad", TipoColumna::VarWChar, 100),
            columna("Matricula", TipoColumna::VarWChar, 20),
            columna("Prioridad", TipoColumna::SmallInt),
            columna("tipo", TipoColumna::SmallInt),
            columna("medisecre", TipoColumna::Integer)};
        for (int i = 1; i <= 10; ++i)
            doctores.push_back(
                columna(QStringLiteral("sucursal%1").arg(i).toUtf8().constData(), TipoColumna::SmallInt));
        cn().catalogo().crearTabla({QStringLiteral("Lista Doctores"), doctores, {}});
        for (const char* tabla : {"Lista Coberturas", "Lista Ciudad", "Lista Derivadores"})
            crearTabla(cn(), tabla,
                       {clave(), columna("nombre", TipoColumna::VarWChar, 50),
                        columna("prioridad", TipoColumna::SmallInt)});
        crearTabla(cn(), "Lista Nomenclador",
                   {clave(), columna("codigo", TipoColumna::VarWChar, 15),
                    columna("nombre", TipoColumna::VarWChar, 150)});
        crearTabla(cn(), "Lista Motivos Consulta",
                   {clave(), columna("Motivo", TipoColumna::VarWChar, 250),
                    columna("prioridad", TipoColumna::SmallInt)});
        crearTabla(cn(), "Recursos Categoria", {clave(), columna("nombre", TipoColumna::VarWChar, 100)});
        crearTabla(cn(), "Agenda Turnos No Se Atiende",
                   {clave(), columna("dia", TipoColumna::SmallInt), columna("mes", TipoColumna::SmallInt),
                    columna("anio", TipoColumna::SmallInt), columna("iddoctor", TipoColumna::Integer)});
        crearTabla(cn(), "Agenda Turnos Horarios",
                   {clave(), columna("iddoctor", TipoColumna::Integer),
                    columna("fechadesde", TipoColumna::Date), columna("fechahasta", TipoColumna::Date),
                    columna("cantidadsobreturnos", TipoColumna::SmallInt),
                    columna("cantidadsobreturnoshora", TipoColumna::SmallInt)});
        crearTabla(cn(), "Config",
                   {columna("reemplazoid", TipoColumna::VarWChar, 25),
                    columna("nuidhc", TipoColumna::SmallInt), columna("pagocaja", TipoColumna::SmallInt),
                    columna("primerdiaagendaturnos", TipoColumna::SmallInt)});
        crearTabla(cn(), "CIE10", {columna("id", TipoColumna::Integer)});
        agregar("CIE10", {{"id", 2}});
        agregar("Config", {{"nuidhc", 0}});
    }
};

} // namespace prueba
