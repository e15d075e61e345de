// The menu buttons: the opening steps shared by all, and what each sets in the window it opens.

#include "test_sistema_entorno.h"

#include <QDate>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

namespace dialogos = platform::dialogos;
using prueba::Combo;
using prueba::Grilla;
using prueba::llamadas;

const QString kMenu = QStringLiteral("Menú General|");

class Botones : public prueba::PruebaSistema {
protected:
    QString hoy() const { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
    QStringList logMenu() {
        QStringList acciones;
        for (const QString& linea : historial())
            if (linea.startsWith(kMenu)) acciones << linea.section(u'|', 1, 1);
        return acciones;
    }
};

// Each gated button: refused without the right, told without a user, opened and logged with it,
// and only brought forward while open.
TEST_P(Botones, PasosComunesDeCadaBoton) {
    struct Caso {
        void (shell::sistema::*clic)();
        const char* derecho;
        const char* ventana;
        const char* accion; // empty: no log line
    };
    const Caso casos[] = {
        {&shell::sistema::menlistados_Click, "accesolistados", "listados",
         "Se ingresó a la ventana Listado de Pacientes."},
        {&shell::sistema::menagendas_Click, "accesoagendas", "agendas", "Se ingresó a la ventana Agendas."},
        {&shell::sistema::mengraficos_Click, "accesorecursos", "graficos",
         "Se ingresó a la ventana Recursos Adicionales."},
        {&shell::sistema::menuti_Click, "accesouti", "uti",
         "Se ingresó a la ventana UTI (Unidad de Terapia Intensiva)."},
        {&shell::sistema::mencaja_Click, "accesocaja", "caja", "Se ingresó a la ventana Caja."},
        {&shell::sistema::menordenes_Click, "accesolistaordenes", "contable",
         "Se ingresó a la ventana Ordenes de los Pacientes."},
        {&shell::sistema::mensesiones_Click, "accesolistasesiones", "sesiones",
         "Se ingresó a la ventana Sesiones de los Pacientes."},
        {&shell::sistema::mencontab_Click, "accesopagos", "contables",
         "Se ingresó a la ventana Pagos de Pacientes y Coberturas Médicas."},
        {&shell::sistema::mensaldos_Click, "accesocontable", "saldosfiltro",
         "Se ingresó a la ventana Saldo de Pacientes y Coberturas Médicas."},
        {&shell::sistema::menestadisticas_Click, "accesoestadisticas", "estadisticas",
         "Se ingresó a la ventana Reportes."},
        {&shell::sistema::menmantenimiento_Click, "accesoconfiguracion", "mantenimiento",
         "Se ingresó a la ventana Mantenimiento del Sistema."},
        {&shell::sistema::menaccesored_Click, "accesored", "accesored",
         "Se ingresó a la ventana Red (Modo de Acceso - Ubicación de la Base de Datos)."},
        {&shell::sistema::menhistorial_Click, "accesohistorial", "historial", ""},
    };
    auto& s = sistemaSinInicio();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ventana);
        const QString accion = QString::fromUtf8(caso.accion);

        usuario(QString::fromUtf8(caso.derecho) + QStringLiteral(" = 0"));
        dialogos::usarGuion();
        (s.*caso.clic)();
        EXPECT_EQ(textos(), QStringList{prueba::kSinPermiso});
        EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Atención..."));
        EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);
        EXPECT_FALSE(abierta(caso.ventana));

        core::escribirsetup([](core::RegistroSetup& r) { r.idusuarioactivo = 4321; });
        dialogos::usarGuion();
        (s.*caso.clic)();
        EXPECT_EQ(textos(), QStringList{prueba::kSinUsuario});
        EXPECT_FALSE(abierta(caso.ventana));

        usuario(QString::fromUtf8(caso.derecho) + QStringLiteral(" = NULL"));
        dialogos::usarGuion();
        const auto antes = logMenu().size();
        (s.*caso.clic)();
        EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join(u'\n').toStdString();
        ASSERT_TRUE(abierta(caso.ventana));
        EXPECT_TRUE(visible(caso.ventana));
        EXPECT_EQ(logMenu().mid(antes), accion.isEmpty() ? QStringList() : QStringList{accion});

        // Open already: only brought forward, nothing prepared or logged.
        llamadas().clear();
        (s.*caso.clic)();
        EXPECT_TRUE(llamadas().isEmpty()) << llamadas().join(u'\n').toStdString();
        EXPECT_EQ(logMenu().size(), antes + (accion.isEmpty() ? 0 : 1));
        abierta(caso.ventana)->descargar();
    }
}

TEST_P(Botones, SinBaseUsableSoloRedSeAbre) {
    usuario();
    auto& s = sistemaSinInicio();
    ejecutar(QStringLiteral("DROP TABLE CIE10"));
    core::baseverificada = 0;
    s.menlistados_Click();
    EXPECT_FALSE(abierta("listados"));
    EXPECT_EQ(dialogos::mostrados().size(), 1u); // the check's own message
    dialogos::usarGuion();
    s.menaccesored_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    ASSERT_TRUE(abierta("accesored"));
    EXPECT_EQ(llamadas(), QStringList{QStringLiteral("accesored.listarubicacionruta")});
}

TEST_P(Botones, PacientesAbreElElectorDeNuevoParaVer) {
    const int id = usuario();
    auto& s = sistemaSinInicio();
    s.menpacientes_Click();
    auto* primero = abierta("elecpaci");
    ASSERT_TRUE(primero);
    EXPECT_EQ(llamadas(),
              QStringList({"elecpaci.cargar modoelecpaci=1", "elecpaci.listarlistaselec 1 elecpacilisto=0",
                           "elecpaci.listarlistaselec 9 elecpacilisto=0", "elecpaci.abrir elecpacilisto=1"}));
    EXPECT_EQ((*en<patients::elecpaci>().sexo).indice(), 0);
    auto& edad1 = (*en<patients::elecpaci>().edad1);
    auto& edad2 = (*en<patients::elecpaci>().edad2);
    EXPECT_EQ(edad1.cantidad(), 121);
    EXPECT_EQ(edad1.texto(), QStringLiteral("0"));
    EXPECT_EQ(edad2.texto(), QStringLiteral("<max>"));
    EXPECT_EQ(edad2.texto(120), QStringLiteral("120"));
    EXPECT_TRUE((*en<patients::elecpaci>().eliminar).isVisibleTo(&primero->widget()));
    auto& grilla = (*en<patients::elecpaci>().listapaci);
    EXPECT_EQ(grilla.fila(), 1);
    EXPECT_EQ(grilla.columna(), 0);
    EXPECT_EQ(grilla.columnaSel(), 5);
    EXPECT_EQ(historial().last(),
              kMenu + QStringLiteral("Se ingresó a la ventana Elección del Paciente.|%1").arg(id));

    // Opened for another purpose, the chooser is closed and opened anew for viewing.
    patients::elecpaci::modoelecpaci = 2;
    llamadas().clear();
    s.menpacientes_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(abierta("elecpaci"));
    EXPECT_NE(abierta("elecpaci"), primero);
    EXPECT_EQ(llamadas().front(), QStringLiteral("elecpaci.cargar modoelecpaci=1"));
}

TEST_P(Botones, ListadosPreparaFiltrosYOrdena) {
    usuario();
    sistemaSinInicio().menlistados_Click();
    EXPECT_EQ(llamadas(),
              QStringList({"listados.listarlistaslistado 1 listadolisto=0",
                           "listados.listarlistaslistado 9 listadolisto=0",
                           "listados.listarlistado listadolisto=1", "listados.ordenarlistado columna=1"}));
    auto& listados = en<patients::listados>();
    for (const Combo* combo :
         {listados.sexo, listados.comboconsul, listados.diacumple, listados.combocumple, listados.listacopia})
        EXPECT_EQ(combo->indice(), 0) << combo->objectName().toStdString();
    EXPECT_EQ((*en<patients::listados>().consulyear).text(), QString::number(QDate::currentDate().year()));
    auto& lista = (*en<patients::listados>().lista);
    EXPECT_EQ(QStringList({lista.texto(1, 1), lista.texto(2, 1), lista.texto(3, 1)}),
              QStringList({"4", "30", "120"}));
    EXPECT_EQ(lista.fila(), 1);
    EXPECT_EQ(lista.columnaSel(), 2);
}

TEST_P(Botones, AgendasLeeLosAjustesDelPuestoYBloqueaSinDerechos) {
    usuario(QStringLiteral("accesoverotrasagendas = 0"));
    core::escribirsetup([](core::RegistroSetup& r) {
        r.marcarausencias = QStringLiteral("1");
        r.sucursalagenda = 3;
        r.ordenmedicosagenda = 1;
    });
    core::refrescaragenda = 0;
    sistemaSinInicio().menagendas_Click();
    ASSERT_TRUE(abierta("agendas"));
    EXPECT_EQ(llamadas(), QStringList({"agendas.listardoctoresturno agendalista=0",
                                       "agendas.listarturnos agendalista=1 refrescaragenda=0"}));
    EXPECT_EQ(core::refrescaragenda, 1);
    EXPECT_TRUE((*en<agenda::agendas>().faltodosveces12meses).isChecked());
    EXPECT_EQ((*en<agenda::agendas>().sucursal).indice(), 3);
    EXPECT_TRUE((*en<agenda::agendas>().ordenarespe).isChecked());
    const QDate fecha = QDate::currentDate();
    EXPECT_EQ((*en<agenda::agendas>().fechaanio).text(), QString::number(fecha.year()));
    EXPECT_EQ((*en<agenda::agendas>().fechames).indice(), fecha.month() - 1);
    EXPECT_EQ((*en<agenda::agendas>().fechaactiva).text(), QString::number(fecha.day()));
    EXPECT_TRUE((*en<agenda::agendas>().lisdocto).bloqueado());
    // A screen lower than 768 pixels shows one month only.
    const bool baja = QGuiApplication::primaryScreen()->geometry().height() < 768;
    EXPECT_EQ((*en<agenda::agendas>().fechadia[42]).isHidden(), baja);
    EXPECT_FALSE((*en<agenda::agendas>().fechadia[41]).isHidden());
    EXPECT_EQ((*en<agenda::agendas>().framedetalle2).isHidden(), baja);
}

TEST_P(Botones, AgendasConAmbosDerechosNoBloquea) {
    usuario();
    sistemaSinInicio().menagendas_Click();
    EXPECT_FALSE((*en<agenda::agendas>().lisdocto).bloqueado());
    EXPECT_TRUE((*en<agenda::agendas>().ordenarnom).isChecked());
}

TEST_P(Botones, RecursosYUtiLlenanSusListas) {
    usuario();
    auto& s = sistemaSinInicio();
    s.mengraficos_Click();
    s.menuti_Click();
    EXPECT_EQ(llamadas(), QStringList({"graficos.listarcategorias", "uti.listarcamas"}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_P(Botones, PresupuestosParaTodosYAvisoSiEsDeUnPaciente) {
    usuario();
    auto& s = sistemaSinInicio();
    s.menpresu_Click();
    EXPECT_EQ(llamadas(), QStringList{QStringLiteral("presupuestoslista.listar 0")});
    EXPECT_EQ(logMenu(), QStringList{QStringLiteral("Se ingresó a la ventana Presupuestos del Sistema.")});

    s.menpresu_Click(); // open for all budgets: only brought forward
    EXPECT_TRUE(dialogos::mostrados().empty());
    (*en<budgets::presupuestoslista>().nuhcpacipresu).setText(QStringLiteral("15"));
    s.menpresu_Click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(
        QStringLiteral("La ventana Presupuestos fue abierta desde la Ficha de un Paciente.")));
    EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Exclamacion);
    EXPECT_EQ(llamadas().size(), 1);
}

TEST_P(Botones, ConfiguracionDirectaSinAdministrador) {
    usuario();
    ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET superusuario = 594"));
    usuario(); // another user holds the super-user role
    sistemaSinInicio().menconfiguracion_Click();
    ASSERT_TRUE(abierta("configuracion"));
    EXPECT_EQ(llamadas(), QStringList{QStringLiteral("configuracion.listargeneral")});
    const QString cierre = QStringLiteral("31/12/%1").arg(QDate::currentDate().year() - 1);
    auto& configuracion = en<config::configuracion>();
    for (const QLineEdit* fecha :
         {configuracion.fechaturnos, configuracion.fechahistorial, configuracion.fechacaja,
          configuracion.fechaordenes, configuracion.fechapagos})
        EXPECT_EQ(fecha->text(), cierre);
    EXPECT_TRUE((*en<config::configuracion>().versaldoanioactual)
                    .text()
                    .contains(QStringLiteral("año actual (%1). No se").arg(QDate::currentDate().year())));
    for (const QWidget* bloqueado : std::initializer_list<const QWidget*>{
             configuracion.lisdocto, configuracion.atenderconhc, configuracion.eliminarpagos,
             configuracion.eliminarturnosanteriores})
        EXPECT_FALSE(bloqueado->isEnabled()) << bloqueado->objectName().toStdString();
    EXPECT_EQ(logMenu(), QStringList{QStringLiteral("Se ingresó a la ventana Configuración del Sistema.")});
}

TEST_P(Botones, ConfiguracionPorLaPuertaConAdministrador) {
    usuario(QStringLiteral("administrador = -1, superusuario = 594"));
    auto& s = sistemaSinInicio();
    s.menconfiguracion_Click();
    EXPECT_TRUE(abierta("usuariosadmin"));
    EXPECT_FALSE(abierta("configuracion"));
    EXPECT_TRUE(logMenu().isEmpty());
    // The gate, once passed, runs the opening with its own log text; the super-user keeps control.
    s.abrirconfiguracion(QStringLiteral("Se ingresó. Por el administrador"));
    EXPECT_TRUE((*en<config::configuracion>().lisdocto).isEnabled());
    EXPECT_EQ(logMenu(), QStringList{QStringLiteral("Se ingresó. Por el administrador")});
}

TEST_P(Botones, AccesosAbreElHistorialDeHoy) {
    usuario();
    sistemaSinInicio().menhistorial_Click();
    EXPECT_EQ((*en<users::historial>().inifecha).text(), hoy());
    EXPECT_EQ((*en<users::historial>().finfecha).text(), hoy());
    EXPECT_EQ(llamadas(), QStringList{QStringLiteral("historial.listar")});
}

TEST_P(Botones, CambiarUsuario) {
    usuario(QStringLiteral("accesocambiarusuario = 0"));
    auto& s = sistemaSinInicio();
    s.menusuario_Click();
    EXPECT_EQ(textos(), QStringList{prueba::kSinPermiso});
    EXPECT_FALSE(abierta("acceso2"));

    // Without the active user's row it opens, to choose a valid one.
    core::escribirsetup([](core::RegistroSetup& r) { r.idusuarioactivo = 4321; });
    dialogos::usarGuion();
    s.menusuario_Click();
    EXPECT_TRUE(dialogos::mostrados().empty());
    ASSERT_TRUE(abierta("acceso2"));
    EXPECT_EQ(llamadas(), QStringList{QStringLiteral("acceso2.listarusuarios")});
    EXPECT_TRUE(logMenu().isEmpty());
}

TEST_P(Botones, LasVentanasHijasSeCentranEnLaPantalla) {
    usuario();
    auto& s = sistemaSinInicio();
    s.resize(1000, 700);
    s.mengraficos_Click();
    QWidget& marco = *abierta("graficos")->widget().parentWidget();
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(&marco));
    const QSize pantalla = QGuiApplication::primaryScreen()->geometry().size();
    const auto esperada = core::posicioncentrada(marco.height() * 15.0, marco.width() * 15.0,
                                                 pantalla.height() * 15.0, pantalla.width() * 15.0);
    // Placed before it is shown, when the frame's borders are not yet counted.
    EXPECT_NEAR(marco.y(), esperada.arriba / 15, 20);
    EXPECT_NEAR(marco.x(), esperada.izquierda / 15, 20);
}

INSTANTIATE_TEST_SUITE_P(Motores, Botones, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
