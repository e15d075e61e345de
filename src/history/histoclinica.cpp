#include "history/histoclinica.h"

#include "catalogs/comun.h"
#include "consultations/estudiosimag.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "documents/certificadoshistorial.h"
#include "history/historiaclinicanew.h"
#include "patients/pacientes.h"
#include "platform/db/registros.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace history {

namespace {

using platform::db::Registros;

QPushButton* boton(QWidget* dentro, QHBoxLayout* fila, const char* nombre, const char* titulo,
                   const char* ayuda) {
    auto* b = core::crear<QPushButton>(QString::fromUtf8(nombre), QString::fromUtf8(titulo), dentro);
    b->setToolTip(QString::fromUtf8(ayuda));
    fila->addWidget(b);
    return b;
}

} // namespace

histoclinica::histoclinica() : VentanaTrabajo(QStringLiteral("Historia Clínica")) {
    auto* datos = nuevo<QWidget>(QStringLiteral("marcodatos"));
    auto* rejilla = new QGridLayout(datos);
    rejilla->setContentsMargins(0, 0, 0, 0);
    Label3 = nuevo<QLabel>(QStringLiteral("Label3"), QStringLiteral("HISTORIA CLÍNICA"), datos);
    QFont titulo = Label3->font();
    titulo.setBold(true);
    Label3->setFont(titulo);
    alergias = nuevo<QPlainTextEdit>(QStringLiteral("alergias"), {}, datos);
    antecedenteshc = nuevo<QPlainTextEdit>(QStringLiteral("antecedenteshc"), {}, datos);
    for (QPlainTextEdit* caja : {alergias, antecedenteshc})
        caja->setFixedHeight(caja->fontMetrics().lineSpacing() * 3 + 12);
    gruposangui = nuevo<Combo>(QStringLiteral("gruposangui"), {}, datos);
    factorsangui = nuevo<Combo>(QStringLiteral("factorsangui"), {}, datos);
    for (const char* grupo : {"", "A", "B", "AB", "0"})
        gruposangui->agregar(QString::fromUtf8(grupo));
    for (const char* factor : {"", "RH+", "RH-"})
        factorsangui->agregar(QString::fromUtf8(factor));
    idturnohc = nuevo<QLabel>(QStringLiteral("idturnohc"), QStringLiteral("0"), datos);
    idturnohc->hide();
    rejilla->addWidget(Label3, 0, 0, 1, 4, Qt::AlignHCenter);
    rejilla->addWidget(new QLabel(QStringLiteral("Alertas (alergias u otro dato importante):")), 1, 0, 1, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Antecedentes:")), 1, 2, 1, 2);
    rejilla->addWidget(alergias, 2, 0, 1, 2);
    rejilla->addWidget(antecedenteshc, 2, 2, 1, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Grupo Sanguíneo:")), 3, 0);
    auto* sangre = new QHBoxLayout;
    sangre->addWidget(gruposangui);
    sangre->addWidget(factorsangui);
    sangre->addStretch();
    rejilla->addLayout(sangre, 3, 1, 1, 3);

    auto* marcoHistoria = nuevo<QWidget>(QStringLiteral("marcohistoria"));
    auto* columna = new QVBoxLayout(marcoHistoria);
    columna->setContentsMargins(0, 0, 0, 0);
    historia = nuevo<platform::controles::TextoEnriquecido>(QStringLiteral("historia"), {}, marcoHistoria);
    // The desktop's sans font stands for the design's "MS Sans Serif".
    QFont letra = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    letra.setPointSizeF(9.75);
    historia->document()->setDefaultFont(letra);
    historia->setMinimumHeight(260);
    columna->addWidget(historia);

    auto* marcoBotones = nuevo<QWidget>(QStringLiteral("marcobotones"));
    auto* fila = new QHBoxLayout(marcoBotones);
    fila->setContentsMargins(0, 0, 0, 0);
    fechahora = boton(marcoBotones, fila, "fechahora", "Fecha y Hora", "");
    edad = boton(marcoBotones, fila, "edad", "Edad", "");
    plantilla = boton(marcoBotones, fila, "plantilla", "Agregar Plantilla",
                      "Colocar como base la plantilla predefinida en la ventana \"Mantenimiento\"");
    insertarhc = boton(marcoBotones, fila, "insertarhc", "Agregar HC", "Agrega datos a la historia clínica");
    certifi = boton(marcoBotones, fila, "certifi", "Certificados",
                    "Informes, Notas, Certificados, Recetas, Cartas, Solicitudes, etc.");
    archivosadjuntos = boton(marcoBotones, fila, "archivosadjuntos", "Archivo",
                             "Almacena archivos del paciente (imágenes, videos, documentos, etc).");
    imprimir = boton(marcoBotones, fila, "imprimir", "Imprimir", "Imprimir");
    fila->addStretch();
    aceptar = boton(marcoBotones, fila, "aceptar", "Guardar", "Guardar");
    cancelar = boton(marcoBotones, fila, "cancelar", "Cancelar", "Cerrar");
    etiquetamodifhc = nuevo<QLabel>(
        QStringLiteral("etiquetamodifhc"),
        QStringLiteral(" Nota: Desde el botón \"Agregar HC\", junto con los datos que agregue en la historia "
                       "clínica podrá incluir la fecha de hoy, la edad del paciente y el usuario activo del "
                       "sistema."),
        marcoBotones);
    etiquetamodifhc->setWordWrap(true);
    auto* nota = nuevo<QWidget>(QStringLiteral("marconota"));
    (new QVBoxLayout(nota))->addWidget(etiquetamodifhc);

    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(fechahora, &QPushButton::clicked, this, [this] { fechahora_Click(); });
    core::manejar(edad, &QPushButton::clicked, this, [this] { edad_Click(); });
    core::manejar(plantilla, &QPushButton::clicked, this, [this] { plantilla_Click(); });
    core::manejar(insertarhc, &QPushButton::clicked, this, [this] { insertarhc_Click(); });
    core::manejar(certifi, &QPushButton::clicked, this, [this] { certifi_Click(); });
    core::manejar(archivosadjuntos, &QPushButton::clicked, this, [this] { archivosadjuntos_Click(); });
}

void histoclinica::bloquear(bool bloqueada) {
    historia->setReadOnly(bloqueada);
    for (QPushButton* b : {fechahora, edad, plantilla})
        b->setVisible(!bloqueada);
}

void histoclinica::cancelar_Click() {
    descargar();
}

void histoclinica::insertarTexto(const QString& texto) {
    historia->asignarTextoSeleccionado(texto);
    historia->setFocus();
}

void histoclinica::fechahora_Click() {
    insertarTexto(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

void histoclinica::edad_Click() {
    const auto* ficha = core::cargada<patients::pacientes>();
    insertarTexto(ficha ? ficha->edad->text() : QString());
}

// At the end, on a line of its own after text, whole into an empty history.
void histoclinica::plantilla_Click() {
    agregarplantilla(*historia, 1);
}

void histoclinica::insertarhc_Click() {
    if (!core::verificarbase() || !catalogs::permitido({"accesoagregarhc"})) return;
    auto& entrada = core::ventana<historiaclinicanew>();
    core::centrarventana(entrada);
    core::mostrarDeshabilitando(*this, entrada);
}

bool histoclinica::puedeAbrir(const char* derecho) {
    return core::verificarbase() && catalogs::permitido({derecho}) &&
           core::ventana<patients::pacientes>().verificarpaciente();
}

// The documents and files windows open with Tag "3" and list the patient's own.
template <class V> void abrirConTag(histoclinica& historia, V& ventana) {
    core::centrarventana(ventana);
    ventana.Tag = QStringLiteral("3");
    ventana.listar();
    core::mostrarDeshabilitando(historia, ventana);
}

void histoclinica::certifi_Click() {
    if (puedeAbrir("accesocertificados"))
        abrirConTag(*this, core::ventana<documents::certificadoshistorial>());
}

void histoclinica::archivosadjuntos_Click() {
    if (puedeAbrir("accesoarchivos")) abrirConTag(*this, core::ventana<consultations::estudiosimag>());
}

void agregarplantilla(platform::controles::TextoEnriquecido& caja, int saltos) {
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Plantillas Consulta]"));
    QByteArray rtf;
    if (!rs.fin()) {
        rs.moverUltimo();
        const platform::db::Valor valor = rs.valor("plantillahc");
        if (!valor.esNulo()) rtf = valor.aTexto().toUtf8();
    }
    if (!rtf.isEmpty()) {
        caja.moveCursor(QTextCursor::End);
        QTextCursor cursor = caja.textCursor();
        for (int i = 0; i < saltos && !caja.texto().isEmpty(); ++i)
            cursor.insertBlock();
        caja.setTextCursor(cursor);
        caja.insertarRtf(rtf);
    }
    caja.setFocus();
}

} // namespace history
