#include "patients/accesosdirectos.h"

#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/verificacion.h"
#include "patients/catalogoaccesos.h"
#include "patients/pacientes.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QGridLayout>
#include <QPushButton>

namespace patients {

namespace {

using platform::controles::Combo;
using platform::db::Registros;
namespace dialogos = platform::dialogos;

QString columnaRanura(int ranura) {
    return QStringLiteral("accesodirecto%1").arg(ranura, 2, 10, QLatin1Char('0'));
}

} // namespace

accesosdirectos::accesosdirectos() {
    setWindowTitle(QStringLiteral("Accesos Directos"));
    auto* rejilla = new QGridLayout(this);
    for (int ranura = 1; ranura <= kRanuras; ++ranura) {
        auto* boton =
            core::crear<QPushButton>(QStringLiteral("predefinido%1").arg(ranura), QStringLiteral("-----"));
        boton->setMinimumWidth(150);
        auto* lista = core::crear<Combo>(QStringLiteral("moduloseleccionado%1").arg(ranura));
        for (const AccesoDirecto& acceso : catalogoaccesos())
            lista->agregar(QString::fromUtf8(acceso.opcion));
        predefinido.at(static_cast<std::size_t>(ranura)) = boton;
        moduloseleccionado.at(static_cast<std::size_t>(ranura)) = lista;
        rejilla->addWidget(boton, ranura - 1, 0);
        rejilla->addWidget(lista, ranura - 1, 1, 1, 2);
        core::manejar(lista, &Combo::clic, this, [this, ranura] { moduloseleccionado_Click(ranura); });
    }
    guardar = core::crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"));
    cancelar = core::crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"));
    rejilla->addWidget(guardar, kRanuras, 1);
    rejilla->addWidget(cancelar, kRanuras, 2);
    rejilla->setColumnStretch(1, 1);
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    // The window sees Esc before its controls do.
    installEventFilter(this);
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

bool accesosdirectos::eventFilter(QObject* objeto, QEvent* evento) {
    if (core::esEscape(*evento)) {
        descargar();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void accesosdirectos::cargar() {
    for (int ranura = 1; ranura <= kRanuras; ++ranura)
        moduloseleccionado.at(static_cast<std::size_t>(ranura))->asignarIndice(0);
    Registros rs = core::leerusuarioactivo();
    if (!rs.fin()) {
        for (int ranura = 1; ranura <= kRanuras; ++ranura) {
            const platform::db::Valor& valor = rs.valor(columnaRanura(ranura));
            if (!valor.esNumero()) continue;
            // A code no list holds shows as no shortcut.
            const auto codigo = valor.aEntero();
            moduloseleccionado.at(static_cast<std::size_t>(ranura))
                ->asignarIndice(codigo >= 0 && codigo < kCodigosAcceso ? static_cast<int>(codigo) : 0);
        }
    }
    rs.cerrar();
}

void accesosdirectos::moduloseleccionado_Click(int Index) {
    QPushButton& vista = *predefinido.at(static_cast<std::size_t>(Index));
    const int codigo = moduloseleccionado.at(static_cast<std::size_t>(Index))->indice();
    if (codigo == 0) {
        vaciarboton(vista);
    } else if (codigovalido(codigo)) {
        if (QAbstractButton* modulo = core::ventana<pacientes>().botonacceso(codigo))
            copiarboton(*modulo, vista);
    }
}

void accesosdirectos::guardar_Click() {
    if (!core::verificarbase()) return;
    QString sql = QStringLiteral("SELECT id");
    for (int ranura = 1; ranura <= kRanuras; ++ranura)
        sql += u',' + columnaRanura(ranura);
    Registros rs(core::conexion,
                 sql + QStringLiteral(" FROM [Lista Doctores] WHERE id = %1").arg(core::usuarioactivo()));
    if (rs.cantidad() == 0) {
        dialogos::mensaje(
            QStringLiteral("El Usuario Activo ya No existe, debe haber sido eliminado por otro usuario."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
        rs.cerrar();
        return;
    }
    rs.moverUltimo();
    for (int ranura = 1; ranura <= kRanuras; ++ranura)
        rs.asignar(columnaRanura(ranura), moduloseleccionado.at(static_cast<std::size_t>(ranura))->indice());
    rs.actualizar();
    rs.cerrar();
    core::registrarhistorial(QStringLiteral("Ficha del Paciente - Configuración de Accesos Directos"),
                             QStringLiteral("Se presionó el botón Guardar."));
    descargar();
    if (pacientes* ficha = core::cargada<pacientes>()) ficha->cargaraccesosdirectos();
}

void accesosdirectos::cancelar_Click() {
    descargar();
}

} // namespace patients
