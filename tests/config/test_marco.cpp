#include "entorno_sucursales.h"

#include "config/configemail.h"
#include "config/configuracion.h"
#include "config/configwhatsapp.h"
#include "config/encabezados.h"
#include "config/encabezadoticket.h"
#include "config/presupuestoemail.h"
#include "platform/controles/lista.h"
#include "platform/controles/texto_enriquecido.h"
#include "users/medicos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

namespace dialogos = platform::dialogos;
using prueba::MotorPrueba;
using Sucursales = prueba::EntornoSucursales;

// One branch window as the frame tests drive it: how to open it, one of its fields to edit (written
// to and read back from the window), the column that field saves to, and the texts of its save.
struct Ventana {
    const char* nombre;
    std::function<config::VentanaSucursal&(core::Ventana&)> abrir;
    std::function<void(config::VentanaSucursal&, const QString&)> editar;
    std::function<QString(config::VentanaSucursal&)> leer;
    QString columna;
    QStringList propias; // every column the window writes
    QString area;
    QString accion;
};

template <class T> std::function<config::VentanaSucursal&(core::Ventana&)> abrirCon() {
    return [](core::Ventana& llamador) -> config::VentanaSucursal& {
        config::abrirsucursal<T>(llamador);
        return core::ventana<T>();
    };
}

template <class T> T& como(config::VentanaSucursal& v) {
    return dynamic_cast<T&>(v);
}

QString textoRtf(platform::controles::TextoEnriquecido& caja) {
    return caja.toPlainText();
}

const QString kGuardar = QStringLiteral("Se presionó el botón Guardar para la ");

std::vector<Ventana> ventanas() {
    using namespace config;
    return {
        {"encabezadoticket",
         abrirCon<encabezadoticket>(),
         [](VentanaSucursal& v, const QString& t) {
             como<encabezadoticket>(v).encabezadoticketcaja->setPlainText(t);
         },
         [](VentanaSucursal& v) { return textoRtf(*como<encabezadoticket>(v).encabezadoticketcaja); },
         QStringLiteral("encabezadoticket"),
         {QStringLiteral("encabezadoticket")},
         QStringLiteral("Configuración del Sistema - Encabezado de Ticket"),
         kGuardar},
        {"encabezados",
         abrirCon<encabezados>(),
         [](VentanaSucursal& v, const QString& t) {
             como<encabezados>(v).encabezadopaciente->setPlainText(t);
         },
         [](VentanaSucursal& v) { return textoRtf(*como<encabezados>(v).encabezadopaciente); },
         QStringLiteral("encabezadopaciente"),
         {QStringLiteral("encabezadoimagen"), QStringLiteral("encabezadogeneral"),
          QStringLiteral("encabezadopaciente")},
         QStringLiteral("Configuración del Sistema - Encabezado de Reportes"),
         kGuardar},
        {"configwhatsapp", abrirCon<configwhatsapp>(),
         [](VentanaSucursal& v, const QString& t) { como<configwhatsapp>(v).codigoarea->setText(t); },
         [](VentanaSucursal& v) { return como<configwhatsapp>(v).codigoarea->text(); },
         QStringLiteral("codigoarea"),
         QStringLiteral("codigoarea,mensajerecordatorio,mensajerecordatorio2,mensajeanular").split(u','),
         QStringLiteral(
             "Configuración del Sistema - Plantilla para enviar dizorodezezir de Turnos por WhatsApp."),
         kGuardar},
        {"configemail", abrirCon<configemail>(),
         [](VentanaSucursal& v, const QString& t) { como<configemail>(v).servidoremail->setText(t); },
         [](VentanaSucursal& v) { return como<configemail>(v).servidoremail->text(); },
         QStringLiteral("servidoremail"),
         QStringLiteral(
             "tituloweb,servidoremail,puertoemail,sslemail,autenticaremail,usuarioemail,passwordemail,"
             "asuntoemail,mensajeemail,asuntoemail2,mensajeemail2")
             .split(u','),
         QStringLiteral(
             "Configuración del Sistema - Plantilla para enviar dizorodezezir de Turnos por Email."),
         kGuardar},
        {"presupuestoemail", abrirCon<presupuestoemail>(),
         [](VentanaSucursal& v, const QString& t) {
             como<presupuestoemail>(v).mensajepresu->setPlainText(t);
         },
         [](VentanaSucursal& v) { return como<presupuestoemail>(v).mensajepresu->toPlainText(); },
         QStringLiteral("mensajepresu"),
         QStringLiteral("asuntoemailpresu,mensajepresu,asuntoemailinforme,mensajeinforme").split(u','),
         QStringLiteral("Ventana Email para Presupuestos - Certificados."),
         QStringLiteral("Se presionó el botón 'Guardar Plantilla' para la ")},
    };
}

// The text a field shows for a stored plain value: the header boxes show the RTF's text.
QString guardadoComo(const Ventana& ventana, const QString& texto) {
    return QString::fromUtf8(ventana.nombre).startsWith(QStringLiteral("encabezado"))
               ? QStringLiteral("{\\rtf1\\ansi ") + texto + QStringLiteral("\\par}")
               : texto;
}

enum class Cierre { Cancelar, Esc, CasillaCerrar };

void cerrar(config::VentanaSucursal& v, Cierre cierre) {
    switch (cierre) {
    case Cierre::Cancelar:
        v.cancelar->click();
        break;
    case Cierre::Esc:
        QTest::keyClick(v.sucursal, Qt::Key_Escape);
        break;
    case Cierre::CasillaCerrar:
        v.close();
        break;
    }
}

TEST_P(Sucursales, CadaVentanaAbreEnLaSucursal1YDejaElAbridorDeshabilitadoHastaCerrarse) {
    for (const Ventana& ventana : ventanas()) {
        for (const Cierre cierre : {Cierre::Cancelar, Cierre::Esc, Cierre::CasillaCerrar}) {
            SCOPED_TRACE(ventana.nombre);
            SCOPED_TRACE(static_cast<int>(cierre));
            fijar(1, ventana.columna, guardadoComo(ventana, QStringLiteral("Uno")));
            auto& abridor = core::ventana<prueba::abridor>();
            config::VentanaSucursal& v = ventana.abrir(abridor);
            EXPECT_EQ(v.sucursal->indice(), 0);
            EXPECT_EQ(v.sucursal->texto(), QStringLiteral("Sucursal 1"));
            EXPECT_EQ(v.sucursal->cantidad(), 10);
            EXPECT_EQ(v.sucursal->texto(9), QStringLiteral("Sucursal 10"));
            EXPECT_EQ(ventana.leer(v).trimmed(), QStringLiteral("Uno"));
            EXPECT_FALSE(abridor.widget().isEnabled());
            EXPECT_TRUE(v.isVisible());
            cerrar(v, cierre);
            EXPECT_EQ(core::ventanas().buscar(QString::fromUtf8(ventana.nombre)), nullptr);
            EXPECT_TRUE(abridor.widget().isEnabled());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
}

TEST_P(Sucursales, LosUsuariosAbrenEnLaSucursalActiva) {
    for (const Cierre cierre : {Cierre::Esc, Cierre::CasillaCerrar}) {
        auto& abridor = core::ventana<prueba::abridor>();
        config::abrirmedicos(abridor);
        auto* medicos = dynamic_cast<users::medicos*>(core::ventanas().buscar(QStringLiteral("medicos")));
        ASSERT_NE(medicos, nullptr);
        EXPECT_EQ(medicos->listasucursal->indice(), 3);
        EXPECT_EQ(medicos->listasucursal->texto(), QStringLiteral("Sucursal 3"));
        EXPECT_FALSE(abridor.widget().isEnabled());
        if (cierre == Cierre::Esc) {
            QTest::keyClick(medicos->buscanombre, Qt::Key_Escape);
        } else {
            medicos->close();
        }
        EXPECT_EQ(core::ventanas().buscar(QStringLiteral("medicos")), nullptr);
        EXPECT_TRUE(abridor.widget().isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The configuration window's six buttons open their windows through the same frame.
TEST_P(Sucursales, LosBotonesDeLaConfiguracionAbrenSusVentanas) {
    auto& conf = core::ventana<config::configuracion>();
    const std::vector<std::pair<QPushButton*, const char*>> botones{
        {conf.definirencabezados, "encabezados"},    {conf.definirencabezadoticket, "encabezadoticket"},
        {conf.configrecordatorio, "configwhatsapp"}, {conf.configrecordatorioemail, "configemail"},
        {conf.configpresu, "presupuestoemail"},      {conf.doctores, "medicos"}};
    dialogos::olvidarMostrados();
    for (const auto& [boton, nombre] : botones) {
        SCOPED_TRACE(nombre);
        boton->click();
        core::Ventana* v = core::ventanas().buscar(QString::fromUtf8(nombre));
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->widget().isVisible());
        EXPECT_FALSE(conf.widget().isEnabled());
        v->widget().close();
        EXPECT_EQ(core::ventanas().buscar(QString::fromUtf8(nombre)), nullptr);
        EXPECT_TRUE(conf.widget().isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
    conf.descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(Sucursales, CambiarDeSucursalYVolverMuestraLoGuardado) {
    for (const Ventana& ventana : ventanas()) {
        SCOPED_TRACE(ventana.nombre);
        fijar(1, ventana.columna, guardadoComo(ventana, QStringLiteral("Gua")));
        fijar(2, ventana.columna, guardadoComo(ventana, QStringLiteral("Otr")));
        auto& abridor = core::ventana<prueba::abridor>();
        config::VentanaSucursal& v = ventana.abrir(abridor);
        ventana.editar(v, QStringLiteral("Edi"));
        v.sucursal->asignarIndice(1);
        EXPECT_EQ(ventana.leer(v).trimmed(), QStringLiteral("Otr"));
        v.sucursal->asignarIndice(0);
        EXPECT_EQ(ventana.leer(v).trimmed(), QStringLiteral("Gua"));
        EXPECT_EQ(v.numeroSucursal(), 1);
        v.descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Sucursales, GuardarEscribeSoloSuFilaYSusColumnasYLoDice) {
    for (const Ventana& ventana : ventanas()) {
        SCOPED_TRACE(ventana.nombre);
        dialogos::usarGuion();
        auto& abridor = core::ventana<prueba::abridor>();
        config::VentanaSucursal& v = ventana.abrir(abridor);
        v.sucursal->asignarIndice(6);
        // Another workstation saves a column of another window after this load.
        const QString ajena = ventana.columna == QLatin1String("codigoarea") ? QStringLiteral("tituloweb")
                                                                             : QStringLiteral("codigoarea");
        otraConexion().ejecutar(
            QStringLiteral("UPDATE [Sucursales] SET %1 = '0054' WHERE id = 7").arg(ajena));
        const auto antes = filas();
        const size_t lineas = historial().size();

        ventana.editar(v, QStringLiteral("Nuevo"));
        v.guardar->click();

        const auto despues = filas();
        for (const auto& [id, fila] : antes) {
            if (id == 7) continue;
            EXPECT_EQ(despues.at(id), fila) << id;
        }
        for (const auto& [nombre, valor] : antes.at(7))
            if (!ventana.propias.contains(nombre, Qt::CaseInsensitive)) {
                EXPECT_EQ(despues.at(7).at(nombre), valor) << nombre.toStdString();
            }
        EXPECT_EQ(despues.at(7).at(ajena), QStringLiteral("0054"));
        EXPECT_TRUE(despues.at(7).at(ventana.columna.toLower()).contains(QStringLiteral("Nuevo")));
        const auto log = historial();
        ASSERT_EQ(log.size(), lineas + 1);
        EXPECT_EQ(log.back().ventana, ventana.area);
        EXPECT_EQ(log.back().accion, ventana.accion + QStringLiteral("Sucursal 7."));
        ASSERT_EQ(dialogos::mostrados().size(), 1u) << textos().join('\n').toStdString();
        const auto& aviso = dialogos::mostrados().back();
        EXPECT_EQ(aviso.texto, QStringLiteral("Se guardaron los datos de la Sucursal 7"));
        EXPECT_EQ(aviso.titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(aviso.icono, dialogos::Icono::Informacion);
        EXPECT_EQ(aviso.botones, dialogos::Botones::Aceptar);
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(ventana.leer(v).trimmed(), QStringLiteral("Nuevo"));
        v.descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Sucursales, UnaFilaQueFaltaCargaVaciaYNoSeGuarda) {
    for (const Ventana& ventana : ventanas()) {
        SCOPED_TRACE(ventana.nombre);
        fijar(9, ventana.columna, guardadoComo(ventana, QStringLiteral("Nueve")));
        auto& abridor = core::ventana<prueba::abridor>();
        config::VentanaSucursal& v = ventana.abrir(abridor);
        v.sucursal->asignarIndice(8);
        EXPECT_EQ(ventana.leer(v).trimmed(), QStringLiteral("Nueve"));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Sucursales] WHERE id = 9"));
        dialogos::usarGuion();
        v.sucursal->asignarIndice(7);
        v.sucursal->asignarIndice(8);
        ASSERT_EQ(dialogos::mostrados().size(), 1u) << textos().join('\n').toStdString();
        EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
        EXPECT_TRUE(dialogos::mostrados()[0].texto.startsWith(u'('));
        EXPECT_EQ(ventana.leer(v).trimmed(), QString());

        const size_t lineas = historial().size();
        dialogos::usarGuion();
        ventana.editar(v, QStringLiteral("Perdido"));
        v.guardar->click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u) << textos().join('\n').toStdString();
        EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
        EXPECT_EQ(historial().size(), lineas);
        EXPECT_EQ(ventana.leer(v).trimmed(), QStringLiteral("Perdido")) << "the window keeps its fields";
        EXPECT_EQ(filas().count(9), 0u);
        v.descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::conexion.ejecutar(QStringLiteral("INSERT INTO [Sucursales] (id) VALUES (9)"));
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, Sucursales, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
