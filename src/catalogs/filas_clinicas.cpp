#include "catalogs/filas_clinicas.h"

#include "catalogs/comun.h"
#include "config/ventana_sucursal.h"
#include "consultations/consultapaci.h"
#include "core/globales.h"
#include "patients/pacientes.h"
#include "platform/db/registros.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <array>

namespace catalogs {

namespace {

using platform::db::Registros;

struct FilaClinica {
    int codigo;
    const char* tabla;
    const char* columnaId;
    int fami;         // -1: none; -2: the chosen relative
    bool cie10;       // the table marks ICD-10 rows
    int tipoconsulta; // 0: not a consultation item
    int tipoitem;     // 0: none
    bool conTexto;    // `item` = the item text
    int listado;      // the list `pacientes.listarlistas` refills
};

constexpr int kFamiliar = -2;

const std::array<FilaClinica, 12> kFilasClinicas{{
    {16, "Antecedentes Perso - Fami - Patologias", "idpatologia", 0, true, 0, 0, false, 50},
    {17, "Antecedentes Perso - Fami - Medicamentos", "iddroga", 0, false, 0, 0, false, 51},
    {18, "Antecedentes Perso - Fami - Patologias", "idpatologia", kFamiliar, true, 0, 0, false, 50},
    {19, "Antecedentes Perso - Fami - Medicamentos", "iddroga", kFamiliar, false, 0, 0, false, 51},
    {20, "Pacientes Enfermedades Ginecologicas", "idenfergine", -1, false, 0, 0, false, 52},
    {21, "Pacientes Operaciones Ginecologicas", "idopergine", -1, false, 0, 0, false, 53},
    {25, "Consultas Items", "iditem", -1, false, 1, 0, false, 0},
    {26, "Consultas Items", "iditem", -1, false, 2, 0, false, 0},
    {27, "Consultas Items", "iditem", -1, false, 3, 1, true, 0},
    {28, "Consultas Items", "iditem", -1, false, 3, 2, true, 0},
    {29, "Consultas Items", "iditem", -1, true, 4, 0, true, 0},
    {30, "Consultas Items", "iditem", -1, false, 5, 0, false, 0},
}};

const FilaClinica* filaClinica(int codigo) {
    const auto fila = std::find_if(kFilasClinicas.begin(), kFilasClinicas.end(),
                                   [codigo](const FilaClinica& f) { return f.codigo == codigo; });
    return fila == kFilasClinicas.end() ? nullptr : &*fila;
}

// The description of a complementary treatment, trimmed; empty when it has none.
QString descripcionTratamiento(int id) {
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Lista Tratamientos Complementarios] WHERE id = %1").arg(id));
    if (rs.cantidad() == 0) return QString();
    rs.moverUltimo();
    return recortado(rs["Descripcion"]);
}

} // namespace

bool esfilaclinica(int codigo) {
    return filaClinica(codigo) != nullptr;
}

// The rows of one pick are stored together or not at all; the treatment details and the calling
// window's lists change only once they are.
void escribirfilasclinicas(int codigo, const std::vector<ItemClinico>& items, bool cie10) {
    const FilaClinica* fila = filaClinica(codigo);
    if (!fila) return;
    auto& ficha = core::ventana<patients::pacientes>();
    const int paciente = entero(ficha.HC->text());
    const int familiar = core::familiarseleccionado;
    const int consulta = core::consultaactual;
    QString detalles;
    enTransaccion([&] {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [%1] WHERE id = 0").arg(QString::fromUtf8(fila->tabla)));
        for (const ItemClinico& item : items) {
            rs.agregarNuevo();
            rs.asignar(QStringLiteral("NroPaci"), paciente);
            rs.asignar(QString::fromUtf8(fila->columnaId), item.id);
            if (fila->fami != -1)
                rs.asignar(QStringLiteral("fami"), fila->fami == kFamiliar ? familiar : fila->fami);
            if (fila->tipoconsulta > 0) {
                rs.asignar(QStringLiteral("tipoconsulta"), fila->tipoconsulta);
                rs.asignar(QStringLiteral("idconsulta"), consulta);
            }
            if (fila->tipoitem > 0) rs.asignar(QStringLiteral("tipoitem"), fila->tipoitem);
            if (fila->conTexto) rs.asignar(QStringLiteral("item"), item.texto);
            if (fila->cie10) rs.asignar(QStringLiteral("cie10"), cie10 ? int(core::valorverdadero) : 0);
            if (codigo == 28)
                if (const QString descripcion = descripcionTratamiento(item.id); !descripcion.isEmpty())
                    detalles += descripcion + QStringLiteral("\r\n");
            rs.actualizar();
        }
    });
    if (fila->tipoconsulta == 0) {
        ficha.listarlistas(fila->listado, paciente, fila->fami == kFamiliar ? familiar : 0);
        return;
    }
    auto& consultaVentana = core::ventana<consultations::consultapaci>();
    if (!detalles.isEmpty())
        config::mostrarMultilinea(*consultaVentana.detalletrata,
                                  config::textoMultilinea(*consultaVentana.detalletrata) + detalles);
    consultaVentana.listarconsulta(fila->tipoconsulta, paciente, consulta);
    core::consultamodificada = 1;
}

} // namespace catalogs
