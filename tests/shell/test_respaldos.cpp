#include "core/copia.h"
#include "platform/controles/lista.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/registros.h"
#include "platform/error.h"
#include "shell/respaldos_logica.h"
#include "shell/sistema.h"
#include "support/dialogos_prueba.h"
#include "support/programa_actualizado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using namespace Qt::StringLiterals;
namespace db = platform::db;
namespace dialogos = platform::dialogos;
namespace respaldos = shell::respaldos;
using platform::controles::Lista;

QDateTime momento(int anio, int mes, int dia, int hora, int minuto) {
    return QDateTime(QDate(anio, mes, dia), QTime(hora, minuto));
}

void crearArchivo(const QString& ruta, const QByteArray& contenido = "x") {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(contenido);
}

// Copies stamped one day apart, oldest first, starting on 01/01/2026 at 08:30.
QStringList copiasDiarias(int cantidad) {
    QStringList nombres;
    for (int i = 0; i < cantidad; ++i)
        nombres << respaldos::nombreRespaldo(momento(2026, 1, 1, 8, 30).addDays(i));
    return nombres;
}

// Names that look like automatic copies but are none: never listed, deleted nor shown.
const QStringList kAjenos = {u"backup Datos (202601010830).mdb"_s, u"Backup Datos (202601010830).MDB"_s,
                             u"Backup Datos (2026010108300).mdb"_s, u"Backup Datos (20260101083).mdb"_s};

// A data folder with a small database in it.
class CarpetaDatos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        db::crearBaseVacia(ruta(u"Datos.mdb"_s));
        db::Conexion cn(db::ParametrosConexion::jet(ruta(u"Datos.mdb"_s)));
        cn.ejecutar(u"CREATE TABLE Muestra (n INTEGER)"_s);
        cn.ejecutar(u"INSERT INTO Muestra (n) VALUES (42)"_s);
    }
    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
    QString carpeta() const { return carpeta_.path(); }
    void poner(const QStringList& nombres) {
        for (const QString& nombre : nombres)
            crearArchivo(ruta(nombre));
    }
    QStringList archivos() const {
        QStringList nombres = QDir(carpeta()).entryList(QDir::Files, QDir::Name);
        nombres.removeIf([](const QString& nombre) { return nombre.startsWith(u"Datos.mdb"_s); });
        return nombres;
    }

private:
    QTemporaryDir carpeta_;
};

TEST(NombreRespaldo, SelloDeDoceCifrasConHoraDeVeinticuatro) {
    struct Caso {
        QDateTime cuando;
        QString nombre;
    };
    for (const auto& [cuando, nombre] :
         {Caso{momento(2026, 3, 5, 7, 4), u"Backup Datos (202603050704).mdb"_s},
          Caso{momento(2026, 12, 31, 23, 59), u"Backup Datos (202612312359).mdb"_s},
          Caso{momento(2027, 1, 1, 0, 0), u"Backup Datos (202701010000).mdb"_s}}) {
        EXPECT_EQ(respaldos::nombreRespaldo(cuando), nombre);
        EXPECT_EQ(nombre.size(), 31);
        EXPECT_TRUE(core::esRespaldoAutomatico(nombre));
    }
    for (const QString& ajeno : kAjenos)
        EXPECT_FALSE(core::esRespaldoAutomatico(ajeno)) << ajeno.toStdString();
}

TEST_F(CarpetaDatos, LaCopiaEsLaBaseConElNombreDelMomento) {
    const QString nuevo = respaldos::respaldarBase(carpeta(), momento(2026, 5, 20, 14, 7));
    EXPECT_EQ(nuevo, u"Backup Datos (202605201407).mdb"_s);
    db::Conexion copia(db::ParametrosConexion::jet(ruta(nuevo)));
    db::Registros rs(copia, u"SELECT n FROM Muestra"_s);
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs.valor("n").aEntero(), 42);
}

// After each copy at most ten remain: the new one and the nine newest of the others.
TEST_F(CarpetaDatos, SeConservanLasDiezMasNuevas) {
    for (const int presentes : {0, 8, 9, 10, 12}) {
        SCOPED_TRACE(presentes);
        for (const QString& nombre : archivos())
            QFile::remove(ruta(nombre));
        const QStringList previas = copiasDiarias(presentes);
        poner(previas);
        poner(kAjenos);
        const QString nuevo = respaldos::respaldarBase(carpeta(), momento(2026, 6, 1, 10, 0));

        QStringList esperadas = previas.mid(std::max<qsizetype>(0, presentes - 9));
        esperadas << nuevo;
        EXPECT_EQ(respaldos::listarRespaldos(carpeta()), esperadas);
        for (const QString& ajeno : kAjenos)
            EXPECT_TRUE(QFile::exists(ruta(ajeno))) << ajeno.toStdString();
    }
}

// The clock was set back: a copy of the same name is replaced, and a new copy older than the
// others is kept rather than trimmed away at once.
TEST_F(CarpetaDatos, ConElRelojAtrasadoLaCopiaNuevaQueda) {
    const QStringList previas = copiasDiarias(10);
    poner(previas);
    const QString repetido = previas.last();
    const QDateTime mismoMinuto = QDateTime::fromString(repetido.mid(14, 12), u"yyyyMMddHHmm"_s);
    EXPECT_EQ(respaldos::respaldarBase(carpeta(), mismoMinuto), repetido);
    EXPECT_EQ(respaldos::listarRespaldos(carpeta()), previas);
    EXPECT_GT(QFileInfo(ruta(repetido)).size(), 1); // the database, not the placeholder

    const QString antiguo = respaldos::respaldarBase(carpeta(), momento(2020, 1, 1, 0, 0));
    QStringList esperadas{antiguo};
    esperadas << previas.mid(1);
    EXPECT_EQ(respaldos::listarRespaldos(carpeta()), esperadas);
}

TEST_F(CarpetaDatos, UnaCopiaFallidaNoBorraNada) {
    const QStringList previas = copiasDiarias(12);
    poner(previas);
    QFile::remove(ruta(u"Datos.mdb"_s));
    EXPECT_THROW(respaldos::respaldarBase(carpeta(), momento(2026, 6, 1, 10, 0)), platform::Error);
    EXPECT_EQ(archivos(), previas);
}

TEST(TieneLaBase, ServidorOClienteSinCarpeta) {
    struct Caso {
        std::int16_t pccliente;
        QString carpeta;
        bool tiene;
    };
    for (const auto& [pccliente, carpeta, tiene] :
         {Caso{0, {}, true}, Caso{0, u"/srv/datos"_s, true}, Caso{1, u"/srv/datos"_s, true},
          Caso{-1, {}, true}, Caso{-1, u"   "_s, true}, Caso{-1, u"/srv/datos"_s, false}}) {
        core::RegistroRuta ruta;
        ruta.pccliente = pccliente;
        ruta.rutabasered = carpeta;
        EXPECT_EQ(respaldos::tieneLaBase(ruta), tiene) << pccliente << " " << carpeta.toStdString();
    }
}

// The main window over the upgraded template, on the embedded database.
class RespaldosJet : public prueba::ProgramaActualizado {
protected:
    void SetUp() override {
        ProgramaActualizado::SetUp();
        core::baseverificada = 0; // the main window's load then opens no start window
        sistema_ = &core::ventana<shell::sistema>();
        sistema_->timerbackup->stop();
        sistema_->mostrar();
        core::baseverificada = core::iniciocompleto = 1;
        ejecutar(u"INSERT INTO [Lista Doctores] (tipo, NomDoc) VALUES (0, 'Ana Pérez')"_s);
        db::Registros rs(core::conexion, u"SELECT id FROM [Lista Doctores]"_s);
        usuario_ = static_cast<int>(rs.valor("id").aEntero());
        core::escribirsetup([this](core::RegistroSetup& r) { r.idusuarioactivo = usuario_; });
        dialogos::usarGuion();
    }
    void TearDown() override {
        prueba::mostrarDialogosSiFallo();
        if (auto* copia = core::ventanas().buscar(u"copia"_s)) copia->descargar();
        core::baseverificada = 0; // the shut-down then writes nothing
        core::conexion.cerrar();
        sistema_->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::iniciocompleto = 0;
        ProgramaActualizado::TearDown();
    }

    shell::sistema& sistema() { return *sistema_; }
    void backupAutomatico(const QString& valor) {
        ejecutar(u"UPDATE [Config] SET hacerbackupautomatico = "_s + valor);
    }
    void ticks(int cantidad) {
        for (int i = 0; i < cantidad; ++i)
            sistema().timerbackup_Timer();
    }
    QStringList copias() const { return respaldos::listarRespaldos(core::carpetadatos); }
    int usuario() const { return usuario_; }
    int lineasHistorial(const QString& ventana, const QString& accion) {
        db::Registros rs(core::conexion, u"SELECT id FROM Historial WHERE ventana = ? AND accion = ?"_s,
                         {ventana, accion});
        return rs.cantidad();
    }

private:
    shell::sistema* sistema_ = nullptr;
    int usuario_ = 0;
};

TEST_F(RespaldosJet, LaPrimeraCopiaLlegaAlDecimoTickContado) {
    backupAutomatico(u"1"_s);
    ticks(9);
    EXPECT_TRUE(copias().isEmpty());
    const QDateTime antes = QDateTime::currentDateTime();
    ticks(1);
    const QStringList hechas = copias();
    ASSERT_EQ(hechas.size(), 1);
    const QDateTime sello = QDateTime::fromString(hechas.front().mid(14, 12), u"yyyyMMddHHmm"_s);
    EXPECT_LE(std::abs(sello.secsTo(antes)), 120) << hechas.front().toStdString();
    EXPECT_EQ(sistema().panel(1).text(), shell::sistema::textosoporte());
    EXPECT_TRUE(dialogos::mostrados().empty());

    ticks(9);
    EXPECT_EQ(copias(), hechas);
}

TEST_F(RespaldosJet, SinInicioCompletoNiEnElServidorLosTicksNoCuentan) {
    backupAutomatico(u"1"_s);
    core::iniciocompleto = 0;
    ticks(10);
    core::iniciocompleto = 1;
    core::dialectosql = 1;
    ticks(10);
    core::dialectosql = 0;
    ticks(9);
    EXPECT_TRUE(copias().isEmpty());
    ticks(1);
    EXPECT_EQ(copias().size(), 1);
}

TEST_F(RespaldosJet, SoloConElAjusteEnUno) {
    for (const QString& valor : {u"0"_s, u"NULL"_s, u"2"_s}) {
        backupAutomatico(valor);
        ticks(10);
        EXPECT_TRUE(copias().isEmpty()) << valor.toStdString();
    }
    backupAutomatico(u"1"_s);
    ticks(10);
    EXPECT_EQ(copias().size(), 1);
}

// A network client copies only when it has no server folder, that is when it holds the database.
TEST_F(RespaldosJet, UnClienteConCarpetaDelServidorNoCopia) {
    backupAutomatico(u"1"_s);
    core::escribirruta([this](core::RegistroRuta& r) {
        r.pccliente = -1;
        r.rutabasered = ruta({}); // the same data folder, reached as a server's
    });
    ticks(10);
    EXPECT_TRUE(copias().isEmpty());
    core::escribirruta([](core::RegistroRuta& r) { r.rutabasered.clear(); });
    ticks(10);
    EXPECT_EQ(copias().size(), 1);
}

TEST_F(RespaldosJet, UnaCopiaFallidaSeInformaYNoBorraNada) {
    backupAutomatico(u"1"_s);
    const QStringList previas = copiasDiarias(12);
    for (const QString& nombre : previas)
        crearArchivo(ruta(nombre));
    // A folder in the way of the new copy's name makes the copy fail.
    QDir().mkpath(ruta(respaldos::nombreRespaldo(QDateTime::currentDateTime()) + u".nuevo"_s + u"/x"_s));
    QDir().mkpath(
        ruta(respaldos::nombreRespaldo(QDateTime::currentDateTime().addSecs(60)) + u".nuevo"_s + u"/x"_s));
    ticks(10);
    EXPECT_EQ(copias(), previas);
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, u"Error..."_s);
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(u'('))
        << dialogos::mostrados().front().texto.toStdString();
    EXPECT_EQ(sistema().panel(1).text(), shell::sistema::textosoporte());
}

TEST_F(RespaldosJet, BackupAbreLaCopiaConSuListaDeLaMasNueva) {
    const QStringList previas = {u"Backup Datos (202512312359).mdb"_s, u"Backup Datos (202601020304).mdb"_s,
                                 u"Backup Datos (202601151000).mdb"_s};
    for (const QString& nombre : previas + kAjenos)
        crearArchivo(ruta(nombre));
    sistema().mencopia_Click();

    auto* copia = core::cargada<core::copia>();
    ASSERT_NE(copia, nullptr);
    EXPECT_TRUE(copia->widget().isVisible());
    const auto& lineas = (*copia->listadbbackup);
    const auto& nombres = (*copia->listadbbackup2);
    ASSERT_EQ(lineas.cantidad(), 3);
    ASSERT_EQ(nombres.cantidad(), 3);
    EXPECT_EQ(lineas.texto(0), u"Respaldo día 15/01/2026  10:00 hs."_s);
    EXPECT_EQ(lineas.texto(1), u"Respaldo día 02/01/2026  03:04 hs."_s);
    EXPECT_EQ(lineas.texto(2), u"Respaldo día 31/12/2025  23:59 hs."_s);
    EXPECT_EQ(nombres.texto(0), previas[2]);
    EXPECT_EQ(nombres.texto(2), previas[0]);
    EXPECT_EQ(lineas.indice(), 0);
    EXPECT_TRUE((*copia->botonrestauraauto).isEnabled());
    EXPECT_EQ(lineasHistorial(u"Menú General"_s, u"Se ingresó a la ventana Back-up."_s), 1);
    EXPECT_TRUE(dialogos::mostrados().empty());

    // Open and enabled: it only comes forward, its list as it was.
    crearArchivo(ruta(u"Backup Datos (202602010000).mdb"_s));
    sistema().mencopia_Click();
    EXPECT_EQ(core::ventanas().buscar(u"copia"_s), copia);
    EXPECT_EQ(lineas.cantidad(), 3);
    EXPECT_EQ(lineasHistorial(u"Menú General"_s, u"Se ingresó a la ventana Back-up."_s), 1);
}

TEST_F(RespaldosJet, SinCopiasLaListaVaciaYRestaurarDeshabilitado) {
    sistema().mencopia_Click();
    auto* copia = core::cargada<core::copia>();
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ((*copia->listadbbackup).cantidad(), 0);
    EXPECT_FALSE((*copia->botonrestauraauto).isEnabled());
}

TEST_F(RespaldosJet, DerechoDelUsuarioActivo) {
    const QString sinUsuario = u"Defina un Usuario Activo válido desde la ventana Configuración."_s;
    const QString sinPermiso =
        u"No tiene permiso para ejecutar esta acción. Consulte con el Administrador del "
        "sistema para definir sus permisos de accesos."_s;
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        QString mensaje;
    };
    const Caso casos[] = {
        {"derecho en 0",
         [this] {
             ejecutar(u"UPDATE [Lista Doctores] SET accesobackup = 0 WHERE id = "_s +
                      QString::number(usuario()));
         },
         sinPermiso},
        {"usuario inexistente",
         [] { core::escribirsetup([](core::RegistroSetup& r) { r.idusuarioactivo = 999; }); }, sinUsuario},
        {"lectura fallida", [this] { ejecutar(u"ALTER TABLE [Lista Doctores] DROP COLUMN accesobackup"_s); },
         sinUsuario},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.preparar();
        dialogos::usarGuion();
        sistema().mencopia_Click();
        EXPECT_FALSE(core::ventanas().existe(u"copia"_s));
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        const auto& m = dialogos::mostrados().front();
        EXPECT_EQ(m.texto, caso.mensaje);
        EXPECT_EQ(m.titulo, u"Atención..."_s);
        EXPECT_EQ(m.icono, dialogos::Icono::Critico);
    }
}

// Without a usable database no right is read: the window opens so that a copy can be restored.
TEST_F(RespaldosJet, SinBaseVerificadaAbreSinLeerElDerecho) {
    ejecutar(u"UPDATE [Lista Doctores] SET accesobackup = 0"_s);
    core::baseverificada = 0;
    sistema().mencopia_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    ASSERT_TRUE(core::ventanas().existe(u"copia"_s));
    EXPECT_TRUE(core::ventanas().buscar(u"copia"_s)->widget().isVisible());
}

} // namespace
