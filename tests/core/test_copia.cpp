#include "core/arranque.h"
#include "core/copia.h"
#include "core/instalacion.h"
#include "core/verificacion.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/errores.h"
#include "platform/db/registros.h"
#include "schema/jet/actualizacion_jet.h"
#include "support/dialogos_prueba.h"
#include "support/entorno_arranque.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;
namespace db = platform::db;
namespace dialogos = platform::dialogos;

constexpr int kFilas = 120;
const QString kConfirmacion =
    u"¿Seguro que desea restaurar una copia de la Base de Datos guardada anteriormente?."
    "\r\n\r\nTenga en cuenta que se sobreescribirá la base de Datos Actual. "_s;
const QString kTerminada = u"Restauración de la Copia de la Base de Datos Terminada."_s;
const QString kEnUso =
    u"(Error 70) Permiso denegado. Verifique que la Base de Datos no esté siendo accedida por "
    "ningún usuario de la red."_s;
const QString kIncompatible =
    u"La ruta seleccionada No contiene una Base de Datos compatible con el programa."_s;
const QString kVentana = u"Backup (Copia de Seguridad)"_s;
const QByteArray kFoto = QByteArray("\xFF\xD8\xFF\xE0 foto", 10);

QString programa(const QString& nombre) {
    return qEnvironmentVariable("ORBELIA_PROGRAMA") + u'/' + nombre;
}

db::ParametrosConexion cadenaJet(const QString& archivo) {
    return db::ParametrosConexion::jet(archivo, u"x"_s);
}

QByteArray contenido(const QString& archivo) {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray huella(const QString& archivo) {
    return QCryptographicHash::hash(contenido(archivo), QCryptographicHash::Sha256);
}

void escribir(const QString& archivo, const QByteArray& datos) {
    QDir().mkpath(QFileInfo(archivo).path());
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

// The rows of the sample table, in order, as "n:texto".
QStringList filas(db::Conexion& cn) {
    QStringList lista;
    db::Registros rs(cn, u"SELECT n, texto FROM Muestra ORDER BY n"_s);
    for (; !rs.fin(); rs.moverSiguiente())
        lista << rs["n"].aTexto() + u':' + rs["texto"].aTexto();
    return lista;
}

QStringList filasDe(const QString& archivo) {
    db::Conexion cn(cadenaJet(archivo));
    return filas(cn);
}

const dialogos::Mostrado* mensaje(const QString& texto) {
    for (const auto& m : dialogos::mostrados())
        if (m.clase == u"mensaje"_s && m.texto == texto) return &m;
    return nullptr;
}

class Copia : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        core::enlazarArranque({.actualizarbasejet = [](const platform::db::ParametrosConexion& cadena) {
            schema::actualizarBaseJet(cadena);
        }});
    }
    static void TearDownTestSuite() { core::enlazarArranque({}); }

    // The template brought up to date by the real upgrade chain, once per build.
    static QString baseActualizada() { return prueba::baseActualizada(); }

    void SetUp() override {
        ASSERT_TRUE(QFile::copy(baseActualizada(), carpeta_.ruta(u"Datos.mdb"_s)));
        ASSERT_TRUE(QFile::copy(programa(u"orbelia.ini"_s), carpeta_.ruta(u"orbelia.ini"_s)));
        core::crearsetup();
        core::leerred();
        core::clavebasejet = core::leerclavebasejet();
        core::prepararDialecto();
        core::abrirconexion();
        core::baseverificada = core::iniciocompleto = core::refrescaragenda = 1;
        llenarBase();
        escribir(foto(u"Fotos/Foto1.jpg"_s), kFoto);
        ASSERT_TRUE(externa_.isValid());
        dialogos::usarGuion();
    }

    void TearDown() override {
        prueba::mostrarDialogosSiFallo();
        if (auto* v = core::ventanas().buscar(u"copia"_s)) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void llenarBase() {
        core::conexion.ejecutar(u"INSERT INTO [Lista Doctores] (tipo, NomDoc) VALUES (0, 'Ana Pérez')"_s);
        core::conexion.ejecutar(u"CREATE TABLE Muestra (n INTEGER, texto TEXT(50))"_s);
        core::conexion.iniciarTransaccion();
        for (int i = 1; i <= kFilas; ++i)
            core::conexion.ejecutar(u"INSERT INTO Muestra (n, texto) VALUES (?, ?)"_s,
                                    {i, u"Fila Ñandú %1"_s.arg(i)});
        core::conexion.confirmarTransaccion();
    }

    core::copia& ventana() { return core::ventana<core::copia>(); }
    QString base() const { return carpeta_.ruta(u"Datos.mdb"_s); }
    QString foto(const QString& nombre) const { return carpeta_.ruta(u"Imagenes/"_s + nombre); }
    QString externa(const QString& nombre = {}) const { return externa_.filePath(nombre); }
    static QString carpetaDelDia(const QString& ubicacion) {
        return ubicacion + u"/Backup-Orbelia "_s + QDate::currentDate().toString(u"yyyy-MM-dd");
    }

    // The last line of the access log, as "ventana|accion".
    static QString ultimoHistorial() {
        db::Registros rs(core::conexion, u"SELECT ventana, accion FROM Historial ORDER BY id DESC"_s);
        return rs.fin() ? QString() : rs["ventana"].aTexto() + u'|' + rs["accion"].aTexto();
    }

    // A backup of the current database into the external folder; returns the dated folder.
    QString hacerCopia() {
        dialogos::usarGuion({externa()});
        ventana().botoncopia->click();
        return carpetaDelDia(externa());
    }

    // An automatic copy of the current database, as the main window makes them.
    void copiaAutomatica(const QString& marca) {
        ASSERT_TRUE(QFile::copy(base(), carpeta_.ruta(u"Backup Datos ("_s + marca + u").mdb"_s)));
    }

    static void borrarFilas() { core::conexion.ejecutar(u"DELETE FROM Muestra WHERE n > 3"_s); }

    static void esperarConectada() {
        EXPECT_TRUE(core::conexion.abierta());
        EXPECT_EQ(core::iniciocompleto, 1);
        EXPECT_EQ(core::refrescaragenda, 1);
    }

    prueba::CarpetaPrograma carpeta_;
    QTemporaryDir externa_;
};

TEST_F(Copia, LaCopiaSeHaceMientrasOtraConexionUsaLaBase) {
    db::Conexion otra(core::parametrosconexion);
    otra.ejecutar(u"INSERT INTO Muestra (n, texto) VALUES (999, 'de otra terminal')"_s);
    const QStringList esperadas = filas(otra);
    escribir(externa(u"no es carpeta"_s), "x");
    dialogos::usarGuion({externa(u"no es carpeta"_s), u"Aceptar"_s, u"  "_s + externa() + u"/  "_s});

    ventana().botoncopia->click();

    const QString destino = carpetaDelDia(externa());
    const auto& mostrados = dialogos::mostrados();
    ASSERT_EQ(mostrados.size(), 4u);
    EXPECT_EQ(mostrados[0].clase, u"carpeta"_s);
    EXPECT_EQ(mostrados[0].titulo,
              u"Seleccione la ubicación donde se guardará la carpeta Backup-Orbelia con las "
              "imágenes y la base de datos del sistema."_s);
    EXPECT_EQ(mostrados[1].texto,
              u"La ubicación seleccionada no es válida para almacenar la copia de seguridad del sistema."_s);
    EXPECT_EQ(mostrados[1].titulo, u"Error..."_s);
    EXPECT_EQ(mostrados[1].icono, dialogos::Icono::Critico);
    EXPECT_EQ(mostrados[3].texto,
              u"Copia de la Base de Datos Terminada.\r\n\r\nSe hizo la copia en la ubicación ' "_s + destino +
                  u" '."_s);
    EXPECT_EQ(mostrados[3].titulo, u"Listo"_s);
    EXPECT_EQ(mostrados[3].icono, dialogos::Icono::Informacion);
    EXPECT_EQ(filasDe(destino + u"/Datos.mdb"_s), esperadas);
    EXPECT_EQ(esperadas.size(), kFilas + 1);
    EXPECT_EQ(contenido(destino + u"/Imagenes/Fotos/Foto1.jpg"_s), kFoto);
    EXPECT_EQ(ultimoHistorial(), kVentana + u"|Se hizo una copia de seguridad en "_s + destino + u'.');
}

TEST_F(Copia, SinCarpetaDeImagenesLaCopiaSoloLlevaLaBase) {
    QDir(carpeta_.ruta(u"Imagenes"_s)).removeRecursively();
    const QString destino = hacerCopia();

    EXPECT_NE(mensaje(u"Copia de la Base de Datos Terminada.\r\n\r\nSe hizo la copia en la ubicación ' "_s +
                      destino + u" '."_s),
              nullptr);
    EXPECT_EQ(QDir(destino).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"Datos.mdb"_s});
}

TEST_F(Copia, RestaurarYCompactarSeNieganMientrasOtraConexionUsaLaBase) {
    copiaAutomatica(u"202401021530"_s);
    ventana().listarrespaldos();
    db::Conexion otra(core::parametrosconexion);
    const QString historial = ultimoHistorial();
    const QByteArray antes = huella(base());

    dialogos::usarGuion({u"Si"_s, u"Aceptar"_s});
    ventana().botonrestaura->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u); // the folder is never asked for
    EXPECT_EQ(dialogos::mostrados()[0].texto, kConfirmacion);
    EXPECT_EQ(dialogos::mostrados()[1].texto, kEnUso);
    EXPECT_EQ(dialogos::mostrados()[1].titulo, u"Error..."_s);
    EXPECT_EQ(huella(base()), antes);
    esperarConectada();

    dialogos::usarGuion({u"Si"_s});
    ventana().botonrestauraauto->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[1].texto, kEnUso);
    EXPECT_EQ(huella(base()), antes);
    esperarConectada();

    dialogos::usarGuion();
    ventana().botonreparar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_TRUE(dialogos::mostrados()[0].texto.startsWith(u"(%1) "_s.arg(db::kErrorBaseEnUso)));
    EXPECT_EQ(dialogos::mostrados()[0].titulo, u"Error..."_s);
    EXPECT_EQ(huella(base()), antes);
    esperarConectada();
    EXPECT_EQ(ultimoHistorial(), historial);
}

TEST_F(Copia, IdaYVueltaDesdeUnaCarpeta) {
    const QStringList originales = filas(core::conexion);
    const QString destino = hacerCopia();
    borrarFilas();
    QFile::remove(foto(u"Fotos/Foto1.jpg"_s));
    escribir(foto(u"Nueva.jpg"_s), "solo aqui");
    QDir().mkpath(externa(u"vacia"_s));
    QDir().mkpath(externa(u"ajena"_s));
    db::crearBaseVacia(externa(u"ajena/Datos.mdb"_s));
    dialogos::usarGuion(
        {u"Si"_s, externa(u"vacia"_s), u"Aceptar"_s, externa(u"ajena"_s), u"Aceptar"_s, destino});

    ventana().botonrestaura->click();

    const auto& mostrados = dialogos::mostrados();
    ASSERT_EQ(mostrados.size(), 7u);
    EXPECT_EQ(mostrados[0].texto, kConfirmacion);
    EXPECT_EQ(mostrados[0].titulo, u"Restaurar Base de Datos"_s);
    EXPECT_EQ(mostrados[0].botones, dialogos::Botones::SiNo);
    EXPECT_EQ(mostrados[0].icono, dialogos::Icono::Pregunta);
    EXPECT_EQ(mostrados[1].titulo,
              u"Seleccione la carpeta que contiene una copia de la Base de Datos del programa "
              "(la que contiene el archivo Datos.mdb)."_s);
    EXPECT_EQ(mostrados[2].texto,
              u"La ruta seleccionada No contiene la Base de Datos del programa, ya que No se "
              "encuentra el archivo Datos.mdb."_s);
    EXPECT_EQ(mostrados[4].texto, kIncompatible);
    EXPECT_EQ(mostrados[6].texto, kTerminada);
    EXPECT_EQ(mostrados[6].titulo, u"Listo"_s);
    esperarConectada();
    EXPECT_EQ(filas(core::conexion), originales);
    EXPECT_EQ(contenido(foto(u"Fotos/Foto1.jpg"_s)), kFoto);
    EXPECT_EQ(contenido(foto(u"Nueva.jpg"_s)), "solo aqui");
    EXPECT_EQ(ultimoHistorial(), kVentana + u"|Se restauró una copia de seguridad desde "_s + destino + u'.');
}

TEST_F(Copia, CancelarLaCarpetaVuelveAConectarSinRegistrar) {
    const QString historial = ultimoHistorial();
    dialogos::usarGuion({u"Si"_s, u"Cancelar"_s});

    ventana().botonrestaura->click();

    EXPECT_EQ(dialogos::mostrados().size(), 2u);
    esperarConectada();
    EXPECT_EQ(filas(core::conexion).size(), kFilas);
    EXPECT_EQ(ultimoHistorial(), historial);
}

TEST_F(Copia, LaListaMuestraLasCopiasAutomaticasDeLaMasNueva) {
    copiaAutomatica(u"202401021530"_s);
    copiaAutomatica(u"202312311005"_s);
    copiaAutomatica(u"202402011200"_s);
    escribir(carpeta_.ruta(u"Backup Datos (2024).mdb"_s), "x");
    escribir(carpeta_.ruta(u"Otra Datos (202402011200).mdb"_s), "x");

    ventana().listarrespaldos();

    auto& v = ventana();
    ASSERT_EQ(v.listadbbackup->cantidad(), 3);
    EXPECT_EQ(v.listadbbackup->texto(0), u"Respaldo día 01/02/2024  12:00 hs."_s);
    EXPECT_EQ(v.listadbbackup->texto(1), u"Respaldo día 02/01/2024  15:30 hs."_s);
    EXPECT_EQ(v.listadbbackup->texto(2), u"Respaldo día 31/12/2023  10:05 hs."_s);
    EXPECT_EQ(v.listadbbackup2->texto(0), u"Backup Datos (202402011200).mdb"_s);
    EXPECT_EQ(v.listadbbackup2->texto(2), u"Backup Datos (202312311005).mdb"_s);
    EXPECT_EQ(v.listadbbackup->indice(), 0);
    EXPECT_TRUE(v.botonrestauraauto->isEnabled());
}

TEST_F(Copia, SinCopiasAutomaticasElBotonQuedaDeshabilitado) {
    ventana().listarrespaldos();

    EXPECT_EQ(ventana().listadbbackup->cantidad(), 0);
    EXPECT_FALSE(ventana().botonrestauraauto->isEnabled());
}

TEST_F(Copia, RestauraLaCopiaAutomaticaSeleccionada) {
    const QStringList originales = filas(core::conexion);
    copiaAutomatica(u"202401021530"_s);
    borrarFilas();
    copiaAutomatica(u"202402011200"_s);
    ventana().listarrespaldos();
    ventana().listadbbackup->asignarIndice(1);
    dialogos::usarGuion({u"Si"_s});

    ventana().botonrestauraauto->click();

    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[1].texto, kTerminada);
    esperarConectada();
    EXPECT_EQ(filas(core::conexion), originales);
    EXPECT_EQ(ultimoHistorial(),
              kVentana + u"|Se restauró una copia de seguridad guardada automáticamente desde "_s +
                  core::carpetadatos + u"/Backup Datos (202401021530).mdb."_s);
}

TEST_F(Copia, UnaCopiaAutomaticaQueYaNoEstaSeInforma) {
    copiaAutomatica(u"202401021530"_s);
    ventana().listarrespaldos();
    QFile::remove(carpeta_.ruta(u"Backup Datos (202401021530).mdb"_s));
    const QByteArray antes = huella(base());
    dialogos::usarGuion({u"Si"_s});

    ventana().botonrestauraauto->click();

    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[1].texto, u"La base de datos seleccionada ya no se encuentra."_s);
    EXPECT_EQ(dialogos::mostrados()[1].icono, dialogos::Icono::Critico);
    esperarConectada();
    EXPECT_EQ(huella(base()), antes);
}

TEST_F(Copia, UnaCopiaQueNoEsUnaBaseTerminaConSuErrorSinTocarLaBase) {
    escribir(carpeta_.ruta(u"Backup Datos (202401021530).mdb"_s), QByteArray(4096, 'x'));
    ventana().listarrespaldos();
    const QByteArray antes = huella(base());
    const QString historial = ultimoHistorial();
    dialogos::usarGuion({u"Si"_s});

    ventana().botonrestauraauto->click();

    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_TRUE(dialogos::mostrados()[1].texto.startsWith(u"(Error 26) "_s));
    EXPECT_EQ(dialogos::mostrados()[1].titulo, u"Error..."_s);
    EXPECT_EQ(huella(base()), antes);
    esperarConectada();
    EXPECT_EQ(ultimoHistorial(), historial);
}

TEST_F(Copia, CompactaCuandoEstaSola) {
    const QStringList originales = filas(core::conexion);
    dialogos::usarGuion();

    ventana().botonreparar->click();

    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, u"La base de datos se compactó satisfactoriamente."_s);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, u"Listo"_s);
    esperarConectada();
    EXPECT_EQ(filas(core::conexion), originales);
    EXPECT_EQ(ultimoHistorial(), kVentana + u"|Se compactó la base de datos."_s);
}

TEST_F(Copia, EscapeCierraLaVentana) {
    QTest::keyClick(ventana().listadbbackup, Qt::Key_Escape);

    EXPECT_EQ(core::ventanas().buscar(u"copia"_s), nullptr);
}

} // namespace
