#include "patients/entorno_elecpaci.h"

#include "shell/sistema.h"

#include <QFile>
#include <functional>

namespace prueba {
namespace {

class Acciones : public Elector {
public:
    void SetUp() override {
        Elector::SetUp();
        if (HasFatalFailure()) return;
        paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"),
                 {{"DNI", "20111222"}, {"TelCelular", " 11 55 "}, {"Email", "juan@x.com"}});
        paciente(2, QStringLiteral("Ruiz"), QStringLiteral("Ana"), {{"DNI", "30222333"}});
    }

    static elecpaci& conPaciente(int nrohc, std::int16_t modo = 2) {
        elecpaci& v = abrirElector(modo, &core::ventana<agenda::agendanuevoturno>());
        v.nombresredu->setText(QStringLiteral("an"));
        v.abrir();
        elegirPaciente(v, nrohc);
        return v;
    }

    void archivo(const QString& nombre) const {
        QFile f(ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nombre.toStdString();
        f.write("x");
    }
    bool existe(const QString& nombre) const { return QFile::exists(ruta(nombre)); }
};

TEST_P(Acciones, ContactoGuardaBuscaYVuelveAElegir) {
    elecpaci& v = conPaciente(1);
    v.modiftelemail->click();
    auto& contacto = core::ventana<patients::modificartel>();
    EXPECT_EQ(contacto.nompaci->text(), QStringLiteral("Pérez, Juan"));
    EXPECT_EQ(contacto.dnipaci->text(), QStringLiteral("20111222"));
    EXPECT_EQ(contacto.telcel->text(), QStringLiteral("11 55"));
    EXPECT_EQ(contacto.email->text(), QStringLiteral("juan@x.com"));
    EXPECT_FALSE(v.isEnabled());
    contacto.telcel->setText(QStringLiteral("  (0341) 15-555  "));
    contacto.email->clear();
    contacto.guardar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(cargada("modificartel"));
    EXPECT_TRUE(v.isEnabled());
    Registros rs(core::conexion, QStringLiteral("SELECT TelCelular, Email FROM [Pacientes] WHERE NroHC = 1"));
    EXPECT_EQ(rs["TelCelular"].aTexto(), QStringLiteral("(0341) 15-555"));
    EXPECT_EQ(rs["Email"].aTexto(), QString());
    EXPECT_EQ(v.listapaci->texto(v.listapaci->fila(), 0), QStringLiteral("1"));
    EXPECT_EQ(v.listapaci->columnaSel(), 5);
    EXPECT_TRUE(v.turnoseleccionado->text().contains(QStringLiteral("(0341) 15-555")));
}

TEST_P(Acciones, ContactoDesplazaSoloConMuchasFilas) {
    for (int n = 10; n < 40; ++n)
        paciente(n, QStringLiteral("Relleno%1").arg(n), QStringLiteral("Ana"));
    struct Caso {
        bool amplio;
        int filas; // patients listed
        bool desplaza;
    };
    for (const Caso caso :
         {Caso{false, 19, false}, Caso{false, 20, true}, Caso{true, 12, false}, Caso{true, 13, true}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(caso.amplio).arg(caso.filas).toStdString());
        ejecutar(QStringLiteral("UPDATE [Pacientes] SET pacienteinactivo = 0, Nombres = 'Ana'"));
        ejecutar(QStringLiteral("UPDATE [Pacientes] SET Nombres = 'Otro' WHERE NroHC >= %1")
                     .arg(10 + caso.filas - 2));
        descargar(QStringLiteral("elecpaci"));
        elecpaci& v = abrirElector(2, &core::ventana<agenda::agendanuevoturno>());
        if (caso.amplio) {
            v.opcionampli->click();
            v.nombres->setText(QStringLiteral("Ana"));
        } else {
            v.nombresredu->setText(QStringLiteral("Ana"));
        }
        v.abrir();
        ASSERT_EQ(v.listapaci->filas(), caso.filas + 1);
        const int elegida = 2;
        const int nrohc = v.listapaci->texto(elegida, 0).toInt();
        elegirFila(v, elegida);
        v.modiftelemail->click();
        v.listapaci->asignarFilaSuperior(1);
        core::ventana<patients::modificartel>().guardar->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(v.listapaci->texto(v.listapaci->fila(), 0).toInt(), nrohc);
        EXPECT_EQ(v.listapaci->filaSuperior() == elegida, caso.desplaza);
    }
}

TEST_P(Acciones, ContactoDePacienteQueLaBusquedaYaNoLista) {
    elecpaci& v = abrirElector(2, &core::ventana<agenda::agendanuevoturno>());
    v.opcionampli->click();
    v.telcel->setText(QStringLiteral("11 55"));
    v.abrir();
    ASSERT_EQ(v.listapaci->filas(), 2);
    v.modiftelemail->click();
    auto& contacto = core::ventana<patients::modificartel>();
    contacto.telcel->setText(QStringLiteral("999"));
    contacto.guardar->click();
    EXPECT_EQ(v.listapaci->filas(), 1);
    EXPECT_EQ(v.listapaci->fila(), 0);
}

TEST_P(Acciones, ContactoRechazadoSinDerechoYEnmascarado) {
    usuarioConfig(QStringLiteral("accesomodificarpaciente = 0"));
    elecpaci& v = conPaciente(1);
    v.modiftelemail->click();
    auto& contacto = core::ventana<patients::modificartel>();
    contacto.telcel->setText(QStringLiteral("999"));
    contacto.guardar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Atención...|No tiene permiso para ejecutar esta acción. Consulte "
                                         "con el Administrador del sistema para definir sus permisos de "
                                         "accesos.")});
    EXPECT_TRUE(cargada("modificartel"));
    EXPECT_EQ(Registros(core::conexion,
                        QStringLiteral("SELECT TelCelular FROM [Pacientes] WHERE NroHC = 1"))["TelCelular"]
                  .aTexto(),
              QStringLiteral(" 11 55 "));
    contacto.cancelar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.isEnabled());

    usuarioConfig(QStringLiteral("accesomodificarpaciente = -1, ocultartelemail = -1"));
    v.modiftelemail->click();
    auto& oculto = core::ventana<patients::modificartel>();
    EXPECT_TRUE(oculto.telcel->text().isEmpty());
    EXPECT_TRUE(oculto.telcel->isReadOnly());
    EXPECT_EQ(oculto.email->echoMode(), QLineEdit::Password);
    oculto.guardar->click();
    EXPECT_EQ(
        Registros(core::conexion, QStringLiteral("SELECT Email FROM [Pacientes] WHERE NroHC = 1"))["Email"]
            .aTexto(),
        QStringLiteral("juan@x.com"));
}

TEST_P(Acciones, ContactoDePacienteBorrado) {
    elecpaci& v = conPaciente(1);
    ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 1"));
    v.modiftelemail->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral(
                  "Atención...|Este Registro ya No existe, debe haber sido eliminado por otro usuario.")});
    EXPECT_FALSE(cargada("modificartel"));
    EXPECT_TRUE(v.isEnabled());
}

TEST_P(Acciones, EliminarRechazosYNoNoCambianNada) {
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        QString mensaje;
    };
    const QString sinPermiso =
        QStringLiteral("Atención...|No tiene permiso para ejecutar esta acción. Consulte con el "
                       "Administrador del sistema para definir sus permisos de accesos.");
    const int id = usuario();
    const std::vector<Caso> casos{
        {"sin usuario", [] { core::escribirsetup([](core::RegistroSetup& r) { r.idusuarioactivo = 9999; }); },
         QStringLiteral("Atención...|Defina un Usuario Activo válido desde la ventana Configuración.")},
        {"sin derecho", [] { usuarioConfig(QStringLiteral("accesoeliminarpaciente = 0")); }, sinPermiso},
        {"respuesta no", [] {},
         QStringLiteral("Confirmación...|¿Seguro que desea eliminar el Paciente Pérez, Juan?. Si lo hace, "
                        "perderá toda la "
                        "Historia Clínica del Paciente y los registros contables del mismo.")},
    };
    archivo(QStringLiteral("Imagenes/Fotos/Foto1"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::escribirsetup([id](core::RegistroSetup& r) { r.idusuarioactivo = id; });
        usuarioConfig(QStringLiteral("accesoeliminarpaciente = -1"));
        elecpaci& v = conPaciente(1, 1);
        caso.preparar();
        dialogos::usarGuion();
        v.eliminar->click(); // the question's default button is No
        EXPECT_EQ(mostrados(), QStringList{caso.mensaje});
        EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes] WHERE NroHC = 1")), 1);
        EXPECT_TRUE(existe(QStringLiteral("Imagenes/Fotos/Foto1")));
        descargar(QStringLiteral("elecpaci"));
    }
}

TEST_P(Acciones, EliminarTodoConservaLoQueDebeYBorraArchivos) {
    ejecutar(QStringLiteral("INSERT INTO [Antecedentes Generales] (NroPaci) VALUES (1)"));
    ejecutar(QStringLiteral("INSERT INTO [Antecedentes Generales] (NroPaci) VALUES (2)"));
    agregar("Pacientes Ordenes", {{"NroPaci", 1}, {"costo", 10.0}});
    agregar("Agenda Turnos", {{"NroHC", 1}, {"Fecha", QDateTime(QDate(2025, 2, 1), QTime(9, 0))}});
    agregar("Pacientes Estudios Imagenes", {{"NroPaci", 1},
                                            {"archivo", " uno con blancos.jpg "},
                                            {"archivo2", "../fuera.txt"},
                                            {"archivo3", "tres.pdf"}});
    archivo(QStringLiteral("Imagenes/Estudios/uno con blancos.jpg"));
    archivo(QStringLiteral("Imagenes/Estudios/tres.pdf"));
    archivo(QStringLiteral("Imagenes/fuera.txt"));
    archivo(QStringLiteral("Imagenes/Fotos/Foto1"));
    archivo(QStringLiteral("Imagenes/Fotos/Foto2"));
    elecpaci& v = conPaciente(1, 1);
    v.listapaci->asignarTexto(v.listapaci->fila(), 2, QStringLiteral(" Pérez, Juan "));
    dialogos::usarGuion({QStringLiteral("Si")});
    v.eliminar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(
        QStringLiteral("¿Seguro que desea eliminar el Paciente Pérez, Juan?. Si lo hace")));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes] WHERE NroHC = 1")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT NroPaci FROM [Antecedentes Generales] WHERE NroPaci = 1")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT NroPaci FROM [Antecedentes Generales] WHERE NroPaci = 2")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Ordenes]")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Estudios Imagenes]")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Agenda Turnos] WHERE NroHC = 1")), 1);
    EXPECT_FALSE(existe(QStringLiteral("Imagenes/Estudios/uno con blancos.jpg")));
    EXPECT_FALSE(existe(QStringLiteral("Imagenes/Estudios/tres.pdf")));
    EXPECT_TRUE(existe(QStringLiteral("Imagenes/fuera.txt")));
    EXPECT_FALSE(existe(QStringLiteral("Imagenes/Fotos/Foto1")));
    EXPECT_TRUE(existe(QStringLiteral("Imagenes/Fotos/Foto2")));
    Registros log(core::conexion, QStringLiteral("SELECT ventana, accion FROM [Historial] ORDER BY id"));
    log.moverUltimo();
    EXPECT_EQ(log["ventana"].aTexto(), QStringLiteral("Elección del Paciente"));
    EXPECT_EQ(log["accion"].aTexto(), QStringLiteral("Se eliminó el paciente ' Pérez, Juan '."));
    EXPECT_EQ(nombres(v), QStringList{QStringLiteral("Ruiz, Ana")});
}

TEST_P(Acciones, UnaFallaAMitadDejaFilasArchivosYFoto) {
    ejecutar(QStringLiteral("INSERT INTO [Antecedentes Generales] (NroPaci) VALUES (1)"));
    agregar("Pacientes Estudios Imagenes", {{"NroPaci", 1}, {"archivo", "uno.jpg"}});
    archivo(QStringLiteral("Imagenes/Estudios/uno.jpg"));
    archivo(QStringLiteral("Imagenes/Fotos/Foto1"));
    const int historial = contar(QStringLiteral("SELECT id FROM [Historial]"));
    elecpaci& v = conPaciente(1, 1);
    ejecutar(QStringLiteral("DROP TABLE [Pacientes Vacunas]"));
    dialogos::usarGuion({QStringLiteral("Si")});
    v.eliminar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados().back().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes] WHERE NroHC = 1")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT NroPaci FROM [Antecedentes Generales] WHERE NroPaci = 1")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes Estudios Imagenes]")), 1);
    EXPECT_TRUE(existe(QStringLiteral("Imagenes/Estudios/uno.jpg")));
    EXPECT_TRUE(existe(QStringLiteral("Imagenes/Fotos/Foto1")));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Historial]")), historial);
    EXPECT_EQ(v.listapaci->filas(), 3);
}

INSTANTIATE_TEST_SUITE_P(Motores, Acciones, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
