#include "agenda/resulbusque.h"

#include "agenda/acciones_turno.h"
#include "agenda/resulbusque2.h"
#include "agenda/turnos_sentencias.h"
#include "catalogs/ranuras.h"
#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/conversiones.h"
#include "core/derechos.h"
#include "core/errores_ui.h"
#include "core/fechas.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/impresion.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "core/visores.h"
#include "patients/elecpaci.h"
#include "patients/pacientes.h"
#include "patients/pacientesredu.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QVBoxLayout>
#include <map>

namespace agenda {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;
using platform::db::Valor;

const QString kAtencion = QStringLiteral("Atención...");
const QString kVentana = QStringLiteral("Historial de Turnos del Paciente");
const QString kSinTurnos = QStringLiteral("No se encontraron turnos.");
constexpr int kVisorHistorial = 7;
constexpr int kLargoAccion = 228; // after "Eliminación de turnos.", 250 in all

void atencion(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, kAtencion);
}

// The active user's row when it exists and its right `columna` is not 0; otherwise says why.
std::optional<Registros> usuarioConDerecho(const char* columna) {
    return core::usuarioconderechos({QString::fromLatin1(columna)});
}

// A bound of the period: the day's first or last second, or the far ends when the box is blank.
QString limite(const QString& texto, bool inicio) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return inicio ? turnos::inicioDia(QDate(1900, 1, 1)) : turnos::finDia(QDate(9999, 12, 31));
    const QDate dia = core::textoafecha(t);
    // A date typed after the last check reaches here through the refresh of a reason change.
    if (!dia.isValid()) throw platform::Error(13, QStringLiteral("No coinciden los tipos"));
    return inicio ? turnos::inicioDia(dia) : turnos::finDia(dia);
}

QString texto(const Valor& v) {
    return v.esNulo() ? QString() : v.aTexto();
}

QString linea(const Registros& rs, const std::map<std::int64_t, QString>& medicos) {
    const QDateTime fecha = rs.valor("Fecha").aFecha();
    QString l = QLocale().dayName(fecha.date().dayOfWeek()).toUpper().trimmed().leftJustified(10) +
                fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a las ") +
                fecha.toString(QStringLiteral("HH:mm")) + u' ';
    const Valor& doctor = rs.valor("Doctor");
    if (!doctor.esNulo()) {
        const auto medico = medicos.find(doctor.aEntero());
        if (medico != medicos.end())
            l += QStringLiteral("con ") + medico->second.trimmed().toUpper().left(25).leftJustified(25);
    }
    const QString usuario = texto(rs.valor("usuarioasigtur"));
    if (!usuario.isEmpty()) l += QStringLiteral(" por ") + usuario.left(15).trimmed().leftJustified(15);
    if (turnos::puesta(rs.valor("llegado")))
        l += QStringLiteral(" (Asistió) ") + (turnos::puesta(rs.valor("Atendido"))
                                                  ? QStringLiteral("(Atendido) ")
                                                  : QStringLiteral("(No Atendido) "));
    else
        l += QStringLiteral(" (No Asistió) ");
    const QString motivo = texto(rs.valor("moticonsul")).trimmed();
    if (!motivo.isEmpty()) l += u'(' + motivo + u')';
    return l;
}

// Backspace, "/" and the digits; keys that type nothing pass.
bool teclaDeFecha(const QKeyEvent& tecla) {
    const QString t = tecla.text();
    if (t.isEmpty()) return true;
    const char16_t c = t.at(0).unicode();
    return c == 8 || (c >= 47 && c <= 57);
}

} // namespace

resulbusque::resulbusque() {
    setWindowTitle(kVentana);
    auto* disposicion = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(new QLabel(QStringLiteral(" Paciente:")));
    cabecera->addWidget(nompaci = core::crear<QLabel>(QStringLiteral("nompaci")), 1);
    disposicion->addLayout(cabecera);

    auto* filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Desde:")), 0, 0);
    filtros->addWidget(desde = core::crear<QLineEdit>(QStringLiteral("desde")), 0, 1);
    filtros->addWidget(modifdesde = core::crear<QPushButton>(QStringLiteral("modifdesde")), 0, 2);
    filtros->addWidget(new QLabel(QStringLiteral("Hasta:")), 0, 3);
    filtros->addWidget(hasta = core::crear<QLineEdit>(QStringLiteral("hasta")), 0, 4);
    filtros->addWidget(modifhasta = core::crear<QPushButton>(QStringLiteral("modifhasta")), 0, 5);
    filtros->addWidget(new QLabel(QStringLiteral("(ambas fechas inclusive)")), 0, 6);
    for (QLineEdit* caja : {desde, hasta})
        platform::controles::limitarTexto(caja, 10);
    for (QPushButton* boton : {modifdesde, modifhasta})
        boton->setFixedWidth(24);
    const auto grupo = [&](const QString& titulo,
                           const std::array<std::pair<QRadioButton**, const char*>, 3>& opciones) {
        auto* marco = new QGroupBox(titulo);
        auto* fila = new QHBoxLayout(marco);
        auto* botones = new QButtonGroup(marco);
        for (const auto& [opcion, nombre] : opciones) {
            *opcion = core::crear<QRadioButton>(QString::fromLatin1(nombre));
            fila->addWidget(*opcion);
            botones->addButton(*opcion);
        }
        return marco;
    };
    filtros->addWidget(grupo(QStringLiteral("Asistió el Paciente: "),
                             {{{&llego, "llego"}, {&nollego, "nollego"}, {&todosllego, "todosllego"}}}),
                       1, 0, 1, 3);
    filtros->addWidget(
        grupo(QStringLiteral("Atendidos: "),
              {{{&atendidos, "atendidos"}, {&noatendidos, "noatendidos"}, {&todosa, "todosa"}}}),
        1, 3, 1, 4);
    for (QRadioButton* si : {llego, atendidos})
        si->setText(QStringLiteral("Si"));
    for (QRadioButton* no : {nollego, noatendidos})
        no->setText(QStringLiteral("No"));
    for (QRadioButton* todos : {todosllego, todosa})
        todos->setText(QStringLiteral("Todos"));
    nollego->setChecked(true);
    noatendidos->setChecked(true);
    disposicion->addLayout(filtros);

    lista = core::crear<platform::controles::Lista>(QStringLiteral("lista"));
    lista->asignarCasillas(true);
    QFont fija(QStringLiteral("Courier New"));
    fija.setStyleHint(QFont::Monospace);
    lista->setFont(fija);
    lista->setMinimumSize(620, 220);
    disposicion->addWidget(lista, 1);

    auto* botones = new QGridLayout;
    const auto boton = [&](const char* nombre, const QString& texto, int fila, int columna) {
        auto* b = core::crear<QPushButton>(QString::fromLatin1(nombre), texto);
        botones->addWidget(b, fila, columna);
        return b;
    };
    botonbuscar = boton("botonbuscar", QStringLiteral("Actualizar"), 0, 0);
    selectodo = boton("selectodo", QStringLiteral("Seleccionar Todo"), 0, 1);
    selecnada = boton("selecnada", QStringLiteral("Seleccionar Ninguno"), 0, 2);
    eliminar = boton("eliminar", QStringLiteral("Eliminar Turnos Seleccionados"), 1, 0);
    modifvariosmoticonsul =
        boton("modifvariosmoticonsul", QStringLiteral("Modificar Motivo de Consulta"), 1, 1);
    imprimir = boton("imprimir", QStringLiteral("Imprimir"), 1, 2);
    disposicion->addLayout(botones);

    core::manejar(botonbuscar, &QPushButton::clicked, this, [this] { botonbuscar_Click(); });
    for (QRadioButton* opcion : {llego, nollego, todosllego, atendidos, noatendidos, todosa})
        core::manejar(opcion, &QRadioButton::clicked, this, [this] { botonbuscar_Click(); });
    core::manejar(modifdesde, &QPushButton::clicked, this, [this] { modifdesde_Click(); });
    core::manejar(modifhasta, &QPushButton::clicked, this, [this] { modifhasta_Click(); });
    core::manejar(selectodo, &QPushButton::clicked, this, [this] { selectodo_Click(); });
    core::manejar(selecnada, &QPushButton::clicked, this, [this] { selecnada_Click(); });
    core::manejar(eliminar, &QPushButton::clicked, this, [this] { eliminar_Click(); });
    core::manejar(modifvariosmoticonsul, &QPushButton::clicked, this,
                  [this] { modifvariosmoticonsul_Click(); });
    core::manejar(imprimir, &QPushButton::clicked, this, [this] { imprimir_Click(); });
    installEventFilter(this);
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

bool resulbusque::eventFilter(QObject* objeto, QEvent* evento) {
    if (isEnabled() && core::esEscape(*evento)) {
        core::ejecutarManejador([this] { descargar(); });
        return true;
    }
    if ((objeto == desde || objeto == hasta) && evento->type() == QEvent::KeyPress &&
        !teclaDeFecha(*static_cast<QKeyEvent*>(evento)))
        return true;
    return QWidget::eventFilter(objeto, evento);
}

std::int32_t resulbusque::paciente() const {
    const auto* elector = core::cargada<patients::elecpaci>();
    return elector ? elector->pacienteelegido() : 0;
}

std::int16_t& resulbusque::motivoscambiados() const {
    return core::motivoscambiados;
}

void resulbusque::habilitarabridor(bool habilitado) {
    patients::elecpaci::habilitarelector(habilitado);
}

void resulbusque::Form_Unload() {
    habilitarabridor(true);
}

void resulbusque::listar() {
    core::PunteroOcupado ocupado;
    const QString inicio = limite(desde->text(), true);
    const QString fin = limite(hasta->text(), false);
    QString sql =
        QStringLiteral(
            "SELECT id,Fecha,Doctor,usuarioasigtur,Atendido,llegado,(SELECT Motivo FROM [Lista Motivos "
            "Consulta] WHERE [Lista Motivos Consulta].id = [Agenda Turnos].motivo) AS moticonsul FROM "
            "[Agenda Turnos] WHERE NroHC = ") +
        QString::number(paciente()) + QStringLiteral(" and (Fecha >= ") + inicio +
        QStringLiteral(" and Fecha <= ") + fin + u')';
    if (llego->isChecked()) sql += QStringLiteral(" and ") + turnos::banderaPuesta(QStringLiteral("llegado"));
    if (nollego->isChecked())
        sql += QStringLiteral(" and ") + turnos::banderaSinPoner(QStringLiteral("llegado"));
    if (atendidos->isChecked())
        sql += QStringLiteral(" and ") + turnos::banderaPuesta(QStringLiteral("Atendido"));
    if (noatendidos->isChecked())
        sql += QStringLiteral(" and ") + turnos::banderaSinPoner(QStringLiteral("Atendido"));
    sql += QStringLiteral(" ORDER BY Fecha");
    std::map<std::int64_t, QString> medicos;
    for (Registros rs(core::conexion, QStringLiteral("SELECT id,NomDoc FROM [Lista Doctores]")); !rs.fin();
         rs.moverSiguiente())
        medicos[rs.valor("id").aEntero()] = texto(rs.valor("NomDoc"));
    lista->limpiar();
    for (Registros rs(core::conexion, sql); !rs.fin(); rs.moverSiguiente())
        lista->asignarDatoItem(lista->agregar(linea(rs, medicos)),
                               static_cast<int>(rs.valor("id").aEntero()));
    if (lista->cantidad() == 0) lista->asignarDatoItem(lista->agregar(kSinTurnos), 0);
}

bool resulbusque::fechasvalidas() {
    if (!desde->text().trimmed().isEmpty() &&
        core::validarfecha(desde->text(), QStringLiteral("ERROR en la Fecha Inicial del filtro.\r\n")) != 0) {
        desde->setFocus();
        return false;
    }
    if (!hasta->text().trimmed().isEmpty() &&
        core::validarfecha(hasta->text(), QStringLiteral("ERROR en la Fecha Final del filtro.\r\n")) != 0) {
        hasta->setFocus();
        return false;
    }
    return true;
}

void resulbusque::botonbuscar_Click() {
    if (fechasvalidas()) listar();
}

void resulbusque::modifdesde_Click() {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(*modifdesde);
    picker.Tag = nombre();
    picker.destino = desde;
    picker.cargar();
}

void resulbusque::modifhasta_Click() {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(*modifhasta);
    picker.Tag = nombre();
    picker.destino = hasta;
    picker.cargar();
}

void resulbusque::selectodo_Click() {
    for (int i = 0; i < lista->cantidad(); ++i)
        lista->asignarSeleccionado(i, true);
}

void resulbusque::selecnada_Click() {
    for (int i = 0; i < lista->cantidad(); ++i)
        lista->asignarSeleccionado(i, false);
}

std::vector<std::int32_t> resulbusque::marcados() const {
    std::vector<std::int32_t> ids;
    if (lista->cantidad() == 1 && lista->datoItem(0) == 0) return ids;
    for (int i = 0; i < lista->cantidad(); ++i)
        if (lista->seleccionado(i)) ids.push_back(lista->datoItem(i));
    return ids;
}

void resulbusque::eliminar_Click() {
    if (!core::verificarbase()) return;
    auto usuario = usuarioConDerecho("accesoeliminarturnos");
    if (!usuario) return;
    std::vector<std::pair<std::int32_t, QString>> elegidos;
    for (int i = 0; i < lista->cantidad(); ++i)
        if (lista->seleccionado(i) && lista->datoItem(i) != 0)
            elegidos.emplace_back(lista->datoItem(i), lista->texto(i));
    if (elegidos.empty()) {
        atencion(QStringLiteral("No hay turnos seleccionados para eliminar."));
        return;
    }
    // The day views' rule: a user bound to today onwards deletes no earlier appointment here either.
    for (const auto& [id, linea] : elegidos) {
        Registros turno = turnos::leer(id);
        if (!turno.fin() &&
            !acciones::permitido(*usuario, "accesoeliminarturnos", turno.valor("Fecha").aFecha().date())) {
            atencion(acciones::kSinPermiso);
            return;
        }
    }
    usuario->cerrar();
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea Eliminar el/los turno/s seleccionado/s?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico, kAtencion,
                          2) != dialogos::Respuesta::Si)
        return;
    // The day view's lock on attended appointments holds here too; its messages come before the
    // transaction, so that none waits inside it.
    if (acciones::bloqueaatendidos()) {
        std::erase_if(elegidos, [](const auto& elegido) {
            Registros turno = turnos::leer(elegido.first);
            if (turno.fin() || !turnos::puesta(turno.valor("Atendido"))) return false;
            atencion(acciones::textoAtendidoNoSeElimina(
                turno.valor("Fecha").aFecha().toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
            return true;
        });
    }

    QString conservados, auditoria;
    bool borrados = false;
    try {
        core::PunteroOcupado ocupado;
        platform::db::enTransaccion(core::conexion, [&] {
            for (const auto& [id, linea] : elegidos) {
                Registros turno = turnos::leer(id);
                if (turno.fin()) continue;
                turno.moverUltimo();
                const Valor& idcaja = turno.valor("idcaja");
                const std::int64_t caja = idcaja.esNumero() ? idcaja.aEntero() : 0;
                if (caja > 0 &&
                    !Registros(core::conexion,
                               QStringLiteral("SELECT id FROM [Caja] WHERE id = ") + QString::number(caja))
                         .fin()) {
                    conservados += linea.left(32) + QStringLiteral("\r\n");
                    continue;
                }
                const QDateTime fecha = turno.valor("Fecha").aFecha();
                const QString nrohc = QString::number(turno.valor("NroHC").aEntero());
                const std::int64_t doctor =
                    turno.valor("Doctor").esNulo() ? 0 : turno.valor("Doctor").aEntero();
                turno.cerrar();
                turnos::eliminar(id);
                Registros medico(core::conexion,
                                 QStringLiteral("SELECT NomDoc FROM [Lista Doctores] WHERE id = ") +
                                     QString::number(doctor));
                const QString nombre = medico.fin() ? QString() : texto(medico.valor("NomDoc")).trimmed();
                auditoria += fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                             QStringLiteral(" - Nº ID: ") + nrohc + QStringLiteral(" AGENDA: ") + nombre +
                             QStringLiteral(", ");
                borrados = true;
            }
            if (borrados)
                core::registrarhistorial(
                    kVentana, QStringLiteral("Eliminación de turnos.") +
                                  (QStringLiteral(" (FECHA/HORA: ") + auditoria + u')').left(kLargoAccion));
        });
    } catch (const std::exception& error) {
        core::mostrarError(core::comoError(error));
        return;
    }
    if (!conservados.isEmpty())
        dialogos::mensaje(
            QStringLiteral("El/los siguiente/s turno/s no se eliminaron ya que tienen asignados un "
                           "Pago en Caja. Elimine el Pago antes de eliminar el turno.\r\n\r\n") +
                conservados,
            dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion, kAtencion);
    botonbuscar_Click();
}

void resulbusque::modifvariosmoticonsul_Click() {
    if (!core::verificarbase()) return;
    auto usuario = usuarioConDerecho("accesomodificarturno");
    if (!usuario) return;
    if (marcados().empty()) {
        atencion(QStringLiteral("No hay turnos seleccionados para modificar el motivo de consulta."));
        return;
    }
    core::PunteroOcupado ocupado;
    motivoscambiados() = 0;
    catalogs::Apertura apertura;
    apertura.ranura = ranuramotivos();
    apertura.tipo = 22;
    apertura.titulo = QStringLiteral("Seleccione el Motivo de la Consulta");
    apertura.abridor = this;
    catalogs::abrirabmitempaci(apertura);
}

void resulbusque::imprimir_Click() {
    if (!core::verificarbase()) return;
    try {
        core::PunteroOcupado ocupado;
        QString cuerpo = QStringLiteral("<html><body><font face='Verdana' size=3>");
        for (int i = 0; i < lista->cantidad(); ++i)
            cuerpo += QStringLiteral("<br><p>&nbsp;</p><br>") + core::textohtml(lista->texto(i));
        cuerpo += QStringLiteral("</font></body></html>");
        core::Impresion impresion;
        impresion.diseno = QStringLiteral("rptvariospaci");
        impresion.llenar = [&](Registros& rs) {
            rs.asignar(QStringLiteral("nrohc"), paciente());
            rs.asignar(QStringLiteral("impri1"), QStringLiteral("TURNOS DE ") + nompaci->text());
            rs.asignar(QStringLiteral("imprihc"), cuerpo);
        };
        impresion.ajustar = [](platform::informes::Informe& informe) {
            informe.mostrarSeccion(4);
            informe.ocultarSeccion(5);
            informe.mostrarSeccion(6);
            for (int seccion : {7, 8, 9})
                informe.ocultarSeccion(seccion);
        };
        const auto informe = core::prepararimpresion(impresion);
        if (informe) core::mostrarenvisor(informe, kVisorHistorial, QStringLiteral("Historial de Turnos"));
    } catch (const std::exception& error) {
        core::mostrarError(core::comoError(error));
    }
}

std::int32_t resulbusque2::paciente() const {
    const QLabel* hc = nullptr;
    if (Tag.trimmed() == QStringLiteral("1")) {
        if (const auto* ficha = core::cargada<patients::pacientes>()) hc = ficha->HC;
    } else if (Tag.trimmed() == QStringLiteral("2")) {
        if (const auto* reducida = core::cargada<patients::pacientesredu>()) hc = reducida->HC;
    }
    return hc ? hc->text().trimmed().toInt() : 0;
}

std::int16_t& resulbusque2::motivoscambiados() const {
    return core::motivoscambiados2;
}

void resulbusque2::habilitarabridor(bool habilitado) {
    if (Tag.trimmed() == QStringLiteral("1")) {
        if (auto* ficha = core::cargada<patients::pacientes>()) ficha->setEnabled(habilitado);
    } else if (Tag.trimmed() == QStringLiteral("2")) {
        if (auto* reducida = core::cargada<patients::pacientesredu>()) reducida->setEnabled(habilitado);
    }
}

} // namespace agenda
