#include "catalogs/abmpanta.h"

#include "catalogs/graficos.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/comun.h"
#include "platform/controles/grilla.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QGridLayout>

namespace catalogs {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

const QString kYaNoExiste =
    QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario.");

} // namespace

abmpanta::abmpanta() : VentanaTrabajo(QStringLiteral("Recursos Adicionales")) {
    labelcate = nuevo<QLabel>(QStringLiteral("labelcate"), QStringLiteral("Categoría:"));
    categoria = nuevo<Combo>(QStringLiteral("categoria"));
    frame1 = nuevo<QFrame>(QStringLiteral("frame1"));
    auto* rejilla1 = new QGridLayout(frame1);
    lista = nuevo<Grilla>(QStringLiteral("lista"), {}, frame1);
    agregar = nuevo<QPushButton>(QStringLiteral("agregar"), QStringLiteral("Agregar"), frame1);
    modificar = nuevo<QPushButton>(QStringLiteral("modificar"), QStringLiteral("Modificar"), frame1);
    eliminar = nuevo<QPushButton>(QStringLiteral("eliminar"), QStringLiteral("Eliminar"), frame1);
    rejilla1->addWidget(lista, 0, 0, 1, 3);
    rejilla1->addWidget(agregar, 1, 0);
    rejilla1->addWidget(modificar, 1, 1);
    rejilla1->addWidget(eliminar, 1, 2);
    frame2 = nuevo<QFrame>(QStringLiteral("frame2"));
    auto* rejilla2 = new QGridLayout(frame2);
    rejilla2->addWidget(nuevo<QLabel>(QStringLiteral("Label1"), QStringLiteral("Nombre:"), frame2), 0, 0);
    nombre = nuevo<QLineEdit>(QStringLiteral("nombre"), {}, frame2);
    guardar = nuevo<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"), frame2);
    cancelar = nuevo<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"), frame2);
    rejilla2->addWidget(nombre, 0, 1, 1, 2);
    rejilla2->addWidget(guardar, 1, 1);
    rejilla2->addWidget(cancelar, 1, 2);
    frame2->hide();

    core::manejar(categoria, &Combo::clic, this, [this] { categoria_Click(); });
    core::manejar(agregar, &QPushButton::clicked, this, [this] { agregar_Click(); });
    core::manejar(modificar, &QPushButton::clicked, this, [this] { modificar_Click(); });
    core::manejar(eliminar, &QPushButton::clicked, this, [this] { eliminar_Click(); });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(lista, &Grilla::dobleClic, this, [this] { lista_DblClick(); });
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

bool abmpanta::subcategorias() const {
    graficos* biblioteca = core::cargada<graficos>();
    return biblioteca && biblioteca->modocategorias == 2;
}

QString abmpanta::tabla() const {
    return subcategorias() ? QStringLiteral("[Recursos SubCategoria]")
                           : QStringLiteral("[Recursos Categoria]");
}

void abmpanta::listar() {
    if (subcategorias())
        listarsubrecursos();
    else
        listarrecursos();
}

void abmpanta::listarrecursos() {
    core::encabezar(*lista, QStringLiteral("|<") + core::ancho(QStringLiteral("Categorías de Recursos"), 95),
                    {0});
    core::centrarEncabezado(*lista);
    modificar->setEnabled(false);
    eliminar->setEnabled(false);
    Registros rs(core::conexion,
                 QStringLiteral("SELECT id,nombre FROM [Recursos Categoria] ORDER BY nombre"));
    for (; !rs.fin(); rs.moverSiguiente())
        lista->agregarFila(rs.valor("id").aTexto() + u'\t' + rs.valor("nombre").aTexto());
    seleccionarPrimera();
}

void abmpanta::listarsubrecursos() {
    core::encabezar(
        *lista, QStringLiteral("|<") + core::ancho(QStringLiteral("Sub - Categorías de Recursos"), 92), {0});
    core::centrarEncabezado(*lista);
    modificar->setEnabled(false);
    eliminar->setEnabled(false);
    const int id = categoria->indice() >= 0 ? categoria->datoItem(categoria->indice()) : 0;
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT id,nombre FROM [Recursos SubCategoria] WHERE idcategoria = %1 ORDER BY nombre")
            .arg(id));
    for (; !rs.fin(); rs.moverSiguiente())
        lista->agregarFila(rs.valor("id").aTexto() + u'\t' + rs.valor("nombre").aTexto());
    seleccionarPrimera();
}

void abmpanta::seleccionarPrimera() {
    if (lista->filas() < 2) return;
    lista->asignarFila(1);
    lista->asignarColumna(0);
    lista->asignarFilaSel(1);
    lista->asignarColumnaSel(lista->columnas() - 1);
    modificar->setEnabled(true);
    eliminar->setEnabled(true);
}

void abmpanta::mostrarLista() {
    frame2->hide();
    frame1->show();
    lista->setFocus();
}

void abmpanta::categoria_Click() {
    if (!core::verificarbase()) return;
    if (!frame1->isHidden() || edicioncategoria == 0) listarsubrecursos();
}

void abmpanta::agregar_Click() {
    if (!core::verificarbase()) return;
    edicioncategoria = 1;
    nombre->clear();
    frame1->hide();
    frame2->show();
    nombre->setFocus();
}

void abmpanta::modificar_Click() {
    if (!core::verificarbase()) return;
    edicioncategoria = 2;
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM %1 WHERE id = %2")
                                     .arg(tabla())
                                     .arg(lista->texto(lista->fila(), 0).toLongLong()));
    if (rs.fin()) {
        dialogos::mensaje(kYaNoExiste, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                          QStringLiteral("Atención..."));
        return;
    }
    nombre->setText(core::recortado(rs, "nombre"));
    frame1->hide();
    frame2->show();
    nombre->setFocus();
}

void abmpanta::guardar_Click() {
    if (!core::verificarbase()) return;
    const QString texto = nombre->text().trimmed();
    if (texto.isEmpty()) {
        dialogos::mensaje(subcategorias()
                              ? QStringLiteral("Debe ingresar el nombre de la 'Sub-Categoría de Recursos'")
                              : QStringLiteral("Debe ingresar el nombre de la 'Categoría de Recursos'"),
                          dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
        nombre->setFocus();
        return;
    }
    try {
        const long long id = edicioncategoria == 1 ? 0 : lista->texto(lista->fila(), 0).toLongLong();
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM %1 WHERE id = %2").arg(tabla()).arg(id));
        if (edicioncategoria == 1) {
            rs.agregarNuevo();
        } else if (rs.fin()) {
            dialogos::mensaje(kYaNoExiste, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                              QStringLiteral("Atención..."));
            return;
        }
        if (subcategorias())
            rs.asignar(QStringLiteral("idcategoria"),
                       categoria->indice() >= 0 ? categoria->datoItem(categoria->indice()) : 0);
        rs.asignar(QStringLiteral("nombre"), texto);
        rs.actualizar();
        mostrarLista();
        listar();
        lista->setFocus();
        categoriascambiadas = true;
    } catch (const std::exception& e) {
        core::mostrarError(core::comoError(e));
    }
}

void abmpanta::eliminar_Click() {
    if (!core::verificarbase()) return;
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea eliminar este registro?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico,
                          QStringLiteral("Confirmación..."), 2) != dialogos::Respuesta::Si)
        return;
    try {
        core::conexion.ejecutar(QStringLiteral("DELETE FROM %1 WHERE id = %2")
                                    .arg(tabla())
                                    .arg(lista->texto(lista->fila(), 0).toLongLong()));
        listar();
        lista->setFocus();
        categoriascambiadas = true;
    } catch (const std::exception& e) {
        core::mostrarError(core::comoError(e));
    }
}

void abmpanta::cancelar_Click() {
    if (!core::verificarbase()) return;
    if (subcategorias()) listarsubrecursos();
    mostrarLista();
}

void abmpanta::lista_DblClick() {
    if (modificar->isEnabled()) modificar_Click();
}

// The browser is enabled again by the unload itself; its lists follow the changes made here.
void abmpanta::Form_Unload() {
    if (!categoriascambiadas) return;
    graficos* biblioteca = core::cargada<graficos>();
    if (!biblioteca) return;
    const bool sub = biblioteca->modocategorias == 2;
    core::sinErrores([&] {
        if (!core::verificarbase()) return;
        if (sub)
            biblioteca->listarsubcategorias();
        else
            biblioteca->listarcategorias();
    });
}

void abmpanta::Form_KeyPress(int tecla) {
    if (tecla == 27) descargar();
}

bool abmpanta::eventFilter(QObject* objeto, QEvent* evento) {
    if (isEnabled() && core::esEscape(*evento)) {
        Form_KeyPress(27);
        return true;
    }
    return VentanaTrabajo::eventFilter(objeto, evento);
}

} // namespace catalogs
