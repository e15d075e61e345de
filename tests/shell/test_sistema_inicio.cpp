// The main window's load and shut-down, the web-module notice, and the buttons the rights enable.

#include "test_sistema_entorno.h"

#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <QTimer>

namespace {

namespace dialogos = platform::dialogos;
using prueba::llamadas;
using prueba::MotorPrueba;

const QString kPregunta = QStringLiteral("ATENCIÓN!!\r\n\r\nDebe definir esta opción antes de continuar. "
                                         "Igualmente, podrá cambiar esta configuración "
                                         "contactándose con el soporte técnico.\r\n\r\n¿DESEA PODER "
                                         "MODIFICAR O ELIMINAR LAS CONSULTAS Y LA HISTORIA "
                                         "CLÍNICA DE CADA PACIENTE?");
const QString kRecordatorio =
    QStringLiteral("ATENCIÓN: Recuerde que el programa de esta PC (servidor) debe cerrarse después que el "
                   "programa de todas las "
                   "terminales. Antes de continuar con el proceso de cierre del programa, verifique que "
                   "primero se haya cerrado el "
                   "programa de todas las computadoras que se conectan a la base de datos de esta PC. "
                   "Después de verificarlo, "
                   "presione el botón Aceptar de este mensaje y se cerrará el programa.");

class SistemaInicio : public prueba::PruebaSistema {
protected:
    platform::db::Valor config(const char* columna) {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM Config"));
        return rs.valor(columna);
    }
    // Closes the main window and reopens the connection that its shut-down closed.
    void cerrar() {
        sistema().mensalir_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(core::conexion.abierta());
        core::abrirconexion();
    }
};

TEST_P(SistemaInicio, LaCargaRegistraElIngresoYAbreLaVentanaDeInicioYElAviso) {
    const int id = usuario(QStringLiteral("anuncio = 'Hola de antes'"));
    ejecutar(QStringLiteral("UPDATE Config SET fondoaplicacion = 255"));
    patients::elecpaci::modoelecpaci = 0;
    auto& s = sistema();

    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(historial(), QStringList({QStringLiteral("Sistema General|Se ingresó al sistema.|%1").arg(id),
                                        QStringLiteral("Menú General|Se ingresó a la ventana Elección del "
                                                       "Paciente.|%1")
                                            .arg(id)}));
    EXPECT_EQ(s.areatrabajo->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(shell::textochat, QStringLiteral("Hola de antes"));
    EXPECT_EQ(shell::textochatvisto, shell::textochat);
    EXPECT_EQ(llamadas().front(), QStringLiteral("elecpaci.cargar modoelecpaci=1"));
    EXPECT_TRUE(visible("elecpaci"));
    EXPECT_TRUE(visible("fondo"));
    EXPECT_TRUE(visible("publicidadweb"));
    EXPECT_EQ(core::hcbloqueada, 1);
    EXPECT_EQ(config("nomodificarhc").aEntero(), 0);
}

TEST_P(SistemaInicio, SinBaseUsableLaCargaTerminaTrasElFondo) {
    usuario(QStringLiteral("anuncio = 'x'"));
    core::baseverificada = 0;
    shell::textochat = QStringLiteral("viejo");
    sistema();
    EXPECT_TRUE(visible("fondo"));
    EXPECT_TRUE(shell::textochat.isEmpty());
    EXPECT_FALSE(abierta("elecpaci"));
    EXPECT_FALSE(abierta("publicidadweb"));
    EXPECT_TRUE(historial().isEmpty());
}

TEST_P(SistemaInicio, LaVentanaDeInicioSigueAlUsuario) {
    usuario(QStringLiteral("ventanainicio = 1"));
    sistema();
    EXPECT_TRUE(visible("agendas"));
    EXPECT_FALSE(abierta("elecpaci"));
}

TEST_P(SistemaInicio, SinDerechoALaAgendaLaVentanaDeInicioSeNiega) {
    usuario(QStringLiteral("ventanainicio = 1, accesoagendas = 0"));
    sistema();
    EXPECT_EQ(textos(), QStringList{prueba::kSinPermiso});
    EXPECT_FALSE(abierta("agendas"));
}

TEST_P(SistemaInicio, SinFilaDelUsuarioSeAbreElegirPacienteQueLoAvisa) {
    core::escribirsetup([](core::RegistroSetup& r) { r.idusuarioactivo = 999; });
    sistema();
    EXPECT_EQ(textos(), QStringList{prueba::kSinUsuario});
    EXPECT_FALSE(abierta("elecpaci"));
    EXPECT_TRUE(shell::textochat.isEmpty());
}

TEST_P(SistemaInicio, LaBaseNuevaPreguntaUnaVezSiSePuedenModificarLasConsultas) {
    struct Caso {
        const char* respuesta;
        long long nomodificarhc;
        std::int16_t hcbloqueada;
    };
    for (const Caso& caso : {Caso{"Si", 0, 1}, Caso{"No", -1, 0}}) {
        SCOPED_TRACE(caso.respuesta);
        usuario();
        core::basenueva = 1;
        dialogos::usarGuion({QString::fromUtf8(caso.respuesta)});
        sistema();
        ASSERT_FALSE(dialogos::mostrados().empty());
        const auto& pregunta = dialogos::mostrados().back();
        EXPECT_EQ(pregunta.texto, kPregunta);
        EXPECT_EQ(pregunta.titulo, QStringLiteral("Confirmación..."));
        EXPECT_EQ(pregunta.icono, dialogos::Icono::Informacion);
        EXPECT_EQ(pregunta.botones, dialogos::Botones::SiNo);
        EXPECT_EQ(config("nomodificarhc").aEntero(), caso.nomodificarhc);
        EXPECT_EQ(core::hcbloqueada, caso.hcbloqueada);
        core::ventana<shell::sistema>().descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::abrirconexion();
    }
}

TEST_P(SistemaInicio, ConsultasBloqueadasSinPreguntar) {
    usuario();
    ejecutar(QStringLiteral("UPDATE Config SET nomodificarhc = -1"));
    sistema();
    EXPECT_EQ(core::hcbloqueada, 0);
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(SistemaInicio, ElAvisoWebNoVuelveSiSeLoPide) {
    usuario();
    core::escribirsetup([](core::RegistroSetup& r) { r.avisowebvisto = QStringLiteral("5"); });
    sistema();
    EXPECT_FALSE(abierta("publicidadweb"));
}

TEST_P(SistemaInicio, CerrarElAvisoCambiaSoloSuCampo) {
    usuario();
    sistema();
    auto& aviso = dynamic_cast<shell::publicidadweb&>(*abierta("publicidadweb"));
    EXPECT_EQ(aviso.windowTitle(), QStringLiteral("Módulo Web"));
    EXPECT_EQ(aviso.aceptar->text(), QStringLiteral("Cerrar"));
    EXPECT_EQ(aviso.novolveraver->text(), QStringLiteral("No volver a mostrar este mensaje"));
    // Another program wrote its own field after the notice was read.
    core::escribirsetup([](core::RegistroSetup& r) { r.intervalochat = 17; });
    aviso.novolveraver->setChecked(true);
    aviso.aceptar->click();
    EXPECT_FALSE(abierta("publicidadweb"));
    core::leersetup();
    EXPECT_EQ(core::registrosetup.avisowebvisto, QStringLiteral("5"));
    EXPECT_EQ(core::registrosetup.intervalochat, 17);
}

TEST_P(SistemaInicio, CerrarElAvisoSinMarcaOPorLaVentanaNoLoCambia) {
    usuario();
    for (bool porBoton : {true, false}) {
        SCOPED_TRACE(porBoton);
        auto& aviso = core::ventana<shell::publicidadweb>();
        if (porBoton) {
            aviso.aceptar->click();
        } else {
            aviso.novolveraver->setChecked(true);
            aviso.close();
        }
        EXPECT_FALSE(abierta("publicidadweb"));
        core::leersetup();
        EXPECT_NE(core::registrosetup.avisowebvisto, QStringLiteral("5"));
    }
}

TEST_P(SistemaInicio, LaImagenDeFondoDaSuTamanoAlFondo) {
    usuario();
    ASSERT_TRUE(QDir().mkpath(ruta("Imagenes")));
    QImage imagen(120, 80, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    ASSERT_TRUE(imagen.save(ruta("Imagenes/fondoaplicacion"), "PNG"));
    sistema();
    auto& f = dynamic_cast<shell::fondo&>(*abierta("fondo"));
    EXPECT_EQ(f.size(), QSize(120, 80));
    EXPECT_FALSE(f.imagen->pixmap().isNull());
}

TEST_P(SistemaInicio, SinCarpetaDeDatosSeAvisaYSigue) {
    usuario();
    core::carpetadatos = ruta("no-existe");
    core::baseverificada = 0;
    sistema();
    EXPECT_EQ(textos(),
              QStringList{QStringLiteral("ATENCIÓN!! Verifique que la carpeta del programa en la PC servidor "
                                         "esté compartida con los permisos de lectura y escritura "
                                         "habilitados.")});
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(abierta("fondo"));
}

TEST(CentradoSistema, ReglaDeUbicacion) {
    struct Caso {
        double alto, ancho, margenalto, margenancho, arriba, izquierda;
    };
    // A 9000 x 12000 twips screen.
    const Caso casos[] = {
        {3000, 3000, 2300, 0, 1850, 4500},  {9000, 12000, 2300, 0, 0, 0},      {9500, 13000, 2300, 0, 0, 0},
        {8000, 4000, 2300, 50, -650, 3975}, {3000, 3000, 1000, 0, 2500, 4500},
    };
    for (const Caso& c : casos) {
        const auto p = core::posicioncentrada(c.alto, c.ancho, 9000, 12000, c.margenalto, c.margenancho);
        EXPECT_DOUBLE_EQ(p.arriba, c.arriba) << c.alto;
        EXPECT_DOUBLE_EQ(p.izquierda, c.izquierda) << c.ancho;
    }
}

TEST_P(SistemaInicio, ElCierreRegistraLimpiaYCierraLaConexion) {
    const int id = usuario();
    auto& s = sistemaSinInicio();
    s.show();
    ejecutar(QStringLiteral("INSERT INTO Imprimir2 (nrohc, impri1) VALUES (7, 'x')"));
    cerrar();
    EXPECT_FALSE(abierta("sistema"));
    EXPECT_EQ(historial().last(), QStringLiteral("Sistema General|Se cerró el sistema.|%1").arg(id));
    platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM Imprimir2"));
    EXPECT_EQ(rs.cantidad(), 0);
    if (esJet()) {
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados().front().texto, kRecordatorio);
        EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Importante!!"));
        EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Exclamacion);
    } else {
        EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join(u'\n').toStdString();
    }
}

TEST_P(SistemaInicio, UnClienteConCarpetaDelServidorCierraSinRecordatorio) {
    usuario();
    sistemaSinInicio();
    // The server's folder is this one, so the database stays reachable.
    core::escribirruta([this](core::RegistroRuta& r) {
        r.pccliente = -1;
        r.rutabasered = ruta({});
    });
    cerrar();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(historial().last().section(u'|', 1, 1), QStringLiteral("Se cerró el sistema."));
}

TEST_P(SistemaInicio, ConLaBaseInalcanzableElCierreNoEscribeNada) {
    usuario();
    sistemaSinInicio();
    ejecutar(QStringLiteral("INSERT INTO Imprimir2 (nrohc, impri1) VALUES (7, 'x')"));
    ejecutar(QStringLiteral("DROP TABLE CIE10"));
    const int lineas = static_cast<int>(historial().size());
    sistema().mensalir_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(abierta("sistema"));
    ASSERT_TRUE(core::conexion.abierta());
    EXPECT_EQ(historial().size(), lineas);
    platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM Imprimir2"));
    EXPECT_EQ(rs.cantidad(), 1);
}

// Which of the sixteen gated buttons stay enabled for a user's rights.
TEST_P(SistemaInicio, LosDerechosHabilitanSusBotones) {
    struct Caso {
        const char* nombre;
        QString cambios; // on a user with every right; empty: no user row
        std::set<QString> deshabilitados;
        bool sinFila = false;
    };
    std::set<QString> todos;
    QStringList todosEnCero;
    for (const auto& [derecho, boton] : prueba::derechosBotones()) {
        todos.insert(QString::fromUtf8(boton));
        todosEnCero << QString::fromUtf8(derecho) + QStringLiteral(" = 0");
    }
    const std::vector<Caso> casos{
        {"todos los derechos", {}, {}},
        {"ninguno", todosEnCero.join(u','), todos},
        {"uno solo negado", QStringLiteral("accesocaja = 0"), {QStringLiteral("mencaja")}},
        {"vacio deja pasar",
         QStringLiteral("accesocaja = NULL, accesochat = 0"),
         {QStringLiteral("menchat")}},
        {"respaldo y red",
         QStringLiteral("accesobackup = 0, accesored = 0"),
         {QStringLiteral("mencopia"), QStringLiteral("menaccesored")}},
        {"sin fila", {}, {}, true},
    };
    auto& s = sistemaSinInicio();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        if (caso.sinFila)
            core::escribirsetup([](core::RegistroSetup& r) { r.idusuarioactivo = 12345; });
        else
            usuario(caso.cambios);
        s.activarbotonesmenu();
        for (const auto& [derecho, boton] : prueba::derechosBotones()) {
            const QString nombre = QString::fromUtf8(boton);
            EXPECT_EQ(s.findChild<QPushButton*>(nombre)->isEnabled(), !caso.deshabilitados.count(nombre))
                << boton;
        }
        for (QPushButton* libre :
             {s.menpacientes, s.menpresu, s.menconfiguracion, s.menacerca, s.menayuda, s.mensalir})
            EXPECT_TRUE(libre->isEnabled());
    }
    // Unreadable rights leave all sixteen disabled.
    ejecutar(QStringLiteral("DROP TABLE [Lista Doctores]"));
    s.activarbotonesmenu();
    for (const auto& [derecho, boton] : prueba::derechosBotones())
        EXPECT_FALSE(s.findChild<QPushButton*>(QString::fromUtf8(boton))->isEnabled()) << boton;
    EXPECT_TRUE(s.menpacientes->isEnabled());
}

TEST_P(SistemaInicio, BarraDeBotonesYPaneles) {
    usuario();
    auto& s = sistemaSinInicio();
    const QStringList esperados{"Pacientes", "Listados",     "Agendas",       "Recursos",        "UTI",
                                "Caja",      "Ordenes",      "Sesiones",      "Pagos",           "Saldos",
                                "Reportes",  "Presupuestos", "Configuración", "Mantenimiento",   "Backup",
                                "Red",       "Accesos",      "Chat",          "Cambiar Usuario", "Acerca de",
                                "Ayuda",     "Salir"};
    QStringList textosBotones;
    for (auto* boton : s.Picture->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        textosBotones << boton->text();
    EXPECT_EQ(textosBotones, esperados);
    EXPECT_EQ(s.panel(1).text(), QStringLiteral("Soporte Técnico: soporte@orbelia.example"));
    EXPECT_EQ(s.tiempo->interval(), 3000);
    EXPECT_TRUE(s.tiempo->isActive());
    EXPECT_EQ(s.timerbackup->interval(), 60000);
    EXPECT_TRUE(s.timerbackup->isActive());
    EXPECT_FALSE(s.campoetiqueta->isVisible());
    EXPECT_TRUE(s.listagrafvaroms.contiene(QStringLiteral("mtalla5-19.gif")));
    EXPECT_EQ(s.listagrafmuj.cantidad(), 8);
}

INSTANTIATE_TEST_SUITE_P(Motores, SistemaInicio, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace

#include "moc_test_sistema_entorno.cpp"
