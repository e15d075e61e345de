// Saving and deleting a maternal control.

#include "catalogs/comun.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "obstetrics/fichaobs.h"
#include "patients/pacientes.h"
#include "platform/controles/grilla.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <cmath>

namespace obstetrics {

using platform::db::Registros;
namespace dialogos = platform::dialogos;

namespace {

void error(const QString& texto, const QString& titulo) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, titulo);
}

float simple(const QLineEdit& caja) {
    const QString texto = caja.text().trimmed();
    return texto.isEmpty() ? 0.0F : QLocale().toFloat(texto);
}

} // namespace

std::vector<QLineEdit*> fichaobs::numerosMaternos() const {
    return {altuute, pesogana, pesoactual, latidosfetales, pasist, padiast, dinaute, fr, pulso, temperatura};
}

bool fichaobs::revisarMaterno() {
    static const char* const kRotulos[] = {
        "Altura Uterina", "Peso Ganado",     "Peso Actual",      "Latidos Fetales",
        "P.A. Sistólica", "P.A. Diastólica", "Dinámica Uterina", "Frecuencia Respiratoria",
        "Pulso",          "Temperatura"};
    const auto cajas = numerosMaternos();
    for (std::size_t i = 0; i < cajas.size(); ++i) {
        QLineEdit& caja = *cajas[i];
        if (caja.text().trimmed().isEmpty()) {
            // An empty field stores 0; the fill is no typed weight, so it recomputes nothing.
            if (&caja != pesogana) {
                const bool antes = caja.blockSignals(true);
                caja.setText(QStringLiteral("0"));
                caja.blockSignals(antes);
            }
            continue;
        }
        if (numeroDe(caja.text())) continue;
        error(QStringLiteral("El valor ingresado en ' %1 ' no es un número válido.")
                  .arg(QString::fromUtf8(kRotulos[i])),
              QStringLiteral("ERROR..."));
        return false;
    }
    return true;
}

void fichaobs::guardarm_Click() {
    if (!core::verificarbase()) return;
    if (!core::ventana<patients::pacientes>().verificarpaciente()) return;
    if (fecham->text().trimmed().isEmpty()) {
        error(QStringLiteral("Debe ingresar la Fecha del Control."), QStringLiteral("Aviso..."));
        fecham->setFocus();
        return;
    }
    if (core::validarfecha(fecham->text(), QStringLiteral("ERROR en la Fecha del Control.\r\n")) != 0) {
        fecham->setFocus();
        return;
    }
    if (!revisarMaterno()) return;
    const int id = nuevocontrolmaterno ? 0 : catalogs::entero(listam->texto(listam->fila(), 0));
    if (!escribirMaterno(id)) {
        error(QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario."),
              QStringLiteral("Atención..."));
        return;
    }
    listarmaterno();
    listam->setFocus();
}

bool fichaobs::escribirMaterno(int id) {
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Pacientes Control Materno] WHERE id = %1").arg(id));
    if (id == 0) {
        rs.agregarNuevo();
        rs.asignar(QStringLiteral("NroPaci"), nropaci());
        rs.asignar(QStringLiteral("NroEmba"), nroemba());
    } else {
        if (rs.cantidad() == 0) return false;
        rs.moverUltimo();
    }
    rs.asignar(QStringLiteral("Fecha"), core::textoafecha(fecham->text()));
    const std::pair<const char*, QLineEdit*> numeros[] = {
        {"AltuUter", altuute}, {"pesoactual", pesoactual},   {"PesoGana", pesogana},
        {"Sistolica", pasist}, {"Diastolica", padiast},      {"fr", fr},
        {"pulso", pulso},      {"temperatura", temperatura}, {"DinaUter", dinaute}};
    for (const auto& [columna, caja] : numeros)
        rs.asignar(QString::fromUtf8(columna), static_cast<double>(simple(*caja)));
    rs.asignar(QStringLiteral("latidosfetales"), static_cast<int>(std::nearbyint(simple(*latidosfetales))));
    rs.asignar(QStringLiteral("MoviFeta"), movifeta->isChecked() ? core::valorverdadero : 0);
    rs.asignar(QStringLiteral("Edema"), edema->isChecked() ? core::valorverdadero : 0);
    rs.asignar(QStringLiteral("prurito"), prurito->text().trimmed());
    rs.asignar(QStringLiteral("Observaciones"), textoDeCaja(*obserm).trimmed());
    rs.actualizar();
    return true;
}

void fichaobs::eliminarm_Click() {
    if (!core::verificarbase()) return;
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea eliminar este Control?"), dialogos::Botones::SiNo,
                          dialogos::Icono::Critico, QStringLiteral("Confirmación..."),
                          2) != dialogos::Respuesta::Si)
        return;
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes Control Materno] WHERE id = %1")
                                .arg(catalogs::entero(listam->texto(listam->fila(), 0))));
    listarmaterno();
    listam->setFocus();
}

} // namespace obstetrics
