#include "config/encabezados.h"
#include "core/construccion.h"

#include "core/errores_ui.h"
#include "core/globales.h"
#include "platform/controles/texto_enriquecido.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace config {

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::TextoEnriquecido;

const std::vector<Etiqueta>& etiquetasPaciente() {
    static const std::vector<Etiqueta> etiquetas{{"Apellido del Paciente: ", "<apellido>"},
                                                 {"Nombre del Paciente: ", "<nombre>"},
                                                 {"Documento de Ident.: ", "<dni>"},
                                                 {"Nº Historia Clínica: ", "<hc>"},
                                                 {"Nº ID: ", "<id>"},
                                                 {"Fecha de Nacimiento: ", "<fechanac>"},
                                                 {"Sexo del Paciente: ", "<sexo>"},
                                                 {"Cobertura Médica: ", "<cobertura>"},
                                                 {"Nº Afiliado: ", "<afiliado>"},
                                                 {"Domicilio: ", "<domicilio>"},
                                                 {"Teléfono: ", "<telefono>"}};
    return etiquetas;
}

void limpiarOpcion(QRadioButton& opcion) {
    // An exclusive option cannot be cleared on its own.
    opcion.setAutoExclusive(false);
    opcion.setChecked(false);
    opcion.setAutoExclusive(true);
}

} // namespace

encabezados::encabezados()
    : VentanaEncabezado({QStringLiteral("Encabezados de Reportes de Impresión"),
                         QStringLiteral("Configuración del Sistema - Encabezado de Reportes"),
                         QStringLiteral("Se presionó el botón Guardar para la ")}) {
    encaimagen = crear<QRadioButton>(QStringLiteral("encaimagen"), QStringLiteral("Usar Imagen"));
    encatexto = crear<QRadioButton>(QStringLiteral("encatexto"), QStringLiteral("Usar Texto"));
    encabezadogeneral = cajaEncabezado(QStringLiteral("encabezadogeneral"));
    encabezadopaciente = cajaEncabezado(QStringLiteral("encabezadopaciente"));
    imagenenca = crear<QLabel>(QStringLiteral("imagenenca"));
    insertarimagen = crear<QPushButton>(QStringLiteral("insertarimagen"), QStringLiteral("Insertar Imagen"));
    borrarimagen = crear<QPushButton>(QStringLiteral("borrarimagen"), QStringLiteral("Borrar Imagen"));
    crearBarra();
    seguirFoco(encabezadogeneral);
    seguirFoco(encabezadopaciente);

    auto* marco = new QGroupBox(QStringLiteral("Impresiones:"));
    auto* disposicion = new QVBoxLayout(marco);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(encatexto);
    opciones->addWidget(encaimagen);
    opciones->addStretch();
    disposicion->addLayout(opciones);
    disposicion->addWidget(barra);
    disposicion->addWidget(crearTexto());
    disposicion->addWidget(crearImagen());
    disposicion->addWidget(crearPaciente());
    disposicion->addWidget(
        rotulo(QStringLiteral("(Al momento de imprimir, en cada 'encabezado' se reemplazarán "
                              "las etiquetas usadas por sus datos equivalentes)")));
    fraimagen->hide();
    auto* propios = new QVBoxLayout;
    propios->addWidget(marco);
    armar(propios);

    for (QRadioButton* opcion : {encatexto, encaimagen})
        connect(opcion, &QRadioButton::toggled, this, [this](bool elegida) {
            if (elegida) encaimagen_Click();
        });
    core::manejar(insertarimagen, &QPushButton::clicked, this, [this] { insertarimagen_Click(); });
    core::manejar(borrarimagen, &QPushButton::clicked, this, [this] { borrarimagen_Click(); });
}

QWidget* encabezados::crearTexto() {
    fratexto = crear<QFrame>(QStringLiteral("fratexto"));
    auto* disposicion = new QGridLayout(fratexto);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(
        rotulo(QStringLiteral(" Encabezado de Todos los Reportes: (Datos de la Clínica o Consultorio)")), 0,
        0, 1, 2);
    disposicion->addWidget(encabezadogeneral, 1, 0);
    disposicion->addWidget(listaEtiquetas(QStringLiteral("Etiquetas sobre el Médico"), etiquetasMedico()), 1,
                           1);
    return fratexto;
}

QWidget* encabezados::crearImagen() {
    fraimagen = crear<QFrame>(QStringLiteral("fraimagen"));
    auto* disposicion = new QGridLayout(fraimagen);
    disposicion->setContentsMargins(0, 0, 0, 0);
    imagenenca->setScaledContents(true);
    imagenenca->setFixedSize(480, 120);
    imagenenca->setFrameShape(QFrame::Box);
    disposicion->addWidget(rotulo(QStringLiteral("Imagen")), 0, 0, 1, 2);
    disposicion->addWidget(imagenenca, 1, 0, 2, 1);
    disposicion->addWidget(insertarimagen, 1, 1);
    disposicion->addWidget(borrarimagen, 2, 1);
    return fraimagen;
}

QWidget* encabezados::crearPaciente() {
    auto* area = new QWidget;
    auto* disposicion = new QGridLayout(area);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(
        rotulo(QStringLiteral(
            " Encabezado Secundario de Reportes de la Ficha del Paciente: (Datos del Paciente)")),
        0, 0, 1, 2);
    disposicion->addWidget(encabezadopaciente, 1, 0);
    disposicion->addWidget(listaEtiquetas(QStringLiteral("Etiquetas sobre el Paciente"), etiquetasPaciente()),
                           1, 1);
    return area;
}

QString encabezados::rutaImagen(int sucursal) {
    QString ruta = core::carpetadatos + QStringLiteral("/Imagenes/encabezado");
    if (sucursal >= 2) ruta += QString::number(sucursal);
    return ruta;
}

void encabezados::encaimagen_Click() {
    const bool imagen = encaimagen->isChecked();
    fratexto->setVisible(!imagen);
    fraimagen->setVisible(imagen);
}

void encabezados::vaciar() {
    limpiarOpcion(*encaimagen);
    limpiarOpcion(*encatexto);
    encabezadogeneral->asignarTextoRtf({});
    encabezadopaciente->asignarTextoRtf({});
    cajaencabezadoactiva = encabezadogeneral;
    imagenenca->clear();
}

void encabezados::llenar(const platform::db::Registros& fila) {
    const platform::db::Valor imagen = fila[QStringLiteral("encabezadoimagen")];
    const bool usarImagen = !imagen.esNulo() && imagen.esNumero() && imagen.aEntero() == core::valorverdadero;
    (usarImagen ? encaimagen : encatexto)->setChecked(true);
    mostrarRtf(*encabezadogeneral, fila[QStringLiteral("encabezadogeneral")]);
    mostrarRtf(*encabezadopaciente, fila[QStringLiteral("encabezadopaciente")]);
    cargarImagen();
}

void encabezados::escribir(platform::db::Registros& fila) {
    fila.asignar(QStringLiteral("encabezadoimagen"), encaimagen->isChecked() ? core::valorverdadero : 0);
    fila.asignar(QStringLiteral("encabezadogeneral"), rtfDe(*encabezadogeneral));
    fila.asignar(QStringLiteral("encabezadopaciente"), rtfDe(*encabezadopaciente));
}

// A file that cannot be shown leaves the area empty, without a word.
void encabezados::cargarImagen() {
    const QPixmap imagen(rutaImagen(numeroSucursal()));
    if (imagen.isNull()) {
        imagenenca->clear();
    } else {
        imagenenca->setPixmap(imagen);
    }
}

void encabezados::insertarimagen_Click() {
    if (!core::verificarbase()) return;
    const QString todas = QStringLiteral("Todas las imágenes. (*.jpg *.bmp)");
    const QString elegido = dialogos::abrirArchivo(
        {}, QDir::homePath(), QStringLiteral("Imagen *.jpg (*.jpg);;Imagen *.bmp (*.bmp);;") + todas, todas);
    if (elegido.isEmpty()) return;
    core::sinErrores([&] {
        QDir().mkpath(core::carpetadatos + QStringLiteral("/Imagenes"));
        const QString destino = rutaImagen(numeroSucursal());
        QFile::remove(destino);
        QFile::copy(elegido, destino);
        cargarImagen();
    });
}

void encabezados::borrarimagen_Click() {
    if (!core::verificarbase()) return;
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea Eliminar la imagen usada como Encabezado de las "
                                         "impresiones de la Sucursal ") +
                              QString::number(numeroSucursal()) + u'?',
                          dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Atención..."),
                          2) != dialogos::Respuesta::Si)
        return;
    QFile imagen(rutaImagen(numeroSucursal()));
    if (!imagen.remove()) {
        constexpr long kArchivoNoEncontrado = 53;
        core::mostrarError(platform::Error(
            imagen.exists() ? static_cast<long>(imagen.error()) : kArchivoNoEncontrado,
            imagen.exists() ? imagen.errorString() : QStringLiteral("No se encontró el archivo")));
        return;
    }
    imagenenca->clear();
}

} // namespace config
