#include "entorno_sucursales.h"

#include "config/configemail.h"
#include "config/configwhatsapp.h"
#include "config/presupuestoemail.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Valor;
using Plantillas = prueba::EntornoSucursales;

template <class T> T& abrir(int sucursal = 1) {
    config::abrirsucursal<T>(core::ventana<prueba::abridor>());
    T& v = core::ventana<T>();
    v.sucursal->asignarIndice(sucursal - 1);
    return v;
}

template <class T> void cerrar() {
    core::ventana<T>().descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(Plantillas, WhatsappRecortaElCodigoYGuardaLosSaltosDeLinea) {
    auto& v = abrir<config::configwhatsapp>(4);
    v.codigoarea->clear();
    QTest::keyClicks(v.codigoarea, QStringLiteral("12345678"));
    EXPECT_EQ(v.codigoarea->text(), QStringLiteral("1234567")) << "an eighth character is refused";
    v.codigoarea->setText(QStringLiteral(" 549 "));
    v.mensajerecordatorio->setPlainText(QStringLiteral("  Hola <paciente>,\n\n  turno el <fecha>\n"));
    v.mensajerecordatorio2->setPlainText(QStringLiteral("\nRecordatorio <medico> <medico>  "));
    v.mensajeanular->clear();
    v.guardar->click();

    EXPECT_EQ(columna(4, "codigoarea").aTexto(), QStringLiteral("549"));
    EXPECT_EQ(columna(4, "mensajerecordatorio").aTexto(),
              QStringLiteral("Hola <paciente>,\r\n\r\n  turno el <fecha>\r\n"));
    EXPECT_EQ(columna(4, "mensajerecordatorio2").aTexto(),
              QStringLiteral("\r\nRecordatorio <medico> <medico>"));
    const Valor anular = columna(4, "mensajeanular");
    EXPECT_FALSE(anular.esNulo());
    EXPECT_EQ(anular.aTexto(), QString());

    v.sucursal->asignarIndice(0);
    v.sucursal->asignarIndice(3);
    EXPECT_EQ(v.codigoarea->text(), QStringLiteral("549"));
    EXPECT_EQ(v.mensajerecordatorio->toPlainText(),
              QStringLiteral("Hola <paciente>,\n\n  turno el <fecha>\n"));
    EXPECT_EQ(v.mensajeanular->toPlainText(), QString());
}

TEST_P(Plantillas, NuloYVacioSeMuestranIgualYSeGuardanVacios) {
    const QStringList columnas{"codigoarea", "mensajerecordatorio", "mensajerecordatorio2", "mensajeanular"};
    for (const QString& c : columnas) {
        fijar(5, c, Valor());
        fijar(6, c, QString());
        fijar(2, c, QStringLiteral("x"));
    }
    fijar(2, "servidoremail", QStringLiteral("smtp.ejemplo.com"));
    fijar(2, "passwordemail", QStringLiteral("secreta"));
    auto& v = abrir<config::configwhatsapp>(5);
    for (int sucursal : {5, 6}) {
        v.sucursal->asignarIndice(1);
        v.sucursal->asignarIndice(sucursal - 1);
        EXPECT_EQ(v.codigoarea->text(), QString()) << sucursal;
        for (QPlainTextEdit* caja : {v.mensajerecordatorio, v.mensajerecordatorio2, v.mensajeanular})
            EXPECT_EQ(caja->toPlainText(), QString()) << sucursal;
        v.guardar->click();
        for (const QString& c : columnas) {
            EXPECT_FALSE(columna(sucursal, c).esNulo()) << c.toStdString();
            EXPECT_EQ(columna(sucursal, c).aTexto(), QString()) << c.toStdString();
        }
    }
    v.sucursal->asignarIndice(1);
    v.codigoarea->setText(QStringLiteral("598"));
    v.guardar->click();
    EXPECT_EQ(columna(2, "codigoarea").aTexto(), QStringLiteral("598"));
    EXPECT_EQ(columna(2, "servidoremail").aTexto(), QStringLiteral("smtp.ejemplo.com"));
    EXPECT_EQ(columna(2, "passwordemail").aTexto(), QStringLiteral("secreta"));
}

struct EstadoCuenta {
    bool ssl;
    bool autenticar;
};

EstadoCuenta estado(const config::configemail& v) {
    return {v.sslemail->isChecked(), v.autenticaremail->isChecked()};
}

void esperarCuenta(const config::configemail& v, bool habilitada) {
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             v.labelusuario, v.usuarioemail, v.labelautenti, v.labelpassword, v.passwordemail})
        EXPECT_EQ(control->isEnabled(), habilitada) << control->objectName().toStdString();
}

TEST_P(Plantillas, LaAutenticacionHabilitaLaCuentaTambienAlCargar) {
    {
        config::configemail recien;
        EXPECT_FALSE(recien.sslemail->isChecked());
        EXPECT_FALSE(recien.autenticaremail->isChecked());
        esperarCuenta(recien, false);
    }
    struct Caso {
        int sucursal;
        Valor autenticar;
        Valor ssl;
        bool habilitada;
        bool sslMarcado;
    };
    fijar(1, "usuarioemail", QStringLiteral(" cuenta@ejemplo.com "));
    fijar(1, "passwordemail", QStringLiteral("clave"));
    fijar(2, "usuarioemail", QStringLiteral("otra@ejemplo.com"));
    fijar(2, "passwordemail", QStringLiteral("otra"));
    const Caso casos[] = {
        {1, Valor(1), Valor(0), true, false},
        {2, Valor(0), Valor(1), false, true},
        {3, Valor(), Valor(), false, false},
        {1, Valor(1), Valor(0), true, false},
    };
    for (const Caso& caso : casos) {
        fijar(caso.sucursal, "autenticaremail", caso.autenticar);
        fijar(caso.sucursal, "sslemail", caso.ssl);
    }
    auto& v = abrir<config::configemail>(3);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.sucursal);
        v.sucursal->asignarIndice(caso.sucursal - 1);
        esperarCuenta(v, caso.habilitada);
        EXPECT_EQ(estado(v).autenticar, caso.habilitada);
        EXPECT_EQ(estado(v).ssl, caso.sslMarcado);
    }
    v.sucursal->asignarIndice(1);
    EXPECT_EQ(v.usuarioemail->text(), QStringLiteral("otra@ejemplo.com"))
        << "disabled fields show their texts";
    EXPECT_EQ(v.passwordemail->text(), QStringLiteral("otra"));
    v.autenticaremail->click();
    esperarCuenta(v, true);
    v.autenticaremail->click();
    esperarCuenta(v, false);
}

TEST_P(Plantillas, LasFilas6A10ComoLasDejaElEsquema) {
    auto& v = abrir<config::configemail>(1);
    for (int sucursal = 6; sucursal <= 10; ++sucursal) {
        SCOPED_TRACE(sucursal);
        v.sucursal->asignarIndice(sucursal - 1);
        EXPECT_TRUE(v.sslemail->isChecked());
        EXPECT_TRUE(v.autenticaremail->isChecked());
        esperarCuenta(v, true);
        for (QLineEdit* caja : {v.tituloweb, v.servidoremail, v.puertoemail, v.usuarioemail, v.passwordemail,
                                v.asuntoemail, v.asuntoemail2})
            EXPECT_EQ(caja->text(), QString()) << caja->objectName().toStdString();
        EXPECT_EQ(v.mensajeemail->toPlainText(), QString());
        EXPECT_EQ(v.mensajeemail2->toPlainText(), QString());
    }
}

TEST_P(Plantillas, QuitarLaAutenticacionConservaUsuarioYClave) {
    fijar(3, "autenticaremail", 1);
    fijar(3, "usuarioemail", QStringLiteral("cuenta@ejemplo.com"));
    fijar(3, "passwordemail", QStringLiteral("clave"));
    auto& v = abrir<config::configemail>(3);
    v.autenticaremail->click();
    ASSERT_FALSE(v.autenticaremail->isChecked());
    v.guardar->click();
    EXPECT_EQ(columna(3, "autenticaremail").aEntero(), 0);
    EXPECT_EQ(columna(3, "usuarioemail").aTexto(), QStringLiteral("cuenta@ejemplo.com"));
    EXPECT_EQ(columna(3, "passwordemail").aTexto(), QStringLiteral("clave"));
    v.sucursal->asignarIndice(0);
    v.sucursal->asignarIndice(2);
    EXPECT_EQ(v.usuarioemail->text(), QStringLiteral("cuenta@ejemplo.com"));
    esperarCuenta(v, false);
}

TEST_P(Plantillas, PuertoYTextosDelCorreo) {
    auto& v = abrir<config::configemail>(8);
    QTest::keyClicks(v.puertoemail, QStringLiteral("123456"));
    EXPECT_EQ(v.puertoemail->text(), QStringLiteral("12345")) << "a sixth character is refused";
    v.puertoemail->setText(QStringLiteral("465"));
    v.tituloweb->setText(QStringLiteral("  Sede Norte  "));
    v.servidoremail->setText(QStringLiteral(" smtp.ejemplo.com "));
    v.asuntoemail->setText(QStringLiteral(" Turno <fecha> "));
    v.mensajeemail->setPlainText(QStringLiteral("Hola\n<cancelar>"));
    v.sslemail->setChecked(false);
    v.guardar->click();
    EXPECT_EQ(columna(8, "puertoemail").aTexto(), QStringLiteral("465"));
    EXPECT_EQ(columna(8, "tituloweb").aTexto(), QStringLiteral("Sede Norte"));
    EXPECT_EQ(columna(8, "servidoremail").aTexto(), QStringLiteral("smtp.ejemplo.com"));
    EXPECT_EQ(columna(8, "asuntoemail").aTexto(), QStringLiteral("Turno <fecha>"));
    EXPECT_EQ(columna(8, "mensajeemail").aTexto(), QStringLiteral("Hola\r\n<cancelar>"));
    EXPECT_EQ(columna(8, "sslemail").aEntero(), 0);
    EXPECT_EQ(columna(8, "autenticaremail").aEntero(), 1);
    EXPECT_EQ(platform::controles::limiteTexto(v.tituloweb), 250);
    for (QLineEdit* caja : {v.servidoremail, v.usuarioemail, v.passwordemail, v.asuntoemail, v.asuntoemail2})
        EXPECT_EQ(platform::controles::limiteTexto(caja), 100) << caja->objectName().toStdString();
}

TEST_P(Plantillas, LaClaveSeGuardaRecortadaSeMuestraOcultaYNoSeRegistraNiSeMuestra) {
    const QString clave = QStringLiteral("S3creta!Clave");
    fijar(2, "autenticaremail", 1);
    auto& v = abrir<config::configemail>(2);
    v.passwordemail->clear();
    QTest::keyClicks(v.passwordemail, QStringLiteral("  ") + clave + QStringLiteral("  "));
    EXPECT_EQ(v.passwordemail->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(v.passwordemail->displayText().contains(clave));
    v.guardar->click();
    EXPECT_EQ(columna(2, "passwordemail").aTexto(), clave);

    // A failed save: its error box does not quote the password either.
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Sucursales] WHERE id = 2"));
    v.guardar->click();
    v.sucursal->asignarIndice(0);
    v.sucursal->asignarIndice(1);

    ASSERT_FALSE(dialogos::mostrados().empty());
    for (const auto& m : dialogos::mostrados()) {
        EXPECT_FALSE(m.texto.contains(clave)) << m.texto.toStdString();
        EXPECT_FALSE(m.respuesta.contains(clave));
    }
    for (const auto& linea : historial()) {
        EXPECT_FALSE(linea.accion.contains(clave));
        EXPECT_FALSE(linea.ventana.contains(clave));
    }
}

TEST_P(Plantillas, PresupuestosMuestraLosPredeterminadosYLosGuardaAlGuardar) {
    fijar(4, "asuntoemailpresu", Valor());
    fijar(4, "asuntoemailinforme", QString());
    fijar(4, "mensajepresu", Valor());
    fijar(4, "mensajeinforme", QStringLiteral("  Adjunto el informe.\r\nSaludos  "));
    fijar(5, "asuntoemailpresu", QStringLiteral("   "));
    auto& v = abrir<config::presupuestoemail>(4);
    EXPECT_EQ(v.asuntoemailpresu->text(), QStringLiteral("Presupuesto"));
    EXPECT_EQ(v.asuntoemailinforme->text(), QStringLiteral("Informe"));
    EXPECT_EQ(v.mensajepresu->toPlainText(), QString());
    EXPECT_EQ(v.mensajeinforme->toPlainText(), QStringLiteral("Adjunto el informe.\nSaludos"));
    EXPECT_TRUE(columna(4, "asuntoemailpresu").esNulo()) << "the defaults live in the window only";
    v.guardar->click();
    EXPECT_EQ(columna(4, "asuntoemailpresu").aTexto(), QStringLiteral("Presupuesto"));
    EXPECT_EQ(columna(4, "asuntoemailinforme").aTexto(), QStringLiteral("Informe"));
    EXPECT_EQ(columna(4, "mensajepresu").aTexto(), QString());
    EXPECT_EQ(columna(4, "mensajeinforme").aTexto(), QStringLiteral("Adjunto el informe.\r\nSaludos"));
    v.sucursal->asignarIndice(4);
    EXPECT_EQ(v.asuntoemailpresu->text(), QString()) << "a column of spaces is not empty";
    EXPECT_EQ(v.asuntoemailinforme->text(), QStringLiteral("Informe"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Plantillas, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
