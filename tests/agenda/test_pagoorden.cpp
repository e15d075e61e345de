// "&Pagar" without the cash box: a payment against one of the patient's orders.

#include "agenda/entorno_pagos.h"
#include "users/claves.h"

#include <QButtonGroup>

namespace {

using namespace prueba;
namespace acciones = agenda::acciones;
using platform::db::Registros;

const QString kAviso = QStringLiteral("Aviso...|");
const QString kCobradorSinPermiso =
    kAtencion + QStringLiteral("El usuario que carga el pago no tiene permiso para "
                               "ejecutar esta acción. Consulte con el Administrador "
                               "del sistema para definir sus permisos de accesos.");

class PagoOrden : public EntornoPagos {
protected:
    void SetUp() override {
        EntornoPagos::SetUp();
        config("pagocaja", 0);
        practica_ = agregar("Lista Nomenclador", {{"codigo", QStringLiteral(" 420101 ")},
                                                  {"nombre", QStringLiteral("Consulta médica")}});
        orden_ = agregar("Pacientes Ordenes", {{"NroPaci", 9},
                                               {"fecha", QDate(2026, 2, 10)},
                                               {"numero", 77},
                                               {"idpractica", practica_},
                                               {"cerrada", 0}});
        sinNumero_ =
            agregar("Pacientes Ordenes", {{"NroPaci", 9}, {"fecha", QDate(2026, 1, 5)}, {"numero", 0}});
    }
    agenda::agendapagoorden& abrir() {
        enFila().ejecutar(QStringLiteral("registrarpago_Click"));
        auto* d = core::cargada<agenda::agendapagoorden>();
        EXPECT_NE(d, nullptr) << textos().join(u'\n').toStdString();
        return core::ventana<agenda::agendapagoorden>();
    }
    // Amount, shift and no receipt: everything a save needs beyond the opening.
    static void completar(agenda::agendapagoorden& d) {
        d.importe->setText(QStringLiteral("1500,25"));
        d.turnop[2]->setChecked(true);
        d.imprireci->setChecked(false);
    }
    static void elegirCobrador(agenda::agendapagoorden& d, int id) {
        for (int i = 0; i < d.usuariocarga->cantidad(); ++i)
            if (d.usuariocarga->datoItem(i) == id) d.usuariocarga->asignarIndice(i);
    }

    int practica_ = 0;
    int orden_ = 0;
    int sinNumero_ = 0;
};

TEST_P(PagoOrden, AperturaYListas) {
    medico(QStringLiteral("Zoe Alta"), {{"tipo", 1}, {"prioridad", 9}});
    medico(QStringLiteral("Dueño de agenda"), {{"tipo", 2}});
    medico(QStringLiteral("Sin sucursal"), {{"tipo", 1}, {"sucursal1", 0}});
    usuario({{"accesoagregarcaja", 0}, {"accesomodificarcaja", 0}});
    core::refrescaragenda = 1;
    auto& d = abrir();
    agenda::agendas& v = core::ventana<agenda::agendas>();
    EXPECT_FALSE(v.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 0);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Registrar Pago de una Orden"));
    EXPECT_EQ(d.Tag, QStringLiteral("1"));
    EXPECT_EQ(d.nropa->text(), QStringLiteral("9"));
    EXPECT_EQ(d.fecha->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    QStringList usuarios;
    for (int i = 0; i < d.usuariocarga->cantidad(); ++i)
        usuarios << d.usuariocarga->texto(i);
    EXPECT_EQ(usuarios, (QStringList{QStringLiteral("<Usuario sin Identificar>"), QStringLiteral("Zoe Alta"),
                                     QStringLiteral("Ana Ruiz"), QStringLiteral("Dora Vidal")}));
    EXPECT_EQ(d.usuariocarga->datoItem(d.usuariocarga->indice()), usuario_);
    ASSERT_EQ(d.listaordenes->cantidad(), 2);
    EXPECT_EQ(d.listaordenes->texto(0), QStringLiteral("Fecha Orden: 05/01/2026"));
    EXPECT_EQ(d.listaordenes->datoItem(0), sinNumero_);
    EXPECT_EQ(d.listaordenes->texto(1),
              QStringLiteral("Fecha Orden: 10/02/2026     Nº Orden: 77     Código Práctica: 420101"));
    EXPECT_EQ(d.listaordenes->indice(), 0);
    EXPECT_TRUE(d.librons->isChecked());
    EXPECT_TRUE(d.opcimodo[0]->isChecked());
    EXPECT_TRUE(d.imprireci->isChecked());
    for (std::size_t i = 1; i < d.turnop.size(); ++i)
        EXPECT_FALSE(d.turnop[i]->isChecked());
    d.importe->clear();
    for (QChar c : QStringLiteral("7.5,1x"))
        teclear(*d.importe, c);
    EXPECT_EQ(d.importe->text(), QStringLiteral("7,51"));
    d.cancelar->click();
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(PagoOrden, ComprobacionesEnOrden) {
    const int sinPermiso = medico(QStringLiteral("Sin permiso"), {{"tipo", 1}, {"accesopagosagregar", 0}});
    const int borrado = medico(QStringLiteral("Borrado"), {{"tipo", 1}});
    struct Caso {
        std::function<void(agenda::agendapagoorden&)> preparar;
        std::vector<QString> respuestas;
        QStringList mensajes;
        const char* foco;
    };
    const std::vector<Caso> casos = {
        {[](agenda::agendapagoorden& d) { d.listaordenes->limpiar(); },
         {},
         {kAviso +
          QStringLiteral("No se puede registrar el Pago por que no a seleccionado la Orden que se paga.")},
         "listaordenes"},
        {[](agenda::agendapagoorden& d) { d.importe->setText(QStringLiteral("  ")); },
         {},
         {kAviso + QStringLiteral("Debe ingresar el Importe del Pago.")},
         "importe"},
        {[](agenda::agendapagoorden& d) { d.importe->setText(QStringLiteral("1,2,3")); },
         {},
         {kAviso + QStringLiteral("El Importe del Pago Recibido NO es un número válido.")},
         "importe"},
        {[](agenda::agendapagoorden& d) { d.importe->setText(QStringLiteral("0,00")); },
         {},
         {kAviso + QStringLiteral("El Importe del Pago Recibido debe ser mayor a cero.")},
         "importe"},
        {[](agenda::agendapagoorden& d) {
             d.turnop[2]->group()->setExclusive(false);
             d.turnop[2]->setChecked(false);
         },
         {},
         {QStringLiteral("ERROR...|Debe indicar a que Turno del día corresponde el pago.")},
         nullptr},
        {[](agenda::agendapagoorden& d) {
             config("forzarusuario", 1);
             d.usuariocarga->asignarIndice(0);
         },
         {},
         {kAviso + QStringLiteral("Debe indicar el usuario que cobra el pago.")},
         "usuariocarga"},
        {[sinPermiso](agenda::agendapagoorden& d) { elegirCobrador(d, sinPermiso); },
         {},
         {kCobradorSinPermiso},
         "usuariocarga"},
        {[borrado](agenda::agendapagoorden& d) {
             elegirCobrador(d, borrado);
             core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Doctores] WHERE id = ?"), {borrado});
         },
         {QStringLiteral("Si")},
         {kAtencion +
              QStringLiteral("El usuario o profesional seleccionado no corresponde a ninguna sucursal. "
                             "¿Desea continuar con el proceso?"),
          kAtencion + QStringLiteral("El usuario que carga el pago ya no existe en el sistema.")},
         "usuariocarga"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensajes.join(u' ').toStdString());
        config("forzarusuario", 0);
        auto& d = abrir();
        completar(d);
        caso.preparar(d);
        platform::dialogos::usarGuion(caso.respuestas);
        d.guardar->click();
        EXPECT_EQ(textos(), caso.mensajes);
        if (caso.foco != nullptr) {
            ASSERT_NE(d.focusWidget(), nullptr);
            EXPECT_EQ(d.focusWidget()->objectName(), QString::fromLatin1(caso.foco));
        }
        EXPECT_EQ(cantidad("Pacientes Pagos"), 0);
        ASSERT_NE(core::cargada<agenda::agendapagoorden>(), nullptr);
        d.cancelar->click();
    }
}

TEST_P(PagoOrden, GuardaLaFilaYElRecibo) {
    core::escribirsetup([](core::RegistroSetup& r) { r.idsucursalactiva = 4; });
    struct Caso {
        int orden;
        bool recibo;
        QString concepto;
    };
    const Caso casos[] = {{1, false, {}},
                          {1, true, QStringLiteral("( 420101 ) Consulta médica")},
                          {0, true, QStringLiteral("Consulta")}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.concepto.toStdString());
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes Pagos]"));
        auto& d = abrir();
        completar(d);
        d.imprireci->setChecked(caso.recibo);
        d.listaordenes->asignarIndice(caso.orden);
        d.usuariocarga->asignarIndice(0);
        d.librosi->setChecked(true);
        d.opcimodo[4]->setChecked(true);
        d.numerofactura->setText(QStringLiteral("  A-0001 "));
        d.numerobono->setText(QStringLiteral(" B7"));
        d.observaciones->setPlainText(QStringLiteral(" Pagó con 'cheque' "));
        d.guardar->click();
        EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
        EXPECT_EQ(core::cargada<agenda::agendapagoorden>(), nullptr);
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Pagos]"));
        ASSERT_EQ(rs.cantidad(), 1);
        EXPECT_EQ(rs.valor("fecha").aFecha(), QDateTime(QDate::currentDate(), QTime(0, 0)));
        EXPECT_EQ(rs.valor("NroPaci").aEntero(), 9);
        EXPECT_EQ(rs.valor("idorden").aEntero(), caso.orden == 1 ? orden_ : sinNumero_);
        EXPECT_DOUBLE_EQ(rs.valor("importe").aDoble(), 1500.25);
        EXPECT_EQ(rs.valor("quien").aTexto(), QStringLiteral("P"));
        EXPECT_EQ(rs.valor("iddoctor").aEntero(), 0);
        EXPECT_EQ(rs.valor("modopagoorden").aEntero(), 4);
        EXPECT_EQ(rs.valor("libros").aEntero(), 1);
        EXPECT_EQ(rs.valor("turno").aEntero(), 2);
        EXPECT_EQ(rs.valor("numerofactura").aTexto(), QStringLiteral("A-0001"));
        EXPECT_EQ(rs.valor("numerobono").aTexto(), QStringLiteral("B7"));
        EXPECT_EQ(rs.valor("observaciones").aTexto(), QStringLiteral("Pagó con 'cheque'"));
        EXPECT_EQ(rs.valor("sucursal").aEntero(), 4);
        if (!caso.recibo) {
            EXPECT_FALSE(impreso());
            continue;
        }
        EXPECT_EQ(imprimir("imprihc").aTexto(), caso.concepto);
        EXPECT_EQ(imprimir("imprihc2").aTexto(), QStringLiteral("1.500,25"));
        EXPECT_TRUE(impreso());
    }
}

TEST_P(PagoOrden, ElCobradorConfirmaConSuClave) {
    const int cobrador = medico(QStringLiteral("Caja Central"), {{"tipo", 1}, {"accesopagosagregar", -1}});
    usuario({{"accesopagosagregar", 0}});
    struct Caso {
        int forzarusuario;
        int forzarusuarioclave;
        QString guardada;
        std::vector<QString> respuestas;
        QStringList mensajes;
        bool guardado;
    };
    const QString invalida = QStringLiteral("Aviso|La clave de usuario que ingresó no es válida.");
    const QString pide = QStringLiteral("|Ingrese la Clave de Usuario para validar la operación: ");
    const Caso casos[] = {
        {0, 0, {}, {}, {kAtencion + acciones::kSinPermiso}, false},
        {1, 0, {}, {}, {kAtencion + acciones::kSinPermiso}, false},
        {0, 1, QStringLiteral("vieja"), {}, {kAtencion + acciones::kSinPermiso}, false},
        {1, 1, users::cifrarclave(QStringLiteral("Secreta1")), {QStringLiteral("Secreta1")}, {pide}, true},
        {1,
         1,
         QStringLiteral(" vieja "),
         {QStringLiteral("VIEJA"), QStringLiteral("Aceptar"), QStringLiteral("vieja")},
         {pide, invalida, pide},
         true},
        {1, 1, QStringLiteral("vieja"), {QStringLiteral("Cancelar")}, {pide}, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.forzarusuario) + std::to_string(caso.forzarusuarioclave) +
                     caso.guardada.toStdString());
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Pacientes Pagos]"));
        config("forzarusuario", caso.forzarusuario);
        config("forzarusuarioclave", caso.forzarusuarioclave);
        fila("Lista Doctores", cobrador, {{"claveusuario", caso.guardada}});
        auto& d = abrir();
        completar(d);
        elegirCobrador(d, cobrador);
        platform::dialogos::usarGuion(caso.respuestas);
        d.guardar->click();
        QStringList vistos;
        for (const auto& m : platform::dialogos::mostrados())
            vistos << (m.clase == QStringLiteral("entrada") ? QStringLiteral("|") + m.texto
                                                            : m.titulo + u'|' + m.texto);
        EXPECT_EQ(vistos, caso.mensajes);
        EXPECT_EQ(cantidad("Pacientes Pagos"), caso.guardado ? 1 : 0);
        if (caso.guardado) {
            Registros rs(core::conexion, QStringLiteral("SELECT iddoctor FROM [Pacientes Pagos]"));
            EXPECT_EQ(rs.valor("iddoctor").aEntero(), cobrador);
        } else {
            d.cancelar->click();
        }
    }
}

TEST_P(PagoOrden, DesdeTodasLasAgendasSoloHabilitaEsaVentana) {
    auto& todas = core::ventana<agenda::agendastodas>();
    todas.setEnabled(false);
    core::refrescaragenda = 0;
    auto& d = core::ventana<agenda::agendapagoorden>();
    d.Tag = QStringLiteral("2");
    d.mostrar();
    d.cancelar->click();
    EXPECT_TRUE(todas.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, PagoOrden, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
