// The SMTP sender against the local sink: plain, STARTTLS and implicit TLS listeners.

#include "platform/correo.h"
#include "support/buzon_smtp.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using platform::correo::Cuenta;
using platform::correo::Mensaje;
using platform::correo::Seguridad;
using prueba::mensajesPara;
using prueba::parte;
using prueba::servidorSmtp;

class Correo : public ::testing::Test {
protected:
    void SetUp() override {
        if (!servidorSmtp().disponible())
            GTEST_SKIP() << "sin servidor SMTP de prueba (scripts/test-servers.sh)";
        platform::correo::usarAutoridadesDePrueba(servidorSmtp().autoridad);
    }
    void TearDown() override { platform::correo::usarAutoridadesDePrueba({}); }

    static Cuenta cuenta(int puerto, Seguridad seguridad = Seguridad::Ninguna, bool autenticar = false) {
        Cuenta c;
        c.servidor = u"127.0.0.1"_s;
        c.puerto = puerto;
        c.seguridad = seguridad;
        c.autenticar = autenticar;
        c.usuario = u"turnos@consultorio.test"_s;
        c.clave = u"Clave con espacio & signos:%"_s;
        c.esperaConexion = 5;
        return c;
    }
    static Mensaje mensaje(const QString& para) {
        return {u"turnos@consultorio.test"_s, para, u"Recordatorio de su turno – Año nuevo"_s,
                u"<p>Hola <b>Ñandú</b>,<BR>lo esperamos el 05/01/2026.</p>"_s};
    }
};

TEST_F(Correo, CadaFormaDeConexionEntregaElMensajeEnUtf8) {
    const struct {
        const char* caso;
        int puerto;
        Seguridad seguridad;
        const char* servidor;
    } casos[] = {{"plano", servidorSmtp().plano, Seguridad::Ninguna, "plain"},
                 // Without SSL asked for: TLS where the server offers it (that listener requires it),
                 // plain where it does not.
                 {"starttls ofrecido", servidorSmtp().starttls, Seguridad::SiSeOfrece, "starttls"},
                 {"starttls no ofrecido", servidorSmtp().plano, Seguridad::SiSeOfrece, "plain"},
                 {"starttls", servidorSmtp().starttls, Seguridad::StartTls, "starttls"},
                 {"tls implícito", servidorSmtp().tls, Seguridad::Implicita, "tls"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString para = prueba::destinatarioUnico();
        const auto r = platform::correo::enviar(cuenta(c.puerto, c.seguridad), mensaje(para));
        ASSERT_EQ(r.numero, 0) << r.descripcion.toStdString();
        const auto recibidos = mensajesPara(para);
        ASSERT_EQ(recibidos.size(), 1u);
        const QJsonObject& m = recibidos.front();
        EXPECT_EQ(m["servidor"].toString(), QString::fromLatin1(c.servidor));
        EXPECT_EQ(m["mail_from"].toString(), u"turnos@consultorio.test"_s);
        EXPECT_EQ(m["from"].toString(), u"turnos@consultorio.test"_s);
        EXPECT_EQ(m["to"].toString(), para);
        EXPECT_EQ(m["subject"].toString(), u"Recordatorio de su turno – Año nuevo"_s);
        const QJsonObject html = parte(m, u"text/html"_s);
        EXPECT_EQ(html["charset"].toString(), u"utf-8"_s);
        EXPECT_EQ(html["contenido"].toString(),
                  u"<p>Hola <b>Ñandú</b>,<BR>lo esperamos el 05/01/2026.</p>"_s);
        const QJsonObject texto = parte(m, u"text/plain"_s);
        EXPECT_EQ(texto["charset"].toString(), u"utf-8"_s);
        EXPECT_TRUE(texto["contenido"].toString().contains(u"Hola Ñandú,\nlo esperamos"_s))
            << texto["contenido"].toString().toStdString();
        EXPECT_TRUE(m["login"].isNull()) << "no credentials without authentication";
    }
}

TEST_F(Correo, LasCredencialesViajanSoloAlAutenticar) {
    for (bool autenticar : {false, true}) {
        SCOPED_TRACE(autenticar);
        const QString para = prueba::destinatarioUnico();
        const auto r = platform::correo::enviar(
            cuenta(servidorSmtp().starttls, Seguridad::StartTls, autenticar), mensaje(para));
        ASSERT_EQ(r.numero, 0) << r.descripcion.toStdString();
        const auto recibidos = mensajesPara(para);
        ASSERT_EQ(recibidos.size(), 1u);
        if (autenticar) {
            EXPECT_EQ(recibidos.front()["login"].toString(), u"turnos@consultorio.test"_s);
            EXPECT_EQ(recibidos.front()["password"].toString(), u"Clave con espacio & signos:%"_s);
        } else {
            EXPECT_TRUE(recibidos.front()["login"].isNull());
        }
    }
}

TEST_F(Correo, SinTlsDelServidorNadaSale) {
    // SSL asked of a server that offers no STARTTLS: the message never goes out in clear.
    const QString para = prueba::destinatarioUnico();
    const auto r =
        platform::correo::enviar(cuenta(servidorSmtp().plano, Seguridad::StartTls, true), mensaje(para));
    EXPECT_NE(r.numero, 0);
    EXPECT_FALSE(r.descripcion.isEmpty());
    EXPECT_TRUE(mensajesPara(para).empty());
}

TEST_F(Correo, UnCertificadoNoConfiableSeRechaza) {
    platform::correo::usarAutoridadesDePrueba({});
    for (const Seguridad seguridad : {Seguridad::StartTls, Seguridad::SiSeOfrece}) {
        const QString para = prueba::destinatarioUnico();
        const auto r = platform::correo::enviar(cuenta(servidorSmtp().starttls, seguridad), mensaje(para));
        EXPECT_NE(r.numero, 0);
        EXPECT_TRUE(mensajesPara(para).empty());
    }
}

TEST_F(Correo, FallasConDescripcionYNadaEnviado) {
    const struct {
        const char* caso;
        Cuenta cuenta;
        QString para;
    } casos[] = {
        {"puerto cerrado", cuenta(prueba::puertoCerrado()), prueba::destinatarioUnico()},
        {"sin destinatario", cuenta(servidorSmtp().plano), QString()},
        {"destinatario con salto de línea", cuenta(servidorSmtp().plano),
         prueba::destinatarioUnico() + u"\r\nBcc: otro@correo.test"_s},
        {"servidor no válido",
         [] {
             Cuenta c = cuenta(25);
             c.servidor = u"servidor/ruta@x"_s;
             return c;
         }(),
         prueba::destinatarioUnico()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto r = platform::correo::enviar(c.cuenta, mensaje(c.para));
        EXPECT_NE(r.numero, 0);
        EXPECT_FALSE(r.descripcion.isEmpty());
        EXPECT_FALSE(r.enviado());
        if (!c.para.isEmpty()) {
            EXPECT_TRUE(mensajesPara(c.para.section(u'\r', 0, 0)).empty());
        }
    }
}

} // namespace
