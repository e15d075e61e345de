#include "consultations/listaconsultas.h"

#include "core/globales.h"
#include "core/verificacion.h"
#include "patients/pacientes.h"
#include "platform/dialogos.h"

#include <QCheckBox>
#include <QLabel>

namespace consultations {

listaconsultas::listaconsultas()
    : VentanaTrabajo(QStringLiteral("Consultas")),
      titulo(nuevo<QLabel>(QStringLiteral("titulo"), QStringLiteral("REGISTRO DE CONSULTAS"))) {
    nuevo<QLabel>(QStringLiteral("etiquetamedico"), QStringLiteral(" Médico:"));
    lisdocto = nuevo<Combo>(QStringLiteral("lisdocto"));
    itemprincipal =
        nuevo<QCheckBox>(QStringLiteral("itemprincipal"),
                         QStringLiteral("Ver sólo diagnóstico y tratamiento principal de cada consulta."));
    consultas = nuevo<Grilla>(QStringLiteral("consultas"));
    nuevo<QLabel>(QStringLiteral("etiquetatotal"), QStringLiteral(" Total de Consultas:"));
    totconsultas = nuevo<QLabel>(QStringLiteral("totconsultas"), QStringLiteral("0"));
    nuevaconsul = nuevo<QPushButton>(QStringLiteral("nuevaconsul"), QStringLiteral("Nueva Consulta"));
    controlconsul =
        nuevo<QPushButton>(QStringLiteral("controlconsul"), QStringLiteral("Seguimiento de Consulta"));
    verconsul = nuevo<QPushButton>(QStringLiteral("verconsul"), QStringLiteral("Ver Consulta"));
    eliconsul = nuevo<QPushButton>(QStringLiteral("eliconsul"), QStringLiteral("Eliminar Consulta"));
    imprimir = nuevo<QPushButton>(QStringLiteral("imprimir"), QStringLiteral("Imprimir"));
    imprimirpagos = nuevo<QPushButton>(QStringLiteral("imprimirpagos"), QStringLiteral("Pagos"));
    infoconsul = nuevo<QPushButton>(QStringLiteral("infoconsul"), QStringLiteral("?"));
    verconsul->setToolTip(QStringLiteral("Ver Consulta"));
    consultas->setMinimumSize(900, 360);
    consultas->setWordWrap(true);

    core::manejar(lisdocto, &Combo::clic, this, [this] { lisdocto_Click(); });
    core::manejar(itemprincipal, &QCheckBox::clicked, this, [this] { itemprincipal_Click(); });
    core::manejar(consultas, &Grilla::dobleClic, this, [this] { consultas_DblClick(); });
    core::manejar(infoconsul, &QPushButton::clicked, this, [this] { infoconsul_Click(); });
    core::manejar(eliconsul, &QPushButton::clicked, this, [this] { eliconsul_Click(); });
    core::manejar(nuevaconsul, &QPushButton::clicked, this, [this] { nuevaconsul_Click(); });
    core::manejar(verconsul, &QPushButton::clicked, this, [this] { verconsul_Click(); });
    installEventFilter(this);
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

void listaconsultas::Form_Unload() {
    if (auto* ficha = core::cargada<patients::pacientes>()) {
        ficha->setEnabled(true);
        if (ficha->isVisible()) ficha->setFocus();
    }
}

bool listaconsultas::eventFilter(QObject* objeto, QEvent* evento) {
    if (isEnabled() && core::esEscape(*evento)) {
        descargar();
        return true;
    }
    return VentanaTrabajo::eventFilter(objeto, evento);
}

void listaconsultas::lisdocto_Click() {
    if (core::verificarbase() && core::listaconsultaslista == 1) cargaconsultas();
}

void listaconsultas::itemprincipal_Click() {
    if (core::verificarbase()) cargaconsultas();
}

void listaconsultas::consultas_DblClick() {
    if (verconsul->isEnabled()) verconsul_Click();
}

void listaconsultas::infoconsul_Click() {
    const QString parrafos[] = {
        QStringLiteral("NUEVA CONSULTA: Permite ingresar una nueva consulta del paciente."),
        QStringLiteral(
            "SEGUIMIENTO DE CONSULTA: Abre la consulta seleccionada en la lista de consultas y la guarda "
            "como una "
            "nueva (carga sólo los datos principales exceptuando los datos de 'Revisión por Aparatos y "
            "Sistemas' "
            "y 'Examen del paciente'). Esto es útil cuando necesita llevar el seguimiento y control de una "
            "enfermedad del paciente porque puede tomar la última consulta realizada, actualizar algunos "
            "datos o "
            "ingresar nueva información y guardarla como una nueva consulta."),
        QStringLiteral(
            "VER CONSULTA: Permite ver en detalle la consulta seleccionada en la lista de consultas, "
            "pero por reglamentación legal NO se permite modificarla y guardarla nuevamente."),
        QStringLiteral(
            "DIAGNÓSTICO Y TRATAMIENTO PRINCIPAL: Es el primer díagnóstico y tratamiento que se ingresa "
            "en cada consulta."),
    };
    QStringList texto;
    for (const QString& parrafo : parrafos)
        texto << parrafo;
    platform::dialogos::mensaje(texto.join(QStringLiteral("\r\n\r\n")), platform::dialogos::Botones::Aceptar,
                                platform::dialogos::Icono::Informacion, QStringLiteral("Ayuda"));
}

std::int32_t listaconsultas::consultaSeleccionada() const {
    return consultas->texto(consultas->fila(), 0).trimmed().toInt();
}

} // namespace consultations
