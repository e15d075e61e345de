#include "config/ventana_sucursal.h"

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/desplazable.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/ubicacion.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "users/medicos.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace config {

namespace {

using platform::controles::Combo;
using platform::db::Registros;
namespace dialogos = platform::dialogos;

constexpr int kSucursales = 10;

Registros filaSucursal(int numero) {
    Registros fila(core::conexion,
                   QStringLiteral("SELECT * FROM [Sucursales] WHERE id = ") + QString::number(numero));
    fila.moverUltimo();
    return fila;
}

} // namespace

VentanaSucursal::VentanaSucursal(Textos textos) : textos_(std::move(textos)) {
    setWindowTitle(textos_.titulo);
    sucursal = crear<Combo>(QStringLiteral("sucursal"));
    for (int n = 1; n <= kSucursales; ++n)
        sucursal->agregar(QStringLiteral("Sucursal %1").arg(n));
    guardar = crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"));
    cancelar = crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"));
    core::manejar(sucursal, &Combo::clic, this, [this] { cargar(); });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
}

void VentanaSucursal::armar(QLayout* propios) {
    auto* raiz = new QVBoxLayout(this);
    auto* elegir = new QHBoxLayout;
    elegir->addWidget(new QLabel(QStringLiteral("Sucursal: ")));
    elegir->addWidget(sucursal);
    elegir->addWidget(new QLabel(QStringLiteral(
        "(Antes de cambiar de sucursal guarde los cambios realizados en la sucursal actual).")));
    elegir->addStretch();
    raiz->addLayout(elegir);
    auto* cuerpo = new QWidget;
    cuerpo->setLayout(propios);
    // The window's own fields scroll on a screen too small for them, and open whole where they fit.
    raiz->addWidget(core::desplazable(*cuerpo, *this), 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(guardar);
    botones->addWidget(cancelar);
    raiz->addLayout(botones);
}

// The window sees every key before its fields, so Esc closes it from any of them.
void VentanaSucursal::Form_Load() {
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
    // The layout's minimum leaves out the height its wrapped notes take.
    if (layout()->hasHeightForWidth()) {
        constexpr int kAnchoComodo = 1000;
        const int ancho = std::max(minimumSizeHint().width(), std::min(sizeHint().width(), kAnchoComodo));
        setMinimumSize(ancho, layout()->totalMinimumHeightForWidth(ancho));
    }
}

bool VentanaSucursal::eventFilter(QObject* objeto, QEvent* evento) {
    if (core::esEscape(*evento)) {
        descargar();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

int VentanaSucursal::numeroSucursal() const {
    return sucursal->indice() + 1;
}

void VentanaSucursal::cargar() {
    vaciar();
    const Registros fila = filaSucursal(numeroSucursal());
    try {
        llenar(fila);
    } catch (...) {
        vaciar();
        throw;
    }
}

void VentanaSucursal::guardar_Click() {
    if (!core::verificarbase()) return;
    const QString entrada = sucursal->texto();
    try {
        Registros fila = filaSucursal(numeroSucursal());
        escribir(fila);
        fila.actualizar();
    } catch (const std::exception& e) {
        mostrarErrorAlGuardar(core::comoError(e));
        return;
    }
    core::registrarhistorial(textos_.ventanaHistorial, textos_.accionGuardar + entrada + u'.');
    dialogos::mensaje(QStringLiteral("Se guardaron los datos de la ") + entrada, dialogos::Botones::Aceptar,
                      dialogos::Icono::Informacion, QStringLiteral("Aviso"));
}

void VentanaSucursal::cancelar_Click() {
    descargar();
}

void VentanaSucursal::mostrarErrorAlGuardar(const platform::Error& error) {
    core::mostrarError(error);
}

void mostrarsucursal(core::Ventana& llamador, VentanaSucursal& ventana) {
    core::centrarventana(ventana);
    if (ventana.sucursal->indice() == 0) {
        core::ejecutarManejador([&ventana] { ventana.cargar(); });
    } else {
        ventana.sucursal->asignarIndice(0);
    }
    core::mostrarDeshabilitando(llamador, ventana);
}

void abrirmedicos(core::Ventana& llamador) {
    if (!core::verificarbase()) return;
    auto& medicos = core::ventana<users::medicos>();
    core::centrarventana(medicos);
    medicos.listasucursal->asignarIndice(core::sucursalactiva());
    core::mostrarDeshabilitando(llamador, medicos);
}

QString textoRecortado(const platform::db::Valor& valor) {
    return valor.esNulo() ? QString() : core::recortarespacios(valor.aTexto());
}

QLabel* rotulo(const QString& texto, bool ajustar) {
    auto* etiqueta = new QLabel(texto);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setWordWrap(ajustar);
    return etiqueta;
}

QWidget* listaEtiquetas(const QString& titulo, const std::vector<Etiqueta>& etiquetas) {
    auto* grupo = new QGroupBox(titulo);
    auto* lineas = new QGridLayout(grupo);
    int fila = 0;
    for (const Etiqueta& e : etiquetas) {
        lineas->addWidget(rotulo(QString::fromUtf8(e.rotulo)), fila, 0);
        lineas->addWidget(rotulo(QStringLiteral("Etiqueta: ") + QString::fromUtf8(e.etiqueta)), fila++, 1);
    }
    lineas->setRowStretch(fila, 1);
    return grupo;
}

} // namespace config
