// "&Pagar" on the day view and the cash dialog: its opening, filling, save and delete.

#include "agenda/entorno_pagos.h"
#include "core/errores_ui.h"

namespace {

using namespace prueba;
namespace colores = agenda::colores;
namespace acciones = agenda::acciones;
using platform::db::Registros;

const QString kNoAgregar =
    kAtencion + QStringLiteral("No puede agregar nuevos Pagos de Caja. Consulte con el "
                               "Administrador del sistema para definir sus permisos de "
                               "accesos.");
const QString kNoModificar =
    kAtencion + QStringLiteral("No puede modificar este Pago de Caja. Consulte con el "
                               "Administrador del sistema para definir sus permisos de "
                               "accesos.");

class PagoCaja : public EntornoPagos {
protected:
    void SetUp() override {
        EntornoPagos::SetUp();
        config("pagocaja", 1);
    }
    agenda::agendapagocaja& abrir() {
        enFila().ejecutar(QStringLiteral("registrarpago_Click"));
        EXPECT_NE(caja(), nullptr) << textos().join(u'\n').toStdString();
        return core::ventana<agenda::agendapagocaja>();
    }
    static int cobertura(const QString& nombre, int prioridad) {
        return agregar("Lista Coberturas", {{"nombre", nombre}, {"prioridad", prioridad}});
    }
    static Registros cajaGuardada() {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Caja]"));
        rs.moverUltimo();
        return rs;
    }
};

TEST_P(PagoCaja, AperturaSegunConfiguracionYDerechos) {
    const QString medicos =
        kAtencion + QStringLiteral("No tiene permiso para ejecutar esta acción. Los médicos no "
                                   "pueden modificar o registrar pagos.");
    struct Caso {
        int pagocaja;
        int nomostrarsaldos;
        int tipo;
        int agregar;
        int modificar;
        int aplicaracaja;
        int diasPago; // -1: no cash row
        QString mensaje;
        const char* abierta; // the dialog opened, when no message
    };
    const Caso casos[] = {
        {0, 0, 1, 0, 0, 0, -1, {}, "agendapagoorden"},
        {0, 1, 0, -1, -1, 0, -1, medicos, nullptr},
        {1, 1, 0, -1, -1, 0, -1, medicos, nullptr},
        {1, 1, 1, -1, -1, 0, -1, {}, "agendapagocaja"},
        {1, 0, 1, 0, 0, 0, -1, kAtencion + acciones::kSinPermiso, nullptr},
        {1, 0, 1, -1, 0, 0, -1, {}, "agendapagocaja"},
        {1, 0, 1, -1, 0, 0, 0, kNoModificar, nullptr},
        {1, 0, 1, 0, -1, 0, -1, kNoAgregar, nullptr},
        {1, 0, 1, 0, -1, 0, 0, {}, "agendapagocaja"},
        {1, 0, 1, 0, -1, 1, 1, kNoModificar, nullptr},
        {1, 0, 1, 0, -1, 1, 0, {}, "agendapagocaja"},
        {1, 0, 1, 0, -1, 2, 7, {}, "agendapagocaja"},
        {1, 0, 1, 0, -1, 2, 8, kNoModificar, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.pagocaja) + std::to_string(caso.nomostrarsaldos) +
                     std::to_string(caso.tipo) + " " + std::to_string(caso.agregar) +
                     std::to_string(caso.modificar) + " ventana " + std::to_string(caso.aplicaracaja) +
                     " días " + std::to_string(caso.diasPago));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
        fila("Agenda Turnos", turno_, {{"idcaja", 0}});
        if (caso.diasPago >= 0) pagado(caso.diasPago);
        config("pagocaja", caso.pagocaja);
        config("nomostrarsaldos", caso.nomostrarsaldos);
        usuario({{"tipo", caso.tipo},
                 {"accesoagregarcaja", caso.agregar},
                 {"accesomodificarcaja", caso.modificar},
                 {"aplicaracaja", caso.aplicaracaja}});
        core::refrescaragenda = 1;
        agenda::agendas& v = enFila();
        v.ejecutar(QStringLiteral("registrarpago_Click"));
        EXPECT_EQ(textos(), caso.mensaje.isEmpty() ? QStringList{} : QStringList{caso.mensaje});
        for (const char* nombre : {"agendapagocaja", "agendapagoorden"}) {
            const bool abierta = caso.abierta != nullptr && std::string_view(nombre) == caso.abierta;
            EXPECT_EQ(core::ventanas().existe(QString::fromLatin1(nombre)), abierta) << nombre;
        }
        EXPECT_EQ(v.isEnabled(), caso.abierta == nullptr);
        EXPECT_EQ(core::refrescaragenda, caso.abierta == nullptr ? 1 : 0);
        core::descargarVentanas<agenda::agendapagocaja, agenda::agendapagoorden>();
        EXPECT_TRUE(v.isEnabled());
        EXPECT_EQ(core::refrescaragenda, 1);
    }
}

TEST_P(PagoCaja, UnFalloAlLlenarDevuelveLaAgenda) {
    core::refrescaragenda = 1;
    agenda::agendas& v = enFila();
    core::conexion.ejecutar(QStringLiteral("DROP TABLE [Lista Motivos Consulta]"));
    // As the row menu runs it: inside the handlers' error path.
    core::ejecutarManejador([&v] { v.ejecutar(QStringLiteral("registrarpago_Click")); });
    ASSERT_EQ(platform::dialogos::mostrados().size(), 1U);
    EXPECT_EQ(platform::dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(caja(), nullptr);
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(PagoCaja, BloqueoDeAtendidos) {
    config("noborraratendidos", 1);
    fila("Agenda Turnos", turno_, {{"Atendido", -1}});
    pagado(0);
    struct Caso {
        int administrador;
        bool superusuario;
        bool aceptar;
        bool eliminar;
    };
    for (const Caso& caso :
         {Caso{0, false, false, false}, Caso{-1, false, true, false}, Caso{0, true, true, true}}) {
        SCOPED_TRACE(std::to_string(caso.administrador) + (caso.superusuario ? " super" : ""));
        usuario({{"administrador", caso.administrador},
                 {"superusuario", caso.superusuario ? core::kMarcaSuperusuario : 0}});
        auto& d = abrir();
        EXPECT_EQ(d.aceptar->isEnabled(), caso.aceptar);
        EXPECT_EQ(d.eliminar->isEnabled(), caso.eliminar);
        if (!caso.aceptar) {
            enter(*d.importe);
            EXPECT_NE(caja(), nullptr); // Enter does nothing while "Aceptar" is locked
        }
        d.cancelar->click();
    }
}

TEST_P(PagoCaja, ListaDeCoberturas) {
    const int osde = cobertura(QStringLiteral("  OSDE "), 1);
    const int ioma = cobertura(QStringLiteral("IOMA"), 5);
    struct Caso {
        int indicar;
        std::optional<int> guardada; // no cash row when empty
        int indice;
    };
    const Caso casos[] = {{1, {}, -1}, {0, {}, 0}, {1, osde, 2}, {1, 0, 0}, {1, 999, -1}, {0, 999, 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.indicar) + " " + std::to_string(caso.guardada.value_or(-1)));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
        fila("Agenda Turnos", turno_, {{"idcaja", 0}});
        if (caso.guardada) pagado(0, {{"idcoberturacaja", *caso.guardada}});
        config("indicarcobercaja", caso.indicar);
        auto& d = abrir();
        ASSERT_EQ(d.idcoberturacaja->cantidad(), 3);
        EXPECT_EQ(d.idcoberturacaja->texto(0), QStringLiteral("<Ninguna>"));
        EXPECT_EQ(d.idcoberturacaja->texto(1), QStringLiteral("IOMA"));
        EXPECT_EQ(d.idcoberturacaja->datoItem(1), ioma);
        EXPECT_EQ(d.idcoberturacaja->texto(2), QStringLiteral("OSDE"));
        EXPECT_EQ(d.idcoberturacaja->indice(), caso.indice);
        d.cancelar->click();
    }
}

TEST_P(PagoCaja, EntradaNuevaYLineaDelPaciente) {
    const int motivo = agregar("Lista Motivos Consulta",
                               {{"Motivo", QStringLiteral(" Control ")}, {"importemotivo", 123456.78}});
    fila("Agenda Turnos", turno_, {{"motivo", motivo}});
    core::escribirsetup([](core::RegistroSetup& r) { r.idsucursalactiva = 3; });
    auto& d = abrir();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Pago en Caja"));
    EXPECT_EQ(d.Tag, QStringLiteral("1"));
    EXPECT_EQ(agenda::agendapagocaja::modopagocaja, 1);
    EXPECT_EQ(d.paciente->text(), QStringLiteral("Paz, Eva (DNI 30.111.222)"));
    EXPECT_EQ(d.pacienteTag, QStringLiteral("9"));
    EXPECT_EQ(d.doctor->text(), QStringLiteral("Ana Ruiz"));
    EXPECT_EQ(d.doctorTag, QString::number(doctor_));
    EXPECT_EQ(d.idtur->text(), QString::number(turno_));
    EXPECT_EQ(d.fecha->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(d.fechaTag.isEmpty());
    EXPECT_EQ(d.detallepago->text(), QStringLiteral("Control"));
    EXPECT_EQ(d.importe->text(), QStringLiteral("123456,78"));
    EXPECT_EQ(d.fijohonorcaja->text(), QStringLiteral("200"));
    EXPECT_EQ(d.porcenhonorcaja->text(), QStringLiteral("30"));
    EXPECT_EQ(d.sucursal->indice(), 3);
    EXPECT_TRUE(d.imprireci->isChecked());
    EXPECT_FALSE(d.eliminar->isEnabled());
    for (auto* o : d.opcimodo)
        EXPECT_FALSE(o->isChecked());
    for (std::size_t i = 1; i < d.turnocaja.size(); ++i)
        EXPECT_FALSE(d.turnocaja[i]->isChecked());
    EXPECT_TRUE(d.importe2->text().isEmpty());
    d.cancelar->click();

    // Without a document the line depends on the engine's concatenation of a null.
    fila("Lista Doctores", doctor_, {{"fijohonor", Valor()}});
    core::conexion.ejecutar(QStringLiteral("UPDATE [Pacientes] SET DNI = NULL WHERE NroHC = 9"));
    const QString grilla = QString(enFila().lista->texto(1, 2)).remove(QStringLiteral("\r\n"));
    const QString sinDocumento = esJet() ? QStringLiteral("Paz, Eva (DNI )") : grilla;
    auto& sinDni = abrir();
    EXPECT_EQ(sinDni.paciente->text(), sinDocumento);
    EXPECT_EQ(sinDni.fijohonorcaja->text(), QStringLiteral("0"));
    sinDni.cancelar->click();

    // An appointment deleted meanwhile opens as a new entry with only the row's own values.
    agenda::agendas& v = enFila();
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos] WHERE id = ?"), {turno_});
    v.ejecutar(QStringLiteral("registrarpago_Click"));
    ASSERT_NE(caja(), nullptr);
    EXPECT_TRUE(caja()->detallepago->text().isEmpty());
    EXPECT_TRUE(caja()->importe->text().isEmpty());
    EXPECT_TRUE(caja()->fijohonorcaja->text().isEmpty());
    EXPECT_EQ(caja()->paciente->text(), sinDocumento);
}

TEST_P(PagoCaja, EntradaGuardadaSeCargaYSeGuardaIntacta) {
    const int id = pagado(0, {{"importe", 123456.78},
                              {"importe2", 0.5},
                              {"modopago", 1},
                              {"modopago2", 4},
                              {"importecobertura", Valor()},
                              {"codigopago", QStringLiteral(" A1 ")},
                              {"detallepago", QStringLiteral("Sesión")},
                              {"sucursal", 14},
                              {"turnocaja", 2},
                              {"modicaja", 0}});
    auto& d = abrir();
    EXPECT_EQ(agenda::agendapagocaja::modopagocaja, 2);
    EXPECT_EQ(d.idcaja->text(), QString::number(id));
    EXPECT_EQ(d.fechaTag, QStringLiteral("10:15"));
    EXPECT_EQ(d.importe->text(), QStringLiteral("123456,78"));
    EXPECT_EQ(d.importe2->text(), QStringLiteral("0,5"));
    EXPECT_TRUE(d.importecobertura->text().isEmpty());
    EXPECT_TRUE(d.opcimodo[1]->isChecked());
    EXPECT_TRUE(d.opcimodo2[4]->isChecked());
    EXPECT_EQ(d.codigopago->text(), QStringLiteral("A1"));
    EXPECT_EQ(d.detallepago->text(), QStringLiteral("Sesión"));
    EXPECT_EQ(d.sucursal->indice(), 0);
    EXPECT_TRUE(d.turnocaja[2]->isChecked());
    EXPECT_TRUE(d.eliminar->isEnabled());
    d.imprireci->setChecked(false);
    d.aceptar->click();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(caja(), nullptr);
    Registros rs = cajaGuardada();
    EXPECT_DOUBLE_EQ(rs.valor("importe").aDoble(), 123456.78);
    EXPECT_DOUBLE_EQ(rs.valor("importecobertura").aDoble(), 0);
    EXPECT_EQ(rs.valor("fecha").aFecha().time(), QTime(10, 15));
    EXPECT_EQ(rs.valor("modicaja").aEntero(), 1);
}

TEST_P(PagoCaja, TeclasDeLosImportes) {
    auto& d = abrir();
    d.importe->clear();
    for (QChar c : QStringLiteral("12.5.,-a3"))
        teclear(*d.importe, c);
    EXPECT_EQ(d.importe->text(), QStringLiteral("12,53"));
    d.fecha->clear();
    for (QChar c : QStringLiteral("1a/2.3"))
        teclear(*d.fecha, c);
    EXPECT_EQ(d.fecha->text(), QStringLiteral("1/23"));
    enter(*d.fecha);
    EXPECT_TRUE(textos().isEmpty());
    enter(*d.codigopago); // Enter elsewhere saves: here it stops at the first check
    EXPECT_EQ(textos().size(), 1);
}

TEST_P(PagoCaja, ComprobacionesEnOrden) {
    const QString aviso = QStringLiteral("Aviso...|");
    const QString error = QStringLiteral("ERROR...|");
    struct Caso {
        std::function<void(agenda::agendapagocaja&)> preparar;
        QString mensaje;
        const char* foco;
    };
    const auto monto = [](const char* nombre, const QString& texto) {
        return [nombre, texto](agenda::agendapagocaja& d) {
            d.findChild<QLineEdit*>(QString::fromLatin1(nombre))->setText(texto);
        };
    };
    const std::vector<Caso> casos = {
        {monto("fecha", QStringLiteral("  ")), aviso + QStringLiteral("Debe ingresar la Fecha del Pago."),
         "fecha"},
        {monto("fecha", QStringLiteral("31/02/2026")),
         QStringLiteral(
             "ERROR en la fecha...|ERROR en la Fecha del Pago.\rEl Formato de Fecha debe ser dd/mm/aaaa"),
         "fecha"},
        {monto("importe", QStringLiteral("1,2,3")),
         error + QStringLiteral("El valor ingresado en ' Importe ' no es un número válido."), "importe"},
        {monto("importe", QStringLiteral("-1")),
         error + QStringLiteral("El valor ingresado en ' Importe ' debe ser mayor o igual a cero."),
         "importe"},
        {monto("importe2", QStringLiteral("x")),
         error + QStringLiteral("El valor ingresado en ' 2º Importe ' no es un número válido."), "importe2"},
        {monto("importe2", QStringLiteral("-3")),
         error + QStringLiteral("El valor ingresado en ' 2º Importe ' debe ser mayor o igual a cero."),
         "importe2"},
        {[](agenda::agendapagocaja& d) { d.idcoberturacaja->asignarIndice(-1); },
         error + QStringLiteral(
                     "Debe indicar si el Pago corresponde o no corresponde a una ' Cobertura Médica '."),
         "idcoberturacaja"},
        {monto("importecobertura", QStringLiteral("y")),
         error + QStringLiteral("El valor ingresado en ' Importe Cobertura ' no es un número válido."),
         "importecobertura"},
        {monto("importecobertura", QStringLiteral("-2")),
         error + QStringLiteral("El valor ingresado en ' Importe Cobertura ' debe ser mayor o igual a cero."),
         "importecobertura"},
        {monto("importecobertura", QStringLiteral("5")),
         error + QStringLiteral("Si ingresa un valor en ' Costo Cobertura ', entonces debe seleccionar la ' "
                                "Cobertura Médica '."),
         "idcoberturacaja"},
        {monto("fijohonorcaja", QStringLiteral("z")),
         error + QStringLiteral("El valor ingresado en ' Descuento ' no es un número válido."),
         "fijohonorcaja"},
        {monto("fijohonorcaja", QStringLiteral("-1")),
         error + QStringLiteral("El valor ingresado en ' Descuento ' debe ser mayor o igual a cero."),
         "fijohonorcaja"},
        {monto("porcenhonorcaja", QStringLiteral("w")),
         error + QStringLiteral("El valor ingresado en ' Porcentaje Honorario ' no es un número válido."),
         "porcenhonorcaja"},
        {monto("porcenhonorcaja", QStringLiteral("-1")),
         error +
             QStringLiteral("El valor ingresado en ' Porcentaje Honorario ' debe ser mayor o igual a cero."),
         "porcenhonorcaja"},
        {[](agenda::agendapagocaja& d) {
             config("forzarsucursalcaja", -1);
             d.sucursal->asignarIndice(0);
         },
         error + QStringLiteral("Debe indicar la 'Sucursal' a la que corresponde el pago."), "sucursal"},
        {[](agenda::agendapagocaja& d) {
             d.opcimodo[1]->setAutoExclusive(false);
             d.opcimodo[1]->setChecked(false);
         },
         error + QStringLiteral("Debe indicar el 'Modo de Pago'."), nullptr},
        {monto("importe2", QStringLiteral("3")),
         error + QStringLiteral("Debe indicar el 'Modo de Pago' del 2º Importe."), nullptr},
        {[](agenda::agendapagocaja& d) {
             fila("Lista Doctores", core::usuarioactivo(), {{"aplicaracaja", 1}});
             d.fecha->setText(QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
         },
         kAtencion + acciones::kSinPermiso, nullptr},
        {[](agenda::agendapagocaja& d) {
             fila("Lista Doctores", core::usuarioactivo(), {{"aplicaracaja", 2}});
             d.fecha->setText(QDate::currentDate().addDays(-8).toString(QStringLiteral("dd/MM/yyyy")));
         },
         kAtencion + acciones::kSinPermiso, nullptr},
        {[](agenda::agendapagocaja&) {
             core::escribirsetup([](core::RegistroSetup& r) { r.idusuarioactivo = 999; });
         },
         kAtencion + acciones::kSinUsuario, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje.toStdString());
        config("forzarsucursalcaja", 0);
        usuario({{"aplicaracaja", 0}});
        usuarioActivo(usuario_);
        auto& d = abrir();
        d.importe->setText(QStringLiteral("10"));
        d.opcimodo[1]->setChecked(true);
        caso.preparar(d);
        platform::dialogos::usarGuion();
        d.aceptar->click();
        EXPECT_EQ(textos(), QStringList{caso.mensaje});
        EXPECT_EQ(platform::dialogos::mostrados().front().icono, platform::dialogos::Icono::Critico);
        if (caso.foco != nullptr) {
            ASSERT_NE(d.focusWidget(), nullptr);
            EXPECT_EQ(d.focusWidget()->objectName(), QString::fromLatin1(caso.foco));
        }
        EXPECT_EQ(cantidad("Caja"), 0);
        ASSERT_NE(caja(), nullptr);
        d.cancelar->click();
    }
}

TEST_P(PagoCaja, PreguntaDelEfectivo) {
    struct Caso {
        const char* importe;
        int modo2; // -1 none
        const char* respuesta;
        bool preguntado;
        bool guardado;
    };
    const Caso casos[] = {{"10", -1, "No", true, false},
                          {"10", 4, "Si", true, true},
                          {"10", 5, "", false, true},
                          {"0", -1, "", false, true},
                          {"  ", -1, "", false, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.importe) + " " + std::to_string(caso.modo2));
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
        fila("Agenda Turnos", turno_, {{"idcaja", 0}});
        auto& d = abrir();
        d.imprireci->setChecked(false);
        d.importe->setText(QString::fromLatin1(caso.importe));
        d.opcimodo[0]->setChecked(true);
        if (caso.modo2 >= 0) {
            d.opcimodo2[caso.modo2]->setChecked(true);
            d.importe2->setText(QStringLiteral("1"));
        }
        platform::dialogos::usarGuion({QString::fromLatin1(caso.respuesta)});
        d.aceptar->click();
        const QString pregunta = kAtencion + QStringLiteral("¿Está SEGURO que el Pago es en EFECTIVO?");
        EXPECT_EQ(textos(), caso.preguntado ? QStringList{pregunta} : QStringList{});
        EXPECT_EQ(cantidad("Caja"), caso.guardado ? 1 : 0);
        if (!caso.guardado) d.cancelar->click();
    }
}

TEST_P(PagoCaja, GuardaLasColumnasYLaCeldaDelDia) {
    const int osde = cobertura(QStringLiteral("OSDE"), 0);
    fila("Agenda Turnos", turno_, {{"primeravez", 1}, {"confirmado", -1}});
    struct Caso {
        int modo;
        int modo2;
        bool conCobertura;
        QString texto;
        bool amarillo;
    };
    const Caso casos[] = {
        {1, -1, false, QStringLiteral("1.234,50"), false},
        {5, -1, false, QStringLiteral("1.234,50\r\n(M. PAGO)"), true},
        {1, 5, true, QStringLiteral("1.244,50\r\n(M. PAGO)\r\n(COB. MED.)"), true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
        fila("Agenda Turnos", turno_, {{"idcaja", 0}});
        auto& d = abrir();
        agenda::agendas& v = core::ventana<agenda::agendas>();
        d.imprireci->setChecked(false);
        d.importe->setText(QStringLiteral("1234,5"));
        d.opcimodo[caso.modo]->setChecked(true);
        if (caso.modo2 >= 0) {
            d.opcimodo2[caso.modo2]->setChecked(true);
            d.importe2->setText(QStringLiteral("10"));
        }
        if (caso.conCobertura) {
            d.idcoberturacaja->asignarIndice(1);
            d.importecobertura->setText(QStringLiteral("300"));
        }
        d.importe2->setText(caso.modo2 >= 0 ? QStringLiteral("10") : QString());
        d.porcenhonorcaja->clear();
        d.turnocaja[3]->setChecked(true);
        d.codigopago->setText(QStringLiteral("  C-1 "));
        d.sucursal->asignarIndice(0);
        d.aceptar->click();
        EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
        EXPECT_EQ(caja(), nullptr);
        EXPECT_TRUE(v.isEnabled());
        Registros rs = cajaGuardada();
        const int id = static_cast<int>(rs.valor("id").aEntero());
        EXPECT_EQ(columna("Agenda Turnos", turno_, "idcaja").aEntero(), id);
        EXPECT_EQ(rs.valor("fecha").aFecha().date(), QDate::currentDate());
        EXPECT_EQ(rs.valor("doctor").aEntero(), doctor_);
        EXPECT_EQ(rs.valor("detalle").aTexto(), QStringLiteral("Paz, Eva (DNI 30.111.222)"));
        EXPECT_EQ(rs.valor("idcoberturacaja").aEntero(), caso.conCobertura ? osde : 0);
        EXPECT_DOUBLE_EQ(rs.valor("importe").aDoble(), 1234.5);
        EXPECT_DOUBLE_EQ(rs.valor("importe2").aDoble(), caso.modo2 >= 0 ? 10 : 0);
        EXPECT_DOUBLE_EQ(rs.valor("importecobertura").aDoble(), caso.conCobertura ? 300 : 0);
        EXPECT_DOUBLE_EQ(rs.valor("porcenhonorcaja").aDoble(), 0);
        EXPECT_EQ(rs.valor("modopago").aEntero(), caso.modo);
        EXPECT_EQ(rs.valor("modopago2").aEntero(), caso.modo2); // the default -1 without a second mode
        EXPECT_EQ(rs.valor("codigopago").aTexto(), QStringLiteral("C-1"));
        EXPECT_EQ(rs.valor("usuariocobra").aEntero(), usuario_);
        EXPECT_EQ(rs.valor("sucursal").aEntero(), 0);
        EXPECT_EQ(rs.valor("turnocaja").aEntero(), 3);
        EXPECT_EQ(rs.valor("deagendaturno").aEntero(), 1);
        EXPECT_EQ(rs.valor("modicaja").aEntero(), 0);
        EXPECT_EQ(v.lista->texto(1, 4), caso.texto);
        EXPECT_EQ(v.lista->fondoCelda(1, 4), caso.amarillo ? colores::kMarcaPago : colores::kConfirmado);
        EXPECT_EQ(v.lista->fondoCelda(1, 2), colores::kConfirmado);
        if (!caso.amarillo) {
            EXPECT_EQ(v.lista->colorTextoCelda(1, 2), colores::kPrimeraVez);
        }
        EXPECT_EQ(v.lista->columna(), 0);
        EXPECT_EQ(v.lista->columnaSel(), 6);
    }
}

TEST_P(PagoCaja, LimiteDeEdicionesConSuHistorial) {
    const int cobrador = medico(QStringLiteral("Un nombre de cobrador bastante largo"));
    const int id = pagado(0, {{"importe", 100.0}, {"usuariocobra", cobrador}, {"porcenhonorcaja", 100.0}});
    config("noborraratendidos", 1);
    for (int edicion = 1; edicion <= 3; ++edicion) {
        auto& d = abrir();
        d.imprireci->setChecked(false);
        d.opcimodo[1]->setChecked(true);
        d.importe->setText(QString::number(100 + edicion));
        d.aceptar->click();
        EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
        EXPECT_EQ(columna("Caja", id, "modicaja").aEntero(), edicion);
    }
    const QString historial = columna("Caja", id, "historialmodicaja").aTexto();
    EXPECT_EQ(historial.size(), 250);
    const QStringList lineas = historial.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 3);
    const QString cero10 = QStringLiteral("      0,00");
    EXPECT_EQ(lineas[0], QStringLiteral("Un nombre de cobrado | ") + QStringLiteral("     100,00 | ") +
                             QStringLiteral("       0,00 | ") + cero10 + QStringLiteral(" | 100,0 | ") +
                             cero10);
    EXPECT_EQ(lineas[1].left(20), QStringLiteral("Dora Vidal          "));
    EXPECT_EQ(lineas[2].mid(23, 11), QStringLiteral("     102,00"));
    for (const QString& l : lineas)
        EXPECT_EQ(l.size(), 82);

    struct Caso {
        int limite;
        bool superusuario;
        bool guardado;
    };
    for (const Caso& caso : {Caso{1, false, false}, Caso{0, false, true}, Caso{1, true, true}}) {
        SCOPED_TRACE(std::to_string(caso.limite) + (caso.superusuario ? " super" : ""));
        config("noborraratendidos", caso.limite);
        usuario({{"superusuario", caso.superusuario ? core::kMarcaSuperusuario : 0}});
        auto& d = abrir();
        d.imprireci->setChecked(false);
        d.opcimodo[1]->setChecked(true);
        d.importe->setText(QStringLiteral("555"));
        d.aceptar->click();
        EXPECT_EQ(textos(), caso.guardado
                                ? QStringList{}
                                : QStringList{kAtencion + QStringLiteral("Sólo puede modificar hasta tres "
                                                                         "veces los Pagos de Caja.")});
        EXPECT_EQ(columna("Caja", id, "importe").aDoble() == 555, caso.guardado);
        EXPECT_EQ(columna("Caja", id, "modicaja").aEntero(), 3);
        EXPECT_EQ(columna("Caja", id, "historialmodicaja").aTexto(), historial);
        if (!caso.guardado) d.cancelar->click();
    }
}

TEST_P(PagoCaja, EdicionSinCuentaYCobradorInexistente) {
    const int id = pagado(0, {{"usuariocobra", 4242}, {"modicaja", Valor()}});
    auto& d = abrir();
    d.imprireci->setChecked(false);
    d.opcimodo[1]->setChecked(true);
    d.aceptar->click();
    EXPECT_EQ(columna("Caja", id, "modicaja").aEntero(), 0);
    EXPECT_TRUE(columna("Caja", id, "historialmodicaja").aTexto().isEmpty());
    auto& otra = abrir();
    otra.imprireci->setChecked(false);
    core::conexion.ejecutar(QStringLiteral("UPDATE [Caja] SET usuariocobra = 4242"));
    otra.aceptar->click();
    EXPECT_EQ(columna("Caja", id, "historialmodicaja").aTexto().left(23),
              QStringLiteral("(Médico Sin Identifi | "));
}

TEST_P(PagoCaja, ConceptoDelRecibo) {
    struct Caso {
        QString codigo;
        QString concepto;
        QString recibo;
    };
    const Caso casos[] = {{QStringLiteral(" 42 "), QStringLiteral(" Sesión "), QStringLiteral("(42) Sesión")},
                          {QStringLiteral(" "), QStringLiteral("Sesión"), QStringLiteral("Sesión")},
                          {{}, QStringLiteral("  "), QStringLiteral("Consulta")}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.recibo.toStdString());
        auto& d = abrir();
        d.opcimodo[1]->setChecked(true);
        d.importe->setText(QStringLiteral("100"));
        d.importe2->setText(QStringLiteral("20,5"));
        d.opcimodo2[2]->setChecked(true);
        d.idcoberturacaja->asignarIndice(0);
        d.codigopago->setText(caso.codigo);
        d.detallepago->setText(caso.concepto);
        d.aceptar->click();
        EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
        EXPECT_EQ(imprimir("nrohc").aEntero(), 9);
        EXPECT_EQ(imprimir("imprihc").aTexto(), caso.recibo);
        EXPECT_EQ(imprimir("imprihc2").aTexto(), QStringLiteral("120,50"));
        EXPECT_TRUE(impreso());
        EXPECT_EQ(caja(), nullptr);
    }
}

TEST_P(PagoCaja, UnFalloTrasEscribirLaCajaNoDejaNada) {
    auto& d = abrir();
    d.imprireci->setChecked(false);
    d.opcimodo[1]->setChecked(true);
    d.importe->setText(QStringLiteral("80"));
    core::conexion.ejecutar(QStringLiteral("ALTER TABLE [Agenda Turnos] DROP COLUMN idcaja"));
    d.aceptar->click();
    ASSERT_EQ(platform::dialogos::mostrados().size(), 1U);
    EXPECT_EQ(platform::dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(cantidad("Caja"), 0);
    EXPECT_NE(caja(), nullptr);
}

TEST_P(PagoCaja, EliminarConVentanaDeFechas) {
    struct Caso {
        int aplicaracaja;
        int dias;
        const char* respuesta;
        bool borrado;
    };
    const QString anteriores =
        kAtencion + QStringLiteral("No puede eliminar pagos anteriores de Caja. Consulte con el "
                                   "Administrador del sistema para definir sus permisos de "
                                   "accesos.");
    const QString pregunta = kAtencion + QStringLiteral("¿Seguro que desea eliminar este pago de la Caja?");
    const Caso casos[] = {{1, 0, "Si", true}, {2, 7, "Si", true}, {0, 400, "Si", true}, {2, 7, "No", false}};
    fila("Agenda Turnos", turno_,
         {{"llegado", -1}, {"altapaciweb", 1}, {"usuarioasigtur", QStringLiteral("<Turno On Line>")}});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.aplicaracaja) + " " + std::to_string(caso.dias) + caso.respuesta);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
        const int id = pagado(caso.dias, {{"modopago", 5}});
        usuario({{"aplicaracaja", 0}});
        auto& d = abrir();
        agenda::agendas& v = core::ventana<agenda::agendas>();
        EXPECT_EQ(v.lista->fondoCelda(1, 4), colores::kMarcaPago);
        usuario({{"aplicaracaja", caso.aplicaracaja}});
        platform::dialogos::usarGuion({QString::fromLatin1(caso.respuesta)});
        d.eliminar->click();
        EXPECT_EQ(textos(), QStringList{pregunta});
        EXPECT_EQ(columna("Caja", id, "id").esNulo(), caso.borrado);
        EXPECT_EQ(columna("Agenda Turnos", turno_, "idcaja").aEntero(), id);
        EXPECT_EQ(caja() == nullptr, caso.borrado);
        if (!caso.borrado) {
            EXPECT_FALSE(v.lista->texto(1, 4).isEmpty());
            d.cancelar->click();
            continue;
        }
        EXPECT_TRUE(v.lista->texto(1, 4).isEmpty());
        EXPECT_EQ(v.lista->fondoCelda(1, 4), colores::kLlegado);
        EXPECT_EQ(v.lista->fondoCelda(1, 1), colores::kLlegado);
    }
    // Past the window the row stays; the window is applied afresh at the click.
    for (const auto& [ventana, dias] : {std::pair{1, 1}, std::pair{2, 8}}) {
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Caja]"));
        usuario({{"aplicaracaja", 0}});
        const int id = pagado(dias);
        auto& d = abrir();
        usuario({{"aplicaracaja", ventana}});
        d.eliminar->click();
        EXPECT_EQ(textos(), QStringList{anteriores});
        EXPECT_FALSE(columna("Caja", id, "id").esNulo());
        d.cancelar->click();
    }
}

TEST_P(PagoCaja, DesdeTodasLasAgendasNoTocaLaGrilla) {
    pagado(0, {{"modopago", 5}});
    auto& todas = core::ventana<agenda::agendastodas>();
    agenda::agendas& v = enFila();
    const QString antes = v.lista->texto(1, 4);
    agenda::AperturaPagoCaja a;
    a.tag = QStringLiteral("2");
    a.nrohc = 9;
    a.profesional = doctor_;
    a.idTurno = turno_;
    a.derechos.agregar = a.derechos.modificar = true;
    core::refrescaragenda = 0;
    ASSERT_TRUE(agenda::agendapagocaja::abrir(a, true));
    EXPECT_FALSE(todas.isEnabled());
    EXPECT_TRUE(v.isEnabled());
    caja()->imprireci->setChecked(false);
    caja()->aceptar->click();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(u'\n').toStdString();
    EXPECT_EQ(v.lista->texto(1, 4), antes);
    EXPECT_TRUE(todas.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 0);
    todas.setEnabled(false);
    ASSERT_TRUE(agenda::agendapagocaja::abrir(a, true));
    platform::dialogos::usarGuion({QStringLiteral("Si")});
    caja()->eliminar->click();
    EXPECT_EQ(cantidad("Caja"), 0);
    EXPECT_EQ(v.lista->texto(1, 4), antes);
    EXPECT_TRUE(todas.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, PagoCaja, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
