#pragma once

// The day view on one booked appointment, a secretary as the active user with every right, and the
// receipt printer stood in by a file.

#include "agenda/agendapagocaja.h"
#include "agenda/agendapagoorden.h"
#include "agenda/agendastodas.h"
#include "agenda/entorno_agenda.h"
#include "core/ajustes.h"
#include "core/usuarios_consultas.h"
#include "core/visores.h"
#include "platform/informes/informe.h"
#include "shell/sistema.h"
#include "support/impresion_qt.h"

#include <QKeyEvent>
#include <QTimer>

namespace prueba {

class EntornoPagos : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        platform::informes::Informe::fijarCarpetaPredeterminada(qEnvironmentVariable("ORBELIA_PROGRAMA") +
                                                                QStringLiteral("/informes"));
        platform::informes::usarImpresorasDePrueba({QStringLiteral("Ticket-80")}, impresos_.path());
        core::escribirsetup([](core::RegistroSetup& r) {
            r.hojarecibo = 1;
            r.nombreimpresoraticket = QStringLiteral("Ticket-80");
            r.idsucursalactiva = 1;
        });
        doctor_ = medico(QStringLiteral("Ana Ruiz"), {{"fijohonor", 200}, {"porcenhonor", 30}});
        usuario_ = medico(QStringLiteral("Dora Vidal"), {{"tipo", 1},
                                                         {"accesomodificarturno", -1},
                                                         {"accesoagregarcaja", -1},
                                                         {"accesomodificarcaja", -1},
                                                         {"accesopagosagregar", -1},
                                                         {"aplicaracaja", 0},
                                                         {"administrador", 0}});
        usuarioActivo(usuario_);
        plantillaLunes(doctor_);
        paciente(9, QStringLiteral("Paz"), QStringLiteral("Eva"), {{"DNI", QStringLiteral("30.111.222")}});
        turno_ = turno(doctor_, en(kLunes, "09:00"), 9);
        auto& principal = core::ventana<shell::sistema>();
        principal.tiempo->stop();
        principal.timerbackup->stop();
    }
    void TearDown() override {
        core::descargarVentanas<agenda::agendapagocaja, agenda::agendapagoorden, agenda::agendastodas>();
        core::descargarvisores();
        EntornoAgenda::TearDown();
        if (core::Ventana* v = core::ventanas().buscar(QStringLiteral("sistema"))) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::informes::usarImpresorasDePrueba({}, {});
        platform::informes::Informe::fijarCarpetaPredeterminada({});
    }

    static void config(const char* columna, const Valor& valor) {
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Config] SET %1 = ?").arg(QString::fromLatin1(columna)), {valor});
    }
    void usuario(const Campos& campos) const { fila("Lista Doctores", usuario_, campos); }
    static void fila(const char* tabla, int id, const Campos& campos) {
        for (const auto& [nombre, valor] : campos)
            core::conexion.ejecutar(QStringLiteral("UPDATE [%1] SET %2 = ? WHERE id = ?").arg(tabla, nombre),
                                    {valor, id});
    }
    static Valor columna(const char* tabla, int id, const char* nombre) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [%1] WHERE id = ?").arg(tabla), {id});
        return rs.fin() ? Valor() : rs.valor(nombre);
    }
    static int cantidad(const char* tabla) {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT count(*) AS n FROM [%1]").arg(tabla));
        return static_cast<int>(rs.valor("n").aEntero());
    }
    // A cash row of the appointment dated `dias` before today at 10:15, linked to it.
    int pagado(int dias, Campos campos = {}) {
        campos.emplace("fecha", QDateTime(QDate::currentDate().addDays(-dias), QTime(10, 15)));
        campos.emplace("importe", 100.0);
        campos.emplace("modopago", 0);
        campos.emplace("deagendaturno", 1);
        const int id = agregar("Caja", campos);
        fila("Agenda Turnos", turno_, {{"idcaja", id}});
        return id;
    }
    static QStringList textos() {
        QStringList t;
        for (const auto& m : platform::dialogos::mostrados())
            t << m.titulo + u'|' + m.texto;
        return t;
    }
    agenda::agendas& enFila() {
        agenda::agendas& v = mostrar(doctor_, kLunes);
        v.lista->asignarFila(1);
        v.lista->asignarFilaSel(1);
        platform::dialogos::usarGuion();
        return v;
    }
    static agenda::agendapagocaja* caja() { return core::cargada<agenda::agendapagocaja>(); }
    // Types one character into a control, as the keyboard would.
    static void teclear(QWidget& control, QChar c) {
        QKeyEvent presion(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&control, &presion);
    }
    static void enter(QWidget& control) {
        QKeyEvent presion(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(&control, &presion);
    }
    Valor imprimir(const char* columna) const {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Imprimir]"));
        rs.moverUltimo();
        return rs.valor(columna);
    }
    bool impreso() const { return QFile::exists(impresos_.filePath(QStringLiteral("Ticket-80.pdf"))); }

    int doctor_ = 0;
    int usuario_ = 0;
    int turno_ = 0;
    QTemporaryDir impresos_;
};

inline const QString kAtencion = QStringLiteral("Atención...|");

} // namespace prueba
