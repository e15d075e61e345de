#include "patients/pacientes.h"

#include "consultations/consultagine.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "history/antegene.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"

#include <QFormLayout>
#include <QLabel>

namespace patients {

namespace {

using platform::controles::Combo;

struct Lista {
    Combo* pacientes::*combo;
    const char* nombre;
    const char* tabla;
    const char* rotulo;
};

// Kinds 1 to 12, in code order.
constexpr std::array<Lista, 12> kListas{{
    {&pacientes::cobertura, "cobertura", "Lista Coberturas", "Cobertura:"},
    {&pacientes::tipodoc, "tipodoc", "Lista Tipo de documento", "Tipo de documento:"},
    {&pacientes::ocupacion, "ocupacion", "Lista Ocupacion", "Ocupación:"},
    {&pacientes::relacion, "relacion", "Lista Relacion con el paciente", "Relación:"},
    {&pacientes::ocupacionpadre, "ocupacionpadre", "Lista Ocupacion", "Ocupación del padre:"},
    {&pacientes::ocupacionmadre, "ocupacionmadre", "Lista Ocupacion", "Ocupación de la madre:"},
    {&pacientes::estadocivil, "estadocivil", "Lista Estado civil", "Estado civil:"},
    {&pacientes::etnia, "etnia", "Lista Etnia", "Etnia:"},
    {&pacientes::ciudad, "ciudad", "Lista Ciudad", "Ciudad:"},
    {&pacientes::provincia, "provincia", "Lista Provincia", "Provincia:"},
    {&pacientes::pais, "pais", "Lista Pais", "País:"},
    {&pacientes::estatus, "estatus", "Lista Estatus en el pais", "Estatus:"},
}};

void llenar(Combo& combo, const char* tabla) {
    combo.limpiar();
    combo.asignarDatoItem(combo.agregar(QString()), -1);
    try {
        platform::db::Registros rs(
            core::conexion,
            QStringLiteral("SELECT id,nombre FROM [%1] ORDER BY prioridad DESC, nombre").arg(tabla));
        for (; !rs.fin(); rs.moverSiguiente()) {
            const platform::db::Valor& nombre = rs["nombre"];
            combo.asignarDatoItem(combo.agregar(nombre.esNulo() ? QString() : nombre.aTexto().trimmed()),
                                  static_cast<int>(rs["id"].aEntero()));
        }
    } catch (const std::exception& e) {
        core::mostrarError(core::comoError(e));
    }
    combo.asignarIndice(0);
}

} // namespace

pacientes::pacientes() {
    setWindowTitle(QStringLiteral("Ficha del Paciente"));
    auto* disposicion = new QFormLayout(this);
    HC = new QLabel(QStringLiteral("0"), this);
    HC->setObjectName(QStringLiteral("HC"));
    disposicion->addRow(QStringLiteral("HC:"), HC);
    for (const Lista& lista : kListas) {
        auto* combo = new Combo(this);
        combo->setObjectName(QString::fromUtf8(lista.nombre));
        this->*lista.combo = combo;
        disposicion->addRow(QString::fromUtf8(lista.rotulo), combo);
    }
}

void pacientes::listarlistas(int codigo, int, int) {
    if (codigo >= 1 && codigo <= 12) {
        const Lista& lista = kListas.at(static_cast<std::size_t>(codigo - 1));
        llenar(*(this->*lista.combo), lista.tabla);
        return;
    }
    if (codigo >= 13 && codigo <= 15) {
        auto& antecedentes = core::ventana<history::antegene>();
        const std::array<std::pair<Combo*, const char*>, 3> listas{{{antecedentes.tabaco, "Lista Tabaco"},
                                                                    {antecedentes.alcohol, "Lista Alcohol"},
                                                                    {antecedentes.drogas, "Lista Drogas"}}};
        const auto& [combo, tabla] = listas.at(static_cast<std::size_t>(codigo - 13));
        llenar(*combo, tabla);
        return;
    }
    if (codigo == 31)
        llenar(*core::ventana<consultations::consultagine>().papresullis, "Lista Resultados PAP");
}

} // namespace patients
