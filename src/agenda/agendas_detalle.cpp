// The detail panel of the selected appointment and the observation popup over the grid.

#include "agenda/agendas.h"
#include "agenda/turnos_sentencias.h"
#include "core/ajustes.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "patients/panel_orden.h"
#include "platform/db/formato_vb.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <optional>

namespace agenda {

namespace panel = patients::panel;
using platform::db::Registros;
using platform::db::Valor;

namespace {

constexpr int kTwipsPorPixel = 15;
constexpr int kAnchoObservacion = 6780 / kTwipsPorPixel;
constexpr int kAltoTituloObservacion = 285 / kTwipsPorPixel;
constexpr int kAltoCuerpoObservacion = 975 / kTwipsPorPixel;
constexpr int kAltoObservacion = 1245 / kTwipsPorPixel;

void fondo(QLabel& etiqueta, const QColor& color) {
    QPalette paleta = etiqueta.palette();
    paleta.setColor(QPalette::Window, color);
    etiqueta.setPalette(paleta);
    etiqueta.setAutoFillBackground(true);
}

QString texto(const Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto();
}

std::optional<QDateTime> fechaHora(const Valor& valor) {
    if (valor.esNulo()) return std::nullopt;
    if (valor.tipo() == platform::db::TipoValor::FechaHora) return valor.aFecha();
    return platform::db::leerFecha(valor.aTexto());
}

// 0 when empty or not a number.
std::int64_t numero(const Valor& valor) {
    return !valor.esNulo() && valor.esNumero() ? valor.aEntero() : 0;
}

QString textoReserva(const Registros& turno) {
    const std::optional<QDateTime> asignado = fechaHora(turno["fechahoraasignado"]);
    if (!asignado) return {};
    QString reserva = QStringLiteral("Turno dado el día: ") + panel::kSalto +
                      asignado->toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a las ") +
                      asignado->toString(QStringLiteral("HH:mm"));
    const QString usuario = texto(turno["usuarioasigtur"]).trimmed();
    if (!usuario.isEmpty()) reserva += panel::kSalto + QStringLiteral("por el usuario: ") + usuario;
    return reserva;
}

QString lineaAutorizacion(std::int64_t idsesion) {
    const Registros sesion(core::conexion,
                           QStringLiteral("SELECT codigoautorizacion FROM [Pacientes Sesiones] WHERE id = ") +
                               QString::number(idsesion));
    if (sesion.fin()) return QStringLiteral("Nº Autorización: No encontrado.");
    const QString codigo = texto(sesion["codigoautorizacion"]).trimmed();
    return QStringLiteral("Nº Autorización: ") +
           (codigo.isEmpty() ? QStringLiteral("No ingresado.") : codigo);
}

// The order the attended visit used, with its session and authorisation.
QString ordenDelTurno(const Registros& turno) {
    const std::int64_t idorden = numero(turno["idorden"]);
    if (idorden == 0) return {};
    const Registros orden(core::conexion,
                          panel::consultaOrdenes(QStringLiteral("WHERE id = ") + QString::number(idorden)));
    if (orden.fin()) return {};
    return panel::bloqueOrden(orden) + panel::kSalto + QStringLiteral("Nº Sesión: ") +
           texto(turno["numesesion"]) + QStringLiteral("ª") + panel::kSalto +
           lineaAutorizacion(numero(turno["idsesion"]));
}

} // namespace

void agendas::disponerDetalle() {
    Label19[4]->setText(QStringLiteral(" INFORMACIÓN DEL TURNO"));
    Label19[2]->setText(QStringLiteral("Detalles del Turno"));
    Label19[5]->setText(QStringLiteral("Datos del Paciente"));
    Label19[3]->setText(QStringLiteral("Orden Pendiente del Paciente"));
    for (int i = 1; i <= 5; ++i) {
        QFont letra = Label19[i]->font();
        letra.setBold(true);
        Label19[i]->setFont(letra);
    }
    for (QLabel* etiqueta : {turnoseleccionado0, turnoseleccionado, turnoseleccionado2}) {
        etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        etiqueta->setWordWrap(true);
        etiqueta->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    // Each text sits inside its backdrop, so the panel reads as one coloured box.
    const auto dentroDe = [](QLabel* fondoTexto, QLabel* textoPanel) {
        auto* capa = new QVBoxLayout(fondoTexto);
        capa->setContentsMargins(2, 2, 2, 2);
        capa->addWidget(textoPanel);
    };
    dentroDe(Label2, turnoseleccionado0);
    // The booking text is three lines; the backdrop keeps room for them when the panel is squeezed.
    Label2->setMinimumHeight(3 * turnoseleccionado0->fontMetrics().lineSpacing() + 4);
    dentroDe(Label4, turnoseleccionado);
    Label4->setMinimumHeight(turnoseleccionado->fontMetrics().lineSpacing() + 4);
    dentroDe(Label3, turnoseleccionado2);
    Label3->setMinimumHeight(turnoseleccionado2->fontMetrics().lineSpacing() + 4);
    auto* arriba = new QVBoxLayout(framedetalle);
    arriba->setContentsMargins(0, 0, 0, 0);
    arriba->setSpacing(0);
    arriba->addWidget(Label19[4]);
    arriba->addWidget(Label19[1]);
    arriba->addWidget(Label19[2]);
    arriba->addWidget(Label2);
    arriba->addWidget(Label19[5]);
    arriba->addWidget(Label4, 1);
    arriba->addWidget(framedetalle2, 1);
    auto* abajo = new QVBoxLayout(framedetalle2);
    abajo->setContentsMargins(0, 0, 0, 0);
    abajo->setSpacing(0);
    abajo->addWidget(Label19[3]);
    abajo->addWidget(Label3, 1);
    colorpanel(panel::kNeutro);

    fraobserturno->setFrameShape(QFrame::Box);
    fraobserturno->setFixedSize(kAnchoObservacion, kAltoObservacion);
    tituobserturno->setGeometry(0, 0, kAnchoObservacion, kAltoTituloObservacion);
    obserturno->setGeometry(0, kAltoTituloObservacion, kAnchoObservacion, kAltoCuerpoObservacion);
    QFont letra = tituobserturno->font();
    letra.setBold(true);
    tituobserturno->setFont(letra);
    fondo(*tituobserturno, QColor(255, 128, 128));
    fondo(*obserturno, QColor(255, 224, 192));
    obserturno->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    obserturno->setWordWrap(true);
    fraobserturno->hide();
}

void agendas::colorpanel(const QColor& color) {
    for (QLabel* etiqueta :
         {Label2, Label3, Label4, turnoseleccionado0, turnoseleccionado, turnoseleccionado2})
        fondo(*etiqueta, color);
}

void agendas::ocultarPopups() {
    frahctra->hide();
    fraobserturno->hide();
}

void agendas::verturnoseleccionado() {
    if (!core::verificarbase()) return;
    turnoseleccionado0->clear();
    turnoseleccionado->clear();
    turnoseleccionado2->clear();
    colorpanel(panel::kNeutro);
    if (core::leerinfoadicional() == 1) {
        turnoseleccionado->setText(panel::textoDesactivado());
        return;
    }
    if (lista->filas() < 2) return;
    const int r = lista->fila();
    if (r < 1 || lista->datoFila(r) <= 0 || lista->filaSel() != r) return;
    const std::int32_t nrohc = lista->datoFila(r);

    const Registros paciente(core::conexion, panel::consultaPaciente(nrohc));
    if (paciente.fin()) {
        turnoseleccionado->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        turnoseleccionado->setText(panel::textoEliminado());
        return;
    }
    const QString textopaciente = panel::textoPaciente(paciente);

    QString reserva;
    QString textoorden;
    const Registros turno(core::conexion,
                          QStringLiteral("SELECT Atendido,idorden,numesesion,idsesion,fechahoraasignado,"
                                         "usuarioasigtur FROM [Agenda Turnos] WHERE id = ") +
                              QString::number(lista->texto(r, 7).trimmed().toLongLong()));
    if (!turno.fin()) {
        reserva = textoReserva(turno);
        if (turnos::puesta(turno["Atendido"])) {
            textoorden = ordenDelTurno(turno);
        } else {
            Registros ordenes(core::conexion, panel::consultaOrdenesAbiertas(nrohc));
            textoorden = panel::ordenPendiente(ordenes);
        }
    }
    for (QLabel* etiqueta : {turnoseleccionado0, turnoseleccionado, turnoseleccionado2})
        etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    turnoseleccionado0->setText(reserva);
    turnoseleccionado->setText(textopaciente);
    turnoseleccionado2->setText(textoorden);
    if (panel::tieneAlerta(nrohc)) colorpanel(panel::kAlerta);
}

void agendas::lista_MouseMove(const QPoint& punto) {
    frahctra->hide();
    const int fila = lista->rowAt(punto.y()) < 0 ? -1 : lista->rowAt(punto.y()) + 1;
    const int columna = lista->columnAt(punto.x());
    const bool sobreMarcas = columna == 5 || columna == 6;
    const QString observacion =
        sobreMarcas && fila >= 1 && lista->filas() > 1 ? lista->texto(fila, 9).trimmed() : QString();
    if (observacion.isEmpty()) {
        fraobserturno->hide();
        return;
    }
    tituobserturno->setText(QStringLiteral("OBSERVACIONES DEL TURNO DE LA HORA ") +
                            lista->texto(fila, 1).trimmed());
    obserturno->setText(observacion);
    // Just under the row; above it when the popup would leave the window.
    const QPoint origen = lista->viewport()->mapTo(this, QPoint(0, 0));
    const int arribaFila = origen.y() + lista->rowViewportPosition(fila - 1);
    const int altoFila = lista->rowHeight(fila - 1);
    int arriba = arribaFila + altoFila + 60 / kTwipsPorPixel;
    if (arribaFila + altoFila + 260 / kTwipsPorPixel + fraobserturno->height() >= height())
        arriba = arribaFila - fraobserturno->height() - 60 / kTwipsPorPixel;
    const int izquierda = origen.x() + punto.x() - fraobserturno->width() + 60 / kTwipsPorPixel;
    fraobserturno->move(izquierda, arriba);
    fraobserturno->raise();
    fraobserturno->show();
}

} // namespace agenda
