#include "catalogs/graficos.h"

#include "catalogs/abmpanta.h"
#include "catalogs/nuevografi.h"
#include "catalogs/recursos_archivos.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/controles/comun.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"
#include "platform/shell.h"

#include <QLabel>
#include <QMouseEvent>

namespace catalogs {

namespace {

namespace dialogos = platform::dialogos;
using core::llenar;
using platform::db::Registros;

constexpr int kColumnaDescripcion = 1;
constexpr int kColumnaImagen = 2;
constexpr int kColumnaArchivo = 3;

const QString& kNoModificado = nuevografi::kNoModificado;

} // namespace

graficos::graficos()
    : VentanaTrabajo(QStringLiteral("Recursos Adicionales")), categoria(nullptr), subcategoria(nullptr),
      lista(nullptr) {
    nuevo<QLabel>(QStringLiteral("Label1"), QStringLiteral("Categoría:"));
    categoria = nuevo<Combo>(QStringLiteral("categoria"));
    abm = nuevo<QPushButton>(QStringLiteral("abm"));
    nuevo<QLabel>(QStringLiteral("Label2"), QStringLiteral("Sub - Categoría:"));
    subcategoria = nuevo<Combo>(QStringLiteral("subcategoria"));
    abmcate = nuevo<QPushButton>(QStringLiteral("abmcate"));
    lista = nuevo<Grilla>(QStringLiteral("lista"));
    agregar = nuevo<QPushButton>(QStringLiteral("agregar"), QStringLiteral("Agregar"));
    modificar = nuevo<QPushButton>(QStringLiteral("modificar"), QStringLiteral("Modificar"));
    eliminar = nuevo<QPushButton>(QStringLiteral("eliminar"), QStringLiteral("Eliminar"));
    ayuda = nuevo<QPushButton>(QStringLiteral("ayuda"), QStringLiteral("?"));
    agregar->setToolTip(QStringLiteral("Agregar un recurso adicional de apoyo para el profesional"));
    modificar->setToolTip(QStringLiteral("Modificar el ítem seleccionado"));
    eliminar->setToolTip(QStringLiteral("Eliminar el ítem seleccionado"));
    abm->setToolTip(QStringLiteral("Agregar - modificar - eliminar ítems"));
    abmcate->setToolTip(QStringLiteral("Agregar - modificar - eliminar ítems"));
    lista->setMouseTracking(true);
    lista->viewport()->setMouseTracking(true);
    lista->viewport()->installEventFilter(this);

    core::manejar(categoria, &Combo::clic, this, [this] { categoria_Click(); });
    core::manejar(subcategoria, &Combo::clic, this, [this] { subcategoria_Click(); });
    core::manejar(lista, &Grilla::dobleClic, this, [this] { lista_DblClick(); });
    core::manejar(agregar, &QPushButton::clicked, this, [this] { agregar_Click(); });
    core::manejar(modificar, &QPushButton::clicked, this, [this] { modificar_Click(); });
    core::manejar(eliminar, &QPushButton::clicked, this, [this] { eliminar_Click(); });
    core::manejar(ayuda, &QPushButton::clicked, this, [this] { ayuda_Click(); });
    core::manejar(abm, &QPushButton::clicked, this, [this] { abm_Click(); });
    core::manejar(abmcate, &QPushButton::clicked, this, [this] { abmcate_Click(); });
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
    listargraficos();
}

void graficos::listarcategorias() {
    try {
        llenar(*categoria, {}, QStringLiteral("SELECT id,nombre FROM [Recursos Categoria] ORDER BY nombre"));
        if (categoria->cantidad() == 0) {
            abmcate->setEnabled(false);
            listargraficos();
            return;
        }
        categoria->asignarIndice(0);
        abmcate->setEnabled(true);
    } catch (const std::exception&) {
        // The library opens with what was listed.
    }
}

void graficos::listarsubcategorias() {
    try {
        llenar(*subcategoria, {{QString(), 0}},
               QStringLiteral(
                   "SELECT id,nombre FROM [Recursos SubCategoria] WHERE idcategoria = %1 ORDER BY nombre")
                   .arg(categoria->datoItem(categoria->indice())));
        subcategoria->asignarIndice(subcategoria->cantidad() > 1 ? 1 : 0);
    } catch (const std::exception&) {
    }
}

void graficos::listargraficos() {
    core::encabezar(*lista,
                    QStringLiteral("|") + core::ancho(QStringLiteral("Descripción"), 131) + u'|' +
                        core::ancho(QStringLiteral("Archivo de Imagen"), 72) + u'|' +
                        core::ancho(QStringLiteral("Archivo Complementario"), 60),
                    {0});
    core::centrarEncabezado(*lista);
    modificar->setEnabled(false);
    eliminar->setEnabled(false);
    if (categoria->cantidad() == 0 || categoria->indice() < 0) {
        agregar->setEnabled(false);
        return;
    }
    try {
        const int sub = subcategoria->indice() >= 0 ? subcategoria->datoItem(subcategoria->indice()) : 0;
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [Recursos] WHERE idcategoria = %1 AND idsubcategoria = %2 "
                                    "ORDER BY Detalle")
                         .arg(categoria->datoItem(categoria->indice()))
                         .arg(sub));
        for (; !rs.fin(); rs.moverSiguiente()) {
            lista->agregarFila();
            const int fila = lista->filas() - 1;
            lista->asignarDatoFila(fila, static_cast<int>(rs.valor("id").aEntero()));
            lista->asignarTexto(fila, kColumnaDescripcion, rs.valor("Detalle").aTexto());
            lista->asignarTexto(fila, kColumnaImagen, core::recortado(rs, "Archivo"));
            lista->asignarTexto(fila, kColumnaArchivo, core::recortado(rs, "recurso"));
        }
        agregar->setEnabled(true);
    } catch (const std::exception&) {
        agregar->setEnabled(true);
    }
    if (lista->filas() < 2) return;
    lista->asignarFila(1);
    lista->asignarColumna(1);
    lista->asignarFilaSel(1);
    lista->asignarColumnaSel(lista->columnas() - 1);
    modificar->setEnabled(true);
    eliminar->setEnabled(true);
}

void graficos::categoria_Click() {
    if (!core::verificarbase()) return;
    listarsubcategorias();
}

void graficos::subcategoria_Click() {
    if (!core::verificarbase()) return;
    listargraficos();
}

void graficos::lista_DblClick() {
    if (!core::verificarbase() || lista->filas() < 2) return;
    const int columna = lista->columna();
    try {
        if (columna == kColumnaDescripcion && modificar->isEnabled()) {
            modificar_Click();
            return;
        }
        if (columna == kColumnaImagen || columna == kColumnaArchivo) abrirArchivo(columna);
    } catch (const std::exception& e) {
        dialogos::mensaje(
            core::comoError(e).textoMensaje() +
                QStringLiteral("\n\nVerifique que la carpeta del programa en la PC servidor esté "
                               "compartida con los permisos de lectura y escritura habilitados."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Error..."));
    }
}

void graficos::abrirArchivo(int columna) {
    const QString nombre = lista->texto(lista->fila(), columna).trimmed();
    if (nombre.isEmpty()) return;
    const auto ruta = rutaRecurso(nombre);
    if (!ruta) throw platform::Error(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
    platform::shell::abrirDocumento(*ruta);
}

void graficos::lista_MouseMove(int fila, int columna) {
    const bool archivo = fila >= 1 && (columna == kColumnaImagen || columna == kColumnaArchivo);
    if (archivo)
        lista->viewport()->setCursor(Qt::UpArrowCursor);
    else
        lista->viewport()->unsetCursor();
}

void graficos::agregar_Click() {
    if (!core::verificarbase()) return;
    modorecurso = 1;
    auto& editor = core::ventana<nuevografi>();
    core::centrarventana(editor);
    core::mostrarDeshabilitando(*this, editor);
}

void graficos::modificar_Click() {
    if (!core::verificarbase()) return;
    modorecurso = 2;
    auto& editor = core::ventana<nuevografi>();
    core::centrarventana(editor);
    const int fila = lista->fila();
    editor.descrip->setText(lista->texto(fila, kColumnaDescripcion).trimmed());
    const QString imagen = lista->texto(fila, kColumnaImagen).trimmed();
    if (!imagen.isEmpty()) {
        editor.imagen->setText(imagen);
        editor.imagenTag = kNoModificado;
    }
    const QString archivo = lista->texto(fila, kColumnaArchivo).trimmed();
    if (!archivo.isEmpty()) {
        editor.archivo->setText(archivo);
        editor.archivoTag = kNoModificado;
    }
    try {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [Recursos] WHERE id = %1").arg(lista->datoFila(fila)));
        if (rs.fin()) {
            editor.descargar();
            dialogos::mensaje(
                QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario."),
                dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
            return;
        }
        const platform::db::Valor memo = rs.valor("memo");
        if (!memo.esNulo() && !memo.aTexto().isEmpty()) editor.memo->asignarTextoRtf(memo.aTexto().toUtf8());
    } catch (...) {
        // The editor stays closed; the caller reports the failure.
        editor.descargar();
        throw;
    }
    core::mostrarDeshabilitando(*this, editor);
}

void graficos::eliminar_Click() {
    if (!core::verificarbase()) return;
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea Eliminar el ítem seleccionado?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Atención..."),
                          2) != dialogos::Respuesta::Si)
        return;
    const int fila = lista->fila();
    try {
        core::conexion.ejecutar(
            QStringLiteral("DELETE FROM [Recursos] WHERE id = %1").arg(lista->datoFila(fila)));
    } catch (const std::exception& e) {
        core::mostrarError(core::comoError(e));
        return;
    }
    core::sinErrores([&] { borrarRecurso(lista->texto(fila, kColumnaImagen)); });
    core::sinErrores([&] { borrarRecurso(lista->texto(fila, kColumnaArchivo)); });
    core::sinErrores([&] { listargraficos(); });
}

void graficos::ayuda_Click() {
    if (!core::verificarbase()) return;
    dialogos::mensaje(
        QStringLiteral(
            "CREAR RECURSO: Para ingresar un nuevo recurso, tiene que haber por lo menos una categoría "
            "almacenada en el sistema.\n\nARCHIVO DE IMAGEN: Para ver el archivo de imagen de cada ítem "
            "de la lista debe hacer doble clic sobre la celda correspondiente al nombre del archivo de "
            "imagen que desea ver.\n\nARCHIVO COMPLEMENTARIO: Para ver el archivo complementario de cada "
            "ítem de la lista debe hacer doble clic sobre la celda correspondiente al nombre del archivo "
            "que desea ver."),
        dialogos::Botones::Aceptar, dialogos::Icono::Informacion, QStringLiteral("Ayuda"));
}

void graficos::abm_Click() {
    if (!core::verificarbase()) return;
    modocategorias = 1;
    auto& v = core::ventana<abmpanta>();
    core::centrarventana(v);
    v.labelcate->hide();
    v.categoria->hide();
    v.listarrecursos();
    core::mostrarDeshabilitando(*this, v);
}

void graficos::abmcate_Click() {
    if (!core::verificarbase()) return;
    modocategorias = 2;
    abmpanta::edicioncategoria = 0;
    auto& v = core::ventana<abmpanta>();
    core::centrarventana(v);
    v.labelcate->show();
    v.categoria->show();
    v.categoria->limpiar();
    for (int i = 0; i < categoria->cantidad(); ++i)
        v.categoria->asignarDatoItem(v.categoria->agregar(categoria->texto(i)), categoria->datoItem(i));
    if (categoria->indice() >= 0) v.categoria->asignarIndice(categoria->indice());
    core::mostrarDeshabilitando(*this, v);
}

void graficos::Form_KeyPress(int tecla) {
    if (tecla == 27) descargar();
}

bool graficos::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lista->viewport() && evento->type() == QEvent::MouseMove) {
        const QPoint punto = static_cast<QMouseEvent*>(evento)->position().toPoint();
        const int fila = lista->rowAt(punto.y());
        lista_MouseMove(fila < 0 ? 0 : fila + 1, lista->columnAt(punto.x()));
    }
    if (isEnabled() && core::esEscape(*evento)) {
        Form_KeyPress(27);
        return true;
    }
    return VentanaTrabajo::eventFilter(objeto, evento);
}

} // namespace catalogs
