#include "shell/sistema_apertura.h"

#include "core/ajustes.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/verificacion.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"

#include <QDate>
#include <QGuiApplication>
#include <QMdiSubWindow>

namespace shell::apertura {

using core::centrarventana;

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::Combo;
using platform::db::Registros;

QString consultaUsuario(const QString& columnas) {
    return QStringLiteral("SELECT %1 FROM [Lista Doctores] WHERE id = %2")
        .arg(columnas)
        .arg(core::usuarioactivo());
}

} // namespace

bool baseusable() {
    return core::verificarbase();
}

bool mostrada(const core::Ventana& ventana) {
    const QWidget* marco = ventana.widget().parentWidget();
    return !ventana.widget().isHidden() && !(qobject_cast<const QMdiSubWindow*>(marco) && marco->isHidden());
}

bool traeralfrente(core::Ventana* abierta, bool soloVisible) {
    if (!abierta || (soloVisible && !mostrada(*abierta))) return false;
    if (abierta->widget().isEnabled()) abierta->mostrar();
    return true;
}

void mostrarsinusuario() {
    core::mostrarsinusuario();
}

void mostrarsinpermiso() {
    core::mostrarsinpermiso();
}

bool usuarioexiste(const QString& columnas) {
    const Registros rs(core::conexion, consultaUsuario(columnas));
    if (rs.cantidad() > 0) return true;
    mostrarsinusuario();
    return false;
}

bool permitido(const QString& columna) {
    return core::usuarioconderechos({columna}).has_value();
}

void mostraryregistrar(core::Ventana& ventana, const QString& accion, double margenancho) {
    centrarventana(ventana, margenancho);
    ventana.mostrar();
    core::registrarhistorial(kMenuGeneral, accion);
}

QString hoy() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString primerodelmes() {
    const QDate fecha = QDate::currentDate();
    return QDate(fecha.year(), fecha.month(), 1).toString(QStringLiteral("dd/MM/yyyy"));
}

void llenaredades(Combo& edad1, Combo& edad2) {
    for (Combo* edad : {&edad1, &edad2}) {
        edad->agregar(edad == &edad1 ? QStringLiteral("0") : QStringLiteral("<max>"));
        for (int anios = 1; anios <= 120; ++anios)
            edad->agregar(QString::number(anios));
        edad->asignarIndice(0);
    }
}

} // namespace shell::apertura
