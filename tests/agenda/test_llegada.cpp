// The arrival mark of an appointment and its cash step.

#include "agenda/entorno_pagos.h"

namespace {

using namespace prueba;
namespace colores = agenda::colores;
namespace acciones = agenda::acciones;

class Llegada : public EntornoPagos {};

TEST_P(Llegada, MarcaYDesmarcaConservandoLaHora) {
    // No value counts as not arrived; the embedded file keeps the column from taking one later.
    if (!esJet()) fila("Agenda Turnos", turno_, {{"llegado", Valor()}});
    agenda::agendas& v = enFila();
    v.ejecutar(QStringLiteral("sinollego_Click"));
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(columna("Agenda Turnos", turno_, "llegado").aEntero(), -1);
    const QString hora = columna("Agenda Turnos", turno_, "llegadohora").aTexto();
    EXPECT_TRUE(QTime::fromString(hora, QStringLiteral("HH:mm")).isValid()) << hora.toStdString();
    EXPECT_EQ(v.lista->texto(1, 5), QStringLiteral("SI\r\n") + hora);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(v.lista->fondoCelda(1, c), colores::kLlegado) << c;

    fila("Agenda Turnos", turno_, {{"llegadohora", QStringLiteral("07:05")}});
    v.ejecutar(QStringLiteral("sinollego_Click"));
    EXPECT_EQ(columna("Agenda Turnos", turno_, "llegado").aEntero(), 0);
    EXPECT_EQ(columna("Agenda Turnos", turno_, "llegadohora").aTexto(), QStringLiteral("07:05"));
    EXPECT_EQ(v.lista->texto(1, 5), QStringLiteral("NO"));
    EXPECT_EQ(v.lista->fondoCelda(1, 3), QColor(Qt::white));
}

TEST_P(Llegada, AtendidoBloqueaSoloElDesmarcado) {
    fila("Agenda Turnos", turno_, {{"Atendido", -1}});
    agenda::agendas& v = enFila();
    v.ejecutar(QStringLiteral("sinollego_Click"));
    EXPECT_EQ(columna("Agenda Turnos", turno_, "llegado").aEntero(), -1);
    EXPECT_EQ(v.lista->fondoCelda(1, 2), colores::kAtendido);
    platform::dialogos::usarGuion();
    v.ejecutar(QStringLiteral("sinollego_Click"));
    EXPECT_EQ(textos(),
              QStringList{kAtencion + QStringLiteral("Antes de marcar un turno como 'Ausente', primero "
                                                     "debe indicar que no se ha 'Atendido'.")});
    EXPECT_EQ(columna("Agenda Turnos", turno_, "llegado").aEntero(), -1);
}

TEST_P(Llegada, ComprobacionesDelUsuario) {
    const QString medicos =
        kAtencion + QStringLiteral("Los médicos no pueden modificar si un paciente llegó o no a "
                                   "la sala de espera.");
    const QString permiso = kAtencion + acciones::kSinPermiso;
    struct Caso {
        int llegosolosecretarias;
        int tipo;
        bool superusuario;
        int aplicaraturnos;
        QString mensaje;
    };
    const Caso casos[] = {
        {1, 0, false, 0, medicos}, {1, 1, false, 0, {}},      {1, 0, true, 0, {}},
        {0, 0, false, 0, {}},      {0, 1, false, 1, permiso},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje.toStdString() + " tipo " + std::to_string(caso.tipo));
        fila("Agenda Turnos", turno_, {{"llegado", 0}});
        config("llegosolosecretarias", caso.llegosolosecretarias);
        usuario({{"tipo", caso.tipo},
                 {"superusuario", caso.superusuario ? core::kMarcaSuperusuario : 0},
                 {"aplicaraturnos", caso.aplicaraturnos}});
        enFila().ejecutar(QStringLiteral("sinollego_Click"));
        EXPECT_EQ(textos(), caso.mensaje.isEmpty() ? QStringList{} : QStringList{caso.mensaje});
        EXPECT_EQ(columna("Agenda Turnos", turno_, "llegado").aEntero(), caso.mensaje.isEmpty() ? -1 : 0);
    }
}

TEST_P(Llegada, ElPasoDeCajaMuestraOCallaElDialogo) {
    config("pagocaja", 1);
    config("noborraratendidos", 1);
    fila("Agenda Turnos", turno_, {{"Atendido", -1}}); // attended but not arrived: no lock here
    struct Caso {
        int agregar;
        int modificar;
        int aplicaracaja;
        int diasPago; // -1: no cash row
        bool mostrado;
    };
    const Caso casos[] = {
        {-1, 0, 0, -1, true}, {0, -1, 0, -1, false}, {-1, 0, 0, 0, false}, {0, -1, 0, 30, true},
        {0, -1, 1, 0, true},  {0, -1, 1, 1, false},  {0, -1, 2, 7, true},  {0, -1, 2, 8, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.agregar) + " " + std::to_string(caso.modificar) + " ventana " +
                     std::to_string(caso.aplicaracaja) + " días " + std::to_string(caso.diasPago));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
        fila("Agenda Turnos", turno_, {{"llegado", 0}, {"idcaja", 0}});
        if (caso.diasPago >= 0) pagado(caso.diasPago);
        usuario({{"accesoagregarcaja", caso.agregar},
                 {"accesomodificarcaja", caso.modificar},
                 {"aplicaracaja", caso.aplicaracaja}});
        core::refrescaragenda = 1;
        agenda::agendas& v = enFila();
        v.ejecutar(QStringLiteral("sinollego_Click"));
        EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
        EXPECT_EQ(columna("Agenda Turnos", turno_, "llegado").aEntero(), -1);
        ASSERT_EQ(caja() != nullptr, caso.mostrado);
        EXPECT_EQ(v.isEnabled(), !caso.mostrado);
        EXPECT_EQ(core::refrescaragenda, caso.mostrado ? 0 : 1);
        if (!caso.mostrado) continue;
        EXPECT_EQ(agenda::agendapagocaja::modopagocaja, caso.diasPago >= 0 ? 2 : 1);
        EXPECT_TRUE(caja()->aceptar->isEnabled());
        EXPECT_EQ(caja()->eliminar->isEnabled(), caso.diasPago >= 0);
        caja()->cancelar->click();
        EXPECT_TRUE(v.isEnabled());
        EXPECT_EQ(core::refrescaragenda, 1);
    }
}

TEST_P(Llegada, DesmarcarOfreceBorrarElPago) {
    config("pagocaja", 1);
    const QString pregunta =
        kAtencion + QStringLiteral("Existe un pago en Caja que corresponde a este turno. ¿Desea "
                                   "eliminar el pago registrado en Caja?");
    struct Caso {
        const char* respuesta;
        int modificar;
        int diasPago;
        int aplicaracaja;
        bool preguntado;
        bool borrado;
    };
    const Caso casos[] = {{"No", -1, 0, 0, true, false},
                          {"Si", -1, 0, 0, true, true},
                          {"Si", 0, 0, 0, false, false},
                          {"Si", -1, 8, 2, false, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.respuesta) + " " + std::to_string(caso.modificar));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
        const int id = pagado(caso.diasPago, {{"modopago", 5}});
        fila("Agenda Turnos", turno_, {{"llegado", -1}});
        usuario({{"accesomodificarcaja", caso.modificar}, {"aplicaracaja", caso.aplicaracaja}});
        agenda::agendas& v = enFila();
        EXPECT_EQ(v.lista->fondoCelda(1, 4), colores::kMarcaPago);
        platform::dialogos::usarGuion({QString::fromLatin1(caso.respuesta)});
        v.ejecutar(QStringLiteral("sinollego_Click"));
        EXPECT_EQ(textos(), caso.preguntado ? QStringList{pregunta} : QStringList{});
        if (caso.preguntado) {
            EXPECT_EQ(platform::dialogos::mostrados().front().icono, platform::dialogos::Icono::Exclamacion);
        }
        EXPECT_EQ(columna("Caja", id, "id").esNulo(), caso.borrado);
        EXPECT_EQ(columna("Agenda Turnos", turno_, "idcaja").aEntero(), id);
        EXPECT_EQ(columna("Agenda Turnos", turno_, "llegado").aEntero(), 0);
        EXPECT_EQ(v.lista->texto(1, 4).isEmpty(), caso.borrado);
        EXPECT_EQ(v.lista->fondoCelda(1, 4) == colores::kMarcaPago, !caso.borrado);
        EXPECT_EQ(caja(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, Llegada, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
