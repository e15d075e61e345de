#include "history/alimentos.h"

#include "core/construccion.h"
#include "core/verificacion.h"
#include "history/paciente_abierto.h"
#include "patients/pacientes.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/registros.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace history {

const std::array<AlimentoFila, kFilasAlimentos> kAlimentos{{
    {"pecho", "Pecho (hasta):", AlimentoFila::Pecho, "<b>Pecho (hasta): </b>",
     "<br><b>Detalles - Pecho: </b>"},
    {"mater", " Maternizadas:", AlimentoFila::Leches, "<br><b>Maternizadas: </b>",
     "<br><b>Detalles - Maternizadas: </b>"},
    {"modif", " Modificadas:", AlimentoFila::Leches, "<br><b>Modificadas: </b>",
     "<br><b>Detalles - Modificadas: </b>"},
    {"comer", " Comerciales:", AlimentoFila::Leches, "<br><b>Comerciales: </b>",
     "<br><b>Detalles - Comerciales: </b>"},
    {"purefrutas", " Puré de frutas:", AlimentoFila::Solidos, "<br><b>Puré de frutas: </b>",
     "<br><b>Detalles - Puré de frutas: </b>"},
    {"gelatina", " Gelatina y Yogurt:", AlimentoFila::Solidos, "<br><b>Gelatina y Yogurt: </b>",
     "<br><b>Detalles - Gelatina y Yogurt: </b>"},
    {"purevegetales", " Puré de vegetales:", AlimentoFila::Solidos, "<br><b>Puré de vegetales: </b>",
     "<br><b>Detalles - Puré de vegetales: </b>"},
    {"carnes", " Carnes (vaca y pollo):", AlimentoFila::Solidos, "<br><b>Carnes (vaca y pollo): </b>",
     "<br><b>Detalles - Carnes (vaca y pollo): </b>"},
    {"harina", " Harina de maiz y Arroz:", AlimentoFila::Solidos, "<br><b>Harina de maiz y arroz: </b>",
     "<br><b>Detalles - Harina de maiz y arroz: </b>"},
    {"sopas", " Sopas:", AlimentoFila::Solidos, "<br><b>Sopas: </b>", "<br><b>Detalles - Sopas: </b>"},
    {"carnepescado", " Carne de pescado:", AlimentoFila::Solidos, "<br><b>Carne de pescado: </b>",
     "<br><b>Detalles - Carne de pescado: </b>"},
    {"precocidos", " Precocidos de cereales:", AlimentoFila::Solidos, "<br><b>Precocidos de cereales: </b>",
     "<br><b>Detalles - Precocidos de cereales: </b>"},
    {"huevos", " Huevos:", AlimentoFila::Solidos, "<br><b>Huevos: </b>", "<br><b>Detalles - Huevos: </b>"},
}};

namespace {

using platform::db::Registros;

constexpr int kLargoEdad = 3;
constexpr int kLargoDetalle = 50;

QString columnaEdad(int fila) {
    return QString::fromLatin1(kAlimentos.at(static_cast<std::size_t>(fila)).columna);
}
QString columnaDetalle(int fila) {
    return columnaEdad(fila) + QStringLiteral("deta");
}

void cargarCaja(QLineEdit& caja, const Registros& rs, const QString& columna) {
    const platform::db::Valor& valor = rs[columna];
    if (!valor.esNulo() && !valor.aTexto().isEmpty()) caja.setText(valor.aTexto().trimmed());
}

} // namespace

alimentos::alimentos() {
    setWindowTitle(QStringLiteral("Alimentación"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(bloque(AlimentoFila::Pecho, {}));
    disposicion->addWidget(bloque(AlimentoFila::Leches, QStringLiteral("Leches (hasta):")));
    disposicion->addWidget(bloque(AlimentoFila::Solidos, QStringLiteral("Sólidos (desde):")));
    guardar = core::crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"), this);
    cancelar = core::crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"), this);
    imprimir = core::crear<QPushButton>(QStringLiteral("imprimir"), QStringLiteral("Imprimir"), this);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* boton : {guardar, cancelar, imprimir})
        botones->addWidget(boton);
    botones->addStretch();
    disposicion->addLayout(botones);
    for (int fila = 0; fila < kFilasAlimentos; ++fila) {
        const auto i = static_cast<std::size_t>(fila);
        if (fila > 0) setTabOrder(detalle.at(i - 1), edad.at(i));
        setTabOrder(edad.at(i), detalle.at(i));
    }
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { descargar(); });
    core::manejar(imprimir, &QPushButton::clicked, this, [this] { imprimir_Click(); });
}

QWidget* alimentos::bloque(AlimentoFila::Bloque cual, const QString& titulo) {
    QWidget* marco = titulo.isEmpty() ? new QWidget(this) : new QGroupBox(titulo, this);
    auto* filas = new QGridLayout(marco);
    for (int fila = 0; fila < kFilasAlimentos; ++fila) {
        const AlimentoFila& renglon = kAlimentos.at(static_cast<std::size_t>(fila));
        if (renglon.bloque != cual) continue;
        const int r = filas->rowCount();
        auto* caja = core::crear<QLineEdit>(columnaEdad(fila), {}, marco);
        platform::controles::limitarTexto(caja, kLargoEdad);
        caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        auto* detalles = core::crear<QLineEdit>(columnaDetalle(fila), {}, marco);
        platform::controles::limitarTexto(detalles, kLargoDetalle);
        detalles->setMinimumWidth(detalles->fontMetrics().averageCharWidth() * kLargoDetalle);
        filas->addWidget(new QLabel(QString::fromUtf8(renglon.rotulo), marco), r, 0);
        filas->addWidget(caja, r, 1);
        filas->addWidget(new QLabel(QStringLiteral("meses"), marco), r, 2);
        filas->addWidget(new QLabel(QStringLiteral("Detalles:"), marco), r, 3);
        filas->addWidget(detalles, r, 4);
        edad.at(static_cast<std::size_t>(fila)) = caja;
        detalle.at(static_cast<std::size_t>(fila)) = detalles;
    }
    filas->setColumnMinimumWidth(0,
                                 fontMetrics().horizontalAdvance(QStringLiteral(" Precocidos de cereales:")));
    filas->setColumnStretch(4, 1);
    return marco;
}

void alimentos::cargar() {
    Registros rs = filasdelpaciente(QStringLiteral("Pacientes Alimentacion"));
    if (rs.cantidad() == 0) return;
    rs.moverUltimo();
    for (int fila = 0; fila < kFilasAlimentos; ++fila) {
        cargarCaja(*edad.at(static_cast<std::size_t>(fila)), rs, columnaEdad(fila));
        cargarCaja(*detalle.at(static_cast<std::size_t>(fila)), rs, columnaDetalle(fila));
    }
}

void alimentos::guardar_Click() {
    if (!core::verificarbase() || !core::ventana<patients::pacientes>().verificarpaciente()) return;
    Registros rs = filasdelpaciente(QStringLiteral("Pacientes Alimentacion"));
    filaparagrabar(rs);
    for (int fila = 0; fila < kFilasAlimentos; ++fila) {
        rs.asignar(columnaEdad(fila), edad.at(static_cast<std::size_t>(fila))->text().trimmed());
        rs.asignar(columnaDetalle(fila), detalle.at(static_cast<std::size_t>(fila))->text().trimmed());
    }
    rs.actualizar();
    rs.cerrar();
    descargar();
}

} // namespace history
