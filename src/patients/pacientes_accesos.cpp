#include "patients/pacientes.h"

#include "core/ajustes.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "patients/accesosdirectos.h"
#include "patients/catalogoaccesos.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QPushButton>
#include <map>
#include <string_view>

namespace patients {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

constexpr int kCodigoPresupuestos = 22;

// The single module buttons of the catalogue and their handlers; the array buttons go by index.
struct Modulo {
    QPushButton* pacientes::*boton;
    void (pacientes::*manejador)();
};

const std::map<std::string_view, Modulo>& modulos() {
    static const std::map<std::string_view, Modulo> kModulos{
        {"botconsul", {&pacientes::botconsul, &pacientes::botconsul_Click}},
        {"botante", {&pacientes::botante, &pacientes::botante_Click}},
        {"signosvitales", {&pacientes::signosvitales, &pacientes::signosvitales_Click}},
        {"estucomple", {&pacientes::estucomple, &pacientes::estucomple_Click}},
        {"vacun", {&pacientes::vacun, &pacientes::vacun_Click}},
        {"botcirugias", {&pacientes::botcirugias, &pacientes::botcirugias_Click}},
        {"bothc", {&pacientes::bothc, &pacientes::bothc_Click}},
        {"percentilo", {&pacientes::percentilo, &pacientes::percentilo_Click}},
        {"alim", {&pacientes::alim, &pacientes::alim_Click}},
        {"paut", {&pacientes::paut, &pacientes::paut_Click}},
        {"biomicro", {&pacientes::biomicro, &pacientes::biomicro_Click}},
        {"fondo", {&pacientes::fondo, &pacientes::fondo_Click}},
        {"nervio", {&pacientes::nervio, &pacientes::nervio_Click}},
        {"antecedentesgine", {&pacientes::antecedentesgine, &pacientes::antecedentesgine_Click}},
        {"esquecolpos", {&pacientes::esquecolpos, &pacientes::esquecolpos_Click}},
        {"levulva", {&pacientes::levulva, &pacientes::levulva_Click}},
        {"ultrasoni", {&pacientes::ultrasoni, &pacientes::ultrasoni_Click}},
        {"verhistorialpap", {&pacientes::verhistorialpap, &pacientes::verhistorialpap_Click}},
        {"botonodonto", {&pacientes::botonodonto, &pacientes::botonodonto_Click}},
        {"botonpresu", {&pacientes::botonpresu, &pacientes::botonpresu_Click}},
    };
    return kModulos;
}

bool esSistemas(const AccesoDirecto& acceso) {
    return std::string_view(acceso.boton) == "sistemas";
}

QString columnaAcceso(int indice) {
    return QStringLiteral("accesodirecto%1").arg(indice, 2, 10, QLatin1Char('0'));
}

// A stored code: a number as a 16-bit integer, anything else 0.
int codigoDe(const platform::db::Valor& valor) {
    return valor.esNumero() ? static_cast<std::int16_t>(valor.aEntero()) : 0;
}

// A user who may see only the general part of the record.
bool accesoparcial() {
    const Registros rs = core::leerusuarioactivo();
    if (rs.fin()) return false;
    const platform::db::Valor& parcial = rs.valor("accesoparcialpaciente");
    return !parcial.esNulo() && parcial.esNumero() && parcial.aEntero() == core::valorverdadero;
}

} // namespace

QPushButton* pacientes::botonacceso(int codigo) {
    if (!codigovalido(codigo)) return nullptr;
    const AccesoDirecto& acceso = catalogoaccesos().at(static_cast<std::size_t>(codigo));
    const auto indice = static_cast<std::size_t>(acceso.indice);
    if (acceso.indice >= 0) return esSistemas(acceso) ? sistemas.at(indice) : examenes.at(indice);
    return this->*modulos().at(acceso.boton).boton;
}

void pacientes::vestirmodulos() {
    for (int codigo = 1; codigo < kCodigosAcceso; ++codigo) {
        QPushButton& boton = *botonacceso(codigo);
        boton.setToolTip(QString::fromUtf8(catalogoaccesos().at(static_cast<std::size_t>(codigo)).ayuda));
        ponerimagen(boton, codigo);
    }
}

void pacientes::cargaraccesosdirectos() {
    Registros rs = core::leerusuarioactivo();
    if (rs.fin()) return;
    for (int i = 1; i <= 10; ++i) {
        const int codigo = codigoDe(rs.valor(columnaAcceso(i)));
        QPushButton& boton = *predefinido.at(static_cast<std::size_t>(i));
        boton.setProperty("Tag", QString::number(codigo));
        if (codigo == 0)
            vaciarboton(boton);
        else if (codigovalido(codigo))
            copiarboton(*botonacceso(codigo), boton);
    }
    rs.cerrar();
}

void pacientes::predefinido_Click(int Index) {
    const int codigo = predefinido.at(static_cast<std::size_t>(Index))->property("Tag").toString().toInt();
    if (!codigovalido(codigo)) return;
    if (codigo != kCodigoPresupuestos && accesoparcial()) {
        core::mostrarsinpermiso();
        return;
    }
    const AccesoDirecto& acceso = catalogoaccesos().at(static_cast<std::size_t>(codigo));
    if (acceso.indice < 0)
        (this->*modulos().at(acceso.boton).manejador)();
    else if (esSistemas(acceso))
        sistemas_Click(static_cast<std::int16_t>(acceso.indice));
    else
        examenes_Click(static_cast<std::int16_t>(acceso.indice));
}

void pacientes::configpredefinido_Click() {
    if (core::solopredefinido()) {
        core::mostrarsinpermiso();
        return;
    }
    auto& configuracion = core::ventana<accesosdirectos>();
    core::centrarventana(configuracion);
    try {
        configuracion.cargar();
    } catch (...) {
        // A window that could not load its choices is not left half-open.
        configuracion.descargar();
        throw;
    }
    core::mostrarDeshabilitando(*this, configuracion);
}

} // namespace patients
