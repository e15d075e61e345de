#include "config/presupuestoemail.h"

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

QLineEdit* asunto(const char* nombre) {
    auto* control = crear<QLineEdit>(QString::fromUtf8(nombre));
    platform::controles::limitarTexto(control, 100);
    return control;
}

QPlainTextEdit* cuerpo(const char* nombre) {
    auto* control = crear<QPlainTextEdit>(QString::fromUtf8(nombre));
    control->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    control->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    control->setMinimumHeight(80);
    control->setTabChangesFocus(true);
    return control;
}

// Only a Null or empty column takes the default; one of spaces shows as an empty box.
QString oPredeterminado(const platform::db::Valor& valor, const QString& predeterminado) {
    return valor.esNulo() || valor.aTexto().isEmpty() ? predeterminado : textoRecortado(valor);
}

} // namespace

presupuestoemail::presupuestoemail()
    : VentanaSucursal({QStringLiteral("Asunto y Mensaje de email para envío de Presupuestos y Certificados"),
                       QStringLiteral("Ventana Email para Presupuestos - Certificados."),
                       QStringLiteral("Se presionó el botón 'Guardar Plantilla' para la ")}) {
    asuntoemailpresu = asunto("asuntoemailpresu");
    mensajepresu = cuerpo("mensajepresu");
    asuntoemailinforme = asunto("asuntoemailinforme");
    mensajeinforme = cuerpo("mensajeinforme");

    auto* marco = new QGroupBox;
    auto* d = new QGridLayout(marco);
    int fila = 0;
    d->addWidget(
        nota(QStringLiteral(
            " Se utilizará la cuenta de email definida para los dizorodezezir de turnos de cada sucursal.")),
        fila++, 0, 1, 2);
    d->addWidget(nota(QStringLiteral("Asunto para email de Presupuestos: ")), fila, 0);
    d->addWidget(asuntoemailpresu, fila++, 1);
    d->addWidget(nota(QStringLiteral(" Mensaje para email de Presupuestos:")), fila++, 0, 1, 2);
    d->addWidget(mensajepresu, fila++, 0, 1, 2);
    d->addWidget(nota(QStringLiteral("Asunto para email de Certificados: ")), fila, 0);
    d->addWidget(asuntoemailinforme, fila++, 1);
    d->addWidget(nota(QStringLiteral(" Mensaje para email de Certificados:")), fila++, 0, 1, 2);
    d->addWidget(mensajeinforme, fila++, 0, 1, 2);
    auto* propios = new QVBoxLayout;
    propios->addWidget(marco);
    armar(propios);
}

void presupuestoemail::vaciar() {
    asuntoemailpresu->clear();
    mensajepresu->clear();
    asuntoemailinforme->clear();
    mensajeinforme->clear();
}

void presupuestoemail::llenar(const platform::db::Registros& fila) {
    asuntoemailpresu->setText(
        oPredeterminado(fila[QStringLiteral("asuntoemailpresu")], QStringLiteral("Presupuesto")));
    mostrarMultilinea(*mensajepresu, textoRecortado(fila[QStringLiteral("mensajepresu")]));
    asuntoemailinforme->setText(
        oPredeterminado(fila[QStringLiteral("asuntoemailinforme")], QStringLiteral("Informe")));
    mostrarMultilinea(*mensajeinforme, textoRecortado(fila[QStringLiteral("mensajeinforme")]));
}

void presupuestoemail::escribir(platform::db::Registros& fila) {
    fila.asignar(QStringLiteral("asuntoemailpresu"), core::recortarespacios(asuntoemailpresu->text()));
    fila.asignar(QStringLiteral("mensajepresu"), core::recortarespacios(textoMultilinea(*mensajepresu)));
    fila.asignar(QStringLiteral("asuntoemailinforme"), core::recortarespacios(asuntoemailinforme->text()));
    fila.asignar(QStringLiteral("mensajeinforme"), core::recortarespacios(textoMultilinea(*mensajeinforme)));
}

} // namespace config
