#include "history/historiaclinicanew.h"

#include "catalogs/abmitempaci.h"
#include "catalogs/ranuras.h"
#include "consultations/cie10.h"
#include "core/ajustes.h"
#include "core/config_consultas.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "history/histoclinica.h"
#include "patients/pacientes.h"
#include "platform/controles/texto_enriquecido.h"
#include "platform/dialogos.h"
#include "platform/rtf/rtf.h"

#include <QDateTime>
#include <QHBoxLayout>

namespace history {

namespace {

namespace dialogos = platform::dialogos;

// Plain text as RTF: escaped, each line break a paragraph mark.
QByteArray textoRtf(const QString& texto) {
    QString unificado = texto;
    unificado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return platform::rtf::escaparTexto(unificado).replace('\n', "\\par ");
}

} // namespace

historiaclinicanew::historiaclinicanew() : VentanaTrabajo(QStringLiteral("Agregar Historia Clínica")) {
    auto* marco = nuevo<QWidget>(QStringLiteral("marcotexto"));
    auto* columna = new QHBoxLayout(marco);
    columna->setContentsMargins(0, 0, 0, 0);
    texto = nuevo<platform::controles::TextoEnriquecido>(QStringLiteral("texto"), {}, marco);
    texto->setMinimumSize(520, 220);
    columna->addWidget(texto);
    plantilla = nuevo<QPushButton>(QStringLiteral("plantilla"), QStringLiteral("Usar Plantilla"));
    plantilla->setToolTip(
        QStringLiteral("Colocar como base la plantilla predefinida en la ventana \"Mantenimiento\""));
    agrediagper = nuevo<QPushButton>(QStringLiteral("agrediagper"), QStringLiteral("Seleccionar Patología"));
    agrediagper->setToolTip(QStringLiteral("Seleccionar diagnóstico o patología."));
    aceptar = nuevo<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Aceptar"));
    cancelar = nuevo<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"));
    core::manejar(plantilla, &QPushButton::clicked, this, [this] { plantilla_Click(); });
    core::manejar(agrediagper, &QPushButton::clicked, this, [this] { agrediagper_Click(); });
    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { descargar(); });
}

// At the end, after an empty line when there is text, whole into an empty entry.
void historiaclinicanew::plantilla_Click() {
    agregarplantilla(*texto, 2);
}

void historiaclinicanew::agrediagper_Click() {
    if (!core::verificarbase()) return;
    if (core::leercie10()) {
        consultations::abrircie10(*this, 39);
        return;
    }
    catalogs::Apertura apertura;
    apertura.ranura = 1;
    apertura.tipo = 39;
    apertura.titulo = QStringLiteral("Patologías");
    apertura.abridor = this;
    apertura.preparar = [](catalogs::abmitempaci& lista) {
        catalogs::configurarEspecialidad(lista, core::leertipoespecialidad());
    };
    catalogs::abrirabmitempaci(apertura);
}

void historiaclinicanew::agregarparrafos(const QStringList& textos) {
    for (const QString& t : textos) {
        const bool vacio = texto->texto().isEmpty();
        texto->asignarInicioSeleccion(int(texto->texto().size()));
        const QByteArray rtf = platform::rtf::escaparTexto(t);
        texto->insertarRtf(vacio ? "{" + rtf + "}" : "{\\par " + rtf + "}");
    }
}

void historiaclinicanew::aceptar_Click() {
    // Spaces alone are no entry; a line break is.
    const QString escrito = texto->texto();
    if (escrito.count(u' ') == escrito.size()) {
        dialogos::mensaje(QStringLiteral("No ha ingresado ningún dato."), dialogos::Botones::Aceptar,
                          dialogos::Icono::Exclamacion, QStringLiteral("Atención..."));
        texto->setFocus();
        return;
    }
    auto& historia = core::ventana<histoclinica>();
    const auto* ficha = core::cargada<patients::pacientes>();
    const QByteArray entrada = entradahistoria(
        QDateTime::currentDateTime(), ficha ? ficha->edad->text() : QString(), core::nombreusuarioactivo(),
        core::leertitulomatricula(), core::matriculamedico(core::usuarioactivo()), texto->textoRtf());
    historia.historia->moveCursor(QTextCursor::End);
    historia.historia->insertarRtf(entrada);
    historia.idturnohc->setText(ficha ? ficha->idturnohc->text() : QStringLiteral("0"));
    descargar();
    historia.historia->setFocus();
}

QByteArray entradahistoria(const QDateTime& momento, const QString& edad, const QString& usuario,
                           const QString& titulomatricula, const QString& matricula,
                           const QByteArray& cuerpo) {
    QByteArray entrada = "{\\par \\par " + momento.toString(QStringLiteral("dd/MM/yyyy HH:mm")).toLatin1();
    entrada += edad.trimmed().isEmpty() ? QByteArray("  -  ") : " (" + textoRtf(edad) + ")  -  ";
    entrada += textoRtf(usuario);
    entrada += matricula.isEmpty()
                   ? QByteArray(" \\par ")
                   : "  -  (" + textoRtf(titulomatricula) + ": " + textoRtf(matricula) + ") \\par ";
    return entrada + cuerpo + " \\par }";
}

} // namespace history
