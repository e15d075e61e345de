// Appointment reminders on both engines: the composition of a branch template, the WhatsApp links
// (recorded instead of opened) and the e-mail against the local SMTP sink.

#include "agenda/agendas.h"
#include "agenda/entorno_recordatorios.h"
#include "core/conversiones.h"
#include "core/recordatorios.h"
#include "platform/error.h"
#include "support/buzon_smtp.h"

#include <QUrl>

namespace {

using namespace Qt::StringLiterals;
using core::Canal;
using core::Turno;
using prueba::MotorPrueba;
namespace dialogos = platform::dialogos;

const QDateTime kAhora(QDate(2026, 1, 5), QTime(10, 0));
const QString kWhatsappBorrado = u"Atención...|Este paciente ya no Existe, probablemente a sido eliminado. "
                                 u"No se enviará el recordatorio por "
                                 "WhatsApp."_s;
const QString kEmailBorrado =
    u"Atención...|Este paciente ya no Existe, probablemente a sido eliminado. No se enviará el mensaje por Email."_s;

class Recordatorios : public prueba::EntornoRecordatorios {
protected:
    void SetUp() override {
        EntornoRecordatorios::SetUp();
        if (HasFatalFailure()) return;
        medico_ = agregarMedico(u"Juan Carlos Gómez"_s, u" Clínica Médica "_s, u" Traer estudios "_s);
        agregarPaciente(101, u"Ana María"_s, u"Pérez"_s);
    }

    Turno turno(int tipo = 2, int paciente = 101) const {
        return {paciente, u"2026-01-05"_s, u"09:30"_s, medico_, static_cast<std::int16_t>(tipo), 1};
    }
    QString componer(const QString& plantilla, const Turno& t) {
        fijarSucursal(u"mensajerecordatorio2"_s, plantilla);
        return core::componerrecordatorio(t, Canal::WhatsApp, kAhora).texto;
    }
    QString componer(const QString& plantilla) { return componer(plantilla, turno()); }

    // The day view with one booked row selected, as the row menu finds it.
    agenda::agendas& diaConTurno(int paciente = 101) {
        auto& dia = core::ventana<agenda::agendas>();
        dia.sucursal->asignarIndice(-1);
        dia.lista->asignarFilas(2);
        dia.lista->asignarColumnas(8);
        dia.lista->asignarDatoFila(1, paciente);
        dia.lista->asignarTexto(1, 1, u"09:30"_s);
        dia.lista->asignarFila(1);
        dia.fechaactiva->setText(u"05/01/2026"_s);
        dia.lisdocto->limpiar();
        dia.lisdocto->asignarDatoItem(dia.lisdocto->agregar(u"Juan Carlos Gómez - Clínica Médica"_s),
                                      medico_);
        dia.lisdocto->asignarIndice(0);
        return dia;
    }

    int medico_ = 0;
};

TEST_P(Recordatorios, LasEtiquetasSeReemplazanEnOrdenYSinDistinguirMayusculas) {
    const struct {
        const char* caso;
        QString plantilla;
        QString esperado;
    } casos[] = {
        {"mayúsculas", u"Hola <PACIENTE>, el <Fecha> a las <hora>"_s,
         u"Hola Ana María Pérez, el 05/01/2026 a las 09:30"_s},
        {"dos veces", u"<paciente>/<Paciente>"_s, u"Ana María Pérez/Ana María Pérez"_s},
        {"profesional", u"<medico>|<especialidad>|<info-adicional>|<dni>"_s,
         u"Juan Carlos Gómez|Clínica Médica|Traer estudios|30111222"_s},
        {"vacía", u""_s, u""_s},
        {"sin etiquetas", u"Texto\r\nfijo"_s, u"Texto\r\nfijo"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(componer(c.plantilla), c.esperado);
    }
}

TEST_P(Recordatorios, ElNombreDelPacienteYLosValoresQueTraenEtiquetas) {
    agregarPaciente(102, u"Luis"_s, u"Sosa"_s, u"Vera"_s);
    agregarPaciente(103, nullptr, u"Solo"_s);
    agregarPaciente(104, u"<paciente>"_s, u"Bis"_s);
    agregarPaciente(105, u"Eva <dni>"_s, u"Paz"_s, nullptr, u"27.000.111"_s);
    agregarPaciente(106, u"Leo"_s, u"Rey"_s, u""_s);
    const struct {
        int paciente;
        QString esperado;
    } casos[] = {{102, u"Luis Sosa Vera"_s},
                 {103, u" Solo"_s},
                 {104, u"<paciente> Bis"_s},
                 {105, u"Eva 27.000.111 Paz"_s},
                 {106, u"Leo Rey"_s}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.paciente);
        EXPECT_EQ(componer(u"<paciente>"_s, turno(2, c.paciente)), c.esperado);
    }
}

TEST_P(Recordatorios, SinProfesionalQuedanVaciosSusValores) {
    Turno t = turno();
    t.profesional = medico_ + 500;
    EXPECT_EQ(componer(u"[<medico>][<especialidad>][<info-adicional>]"_s, t), u"[][][]"_s);
}

TEST_P(Recordatorios, LosTurnosPendientesDesdeAhora) {
    const int otra = agregarMedico(u"Marta Ruiz"_s);
    agregarTurno(101, medico_, QDateTime(QDate(2026, 1, 5), QTime(8, 0))); // earlier today
    agregarTurno(101, medico_, QDateTime(QDate(2026, 1, 5), QTime(11, 0)));
    agregarTurno(101, otra, QDateTime(QDate(2026, 1, 7), QTime(9, 0)));
    agregarTurno(101, medico_, QDateTime(QDate(2026, 1, 8), QTime(9, 0)), true); // attended
    agregarTurno(102, medico_, QDateTime(QDate(2026, 1, 9), QTime(9, 0)));       // another patient
    EXPECT_EQ(
        componer(u"<turnos-todos>"_s),
        u"LUNES     05/01/2026 a las 11:00 con Juan Carlos Gómez\r\nMIÉRCOLES 07/01/2026 a las 09:00 con Marta Ruiz"_s);
    EXPECT_EQ(componer(u"<TURNOS-MEDICO-SELEC>"_s), u"LUNES     05/01/2026 a las 11:00"_s);
    agregarPaciente(107, u"Sin"_s, u"Turnos"_s);
    EXPECT_EQ(componer(u"[<turnos-todos>][<turnos-medico-selec>]"_s, turno(2, 107)), u"[][]"_s);
}

TEST_P(Recordatorios, ElEnlaceDeCancelacionLlevaLosValoresCodificados) {
    const QString sinCliente = componer(u"<cancelar>"_s);
    const QString valores = u"&iod="_s + core::codificarparametro(QString::number(medico_)) + u"&iic="_s +
                            core::codificarparametro(u"30111222"_s) + u"&ief="_s +
                            core::codificarparametro(u"2026-01-05 09:30"_s) + u"&is=1&il="_s;
    EXPECT_EQ(sinCliente, u" https://localhost/turnos/online/cancelar.php?medico="_s +
                              core::valorurl(u"Juan.Carlos.Gómez-(Clínica.Médica)"_s) + valores + u' ');
    fijarInstalacion(u"Web/servidorturnos"_s, u"turnos.consultorio.test"_s);
    fijarInstalacion(u"Instalacion/numerocliente"_s, u"4321"_s);
    const QString conCliente = componer(u"<cancelar>"_s);
    EXPECT_TRUE(conCliente.startsWith(u" https://turnos.consultorio.test/turnos/online/cancelar.php?"_s));
    EXPECT_TRUE(conCliente.endsWith(u"&il="_s + core::codificarcliente(4321) + u' '))
        << conCliente.toStdString();
}

TEST_P(Recordatorios, SinPacienteOSinSucursalNoSeCompone) {
    EXPECT_FALSE(core::componerrecordatorio(turno(2, 999), Canal::WhatsApp, kAhora).existepaciente);
    Turno t = turno();
    t.sucursal = -1;
    try {
        core::componerrecordatorio(t, Canal::WhatsApp, kAhora);
        ADD_FAILURE() << "a branch without a row composes nothing";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.numero(), 3021);
    }
}

// WhatsApp

TEST_P(Recordatorios, ElEnlaceDeEscritorioEsDobleYElTextoVaCodificado) {
    fijarSucursal(u"codigoarea"_s, u" 549 "_s);
    agregarPaciente(110, u"Ana"_s, u"Pérez"_s, nullptr, u"30111222"_s, u"341 555-1234"_s);
    fijarSucursal(u"mensajerecordatorio2"_s,
                  u"Hola <paciente>\r\nTurno <fecha> <hora> con <medico> (<especialidad>)"_s);
    auto& dia = diaConTurno(110);
    dia.menuwhatsapp->trigger();
    ASSERT_TRUE(esperarEnlaces(2, 6000));
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join(u'\n').toStdString();
    const QString primero = u"whatsapp://send?phone=549341%20555-1234&text="_s;
    EXPECT_EQ(enlaces_[0].texto, primero);
    EXPECT_EQ(enlaces_[1].texto,
              primero + u"Hola%20Ana%20P%C3%A9rez%0ATurno%2005%2F01%2F2026%2009%3A30%20con%20Juan%20"
                        "Carlos%20G%C3%B3mez%20%28Cl%C3%ADnica%20M%C3%A9dica%29"_s);
    EXPECT_GE(enlaces_[1].ms - enlaces_[0].ms, 1900);
}

TEST_P(Recordatorios, CadaTipoUsaSuPlantillaYLaWebAbreUnEnlace) {
    core::escribirsetup([](core::RegistroSetup& r) { r.usarwhatsappweb = 1; });
    fijarSucursal(u"codigoarea"_s, u"549"_s);
    fijarSucursal(u"mensajerecordatorio"_s, u"uno"_s);
    fijarSucursal(u"mensajerecordatorio2"_s, u"dos"_s);
    fijarSucursal(u"mensajeanular"_s, u"tres"_s);
    auto& dia = diaConTurno();
    const std::pair<int, QString> casos[] = {{1, u"uno"_s}, {2, u"dos"_s}, {3, u"tres"_s}, {4, u""_s}};
    for (const auto& [tipo, texto] : casos) {
        SCOPED_TRACE(tipo);
        enlaces_.clear();
        dia.Enviar_Recordatorio_Por_WhatsApp(101, u"2026-01-05"_s, u"09:30"_s, medico_,
                                             static_cast<std::int16_t>(tipo), 1);
        ASSERT_EQ(enlaces_.size(), 1u);
        EXPECT_EQ(enlaces_[0].texto, u"https://web.whatsapp.com/send?phone=5493415551234&text="_s + texto);
    }
    enlaces_.clear();
    dia.menuwhatsappanular->trigger();
    esperarEnlaces(2, 300);
    ASSERT_EQ(enlaces_.size(), 1u);
    EXPECT_TRUE(enlaces_[0].texto.endsWith(u"&text=tres"_s));
}

TEST_P(Recordatorios, UnNombreConSignosLlegaComoSeEscribio) {
    core::escribirsetup([](core::RegistroSetup& r) { r.usarwhatsappweb = 1; });
    agregarPaciente(111, u"Ana & Luz #2"_s, u"50% + Cía"_s);
    fijarSucursal(u"mensajerecordatorio2"_s, u"<paciente><cancelar>"_s);
    diaConTurno(111).menuwhatsapp->trigger();
    ASSERT_EQ(enlaces_.size(), 1u);
    const QString enlace = enlaces_[0].texto;
    const qsizetype inicio = enlace.indexOf(u"&text="_s);
    ASSERT_GT(inicio, 0);
    EXPECT_EQ(enlace.count(u'&'), 1) << "the text travels as one value";
    const QString texto = QUrl::fromPercentEncoding(enlace.mid(inicio + 6).toUtf8());
    EXPECT_TRUE(
        texto.startsWith(u"Ana & Luz #2 50% + Cía https://localhost/turnos/online/cancelar.php?medico="_s))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"&iod="_s)) << texto.toStdString();
}

TEST_P(Recordatorios, UnSegundoEnlaceRechazadoLoDice) {
    rechazar_ = 2;
    diaConTurno().menuwhatsapp->trigger();
    ASSERT_TRUE(esperarEnlaces(2, 6000));
    QCoreApplication::processEvents();
    EXPECT_EQ(textos(),
              QStringList{u"Atención...|Hubo problemas al abrir la aplicación de WhatsApp, verifique que "
                          "esté instalada."_s});
    dialogos::olvidarMostrados();
    enlaces_.clear();
    rechazar_ = 1; // the first, empty link is not watched
    diaConTurno().menuwhatsapp->trigger();
    ASSERT_TRUE(esperarEnlaces(2, 6000));
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Recordatorios, SinPacienteOSucursalNadaSeAbre) {
    diaConTurno(999).menuwhatsapp->trigger();
    esperarEnlaces(1, 300);
    EXPECT_TRUE(enlaces_.empty());
    EXPECT_EQ(textos(), QStringList{kWhatsappBorrado});
    dialogos::olvidarMostrados();
    core::conexion.ejecutar(u"DELETE FROM [Sucursales] WHERE id = 1"_s);
    diaConTurno().menuwhatsapp->trigger();
    esperarEnlaces(1, 300);
    EXPECT_TRUE(enlaces_.empty());
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, u"Error..."_s);
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(u"(3021) "_s));
}

TEST_P(Recordatorios, UnEnlaceWebRechazadoMuestraElError) {
    core::escribirsetup([](core::RegistroSetup& r) { r.usarwhatsappweb = 1; });
    rechazar_ = 1;
    diaConTurno().menuwhatsapp->trigger();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, u"Error..."_s);
}

// E-mail

TEST_P(Recordatorios, LaCuentaDeLaSucursal) {
    const struct {
        const char* puerto;
        platform::db::Valor ssl;
        int esperado;
        platform::correo::Seguridad seguridad;
    } casos[] = {{"587", 1, 587, platform::correo::Seguridad::StartTls},
                 {"465 ", 1, 465, platform::correo::Seguridad::Implicita},
                 {"", 1, 0, platform::correo::Seguridad::Implicita},
                 {"25x", 0, 25, platform::correo::Seguridad::SiSeOfrece},
                 {"abc", nullptr, 0, platform::correo::Seguridad::SiSeOfrece}};
    fijarSucursal(u"servidoremail"_s, u" smtp.consultorio.test "_s);
    fijarSucursal(u"usuarioemail"_s, u" turnos@consultorio.test "_s);
    fijarSucursal(u"passwordemail"_s, u"secreto"_s);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.puerto);
        fijarSucursal(u"puertoemail"_s, QString::fromLatin1(c.puerto));
        fijarSucursal(u"sslemail"_s, c.ssl);
        const auto cuenta = core::cuentasucursal(1);
        EXPECT_EQ(cuenta.puerto, c.esperado);
        EXPECT_EQ(cuenta.seguridad, c.seguridad);
        EXPECT_EQ(cuenta.servidor, u"smtp.consultorio.test"_s);
        EXPECT_EQ(cuenta.usuario, u"turnos@consultorio.test"_s);
    }
    const std::vector<std::pair<platform::db::Valor, bool>> autenticaciones{
        {1, true}, {0, false}, {nullptr, false}};
    for (const auto& [valor, autenticar] : autenticaciones) {
        fijarSucursal(u"autenticaremail"_s, valor);
        EXPECT_EQ(core::cuentasucursal(1).autenticar, autenticar);
    }
}

class RecordatoriosEmail : public Recordatorios {
protected:
    void SetUp() override {
        Recordatorios::SetUp();
        if (HasFatalFailure()) return;
        if (!prueba::servidorSmtp().disponible()) GTEST_SKIP() << "sin servidor SMTP de prueba";
        platform::correo::usarAutoridadesDePrueba(prueba::servidorSmtp().autoridad);
        destinatario_ = prueba::destinatarioUnico(u"Ana.Perez"_s);
        core::conexion.ejecutar(u"UPDATE [Pacientes] SET Email = ? WHERE NroHC = 101"_s,
                                {destinatario_.toUpper()});
        fijarSucursal(u"servidoremail"_s, u"127.0.0.1"_s);
        usarPuerto(prueba::servidorSmtp().starttls, 1);
        fijarSucursal(u"autenticaremail"_s, 1);
        fijarSucursal(u"usuarioemail"_s, u"turnos@consultorio.test"_s);
        fijarSucursal(u"passwordemail"_s, u"secreto"_s);
        fijarSucursal(u"asuntoemail"_s, u" Nuevo turno "_s);
        fijarSucursal(u"mensajeemail"_s, u"Hola <paciente>\r\nSu turno: <fecha> <hora><cancelar>"_s);
        fijarSucursal(u"asuntoemail2"_s, u"Recordatorio"_s);
        fijarSucursal(u"mensajeemail2"_s, u"<b>Recuerde</b> <paciente>\r\n<fecha>"_s);
    }
    void TearDown() override {
        platform::correo::usarAutoridadesDePrueba({});
        Recordatorios::TearDown();
    }
    void usarPuerto(int puerto, int ssl) {
        fijarSucursal(u"puertoemail"_s, QString::number(puerto));
        fijarSucursal(u"sslemail"_s, ssl);
    }
    std::vector<QJsonObject> recibidos() const { return prueba::mensajesPara(destinatario_); }

    QString destinatario_;
};

TEST_P(RecordatoriosEmail, ElRecordatorioDelMenuLlegaUnaVez) {
    diaConTurno().menuemail->trigger();
    EXPECT_EQ(textos(), QStringList{u"Aviso...|Email enviado correctamente!"_s});
    EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Informacion);
    const auto mensajes = recibidos();
    ASSERT_EQ(mensajes.size(), 1u);
    const QJsonObject& m = mensajes.front();
    EXPECT_EQ(m["servidor"].toString(), u"starttls"_s);
    EXPECT_EQ(m["rcpt_tos"].toArray().first().toString(), destinatario_.toLower());
    EXPECT_EQ(m["to"].toString(), destinatario_.toLower());
    EXPECT_EQ(m["from"].toString(), u"turnos@consultorio.test"_s);
    EXPECT_EQ(m["subject"].toString(), u"Recordatorio"_s);
    EXPECT_EQ(m["login"].toString(), u"turnos@consultorio.test"_s);
    EXPECT_EQ(m["password"].toString(), u"secreto"_s);
    const QJsonObject html = prueba::parte(m, u"text/html"_s);
    EXPECT_EQ(html["charset"].toString(), u"utf-8"_s);
    EXPECT_EQ(html["contenido"].toString(), u"<b>Recuerde</b> Ana María Pérez<BR>05/01/2026"_s);
    EXPECT_EQ(prueba::parte(m, u"text/plain"_s)["charset"].toString(), u"utf-8"_s);
}

TEST_P(RecordatoriosEmail, UnTurnoNuevoLlevaSuAsuntoYElEnlaceEscapado) {
    core::conexion.ejecutar(
        u"UPDATE [Pacientes] SET Nombres = 'Ana <b>', Apellido = 'Pérez & Cía' WHERE NroHC = 101"_s);
    const auto r =
        diaConTurno().Enviar_Recordatorio_Por_Email(101, u"2026-01-05"_s, u"09:30"_s, medico_, 1, 1);
    ASSERT_EQ(r.numero, 0) << r.descripcion.toStdString();
    const auto mensajes = recibidos();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes.front()["subject"].toString(), u"Nuevo turno"_s);
    const QString html = prueba::parte(mensajes.front(), u"text/html"_s)["contenido"].toString();
    const QString direccion = u"https://localhost/turnos/online/cancelar.php?medico="_s +
                              core::valorurl(u"Juan Carlos Gómez (Clínica Médica)"_s) + u"&amp;iod="_s +
                              core::codificarparametro(QString::number(medico_)) + u"&amp;iic="_s;
    EXPECT_TRUE(html.startsWith(
        u"Hola Ana &lt;b&gt; Pérez &amp; Cía<BR>Su turno: 05/01/2026 09:30 <a href='"_s + direccion))
        << html.toStdString();
    EXPECT_TRUE(html.endsWith(u"&amp;is=1&amp;il='>Cancelar Turno</a>"_s)) << html.toStdString();
    const QString texto = prueba::parte(mensajes.front(), u"text/plain"_s)["contenido"].toString();
    EXPECT_TRUE(texto.startsWith(u"Hola Ana <b> Pérez & Cía\nSu turno"_s)) << texto.toStdString();
}

TEST_P(RecordatoriosEmail, SinAutenticarNiSslNoViajanCredenciales) {
    usarPuerto(prueba::servidorSmtp().plano, 0);
    fijarSucursal(u"autenticaremail"_s, 0);
    diaConTurno().menuemail->trigger();
    EXPECT_EQ(textos(), QStringList{u"Aviso...|Email enviado correctamente!"_s});
    const auto mensajes = recibidos();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes.front()["servidor"].toString(), u"plain"_s);
    EXPECT_TRUE(mensajes.front()["login"].isNull());
}

TEST_P(RecordatoriosEmail, UnPuertoEquivocadoFallaDosVecesYLoDiceUnaVez) {
    usarPuerto(prueba::puertoCerrado(), 1);
    diaConTurno().menuemail->trigger();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    const auto& aviso = dialogos::mostrados().front();
    EXPECT_EQ(aviso.titulo, u"Aviso..."_s);
    EXPECT_EQ(aviso.icono, dialogos::Icono::Critico);
    EXPECT_TRUE(aviso.texto.startsWith(u"Error al enviar el Email: "_s));
    EXPECT_GT(aviso.texto.size(), QStringLiteral("Error al enviar el Email: ").size());
    EXPECT_TRUE(recibidos().empty());
}

TEST_P(RecordatoriosEmail, UnaFallaYLuegoElEnvioSoloDiceQueSeEnvio) {
    const int bueno = prueba::servidorSmtp().starttls;
    usarPuerto(prueba::puertoCerrado(), 1);
    auto& dia = diaConTurno();
    int intentos = 0;
    core::enviaremailconreintento([&] {
        if (++intentos == 2) usarPuerto(bueno, 1);
        return dia.Enviar_Recordatorio_Por_Email(101, u"2026-01-05"_s, u"09:30"_s, medico_, 2, 1);
    });
    EXPECT_EQ(intentos, 2);
    EXPECT_EQ(textos(), QStringList{u"Aviso...|Email enviado correctamente!"_s});
    EXPECT_EQ(recibidos().size(), 1u);
}

TEST_P(RecordatoriosEmail, UnPacienteBorradoNoRecibeNada) {
    core::conexion.ejecutar(u"DELETE FROM [Pacientes] WHERE NroHC = 101"_s);
    diaConTurno().menuemail->trigger();
    EXPECT_EQ(textos(),
              (QStringList{kEmailBorrado, kEmailBorrado, u"Aviso...|Error al enviar el Email: "_s}));
    EXPECT_TRUE(recibidos().empty());
    EXPECT_EQ(core::enviarrecordatorioemail(turno()).numero, -1);
}

INSTANTIATE_TEST_SUITE_P(Motores, Recordatorios, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);
INSTANTIATE_TEST_SUITE_P(Motores, RecordatoriosEmail, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
