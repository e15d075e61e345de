#include "core/copia.h"

#include "core/arranque.h"
#include "core/compactacion.h"
#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/impresion.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/errores.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>

namespace core {

namespace {

namespace dialogos = platform::dialogos;
using platform::Error;

const QString kVentanaHistorial = QStringLiteral("Backup (Copia de Seguridad)");
const QString kSaltos = QStringLiteral("\r\n\r\n");
const QString kIncompatible =
    QStringLiteral("La ruta seleccionada No contiene una Base de Datos compatible con el programa.");
const QString kRestauracionTerminada =
    QStringLiteral("Restauración de la Copia de la Base de Datos Terminada.");
const QString kPrefijoRespaldo = QStringLiteral("Backup Datos (");

constexpr long kPermisoDenegado = 70;
constexpr long kErrorAccesoArchivo = 75;
constexpr long kRutaNoEncontrada = 76;
constexpr int kLargoRespaldo = 31;
constexpr int kTeclaEscape = 27;

void mostrarCritico(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                      QStringLiteral("Error..."));
}

void mostrarListo(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Informacion,
                      QStringLiteral("Listo"));
}

void mostrarErrorRestauracion(const Error& error) {
    QString texto = QStringLiteral("(Error %1) %2").arg(error.numero()).arg(error.descripcion());
    if (error.numero() == kPermisoDenegado)
        texto += QStringLiteral(
            ". Verifique que la Base de Datos no esté siendo accedida por ningún usuario de la red.");
    mostrarCritico(texto);
}

bool confirmarRestauracion() {
    return dialogos::mensaje(
               QStringLiteral("¿Seguro que desea restaurar una copia de la Base de Datos guardada "
                              "anteriormente?.") +
                   kSaltos +
                   QStringLiteral("Tenga en cuenta que se sobreescribirá la base de Datos Actual. "),
               dialogos::Botones::SiNo, dialogos::Icono::Pregunta, QStringLiteral("Restaurar Base de Datos"),
               2) == dialogos::Respuesta::Si;
}

// Shows the folder dialog until a path passes `valida` (which says why one fails) or the user
// cancels. Outer blanks and one trailing separator are cut, so the root gives an empty path.
std::optional<QString> elegirCarpeta(const QString& titulo,
                                     const std::function<bool(const QString&)>& valida) {
    for (;;) {
        QString ruta = dialogos::elegirCarpeta(titulo).trimmed();
        if (ruta.isEmpty()) return std::nullopt;
        if (ruta.endsWith(u'/')) ruta.chop(1);
        if (valida(ruta)) return ruta;
    }
}

void crearCarpeta(const QString& carpeta) {
    if (!QDir().mkpath(carpeta))
        throw Error(kErrorAccesoArchivo,
                    QStringLiteral("Error de acceso a la ruta o el archivo: %1").arg(carpeta));
}

// Another program or workstation holding the database refuses the operation as "permission
// denied", which the restores explain.
template <class F> void usoExclusivo(F paso) {
    try {
        paso();
    } catch (const Error& e) {
        if (e.numero() != platform::db::kErrorBaseEnUso) throw;
        throw Error(kPermisoDenegado, QStringLiteral("Permiso denegado"));
    }
}

// Nothing may be replaced while anyone else holds the file.
void sondear() {
    if (!QFileInfo::exists(rutabasedatos)) return;
    usoExclusivo([] { platform::db::UsoExclusivo prueba(rutabasedatos); });
}

void desconectar() {
    iniciocompleto = 0;
    refrescaragenda = 0;
    sinErrores([] { conexion.cerrar(); });
    sinErrores([] { reporteactual.reset(); });
}

// A database of this system holds the table "CIE10".
bool esCompatible(const QString& archivo) {
    platform::db::Conexion candidata(platform::db::ParametrosConexion::jet(archivo, clavebasejet));
    for (const auto& tabla : candidata.catalogo().tablas())
        if (tabla.nombre == QStringLiteral("CIE10")) return true;
    return false;
}

void actualizarEsquema() {
    if (const auto& actualizar = enlacesArranque().actualizarbasejet) actualizar(parametrosconexion);
}

void reemplazarPor(const QString& archivo) {
    usoExclusivo([&archivo] { platform::db::reemplazarBase(archivo, rutabasedatos); });
}

// Opens `conexion` again. When `informar`, a failure is shown and one more attempt follows.
bool abrirDeNuevo(bool informar) {
    try {
        abrirconexion();
        return true;
    } catch (const std::exception& e) {
        if (!informar) return false;
        mostrarErrorRestauracion(comoError(e));
    }
    try {
        abrirconexion();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// After a restore; without a usable database before and no compatible copy, it stays closed.
void traerBase(bool candidataCompatible, bool informar) {
    if (baseverificada != 1 && !candidataCompatible) return;
    if (abrirDeNuevo(informar)) verificarmedicos();
    iniciocompleto = 1;
    refrescaragenda = 1;
}

// A folder passes when it holds a database of this system; the dialog is shown again otherwise.
bool contieneBase(const QString& ruta, bool& compatible) {
    const QString archivo = ruta + QStringLiteral("/Datos.mdb");
    if (!QFileInfo(archivo).isFile()) {
        mostrarCritico(
            QStringLiteral("La ruta seleccionada No contiene la Base de Datos del programa, ya que No "
                           "se encuentra el archivo Datos.mdb."));
        return false;
    }
    if (!esCompatible(archivo)) {
        mostrarCritico(kIncompatible);
        return false;
    }
    return compatible = true;
}

// "Backup Datos (yyyymmddhhnn).mdb" shown as "Respaldo día dd/mm/yyyy  hh:nn hs.".
QString lineaRespaldo(const QString& nombre) {
    return QStringLiteral("Respaldo día %1/%2/%3  %4:%5 hs.")
        .arg(nombre.mid(20, 2), nombre.mid(18, 2), nombre.mid(14, 4), nombre.mid(22, 2), nombre.mid(24, 2));
}

QLabel* etiqueta(const char* nombre, const QString& texto) {
    auto* label = crear<QLabel>(QString::fromUtf8(nombre), texto);
    label->setWordWrap(true);
    return label;
}

QPushButton* boton(const char* nombre, const QString& texto) {
    return crear<QPushButton>(QString::fromUtf8(nombre), texto);
}

platform::controles::Lista* lista(const char* nombre) {
    return crear<platform::controles::Lista>(QString::fromUtf8(nombre));
}

QGroupBox* grupo(const QString& titulo, std::initializer_list<QWidget*> controles) {
    auto* caja = new QGroupBox(titulo);
    auto* disposicion = new QVBoxLayout(caja);
    for (QWidget* control : controles)
        disposicion->addWidget(control);
    return caja;
}

} // namespace

copia::copia() {
    construir();
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    connect(botoncopia, &QPushButton::clicked, this, protegido([this] { botoncopia_Click(); }));
    connect(botonrestaura, &QPushButton::clicked, this, protegido([this] { botonrestaura_Click(); }));
    connect(botonrestauraauto, &QPushButton::clicked, this, protegido([this] { botonrestauraauto_Click(); }));
    connect(botonreparar, &QPushButton::clicked, this, protegido([this] { botonreparar_Click(); }));
}

void copia::construir() {
    setWindowTitle(QStringLiteral("Copia de Seguridad"));
    botoncopia = boton("botoncopia", QStringLiteral("Crear Copia de Seguridad"));
    botonrestaura = boton("botonrestaura", QStringLiteral("Restaurar Copia de Seguridad"));
    botonrestauraauto = boton("botonrestauraauto", QStringLiteral("Restaurar Copia Seleccionada"));
    botonreparar = boton("botonreparar", QStringLiteral("Compactar Base de Datos"));
    Label17[0] = etiqueta(
        "Label170",
        QStringLiteral("Se creará en la ubicación seleccionada una carpeta llamada ' Backup-Orbelia ' "
                       "con la Base de Datos del sistema.                (archivo Datos.mdb y "
                       "carpeta Imágenes)"));
    Label17[2] =
        etiqueta("Label172", QStringLiteral("Compactar Base de Datos:   Corrige los posibles errores que "
                                            "tenga la base de datos, agiliza su acceso y reduce su tamaño."));
    Label17[3] =
        etiqueta("Label173",
                 QStringLiteral("Se restaurará una Copia de Seguridad de la base de datos del sistema desde "
                                "la ubicación seleccionada (la carpeta que contenga el archivo Datos.mdb y "
                                "la carpeta Imágenes)."));
    Label17[4] =
        etiqueta("Label174", QStringLiteral("ATENCION: Sólo compactar la base de datos si no está siendo "
                                            "utilizada por otro usuario en la red."));
    Label17[5] = etiqueta("Label175",
                          QStringLiteral("Seleccione de la siguiente lista la copia de respaldo (efectuada "
                                         "automáticamente por el sistema) que desea recuperar:"));
    Line1 = new QFrame;
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    listadbbackup = lista("listadbbackup");
    listadbbackup2 = lista("listadbbackup2");
    listadbbackup2->setVisible(false);
    listadbbackuptemp = lista("listadbbackuptemp");
    listadbbackuptemp->asignarOrdenada(true);
    listadbbackuptemp->setVisible(false);

    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(grupo(QStringLiteral("Crear Copia de Seguridad:"), {botoncopia, Label17[0]}), 0,
                           0);
    disposicion->addWidget(
        grupo(QStringLiteral("Mantenimiento de la Base de Datos:"), {botonreparar, Label17[2], Label17[4]}),
        1, 0);
    disposicion->addWidget(grupo(QStringLiteral("Restaurar Copia de Seguridad:"),
                                 {botonrestaura, Label17[3], Line1, Label17[5], listadbbackup, listadbbackup2,
                                  listadbbackuptemp, botonrestauraauto}),
                           0, 1, 2, 1);
}

void copia::listarrespaldos() {
    listadbbackuptemp->limpiar();
    for (const QString& nombre : QDir(carpetadatos).entryList(QDir::Files | QDir::Hidden))
        if (esRespaldoAutomatico(nombre)) listadbbackuptemp->agregar(nombre);
    listadbbackup->limpiar();
    listadbbackup2->limpiar();
    for (int i = listadbbackuptemp->cantidad() - 1; i >= 0; --i) {
        const QString nombre = listadbbackuptemp->texto(i);
        listadbbackup->agregar(lineaRespaldo(nombre));
        listadbbackup2->agregar(nombre);
    }
    const bool hay = listadbbackup->cantidad() > 0;
    if (hay) listadbbackup->asignarIndice(0);
    botonrestauraauto->setEnabled(hay);
}

bool copia::eventFilter(QObject* objeto, QEvent* evento) {
    if (core::esEscape(*evento)) {
        Form_KeyPress(kTeclaEscape);
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void copia::Form_KeyPress(int tecla) {
    if (tecla == kTeclaEscape) descargar();
}

void copia::botoncopia_Click() {
    PunteroOcupado ocupado;
    QString destino;
    try {
        const auto elegida = elegirCarpeta(
            QStringLiteral(
                "Seleccione la ubicación donde se guardará la carpeta Backup-Orbelia con las imágenes y "
                "la base de datos del sistema."),
            [](const QString& ruta) {
                if (QFileInfo(ruta.isEmpty() ? QStringLiteral("/") : ruta).isDir()) return true;
                mostrarCritico(QStringLiteral("La ubicación seleccionada no es válida para almacenar la "
                                              "copia de seguridad del sistema."));
                return false;
            });
        if (!elegida) return;
        destino =
            *elegida + QStringLiteral("/Backup-Orbelia ") + QDate::currentDate().toString(u"yyyy-MM-dd");
        crearCarpeta(destino);
        platform::db::copiarEnLinea(rutabasedatos, destino + QStringLiteral("/Datos.mdb"));
    } catch (const std::exception& e) {
        mostrarError(comoError(e));
        return;
    }
    sinErrores([&destino] {
        copiarArbol(carpetadatos + QStringLiteral("/Imagenes"), destino + QStringLiteral("/Imagenes"));
    });
    mostrarListo(QStringLiteral("Copia de la Base de Datos Terminada.") + kSaltos +
                 QStringLiteral("Se hizo la copia en la ubicación ' ") + destino + QStringLiteral(" '."));
    registrarhistorial(kVentanaHistorial,
                       QStringLiteral("Se hizo una copia de seguridad en ") + destino + u'.');
}

void copia::botonrestaura_Click() {
    if (!confirmarRestauracion()) return;
    PunteroOcupado ocupado;
    bool compatible = false;
    std::optional<QString> restaurada;
    try {
        desconectar();
        sondear();
        const auto elegida = elegirCarpeta(
            QStringLiteral(
                "Seleccione la carpeta que contiene una copia de la Base de Datos del programa (la que "
                "contiene el archivo Datos.mdb)."),
            [&compatible](const QString& ruta) { return contieneBase(ruta, compatible); });
        if (elegida) {
            reemplazarPor(*elegida + QStringLiteral("/Datos.mdb"));
            restaurada = elegida;
            sinErrores([&elegida] {
                copiarArbol(*elegida + QStringLiteral("/Imagenes"),
                            carpetadatos + QStringLiteral("/Imagenes"));
            });
            sinErrores(actualizarEsquema);
            mostrarListo(kRestauracionTerminada);
        }
    } catch (const std::exception& e) {
        mostrarErrorRestauracion(comoError(e));
    }
    traerBase(compatible, !restaurada);
    if (restaurada)
        registrarhistorial(kVentanaHistorial,
                           QStringLiteral("Se restauró una copia de seguridad desde ") + *restaurada + u'.');
}

void copia::botonrestauraauto_Click() {
    if (!confirmarRestauracion()) return;
    const int indice = listadbbackup->indice();
    const QString nombre =
        indice >= 0 && indice < listadbbackup2->cantidad() ? listadbbackup2->texto(indice) : QString();
    const QString archivo = carpetadatos + u'/' + nombre;
    if (nombre.isEmpty() || !QFileInfo(archivo).isFile()) {
        mostrarCritico(QStringLiteral("La base de datos seleccionada ya no se encuentra."));
        return;
    }
    PunteroOcupado ocupado;
    bool compatible = false;
    bool restaurada = false;
    try {
        desconectar();
        sondear();
        compatible = esCompatible(archivo);
        if (compatible) {
            reemplazarPor(archivo);
            actualizarEsquema();
            mostrarListo(kRestauracionTerminada);
            restaurada = true;
        } else {
            mostrarCritico(kIncompatible);
        }
    } catch (const std::exception& e) {
        mostrarErrorRestauracion(comoError(e));
    }
    traerBase(compatible, true);
    if (restaurada)
        registrarhistorial(
            kVentanaHistorial,
            QStringLiteral("Se restauró una copia de seguridad guardada automáticamente desde ") + archivo +
                u'.');
}

void copia::botonreparar_Click() {
    PunteroOcupado ocupado;
    sinErrores([] { conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Precios] WHERE idpractica = 0")); });
    sinErrores([] { conexion.ejecutar(QStringLiteral("DELETE FROM [Imprimir2]")); });
    desconectar();
    const short resultado = compactarbase(carpetadatos);
    sinErrores(abrirconexion);
    iniciocompleto = 1;
    refrescaragenda = 1;
    if (resultado != 1) return;
    registrarhistorial(kVentanaHistorial, QStringLiteral("Se compactó la base de datos."));
    mostrarListo(QStringLiteral("La base de datos se compactó satisfactoriamente."));
}

bool esRespaldoAutomatico(const QString& nombre) {
    return nombre.size() == kLargoRespaldo && nombre.startsWith(kPrefijoRespaldo) &&
           nombre.endsWith(QStringLiteral(".mdb"));
}

void copiarArbol(const QString& origen, const QString& destino) {
    if (!QFileInfo(origen).isDir())
        throw Error(kRutaNoEncontrada, QStringLiteral("No se encontró la ruta de acceso: %1").arg(origen));
    crearCarpeta(destino);
    const QDir raiz(origen);
    QDirIterator it(origen, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString archivo = it.next();
        const QString meta = destino + u'/' + raiz.relativeFilePath(archivo);
        if (it.fileInfo().isDir()) {
            crearCarpeta(meta);
            continue;
        }
        QFile::remove(meta);
        if (!QFile::copy(archivo, meta))
            throw Error(kErrorAccesoArchivo,
                        QStringLiteral("Error de acceso a la ruta o el archivo: %1").arg(meta));
    }
}

} // namespace core
