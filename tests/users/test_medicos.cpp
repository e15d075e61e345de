#include "users/medicos.h"

#include "agenda/agendahorarios.h"
#include "config/configuracion.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "schema/creacion/copia_tablas.h"
#include "support/base_prueba.h"
#include "support/programa_actualizado.h"
#include "users/claves.h"
#include "users/medicos_permisos.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;
using platform::db::Valor;
using prueba::MotorPrueba;

// A program folder whose database is at the current schema: the upgraded template itself on SQLite,
// its tables carried to a fresh server database on PostgreSQL.
class Medicos : public ::testing::TestWithParam<MotorPrueba> {
protected:
    void SetUp() override {
        dialogos::usarGuion();
        ASSERT_FALSE(prueba::plantillaActualizada().isEmpty());
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::crearsetup();
        if (GetParam() == MotorPrueba::Sqlite) {
            ASSERT_TRUE(QFile::copy(prueba::plantillaActualizada(), carpeta_.filePath("Datos.mdb")));
            core::leerred();
            core::prepararDialecto();
            core::abrirconexion();
        } else {
            base_ =
                std::make_unique<prueba::BaseDePrueba>(MotorPrueba::Postgres, prueba::EsquemaPrueba::Actual);
            core::escribirruta([](core::RegistroRuta& r) { r.sqlserveron = -1; });
            core::leerred();
            core::prepararDialecto();
            core::conexion = base_->conexion();
        }
        users::medicos::modousuario = 0;
        medico_ = agregarUsuario("Dra. Primera", 0);
    }

    void TearDown() override {
        core::descargarVentanas<users::medicos, config::configuracion, agenda::agendahorarios>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The other tests see the real windows again.
        if (sustituidas_) core::fabricarComo<agenda::agendahorarios, agenda::agendahorarios>();
        core::conexion.cerrar();
        base_.reset();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        dialogos::usarGuion();
    }

    // A row as a sample professional gets it: the table's defaults plus the given columns.
    int agregarUsuario(const QString& nombre, int tipo, const std::map<QString, Valor>& columnas = {}) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = 0"));
        rs.agregarNuevo();
        rs.asignar(QStringLiteral("NomDoc"), nombre);
        rs.asignar(QStringLiteral("tipo"), tipo);
        for (const auto& [columna, valor] : columnas)
            rs.asignar(columna, valor);
        rs.actualizar();
        return static_cast<int>(rs["id"].aEntero());
    }

    Registros fila(int id) {
        return Registros(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ?"), {id});
    }

    users::medicos& abrir(int sucursal = 1) {
        auto& v = core::ventana<users::medicos>();
        v.listasucursal->asignarIndice(sucursal);
        return v;
    }

    // Makes the user of that id the grid's current row.
    void elegir(users::medicos& v, int id) {
        for (int f = 1; f < v.lista->filas(); ++f) {
            if (v.lista->texto(f, 0) == QString::number(id)) {
                v.lista->asignarFila(f);
                return;
            }
        }
        ADD_FAILURE() << "user " << id << " is not listed";
    }

    users::medicos& editar(int id, int sucursal = 1) {
        auto& v = abrir(sucursal);
        elegir(v, id);
        v.modificar->click();
        return v;
    }

    static QStringList textos() {
        QStringList lista;
        for (const auto& m : dialogos::mostrados())
            lista << m.titulo + u'|' + m.texto;
        return lista;
    }

    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
    int medico() const { return medico_; }

    // A window of another subsystem replaced by the test's own for this test only.
    template <class T, class D> void sustituir() {
        sustituidas_ = true;
        core::fabricarComo<T, D>();
    }

private:
    QTemporaryDir carpeta_;
    std::unique_ptr<prueba::BaseDePrueba> base_;
    int medico_ = 0;
    bool sustituidas_ = false;
};

const QString kAviso = QStringLiteral("Aviso...");

TEST_P(Medicos, AgregarGuardaUnUsuarioNuevoConSusValoresInicialesYLaClaveCifrada) {
    auto& v = abrir(7);
    v.agregar->click();
    EXPECT_EQ(users::medicos::modousuario, 1);
    EXPECT_TRUE(v.frame2->isVisibleTo(&v));
    EXPECT_FALSE(v.frame1->isVisibleTo(&v));
    EXPECT_TRUE(v.sucursal[7]->isChecked());
    EXPECT_FALSE(v.sucursal[1]->isChecked());
    EXPECT_FALSE(v.listadoctoresexcepto->isEnabled());
    EXPECT_EQ(v.listadoctoresexcepto->cantidad(), 1);
    EXPECT_EQ(v.lisdocto->texto(0), "<Médico sin Identificar>");
    EXPECT_EQ(v.verturnoslibresonline->indice(), 1);
    EXPECT_TRUE(v.aplicaraturnos0->isChecked());
    EXPECT_TRUE(v.aplicaracaja0->isChecked());

    v.nombre->setText("  Lic. Nueva  ");
    v.claveusuario->setText(" clave123 ");
    v.descri->setPlainText("  notas  ");
    v.guardar->click();

    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
    EXPECT_TRUE(v.frame1->isVisibleTo(&v));
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Lista Doctores] WHERE NomDoc = 'Lic. Nueva'"));
    ASSERT_EQ(rs.cantidad(), 1);
    const QString guardada = rs["claveusuario"].aTexto();
    EXPECT_NE(guardada, "clave123");
    EXPECT_FALSE(guardada.contains("clave123"));
    EXPECT_TRUE(users::comprobarclave("clave123", guardada));
    EXPECT_EQ(rs["Descripcion"].aTexto(), "  notas  ");
    EXPECT_EQ(rs["sucursal7"].aEntero(), 1);
    EXPECT_EQ(rs["sucursal1"].aEntero(), 0);
    EXPECT_EQ(rs["tipo"].aEntero(), 0);
    EXPECT_FALSE(rs["administrador"].aBooleano());
    EXPECT_EQ(rs["superusuario"].aEntero(), 0);
    for (const auto& p : users::permisos::todos())
        EXPECT_EQ(rs[p.nombre].aBooleano(), p.alAgregar) << p.nombre;
    EXPECT_EQ(rs["verturnoslibresonline"].aEntero(), 1);

    Registros log(core::conexion, QStringLiteral("SELECT * FROM Historial ORDER BY id DESC"));
    ASSERT_GE(log.cantidad(), 1);
    EXPECT_EQ(log["ventana"].aTexto(), "Configuración del Sistema - Usuarios");
    EXPECT_EQ(log["accion"].aTexto(), "Se presionó el botón Guardar en la Ficha del Usuario Lic. Nueva.");
}

struct CasoRevision {
    const char* nombre;
    std::function<void(users::medicos&)> preparar;
    QString titulo;
    QString mensaje;
};

class RevisionAlGuardar : public Medicos {};

TEST_P(RevisionAlGuardar, CadaReglaRechazaConSuMensajeYNadaSeEscribe) {
    const std::vector<CasoRevision> casos{
        {"sin nombre", [](users::medicos& v) { v.nombre->setText("   "); }, kAviso,
         "Debe ingresar el nombre del Usuario."},
        {"administrador sin clave",
         [](users::medicos& v) {
             v.usuarioadminsi->setChecked(true);
             v.claveusuario->setText("   ");
         },
         kAviso,
         "Si el usuario será Administrador del sistema, entonces debe asignarle una Clave de Usuario."},
        {"clave con espacio", [](users::medicos& v) { v.claveusuario->setText("dos partes"); }, kAviso, {}},
        {"clave con eñe", [](users::medicos& v) { v.claveusuario->setText("piñata"); }, kAviso, {}},
        {"clave de 21", [](users::medicos& v) { v.claveusuario->setText(QString(21, 'a')); }, kAviso, {}},
        {"descuento con letras", [](users::medicos& v) { v.fijohonor->setText("abc"); }, "ERROR...",
         "El valor ingresado en ' Descuento Fijo ($) ' no es un número válido."},
        {"descuento negativo", [](users::medicos& v) { v.fijohonor->setText("-3"); }, "ERROR...",
         "El valor ingresado en ' Descuento Fijo ($) ' debe ser mayor o igual a cero."},
        {"porcentaje con letras", [](users::medicos& v) { v.porcenhonor->setText("x"); }, "ERROR...",
         "El valor ingresado en ' Porcentaje (%) ' no es un número válido."},
        {"porcentaje negativo", [](users::medicos& v) { v.porcenhonor->setText("-1"); }, "ERROR...",
         "El valor ingresado en ' Porcentaje (%) ' debe ser mayor o igual a cero."},
    };
    auto& v = abrir();
    for (const CasoRevision& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        v.agregar->click();
        v.nombre->setText("Nuevo");
        v.tab2->setChecked(true);
        caso.preparar(v);
        dialogos::usarGuion();
        v.guardar->click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        const auto& m = dialogos::mostrados().front();
        EXPECT_EQ(m.titulo, caso.titulo);
        if (caso.mensaje.isEmpty()) {
            EXPECT_TRUE(m.texto.contains("20 caracteres")) << m.texto.toStdString();
        } else {
            EXPECT_EQ(m.texto, caso.mensaje);
        }
        EXPECT_EQ(m.icono, dialogos::Icono::Critico);
        EXPECT_TRUE(v.tab0->isChecked());
        EXPECT_TRUE(v.frame2->isVisibleTo(&v));
        EXPECT_EQ(Registros(core::conexion, QStringLiteral("SELECT id FROM [Lista Doctores]")).cantidad(), 1);
    }
}

TEST_P(Medicos, HonorariosVaciosSeGuardanComoCeroYLaClaveVaciaEsNinguna) {
    auto& v = abrir();
    v.agregar->click();
    v.nombre->setText("Sin honorarios");
    v.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
    EXPECT_EQ(v.fijohonor->text(), "0");
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Lista Doctores] WHERE NomDoc = 'Sin honorarios'"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["fijohonor"].aDoble(), 0.0);
    EXPECT_TRUE(rs["claveusuario"].aTexto().isEmpty());
    EXPECT_TRUE(users::comprobarclave("", rs["claveusuario"].aTexto()));
}

TEST_P(Medicos, LoGuardadoMasLargoQueSuCajaVuelveEntero) {
    const int id =
        agregarUsuario(QStringLiteral("Con honorarios"), 0, {{QStringLiteral("porcenhonor"), 12.345}});
    auto& v = editar(id);
    EXPECT_EQ(v.porcenhonor->text(), "12,345");
    v.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
    EXPECT_FLOAT_EQ(static_cast<float>(fila(id)["porcenhonor"].aDoble()), 12.345f); // saved as single
}

TEST_P(Medicos, ModificarSinTocarLaClaveLaConservaYCifraUnaClaveAntigua) {
    const int cifrado = agregarUsuario(
        "Con clave", 0, {{"claveusuario", users::cifrarclave("secreta1")}, {"administrador", true}});
    const int antiguo =
        agregarUsuario("Clave antigua", 1, {{"claveusuario", "vieja99"}, {"administrador", true}});
    const QString antes = fila(cifrado)["claveusuario"].aTexto();

    auto& v = editar(cifrado);
    EXPECT_EQ(users::medicos::modousuario, 2);
    EXPECT_TRUE(v.claveusuario->text().isEmpty());
    EXPECT_TRUE(v.usuarioadminsi->isChecked());
    v.tel->setText("  555-1234 ");
    v.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
    EXPECT_EQ(fila(cifrado)["claveusuario"].aTexto(), antes);
    EXPECT_EQ(fila(cifrado)["Tel"].aTexto(), "555-1234");

    elegir(v, antiguo);
    v.modificar->click();
    v.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
    const QString convertida = fila(antiguo)["claveusuario"].aTexto();
    EXPECT_NE(convertida, "vieja99");
    EXPECT_TRUE(users::comprobarclave("vieja99", convertida));
}

TEST_P(Medicos, UnAdministradorSinClaveGuardadaNoPasaSiNoSeLeEscribeUna) {
    const int sinClave = agregarUsuario("Sin clave", 1);
    auto& v = editar(sinClave);
    v.usuarioadminsi->setChecked(true);
    v.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().texto,
              "Si el usuario será Administrador del sistema, entonces debe asignarle una Clave de Usuario.");
    dialogos::usarGuion();
    v.claveusuario->setText("Admin_1");
    v.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
    EXPECT_TRUE(fila(sinClave)["administrador"].aBooleano());
    EXPECT_TRUE(users::comprobarclave("Admin_1", fila(sinClave)["claveusuario"].aTexto()));
}

TEST_P(Medicos, ElUnicoMedicoNoPuedeDejarDeSerloYConOtroSiYSeBorraSuFirma) {
    auto& v = editar(medico());
    v.tipos->setChecked(true);
    v.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, kAviso);
    EXPECT_EQ(
        dialogos::mostrados().front().texto,
        "No puede cambiarle el atributo de 'Médico' al usuario ya que en el sistema debe haber al menos un "
        "Médico cargado.");
    EXPECT_EQ(fila(medico())["tipo"].aEntero(), 0);
    v.tipoa->setChecked(true);
    dialogos::usarGuion();
    v.guardar->click();
    EXPECT_EQ(dialogos::mostrados().size(), 1u);
    v.cancelar->click();

    agregarUsuario("Dr. Segundo", 0);
    QDir().mkpath(ruta("Imagenes"));
    const QString firma = ruta(QStringLiteral("Imagenes/firma%1").arg(medico()));
    QFile archivo(firma);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    v.listar();
    elegir(v, medico());
    v.modificar->click();
    v.tipos->setChecked(true);
    dialogos::usarGuion();
    v.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
    EXPECT_EQ(fila(medico())["tipo"].aEntero(), 1);
    EXPECT_FALSE(QFile::exists(firma));
}

TEST_P(Medicos, EliminarRespetaElUltimoMedicoElSuperusuarioYLaConfirmacion) {
    auto& v = abrir();
    elegir(v, medico());
    v.eliminar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(
        dialogos::mostrados().front().texto,
        "No se puede proceder con la acción ya que en el sistema debe haber al menos un Médico cargado.");
    EXPECT_EQ(dialogos::mostrados().front().titulo, kAviso);

    const int super = agregarUsuario("Super", 1, {{"superusuario", core::kMarcaSuperusuario}});
    const int otro = agregarUsuario("Secretaria", 1);
    core::escribirsetup([otro](core::RegistroSetup& r) { r.idusuarioactivo = otro; });
    v.listar();
    elegir(v, super);
    dialogos::usarGuion();
    v.eliminar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().texto, "No tiene permiso para eliminar a este usuario.");
    EXPECT_EQ(fila(super).cantidad(), 1);

    const int segundo = agregarUsuario("Dr. Segundo", 0);
    core::conexion.ejecutar(
        QStringLiteral("INSERT INTO [ExceptoConsultas] (iddoctor, iddoctorexcepto) VALUES (?, ?)"),
        {segundo, medico()});
    core::conexion.ejecutar(
        QStringLiteral("INSERT INTO [ExceptoConsultas] (iddoctor, iddoctorexcepto) VALUES (?, ?)"),
        {otro, segundo});
    QDir().mkpath(ruta("Imagenes"));
    QFile firma(ruta(QStringLiteral("Imagenes/firma%1").arg(segundo)));
    ASSERT_TRUE(firma.open(QIODevice::WriteOnly));
    firma.close();
    v.listar();
    elegir(v, segundo);
    dialogos::usarGuion({"No"});
    v.eliminar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().texto, "¿Seguro que desea eliminar a este Usuario del sistema?");
    EXPECT_EQ(dialogos::mostrados().front().titulo, "Confirmación...");
    EXPECT_EQ(fila(segundo).cantidad(), 1);

    dialogos::usarGuion({"Si"});
    v.eliminar->click();
    EXPECT_EQ(fila(segundo).cantidad(), 0);
    EXPECT_EQ(Registros(core::conexion,
                        QStringLiteral("SELECT id FROM [ExceptoConsultas] WHERE iddoctor = ? or "
                                       "iddoctorexcepto = ?"),
                        {segundo, segundo})
                  .cantidad(),
              0);
    EXPECT_FALSE(firma.exists());
    Registros log(core::conexion, QStringLiteral("SELECT * FROM Historial ORDER BY id DESC"));
    ASSERT_GE(log.cantidad(), 1);
    EXPECT_EQ(log["ventana"].aTexto(), "Configuración del Sistema");
    EXPECT_EQ(log["accion"].aTexto(), "Se eliminó el Usuario Dr. Segundo");
    EXPECT_EQ(v.lista->filas(), 4);
}

// One parent box changed by a click: the state of its dependent boxes afterwards.
struct CasoDependencia {
    const char* padre;
    bool marcar;
    std::vector<const char*> marcadosHabilitados;
    std::vector<const char*> desmarcadosDeshabilitados;
    std::vector<const char*> desmarcadosHabilitados;
};

TEST_P(Medicos, LasCasillasPadreGobiernanASusDependientes) {
    const std::vector<CasoDependencia> casos{
        {"accesoagendas",
         false,
         {},
         {"accesoagendatelefonica", "accesoasignarsobreturnos", "accesorecordatorioturnos"},
         {}},
        {"accesoagendas",
         true,
         {"accesoagendatelefonica", "accesoasignarturno", "accesoasignarsobreturnos"},
         {},
         {"accesorecordatorioturnos"}},
        {"accesolistados", false, {}, {"accesohistoconsul"}, {}},
        {"accesolistados", true, {}, {}, {"accesohistoconsul"}},
        {"accesouti", true, {}, {}, {"accesoutiimportes"}},
        {"accesocaja", false, {}, {"accesoagregarcaja", "accesomodificarcaja"}, {}},
        {"accesoconfiguracion", false, {}, {"accesoeliminaritems", "accesonomenprecios"}, {}},
        {"accesoparcialpaciente",
         true,
         {},
         {"accesoestudios", "accesohc", "accesoagregarhc", "accesomodificarhc"},
         {}},
        {"accesoparcialpaciente", false, {"accesoestudios", "accesohc", "accesoagregarhc"}, {}, {}},
        {"accesohc", false, {}, {"accesoagregarhc", "accesomodificarhc"}, {}},
        {"accesopagos", false, {}, {"accesopagosagregar", "accesopagoscoberturas"}, {}},
    };
    auto& v = abrir();
    v.agregar->click();
    for (const CasoDependencia& caso : casos) {
        SCOPED_TRACE(std::string(caso.padre) + (caso.marcar ? " on" : " off"));
        QCheckBox& padre = v.permiso(caso.padre);
        if (padre.isChecked() == caso.marcar) padre.setChecked(!caso.marcar);
        padre.click();
        ASSERT_EQ(padre.isChecked(), caso.marcar);
        for (const char* n : caso.marcadosHabilitados) {
            EXPECT_TRUE(v.permiso(n).isChecked()) << n;
            EXPECT_TRUE(v.permiso(n).isEnabled()) << n;
        }
        for (const char* n : caso.desmarcadosDeshabilitados) {
            EXPECT_FALSE(v.permiso(n).isChecked()) << n;
            EXPECT_FALSE(v.permiso(n).isEnabled()) << n;
        }
        for (const char* n : caso.desmarcadosHabilitados) {
            EXPECT_FALSE(v.permiso(n).isChecked()) << n;
            EXPECT_TRUE(v.permiso(n).isEnabled()) << n;
        }
    }
    v.permiso("accesocaja").setChecked(true);
    EXPECT_TRUE(v.aplicaracaja0->isChecked());
    v.permiso("accesocaja").setChecked(false);
    EXPECT_FALSE(v.aplicaracaja0->isChecked() || v.aplicaracaja1->isChecked() ||
                 v.aplicaracaja2->isChecked());
    EXPECT_FALSE(v.aplicaracaja0->isEnabled());

    v.bloquearmisconsultas->setChecked(true);
    EXPECT_TRUE(v.listadoctoresexcepto->isEnabled());
    v.listadoctoresexcepto->asignarSeleccionado(0, true);
    v.bloquearmisconsultas->setChecked(false);
    EXPECT_FALSE(v.listadoctoresexcepto->isEnabled());
    EXPECT_TRUE(v.listadoctoresexcepto->seleccionado(0));
}

TEST_P(Medicos, ElGuardadoAnulaLosDerechosDependientesDeUnPadreDesmarcado) {
    auto& v = abrir();
    v.agregar->click();
    v.nombre->setText("Restringido");
    for (const char* padre : {"accesoagendas", "accesocaja", "accesoordenes"})
        v.permiso(padre).setChecked(false);
    for (const char* hijo :
         {"accesoasignarturno", "accesoasignarsobreturnos", "accesoagregarcaja", "accesoordenesagregar"})
        v.permiso(hijo).setChecked(true);
    v.aplicaraturnos1->setChecked(true);
    v.aplicaracaja2->setChecked(true);
    v.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Lista Doctores] WHERE NomDoc = 'Restringido'"));
    ASSERT_EQ(rs.cantidad(), 1);
    for (const char* columna : {"accesoagendas", "accesoasignarturno", "accesoasignarsobreturnos",
                                "accesocaja", "accesoagregarcaja", "accesoordenes", "accesoordenesagregar"})
        EXPECT_FALSE(rs[columna].aBooleano()) << columna;
    EXPECT_EQ(rs["aplicaraturnos"].aEntero(), 0);
    EXPECT_EQ(rs["aplicaracaja"].aEntero(), 0);
    EXPECT_TRUE(rs["accesopagos"].aBooleano());
}

TEST_P(Medicos, LaCargaDejaAlHijoDeUnPadreFalsoDesmarcadoYMuestraLosDatosGuardados) {
    const int id = agregarUsuario(" Dr. Carga ", 1,
                                  {{"accesoordenes", false},
                                   {"accesoordenesagregar", true},
                                   {"accesoconfiguracion", false},
                                   {"accesoeliminaritems", true},
                                   {"accesoparcialpaciente", true},
                                   {"accesoestudios", true},
                                   {"medisecre", medico()},
                                   {"ventanainicio", 5},
                                   {"Descripcion", "  con espacios  "},
                                   {"fijohonor", 12.5},
                                   {"sucursal1", 0},
                                   {"sucursal3", 1}});
    auto& v = editar(id, 0);
    EXPECT_EQ(v.nombre->text(), "Dr. Carga");
    EXPECT_EQ(v.descri->toPlainText(), "  con espacios  ");
    EXPECT_TRUE(v.tipos->isChecked());
    EXPECT_FALSE(v.framehorario->isVisibleTo(&v));
    EXPECT_FALSE(v.idespecialidad->isEnabled());
    EXPECT_EQ(v.lisdocto->datoItem(v.lisdocto->indice()), medico());
    EXPECT_TRUE(v.ventanainicioa->isChecked());
    EXPECT_EQ(v.fijohonor->text(), "12,5");
    EXPECT_FALSE(v.permiso("accesoordenesagregar").isChecked());
    EXPECT_FALSE(v.permiso("accesoordenesagregar").isEnabled());
    EXPECT_TRUE(v.permiso("accesoeliminaritems").isChecked());
    EXPECT_FALSE(v.permiso("accesoeliminaritems").isEnabled());
    EXPECT_TRUE(v.permiso("accesoestudios").isChecked());
    EXPECT_FALSE(v.permiso("accesoestudios").isEnabled());
    EXPECT_TRUE(v.sucursal[3]->isChecked());
    EXPECT_FALSE(v.sucursal[1]->isChecked());
    EXPECT_TRUE(v.framedatos->isVisibleTo(&v));

    v.agregar->click();
    for (const auto& p : users::permisos::todos()) {
        EXPECT_EQ(v.permiso(p.nombre).isChecked(), p.alAgregar) << p.nombre;
        EXPECT_TRUE(v.permiso(p.nombre).isEnabled()) << p.nombre;
    }
}

TEST_P(Medicos, LasExcepcionesSeGuardanUnaVezPorParYSeBorranAlDesmarcar) {
    const int segundo = agregarUsuario("Dr. Segundo", 0);
    auto& v = editar(medico());
    ASSERT_EQ(v.listadoctoresexcepto->cantidad(), 1);
    EXPECT_EQ(v.listadoctoresexcepto->datoItem(0), segundo);
    v.bloquearmisconsultas->setChecked(true);
    v.listadoctoresexcepto->asignarSeleccionado(0, true);
    v.guardar->click();
    elegir(v, medico());
    v.modificar->click();
    EXPECT_TRUE(v.listadoctoresexcepto->seleccionado(0));
    v.guardar->click();
    const QString pares =
        QStringLiteral("SELECT id FROM [ExceptoConsultas] WHERE iddoctor = ? and iddoctorexcepto = ?");
    EXPECT_EQ(Registros(core::conexion, pares, {medico(), segundo}).cantidad(), 1);

    elegir(v, medico());
    v.modificar->click();
    v.listadoctoresexcepto->asignarSeleccionado(0, false);
    v.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
    EXPECT_EQ(Registros(core::conexion, pares, {medico(), segundo}).cantidad(), 0);
}

TEST_P(Medicos, ElSincronizadorSeIniciaSoloConLaPrimeraAgendaWebEnUnServidor) {
    // No synchroniser in the test's program folder: an attempt to start it shows its error.
    auto& v = editar(medico());
    v.turnosweb->setChecked(true);
    v.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, "Error...");
    EXPECT_EQ(dialogos::mostrados().front().texto, "(53) No se encontró el archivo");
    EXPECT_TRUE(fila(medico())["turnosweb"].aBooleano());
    EXPECT_TRUE(v.frame2->isVisibleTo(&v));

    const int segundo = agregarUsuario("Dr. Segundo", 0);
    v.listar();
    elegir(v, segundo);
    v.modificar->click();
    v.modulowebcheck->setChecked(true);
    dialogos::usarGuion();
    v.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();

    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET turnosweb = 0, moduloweb = 0"));
    core::escribirruta([](core::RegistroRuta& r) { r.pccliente = -1; });
    v.listar();
    elegir(v, segundo);
    v.modificar->click();
    v.turnosweb->setChecked(true);
    dialogos::usarGuion();
    v.guardar->click();
    EXPECT_TRUE(dialogos::mostrados().empty()) << textos().join('\n').toStdString();
}

TEST_P(Medicos, LaListaFiltraPorSucursalTipoYNombreSinQueUnaComillaCambieLaConsulta) {
    agregarUsuario("O'Brien", 1,
                   {{"sucursal1", 0}, {"sucursal2", 1}, {"sucursal5", 1}, {"administrador", true}});
    agregarUsuario("Sin sucursal", 2, {{"sucursal1", 0}});
    auto& v = abrir(0);
    ASSERT_EQ(v.lista->filas(), 3);
    EXPECT_EQ(v.lista->texto(1, 1), "Dra. Primera");
    EXPECT_EQ(v.lista->texto(1, 5), "Médico");
    EXPECT_EQ(v.lista->texto(1, 7), "Desactivado");
    EXPECT_EQ(v.lista->texto(2, 4), "2 - 5");
    EXPECT_EQ(v.lista->texto(2, 5), "Otros");
    EXPECT_EQ(v.lista->texto(2, 6), "Sí");
    EXPECT_EQ(v.lista->texto(2, 7), "");
    EXPECT_EQ(v.lista->fila(), 1);

    v.listasucursal->asignarIndice(11);
    ASSERT_EQ(v.lista->filas(), 2);
    EXPECT_EQ(v.lista->texto(1, 4), "Ninguna");
    EXPECT_EQ(v.lista->texto(1, 5), "Agenda");

    v.listasucursal->asignarIndice(5);
    ASSERT_EQ(v.lista->filas(), 2);
    v.listasucursal->asignarIndice(0);
    v.buscanombre->setText("'bri");
    ASSERT_EQ(v.lista->filas(), 2);
    EXPECT_EQ(v.lista->texto(1, 1), "O'Brien");
    v.buscanombre->setText("%");
    EXPECT_EQ(v.lista->filas(), 1);
    EXPECT_FALSE(v.modificar->isEnabled());
    EXPECT_FALSE(v.eliminar->isEnabled());
    v.buscanombre->setText("   ");
    v.vertipoadmin->setChecked(true);
    ASSERT_EQ(v.lista->filas(), 2);
    EXPECT_TRUE(v.modificar->isEnabled());
}

TEST_P(Medicos, AltaEnCursoNoTocaFirmaNiPlantillasYCancelarVuelveALaLista) {
    auto& v = abrir();
    v.agregar->click();
    v.insertarimagen->click();
    v.borrarimagen->click();
    v.feriadosadmin->click();
    ASSERT_EQ(dialogos::mostrados().size(), 3u);
    EXPECT_EQ(dialogos::mostrados()[0].texto,
              "Para usar esta opción primero debe guardar al usuario por primera vez.");
    EXPECT_EQ(dialogos::mostrados()[0].titulo, "Información");
    EXPECT_EQ(dialogos::mostrados()[1].texto, dialogos::mostrados()[0].texto);
    EXPECT_EQ(dialogos::mostrados()[2].texto, "Primero debe guardar por primera vez al usuario que está "
                                              "dando de alta y luego proceder a configurar "
                                              "los horarios y días de atención.");
    EXPECT_TRUE(v.isEnabled());
    v.cancelar->click();
    EXPECT_TRUE(v.frame1->isVisibleTo(&v));
    EXPECT_FALSE(v.frame2->isVisibleTo(&v));
}

TEST_P(Medicos, LaFirmaSeCopiaConSuNombreYSeBorraConConfirmacion) {
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    const QString origen = ruta("firma.jpg");
    ASSERT_TRUE(imagen.save(origen));
    auto& v = editar(medico());
    dialogos::usarGuion({origen});
    v.insertarimagen->click();
    const QString destino = ruta(QStringLiteral("Imagenes/firma%1").arg(medico()));
    EXPECT_TRUE(QFile::exists(destino));
    EXPECT_FALSE(v.imagenenca->pixmap().isNull());

    dialogos::usarGuion({"No"});
    v.borrarimagen->click();
    EXPECT_TRUE(QFile::exists(destino));
    dialogos::usarGuion({"Si"});
    v.borrarimagen->click();
    EXPECT_FALSE(QFile::exists(destino));
    EXPECT_TRUE(v.imagenenca->pixmap().isNull());
    dialogos::usarGuion({"Si"});
    v.borrarimagen->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[1].titulo, "Error...");
}

// The configuration window as the users window sees it: its active-user combo.
TEST_P(Medicos, AlCerrarseHabilitaLaConfiguracionYRellenaSusUsuarios) {
    const int secretaria = agregarUsuario("Secretaria", 1, {{"Prioridad", 3}});
    agregarUsuario("Solo agenda", 2);
    core::escribirsetup([secretaria](core::RegistroSetup& r) { r.idusuarioactivo = secretaria; });
    auto& configuracion = core::ventana<config::configuracion>();
    auto& v = abrir();
    core::mostrarDeshabilitando(configuracion, v);
    EXPECT_FALSE(configuracion.isEnabled());

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    v.agregar->click();
    QCoreApplication::sendEvent(v.nombre, &esc);
    EXPECT_TRUE(v.frame1->isVisibleTo(&v));
    QCoreApplication::sendEvent(v.lista, &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(core::cargada<users::medicos>());
    EXPECT_TRUE(configuracion.isEnabled());
    const auto& usuarios = *configuracion.lisdocto;
    ASSERT_EQ(usuarios.cantidad(), 3);
    EXPECT_EQ(usuarios.texto(0), "<Usuario sin Identificar>");
    EXPECT_EQ(usuarios.texto(1), "Secretaria");
    EXPECT_EQ(usuarios.texto(2), "Dra. Primera");
    EXPECT_EQ(usuarios.indice(), 1);
}

// The schedule-template window recording the two fillers the users window runs.
class agendahorariosDePrueba : public agenda::agendahorarios {
public:
    void lishorarios() override { llamadas << "lishorarios"; }
    void lisferiados() override { llamadas << "lisferiados"; }
    QStringList llamadas;
};

TEST_P(Medicos, LaPlantillaDeHorariosSeAbreDeshabilitandoLaVentanaHastaQueSeCierra) {
    sustituir<agenda::agendahorarios, agendahorariosDePrueba>();
    auto& v = editar(medico());
    v.feriadosadmin->click();
    auto* plantillas = dynamic_cast<agendahorariosDePrueba*>(core::cargada<agenda::agendahorarios>());
    ASSERT_NE(plantillas, nullptr);
    EXPECT_EQ(plantillas->llamadas, QStringList({"lishorarios", "lisferiados"}));
    EXPECT_TRUE(plantillas->isVisible());
    EXPECT_FALSE(v.isEnabled());
    plantillas->descargar();
    EXPECT_TRUE(v.isEnabled());
}

TEST_P(Medicos, UnUsuarioBorradoPorOtroPuestoNoSeCargaYElSuperusuarioConservaSuClave) {
    const int super = agregarUsuario("Super", 1, {{"superusuario", core::kMarcaSuperusuario}});
    const int borrado = agregarUsuario("Borrado", 1);
    auto& v = abrir();
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Doctores] WHERE id = ?"), {borrado});
    elegir(v, borrado);
    v.modificar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, "Atención...");
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith("Este Usuario ya No existe"));
    EXPECT_TRUE(v.frame1->isVisibleTo(&v));

    core::escribirsetup([super](core::RegistroSetup& r) { r.idusuarioactivo = super; });
    elegir(v, super);
    v.modificar->click();
    EXPECT_TRUE(v.claveusuario->isEnabled());
    v.cancelar->click();
    core::escribirsetup([this](core::RegistroSetup& r) { r.idusuarioactivo = medico(); });
    elegir(v, super);
    v.modificar->click();
    EXPECT_FALSE(v.claveusuario->isEnabled());
    v.cancelar->click();
    elegir(v, medico());
    v.modificar->click();
    EXPECT_TRUE(v.claveusuario->isEnabled());
}

TEST(FiltroHonorarios, SoloDigitosYUnSeparadorDecimal) {
    const QChar sep = QLocale().decimalPoint().front();
    EXPECT_EQ(users::medicos::filtrarteclahonor(u'7', "1"), u'7');
    EXPECT_EQ(users::medicos::filtrarteclahonor(u'.', "12"), sep);
    EXPECT_EQ(users::medicos::filtrarteclahonor(u',', "12"), sep);
    EXPECT_TRUE(users::medicos::filtrarteclahonor(u'.', QStringLiteral("1") + sep).isNull());
    EXPECT_TRUE(users::medicos::filtrarteclahonor(u'-', "").isNull());
    EXPECT_TRUE(users::medicos::filtrarteclahonor(u'a', "").isNull());
    EXPECT_TRUE(users::medicos::filtrarteclahonor(u' ', "").isNull());
}

INSTANTIATE_TEST_SUITE_P(Motores, Medicos, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);
INSTANTIATE_TEST_SUITE_P(Motores, RevisionAlGuardar, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
