// A new installation started for the first time, on each engine, and every window of the program
// opened on it: sizes, captions, reachable buttons, the first start's messages and the help.

#include "agenda/agendabuscarprofe.h"
#include "agenda/agendaconstanciaturno.h"
#include "agenda/agendahorarios.h"
#include "agenda/agendamodifturno.h"
#include "agenda/agendanuevahora.h"
#include "agenda/agendanuevoturno.h"
#include "agenda/agendanuevoturnoctrln.h"
#include "agenda/agendaobser.h"
#include "agenda/agendaorden.h"
#include "agenda/agendapagocaja.h"
#include "agenda/agendapagoorden.h"
#include "agenda/agendas.h"
#include "agenda/agendasnolabo.h"
#include "agenda/agendastodas.h"
#include "agenda/agendatele.h"
#include "agenda/nuevoagenda.h"
#include "agenda/resulbusque.h"
#include "agenda/resulbusque2.h"
#include "billing/caja.h"
#include "billing/contable.h"
#include "billing/contables.h"
#include "billing/nomenclador.h"
#include "billing/nuevasesion.h"
#include "billing/ordenes.h"
#include "billing/precios.h"
#include "billing/saldosfiltro.h"
#include "billing/sesiones.h"
#include "budgets/articulos.h"
#include "budgets/presupuestoslista.h"
#include "budgets/stock.h"
#include "catalogs/abmitempaci.h"
#include "catalogs/abmpanta.h"
#include "catalogs/graficos.h"
#include "catalogs/mantenimiento.h"
#include "catalogs/nuevografi.h"
#include "catalogs/saveitempaci.h"
#include "config/configemail.h"
#include "config/configuracion.h"
#include "config/configwhatsapp.h"
#include "config/encabezados.h"
#include "config/encabezadoticket.h"
#include "config/presupuestoemail.h"
#include "consultations/abmana.h"
#include "consultations/cie10.h"
#include "consultations/consultagine.h"
#include "consultations/consultapaci.h"
#include "consultations/elegirprac.h"
#include "consultations/estudios.h"
#include "consultations/estudiosimag.h"
#include "consultations/estudioslista.h"
#include "consultations/listaconsultas.h"
#include "consultations/listaexamenes.h"
#include "consultations/plantillas.h"
#include "core/ajustes.h"
#include "core/aplicacion.h"
#include "core/arranque.h"
#include "core/copia.h"
#include "core/fechaselec.h"
#include "core/servicios_ventana.h"
#include "core/ubicacion.h"
#include "documents/certificadoplantilla.h"
#include "documents/certificados.h"
#include "documents/certificadoshistorial.h"
#include "exams/biomicroscopia.h"
#include "exams/esquemacolpos.h"
#include "exams/esquemapatomama.h"
#include "exams/fondodeojo.h"
#include "exams/graficas.h"
#include "exams/graficasp.h"
#include "exams/historialpap.h"
#include "exams/historialsignos.h"
#include "exams/lesionesvulva.h"
#include "exams/nerviooptico.h"
#include "exams/odontograma.h"
#include "history/alimentos.h"
#include "history/antefami.h"
#include "history/antegene.h"
#include "history/antegine.h"
#include "history/cirugias.h"
#include "history/histoclinica.h"
#include "history/historiaclinicanew.h"
#include "history/pautas.h"
#include "history/vacunas.h"
#include "icu/uti.h"
#include "icu/utiinsumos.h"
#include "icu/utipaciente.h"
#include "obstetrics/fichaobs.h"
#include "obstetrics/nuevoemba.h"
#include "obstetrics/teremba.h"
#include "obstetrics/ultrasonido.h"
#include "patients/accesosdirectos.h"
#include "patients/elecpaci.h"
#include "patients/listados.h"
#include "patients/modificartel.h"
#include "patients/nuevopaci.h"
#include "patients/pacientes.h"
#include "patients/pacientesalertas.h"
#include "patients/pacientesredu.h"
#include "platform/controles/barra_botones.h"
#include "platform/db/registros.h"
#include "red/accesored.h"
#include "reports/estadisticas.h"
#include "reports/estadisticas2.h"
#include "schema/creacion/creacion_servidor.h"
#include "shell/acerca.h"
#include "shell/anuncios.h"
#include "shell/fondo.h"
#include "shell/programa.h"
#include "shell/publicidadweb.h"
#include "shell/sistema.h"
#include "support/entorno_arranque.h"
#include "support/ruta_servidor.h"
#include "users/acceso.h"
#include "users/acceso2.h"
#include "users/historial.h"
#include "users/medicos.h"
#include "users/usuariosadmin.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>

namespace {

namespace dialogos = platform::dialogos;
using prueba::MotorPrueba;

const QString kMedicoDePrueba = QStringLiteral("Como el sistema detectó que No existe ningún Médico cargado, "
                                               "se procedió a crear uno de prueba. Al iniciar el "
                                               "sistema diríjase a la ventana 'Configuración', opción "
                                               "'Usuarios', para modificar los datos del médico creado.");
const QString kActualizada =
    QStringLiteral("El sistema actualizó la base de datos a una versión más reciente, "
                   "verifique en la ventana ACERCA DE las nuevas implementaciones.");
const QString kPreguntaHc = QStringLiteral(
    "ATENCIÓN!!\r\n\r\nDebe definir esta opción antes de continuar. Igualmente, podrá cambiar esta "
    "configuración contactándose con el soporte técnico.\r\n\r\n¿DESEA PODER MODIFICAR O ELIMINAR LAS "
    "CONSULTAS Y LA HISTORIA CLÍNICA DE CADA PACIENTE?");

// The smallest screen the windows must fit on, with their buttons in reach.
constexpr QSize kPantallaChica(1366, 768);
// What a desktop keeps of such a screen for itself and the main window's title.
constexpr int kBarrasDelEscritorio = 70;

QString programa(const QString& nombre) {
    return qEnvironmentVariable("ORBELIA_PROGRAMA") + u'/' + nombre;
}

QStringList textos() {
    QStringList lista;
    for (const auto& m : dialogos::mostrados())
        lista << m.titulo + QStringLiteral(": ") + m.texto;
    return lista;
}

void procesar() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A control of a window that opens inside this one's work area.
bool dentroDeOtraVentana(const QWidget& control, const QWidget& ventana) {
    for (const QWidget* p = &control; p && p != &ventana; p = p->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(p) || qobject_cast<const QMdiArea*>(p)) return true;
    return false;
}

// The controls a window's design names, shown now.
std::vector<QWidget*> controlesVisibles(QWidget& ventana) {
    std::vector<QWidget*> lista;
    for (QWidget* c : ventana.findChildren<QWidget*>()) {
        const QString nombre = c->objectName();
        if (nombre.isEmpty() || nombre.startsWith(QLatin1String("qt_")) || !c->isVisibleTo(&ventana))
            continue;
        if (c->width() <= 0 || c->height() <= 0 || dentroDeOtraVentana(*c, ventana)) continue;
        lista.push_back(c);
    }
    return lista;
}

// The least size a layout would give the control: its own minimum where it sets one, else its hint.
QSize minimoDe(const QWidget& c) {
    const QSize pista = c.minimumSizeHint();
    const QSize propio = c.minimumSize();
    return {propio.width() > 0 ? propio.width() : std::max(pista.width(), 0),
            propio.height() > 0 ? propio.height() : std::max(pista.height(), 0)};
}

// The part of a control in sight: what its parents (a scrolling area's viewport among them) leave.
QRect enVista(const QWidget& c, const QWidget& ventana) {
    QRect r(c.mapTo(&ventana, QPoint(0, 0)), c.size());
    for (const QWidget* p = c.parentWidget(); p && p != &ventana; p = p->parentWidget())
        r &= QRect(p->mapTo(&ventana, QPoint(0, 0)), p->size());
    return r;
}

QString nombreDe(const QWidget& c) {
    return c.objectName() + QStringLiteral(" (") + QString::fromUtf8(c.metaObject()->className()) + u')';
}

// What the checks found wrong with one open window; empty when nothing.
QStringList defectos(core::Ventana& v, const QSize& espacioChico) {
    QStringList errores;
    QWidget& w = v.widget();
    QWidget& marco = core::marcoDe(v);
    if (w.layout()) {
        const QSize minimo = w.layout()->totalMinimumSize();
        if (w.width() < minimo.width() || w.height() < minimo.height())
            errores << QStringLiteral("window %1x%2 below its layout's minimum %3x%4")
                           .arg(w.width())
                           .arg(w.height())
                           .arg(minimo.width())
                           .arg(minimo.height());
        if (w.minimumWidth() < minimo.width() || w.minimumHeight() < minimo.height())
            errores << QStringLiteral("window can be shrunk below its layout's minimum");
    }
    if (marco.width() < marco.minimumSizeHint().width() || marco.height() < marco.minimumSizeHint().height())
        errores << QStringLiteral("frame below its minimum size");
    const QSize necesita = w.layout() ? marco.minimumSizeHint() : marco.size();
    if (necesita.width() > espacioChico.width() || necesita.height() > espacioChico.height())
        errores << QStringLiteral("needs %1x%2, more than a %3x%4 screen gives")
                       .arg(necesita.width())
                       .arg(necesita.height())
                       .arg(kPantallaChica.width())
                       .arg(kPantallaChica.height());

    const std::vector<QWidget*> controles = controlesVisibles(w);
    for (QWidget* c : controles) {
        if (c->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) continue;
        QSize minimo = minimoDe(*c);
        // A wrapped text needs its height at the width it got; a frame around one is judged by its controls.
        if (c->hasHeightForWidth())
            minimo.setHeight(qobject_cast<QLabel*>(c) ? c->heightForWidth(c->width()) : 0);
        if (c->width() < minimo.width() || c->height() < minimo.height())
            errores << QStringLiteral("%1 is %2x%3, below its minimum %4x%5")
                           .arg(nombreDe(*c))
                           .arg(c->width())
                           .arg(c->height())
                           .arg(minimo.width())
                           .arg(minimo.height());
    }
    for (std::size_t i = 0; i < controles.size(); ++i)
        for (std::size_t j = i + 1; j < controles.size(); ++j) {
            QWidget* a = controles[i];
            QWidget* b = controles[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (enVista(*a, w).intersects(enVista(*b, w)))
                errores << QStringLiteral("%1 overlaps %2").arg(nombreDe(*a), nombreDe(*b));
        }
    return errores;
}

// A program folder holding only the programs' files and the template, started for the first time.
class Instalacion : public ::testing::Test {
protected:
    // As the program starts, but with the test's es_AR formats and scripted dialogs.
    static void SetUpTestSuite() {
        core::prepararAplicacion(QStringLiteral("Orbelia"));
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        shell::prepararPrograma();
    }

    void SetUp() override { arrancar(MotorPrueba::Sqlite); }

    void arrancar(MotorPrueba motor) {
        for (const char* nombre : {"Datos_Vacio.mdb", "orbelia.ini"})
            ASSERT_TRUE(
                QFile::copy(programa(QString::fromUtf8(nombre)), carpeta_.ruta(QString::fromUtf8(nombre))));
        if (motor == MotorPrueba::Postgres) {
            ASSERT_NO_FATAL_FAILURE(baseDelServidor());
        }
        dialogos::usarGuion();
        core::iniciarprograma();
        procesar();
    }

    void TearDown() override {
        for (const QString& nombre : core::ventanas().nombres())
            if (nombre != QLatin1String("sistema"))
                if (core::Ventana* v = core::ventanas().buscar(nombre)) v->descargar();
        if (core::Ventana* v = core::ventanas().buscar(QStringLiteral("sistema"))) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::conexion.cerrar();
        if (!cadenaServidor_.base.isEmpty()) prueba::eliminarBasePostgres(cadenaServidor_);
    }

    // A server database made from the template the way the network window makes it, and this
    // workstation pointed at it.
    void baseDelServidor() {
        // ruta.dat keeps 20 characters of the catalogue's name.
        const QString base = QStringLiteral("inicio%1").arg(QRandomGenerator::global()->generate(), 0, 36);
        const QString equipo = qEnvironmentVariable("ORBELIA_PG_HOST");
        const QString puerto = qEnvironmentVariable("ORBELIA_PG_PORT");
        const QString usuario = qEnvironmentVariable("ORBELIA_PG_USER");
        dialogos::usarGuion();
        schema::crearbasesqlserver(0, {equipo, puerto, usuario, QString(), base});
        cadenaServidor_ =
            platform::db::ParametrosConexion::sqlServer(equipo + u'\\' + puerto, base, usuario, {});
        ASSERT_EQ(dialogos::mostrados().size(), 2u) << textos().join(u'\n').toStdString();
        prueba::apuntarRutaAlServidor(cadenaServidor_, false);
    }

    static shell::sistema& sistema() { return core::ventana<shell::sistema>(); }

    // The work area a 1366x768 screen leaves, with the button bar in as many rows as that width needs.
    static QSize espacioChico() {
        shell::sistema& s = sistema();
        const auto& barra = dynamic_cast<const platform::controles::BarraBotones&>(*s.Picture);
        const QSize bordes = s.size() - s.areatrabajo->size();
        const int filasDeMas = barra.heightForWidth(kPantallaChica.width()) - barra.height();
        return kPantallaChica - bordes - QSize(0, kBarrasDelEscritorio + filasDeMas);
    }

    prueba::CarpetaPrograma carpeta_;
    platform::db::ParametrosConexion cadenaServidor_;
};

// On each engine: the embedded file, or a server database made from the template.
class PrimerInicio : public Instalacion, public ::testing::WithParamInterface<MotorPrueba> {
protected:
    void SetUp() override { arrancar(GetParam()); }
};

TEST_P(PrimerInicio, SoloLosAvisosDelPrimerInicioYElProfesionalDeEjemplo) {
    QStringList esperados{QStringLiteral("Atención: ") + kMedicoDePrueba,
                          QStringLiteral("Confirmación...: ") + kPreguntaHc};
    // The template is older than the program: the embedded file is brought up to date at its first start.
    if (GetParam() == MotorPrueba::Sqlite) esperados.prepend(QStringLiteral("Atención: ") + kActualizada);
    EXPECT_EQ(textos(), esperados);
    for (const auto& m : dialogos::mostrados())
        EXPECT_NE(m.icono, dialogos::Icono::Critico) << m.texto.toStdString();
    ASSERT_EQ(core::baseverificada, 1);
    EXPECT_EQ(core::usuarioactivo(), 20);
    platform::db::Registros rs(core::conexion, QStringLiteral("SELECT id, NomDoc FROM [Lista Doctores]"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs.valor("id").aEntero(), 20);
    EXPECT_EQ(sistema().panel(2).text(), QStringLiteral("Usuario Activo: Martín Gómez"));
    EXPECT_TRUE(sistema().isVisible());
    EXPECT_TRUE(sistema().menlistados->isEnabled());
}

TEST_F(Instalacion, ElAvisoWebCabeConSusBotonesAlAlcance) {
    core::Ventana* aviso = core::ventanas().buscar(QStringLiteral("publicidadweb"));
    ASSERT_TRUE(aviso);
    ASSERT_TRUE(aviso->widget().isVisible());
    const auto& w = dynamic_cast<shell::publicidadweb&>(*aviso);
    QMdiArea& area = *sistema().areatrabajo;
    for (QWidget* control : std::initializer_list<QWidget*>{w.aceptar, w.novolveraver}) {
        const QRect enArea(control->mapTo(&area, QPoint(0, 0)), control->size());
        EXPECT_TRUE(area.rect().contains(enArea))
            << control->objectName().toStdString() << " at " << enArea.x() << "," << enArea.y() << " in "
            << area.width() << "x" << area.height();
    }
    EXPECT_TRUE(defectos(*aviso, espacioChico()).isEmpty())
        << defectos(*aviso, espacioChico()).join(u'\n').toStdString();
}

// Each caption, measured with its button's font, fits in the button, at the opening size and in a
// narrow main window, where the bar takes more rows.
TEST_F(Instalacion, LosVeintidosBotonesMuestranSuTextoEntero) {
    shell::sistema& s = sistema();
    const auto revisar = [&s] {
        procesar();
        const QList<QPushButton*> botones = s.Picture->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(botones.size(), 22);
        for (QPushButton* boton : botones) {
            SCOPED_TRACE(boton->text().toStdString());
            // The picture stands above the caption, which breaks at its spaces: each word must fit.
            int palabra = boton->iconSize().width();
            for (const QString& p : boton->text().split(u' ', Qt::SkipEmptyParts))
                palabra = std::max(palabra, QFontMetrics(boton->font()).horizontalAdvance(p));
            EXPECT_GE(boton->width(), palabra);
            EXPECT_GE(boton->width(), boton->sizeHint().width());
            EXPECT_TRUE(boton->isVisible());
            EXPECT_TRUE(s.Picture->rect().contains(boton->geometry()));
        }
        EXPECT_LE(s.Picture->geometry().bottom(), s.areatrabajo->geometry().top());
    };
    revisar();
    const int filas = dynamic_cast<platform::controles::BarraBotones&>(*s.Picture).filas();
    s.resize(s.minimumSizeHint().width(), s.height());
    revisar();
    EXPECT_GE(s.width(), s.minimumWidth());
    EXPECT_GE(dynamic_cast<platform::controles::BarraBotones&>(*s.Picture).filas(), filas);
}

TEST_F(Instalacion, SinArchivoDeAyudaElBotonAyudaLoDice) {
    dialogos::olvidarMostrados();
    sistema().menayuda->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().texto,
              core::textoSinAyuda(QDir::toNativeSeparators(carpeta_.ruta(QStringLiteral("Ayuda.chm")))));
    EXPECT_TRUE(dialogos::mostrados().front().texto.contains(carpeta_.ruta(QStringLiteral("Ayuda.chm"))));
}

// Every window class of the program, registered by name so that the walk below reaches each one.
template <class... T> void registrarTodas() {
    (core::registrarVentana(QString::fromUtf8(T::nombreVentana), [] { return new T; }), ...);
}

// Every window of the program, opened as its openers open it: placed by the centring rule, then shown.
TEST_F(Instalacion, CadaVentanaAbreConLoQueSusControlesNecesitan) {
    registrarTodas<agenda::agendabuscarprofe, agenda::agendatele, agenda::nuevoagenda>();
    registrarTodas<agenda::agendaconstanciaturno, agenda::agendastodas>();
    registrarTodas<agenda::agendamodifturno, agenda::agendaobser, agenda::agendanuevoturnoctrln>();
    registrarTodas<agenda::agendapagocaja, agenda::agendapagoorden>();
    registrarTodas<agenda::agendahorarios, agenda::agendanuevoturno, agenda::agendas, agenda::resulbusque,
                   agenda::resulbusque2, billing::caja, billing::contable, billing::contables,
                   billing::nomenclador, billing::precios, billing::saldosfiltro, billing::sesiones,
                   budgets::articulos, budgets::presupuestoslista, budgets::stock, catalogs::abmitempaci,
                   catalogs::abmpanta, catalogs::graficos, catalogs::mantenimiento, catalogs::nuevografi,
                   catalogs::saveitempaci, config::configemail, config::configuracion, config::configwhatsapp,
                   config::encabezados, config::encabezadoticket, config::presupuestoemail,
                   consultations::abmana, consultations::consultagine, consultations::consultapaci,
                   consultations::estudios, consultations::estudioslista, consultations::plantillas,
                   core::copia, core::fechaselec, documents::certificadoplantilla, documents::certificados,
                   history::antefami, history::antegene, history::antegine, history::historiaclinicanew,
                   history::vacunas, icu::uti, icu::utiinsumos, icu::utipaciente, patients::elecpaci,
                   patients::listados, patients::modificartel, patients::nuevopaci, patients::pacientes,
                   patients::pacientesalertas, patients::pacientesredu, red::accesored, reports::estadisticas,
                   reports::estadisticas2, shell::acerca, shell::anuncios, shell::fondo, shell::publicidadweb,
                   users::acceso, users::acceso2, users::historial, users::medicos, users::usuariosadmin>();
    registrarTodas<billing::ordenes, consultations::estudiosimag, consultations::listaconsultas,
                   consultations::listaexamenes, documents::certificadoshistorial, exams::biomicroscopia,
                   exams::esquemacolpos, exams::esquemapatomama, exams::fondodeojo, exams::graficasp,
                   exams::historialpap, exams::historialsignos, exams::lesionesvulva, exams::nerviooptico,
                   exams::odontograma, history::alimentos, history::cirugias, history::histoclinica,
                   history::pautas, obstetrics::fichaobs, obstetrics::nuevoemba, obstetrics::teremba,
                   exams::graficas, obstetrics::ultrasonido, patients::accesosdirectos>();
    registrarTodas<agenda::agendahorarios2, agenda::agendasnolabo, agenda::agendasnolabo2>();
    registrarTodas<agenda::agendanuevahora>();
    registrarTodas<agenda::agendaorden, consultations::elegirprac>();
    registrarTodas<consultations::cie10>();
    registrarTodas<billing::nuevasesion>();
    const QSize espacio = espacioChico();
    {
        SCOPED_TRACE("sistema");
        EXPECT_TRUE(defectos(sistema(), espacio + QSize(0, 10000)).isEmpty())
            << defectos(sistema(), espacio + QSize(0, 10000)).join(u'\n').toStdString();
    }
    int revisadas = 0;
    for (const QString& nombre : core::ventanas().nombres()) {
        if (nombre == QLatin1String("sistema")) continue;
        SCOPED_TRACE(nombre.toStdString());
        const bool abierta = core::ventanas().existe(nombre);
        dialogos::usarGuion();
        core::Ventana& v = core::ventanas().ventana(nombre);
        if (!abierta) core::centrarventana(v);
        v.mostrar();
        procesar();
        ASSERT_TRUE(core::ventanas().existe(nombre));
        const QStringList errores = defectos(v, espacio);
        EXPECT_TRUE(errores.isEmpty()) << errores.join(u'\n').toStdString();
        EXPECT_FALSE(v.widget().windowIcon().isNull());
        ++revisadas;
        if (!abierta) v.descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GE(revisadas, 20);
}

INSTANTIATE_TEST_SUITE_P(Motores, PrimerInicio, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
