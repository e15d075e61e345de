#include "patients/pacientes.h"

#include "consultations/consultagine.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "history/antefami.h"
#include "history/antegene.h"
#include "history/antegine.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/error.h"

#include <QPushButton>

namespace patients {

namespace {

using platform::controles::Combo;
using platform::controles::Lista;
using platform::db::Registros;
using platform::db::Valor;

struct ListaCombo {
    Combo* pacientes::*combo;
    const char* tabla;
};

// Kinds 1 to 12, in code order.
constexpr std::array<ListaCombo, 12> kListas{{
    {&pacientes::cobertura, "Lista Coberturas"},
    {&pacientes::tipodoc, "Lista Tipo de documento"},
    {&pacientes::ocupacion, "Lista Ocupacion"},
    {&pacientes::relacion, "Lista Relacion con el paciente"},
    {&pacientes::ocupacionpadre, "Lista Ocupacion"},
    {&pacientes::ocupacionmadre, "Lista Ocupacion"},
    {&pacientes::estadocivil, "Lista Estado civil"},
    {&pacientes::etnia, "Lista Etnia"},
    {&pacientes::ciudad, "Lista Ciudad"},
    {&pacientes::provincia, "Lista Provincia"},
    {&pacientes::pais, "Lista Pais"},
    {&pacientes::estatus, "Lista Estatus en el pais"},
}};

const QString kReferenciaEliminada =
    QStringLiteral("REFERENCIA ELIMINADA DEL SISTEMA (Elimine este registro)");

QString recortado(const Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto().trimmed();
}

// A coded list: an empty first entry with item data -1, then the rows by priority and name. A
// failure leaves the entries added so far, none chosen.
void llenarCombo(Combo& combo, const char* tabla) {
    combo.limpiar();
    try {
        combo.asignarDatoItem(combo.agregar(QString()), -1);
        Registros rs(core::conexion,
                     QStringLiteral("SELECT id,nombre FROM [%1] ORDER BY prioridad DESC, nombre").arg(tabla));
        for (; !rs.fin(); rs.moverSiguiente())
            combo.asignarDatoItem(combo.agregar(recortado(rs["nombre"])),
                                  static_cast<int>(rs["id"].aEntero()));
    } catch (const std::exception& e) {
        combo.asignarIndice(-1);
        core::mostrarError(core::comoError(e));
        return;
    }
    combo.asignarIndice(0);
}

// An antecedent list from `sql` (the row id, then the values `texto` turns into the entry's text),
// its delete button enabled when it holds anything.
void llenarLista(Lista& lista, QPushButton& eliminar, const QString& sql, const std::vector<Valor>& valores,
                 const std::function<QString(const Registros&)>& texto) {
    lista.limpiar();
    try {
        Registros rs(core::conexion, sql, valores);
        for (; !rs.fin(); rs.moverSiguiente()) {
            QString t = texto(rs);
            lista.asignarDatoItem(lista.agregar(t.isEmpty() ? kReferenciaEliminada : t),
                                  static_cast<int>(rs["id"].aEntero()));
        }
    } catch (const std::exception& e) {
        eliminar.setEnabled(lista.cantidad() > 0);
        core::mostrarError(core::comoError(e));
        return;
    }
    eliminar.setEnabled(lista.cantidad() > 0);
    if (lista.cantidad() > 0) lista.asignarIndice(0);
}

QString segundaColumna(const Registros& rs) {
    return recortado(rs["nombre"]);
}

} // namespace

void pacientes::listarlistas(int abmspansub, int nrohclis, int parametro2) {
    if (abmspansub >= 1 && abmspansub <= 12) {
        const ListaCombo& lista = kListas.at(static_cast<std::size_t>(abmspansub - 1));
        llenarCombo(*(this->*lista.combo), lista.tabla);
        return;
    }
    if (abmspansub >= 13 && abmspansub <= 15) {
        auto& antecedentes = core::ventana<history::antegene>();
        const std::array<std::pair<Combo*, const char*>, 3> listas{{{antecedentes.tabaco, "Lista Tabaco"},
                                                                    {antecedentes.alcohol, "Lista Alcohol"},
                                                                    {antecedentes.drogas, "Lista Drogas"}}};
        const auto& [combo, tabla] = listas.at(static_cast<std::size_t>(abmspansub - 13));
        llenarCombo(*combo, tabla);
        return;
    }
    if (abmspansub == 31) {
        llenarCombo(*core::ventana<consultations::consultagine>().papresullis, "Lista Resultados PAP");
        return;
    }
    const std::vector<Valor> paciente{nrohclis};
    const std::vector<Valor> pacienteyfamiliar{nrohclis, parametro2};
    switch (abmspansub) {
    case 50:
    case 51: {
        Lista* lista = nullptr;
        QPushButton* eliminar = nullptr;
        if (parametro2 > 0) {
            auto& v = core::ventana<history::antefami>();
            lista = abmspansub == 50 ? v.listaanteper : v.listaantepermedi;
            eliminar = abmspansub == 50 ? v.elimidiagper : v.elimimediper;
        } else {
            auto& v = core::ventana<history::antegene>();
            lista = abmspansub == 50 ? v.listaanteper : v.listaantepermedi;
            eliminar = abmspansub == 50 ? v.elimidiagper : v.elimimediper;
        }
        if (abmspansub == 50) {
            const QString t = QStringLiteral("[Antecedentes Perso - Fami - Patologias]");
            llenarLista(
                *lista, *eliminar,
                QStringLiteral("SELECT id, (SELECT diagnostico FROM CIE10 WHERE CIE10.id = %1.idpatologia) "
                               "AS nombrecie10, (SELECT iddiagnostico FROM CIE10 WHERE CIE10.id = "
                               "%1.idpatologia) AS codigocie10, (SELECT Patologia FROM [Lista "
                               "Diagnosticos] WHERE [Lista Diagnosticos].id = %1.idpatologia) AS "
                               "nombrecomun, cie10 FROM %1 WHERE NroPaci = ? AND fami = ? ORDER BY id")
                    .arg(t),
                pacienteyfamiliar, [](const Registros& rs) {
                    const Valor& cie10 = rs["cie10"];
                    const bool esCie10 =
                        !cie10.esNulo() && cie10.esNumero() && cie10.aEntero() == core::valorverdadero;
                    if (esCie10) {
                        const QString nombre = recortado(rs["nombrecie10"]);
                        return nombre.isEmpty()
                                   ? QString()
                                   : recortado(rs["codigocie10"]) + QStringLiteral(" - ") + nombre;
                    }
                    return recortado(rs["nombrecomun"]);
                });
        } else {
            llenarLista(
                *lista, *eliminar,
                QStringLiteral("SELECT id, (SELECT Droga FROM [Lista Vademecum] WHERE [Lista Vademecum].id "
                               "= [Antecedentes Perso - Fami - Medicamentos].iddroga) AS nombre FROM "
                               "[Antecedentes Perso - Fami - Medicamentos] WHERE NroPaci = ? AND fami = ? "
                               "ORDER BY id"),
                pacienteyfamiliar, segundaColumna);
        }
        return;
    }
    case 52: {
        auto& v = core::ventana<history::antegine>();
        llenarLista(
            *v.listaanteenfergine, *v.elimienfergine,
            QStringLiteral("SELECT id, (SELECT nombre FROM [Lista Enfermedades Ginecologicas] WHERE [Lista "
                           "Enfermedades Ginecologicas].id = [Pacientes Enfermedades "
                           "Ginecologicas].idenfergine) AS nombre FROM [Pacientes Enfermedades "
                           "Ginecologicas] WHERE NroPaci = ? ORDER BY id"),
            paciente, segundaColumna);
        return;
    }
    case 53: {
        auto& v = core::ventana<history::antegine>();
        llenarLista(
            *v.listaanteopergine, *v.elimiopergine,
            QStringLiteral("SELECT id, (SELECT nombre FROM [Lista Operaciones Ginecologicas] WHERE [Lista "
                           "Operaciones Ginecologicas].id = [Pacientes Operaciones "
                           "Ginecologicas].idopergine) AS nombre FROM [Pacientes Operaciones "
                           "Ginecologicas] WHERE NroPaci = ? ORDER BY id"),
            paciente, segundaColumna);
        return;
    }
    default:
        core::mostrarError(
            platform::Error(5, QStringLiteral("Llamada a procedimiento o argumento no válidos")));
    }
}

void pacientes::listarplanespaci() {
    planes->limpiar();
    planes->asignarDatoItem(planes->agregar(QStringLiteral("<Sin Plan>")), 0);
    const int idcobertura = cobertura->indice() >= 0 ? cobertura->datoItem(cobertura->indice()) : -1;
    Registros rs(core::conexion,
                 QStringLiteral("SELECT id,nombre FROM [Lista Planes] WHERE idcobertura = %1 ORDER BY nombre")
                     .arg(idcobertura));
    for (; !rs.fin(); rs.moverSiguiente())
        planes->asignarDatoItem(planes->agregar(recortado(rs["nombre"])),
                                static_cast<int>(rs["id"].aEntero()));
    planes->asignarIndice(0);
}

void pacientes::cobertura_Click() {
    if (!core::verificarbase()) return;
    listarplanespaci();
}

} // namespace patients
