// The network and database settings window: loading and enabling rules, the folder browser, the
// connection tests, the server database creation, the refusals of the save and the reconnection
// that switches the running program between the embedded file and the server.

#include "core/arranque.h"
#include "core/historial.h"
#include "patients/elecpaci.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/registros.h"
#include "red/accesored.h"
#include "shell/programa.h"
#include "shell/sistema.h"
#include "support/entorno_arranque.h"
#include "support/programa_actualizado.h"
#include "users/acceso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <QUrl>

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

const QString kVentanaRed = QStringLiteral("Red (Modo de Acceso - Ubicación de la Base de Datos)");
const QString kGuardar = QStringLiteral("Se presionó el botón Guardar.");
const QString kIncompatible =
    QStringLiteral("La ruta seleccionada No contiene una Base de Datos compatible con el programa.");
const QString kSinArchivoNavegador = QStringLiteral("La ruta seleccionada No contiene la Base de Datos del "
                                                    "programa, ya que No se encuentra el archivo Datos.mdb.");
const QString kSinArchivoGuardar = QStringLiteral(
    "La ruta seleccionada No contiene la Base de Datos del programa, ya que No se encuentra el "
    "archivo Datos.mdb en la ubicación seleccionada.");
const QColor kBlanco(0xFF, 0xFF, 0xFF);
const QColor kGris(0xC0, 0xC0, 0xC0);

std::string s(const QString& texto) {
    return texto.toStdString();
}

QString programa(const QString& nombre) {
    return qEnvironmentVariable("ORBELIA_PROGRAMA") + u'/' + nombre;
}

platform::db::ParametrosConexion cadenaJet(const QString& archivo) {
    return platform::db::ParametrosConexion::jet(archivo);
}

std::string contenido(const QString& carpeta) {
    return s(QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u','));
}

// The texts of the message boxes shown, in order.
QStringList textosMostrados() {
    QStringList textos;
    for (const auto& m : dialogos::mostrados())
        if (m.clase == QStringLiteral("mensaje")) textos << m.texto;
    return textos;
}

// The access-log lines, oldest first, as "area | action".
QStringList historial(platform::db::Conexion& cn) {
    QStringList lineas;
    Registros rs(cn, QStringLiteral("SELECT ventana, accion FROM [Historial] ORDER BY id"));
    for (; !rs.fin(); rs.moverSiguiente())
        lineas << rs.valor(QStringLiteral("ventana")).aTexto() + QStringLiteral(" | ") +
                      rs.valor(QStringLiteral("accion")).aTexto();
    return lineas;
}

// Records the pages the help button asks the shell to open.
class Navegador : public QObject {
    Q_OBJECT

public:
    QList<QUrl> abiertas;

public slots:
    void abrir(const QUrl& url) { abiertas << url; }
};

class AccesoRed : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shell::prepararPrograma(); }

    void SetUp() override {
        for (const char* nombre : {"Datos_Vacio.mdb", "orbelia.ini"})
            ASSERT_TRUE(
                QFile::copy(programa(QString::fromUtf8(nombre)), carpeta_.ruta(QString::fromUtf8(nombre))));
    }
    void TearDown() override { descargarVentanas(); }

    static void descargarVentanas() {
        core::descargarVentanas<red::accesored, users::acceso, shell::sistema>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The start-up afresh, as a new process would run it.
    static void arrancar() {
        descargarVentanas();
        core::conexion.cerrar();
        dialogos::usarGuion();
        core::iniciarprograma();
    }

    // Opened as the main window's network button opens it.
    static red::accesored& abrir() {
        auto& ventana = core::ventana<red::accesored>();
        ventana.listarubicacionruta();
        ventana.mostrar();
        return ventana;
    }
    static bool abierta() { return core::cargada<red::accesored>() != nullptr; }

    static void escribirRuta(const std::function<void(core::RegistroRuta&)>& cambio) {
        core::escribirruta(cambio);
    }
    QByteArray bytesRuta() const {
        QFile archivo(carpeta_.ruta(QStringLiteral("ruta.dat")));
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    }

    // A folder of its own holding a copy of the template brought to the current schema.
    QString carpetaServidor() {
        const QString carpeta = otra_.filePath(QStringLiteral("servidor"));
        EXPECT_TRUE(QDir().mkpath(carpeta));
        EXPECT_TRUE(QFile::copy(prueba::plantillaActualizada(), carpeta + QStringLiteral("/Datos.mdb")));
        QFile::setPermissions(carpeta + QStringLiteral("/Datos.mdb"), QFile::ReadOwner | QFile::WriteOwner);
        return carpeta;
    }

    // A professional in the database file, made the active user.
    static void usuarioEn(const QString& archivo, bool pideUsuario) {
        platform::db::Conexion cn(cadenaJet(archivo));
        cn.ejecutar(QStringLiteral("INSERT INTO [Lista Doctores] (NomDoc, tipo) VALUES ('Dra. Paz', 0)"));
        cn.ejecutar(QStringLiteral("UPDATE [Config] SET selecusuario = %1").arg(pideUsuario ? -1 : 0));
        Registros rs(cn, QStringLiteral("SELECT id FROM [Lista Doctores] WHERE NomDoc = 'Dra. Paz'"));
        prueba::CarpetaPrograma::usuarioActivo(static_cast<int>(rs.valor(QStringLiteral("id")).aEntero()));
    }

    prueba::CarpetaPrograma carpeta_;
    QTemporaryDir otra_;
};

TEST_F(AccesoRed, CargaElRegistroYAplicaLasReglas) {
    escribirRuta([](core::RegistroRuta& r) {
        r.pccliente = -1;
        r.rutabasered = QString();
        r.sqlserveron = 0;
    });
    {
        auto& v = abrir();
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Red y Base de Datos"));
        EXPECT_TRUE(v.ruta2->isChecked());
        EXPECT_TRUE(v.ruta->isEnabled());
        EXPECT_TRUE(v.rutabd->isEnabled());
        EXPECT_TRUE(v.labelruta->isEnabled());
        EXPECT_EQ(v.ruta->text(), QString());
        EXPECT_EQ(v.ruta->palette().color(QPalette::Base), kBlanco);
        EXPECT_FALSE(v.redequipo->isEnabled());
        EXPECT_EQ(v.redequipo->palette().color(QPalette::Base), kGris);
        EXPECT_FALSE(v.BotonMigrarVacia->isEnabled());
        EXPECT_EQ(platform::controles::limiteTexto(v.ruta), 250);
        EXPECT_EQ(platform::controles::limiteTexto(v.redbasedatos), 20);
        EXPECT_EQ(v.redpassword->echoMode(), QLineEdit::Password);
        v.descargar();
    }

    escribirRuta([](core::RegistroRuta& r) {
        r.pccliente = 0;
        r.sqlserveron = -1;
        r.equiposql = QStringLiteral("PC9");
        r.basedatossql = QStringLiteral("  Consultorio ");
    });
    auto& v = abrir();
    EXPECT_TRUE(v.ruta1->isChecked());
    EXPECT_FALSE(v.ruta->isEnabled());
    EXPECT_EQ(v.ruta->palette().color(QPalette::Base), kGris);
    EXPECT_TRUE(v.redsqlserveron->isChecked());
    EXPECT_TRUE(v.BotonMigrarVacia->isEnabled());
    EXPECT_TRUE(v.BotonMigrarActual->isEnabled());
    EXPECT_TRUE(v.Label8->isEnabled());
    EXPECT_TRUE(v.redequipo->isReadOnly());
    EXPECT_FALSE(v.redequipo->hasFrame());
    EXPECT_EQ(v.redequipo->text(), QStringLiteral("PC9")); // the load leaves the stored host
    EXPECT_EQ(v.redbasedatos->text(), QStringLiteral("Consultorio"));

    v.redsqlserveron->click(); // off
    EXPECT_FALSE(v.redequipo->isReadOnly());
    EXPECT_TRUE(v.redequipo->hasFrame());
    EXPECT_EQ(v.redequipo->text(), QStringLiteral("PC9"));
    for (QLineEdit* c : {v.redequipo, v.redinstancia, v.redsesion, v.redpassword, v.redbasedatos}) {
        EXPECT_FALSE(c->isEnabled()) << s(c->objectName());
        EXPECT_EQ(c->palette().color(QPalette::Base), kGris) << s(c->objectName());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{v.Label0, v.Label4, v.Label7, v.Label9, v.Label10,
                                                      v.Label00, v.verificarconexion, v.verificarconexionbd,
                                                      v.BotonMigrarVacia, v.Label8})
        EXPECT_FALSE(w->isEnabled()) << s(w->objectName());

    v.redsqlserveron->click(); // on again, on the server
    EXPECT_EQ(v.redequipo->text(), QStringLiteral("(local)"));
    EXPECT_TRUE(v.redequipo->isReadOnly());
    EXPECT_EQ(v.redequipo->palette().color(QPalette::Base), kBlanco);
    EXPECT_TRUE(v.verificarconexionbd->isEnabled());

    v.ruta2->click();
    EXPECT_TRUE(v.ruta->isEnabled());
    EXPECT_FALSE(v.redequipo->isReadOnly());
    EXPECT_FALSE(v.BotonMigrarActual->isEnabled());
    EXPECT_EQ(v.redequipo->text(), QStringLiteral("(local)"));

    v.ruta1->click();
    EXPECT_FALSE(v.ruta->isEnabled());
    EXPECT_TRUE(v.BotonMigrarActual->isEnabled());

    EXPECT_TRUE(dialogos::mostrados().empty());
    QTest::keyClick(v.redsesion, Qt::Key_Escape);
    EXPECT_FALSE(abierta());
}

TEST_F(AccesoRed, LaAyudaAbreSuPagina) {
    QFile ayuda(carpeta_.ruta(QStringLiteral("Ayuda.chm")));
    ASSERT_TRUE(ayuda.open(QIODevice::WriteOnly));
    ayuda.close();
    Navegador navegador;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &navegador, "abrir");
    abrir().ayuda->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(navegador.abiertas.size(), 1);
    EXPECT_EQ(navegador.abiertas.front().toLocalFile(), carpeta_.ruta(QStringLiteral("Ayuda.chm")));
    EXPECT_EQ(navegador.abiertas.front().fragment(), QStringLiteral("red.html"));
}

TEST_F(AccesoRed, ElNavegadorSoloAceptaUnaBaseDelPrograma) {
    const QString vacia = otra_.filePath(QStringLiteral("vacia"));
    const QString ajena = otra_.filePath(QStringLiteral("ajena"));
    ASSERT_TRUE(QDir().mkpath(vacia));
    ASSERT_TRUE(QDir().mkpath(ajena));
    {
        platform::db::crearBaseVacia(ajena + QStringLiteral("/Datos.mdb"));
        platform::db::Conexion cn(cadenaJet(ajena + QStringLiteral("/Datos.mdb")));
        cn.ejecutar(QStringLiteral("CREATE TABLE cie10 (id INTEGER)"));
    }
    const QString servidor = carpetaServidor();
    const std::string antes = contenido(ajena), antesServidor = contenido(servidor);

    auto& v = abrir();
    v.ruta->setText(QStringLiteral("anterior"));
    dialogos::usarGuion(
        {vacia, QStringLiteral("Aceptar"), ajena, QStringLiteral("Aceptar"), servidor + u'/'});
    v.rutabd_Click();
    EXPECT_EQ(textosMostrados(), QStringList({kSinArchivoNavegador, kIncompatible}));
    for (const auto& m : dialogos::mostrados()) {
        if (m.clase != QStringLiteral("mensaje")) continue;
        EXPECT_EQ(m.titulo, QStringLiteral("Error..."));
        EXPECT_EQ(m.icono, dialogos::Icono::Critico);
    }
    EXPECT_EQ(v.ruta->text(), servidor + u'/');
    EXPECT_EQ(contenido(ajena), antes);
    EXPECT_EQ(contenido(servidor), antesServidor);

    for (const std::vector<QString>& guion :
         {std::vector<QString>{}, std::vector<QString>{vacia, QStringLiteral("Aceptar")}}) {
        dialogos::usarGuion(guion);
        v.ruta->setText(QStringLiteral("anterior"));
        v.rutabd_Click();
        EXPECT_EQ(v.ruta->text(), QStringLiteral("anterior"));
    }
}

TEST_F(AccesoRed, ElGuardadoRechazaUnaUbicacionInvalida) {
    const QString ajena = otra_.filePath(QStringLiteral("ajena"));
    ASSERT_TRUE(QDir().mkpath(ajena));
    {
        platform::db::crearBaseVacia(ajena + QStringLiteral("/Datos.mdb"));
        platform::db::Conexion cn(cadenaJet(ajena + QStringLiteral("/Datos.mdb")));
        cn.ejecutar(QStringLiteral("CREATE TABLE cie10 (id INTEGER)"));
    }
    const QString inexistente = otra_.filePath(QStringLiteral("no existe"));
    const struct {
        const char* caso;
        bool cliente;
        bool sqlserver;
        QString carpeta;
        QString mensaje;
        QString titulo;
    } casos[] = {
        {"host other than (local) on the server",
         false,
         true,
         {},
         QStringLiteral("El Nombre del Equipo es incorrecto."),
         QStringLiteral("Atención...")},
        {"image folder missing", true, true, inexistente + u'/',
         QStringLiteral(
             "La ruta seleccionada para alojar las imágenes del programa No se encuentra disponible ( ") +
             inexistente + QStringLiteral(" )."),
         QStringLiteral("Error...")},
        {"no Datos.mdb", true, false, otra_.path(), kSinArchivoGuardar, QStringLiteral("Error...")},
        {"no CIE10", true, false, ajena, kIncompatible, QStringLiteral("Error...")},
    };
    escribirRuta([](core::RegistroRuta& r) {
        r.pccliente = 0;
        r.sqlserveron = -1;
        r.equiposql = QStringLiteral("PC9");
    });
    const QByteArray guardado = bytesRuta();
    const std::string antes = contenido(ajena);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        auto& v = abrir();
        if (caso.cliente) v.ruta2->click();
        if (v.redsqlserveron->isChecked() != caso.sqlserver) v.redsqlserveron->click();
        v.ruta->setText(caso.carpeta);
        dialogos::usarGuion();
        v.guardar->click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(s(dialogos::mostrados().front().texto), s(caso.mensaje));
        EXPECT_EQ(s(dialogos::mostrados().front().titulo), s(caso.titulo));
        EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);
        EXPECT_TRUE(abierta());
        EXPECT_EQ(bytesRuta(), guardado);
        EXPECT_EQ(v.focusWidget(), caso.cliente ? static_cast<QWidget*>(v.ruta) : v.ruta1);
        v.descargar();
    }
    EXPECT_EQ(contenido(ajena), antes);
}

TEST_F(AccesoRed, SinBaseUsableElGuardadoCompletaElInicio) {
    QFile::remove(carpeta_.ruta(QStringLiteral("Datos_Vacio.mdb")));
    arrancar();
    ASSERT_EQ(core::baseverificada, 0);
    const QString servidor = carpetaServidor();
    usuarioEn(servidor + QStringLiteral("/Datos.mdb"), false);

    auto& v = abrir();
    v.ruta2->click();
    v.ruta->setText(QStringLiteral("  ") + servidor + QStringLiteral("/ "));
    dialogos::usarGuion();
    v.guardar->click();

    ASSERT_FALSE(abierta()) << s(textosMostrados().join(u'\n'));
    const auto registro = core::RegistroRuta::desdeBytes(bytesRuta());
    EXPECT_EQ(registro.pccliente, -1);
    EXPECT_EQ(s(registro.rutabasered.trimmed()), s(servidor + u'/'));
    EXPECT_EQ(core::carpetadatos, servidor);
    EXPECT_EQ(core::rutabasedatos, servidor + QStringLiteral("/Datos.mdb"));
    EXPECT_EQ(core::dialectosql, 0);
    EXPECT_EQ(core::baseverificada, 1);
    EXPECT_EQ(core::iniciocompleto, 1);
    EXPECT_EQ(core::refrescaragenda, 1);
    EXPECT_EQ(s(core::ventana<shell::sistema>().panel(2).text()), "Usuario Activo: Dra. Paz");
    EXPECT_TRUE(core::ventana<shell::sistema>().isEnabled());
    EXPECT_FALSE(core::cargada<users::acceso>());
    // The patient chooser is the start window of a user without the appointment book.
    EXPECT_TRUE(core::cargada<patients::elecpaci>());
    // The start window may log its own opening between the two lines.
    const QStringList lineas = historial(core::conexion);
    ASSERT_GE(lineas.size(), 2);
    EXPECT_EQ(lineas.front(), kVentanaRed + QStringLiteral(" | ") + kGuardar);
    EXPECT_EQ(lineas.back(), QStringLiteral("Sistema General | Se ingresó al sistema."));

    // A second save takes the path of a program already working on a database.
    abrir().guardar->click();
    EXPECT_FALSE(abierta());
    EXPECT_EQ(historial(core::conexion).size(), lineas.size() + 1);
    EXPECT_EQ(historial(core::conexion).back(), kVentanaRed + QStringLiteral(" | ") + kGuardar);
}

TEST_F(AccesoRed, SinBaseUsableConIngresoAbreElAcceso) {
    QFile::remove(carpeta_.ruta(QStringLiteral("Datos_Vacio.mdb")));
    arrancar();
    const QString servidor = carpetaServidor();
    usuarioEn(servidor + QStringLiteral("/Datos.mdb"), true);

    auto& v = abrir();
    v.ruta2->click();
    v.ruta->setText(servidor);
    dialogos::usarGuion();
    v.guardar->click();

    EXPECT_FALSE(abierta());
    EXPECT_EQ(core::baseverificada, 1);
    EXPECT_EQ(core::loginarranque, 0);
    EXPECT_EQ(core::iniciocompleto, 0);
    EXPECT_FALSE(core::ventana<shell::sistema>().isEnabled());
    auto* acceso = core::cargada<users::acceso>();
    ASSERT_TRUE(acceso);
    EXPECT_TRUE(acceso->isVisible());
    ASSERT_EQ(acceso->lisusuarios->cantidad(), 1);
    EXPECT_EQ(acceso->focusWidget(), acceso->claveactual);
    EXPECT_EQ(historial(core::conexion), QStringList({kVentanaRed + QStringLiteral(" | ") + kGuardar}));
}

TEST_F(AccesoRed, UnErrorAlConectarDejaLaVentanaAbierta) {
    arrancar();
    ASSERT_EQ(core::baseverificada, 1);
    auto& v = abrir();
    v.redsqlserveron->click();
    v.redinstancia->setText(QStringLiteral("1")); // a port nobody listens on
    dialogos::usarGuion();
    v.guardar->click();

    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(u'('))
        << s(dialogos::mostrados().front().texto);
    EXPECT_EQ(s(dialogos::mostrados().front().titulo), "Error...");
    EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);
    EXPECT_TRUE(abierta());
    EXPECT_EQ(v.redinstancia->text(), QStringLiteral("1"));
    EXPECT_EQ(core::RegistroRuta::desdeBytes(bytesRuta()).sqlserveron, -1); // written before the failure
    EXPECT_EQ(core::iniciocompleto, 0);
    EXPECT_EQ(core::refrescaragenda, 0);
    EXPECT_FALSE(core::conexion.abierta());
}

// The server test runs against the PostgreSQL test server, reached as "(local)" on its port.
class AccesoRedServidor : public AccesoRed {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("ORBELIA_PG_HOST"))
            GTEST_SKIP()
                << "ORBELIA_PG_HOST is not set: no PostgreSQL test server (scripts/test.sh starts one)";
        AccesoRed::SetUp();
        qputenv("PGHOST", qgetenv("ORBELIA_PG_HOST"));
    }
    void TearDown() override {
        AccesoRed::TearDown();
        core::conexion.cerrar();
        for (const QString& base : bases_)
            prueba::eliminarBasePostgres(cadenaServidor(base));
        qunsetenv("PGHOST");
    }

    QString nuevaBase() {
        bases_ << QStringLiteral("red_%1").arg(QRandomGenerator::global()->generate64() % 1000000000000ULL, 0,
                                               36);
        return bases_.back();
    }
    static platform::db::ParametrosConexion cadenaServidor(const QString& base) {
        return platform::db::ParametrosConexion::sqlServer(qEnvironmentVariable("ORBELIA_PG_HOST") + u'\\' +
                                                               qEnvironmentVariable("ORBELIA_PG_PORT"),
                                                           base, qEnvironmentVariable("ORBELIA_PG_USER"));
    }
    // The server boxes as a user fills them on the server workstation.
    static void datosServidor(red::accesored& v, const QString& base) {
        v.ruta1->click();
        if (!v.redsqlserveron->isChecked()) v.redsqlserveron->click();
        v.redinstancia->setText(QStringLiteral(" ") + qEnvironmentVariable("ORBELIA_PG_PORT"));
        v.redsesion->setText(qEnvironmentVariable("ORBELIA_PG_USER"));
        v.redpassword->setText({});
        v.redbasedatos->setText(base + QStringLiteral(" "));
    }
    static void esperarExitoCreacion() {
        ASSERT_EQ(dialogos::mostrados().size(), 2u) << s(textosMostrados().join(u'\n'));
        EXPECT_EQ(s(dialogos::mostrados().back().texto), "La operación finalizó con éxito!");
    }

    QStringList bases_;
};

TEST_F(AccesoRedServidor, LosDosBotonesCreanLaBaseDelServidor) {
    arrancar();
    platform::db::Conexion(cadenaJet(carpeta_.ruta(QStringLiteral("Datos.mdb"))))
        .ejecutar(QStringLiteral("INSERT INTO [Lista Doctores] (NomDoc, tipo) VALUES ('Dra. Paz', 0)"));
    const QString actual = nuevaBase(), vacia = nuevaBase();
    auto& v = abrir();

    datosServidor(v, actual);
    dialogos::usarGuion();
    v.BotonMigrarActual->click();
    esperarExitoCreacion();
    datosServidor(v, vacia);
    dialogos::usarGuion();
    v.BotonMigrarVacia->click();
    esperarExitoCreacion();

    const auto medicos = [](const QString& base) {
        platform::db::Conexion cn(cadenaServidor(base));
        return Registros(cn, QStringLiteral("SELECT id FROM [Lista Doctores] WHERE NomDoc = 'Dra. Paz'"))
            .cantidad();
    };
    EXPECT_EQ(medicos(actual), 1);
    EXPECT_EQ(medicos(vacia), 0);
    EXPECT_EQ(core::dialectosql, 0); // creating switches nothing
    EXPECT_TRUE(abierta());
}

TEST_F(AccesoRedServidor, CambiaAlServidorYVuelveSinReiniciar) {
    arrancar();
    ASSERT_EQ(core::baseverificada, 1);
    ASSERT_EQ(core::dialectosql, 0);
    const QString base = nuevaBase();
    auto& v = abrir();
    datosServidor(v, base);

    dialogos::usarGuion();
    v.verificarconexionbd->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(
        QStringLiteral("No se puede conectar con la base de datos!!\r\n\r\n(")))
        << s(dialogos::mostrados().front().texto);
    EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);

    dialogos::usarGuion();
    v.verificarconexion->click();
    v.BotonMigrarVacia->click();
    v.verificarconexionbd->click();
    EXPECT_EQ(textosMostrados(),
              QStringList(
                  {QStringLiteral("Conexión con el servidor satisfactoria!!"),
                   QStringLiteral("Este proceso puede demorar varios minutos, haga clic en el botón Aceptar "
                                  "para comenzar y aguarde por favor."),
                   QStringLiteral("La operación finalizó con éxito!"),
                   QStringLiteral("Conexión con la base de datos satisfactoria!!")}));

    // Something the server upgrade adds, taken away so that its return shows the upgrade ran.
    platform::db::Conexion(cadenaServidor(base))
        .ejecutar(QStringLiteral("ALTER TABLE [Agenda Turnos] DROP COLUMN llegadohora"));
    dialogos::usarGuion();
    v.guardar->click();
    ASSERT_FALSE(abierta()) << s(textosMostrados().join(u'\n'));
    EXPECT_EQ(core::dialectosql, 1);
    EXPECT_EQ(core::conexion.dialecto(), platform::db::Dialecto::SqlServer);
    EXPECT_EQ(core::iniciocompleto, 1);
    EXPECT_NO_THROW(Registros(core::conexion, QStringLiteral("SELECT llegadohora FROM [Agenda Turnos]")));
    EXPECT_EQ(historial(core::conexion).back(), kVentanaRed + QStringLiteral(" | ") + kGuardar);

    // Back to the file, which meanwhile was replaced by the template before any upgrade.
    const QString archivo = carpeta_.ruta(QStringLiteral("Datos.mdb"));
    ASSERT_TRUE(QFile::remove(archivo));
    ASSERT_TRUE(QFile::copy(programa(QStringLiteral("Datos_Vacio.mdb")), archivo));
    QFile::setPermissions(archivo, QFile::ReadOwner | QFile::WriteOwner);
    auto& otra = abrir();
    EXPECT_TRUE(otra.redsqlserveron->isChecked());
    EXPECT_EQ(otra.redequipo->text(), QStringLiteral("(local)"));
    otra.redsqlserveron->click();
    dialogos::usarGuion();
    otra.guardar->click();
    ASSERT_FALSE(abierta()) << s(textosMostrados().join(u'\n'));
    EXPECT_EQ(core::dialectosql, 0);
    EXPECT_EQ(core::conexion.dialecto(), platform::db::Dialecto::Jet);
    EXPECT_EQ(core::iniciocompleto, 1);
    EXPECT_EQ(historial(core::conexion), QStringList({kVentanaRed + QStringLiteral(" | ") + kGuardar}));
}

} // namespace

#include "test_accesored.moc"
