#include "obstetrics/nuevoemba.h"

#include "core/fechas.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "obstetrics/fichaobs.h"
#include "obstetrics/teclas.h"
#include "patients/pacientes.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace obstetrics {

using platform::db::Registros;
using platform::db::Valor;

namespace {

// Advances the patient's pregnancy counter from the value just read and marks her pregnant, so
// two workstations never take one number twice. Returns the number taken.
std::int32_t tomarnumeroembarazo(platform::db::Conexion& cn, std::int32_t nropaci) {
    for (;;) {
        Registros rs(cn, QStringLiteral("SELECT UltiEmba FROM [Pacientes] WHERE NroHC = ?"), {nropaci});
        rs.moverUltimo();
        const Valor ultimo = rs["UltiEmba"];
        const auto siguiente = static_cast<std::int32_t>(ultimo.esNulo() ? 0 : ultimo.aEntero()) + 1;
        const long long cambiadas =
            ultimo.esNulo()
                ? cn.ejecutar(
                      QStringLiteral("UPDATE [Pacientes] SET UltiEmba = ?, Embarazo = ? WHERE NroHC = ? "
                                     "AND UltiEmba IS NULL"),
                      {siguiente, core::valorverdadero, nropaci})
                : cn.ejecutar(
                      QStringLiteral("UPDATE [Pacientes] SET UltiEmba = ?, Embarazo = ? WHERE NroHC = ? "
                                     "AND UltiEmba = ?"),
                      {siguiente, core::valorverdadero, nropaci, ultimo.aEntero()});
        if (cambiadas > 0) return siguiente;
    }
}

} // namespace

std::int32_t crearembarazo(platform::db::Conexion& cn, std::int32_t nropaci, const QDate& fum) {
    std::int32_t numero = 0;
    platform::db::enTransaccion(cn, [&] {
        numero = tomarnumeroembarazo(cn, nropaci);
        Registros fila(cn, QStringLiteral("SELECT * FROM [Pacientes Embarazos] WHERE NroPaci = 0"));
        fila.agregarNuevo();
        fila.asignar(QStringLiteral("NroPaci"), nropaci);
        fila.asignar(QStringLiteral("NroEmba"), numero);
        fila.asignar(QStringLiteral("FinEmba"), 0);
        fila.asignar(QStringLiteral("FUM"), fum);
        fila.asignar(QStringLiteral("CantiFeto"), 1);
        fila.actualizar();
    });
    return numero;
}

nuevoemba::nuevoemba() : VentanaTrabajo(QStringLiteral("Nuevo Embarazo")) {
    fumfg = nuevo<QLabel>(QStringLiteral("fumfg"), QStringLiteral("F.U.M.: "));
    fum = nuevo<QLineEdit>(QStringLiteral("fum"));
    platform::controles::limitarTexto(fum, 10);
    modiffum = nuevo<QPushButton>(QStringLiteral("modiffum"), QStringLiteral("..."));
    modiffum->setToolTip(QStringLiteral("Seleccione la fecha del calendario"));
    guardar = nuevo<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"));
    cancelar = nuevo<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"));
    setTabOrder(fum, modiffum);
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(modiffum, &QPushButton::clicked, this, [this] { modiffum_Click(); });
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
    fum->setFocus();
}

bool nuevoemba::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return VentanaTrabajo::eventFilter(objeto, evento);
    if (core::esEscape(*evento)) {
        core::ejecutarManejador([this] { cancelar_Click(); });
        return true;
    }
    return objeto == fum && rechazaTeclaFecha(*static_cast<QKeyEvent*>(evento));
}

void nuevoemba::modiffum_Click() {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(*modiffum);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.destino = fum;
    picker.cargar();
}

void nuevoemba::guardar_Click() {
    if (!core::verificarbase()) return;
    if (!core::ventana<patients::pacientes>().verificarpaciente()) return;
    if (core::validarfecha(fum->text(), QStringLiteral("ERROR en F.U.M.\r\n")) != 0) {
        fum->setFocus();
        return;
    }
    crearembarazo(core::conexion, fichaobs::nropaci(), core::textoafecha(fum->text()));
    descargar();
    auto& ficha = core::ventana<fichaobs>();
    ficha.cargar();
    ficha.guardar->setFocus();
}

void nuevoemba::cancelar_Click() {
    descargar();
}

} // namespace obstetrics
