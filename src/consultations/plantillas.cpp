#include "consultations/plantillas.h"

#include "core/globales.h"
#include "core/ubicacion.h"
#include "platform/db/registros.h"
#include "platform/error.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace consultations {

namespace {

using platform::db::Registros;

enum class Grupo { Sistemas, Examenes, Observaciones, Historia };

const QString kSeleccion = QStringLiteral("SELECT * FROM [Plantillas Consulta]");

} // namespace

struct plantillas::Plantilla {
    Grupo grupo;
    int indice;
    const char* titulo;
    const char* columna;
};

namespace {

using Plantilla = plantillas::Plantilla;

constexpr Plantilla kPlantillas[] = {
    {Grupo::Sistemas, 0, "Estado General", "revi-estadogeneral"},
    {Grupo::Sistemas, 1, "Cardiopulmonar", "revi-cardiopulmonar"},
    {Grupo::Sistemas, 2, "Digestivo", "revi-digestivo"},
    {Grupo::Sistemas, 3, "Endocrino", "revi-endocrino"},
    {Grupo::Sistemas, 6, "Neurológico", "revi-neurologico"},
    {Grupo::Sistemas, 7, "ONG (ORL)", "revi-ong"},
    {Grupo::Sistemas, 8, "Urinario (Mujeres)", "revi-urinario-mujeres"},
    {Grupo::Sistemas, 9, "Salud Mental", "revi-saludmental"},
    {Grupo::Sistemas, 10, "Salud Sexual (Mujeres)", "revi-saludsexual-mujeres"},
    {Grupo::Sistemas, 11, "Genitourinario (Hombres)", "revi-genitourinario-hombres"},
    {Grupo::Sistemas, 12, "Salud Sexual (Hombres)", "revi-saludsexual-hombres"},
    {Grupo::Examenes, 0, "Físico General", "exa-fisicogeneral"},
    {Grupo::Examenes, 1, "Sistema Cardio-Vascular", "exa-cardiovascular"},
    {Grupo::Examenes, 2, "Sistema Respiratorio", "exa-respiratorio"},
    {Grupo::Examenes, 3, "Abdominal", "exa-abdominal"},
    {Grupo::Examenes, 4, "Dermatológico", "exa-dermatologico"},
    {Grupo::Examenes, 5, "Neurológico", "exa-neurologico"},
    {Grupo::Examenes, 6, "Mental", "exa-mental"},
    {Grupo::Examenes, 7, "Oftalmológico", "exa-oftalmologico"},
    {Grupo::Examenes, 8, "ONG (ORL)", "exa-ong"},
    {Grupo::Examenes, 9, "Genitourinario (Hombres)", "exa-genitourinario-hombres"},
    {Grupo::Observaciones, 0, "Observaciones de la Consulta", "plantillaobser"},
    {Grupo::Historia, 0, "Historia Clínica", "plantillahc"},
};

const Plantilla& plantilla(Grupo grupo, int indice) {
    for (const Plantilla& p : kPlantillas)
        if (p.grupo == grupo && p.indice == indice) return p;
    throw platform::Error(340,
                          QStringLiteral("El elemento %1 de la matriz de controles no existe").arg(indice));
}

// The edit frame's caption for a template.
QString tituloEdicion(const Plantilla& p) {
    const QString titulo = QString::fromUtf8(p.titulo);
    switch (p.grupo) {
    case Grupo::Sistemas:
        return QStringLiteral("Revisión por Aparatos y Sistemas: ") + titulo;
    case Grupo::Examenes:
        return QStringLiteral("Examen del paciente: ") + titulo;
    default:
        return titulo + u':';
    }
}

// The stored template: missing and empty alike give an empty text, and so does a missing row.
QString leerPlantilla(const QString& columna) {
    Registros rs(core::conexion, kSeleccion);
    if (rs.fin()) return {};
    rs.moverUltimo();
    const platform::db::Valor valor = rs.valor(columna);
    return valor.esNulo() ? QString() : valor.aTexto();
}

// Writes that one column of the last row; a missing row is an error and nothing is written.
void escribirPlantilla(const QString& columna, const QString& texto) {
    Registros rs(core::conexion, kSeleccion);
    if (!rs.fin()) rs.moverUltimo();
    rs.asignar(columna, texto);
    rs.actualizar();
}

} // namespace

plantillas::plantillas()
    : VentanaTrabajo(
          QStringLiteral("Plantillas de los Sistemas, Exámenes de la Consulta y la Historia Clínica")) {
    auto* eleccion = nuevo<QWidget>(QStringLiteral("eleccion"));
    auto* cuadro = new QGridLayout(eleccion);
    cuadro->setContentsMargins(0, 0, 0, 0);
    const auto marco = [&](const char* nombre, const char* titulo, int fila, int columna) {
        auto* m = nuevo<QGroupBox>(QString::fromUtf8(nombre), {}, eleccion);
        m->setTitle(QString::fromUtf8(titulo));
        cuadro->addWidget(m, fila, columna);
        return m;
    };
    framerevision = marco("framerevision", "Revisión por Aparatos y Sistemas:", 0, 0);
    frameexamen = marco("frameexamen", "Examen del paciente:", 0, 1);
    frameobser = marco("frameobser", "Observaciones de la Consulta", 1, 0);
    framehc = marco("framehc", "Historia Clínica", 1, 1);
    auto* revision = new QVBoxLayout(framerevision);
    auto* examen = new QVBoxLayout(frameexamen);
    for (const Plantilla& p : kPlantillas) {
        const QString titulo = QString::fromUtf8(p.titulo);
        const int i = p.indice;
        switch (p.grupo) {
        case Grupo::Sistemas:
            sistemas[i] = nuevo<QPushButton>(QStringLiteral("sistemas%1").arg(i), titulo, framerevision);
            revision->addWidget(sistemas[i]);
            core::manejar(sistemas[i], &QPushButton::clicked, this, [this, i] { sistemas_Click(i); });
            break;
        case Grupo::Examenes:
            examenes[i] = nuevo<QPushButton>(QStringLiteral("examenes%1").arg(i), titulo, frameexamen);
            examen->addWidget(examenes[i]);
            core::manejar(examenes[i], &QPushButton::clicked, this, [this, i] { examenes_Click(i); });
            break;
        case Grupo::Observaciones:
            botobser = nuevo<QPushButton>(QStringLiteral("botobser"), titulo, frameobser);
            (new QVBoxLayout(frameobser))->addWidget(botobser);
            break;
        case Grupo::Historia:
            bothc = nuevo<QPushButton>(QStringLiteral("bothc"), titulo, framehc);
            (new QVBoxLayout(framehc))->addWidget(bothc);
            break;
        }
    }

    framemodificar = nuevo<QGroupBox>(QStringLiteral("framemodificar"));
    framemodificar->setTitle(QStringLiteral("Plantilla:"));
    auto* edicion = new QGridLayout(framemodificar);
    planti = nuevo<QPlainTextEdit>(QStringLiteral("planti"), {}, framemodificar);
    plantihc = nuevo<platform::controles::TextoEnriquecido>(QStringLiteral("plantihc"), {}, framemodificar);
    objetivo_ = plantihc;
    frameformathc = new platform::controles::BarraFormato(objetivo_, framemodificar);
    frameformathc->setObjectName(QStringLiteral("frameformathc"));
    frameformathc->vinieta->show();
    guardar = nuevo<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar"), framemodificar);
    cancelar = nuevo<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"), framemodificar);
    edicion->addWidget(frameformathc, 0, 0, 1, 3);
    edicion->addWidget(planti, 1, 0, 1, 3);
    edicion->addWidget(plantihc, 2, 0, 1, 3);
    edicion->addWidget(guardar, 3, 1);
    edicion->addWidget(cancelar, 3, 2);
    edicion->setColumnStretch(0, 1);
    framemodificar->hide();
    // Every action of the bar ends in the template, the size chosen from the list too.
    core::manejar(frameformathc->tama, &platform::controles::Combo::clic, this, [this] {
        if (plantihc->isVisible()) plantihc->setFocus();
    });

    core::manejar(botobser, &QPushButton::clicked, this, [this] { botobser_Click(); });
    core::manejar(bothc, &QPushButton::clicked, this, [this] { bothc_Click(); });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

void plantillas::sistemas_Click(int indice) {
    elegir(plantilla(Grupo::Sistemas, indice));
}

void plantillas::examenes_Click(int indice) {
    elegir(plantilla(Grupo::Examenes, indice));
}

void plantillas::botobser_Click() {
    elegir(plantilla(Grupo::Observaciones, 0));
}

void plantillas::bothc_Click() {
    elegir(plantilla(Grupo::Historia, 0));
}

void plantillas::elegir(const Plantilla& p) {
    const QString columna = QString::fromUtf8(p.columna);
    const QString texto = leerPlantilla(columna);
    columnaplantilla = columna;
    const bool enriquecida = p.grupo == Grupo::Historia;
    if (enriquecida)
        plantihc->asignarTextoRtf(texto.toUtf8());
    else
        planti->setPlainText(texto);
    editar(tituloEdicion(p), enriquecida);
}

void plantillas::editar(const QString& titulo, bool enriquecida) {
    for (QGroupBox* marco : {framerevision, frameexamen, frameobser, framehc})
        marco->hide();
    framemodificar->show();
    frameformathc->setVisible(enriquecida);
    plantihc->setVisible(enriquecida);
    planti->setVisible(!enriquecida);
    framemodificar->setTitle(titulo);
    // The edit frame needs more room than the choices: the window grows to show it whole.
    core::ajustaralminimo(*this);
    core::mantenervisible(core::marcoDe(*this));
    if (enriquecida)
        plantihc->setFocus();
    else
        planti->setFocus();
}

void plantillas::guardar_Click() {
    if (columnaplantilla == QLatin1String("plantillahc"))
        escribirPlantilla(columnaplantilla, QString::fromUtf8(plantihc->textoRtf()));
    else
        escribirPlantilla(columnaplantilla, planti->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    volverAElegir();
}

void plantillas::cancelar_Click() {
    volverAElegir();
}

void plantillas::volverAElegir() {
    for (QGroupBox* marco : {framerevision, frameexamen, frameobser, framehc})
        marco->show();
    framemodificar->hide();
}

void plantillas::Form_KeyPress(int tecla) {
    if (tecla != 27) return;
    if (!framemodificar->isHidden())
        cancelar_Click();
    else
        descargar();
}

bool plantillas::eventFilter(QObject* objeto, QEvent* evento) {
    if (isEnabled() && core::esEscape(*evento)) {
        core::ejecutarManejador([this] { Form_KeyPress(27); });
        return true;
    }
    return VentanaTrabajo::eventFilter(objeto, evento);
}

void plantillas::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        core::ejecutarManejador([this] { Form_KeyPress(27); });
        return;
    }
    VentanaTrabajo::keyPressEvent(evento);
}

} // namespace consultations
