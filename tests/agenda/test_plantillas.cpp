#include "entorno_plantillas.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <functional>

namespace {

namespace dialogos = platform::dialogos;
using agenda::agendahorarios;
using platform::db::Registros;
using platform::db::Valor;
using prueba::EntornoPlantillas;

class Plantillas : public EntornoPlantillas {
protected:
    static QString fecha(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

    // "Agregar", the two dates typed, then whatever `llenar` sets, then "Guardar".
    static void agregarDesdeEditor(agendahorarios& v, const QDate& desde, const QDate& hasta,
                                   const std::function<void(agendahorarios&)>& llenar = {}) {
        v.agregar->click();
        v.fechadesde->setText(fecha(desde));
        v.fechahasta->setText(fecha(hasta));
        if (llenar) llenar(v);
        v.guardar->click();
    }

    static int ultimaPlantilla() {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT MAX(id) AS ultimo FROM [Agenda Turnos Horarios]"));
        return static_cast<int>(rs.valor("ultimo").aEntero());
    }

    // The template the day grid takes for a date: the newest one valid on it, read as its reader does.
    static int gobernante(int medico, const QDate& dia) {
        Registros rs(
            core::conexion,
            QStringLiteral("SELECT id FROM [Agenda Turnos Horarios] WHERE iddoctor = ? AND fechadesde <= ? "
                           "AND fechahasta >= ? ORDER BY id DESC"),
            {medico, dia, dia});
        return rs.fin() ? 0 : static_cast<int>(rs.valor("id").aEntero());
    }

    static int filaDe(const agendahorarios& v, int id) {
        for (int f = 1; f < v.lista->filas(); ++f)
            if (v.lista->datoFila(f) == id) return f;
        return 0;
    }
};

// ---- Opening and closing ------------------------------------------------------------------------

TEST_P(Plantillas, DesdeUsuariosSeRehusaMientrasSeAgregaYAbreParaUnUsuarioGuardado) {
    users::medicos::modousuario = 1;
    EXPECT_EQ(abrirDesdeUsuarios(medico()), nullptr);
    EXPECT_EQ(mostrados(),
              QStringList({"Aviso...|Primero debe guardar por primera vez al usuario que está dando "
                           "de alta y luego proceder a configurar los horarios y días de atención."}));
    EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);

    users::medicos::modousuario = 2;
    agregarPlantilla(medico(), QDate(2025, 1, 1), QDate(2025, 12, 31));
    agregarFila(QStringLiteral("Agenda Turnos No Se Atiende"),
                {{"dia", 1}, {"mes", 5}, {"iddoctor", medico()}});
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->lista->filas(), 2);
    EXPECT_EQ(v->feriados->cantidad(), 1);
    EXPECT_FALSE(v->nombremedi->isVisibleTo(v));
    auto& usuarios = core::ventana<users::medicos>();
    EXPECT_FALSE(usuarios.isEnabled());
    v->descargar();
    EXPECT_TRUE(usuarios.isEnabled());
}

TEST_P(Plantillas, DesdeLaAgendaLasComprobacionesEnOrden) {
    struct Caso {
        const char* nombre;
        int dato;    // the chosen professional's item data
        int usuario; // the active user: 0 missing, 1 without the right, 2 allowed
        QString mensaje;
    };
    const int sinDerecho = agregarUsuario(QStringLiteral("Sin derecho"), 1, {{"accesoplantillaturnos", 0}});
    const int conDerecho = agregarUsuario(QStringLiteral("Con derecho"), 1, {{"accesoplantillaturnos", 1}});
    const std::vector<Caso> casos{
        {"placeholder", -1, 2, "Aviso.|No se encontraron médicos."},
        {"missing user", 0, 0, "Atención...|Defina un Usuario Activo válido desde la ventana Configuración."},
        {"no right", 0, 1,
         "Atención...|No tiene permiso para ejecutar esta acción. Consulte con el Administrador del sistema "
         "para "
         "definir sus permisos de accesos."},
        {"allowed", 0, 2, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos::usarGuion();
        const int usuario = caso.usuario == 0 ? 99999 : caso.usuario == 1 ? sinDerecho : conDerecho;
        core::escribirsetup([usuario](core::RegistroSetup& r) { r.idusuarioactivo = usuario; });
        core::refrescaragenda = 1;
        core::plantillamodificada = 1;
        agenda::agendahorarios2* v = abrirDesdeAgenda(caso.dato == 0 ? medico() : caso.dato);
        auto& dia = dynamic_cast<prueba::agendasDePrueba&>(core::ventana<agenda::agendas>());
        if (!caso.mensaje.isEmpty()) {
            EXPECT_EQ(v, nullptr);
            EXPECT_EQ(mostrados(), QStringList({caso.mensaje}));
            EXPECT_EQ(dialogos::mostrados().front().icono,
                      caso.dato == -1 ? dialogos::Icono::Exclamacion : dialogos::Icono::Critico);
            EXPECT_TRUE(dia.isEnabled());
            EXPECT_EQ(core::refrescaragenda, 1);
            continue;
        }
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(mostrados().isEmpty());
        EXPECT_TRUE(v->isVisible());
        EXPECT_FALSE(dia.isEnabled());
        EXPECT_EQ(core::refrescaragenda, 0);
        EXPECT_EQ(core::plantillamodificada, 0);
        EXPECT_EQ(v->nombremedi->text(), " Dra. Primera");
        EXPECT_EQ(v->nombresucur->text(), " Sucursal 1");
        EXPECT_TRUE(v->nombremedi->isVisibleTo(v));
        v->descargar();
        EXPECT_TRUE(dia.isEnabled());
        EXPECT_EQ(core::refrescaragenda, 1);
    }
}

TEST_P(Plantillas, AlCerrarLaAgendaSeReconstruyeSoloTrasUnCambioYSiEstaVisible) {
    struct Caso {
        const char* nombre;
        std::function<void(agenda::agendahorarios2&)> accion;
        bool agendaVisible;
        QStringList llamadas;
    };
    const QStringList reconstruye{"turnosdisponiblesmes", "listarturnos"};
    const std::vector<Caso> casos{
        {"nothing", [](agenda::agendahorarios2&) {}, true, {}},
        {"editor cancelled",
         [](agenda::agendahorarios2& v) {
             v.agregar->click();
             v.cancelar->click();
         },
         true,
         {}},
        {"template saved",
         [](agenda::agendahorarios2& v) { agregarDesdeEditor(v, QDate(2026, 1, 1), QDate(2026, 1, 31)); },
         true, reconstruye},
        {"template deleted",
         [](agenda::agendahorarios2& v) {
             dialogos::usarGuion({"Si"});
             v.eliminar->click();
         },
         true, reconstruye},
        {"day added",
         [](agenda::agendahorarios2& v) {
             v.nuevoferiado->click();
             auto& d = core::ventana<agenda::agendasnolabo2>();
             d.dia->asignarIndice(3);
             d.aceptar->click();
         },
         true, reconstruye},
        {"day deleted",
         [](agenda::agendahorarios2& v) {
             dialogos::usarGuion({"Si"});
             v.eliminarferiado->click();
         },
         true, reconstruye},
        {"saved, day view hidden",
         [](agenda::agendahorarios2& v) { agregarDesdeEditor(v, QDate(2026, 1, 1), QDate(2026, 1, 31)); },
         false,
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos::usarGuion();
        agregarPlantilla(medico(), QDate(2026, 1, 1), QDate(2026, 12, 31));
        agregarFila(QStringLiteral("Agenda Turnos No Se Atiende"), {{"dia", 9}, {"iddoctor", medico()}});
        agenda::agendahorarios2* v = abrirDesdeAgenda(medico());
        ASSERT_NE(v, nullptr);
        auto& dia = dynamic_cast<prueba::agendasDePrueba&>(core::ventana<agenda::agendas>());
        dia.llamadas.clear();
        caso.accion(*v);
        if (!caso.agendaVisible) dia.ocultar();
        v->descargar();
        EXPECT_EQ(dia.llamadas, caso.llamadas);
        EXPECT_EQ(core::refrescaragenda, 1);
        EXPECT_TRUE(dia.isEnabled());
        core::descargarVentanas<agenda::agendas>();
    }
}

TEST_P(Plantillas, EscapeCierraElEditorYLuegoLaVentana) {
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    v->agregar->click();
    v->fechadesde->setText(QStringLiteral("01/01/2026"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(v->fechadesde, &escape);
    EXPECT_TRUE(v->frame1->isVisibleTo(v));
    EXPECT_FALSE(v->frame2->isVisibleTo(v));
    EXPECT_EQ(v->focusWidget(), v->lista);
    EXPECT_EQ(v->lista->filas(), 1);
    QCoreApplication::sendEvent(v->lista, &escape);
    EXPECT_EQ(core::cargada<agendahorarios>(), nullptr);
    EXPECT_TRUE(core::ventana<users::medicos>().isEnabled());
}

// ---- The list -------------------------------------------------------------------------------------

TEST_P(Plantillas, SinPlantillasSoloElEncabezadoYBotonesDeshabilitados) {
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->lista->filas(), 1);
    EXPECT_EQ(v->lista->texto(0, 1).trimmed(), "Plantillas de Horarios");
    EXPECT_EQ(v->lista->texto(0, 2).trimmed(), "Sobreturnos / turno");
    EXPECT_EQ(v->lista->texto(0, 3).trimmed(), "Sobreturnos / día");
    EXPECT_FALSE(v->modificar->isEnabled());
    EXPECT_FALSE(v->eliminar->isEnabled());
    EXPECT_TRUE(v->agregar->isEnabled());
    EXPECT_TRUE(turnosDelDia(medico(), QDate::currentDate()).isEmpty());
    EXPECT_EQ(core::ventana<agenda::agendas>().dianolaborable(QDate::currentDate(), medico()), -1);
}

TEST_P(Plantillas, ColoresTextosYLimitesDeCadaFila) {
    struct Caso {
        const char* nombre;
        int desde; // days from today
        int hasta;
        Valor porTurno;
        Valor porDia;
        QColor color;
        QString textoTurno;
        QString textoDia;
    };
    const QDate hoy = QDate::currentDate();
    const std::vector<Caso> casos{
        {"ends today", -5, 0, -1, 0, agendahorarios::kVigente, "Ilimitados", "0"},
        {"ended yesterday", -5, -1, 0, -1, agendahorarios::kCaducada, "0", "Ilimitados"},
        {"starts tomorrow", 1, 5, 10, 300, agendahorarios::kFutura, "10", "300"},
        {"start after end", 1, -1, Valor(), Valor(), agendahorarios::kFutura, "", ""},
    };
    std::vector<int> ids;
    for (const Caso& caso : casos)
        ids.push_back(agregarPlantilla(
            medico(), hoy.addDays(caso.desde), hoy.addDays(caso.hasta),
            {{"cantidadsobreturnoshora", caso.porTurno}, {"cantidadsobreturnos", caso.porDia}}));
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->lista->filas(), static_cast<int>(casos.size()) + 1);
    for (int k = 1; k <= static_cast<int>(casos.size()); ++k) {
        const Caso& caso = casos[k - 1];
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(v->lista->texto(k, 0), "");
        EXPECT_EQ(v->lista->texto(k, 1), QStringLiteral("Nº %1 (Del %2 al %3)")
                                             .arg(QString::number(k), fecha(hoy.addDays(caso.desde)),
                                                  fecha(hoy.addDays(caso.hasta))));
        EXPECT_EQ(v->lista->texto(k, 2), caso.textoTurno);
        EXPECT_EQ(v->lista->texto(k, 3), caso.textoDia);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(v->lista->fondoCelda(k, c), caso.color) << c;
    }
    EXPECT_EQ(v->lista->fila(), 1);
    EXPECT_TRUE(v->modificar->isEnabled());
    // The newest template, whose start is after its end, governs neither today nor tomorrow.
    EXPECT_EQ(gobernante(medico(), hoy), ids[0]);
    EXPECT_EQ(gobernante(medico(), hoy.addDays(1)), ids[2]);
}

// ---- Overlap, through the day view ----------------------------------------------------------------

TEST_P(Plantillas, LaPlantillaMasNuevaGobiernaYModificarLaViejaNoLaAdelanta) {
    // Every weekday's morning from `desde` to `hasta`, at the default 15 minutes.
    const auto manana = [](const QString& desde, const QString& hasta) {
        return [desde, hasta](agendahorarios& e) {
            for (int w = 0; w < 7; ++w) {
                e.hora[4 * w]->setText(desde);
                e.hora[4 * w + 1]->setText(hasta);
            }
        };
    };
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    agregarDesdeEditor(*v, QDate(2026, 3, 1), QDate(2026, 3, 31), manana("08:00", "08:30"));
    const int vieja = ultimaPlantilla();
    agregarDesdeEditor(*v, QDate(2026, 3, 15), QDate(2026, 4, 15), manana("10:00", "10:30"));
    const int nueva = ultimaPlantilla();
    const QStringList deLaVieja{"08:00", "08:15"};
    const QStringList deLaNueva{"10:00", "10:15"};
    EXPECT_EQ(turnosDelDia(medico(), QDate(2026, 3, 20)), deLaNueva);
    EXPECT_EQ(turnosDelDia(medico(), QDate(2026, 3, 10)), deLaVieja);
    EXPECT_EQ(turnosDelDia(medico(), QDate(2026, 4, 10)), deLaNueva);

    v->lista->asignarFila(filaDe(*v, nueva));
    v->lista->asignarFilaSel(filaDe(*v, nueva));
    dialogos::usarGuion({"Si"});
    v->eliminar->click();
    EXPECT_EQ(turnosDelDia(medico(), QDate(2026, 3, 20)), deLaVieja);
    EXPECT_TRUE(turnosDelDia(medico(), QDate(2026, 4, 10)).isEmpty());

    dialogos::usarGuion();
    agregarDesdeEditor(*v, QDate(2026, 5, 1), QDate(2026, 5, 31), manana("12:00", "12:15"));
    v->lista->asignarFila(filaDe(*v, vieja));
    v->modificar->click();
    v->fechahasta->setText(QStringLiteral("31/05/2026"));
    v->hora[4 * 5]->setText(QStringLiteral("07:00"));
    v->guardar->click();
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    EXPECT_EQ(plantilla(vieja).valor("fechahasta").aFechaReloj().dia, QDate(2026, 5, 31));
    EXPECT_EQ(turnosDelDia(medico(), QDate(2026, 5, 15)), QStringList({"12:00"})) << "a Friday";
    EXPECT_EQ(turnosDelDia(medico(), QDate(2026, 4, 17)),
              QStringList({"07:00", "07:15", "07:30", "07:45", "08:00", "08:15"}));
    EXPECT_EQ(plantilla(vieja).valor("iddoctor").aEntero(), medico());
}

// ---- The editor -------------------------------------------------------------------------------------

TEST_P(Plantillas, SoloLasFechasGuardanSinHorasConDuracion15YLimitesIlimitados) {
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    agregarDesdeEditor(*v, QDate(2026, 2, 1), QDate(2026, 2, 28));
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    EXPECT_TRUE(v->frame1->isVisibleTo(v));
    Registros rs = plantilla(ultimaPlantilla());
    EXPECT_EQ(rs.valor("iddoctor").aEntero(), medico());
    EXPECT_EQ(rs.valor("fechadesde").aFechaReloj().dia, QDate(2026, 2, 1));
    EXPECT_EQ(rs.valor("fechahasta").aFechaReloj().dia, QDate(2026, 2, 28));
    for (int i = 0; i < 28; ++i)
        EXPECT_TRUE(rs.valor(rs.nombreCampo(4 + i)).esNulo()) << rs.nombreCampo(4 + i).toStdString();
    for (int d = 1; d <= 7; ++d)
        EXPECT_EQ(rs.valor(QStringLiteral("durtur%1").arg(d)).aEntero(), 15) << d;
    EXPECT_EQ(rs.valor("cantidadsobreturnos").aEntero(), -1);
    EXPECT_EQ(rs.valor("cantidadsobreturnoshora").aEntero(), -1);
    EXPECT_EQ(rs.valor("sobreturnoshoraresaltar").aEntero(), 0);
    EXPECT_EQ(rs.valor("solosobreturnoshoraplanilla").aEntero(), 0);
    EXPECT_EQ(rs.valor("diarojoparasobreturnoscompleto").aEntero(), 0);
    EXPECT_EQ(v->lista->texto(1, 1), "Nº 1 (Del 01/02/2026 al 28/02/2026)");
    EXPECT_EQ(gobernante(medico(), QDate(2026, 2, 10)), ultimaPlantilla());
}

// Every box and option written and read back: box i lands at column position 4 + i.
TEST_P(Plantillas, CadaColumnaSeEscribeYSeReleeEnSuPosicion) {
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    const auto textoDeCaja = [](int i) {
        return QStringLiteral("%1:%2").arg(i % 24, 2, 10, QChar(u'0')).arg(i * 2 % 60, 2, 10, QChar(u'0'));
    };
    agregarDesdeEditor(*v, QDate(2026, 6, 1), QDate(2026, 6, 30), [&](agendahorarios& e) {
        for (int i = 0; i < 28; ++i)
            e.hora[i]->setText(textoDeCaja(i));
        for (int d = 0; d < 7; ++d)
            e.duraturnos[d]->asignarIndice(d * 3);
        e.cantidadsobreturnoshoraboton->asignarIndice(5);
        e.cantidadsobreturnos->asignarIndice(301);
        e.sobreturnoshoraresaltarcheck->setChecked(true);
        e.diarojoparasobreturnoscompleto->setChecked(true);
    });
    const int id = ultimaPlantilla();
    Registros rs = plantilla(id);
    const QStringList nombres{"Do", "Lu", "Ma", "Mi", "Ju", "Vi", "Sa"};
    const QStringList partes{"MaDesde", "MaHasta", "TaDesde", "TaHasta"};
    for (int i = 0; i < 28; ++i) {
        const QString columna = nombres[i / 4] + partes[i % 4];
        const Valor valor = rs.valor(columna);
        ASSERT_EQ(valor.tipo(), platform::db::TipoValor::FechaHora) << columna.toStdString();
        EXPECT_EQ(valor.aFechaReloj().dia, QDate(1899, 12, 30)) << columna.toStdString();
        EXPECT_EQ(QTime::fromMSecsSinceStartOfDay(valor.aFechaReloj().ms).toString("HH:mm"), textoDeCaja(i))
            << columna.toStdString();
    }
    const QList<int> duraciones{3, 15, 30, 45, 60, 75, 90};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(rs.valor(QStringLiteral("durtur%1").arg(d + 1)).aEntero(), duraciones[d]) << d;
    EXPECT_EQ(rs.valor("cantidadsobreturnoshora").aEntero(), 4);
    EXPECT_EQ(rs.valor("cantidadsobreturnos").aEntero(), 300);
    EXPECT_EQ(rs.valor("sobreturnoshoraresaltar").aEntero(), core::valorverdadero);
    EXPECT_EQ(rs.valor("solosobreturnoshoraplanilla").aEntero(), 0);
    EXPECT_EQ(rs.valor("diarojoparasobreturnoscompleto").aEntero(), 1);

    v->modificar->click();
    EXPECT_TRUE(v->frame2->isVisibleTo(v));
    EXPECT_EQ(v->focusWidget(), v->fechadesde);
    EXPECT_EQ(v->fechadesde->text(), "01/06/2026");
    EXPECT_EQ(v->fechahasta->text(), "30/06/2026");
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(v->hora[i]->text(), textoDeCaja(i)) << i;
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(v->duraturnos[d]->indice(), d * 3) << d;
    EXPECT_EQ(v->cantidadsobreturnoshoraboton->indice(), 5);
    EXPECT_EQ(v->cantidadsobreturnos->indice(), 301);
    EXPECT_TRUE(v->sobreturnoshoraresaltarcheck->isChecked());
    EXPECT_FALSE(v->solosobreturnoshoraplanillacheck->isChecked());
    EXPECT_TRUE(v->diarojoparasobreturnoscompleto->isChecked());

    // Saved unchanged, the row stays as it was; `iddoctor` is not written on modify.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Agenda Turnos Horarios] SET iddoctor = 0 WHERE id = ?"),
                            {id});
    v->guardar->click();
    Registros otra = plantilla(id);
    ASSERT_EQ(otra.cantidadCampos(), 44);
    for (int c = 2; c < otra.cantidadCampos(); ++c)
        EXPECT_EQ(otra.valor(otra.nombreCampo(c)), rs.valor(rs.nombreCampo(c)))
            << rs.nombreCampo(c).toStdString();
    EXPECT_EQ(otra.valor("iddoctor").aEntero(), 0);
}

TEST_P(Plantillas, UnaHoraSinCeroSeGuardaYSeMuestraConDosCifras) {
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    agregarDesdeEditor(*v, QDate(2026, 1, 1), QDate(2026, 1, 31), [](agendahorarios& e) {
        e.hora[4]->setText(QStringLiteral("8:00"));
        e.hora[5]->setText(QStringLiteral("12:00"));
        e.hora[6]->setText(QStringLiteral("   "));
    });
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    Registros rs = plantilla(ultimaPlantilla());
    EXPECT_EQ(rs.valor("LuMaDesde").aFechaReloj(),
              (platform::db::FechaReloj{QDate(1899, 12, 30), 8 * 3600000}));
    EXPECT_TRUE(rs.valor("LuTaDesde").esNulo());
    v->modificar->click();
    EXPECT_EQ(v->hora[4]->text(), "08:00");
    EXPECT_EQ(v->hora[5]->text(), "12:00");
    EXPECT_EQ(v->hora[6]->text(), "");
}

TEST_P(Plantillas, GuardarRevisaEnOrdenConSusMensajesYSuFoco) {
    struct Caso {
        const char* nombre;
        QString desde;
        QString hasta;
        int caja; // the time box typed, -1 none
        QString hora;
        QStringList mensajes;
        QLineEdit* agendahorarios::*foco;
        int cajaFoco;
    };
    const std::vector<Caso> casos{
        {"no start",
         "  ",
         "",
         -1,
         "",
         {"Aviso...|Debe ingresar la Fecha Inicial."},
         &agendahorarios::fechadesde,
         -1},
        {"bad start",
         "32/01/2026",
         "",
         -1,
         "",
         {"ERROR en la fecha...|ERROR en la Fecha Inicial.\rEl Formato de Fecha debe ser dd/mm/aaaa"},
         &agendahorarios::fechadesde,
         -1},
        {"no end",
         "01/01/2026",
         "",
         -1,
         "",
         {"Aviso...|Debe ingresar la Fecha Final."},
         &agendahorarios::fechahasta,
         -1},
        {"bad end",
         "01/01/2026",
         "31/02/2026",
         -1,
         "",
         {"ERROR en la fecha...|ERROR en la Fecha Final.\rEl Formato de Fecha debe ser dd/mm/aaaa"},
         &agendahorarios::fechahasta,
         -1},
        {"hour only",
         "01/01/2026",
         "31/01/2026",
         9,
         "8",
         {"ERROR en la Hora...|El Formato de Hora debe ser hh:mm"},
         nullptr,
         9},
        {"hour 25",
         "01/01/2026",
         "31/01/2026",
         13,
         "25:00",
         {"ERROR en la Hora...|La HORA debe estar entre 0 y 23."},
         nullptr,
         13},
        {"minutes 75",
         "01/01/2026",
         "31/01/2026",
         27,
         "10:75",
         {"ERROR en la Hora...|Los MINUTOS deben estar entre 1 y 59."},
         nullptr,
         27},
    };
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos::usarGuion();
        v->agregar->click();
        v->fechadesde->setText(caso.desde);
        v->fechahasta->setText(caso.hasta);
        if (caso.caja >= 0) v->hora[caso.caja]->setText(caso.hora);
        v->guardar->click();
        EXPECT_EQ(mostrados(), caso.mensajes);
        EXPECT_TRUE(v->frame2->isVisibleTo(v));
        EXPECT_EQ(v->focusWidget(), caso.foco ? v->*caso.foco : v->hora[caso.cajaFoco]);
        EXPECT_EQ(v->fechadesde->text(), caso.desde);
        v->cancelar->click();
    }
    EXPECT_EQ(ultimaPlantilla(), 0);
}

TEST_P(Plantillas, LasTeclasQueLlegaALasCajas) {
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    v->agregar->click();
    const auto teclear = [](QWidget* caja, const QString& texto) {
        for (const QChar c : texto) {
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(caja, &tecla);
        }
    };
    teclear(v->fechadesde, QStringLiteral("1a/.2-0:"));
    EXPECT_EQ(v->fechadesde->text(), "1/20");
    teclear(v->hora[0], QStringLiteral("8.3:0a/5 "));
    EXPECT_EQ(v->hora[0]->text(), "83:05");
}

TEST_P(Plantillas, ValoresFueraDeLasListasSeMuestranSinEleccionYSeConservanOSeGuardanComo20) {
    struct Caso {
        const char* nombre;
        Valor guardado;
        int indice;    // shown in the list
        Valor escrito; // after saving without a choice
    };
    const std::vector<Caso> porTurno{{"empty", Valor(), -1, Valor()},
                                     {"above the lists", 400, -1, 400},
                                     {"below the list", -2, -1, -2},
                                     {"unlimited", -1, 0, -1},
                                     {"zero", 0, 1, 0}};
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    for (const Caso& caso : porTurno) {
        SCOPED_TRACE(caso.nombre);
        const int id = agregarPlantilla(medico(), QDate(2026, 1, 1), QDate(2026, 1, 31),
                                        {{"cantidadsobreturnoshora", caso.guardado},
                                         {"cantidadsobreturnos", caso.guardado},
                                         {"durtur2", 12},
                                         {"durtur3", Valor()},
                                         {"diarojoparasobreturnoscompleto", 2}});
        v->lishorarios();
        v->lista->asignarFila(filaDe(*v, id));
        v->modificar->click();
        EXPECT_EQ(v->cantidadsobreturnoshoraboton->indice(), caso.indice);
        EXPECT_EQ(v->cantidadsobreturnos->indice(), caso.indice);
        EXPECT_EQ(v->duraturnos[1]->indice(), -1);
        EXPECT_EQ(v->duraturnos[2]->indice(), -1);
        EXPECT_TRUE(v->diarojoparasobreturnoscompleto->isChecked());
        v->guardar->click();
        Registros rs = plantilla(id);
        EXPECT_EQ(rs.valor("cantidadsobreturnoshora").esNulo(), caso.escrito.esNulo());
        EXPECT_EQ(rs.valor("cantidadsobreturnoshora").aEntero(), caso.escrito.aEntero());
        EXPECT_EQ(rs.valor("cantidadsobreturnos").aEntero(), caso.escrito.aEntero());
        EXPECT_EQ(rs.valor("durtur2").aEntero(), 20);
        EXPECT_EQ(rs.valor("durtur3").aEntero(), 20);
        EXPECT_EQ(rs.valor("durtur1").aEntero(), 20) << "a stored 0 matches no item either";
        EXPECT_EQ(rs.valor("diarojoparasobreturnoscompleto").aEntero(), 1);
    }
}

TEST_P(Plantillas, IlimitadosYCeroSeGuardanComoMenosUnoYCero) {
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    agregarDesdeEditor(*v, QDate(2026, 1, 1), QDate(2026, 1, 31), [](agendahorarios& e) {
        e.cantidadsobreturnoshoraboton->asignarIndice(0);
        e.cantidadsobreturnos->asignarIndice(1);
    });
    Registros rs = plantilla(ultimaPlantilla());
    EXPECT_EQ(rs.valor("cantidadsobreturnoshora").aEntero(), -1);
    EXPECT_EQ(rs.valor("cantidadsobreturnos").aEntero(), 0);
    EXPECT_EQ(v->lista->texto(1, 2), "Ilimitados");
    EXPECT_EQ(v->lista->texto(1, 3), "0");
}

TEST_P(Plantillas, EliminarUnaOVariasConSuPreguntaYLaNumeracionSeCierra) {
    std::vector<int> ids;
    for (int m = 1; m <= 5; ++m)
        ids.push_back(agregarPlantilla(medico(), QDate(2026, m, 1), QDate(2026, m, 28)));
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);

    v->lista->asignarFila(2);
    v->lista->asignarFilaSel(4);
    dialogos::usarGuion({"No"});
    v->eliminar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, "Confirmación...");
    EXPECT_EQ(dialogos::mostrados().front().texto,
              "¿Seguro que desea eliminar las plantillas seleccionadas?");
    EXPECT_EQ(dialogos::mostrados().front().botones, dialogos::Botones::SiNo);
    EXPECT_EQ(v->lista->filas(), 6);

    dialogos::usarGuion({"Si"});
    v->lista->asignarFila(4);
    v->lista->asignarFilaSel(2);
    v->eliminar->click();
    ASSERT_EQ(v->lista->filas(), 3);
    EXPECT_EQ(v->lista->datoFila(1), ids[0]);
    EXPECT_EQ(v->lista->datoFila(2), ids[4]);
    EXPECT_EQ(v->lista->texto(2, 1), "Nº 2 (Del 01/05/2026 al 28/05/2026)");

    dialogos::usarGuion({"Si"});
    v->lista->asignarFila(2);
    v->lista->asignarFilaSel(2);
    v->eliminar->click();
    EXPECT_EQ(dialogos::mostrados().front().texto, "¿Seguro que desea eliminar la plantilla seleccionada?");
    ASSERT_EQ(v->lista->filas(), 2);
    EXPECT_EQ(v->lista->datoFila(1), ids[0]);
}

TEST_P(Plantillas, UnaFallaAlEliminarVariasNoEliminaNinguna) {
    std::vector<int> ids;
    for (int m = 1; m <= 3; ++m)
        ids.push_back(agregarPlantilla(medico(), QDate(2026, m, 1), QDate(2026, m, 28)));
    prueba::rehusar(QStringLiteral("Agenda Turnos Horarios"), true, QStringLiteral("id = %1").arg(ids[1]));
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    v->lista->asignarFila(1);
    v->lista->asignarFilaSel(3);
    dialogos::usarGuion({"Si"});
    v->eliminar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[1].titulo, "Error...");
    for (const int id : ids)
        EXPECT_FALSE(plantilla(id).fin()) << id;
    EXPECT_EQ(v->lista->filas(), 4);
}

TEST_P(Plantillas, UnaPlantillaBorradaPorOtroPuestoSeInformaYElEditorQuedaAbierto) {
    const QString noExiste =
        "Atención...|Este Registro ya No existe, debe haber sido eliminado por otro usuario.";
    const int id = agregarPlantilla(medico(), QDate(2026, 1, 1), QDate(2026, 1, 31));
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    v->modificar->click();
    ASSERT_TRUE(v->frame2->isVisibleTo(v));
    v->fechahasta->setText(QStringLiteral("28/02/2026"));
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Agenda Turnos Horarios] WHERE id = ?"), {id});
    v->guardar->click();
    EXPECT_EQ(mostrados(), QStringList({noExiste}));
    EXPECT_TRUE(v->frame2->isVisibleTo(v));
    EXPECT_EQ(v->fechahasta->text(), "28/02/2026");
    EXPECT_EQ(ultimaPlantilla(), 0);

    dialogos::usarGuion();
    v->cancelar->click();
    v->modificar->click();
    EXPECT_EQ(mostrados(), QStringList({noExiste}));
    EXPECT_TRUE(v->frame1->isVisibleTo(v));
    EXPECT_EQ(v->lista->filas(), 2) << "the list is not read again";
}

TEST_P(Plantillas, EnterYDobleClicModifican) {
    const int id = agregarPlantilla(medico(), QDate(2026, 1, 1), QDate(2026, 1, 31));
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(v->lista, &enter);
    EXPECT_TRUE(v->frame2->isVisibleTo(v));
    EXPECT_EQ(v->modo, agendahorarios::Modo::Modificando);
    v->cancelar->click();
    emit v->lista->dobleClic();
    EXPECT_TRUE(v->frame2->isVisibleTo(v));
    EXPECT_EQ(v->fechadesde->text(), "01/01/2026");
    v->fechadesde->setText(QStringLiteral("02/01/2026"));
    v->guardar->click();
    EXPECT_EQ(plantilla(id).valor("fechadesde").aFechaReloj().dia, QDate(2026, 1, 2));
    EXPECT_EQ(ultimaPlantilla(), id);
}

TEST_P(Plantillas, ElCalendarioEscribeLaFechaEnSuCaja) {
    agendahorarios* v = abrirDesdeUsuarios(medico());
    ASSERT_NE(v, nullptr);
    v->agregar->click();
    v->modiffechahasta->click();
    auto* picker = core::cargada<core::fechaselec>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Tag, "agendahorarios");
    EXPECT_EQ(picker->destino.data(), v->fechahasta);
}

INSTANTIATE_TEST_SUITE_P(Motores, Plantillas, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
