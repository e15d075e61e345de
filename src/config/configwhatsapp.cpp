#include "config/configwhatsapp.h"

#include "core/archivos_estacion.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/registros.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace config {

namespace {

// Long notes wrap; captions stay on one line.
QLabel* nota(const QString& texto) {
    return rotulo(texto, texto.size() > 80);
}

QPlainTextEdit* plantilla(const char* nombre) {
    auto* caja = crear<QPlainTextEdit>(QString::fromUtf8(nombre));
    caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caja->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    caja->setMinimumHeight(80);
    caja->setTabChangesFocus(true);
    return caja;
}

const char* const kColumnas[] = {"mensajerecordatorio", "mensajerecordatorio2", "mensajeanular"};

} // namespace

QWidget* etiquetasTurno() {
    static const std::vector<Etiqueta> etiquetas{
        {"Paciente: ", "<paciente>"},
        {"Fecha del Turno: ", "<fecha>"},
        {"Hora del Turno: ", "<hora>"},
        {"Médico: ", "<medico>"},
        {"Especialidad: ", "<especialidad>"},
        {"Documento Ident.: ", "<dni>"},
        {"Cancelar Turno: ", "<cancelar>"},
        {"Todos los Turnos: ", "<turnos-todos>"},
        {"Turnos del Médico Seleccionado: ", "<turnos-medico-selec>"},
        {"Info. Adicional: ", "<info-adicional>"}};
    return listaEtiquetas(QStringLiteral("Etiquetas sobre el Turno"), etiquetas);
}

QWidget* notaModuloWeb() {
    auto* grupo = new QGroupBox(QStringLiteral("Módulo Web"));
    auto* disposicion = new QVBoxLayout(grupo);
    disposicion->addWidget(
        nota(QStringLiteral("La etiqueta <cancelar> agrega al mensaje un enlace con el que el paciente puede "
                            "cancelar el turno por internet. Los pacientes también pueden solicitar turnos "
                            "desde una página web.")));
    return grupo;
}

configwhatsapp::configwhatsapp()
    : VentanaSucursal({QStringLiteral("Plantilla para enviar Dizorodezezir de Turnos por WhatsApp"),
                       QStringLiteral("Configuración del Sistema - Plantilla para enviar dizorodezezir de "
                                      "Turnos por WhatsApp."),
                       QStringLiteral("Se presionó el botón Guardar para la ")}) {
    codigoarea = crear<QLineEdit>(QStringLiteral("codigoarea"));
    platform::controles::limitarTexto(codigoarea, 7);
    mensajerecordatorio = plantilla("mensajerecordatorio");
    mensajerecordatorio2 = plantilla("mensajerecordatorio2");
    mensajeanular = plantilla("mensajeanular");

    auto* marco = new QGroupBox(QStringLiteral("Plantilla de Recordatorio por WhatsApp."));
    auto* d = new QGridLayout(marco);
    int fila = 0;
    d->addWidget(nota(QStringLiteral(" Código País:")), fila, 0);
    d->addWidget(codigoarea, fila++, 1);
    d->addWidget(
        nota(QStringLiteral(
            "IMPORTANTE: Para algunos países se agrega el signo + adelante del código o también se incluye "
            "un "
            "sufijo al final del código del país. Para el caso de Argentina sólo hay que incluir el sufijo 9 "
            "después del código del país (54) quedando como código final de país el número 549.")),
        fila++, 0, 1, 2);
    d->addWidget(nota(QStringLiteral(
                     "  IMPORTANTE: Para poder enviar mensajes por WhatsApp, los números de celulares de los "
                     "pacientes se deben registrar sin espacios ni guiones, con          código de área sin "
                     "el cero adelante y sin el 15 adelante del número.")),
                 fila++, 0, 1, 2);
    const std::pair<const char*, QPlainTextEdit*> cajas[] = {
        {" Mensaje para Nuevo Turno Asignado:", mensajerecordatorio},
        {" Mensaje para Recordatorio de Turno Asignado:", mensajerecordatorio2},
        {" Mensaje para Turno Cancelado por el Médico:", mensajeanular}};
    for (const auto& [titulo, caja] : cajas) {
        d->addWidget(nota(QString::fromUtf8(titulo)), fila++, 0, 1, 2);
        d->addWidget(caja, fila++, 0, 1, 2);
    }
    d->addWidget(
        nota(QStringLiteral(
            "CONSEJO: Colocando un asterisco (*) al principio y al final de una frase o palabra, las "
            "mismas se mostrarán en negrita. Y entre guiones bajo (_) se mostrará el texto en cursiva.")),
        fila++, 0, 1, 2);
    d->addWidget(etiquetasTurno(), 0, 2, fila, 1);
    d->addWidget(notaModuloWeb(), fila++, 0, 1, 3);
    auto* propios = new QVBoxLayout;
    propios->addWidget(marco);
    armar(propios);
}

void configwhatsapp::vaciar() {
    codigoarea->clear();
    for (QPlainTextEdit* caja : {mensajerecordatorio, mensajerecordatorio2, mensajeanular})
        caja->clear();
}

void configwhatsapp::llenar(const platform::db::Registros& fila) {
    codigoarea->setText(textoRecortado(fila[QStringLiteral("codigoarea")]));
    QPlainTextEdit* const cajas[] = {mensajerecordatorio, mensajerecordatorio2, mensajeanular};
    for (int i = 0; i < 3; ++i)
        mostrarMultilinea(*cajas[i], textoRecortado(fila[QString::fromUtf8(kColumnas[i])]));
}

void configwhatsapp::escribir(platform::db::Registros& fila) {
    fila.asignar(QStringLiteral("codigoarea"), core::recortarespacios(codigoarea->text()));
    QPlainTextEdit* const cajas[] = {mensajerecordatorio, mensajerecordatorio2, mensajeanular};
    for (int i = 0; i < 3; ++i)
        fila.asignar(QString::fromUtf8(kColumnas[i]), core::recortarespacios(textoMultilinea(*cajas[i])));
}

} // namespace config
