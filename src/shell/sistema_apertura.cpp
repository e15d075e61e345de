#include "shell/sistema_apertura.h"

#include "core/ajustes.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/verificacion.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"
#include "shell/sistema.h"

#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace shell::apertura {

using core::centrarventana;

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::Combo;
using platform::controles::Lista;
using platform::db::Registros;
using platform::db::Valor;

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

bool traeralfrente(const QString& nombre, bool soloVisible) {
    core::Ventana* abierta = core::ventanas().buscar(nombre);
    if (!abierta || (soloVisible && !mostrada(*abierta))) return false;
    if (abierta->widget().isEnabled()) abierta->mostrar();
    return true;
}

void mostrarsinusuario() {
    dialogos::mensaje(QStringLiteral("Defina un Usuario Activo válido desde la ventana Configuración."),
                      dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
}

void mostrarsinpermiso() {
    dialogos::mensaje(
        QStringLiteral("No tiene permiso para ejecutar esta acción. Consulte con el Administrador del "
                       "sistema para definir sus permisos de accesos."),
        dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
}

bool usuarioexiste(const QString& columnas) {
    const Registros rs(core::conexion, consultaUsuario(columnas));
    if (rs.cantidad() > 0) return true;
    mostrarsinusuario();
    return false;
}

bool permitido(const QString& columna) {
    Registros rs(core::conexion, consultaUsuario(columna));
    if (rs.cantidad() == 0) {
        mostrarsinusuario();
        return false;
    }
    rs.moverUltimo();
    const Valor derecho = rs.valor(columna);
    // Only a 0 refuses; an empty value lets the user through.
    if (!derecho.esNulo() && derecho.esNumero() && derecho.aDoble() == 0) {
        mostrarsinpermiso();
        return false;
    }
    return true;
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

void escribir(core::Ventana& ventana, const char* caja, const QString& texto) {
    core::control<QLineEdit>(ventana, QString::fromUtf8(caja)).setText(texto);
}

void elegir(core::Ventana& ventana, const char* lista, int entrada) {
    QWidget& control = core::buscarControl(ventana, QString::fromUtf8(lista), "QWidget");
    if (auto* combo = qobject_cast<Combo*>(&control))
        combo->asignarIndice(entrada);
    else
        core::control<Lista>(ventana, QString::fromUtf8(lista)).asignarIndice(entrada);
}

int cantidadentradas(core::Ventana& ventana, const char* lista) {
    QWidget& control = core::buscarControl(ventana, QString::fromUtf8(lista), "QWidget");
    if (auto* combo = qobject_cast<Combo*>(&control)) return combo->cantidad();
    return core::control<Lista>(ventana, QString::fromUtf8(lista)).cantidad();
}

void bloquear(core::Ventana& ventana, const char* combo) {
    core::control<Combo>(ventana, QString::fromUtf8(combo)).asignarBloqueado(true);
}

void invocar(core::Ventana& ventana, const char* procedimiento) {
    core::llamar(ventana, procedimiento);
}

void invocar(core::Ventana& ventana, const char* procedimiento, int argumento) {
    core::llamar(ventana, procedimiento, {argumento});
}

void llenaredades(core::Ventana& ventana) {
    for (const char* nombre : {"edad1", "edad2"}) {
        auto& edad = core::control<Combo>(ventana, QString::fromUtf8(nombre));
        edad.agregar(QString::fromUtf8(nombre) == QStringLiteral("edad1") ? QStringLiteral("0")
                                                                          : QStringLiteral("<max>"));
        for (int anios = 1; anios <= 120; ++anios)
            edad.agregar(QString::number(anios));
        edad.asignarIndice(0);
    }
}

} // namespace shell::apertura
