#include "agenda/agendaconstanciaturno.h"

#include "agenda/abrir_dialogo.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "core/construccion.h"
#include "core/globales.h"
#include "shell/sistema.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace agenda {

namespace {

// Blanks only, as the ticket's values are trimmed; line breaks stay.
QString sinBlancos(const QString& texto) {
    qsizetype inicio = 0, fin = texto.size();
    while (inicio < fin && texto[inicio] == u' ')
        ++inicio;
    while (fin > inicio && texto[fin - 1] == u' ')
        --fin;
    return texto.mid(inicio, fin - inicio);
}

} // namespace

agendaconstanciaturno::agendaconstanciaturno()
    : doctor(core::crear<QLabel>(QStringLiteral("doctor"))),
      fecha(core::crear<QLabel>(QStringLiteral("fecha"))),
      nroid(core::crear<QLabel>(QStringLiteral("nroid"))),
      detalles(core::crear<QPlainTextEdit>(QStringLiteral("detalles"))),
      aceptar(core::crear<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Imprimir"))),
      cancelar(core::crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"))) {
    setWindowTitle(QStringLiteral("Imprimir Constancia del Turno"));
    auto* grilla = new QGridLayout(this);
    int fila = 0;
    for (auto [titulo, control] :
         {std::pair{QStringLiteral("Médico: "), doctor}, std::pair{QStringLiteral("Fecha - Hora: "), fecha},
          std::pair{QStringLiteral("Nro ID: "), nroid}}) {
        grilla->addWidget(new QLabel(titulo), fila, 0, Qt::AlignRight);
        grilla->addWidget(control, fila++, 1);
    }
    grilla->addWidget(new QLabel(QStringLiteral("Detalles del Turno: ")), fila, 0,
                      Qt::AlignRight | Qt::AlignTop);
    detalles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    detalles->setMinimumSize(280, 80);
    grilla->addWidget(detalles, fila++, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    grilla->addLayout(botones, fila, 0, 1, 2);

    connect(detalles, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = detalles->toPlainText();
        if (texto.size() <= kLargoDetalles) return;
        detalles->setPlainText(texto.left(kLargoDetalles));
        detalles->moveCursor(QTextCursor::End);
    });
    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
}

void agendaconstanciaturno::keyPressEvent(QKeyEvent* evento) {
    if (core::esEscape(*evento)) {
        cancelar->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void agendaconstanciaturno::aceptar_Click() {
    const auto nrohc = static_cast<std::int32_t>(nroid->text().trimmed().toLongLong());
    const QString fechahora = fecha->text();
    const QString medico = sinBlancos(doctor->text());
    const QString texto = sinBlancos(detalles->toPlainText());
    // Closed first: the day view is live again while the printer works and whatever it reports.
    descargar();
    core::ventana<shell::sistema>().imprimirreciboturno(nrohc, texto, fechahora, medico);
}

void agendaconstanciaturno::cancelar_Click() {
    descargar();
}

void agendaconstanciaturno::Form_Unload() {
    devolverAbridor(Tag);
}

} // namespace agenda
