#include "platform/controles/lista.h"
#include "platform/controles/texto_enriquecido.h"
#include "platform/db/registros.h"
#include "shell/anuncios.h"
#include "shell/sistema.h"
#include "support/entorno_arranque.h"
#include "support/impresion_qt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <thread>

namespace {

namespace dialogos = platform::dialogos;
using namespace Qt::StringLiterals;
using platform::db::Registros;
using platform::db::TipoColumna;
using prueba::columna;

const QString kSinUsuario = u"Defina un Usuario Activo válido desde la ventana Configuración."_s;
const QString kSinPermiso = u"No tiene permiso para ejecutar esta acción. Consulte con el Administrador del "
                            "sistema para definir sus permisos de accesos."_s;

// What one workstation keeps of its own: its connection, its active user and what it last read.
struct Estacion {
    platform::db::Conexion conexion;
    std::int32_t usuario = 0;
    QString textochat;
    QString textochatvisto;
};

// The chat of users on two workstations that share one database, on both engines.
class Chat : public prueba::PruebaCore {
protected:
    void SetUp() override {
        PruebaCore::SetUp();
        prueba::crearTabla(cn(), "CIE10", {columna("id", TipoColumna::Integer)});
        cn().ejecutar(u"INSERT INTO CIE10 (id) VALUES (2)"_s);
        std::vector<platform::db::DefinicionColumna> columnas{prueba::clave(),
                                                              columna("NomDoc", TipoColumna::VarWChar, 50),
                                                              columna("tipo", TipoColumna::SmallInt),
                                                              columna("prioridad", TipoColumna::SmallInt),
                                                              columna("anuncio", TipoColumna::LongVarWChar),
                                                              columna("accesochat", TipoColumna::Boolean)};
        for (int n = 1; n <= 10; ++n)
            columnas.push_back(
                columna(QStringLiteral("sucursal%1").arg(n).toUtf8().constData(), TipoColumna::SmallInt));
        cn().catalogo().crearTabla({u"Lista Doctores"_s, columnas, {}});
        // What the database check looks for on each engine.
        if (esJet())
            escribir(u"Datos.mdb"_s, "");
        else
            core::escribirruta([](core::RegistroRuta& r) { r.sqlserveron = -1; });
        escribir(u"chat.wav"_s, "RIFF");
        core::leerred();
        shell::fijarreproductor([this](const QString& archivo) { sonidos_.push_back(archivo); });

        ana_ = {cn(), agregarUsuario(u"Ana Pérez  "_s)};
        beto_ = {platform::db::Conexion(base().parametros()), agregarUsuario(u"Beto Gómez"_s)};
        actual_ = &ana_;
        prueba::CarpetaPrograma::usuarioActivo(ana_.usuario);
        shell::textochat.clear();
        shell::textochatvisto.clear();

        auto& principal = core::ventana<shell::sistema>();
        principal.tiempo->stop();
        principal.timerbackup->stop();
        principal.mostrar();
        core::iniciocompleto = 1;
        dialogos::usarGuion();
    }
    void TearDown() override {
        core::conexion.cerrar(); // the main window's shut-down then finds no database to work on
        for (const char* nombre : {"anuncios", "sistema"})
            if (core::Ventana* v = core::ventanas().buscar(QString::fromLatin1(nombre))) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell::fijarreproductor({});
        beto_.conexion.cerrar();
        PruebaCore::TearDown();
    }

    void escribir(const QString& nombre, const QByteArray& bytes) {
        QFile archivo(carpeta().ruta(nombre));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(bytes);
    }

    std::int32_t agregarUsuario(const QString& nombre, int tipo = 0, int sucursal = 1, int prioridad = 0) {
        Registros rs(cn(), u"SELECT * FROM [Lista Doctores] WHERE id = 0"_s);
        rs.agregarNuevo();
        rs.asignar(u"NomDoc"_s, nombre);
        rs.asignar(u"tipo"_s, tipo);
        rs.asignar(u"prioridad"_s, prioridad);
        rs.asignar(u"accesochat"_s, true);
        for (int n = 1; n <= 10; ++n)
            rs.asignar(QStringLiteral("sucursal%1").arg(n), n == 3 ? sucursal : 0);
        rs.actualizar();
        return static_cast<std::int32_t>(rs.valor("id").aEntero());
    }

    // This test process becomes workstation `estacion`; the other one keeps what it had read.
    void usar(Estacion& estacion) {
        actual_->textochat = shell::textochat;
        actual_->textochatvisto = shell::textochatvisto;
        if (core::Ventana* chat = core::ventanas().buscar(u"anuncios"_s)) chat->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        actual_ = &estacion;
        core::conexion = estacion.conexion;
        prueba::CarpetaPrograma::usuarioActivo(estacion.usuario);
        shell::textochat = estacion.textochat;
        shell::textochatvisto = estacion.textochatvisto;
    }

    shell::sistema& sistema() { return core::ventana<shell::sistema>(); }
    shell::anuncios* chat() { return dynamic_cast<shell::anuncios*>(core::ventanas().buscar(u"anuncios"_s)); }
    QString conversacion(std::int32_t usuario) {
        Registros rs(cn(), u"SELECT anuncio FROM [Lista Doctores] WHERE id = ?"_s, {usuario});
        return rs.cantidad() == 0 || rs.valor("anuncio").esNulo() ? QString() : rs.valor("anuncio").aTexto();
    }
    void fijarAnuncio(std::int32_t usuario, const platform::db::Valor& texto) {
        cn().ejecutar(u"UPDATE [Lista Doctores] SET anuncio = ? WHERE id = ?"_s, {texto, usuario});
    }
    // Opens the chat with the "Chat" button and sends `texto` to the entry of that text.
    void enviar(const QString& destinatario, const QString& texto) {
        if (!chat()) sistema().menchat_Click();
        ASSERT_TRUE(chat());
        auto& lista = *chat()->lisdocto;
        int entrada = -1;
        for (int i = 0; i < lista.cantidad(); ++i)
            if (lista.texto(i) == destinatario) entrada = i;
        ASSERT_GE(entrada, 0) << destinatario.toStdString();
        lista.asignarIndice(entrada);
        chat()->mensaje->setText(texto);
        chat()->enviar_Click();
    }
    // The box shows the conversation with line breaks of its own.
    QString mostrada() { return chat() ? chat()->anuncio->toPlainText() : QString(); }
    static QString enCaja(QString texto) { return texto.replace(u"\r\n"_s, u"\n"_s); }

    Estacion ana_;
    Estacion beto_;
    Estacion* actual_ = nullptr;
    std::vector<QString> sonidos_;
};

// The date and time of each header, which the test cannot know, as "(fecha)".
QString sinFechas(const QString& texto) {
    static const QRegularExpression fecha(u"\\(\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\)"_s);
    return QString(texto).replace(fecha, u"(fecha)"_s);
}

TEST_P(Chat, DosEstacionesIntercambianMensajesConSuEncabezado) {
    enviar(u"Beto Gómez"_s, u"Hola Beto, ¿llegó el paciente 'O'Brien'?"_s);
    const QString primero = u"Enviado por ''Ana Pérez  '' a ''Beto Gómez'' (fecha)\r\nHola Beto, ¿llegó el "
                            "paciente 'O'Brien'?"_s;
    EXPECT_EQ(sinFechas(conversacion(beto_.usuario)), primero);
    EXPECT_EQ(conversacion(ana_.usuario), conversacion(beto_.usuario));
    const QString fecha = conversacion(beto_.usuario).section(u'(', 1, 1).section(u')', 0, 0);
    EXPECT_LE(
        std::abs(QDateTime::fromString(fecha, u"dd/MM/yyyy HH:mm:ss"_s).secsTo(QDateTime::currentDateTime())),
        60);
    // The sender sees the message at once, with the sound, and the box is ready for the next one.
    EXPECT_EQ(mostrada(), enCaja(conversacion(ana_.usuario)));
    EXPECT_EQ(sonidos_.size(), 1u);
    EXPECT_EQ(sonidos_.front(), carpeta().ruta(u"chat.wav"_s));
    EXPECT_TRUE(chat()->mensaje->text().isEmpty());
    EXPECT_EQ(chat()->anuncio->textCursor().position(), mostrada().size());

    usar(beto_);
    sistema().tiempo_Timer();
    ASSERT_TRUE(chat()) << "a changed conversation brings the chat window";
    EXPECT_TRUE(chat()->isVisible());
    EXPECT_EQ(mostrada(), enCaja(conversacion(beto_.usuario)));
    EXPECT_EQ(sonidos_.size(), 2u);
    EXPECT_EQ(chat()->lisdocto->indice(), -1);
    sistema().tiempo_Timer();
    EXPECT_EQ(sonidos_.size(), 2u) << "an unchanged conversation stays silent";

    enviar(u"Ana Pérez"_s, u"Sí, en sala"_s);
    usar(ana_);
    sistema().tiempo_Timer();
    const QString ambos =
        primero + u"\r\n\r\nEnviado por ''Beto Gómez'' a ''Ana Pérez'' (fecha)\r\nSí, en sala"_s;
    EXPECT_EQ(sinFechas(conversacion(ana_.usuario)), ambos);
    EXPECT_EQ(sinFechas(conversacion(beto_.usuario)), ambos);
    EXPECT_EQ(mostrada(), enCaja(conversacion(ana_.usuario)));
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Chat, MensajesEnviadosAlMismoTiempoSeConservanTodos) {
    constexpr int kPorEstacion = 20;
    std::exception_ptr falla;
    std::thread otra([&] {
        try {
            for (int i = 0; i < kPorEstacion; ++i)
                shell::agregaranuncio(beto_.conexion, u"de Beto %1"_s.arg(i), ana_.usuario);
        } catch (...) {
            falla = std::current_exception();
        }
    });
    for (int i = 0; i < kPorEstacion; ++i)
        shell::agregaranuncio(ana_.conexion, u"de Ana %1"_s.arg(i), ana_.usuario);
    otra.join();
    if (falla) std::rethrow_exception(falla);

    QStringList mensajes = conversacion(ana_.usuario).split(u"\r\n\r\n"_s);
    QStringList esperados;
    for (int i = 0; i < kPorEstacion; ++i)
        esperados << u"de Ana %1"_s.arg(i) << u"de Beto %1"_s.arg(i);
    mensajes.sort();
    esperados.sort();
    EXPECT_EQ(mensajes, esperados) << "each message once, none lost";
}

TEST_P(Chat, UnMensajeQueLlegaMientrasSeBorraSeConserva) {
    fijarAnuncio(ana_.usuario, u"viejo"_s);
    fijarAnuncio(beto_.usuario, u"viejo"_s);
    sistema().tiempo_Timer();
    ASSERT_EQ(mostrada(), u"viejo"_s);
    shell::agregaranuncio(beto_.conexion, u"nuevo"_s, ana_.usuario); // while Ana reads

    dialogos::usarGuion({u"Si"_s});
    chat()->limpiar_Click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    const auto& pregunta = dialogos::mostrados()[0];
    EXPECT_EQ(pregunta.texto, u"¿Seguro que desea eliminar el historial de mensajes recibidos?"_s);
    EXPECT_EQ(pregunta.titulo, u"Confirmación..."_s);
    EXPECT_EQ(pregunta.icono, dialogos::Icono::Critico);
    EXPECT_EQ(pregunta.botones, dialogos::Botones::SiNo);
    EXPECT_EQ(conversacion(ana_.usuario), u"viejo\r\n\r\nnuevo"_s) << "nothing is lost";
    EXPECT_EQ(mostrada(), u"viejo\n\nnuevo"_s) << "the box shows what arrived";

    dialogos::usarGuion({u"No"_s});
    chat()->limpiar_Click();
    EXPECT_EQ(conversacion(ana_.usuario), u"viejo\r\n\r\nnuevo"_s);

    dialogos::usarGuion({u"Si"_s});
    chat()->limpiar_Click();
    EXPECT_TRUE(conversacion(ana_.usuario).isEmpty());
    EXPECT_TRUE(mostrada().isEmpty());
    EXPECT_EQ(conversacion(beto_.usuario), u"viejo"_s) << "only one's own conversation is cleared";

    // The emptied conversation differs from the one last shown: the next poll shows it once.
    const auto sonados = sonidos_.size();
    sistema().tiempo_Timer();
    sistema().tiempo_Timer();
    EXPECT_EQ(sonidos_.size(), sonados + 1);
}

TEST_P(Chat, UnaConversacionNulaSeBorraIgual) {
    fijarAnuncio(ana_.usuario, nullptr);
    sistema().menchat_Click();
    dialogos::usarGuion({u"Si"_s});
    chat()->limpiar_Click();
    const Registros rs(cn(), u"SELECT anuncio FROM [Lista Doctores] WHERE id = ?"_s, {ana_.usuario});
    EXPECT_FALSE(rs.valor("anuncio").esNulo());
    EXPECT_TRUE(rs.valor("anuncio").aTexto().isEmpty());
}

TEST_P(Chat, ATodosLosUsuariosLlegaATodasLasFilas) {
    const auto secretario = agregarUsuario(u"Prof. sin acceso"_s, 2);
    const auto sinSucursal = agregarUsuario(u"Sin sucursal"_s, 0, 0);
    fijarAnuncio(sinSucursal, u"previo"_s);
    enviar(u"<Todos los Usuarios>"_s, u"Reunión a las 14"_s);
    const QString mensaje =
        u"Enviado por ''Ana Pérez  '' a ''<Todos los Usuarios>'' (fecha)\r\nReunión a las 14"_s;
    for (auto id : {beto_.usuario, secretario, ana_.usuario})
        EXPECT_EQ(sinFechas(conversacion(id)), mensaje) << id;
    EXPECT_EQ(sinFechas(conversacion(sinSucursal)), u"previo\r\n\r\n"_s + mensaje);

    enviar(u"Ana Pérez"_s, u"a mí misma"_s);
    EXPECT_EQ(sinFechas(conversacion(ana_.usuario)), mensaje) << "a message to oneself is stored nowhere";
}

TEST_P(Chat, LaListaOfreceUsuariosConSucursalPorPrioridad) {
    agregarUsuario(u"  Zulema"_s, 1, 1, 5);
    agregarUsuario(u"Profesional oculto"_s, 2);
    agregarUsuario(u"Sin sucursal"_s, 0, 0);
    sistema().menchat_Click();
    ASSERT_TRUE(chat());
    const auto& lista = *chat()->lisdocto;
    ASSERT_EQ(lista.cantidad(), 4);
    const std::vector<std::pair<QString, int>> esperadas{{u"<Todos los Usuarios>"_s, -1},
                                                         {u"Zulema"_s, lista.datoItem(1)},
                                                         {u"Ana Pérez"_s, ana_.usuario},
                                                         {u"Beto Gómez"_s, beto_.usuario}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lista.texto(i), esperadas[i].first) << i;
        EXPECT_EQ(lista.datoItem(i), esperadas[i].second) << i;
    }
    EXPECT_EQ(lista.indice(), -1);
    EXPECT_EQ(chat()->windowTitle(), u"Chat"_s);
}

TEST_P(Chat, ValidacionesAlEnviar) {
    sistema().menchat_Click();
    auto& ventana = *chat();
    ventana.enviar_Click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << "an empty message only takes the focus";

    ventana.mensaje->setText(u"   "_s);
    ventana.enviar_Click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, u"Debe seleccionar al destinatario del mensaje."_s);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, u"Atención..."_s);
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);

    // Beto left every branch after the list was filled.
    cn().ejecutar(u"UPDATE [Lista Doctores] SET sucursal3 = 0 WHERE id = ?"_s, {beto_.usuario});
    for (const auto& respuesta : {u"No"_s, u"Si"_s}) {
        dialogos::usarGuion({respuesta});
        ventana.lisdocto->asignarIndice(2);
        ventana.mensaje->setText(u"   "_s);
        ventana.enviar_Click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        const auto& pregunta = dialogos::mostrados()[0];
        EXPECT_EQ(pregunta.texto, u"El usuario o profesional seleccionado no corresponde a ninguna sucursal. "
                                  "¿Desea continuar con el proceso?"_s);
        EXPECT_EQ(pregunta.icono, dialogos::Icono::Exclamacion);
        EXPECT_EQ(pregunta.botones, dialogos::Botones::SiNo);
    }
    EXPECT_EQ(sinFechas(conversacion(beto_.usuario)),
              u"Enviado por ''Ana Pérez  '' a ''Beto Gómez'' (fecha)\r\n   "_s)
        << "blanks are a message; No stored nothing";
}

TEST_P(Chat, ElDerechoDeChatSeExigeTambienAlEnviar) {
    cn().ejecutar(u"UPDATE [Lista Doctores] SET accesochat = 0 WHERE id = ?"_s, {ana_.usuario});
    sistema().menchat_Click();
    EXPECT_FALSE(chat());
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, kSinPermiso);

    // A message arrives and the poll shows it; answering from that window is refused too.
    fijarAnuncio(ana_.usuario, u"mensaje de Beto"_s);
    sistema().tiempo_Timer();
    ASSERT_TRUE(chat());
    dialogos::usarGuion();
    chat()->lisdocto->asignarIndice(2);
    chat()->mensaje->setText(u"respuesta"_s);
    chat()->enviar_Click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, kSinPermiso);
    EXPECT_TRUE(conversacion(beto_.usuario).isEmpty());
    EXPECT_EQ(chat()->mensaje->text(), u"respuesta"_s);

    // An empty right lets the user through; a missing user does not.
    cn().ejecutar(u"UPDATE [Lista Doctores] SET accesochat = NULL WHERE id = ?"_s, {ana_.usuario});
    dialogos::usarGuion();
    chat()->enviar_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_FALSE(conversacion(beto_.usuario).isEmpty());

    prueba::CarpetaPrograma::usuarioActivo(999);
    chat()->lisdocto->asignarIndice(2);
    chat()->mensaje->setText(u"de nadie"_s);
    chat()->enviar_Click();
    sistema().menchat_Click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, kSinUsuario);
    EXPECT_EQ(dialogos::mostrados()[1].texto, kSinUsuario);
    EXPECT_FALSE(conversacion(beto_.usuario).contains(u"de nadie"_s));
}

TEST_P(Chat, ElSondeoSigueElAjusteYCallaSinInicioCompleto) {
    for (const auto& [ajuste, intervalo] :
         std::vector<std::pair<int, int>>{{0, 5000}, {61, 5000}, {1, 1000}, {60, 60000}}) {
        core::escribirsetup(
            [&](core::RegistroSetup& r) { r.intervalochat = static_cast<std::int16_t>(ajuste); });
        sistema().tiempo_Timer();
        EXPECT_EQ(sistema().tiempo->interval(), intervalo) << ajuste;
    }

    core::iniciocompleto = 0;
    fijarAnuncio(ana_.usuario, u"llega"_s);
    core::escribirsetup([](core::RegistroSetup& r) { r.intervalochat = 2; });
    sistema().tiempo_Timer();
    EXPECT_FALSE(chat());
    EXPECT_EQ(sistema().tiempo->interval(), 60000) << "a silent tick changes nothing";

    // The button shows the conversation and wakes the poll, which then still finds it new.
    sistema().menchat_Click();
    EXPECT_EQ(core::iniciocompleto, 1);
    EXPECT_EQ(mostrada(), u"llega"_s);
    EXPECT_TRUE(shell::textochatvisto.isEmpty());
    EXPECT_TRUE(sonidos_.empty());
    QFile::remove(carpeta().ruta(u"chat.wav"_s));
    sistema().tiempo_Timer();
    EXPECT_EQ(shell::textochatvisto, u"llega"_s);
    EXPECT_TRUE(sonidos_.empty()) << "without chat.wav there is no sound";
}

TEST_P(Chat, EnterEnviaYEscCierra) {
    sistema().menchat_Click();
    chat()->lisdocto->asignarIndice(2);
    chat()->mensaje->setText(u"con Enter"_s);
    QTest::keyClick(chat()->mensaje, Qt::Key_Return);
    EXPECT_TRUE(conversacion(beto_.usuario).endsWith(u"\r\ncon Enter"_s));
    EXPECT_TRUE(chat()->mensaje->text().isEmpty());

    QTest::keyClick(chat()->lisdocto, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(chat());
}

INSTANTIATE_TEST_SUITE_P(Motores, Chat, ::testing::ValuesIn(prueba::motoresDePrueba()), prueba::nombreMotor);

} // namespace
