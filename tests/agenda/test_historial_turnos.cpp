#include "agenda/entorno_agenda.h"
#include "agenda/resulbusque2.h"
#include "catalogs/abmitempaci.h"
#include "core/impresion.h"
#include "patients/pacientes.h"
#include "patients/pacientesredu.h"
#include "platform/informes/informe.h"
#include "support/pdf_prueba.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

using namespace prueba;
namespace dialogos = platform::dialogos;

// The history of patient 9, whatever window opened it.
class historialDePrueba : public agenda::resulbusque2 {
protected:
    std::int32_t paciente() const override { return 9; }
};

class HistorialTurnos : public EntornoAgenda {
protected:
    void SetUp() override {
        EntornoAgenda::SetUp();
        core::fabricarComo<agenda::resulbusque2, historialDePrueba>();
        doctor_ = medico(QStringLiteral("Ana Ruiz"));
        usuario_ = medico(QStringLiteral("Dora Vidal"),
                          {{"tipo", 1}, {"accesoeliminarturnos", -1}, {"accesomodificarturno", -1}});
        usuarioActivo(usuario_);
        paciente(9, QStringLiteral("Paz"), QStringLiteral("Eva"));
    }
    void TearDown() override {
        core::descargarVentanas<agenda::resulbusque2, catalogs::abmitempaci>();
        platform::informes::Informe::fijarCarpetaPredeterminada({});
        core::registrarVentana(QString::fromUtf8(agenda::resulbusque2::nombreVentana),
                               [] { return new agenda::resulbusque2; });
        EntornoAgenda::TearDown();
    }

    static agenda::resulbusque2& historial(const QString& desde = {}, const QString& hasta = {}) {
        auto& h = core::ventana<agenda::resulbusque2>();
        h.desde->setText(desde);
        h.hasta->setText(hasta);
        h.listar();
        return h;
    }
    static QStringList lineas(const agenda::resulbusque& h) {
        QStringList l;
        for (int i = 0; i < h.lista->cantidad(); ++i)
            l << h.lista->texto(i);
        return l;
    }
    static QStringList textos() {
        QStringList t;
        for (const auto& m : dialogos::mostrados())
            t << m.titulo + u'|' + m.texto;
        return t;
    }
    static long long cuenta(const QString& sql) {
        return platform::db::Registros(core::conexion, sql).valorEn(0).aEntero();
    }

    int doctor_ = 0;
    int usuario_ = 0;
};

TEST_P(HistorialTurnos, ElPeriodoIncluyeAmbosDiasEnteros) {
    const int viejo = turno(doctor_, QDateTime(QDate(1901, 1, 1), QTime(8, 0)), 9);
    const int ultimo = turno(doctor_, en(kLunes, "23:59"), 9);
    const int siguiente = turno(doctor_, en(kLunes.addDays(1), "00:00"), 9);
    turno(doctor_, en(kLunes, "10:00"), 8);
    struct Caso {
        const char* nombre;
        QString desde, hasta;
        std::vector<int> ids;
    };
    const Caso casos[] = {
        {"sin fechas", {}, {}, {viejo, ultimo, siguiente}},
        {"hasta el lunes", {}, QStringLiteral("02/03/2026"), {viejo, ultimo}},
        {"desde el lunes", QStringLiteral("02/03/2026"), {}, {ultimo, siguiente}},
        {"un día vacío", QStringLiteral("01/03/2026"), QStringLiteral("01/03/2026"), {0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto& h = historial(c.desde, c.hasta);
        std::vector<int> ids;
        for (int i = 0; i < h.lista->cantidad(); ++i)
            ids.push_back(h.lista->datoItem(i));
        EXPECT_EQ(ids, c.ids);
    }
    EXPECT_EQ(lineas(historial(QStringLiteral("01/03/2026"), QStringLiteral("01/03/2026"))),
              QStringList{QStringLiteral("No se encontraron turnos.")});
}

TEST_P(HistorialTurnos, LosFiltrosDeLlegadaYAtencion) {
    const int nulo = turno(doctor_, en(kLunes, "09:00"), 9);
    // The embedded file refuses a null flag; the server keeps the ones older rows have.
    if (!esJet())
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Agenda Turnos] SET llegado = NULL, Atendido = NULL WHERE id = ?"),
            {nulo});
    const int llego = turno(doctor_, en(kLunes, "09:20"), 9, {{"llegado", -1}});
    const int atendido = turno(doctor_, en(kLunes, "09:40"), 9, {{"llegado", -1}, {"Atendido", -1}});
    struct Caso {
        const char* nombre;
        QRadioButton* agenda::resulbusque::*llegada;
        QRadioButton* agenda::resulbusque::*atencion;
        std::vector<int> ids;
    };
    using R = agenda::resulbusque;
    const Caso casos[] = {
        {"No y No", &R::nollego, &R::noatendidos, {nulo}},
        {"Si y No", &R::llego, &R::noatendidos, {llego}},
        {"Todos y Si", &R::todosllego, &R::atendidos, {atendido}},
        {"Todos y Todos", &R::todosllego, &R::todosa, {nulo, llego, atendido}},
    };
    auto& h = historial();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        (h.*c.llegada)->click();
        (h.*c.atencion)->click();
        std::vector<int> ids;
        for (int i = 0; i < h.lista->cantidad(); ++i)
            ids.push_back(h.lista->datoItem(i));
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_P(HistorialTurnos, LasLineasTienenAnchoFijo) {
    const int sinMedico = 9999;
    const int largo = medico(QStringLiteral("Bartolomé de las Casas y Mendoza"));
    agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral(" Control anual ")}, {"prioridad", 0}});
    const auto motivo = cuenta(QStringLiteral("SELECT max(id) FROM [Lista Motivos Consulta]"));
    turno(
        doctor_, en(kLunes, "09:00"), 9,
        {{"usuarioasigtur", QStringLiteral("<Turno On Line>")}, {"llegado", -1}, {"motivo", Valor(motivo)}});
    turno(largo, en(kLunes.addDays(5), "10:30"), 9,
          {{"usuarioasigtur", QStringLiteral("Recepción de la tarde")}});
    turno(sinMedico, en(kLunes.addDays(2), "11:00"), 9, {{"llegado", -1}, {"Atendido", -1}});
    auto& h = historial();
    h.todosllego->click();
    h.todosa->click();
    EXPECT_EQ(lineas(h),
              (QStringList{
                  QStringLiteral("LUNES     02/03/2026 a las 09:00 con ") +
                      QStringLiteral("ANA RUIZ").leftJustified(25) +
                      QStringLiteral(" por <Turno On Line> (Asistió) (No Atendido) (Control anual)"),
                  QStringLiteral("MIÉRCOLES 04/03/2026 a las 11:00  (Asistió) (Atendido) "),
                  QStringLiteral("SÁBADO    07/03/2026 a las 10:30 con BARTOLOMÉ DE LAS CASAS Y  por "
                                 "Recepción de la (No Asistió) "),
              }));
}

TEST_P(HistorialTurnos, EliminarGuardaLosPagadosYAnotaLosBorrados) {
    const int caja = agregar("Caja", {{"Fecha", Valor(en(kLunes, "09:00"))}});
    const int a = turno(doctor_, en(kLunes, "09:00"), 9);
    const int pagado = turno(doctor_, en(kLunes, "09:20"), 9, {{"idcaja", caja}});
    const int vencido = turno(doctor_, en(kLunes, "09:40"), 9, {{"idcaja", caja + 100}});
    const int sinMarcar = turno(doctor_, en(kLunes, "10:00"), 9);
    auto& h = historial();
    const QString lineaPagada = h.lista->texto(1);
    for (int i : {0, 1, 2})
        h.lista->asignarSeleccionado(i, true);
    dialogos::usarGuion({QStringLiteral("Si")});
    h.eliminar->click();
    EXPECT_EQ(
        textos(),
        (QStringList{QStringLiteral("Atención...|¿Seguro que desea Eliminar el/los turno/s seleccionado/s?"),
                     QStringLiteral("Atención...|El/los siguiente/s turno/s no se eliminaron ya que tienen "
                                    "asignados un Pago en Caja. Elimine el Pago antes de eliminar el "
                                    "turno.\r\n\r\n") +
                         lineaPagada.left(32) + QStringLiteral("\r\n")}));
    EXPECT_EQ(lineaPagada.left(32), QStringLiteral("LUNES     02/03/2026 a las 09:20"));
    EXPECT_EQ(
        cuenta(
            QStringLiteral("SELECT count(*) FROM [Agenda Turnos] WHERE id IN (%1, %2)").arg(a).arg(vencido)),
        0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM [Agenda Turnos] WHERE id IN (%1, %2)")
                         .arg(pagado)
                         .arg(sinMarcar)),
              2);
    platform::db::Registros log(core::conexion, QStringLiteral("SELECT * FROM [Historial]"));
    ASSERT_EQ(log.cantidad(), 1);
    EXPECT_EQ(
        log.valor("accion").aTexto(),
        QStringLiteral("Eliminación de turnos. (FECHA/HORA: 02/03/2026 09:00 - Nº ID: 9 AGENDA: Ana Ruiz, "
                       "02/03/2026 09:40 - Nº ID: 9 AGENDA: Ana Ruiz, )"));
    EXPECT_EQ(h.lista->cantidad(), 2);
}

// The setting that forbids changing attended appointments guards this deletion as the day view's.
TEST_P(HistorialTurnos, EliminarRespetaElBloqueoDeAtendidos) {
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET noborraratendidos = 1"));
    const int libre = turno(doctor_, en(kLunes, "09:00"), 9);
    const int atendido = turno(doctor_, en(kLunes, "09:20"), 9, {{"Atendido", -1}});
    const int atendidoUno = turno(doctor_, en(kLunes, "09:40"), 9, {{"Atendido", 1}});
    auto& h = historial();
    h.todosllego->click();
    h.todosa->click();
    h.selectodo->click();
    dialogos::usarGuion({QStringLiteral("Si")});
    h.eliminar->click();
    const auto negado = [](const char* hora) {
        return QStringLiteral("Atención...|") +
               agenda::acciones::textoAtendidoNoSeElimina(QStringLiteral("02/03/2026 ") +
                                                          QString::fromLatin1(hora));
    };
    EXPECT_EQ(
        textos(),
        (QStringList{QStringLiteral("Atención...|¿Seguro que desea Eliminar el/los turno/s seleccionado/s?"),
                     negado("09:20"), negado("09:40")}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM [Agenda Turnos] WHERE id = %1").arg(libre)), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM [Agenda Turnos] WHERE id IN (%1, %2)")
                         .arg(atendido)
                         .arg(atendidoUno)),
              2);
}

TEST_P(HistorialTurnos, UnaAuditoriaLargaSeCortaEn250) {
    for (int i = 0; i < 8; ++i)
        turno(doctor_, en(kLunes, "09:00").addSecs(1200 * i), 9);
    auto& h = historial();
    h.selectodo->click();
    dialogos::usarGuion({QStringLiteral("Si")});
    h.eliminar->click();
    platform::db::Registros log(core::conexion, QStringLiteral("SELECT * FROM [Historial]"));
    ASSERT_EQ(log.cantidad(), 1);
    const QString accion = log.valor("accion").aTexto();
    EXPECT_EQ(accion.size(), 250);
    EXPECT_FALSE(accion.endsWith(u')'));
    EXPECT_EQ(lineas(h), QStringList{QStringLiteral("No se encontraron turnos.")});
}

TEST_P(HistorialTurnos, LasNegativasDeEliminar) {
    const int ayer = turno(doctor_, QDateTime(QDate::currentDate().addDays(-1), QTime(9, 0)), 9);
    turno(doctor_, QDateTime(QDate::currentDate(), QTime(23, 0)), 9);
    auto& h = historial();
    const QString atencion = QStringLiteral("Atención...|");
    // Nothing ticked.
    h.eliminar->click();
    EXPECT_EQ(textos(), QStringList{atencion + QStringLiteral("No hay turnos seleccionados para eliminar.")});
    // A user bound to today onwards: refused before the question.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET aplicaraturnos = 1 WHERE id = ?"),
                            {usuario_});
    h.lista->asignarIndice(1);
    h.selectodo->click();
    EXPECT_EQ(h.lista->indice(), 1);
    dialogos::usarGuion();
    h.eliminar->click();
    EXPECT_EQ(textos(), QStringList{atencion + agenda::acciones::kSinPermiso});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM [Agenda Turnos] WHERE id = %1").arg(ayer)), 1);
    // Without the right.
    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Lista Doctores] SET accesoeliminarturnos = 0 WHERE id = ?"), {usuario_});
    dialogos::usarGuion();
    h.eliminar->click();
    EXPECT_EQ(textos(), QStringList{atencion + agenda::acciones::kSinPermiso});
    // The line that says nothing was found, ticked, is nothing.
    auto& vacio = historial(QStringLiteral("01/01/2001"), QStringLiteral("01/01/2001"));
    vacio.selectodo->click();
    dialogos::usarGuion();
    vacio.modifvariosmoticonsul->click();
    EXPECT_EQ(textos(),
              QStringList{atencion + QStringLiteral("No hay turnos seleccionados para modificar el motivo "
                                                    "de consulta.")});
}

TEST_P(HistorialTurnos, FechasMalEscritasNoListan) {
    turno(doctor_, en(kLunes, "09:00"), 9);
    auto& h = historial();
    ASSERT_EQ(h.lista->cantidad(), 1);
    h.desde->setText(QStringLiteral("31/02/2026"));
    h.botonbuscar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(
        QStringLiteral("ERROR en la Fecha Inicial del filtro.\r\n")));
    EXPECT_EQ(h.lista->cantidad(), 1);
    // The boxes take digits and "/" only.
    h.hasta->clear();
    h.hasta->setFocus();
    for (const QString& tecla : {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("/")}) {
        QKeyEvent evento(QEvent::KeyPress, 0, Qt::NoModifier, tecla);
        QApplication::sendEvent(h.hasta, &evento);
    }
    EXPECT_EQ(h.hasta->text(), QStringLiteral("1/"));
}

TEST_P(HistorialTurnos, ElCambioDeMotivoUsaLaSextaLista) {
    turno(doctor_, en(kLunes, "09:00"), 9);
    auto& h = historial();
    h.lista->asignarSeleccionado(0, true);
    core::motivoscambiados2 = 1;
    h.modifvariosmoticonsul->click();
    auto* lista =
        dynamic_cast<catalogs::abmitempaci*>(core::ventanas().buscar(QStringLiteral("abmitempaci6")));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->formuprimario, QStringLiteral("resulbusque2"));
    EXPECT_EQ(lista->abmformu, QStringLiteral("22"));
    EXPECT_EQ(core::motivoscambiados2, 0);
    EXPECT_FALSE(h.isEnabled());
    // Closed without a change: the ticks stay.
    lista->descargar();
    EXPECT_TRUE(h.isEnabled());
    EXPECT_TRUE(h.lista->seleccionado(0));
}

TEST_P(HistorialTurnos, ElImpresoMuestraElNombreComoSeEscribio) {
    auto& h = historial(QStringLiteral("01/01/2001"), QStringLiteral("01/01/2001"));
    platform::informes::Informe::fijarCarpetaPredeterminada(qEnvironmentVariable("ORBELIA_PROGRAMA") +
                                                            QStringLiteral("/informes"));
    h.nompaci->setText(QStringLiteral("Paz <Eva> & Cía"));
    h.imprimir->click();
    ASSERT_TRUE(core::reporteactual);
    const QString archivo = ruta(QStringLiteral("historial.pdf"));
    core::reporteactual->exportarPdf(archivo);
    const QString texto = textoPdf(archivo);
    EXPECT_TRUE(texto.contains(QStringLiteral("TURNOS DE Paz <Eva> & Cía"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("No se encontraron turnos."))) << texto.toStdString();

    core::conexion.ejecutar(
        QStringLiteral("UPDATE [Lista Doctores] SET NomDoc = 'Ana <b>Ruiz</b> & Co' WHERE id = ?"),
        {doctor_});
    turno(doctor_, en(kLunes, "09:00"), 9);
    historial().imprimir->click();
    core::reporteactual->exportarPdf(archivo);
    EXPECT_TRUE(textoPdf(archivo).contains(QStringLiteral("ANA <B>RUIZ</B> & CO")))
        << textoPdf(archivo).toStdString();
}

TEST_P(HistorialTurnos, LaSegundaVentanaListaElPacienteDeSuAbridor) {
    core::registrarVentana(QString::fromUtf8(agenda::resulbusque2::nombreVentana),
                           [] { return new agenda::resulbusque2; });
    const int id = turno(doctor_, en(kLunes, "09:00"), 9);
    core::ventana<patients::pacientes>().HC->setText(QStringLiteral("9"));
    core::ventana<patients::pacientesredu>().HC->setText(QStringLiteral(" 9 "));
    for (const auto& [tag, listado] : {std::pair{"1", id}, std::pair{"2", id}, std::pair{"3", 0}}) {
        SCOPED_TRACE(tag);
        auto& h = core::ventana<agenda::resulbusque2>();
        h.Tag = QString::fromLatin1(tag);
        h.listar();
        ASSERT_EQ(h.lista->cantidad(), 1);
        EXPECT_EQ(h.lista->datoItem(0), listado);
    }
    core::descargarVentanas<patients::pacientes, patients::pacientesredu>();
}

TEST_P(HistorialTurnos, EscCierraYDevuelveLaVentanaAbridora) {
    auto& h = historial();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(h.lista, &esc);
    EXPECT_EQ(core::cargada<agenda::resulbusque2>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, HistorialTurnos, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
