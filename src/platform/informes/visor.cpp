#include "platform/informes/visor.h"

#include "platform/dialogo_impresion.h"
#include "platform/dialogos.h"
#include "platform/error.h"
#include "platform/informes/informe.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform::informes {

namespace {

QToolButton* boton(QWidget* padre, QHBoxLayout* barra, const QString& texto, const QString& ayuda) {
    auto* b = new QToolButton(padre);
    b->setText(texto);
    b->setToolTip(ayuda);
    barra->addWidget(b);
    return b;
}

} // namespace

VisorInforme::VisorInforme(QWidget* padre)
    : QWidget(padre), desplazamiento_(new QScrollArea(this)), hoja_(new QLabel),
      numeroPagina_(new QLabel(this)), zooms_(new QComboBox(this)) {
    auto* barra = new QHBoxLayout;
    connect(boton(this, barra, QStringLiteral("|<"), QStringLiteral("Primera página")), &QToolButton::clicked,
            this, &VisorInforme::primera);
    connect(boton(this, barra, QStringLiteral("<"), QStringLiteral("Página anterior")), &QToolButton::clicked,
            this, &VisorInforme::anterior);
    barra->addWidget(numeroPagina_);
    connect(boton(this, barra, QStringLiteral(">"), QStringLiteral("Página siguiente")),
            &QToolButton::clicked, this, &VisorInforme::siguiente);
    connect(boton(this, barra, QStringLiteral(">|"), QStringLiteral("Última página")), &QToolButton::clicked,
            this, &VisorInforme::ultima);
    for (int porcentaje : {50, 75, 100, 150, 200})
        zooms_->addItem(QStringLiteral("%1 %").arg(porcentaje), porcentaje);
    zooms_->setCurrentIndex(2);
    connect(zooms_, &QComboBox::currentIndexChanged, this,
            [this] { fijarZoom(zooms_->currentData().toInt() / 100.0); });
    barra->addWidget(zooms_);
    connect(boton(this, barra, QStringLiteral("Imprimir"), QStringLiteral("Imprimir el informe")),
            &QToolButton::clicked, this, &VisorInforme::imprimir);
    connect(boton(this, barra, QStringLiteral("Exportar"), QStringLiteral("Exportar el informe")),
            &QToolButton::clicked, this, &VisorInforme::exportar);
    barra->addStretch();

    desplazamiento_->setWidget(hoja_);
    desplazamiento_->setAlignment(Qt::AlignHCenter);
    desplazamiento_->setBackgroundRole(QPalette::Dark);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addLayout(barra);
    columna->addWidget(desplazamiento_);
}

VisorInforme::~VisorInforme() = default;

void VisorInforme::mostrarInforme(std::shared_ptr<Informe> informe) {
    informe_ = std::move(informe);
    composicion_.reset();
    pagina_ = 0;
    try {
        if (informe_) composicion_ = informe_->componer();
    } catch (const std::exception& error) {
        mostrarError(error);
    }
    refrescar();
}

int VisorInforme::paginas() const {
    return composicion_ ? composicion_->paginas() : 0;
}

void VisorInforme::irAPagina(int pagina) {
    pagina_ = std::clamp(pagina, 0, std::max(paginas() - 1, 0));
    refrescar();
}

void VisorInforme::fijarZoom(double zoom) {
    zoom_ = zoom;
    refrescar();
}

void VisorInforme::primera() {
    irAPagina(0);
}
void VisorInforme::anterior() {
    irAPagina(pagina_ - 1);
}
void VisorInforme::siguiente() {
    irAPagina(pagina_ + 1);
}
void VisorInforme::ultima() {
    irAPagina(paginas() - 1);
}

QImage VisorInforme::imagenPagina() const {
    if (!composicion_) return {};
    const double puntosPorPulgada = 96 * zoom_;
    const QSizeF twips = composicion_->tamanoPagina().sizePoints() * 20;
    QImage imagen((twips * puntosPorPulgada / 1440).toSize(), QImage::Format_RGB32);
    imagen.setDotsPerMeterX(qRound(puntosPorPulgada / 0.0254));
    imagen.setDotsPerMeterY(qRound(puntosPorPulgada / 0.0254));
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.scale(puntosPorPulgada / 1440, puntosPorPulgada / 1440);
    composicion_->pintarPagina(pintor, pagina_);
    return imagen;
}

void VisorInforme::refrescar() {
    numeroPagina_->setText(QStringLiteral("Página %1 de %2").arg(paginas() ? pagina_ + 1 : 0).arg(paginas()));
    hoja_->setPixmap(QPixmap::fromImage(imagenPagina()));
    hoja_->adjustSize();
}

void VisorInforme::imprimir() {
    if (!informe_) return;
    const auto destino = dialogos::elegirDestinoImpresion();
    if (!destino) return;
    try {
        if (!destino->archivo.isEmpty())
            informe_->exportarPdf(destino->archivo);
        else
            informe_->imprimir(destino->impresora);
    } catch (const std::exception& error) {
        mostrarError(error);
    }
}

void VisorInforme::exportar() {
    if (!informe_) return;
    try {
        informe_->exportarConDialogo();
    } catch (const std::exception& error) {
        mostrarError(error);
    }
}

// No exception leaves a button's handler: it is shown as every error box shows one.
void VisorInforme::mostrarError(const std::exception& error) {
    const auto* propio = dynamic_cast<const Error*>(&error);
    const auto texto = propio ? propio->textoMensaje() : QString::fromLocal8Bit(error.what());
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                      QStringLiteral("Error..."));
}

} // namespace platform::informes
