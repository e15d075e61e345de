#include "ventanas/entorno_configuracion.h"

#include "config/limpieza.h"
#include "patients/eliminacion.h"
#include "shell/fondo.h"
#include "shell/sistema_prueba.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;
using platform::db::Valor;

// ---- Clean-ups of document and mobile numbers ----

class Limpieza : public prueba::EntornoConfiguracion {
protected:
    int paciente(int nro, const Valor& dni, const Valor& celular) {
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO [Pacientes] (NroHC, DNI, TelCelular) VALUES (?, ?, ?)"),
            {nro, dni, celular});
        return nro;
    }
    Valor columna(int nro, const char* nombre) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = ?"), {nro});
        return rs.valor(nombre);
    }
};

struct CasoLimpieza {
    QPushButton* config::configuracion::*boton;
    const char* columna;
    QString antes;
    QString despues;
};

TEST_P(Limpieza, CadaBotonReescribeSuColumnaEnUnaPasada) {
    using C = config::configuracion;
    const std::vector<CasoLimpieza> casos{
        {&C::quitarpuntosdni, "DNI", " 12.345.678 ", "12345678"},
        {&C::quitarpuntosdni, "DNI", "   ", ""},
        {&C::quitarpuntosdni, "DNI", "1234", "1234"},
        {&C::quitarcerosdni, "DNI", "0001234", "01234"},
        {&C::quitarletrasdni, "DNI", "aB-12.3ñÑ-c", "12.3"},
        {&C::quitarletrasdni, "DNI", "ÁÉ 12", "ÁÉ 12"},
        {&C::quitarespacioscel, "TelCelular", "+54 (11) 15-555'1234", "5411155551234"},
        {&C::quitarespacioscel, "TelCelular", "0011 5", "115"},
        {&C::quitar549, "TelCelular", "5493511234", "3511234"},
        {&C::quitar549, "TelCelular", " 0549 ", "0549"},
    };
    int nro = 1;
    for (const CasoLimpieza& caso : casos) {
        SCOPED_TRACE(caso.antes.toStdString());
        const bool dni = QByteArray(caso.columna) == "DNI";
        paciente(nro, dni ? Valor(caso.antes) : Valor(), dni ? Valor() : Valor(caso.antes));
        dialogos::usarGuion({QStringLiteral("Si")});
        auto& v = abrir();
        const int historial = lineasHistorial();
        (v.*caso.boton)->click();
        EXPECT_EQ(columna(nro, caso.columna).aTexto(), caso.despues);
        EXPECT_TRUE(columna(nro, dni ? "TelCelular" : "DNI").esNulo());
        ASSERT_EQ(dialogos::mostrados().size(), 2u);
        EXPECT_EQ(dialogos::mostrados()[0].titulo, "Atención...");
        EXPECT_EQ(dialogos::mostrados()[1].titulo + u'|' + dialogos::mostrados()[1].texto,
                  "Aviso|Proceso finalizado con éxito!");
        EXPECT_EQ(lineasHistorial(), historial + 1);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes]"));
        ++nro;
    }
    // A zero and 19 digits: the rewrite keeps 15 of them (wider than the document column holds).
    EXPECT_EQ(config::sinceros(QStringLiteral("01234567890123456789"), 15), "123456789012345");
    // The mobile clean-up then the prefix removal.
    paciente(99, Valor(), QStringLiteral("+549 351 15-1234"));
    dialogos::usarGuion({QStringLiteral("Si"), QStringLiteral("Aceptar"), QStringLiteral("Si")});
    auto& v = abrir();
    v.quitarespacioscel->click();
    v.quitar549->click();
    EXPECT_EQ(columna(99, "TelCelular").aTexto(), "351151234");
}

TEST_P(Limpieza, NoNoEscribeNadaNiDejaRegistro) {
    paciente(1, QStringLiteral("1.234"), Valor());
    dialogos::usarGuion({QStringLiteral("No")});
    auto& v = abrir();
    const int historial = lineasHistorial();
    v.quitarpuntosdni->click();
    EXPECT_EQ(columna(1, "DNI").aTexto(), "1.234");
    EXPECT_EQ(lineasHistorial(), historial);
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].texto,
              "¿Seguro que desea Eliminar los puntos (.) del DNI de todos los pacientes?");
}

TEST_P(Limpieza, UnaFallaAMitadDePasadaNoCambiaNingunaFila) {
    paciente(1, QStringLiteral("5.5"), Valor());
    paciente(2, QStringLiteral("1.234"), Valor());
    paciente(3, QStringLiteral("1234"), Valor());
    paciente(4, QStringLiteral("7.7"), Valor());
    core::conexion.ejecutar(QStringLiteral("CREATE UNIQUE INDEX dniunico ON [Pacientes] (DNI)"));
    dialogos::usarGuion({QStringLiteral("Si")});
    auto& v = abrir();
    const int historial = lineasHistorial();
    v.quitarpuntosdni->click();
    EXPECT_EQ(columna(1, "DNI").aTexto(), "5.5");
    EXPECT_EQ(columna(2, "DNI").aTexto(), "1.234");
    EXPECT_EQ(columna(4, "DNI").aTexto(), "7.7");
    EXPECT_EQ(lineasHistorial(), historial);
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[1].titulo, "Error...");
    // Run again once the clash is gone: every row is rewritten once.
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 3"));
    dialogos::usarGuion({QStringLiteral("Si")});
    v.quitarpuntosdni->click();
    EXPECT_EQ(columna(1, "DNI").aTexto(), "55");
    EXPECT_EQ(columna(2, "DNI").aTexto(), "1234");
}

INSTANTIATE_TEST_SUITE_P(Motores, Limpieza, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

// ---- Dated purges ----

using Purga = prueba::EntornoConfiguracion;

struct CasoPurga {
    const char* tabla;
    const char* columna;
    QLineEdit* config::configuracion::*campo;
    QPushButton* config::configuracion::*boton;
    QString pregunta;
};

TEST_P(Purga, ElDiaElegidoSePurgaEnteroYElSiguienteQueda) {
    using C = config::configuracion;
    const std::vector<CasoPurga> casos{
        {"Agenda Turnos", "Fecha", &C::fechaturnos, &C::eliminarturnosanteriores,
         "¿Seguro que desea Eliminar los Turnos anteriores al 01/02/2023 inclusive?"},
        {"Historial", "fecha", &C::fechahistorial, &C::eliminarhistorial,
         "¿Seguro que desea Eliminar el Historial de Accesos anteriores al 01/02/2023 inclusive?"},
        {"Caja", "fecha", &C::fechacaja, &C::eliminarcaja,
         "¿Seguro que desea Eliminar los registros de la Caja anteriores al 01/02/2023 inclusive?"},
        {"Pacientes Ordenes", "fecha", &C::fechaordenes, &C::eliminarordenes,
         "¿Seguro que desea Eliminar las Ordenes anteriores al 01/02/2023 inclusive?"},
        {"Pacientes Pagos", "fecha", &C::fechapagos, &C::eliminarpagos,
         "¿Seguro que desea Eliminar los Pagos anteriores al 01/02/2023 inclusive?"},
    };
    for (const CasoPurga& caso : casos) {
        SCOPED_TRACE(caso.tabla);
        const QString tabla = QString::fromUtf8(caso.tabla);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [%1]").arg(tabla));
        const QString insertar = QStringLiteral("INSERT INTO [%1] (%2) VALUES (?)").arg(tabla, caso.columna);
        core::conexion.ejecutar(insertar, {QDateTime(QDate(2023, 2, 1), QTime(23, 59, 59))});
        core::conexion.ejecutar(insertar, {QDateTime(QDate(2022, 5, 1), QTime(8, 0))});
        core::conexion.ejecutar(insertar, {QDateTime(QDate(2023, 2, 2), QTime(0, 0, 0))});
        if (tabla == "Agenda Turnos") {
            core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos] SET NroHC = 5"));
            core::conexion.ejecutar(
                QStringLiteral("INSERT INTO [Agenda Turnos] (Fecha, NroHC) VALUES (?, -111)"),
                {QDateTime(QDate(2001, 1, 1), QTime(9, 0))});
        }
        auto& v = abrir();
        (v.*caso.campo)->setText(QStringLiteral("1/2/2023"));
        dialogos::usarGuion({QStringLiteral("No")});
        (v.*caso.boton)->click();
        const int antes = contar(tabla);
        EXPECT_EQ((v.*caso.campo)->text(), "1/2/2023");
        dialogos::usarGuion({QStringLiteral("Si")});
        (v.*caso.boton)->click();
        ASSERT_EQ(dialogos::mostrados().size(), 2u);
        EXPECT_EQ(dialogos::mostrados()[0].titulo + u'|' + dialogos::mostrados()[0].texto,
                  QStringLiteral("Atención...|") + caso.pregunta);
        EXPECT_EQ(dialogos::mostrados()[1].texto, "La eliminación de registros se efectuó correctamente.");
        const bool agenda = tabla == "Agenda Turnos";
        EXPECT_EQ(contar(tabla), antes - 2);
        Registros quedan(core::conexion,
                         QStringLiteral("SELECT * FROM [%1] ORDER BY %2").arg(tabla, caso.columna));
        if (agenda) {
            EXPECT_EQ(quedan.valor("NroHC").aEntero(), -111);
            quedan.moverSiguiente();
        }
        EXPECT_EQ(quedan.valor(caso.columna).aFecha(), QDateTime(QDate(2023, 2, 2), QTime(0, 0, 0)));
        v.descargar();
    }
}

TEST_P(Purga, SinFechaOConFechaMalaNoSeBorraNada) {
    core::conexion.ejecutar(QStringLiteral("INSERT INTO [Caja] (fecha) VALUES (?)"),
                            {QDateTime(QDate(2000, 1, 1), QTime(0, 0))});
    auto& v = abrir();
    v.fechacaja->setText(QStringLiteral("   "));
    v.eliminarcaja->click();
    v.fechacaja->setText(QStringLiteral("31/02/2023"));
    v.eliminarcaja->click();
    EXPECT_EQ(contar(QStringLiteral("Caja")), 1);
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[0].texto,
              "Debe ingresar la Fecha que se usará para Eliminar los registros de la "
              "Caja anteriores a dicha fecha.");
    EXPECT_EQ(dialogos::mostrados()[1].texto,
              "ERROR en la Fecha que se usará para Eliminar los registros de la Caja "
              "anteriores a dicha fecha.\rEl Formato de Fecha debe ser dd/mm/aaaa");
}

INSTANTIATE_TEST_SUITE_P(Motores, Purga, ::testing::ValuesIn(prueba::motoresDePrueba()), prueba::nombreMotor);

// ---- Patient purge ----

class PurgaPacientes : public prueba::EntornoConfiguracion {
protected:
    void SetUp() override {
        EntornoConfiguracion::SetUp();
        for (const char* carpeta : {"Imagenes/Estudios", "Imagenes/Fotos"})
            QDir(ruta({})).mkpath(QString::fromUtf8(carpeta));
        for (const int nro : {-3, 0, 1, 49, 50, 120}) {
            for (const auto& t : patients::tablaspaciente())
                core::conexion.ejecutar(QStringLiteral("INSERT INTO [%1] (%2) VALUES (?)")
                                            .arg(QString::fromUtf8(t.tabla), QString::fromUtf8(t.columna)),
                                        {nro});
            if (nro < 1) continue;
            const QString n = QString::number(nro);
            core::conexion.ejecutar(
                QStringLiteral(
                    "INSERT INTO [Pacientes Estudios Imagenes] (NroPaci, archivo, archivo2, archivo3, "
                    "archivo4, archivo5) VALUES (?, ?, ?, ?, ?, ?)"),
                {nro, " a" + n + ".jpg ", "b" + n + ".jpg", Valor(QString()), "d" + n + ".jpg",
                 nro == 49 ? Valor(QStringLiteral("../fuera")) : Valor("e" + n + ".jpg")});
            for (const QString& nombre :
                 {"a" + n + ".jpg", "b" + n + ".jpg", "d" + n + ".jpg", "e" + n + ".jpg"})
                escribir(QStringLiteral("Imagenes/Estudios/") + nombre);
            escribir(QStringLiteral("Imagenes/Fotos/Foto") + n);
        }
        escribir(QStringLiteral("Imagenes/fuera"));
        escribir(QStringLiteral("Imagenes/Fotos/Foto007"));
        core::conexion.ejecutar(QStringLiteral("INSERT INTO [Agenda Turnos] (NroHC) VALUES (1)"));
    }

    void escribir(const QString& nombre) {
        QFile f(ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    bool existe(const QString& nombre) { return QFile::exists(ruta(nombre)); }

    int filas(const patients::TablaPaciente& t, const QString& condicion) {
        return contar(QString::fromUtf8(t.tabla),
                      QStringLiteral("[%1] %2").arg(QString::fromUtf8(t.columna), condicion));
    }

    void purgar(const QString& limite, const QString& respuesta = QStringLiteral("Si")) {
        dialogos::usarGuion({respuesta});
        auto& v = abrir();
        v.idpacientes->setText(limite);
        v.eliminarpacientes->click();
    }
};

TEST_P(PurgaPacientes, CincuentaBorraLosMenoresConSusArchivosYConservaElCincuenta) {
    purgar(QStringLiteral("0050"));
    ASSERT_EQ(dialogos::mostrados().size(), 2u) << textos().join("\n").toStdString();
    EXPECT_EQ(dialogos::mostrados()[0].texto,
              "¿Seguro que desea Eliminar los Pacientes con Nº ID menor a 50?. Si lo hace, perderá toda la "
              "Historia "
              "Clínica de los Pacientes y los registros contables de los mismos.");
    EXPECT_EQ(dialogos::mostrados()[1].texto, "La eliminación de registros se efectuó correctamente.");
    for (const auto& t : patients::tablaspaciente()) {
        EXPECT_EQ(filas(t, QStringLiteral("< 50")), 0) << t.tabla;
        EXPECT_EQ(filas(t, QStringLiteral(">= 50")), 2) << t.tabla;
    }
    EXPECT_EQ(contar(QStringLiteral("Pacientes Estudios Imagenes")), 2);
    for (const QString n : {"1", "49"}) {
        for (const QString archivo : {"a", "b", "d"})
            EXPECT_FALSE(existe("Imagenes/Estudios/" + archivo + n + ".jpg"));
        EXPECT_FALSE(existe("Imagenes/Fotos/Foto" + n));
    }
    EXPECT_FALSE(existe("Imagenes/Estudios/e1.jpg"));
    EXPECT_TRUE(existe("Imagenes/Estudios/e49.jpg"));
    EXPECT_TRUE(existe("Imagenes/fuera"));
    EXPECT_TRUE(existe("Imagenes/Fotos/Foto007"));
    for (const QString archivo : {"a50.jpg", "b50.jpg", "d50.jpg", "e50.jpg"})
        EXPECT_TRUE(existe("Imagenes/Estudios/" + archivo));
    EXPECT_TRUE(existe("Imagenes/Fotos/Foto50"));
    EXPECT_EQ(contar(QStringLiteral("Agenda Turnos")), 1);
}

TEST_P(PurgaPacientes, VacioYCeroSeRechazanYNoNoBorra) {
    for (const QString limite : {"", "0"}) {
        purgar(limite, QStringLiteral("Aceptar"));
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados()[0].texto, "El Nº ID usado como parámetro debe ser mayor a 0 (cero).");
    }
    purgar(QStringLiteral("60"), QStringLiteral("No"));
    EXPECT_EQ(contar(QStringLiteral("Pacientes")), 6);
    EXPECT_TRUE(existe(QStringLiteral("Imagenes/Fotos/Foto1")));
}

TEST_P(PurgaPacientes, LosLimitesDelNumero) {
    purgar(QStringLiteral("1"));
    EXPECT_EQ(contar(QStringLiteral("Pacientes")), 4);
    EXPECT_TRUE(existe(QStringLiteral("Imagenes/Fotos/Foto1")));

    purgar(QStringLiteral("2147483648"));
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[1].titulo + u'|' + dialogos::mostrados()[1].texto,
              "Error...|(6) Desbordamiento");
    EXPECT_EQ(contar(QStringLiteral("Pacientes")), 4);

    purgar(QStringLiteral("2147483647"));
    EXPECT_EQ(dialogos::mostrados().back().texto, "La eliminación de registros se efectuó correctamente.");
    EXPECT_EQ(contar(QStringLiteral("Pacientes")), 0);
    EXPECT_EQ(contar(QStringLiteral("Pacientes Estudios Imagenes")), 0);
    EXPECT_FALSE(existe(QStringLiteral("Imagenes/Fotos/Foto120")));
}

TEST_P(PurgaPacientes, UnaFallaEnLaTablaCuarentaNoCambiaNingunaTablaNiArchivo) {
    const auto& tablas = patients::tablaspaciente();
    core::conexion.ejecutar(QStringLiteral("DROP TABLE [%1]").arg(QString::fromUtf8(tablas[39].tabla)));
    purgar(QStringLiteral("50"));
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[1].titulo, "Error...");
    for (std::size_t i = 0; i < tablas.size(); ++i)
        if (i != 39) {
            EXPECT_EQ(filas(tablas[i], QStringLiteral("< 50")), 4) << tablas[i].tabla;
        }
    EXPECT_EQ(contar(QStringLiteral("Pacientes Estudios Imagenes")), 4);
    EXPECT_TRUE(existe(QStringLiteral("Imagenes/Estudios/a1.jpg")));
    EXPECT_TRUE(existe(QStringLiteral("Imagenes/Fotos/Foto1")));
}

INSTANTIATE_TEST_SUITE_P(Motores, PurgaPacientes, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

// ---- Background ----

class Fondo : public prueba::EntornoConfiguracion {
protected:
    void SetUp() override {
        EntornoConfiguracion::SetUp();
        prueba::sistemaprueba::usar();
    }
    void TearDown() override {
        EntornoConfiguracion::TearDown();
        core::descargarVentanas<shell::sistema>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        prueba::sistemaprueba::dejar();
    }
};

TEST_P(Fondo, CancelarNoCambiaYUnColorLlegaATodos) {
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET fondoaplicacion = 255"));
    auto& principal = core::ventana<shell::sistema>();
    const QColor antes = principal.areatrabajo->background().color();
    auto& fondo = core::ventana<shell::fondo>();
    auto& v = abrir();
    dialogos::usarGuion({QStringLiteral("Cancelar")});
    v.mascolores2->click();
    EXPECT_EQ(config("fondoaplicacion").aEntero(), 255);
    EXPECT_EQ(v.colorfondo->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(principal.areatrabajo->background().color(), antes);

    dialogos::usarGuion({QStringLiteral("#102030")});
    v.mascolores2->click();
    const long valor = 0x302010;
    EXPECT_EQ(config("fondoaplicacion").aEntero(), valor);
    EXPECT_EQ(v.colorfondo->palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(fondo.palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(principal.areatrabajo->background().color(), QColor(0x10, 0x20, 0x30));
}

TEST_P(Fondo, LaImagenSeCopiaTalCualYBorrarSinImagenFallaTrasLaPregunta) {
    const QString origen = ruta(QStringLiteral("elegida.bmp"));
    QImage imagen(8, 6, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    ASSERT_TRUE(imagen.save(origen, "BMP"));
    auto& v = abrir();
    auto& fondo = core::ventana<shell::fondo>();
    dialogos::usarGuion({origen});
    v.insertarfondo->click();
    ASSERT_TRUE(dialogos::mostrados().size() == 1u) << textos().join("\n").toStdString();
    QFile a(origen), b(ruta(QStringLiteral("Imagenes/fondoaplicacion")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_EQ(fondo.imagen->pixmap().size(), QSize(8, 6));

    dialogos::usarGuion({QStringLiteral("Si")});
    v.borrarfondo->click();
    EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("Imagenes/fondoaplicacion"))));
    EXPECT_TRUE(fondo.imagen->pixmap().isNull());

    dialogos::usarGuion({QStringLiteral("Si")});
    v.borrarfondo->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, "Atención...");
    EXPECT_EQ(dialogos::mostrados()[1].titulo + u'|' + dialogos::mostrados()[1].texto,
              "Error...|(53) No se encontró el archivo");
}

INSTANTIATE_TEST_SUITE_P(Motores, Fondo, ::testing::ValuesIn(prueba::motoresDePrueba()), prueba::nombreMotor);

} // namespace
