#include "catalogs/nuevografi.h"

#include "catalogs/graficos.h"
#include "catalogs/recursos_archivos.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/grilla.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <algorithm>
#include <optional>
#include <tuple>

namespace catalogs {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

constexpr int kColumnaImagen = 2;
constexpr int kColumnaArchivo = 3;

// A name in the folder, compared as the shared folder's file system would: ignoring case.
bool existeEnCarpeta(const QString& nombre) {
    const QStringList nombres = QDir(carpetaRecursos()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& otro : nombres)
        if (otro.compare(nombre, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool mismoNombre(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString nombreActual(int columna) {
    graficos* biblioteca = core::cargada<graficos>();
    if (!biblioteca || biblioteca->lista->filas() < 2) return {};
    return biblioteca->lista->texto(biblioteca->lista->fila(), columna).trimmed();
}

const QString kCarpetaCompartida = QStringLiteral(
    "Verifique que la carpeta del programa en la PC servidor esté compartida con los permisos de lectura y "
    "escritura habilitados.");

} // namespace

nuevografi::nuevografi() : VentanaTrabajo(QStringLiteral("Recurso Adicional")) {
    nuevo<QLabel>(QStringLiteral("Label1"), QStringLiteral("Descripción:"));
    descrip = nuevo<QLineEdit>(QStringLiteral("descrip"));
    nuevo<QLabel>(QStringLiteral("Label2"), QStringLiteral("Categoría:"));
    categoria = nuevo<Combo>(QStringLiteral("categoria"));
    nuevo<QLabel>(QStringLiteral("Label3"), QStringLiteral("Sub - Categoría:"));
    subcategoria = nuevo<Combo>(QStringLiteral("subcategoria"));
    nuevo<QLabel>(QStringLiteral("Label4"), QStringLiteral("Archivo de imagen:"));
    imagen = nuevo<QLabel>(QStringLiteral("imagen"));
    selecima = nuevo<QPushButton>(QStringLiteral("selecima"), QStringLiteral("..."));
    borrarimag = nuevo<QPushButton>(QStringLiteral("borrarimag"), QStringLiteral("X"));
    nuevo<QLabel>(QStringLiteral("Label5"), QStringLiteral("Archivo complementario:"));
    archivo = nuevo<QLabel>(QStringLiteral("archivo"));
    selecarchi = nuevo<QPushButton>(QStringLiteral("selecarchi"), QStringLiteral("..."));
    borrararchi = nuevo<QPushButton>(QStringLiteral("borrararchi"), QStringLiteral("X"));
    memo = nuevo<platform::controles::TextoEnriquecido>(QStringLiteral("memo"));
    objetivo_ = memo;
    auto* marco = nuevo<QFrame>(QStringLiteral("marcobarra"));
    auto* fila = new QHBoxLayout(marco);
    fila->setContentsMargins(0, 0, 0, 0);
    barra = new platform::controles::BarraFormato(objetivo_, marco);
    barra->setObjectName(QStringLiteral("barra"));
    fila->addWidget(barra);
    vinieta = barra->vinieta;
    vinieta->show();
    // No font dialog here, and "Mas Colores" uses the editor's own colour dialog.
    barra->letra->hide();
    QObject::disconnect(barra->mascolores, nullptr, barra, nullptr);
    core::manejar(barra->mascolores, &QPushButton::clicked, this, [this] { mascolores_Click(); });
    guardar = nuevo<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"));
    cancelar = nuevo<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"));
    selecima->setToolTip(QStringLiteral("Seleccionar imagen"));
    borrarimag->setToolTip(QStringLiteral("Eliminar imagen"));
    selecarchi->setToolTip(QStringLiteral("Seleccionar archivo"));
    borrararchi->setToolTip(QStringLiteral("Eliminar archivo"));

    core::manejar(categoria, &Combo::clic, this, [this] { categoria_Click(); });
    core::manejar(selecima, &QPushButton::clicked, this, [this] { selecima_Click(); });
    core::manejar(selecarchi, &QPushButton::clicked, this, [this] { selecarchi_Click(); });
    core::manejar(borrarimag, &QPushButton::clicked, this, [this] { borrarimag_Click(); });
    core::manejar(borrararchi, &QPushButton::clicked, this, [this] { borrararchi_Click(); });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { descargar(); });
}

// The browser's categories and selections.
void nuevografi::Form_Load() {
    graficos* biblioteca = core::cargada<graficos>();
    if (!biblioteca) return;
    categoria->limpiar();
    for (int i = 0; i < biblioteca->categoria->cantidad(); ++i)
        categoria->asignarDatoItem(categoria->agregar(biblioteca->categoria->texto(i)),
                                   biblioteca->categoria->datoItem(i));
    if (categoria->cantidad() == 0) return;
    categoria->asignarIndice(std::max(0, biblioteca->categoria->indice()));
    listarsubcate();
    const int sub = biblioteca->subcategoria->indice();
    if (sub < 0) return;
    const int dato = biblioteca->subcategoria->datoItem(sub);
    for (int i = 0; i < subcategoria->cantidad(); ++i)
        if (subcategoria->datoItem(i) == dato) {
            subcategoria->asignarIndice(i);
            break;
        }
}

void nuevografi::listarsubcate() {
    try {
        core::llenar(
            *subcategoria, {{QString(), 0}},
            QStringLiteral(
                "SELECT id,nombre FROM [Recursos SubCategoria] WHERE idcategoria = %1 ORDER BY nombre")
                .arg(categoria->indice() >= 0 ? categoria->datoItem(categoria->indice()) : 0));
        subcategoria->asignarIndice(subcategoria->cantidad() > 1 ? 1 : 0);
    } catch (const std::exception&) {
    }
}

void nuevografi::categoria_Click() {
    if (!core::verificarbase()) return;
    listarsubcate();
}

void nuevografi::selecima_Click() {
    if (!core::verificarbase()) return;
    const QString filtroTodas = QStringLiteral("Todas las imágenes. (*.jpg *.bmp *.gif)");
    const QString ruta = dialogos::abrirArchivo(
        QString(), QDir::homePath(),
        QStringLiteral("Imagen (*.jpg);;Imagen (*.bmp);;Imagen (*.gif);;") + filtroTodas, filtroTodas);
    if (ruta.isEmpty()) return;
    imagen->setText(QFileInfo(ruta).fileName());
    imagenTag = ruta;
}

void nuevografi::selecarchi_Click() {
    if (!core::verificarbase()) return;
    const QString ruta =
        dialogos::abrirArchivo(QString(), QDir::homePath(), QStringLiteral("Todos los archivos. (*)"));
    if (ruta.isEmpty()) return;
    archivo->setText(QFileInfo(ruta).fileName());
    archivoTag = ruta;
}

void nuevografi::borrarimag_Click() {
    imagen->clear();
    imagenTag.clear();
}

void nuevografi::borrararchi_Click() {
    archivo->clear();
    archivoTag.clear();
}

void nuevografi::guardar_Click() {
    if (!core::verificarbase()) return;
    graficos& biblioteca = core::ventana<graficos>();
    const QString descripcion = descrip->text().trimmed();
    if (descripcion.isEmpty()) {
        dialogos::mensaje(
            QStringLiteral("Debe ingresar la descripción del material de apoyo que va a agregar."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
        descrip->setFocus();
        return;
    }
    const QString nombreImagen = imagen->text().trimmed();
    const QString nombreArchivo = archivo->text().trimmed();
    if (nombreImagen.isEmpty() && nombreArchivo.isEmpty()) {
        dialogos::mensaje(
            QStringLiteral("Debe ingresar un archivo como 'Imagen' o como 'Recurso Adicional'."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
        selecima->setFocus();
        return;
    }
    const int modo = biblioteca.modorecurso;
    struct Chequeo {
        const QString& nombre;
        const QString& tag;
        int columna;
        const char* que;
    };
    for (const Chequeo& c : {Chequeo{nombreImagen, imagenTag, kColumnaImagen, "una imagen"},
                             Chequeo{nombreArchivo, archivoTag, kColumnaArchivo, "un archivo"}}) {
        if (c.tag == kNoModificado || c.tag.isEmpty()) continue;
        if (existeEnCarpeta(c.nombre) && (modo == 1 || !mismoNombre(c.nombre, nombreActual(c.columna)))) {
            dialogos::mensaje(
                QStringLiteral("En la Base de Datos ya existe %1 con el nombre '%2', para seguir "
                               "primero debe cambiarle el nombre al archivo.")
                    .arg(QString::fromUtf8(c.que), c.nombre),
                dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
            return;
        }
    }

    try {
        const int id = modo == 1 ? 0 : biblioteca.lista->datoFila(biblioteca.lista->fila());
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Recursos] WHERE id = %1").arg(id));
        if (modo == 1) {
            rs.agregarNuevo();
        } else if (rs.fin()) {
            dialogos::mensaje(
                QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario."),
                dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
            return;
        }
        rs.asignar(QStringLiteral("idcategoria"),
                   categoria->indice() >= 0 ? categoria->datoItem(categoria->indice()) : 0);
        rs.asignar(QStringLiteral("idsubcategoria"),
                   subcategoria->indice() >= 0 ? subcategoria->datoItem(subcategoria->indice()) : 0);
        rs.asignar(QStringLiteral("Detalle"), descripcion);
        rs.asignar(QStringLiteral("Archivo"), nombreImagen);
        rs.asignar(QStringLiteral("recurso"), nombreArchivo);
        rs.asignar(QStringLiteral("memo"), QString::fromLatin1(memo->textoRtf()));
        rs.actualizar();
    } catch (const std::exception& e) {
        core::mostrarError(core::comoError(e));
        return;
    }

    // The row is written: the editor closes whatever happens to the files.
    auto informar = [](const std::exception& e) {
        dialogos::mensaje(
            core::comoError(e).textoMensaje() +
                QStringLiteral("\n\nNO se puede guardar la imagen o archivo adjunto, pero SI se "
                               "guardaron los datos. ") +
                kCarpetaCompartida,
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Error..."));
    };
    for (const auto& [nombre, tag, columna] : {std::tuple{nombreImagen, imagenTag, kColumnaImagen},
                                               std::tuple{nombreArchivo, archivoTag, kColumnaArchivo}}) {
        if (tag == kNoModificado) continue;
        try {
            guardarArchivo(nombre, tag, modo == 2 ? columna : 0);
        } catch (const std::exception& e) {
            informar(e);
        }
    }
    try {
        biblioteca.listargraficos();
    } catch (const std::exception& e) {
        informar(e);
    }
    descargar();
}

void nuevografi::guardarArchivo(const QString& nombre, const QString& tag, int columna) {
    const QString anterior = columna ? nombreActual(columna) : QString();
    if (!QDir().mkpath(carpetaRecursos()))
        throw platform::Error(76, QStringLiteral("No se ha encontrado la ruta de acceso"));
    QString destino;
    if (!nombre.isEmpty()) {
        const auto ruta = rutaRecurso(nombre);
        if (!ruta) throw platform::Error(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
        destino = *ruta;
        const QString origen = tag.trimmed();
        if (!QFileInfo(origen).isFile())
            throw platform::Error(53, QStringLiteral("No se encontró el archivo"));
        if (QFileInfo(origen).absoluteFilePath() != QFileInfo(destino).absoluteFilePath()) {
            QFile::remove(destino);
            if (!QFile::copy(origen, destino))
                throw platform::Error(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
        }
        // Others open it by double click: as a document, never as a program, and never from
        // another account outside the group.
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup);
    }
    if (anterior.isEmpty()) return;
    const auto viejo = rutaRecurso(anterior);
    if (!viejo) return;
    // Another case of the same name is the same file where the folder ignores case, a second one
    // where it does not.
    const bool otro = !mismoNombre(nombre, anterior) ||
                      (nombre != anterior &&
                       QFileInfo(*viejo).canonicalFilePath() != QFileInfo(destino).canonicalFilePath());
    if (otro) core::sinErrores([&] { QFile::remove(*viejo); });
}

// A cancelled colour dialog changes nothing.
void nuevografi::mascolores_Click() {
    const std::optional<QColor> elegido = dialogos::elegirColor(colorElegido_);
    if (elegido) {
        colorElegido_ = *elegido;
        memo->asignarColor(*elegido);
    }
    if (memo->isVisible()) memo->setFocus();
}

} // namespace catalogs
