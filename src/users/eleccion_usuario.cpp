#include "users/eleccion_usuario.h"

#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/servicios_ventana.h"
#include "core/verificacion.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/db/texto_sql.h"
#include "platform/dialogos.h"
#include "users/caja_clave.h"
#include "users/claves.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace users {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;
using platform::db::Valor;

const QString kTitulo = QStringLiteral("Atención...");

void error(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, kTitulo);
}

QLabel* etiqueta(const QString& texto, QWidget* padre) {
    return new QLabel(texto, padre);
}

} // namespace

EleccionUsuario::EleccionUsuario(const QString& titulo, int largobusqueda, const QString& textosalir)
    : buscarusuario(new QLineEdit(this)), lisusuarios(new platform::controles::Combo(this)),
      claveactual(new QLineEdit(this)), aceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      salir(new QPushButton(textosalir, this)), imagen(new QLabel(this)), marco(new QWidget(this)) {
    setWindowTitle(titulo);
    buscarusuario->setObjectName(QStringLiteral("buscarusuario"));
    platform::controles::limitarTexto(buscarusuario, largobusqueda);
    lisusuarios->setObjectName(QStringLiteral("lisusuarios"));
    lisusuarios->setEditable(false);
    claveactual->setObjectName(QStringLiteral("claveactual"));
    prepararcajaclave(*claveactual, [this] { aceptar_Click(); });
    aceptar->setObjectName(QStringLiteral("aceptar"));
    salir->setObjectName(QStringLiteral("salir"));
    imagen->setObjectName(QStringLiteral("imagen"));

    auto* campos = new QGridLayout(marco);
    campos->addWidget(etiqueta(QStringLiteral("Buscar Usuario:"), marco), 0, 0);
    campos->addWidget(buscarusuario, 0, 1);
    campos->addWidget(etiqueta(QStringLiteral("Usuario:"), marco), 1, 0);
    campos->addWidget(lisusuarios, 1, 1);
    campos->addWidget(etiqueta(QStringLiteral("Clave de Acceso:"), marco), 2, 0);
    campos->addWidget(claveactual, 2, 1);

    lisusuarios->installEventFilter(this);
    core::manejar(buscarusuario, &QLineEdit::textChanged, this, [this] { buscarusuario_Change(); });
    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(salir, &QPushButton::clicked, this, [this] { salir_Click(); });
}

void EleccionUsuario::listarusuarios() {
    if (!core::verificarbase()) return;
    lisusuarios->limpiar();
    const std::int32_t activo = core::usuarioactivo();
    QString sql = QStringLiteral("SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo <> 2");
    std::vector<Valor> valores;
    const QString buscado = buscarusuario->text().trimmed();
    if (!buscado.isEmpty()) {
        sql += QStringLiteral(" and NomDoc LIKE ?");
        valores.emplace_back(u'%' + platform::db::patronLike(buscado) + u'%');
    }
    sql += QStringLiteral(" ORDER BY prioridad DESC, NomDoc");
    int elegido = 0;
    for (Registros rs(core::conexion, sql, valores); !rs.fin(); rs.moverSiguiente()) {
        const int indice = lisusuarios->agregar(rs.valor("NomDoc").aTexto().trimmed());
        const auto id = static_cast<int>(rs.valor("id").aEntero());
        lisusuarios->asignarDatoItem(indice, id);
        if (id == activo) elegido = indice;
    }
    if (lisusuarios->cantidad() > 0) lisusuarios->asignarIndice(elegido);
}

void EleccionUsuario::buscarusuario_Change() {
    listarusuarios();
}

bool EleccionUsuario::lisusuarios_KeyPress(const QString& caracter, bool enter) {
    if (enter) {
        aceptar_Click();
        return true;
    }
    if (caracter.size() != 1 || !caracterdeclave(caracter.front())) return false;
    claveactual->setText(caracter);
    claveactual->end(false);
    claveactual->setFocus();
    return true;
}

bool EleccionUsuario::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lisusuarios && evento->type() == QEvent::KeyPress) {
        const auto& tecla = static_cast<const QKeyEvent&>(*evento);
        const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
        bool tomada = false;
        core::ejecutarManejador([&] { tomada = lisusuarios_KeyPress(tecla.text(), enter); });
        if (tomada) return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

std::optional<std::int32_t> EleccionUsuario::usuarioaceptado() {
    if (lisusuarios->cantidad() == 0 || lisusuarios->indice() < 0) {
        error(QStringLiteral("Debe seleccionar un Usuario."));
        buscarusuario->setFocus();
        return std::nullopt;
    }
    const std::int32_t id = lisusuarios->datoItem(lisusuarios->indice());
    if (!core::continuarsinsucursal(id)) return std::nullopt;

    Registros rs(core::conexion, QStringLiteral("SELECT id,claveusuario FROM [Lista Doctores] WHERE id = ?"),
                 {id});
    if (rs.fin()) {
        error(QStringLiteral("Este usuario ya no se encuentra, seguramente acaba de ser eliminado por el "
                             "Administrador del sistema."));
        return std::nullopt;
    }
    const Valor guardada = rs.valor("claveusuario");
    const QString clave = guardada.esNulo() ? QString() : guardada.aTexto();
    const QString escrita = claveactual->text();
    if (!clave.trimmed().isEmpty() && escrita.trimmed().isEmpty()) {
        error(QStringLiteral("Debe ingresar la Clave de Acceso del Usuario seleccionado."));
        claveactual->setFocus();
        return std::nullopt;
    }
    if (!comprobarclave(escrita, clave)) {
        error(QStringLiteral("La Clave de Acceso es Incorrecta."));
        claveactual->clear();
        claveactual->setFocus();
        return std::nullopt;
    }
    rehacerclaveantigua(id, escrita, clave);
    return id;
}

} // namespace users
