#include "patients/nuevopaci.h"

#include "core/construccion.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/ventana_trabajo.h"
#include "core/verificacion.h"
#include "patients/acciones.h"
#include "patients/elecpaci.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"
#include "platform/dialogos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace patients {

namespace {

using core::crear;

// A row of a frame's grid: caption, then the control, stretched over the rest of the row unless
// something stands beside it.
template <class T>
T* fila(QGridLayout& rejilla, int numero, const QString& titulo, const QString& nombre, int maximo = 0,
        int columnas = 3) {
    rejilla.addWidget(new QLabel(titulo), numero, 0);
    auto* control = crear<T>(nombre);
    if constexpr (std::is_same_v<T, QLineEdit>) platform::controles::limitarTexto(control, maximo);
    rejilla.addWidget(control, numero, 1, 1, columnas);
    return control;
}

QGroupBox* caja(const QString& nombre) {
    auto* grupo = new QGroupBox(QStringLiteral("Nuevo Paciente:"));
    grupo->setObjectName(nombre);
    return grupo;
}

void llenarPlanes(platform::controles::Combo& planes, const platform::controles::Combo& cobertura) {
    if (!core::verificarbase()) return;
    const int indice = cobertura.indice();
    const int id = indice >= 0 ? cobertura.datoItem(indice) : -1;
    core::llenar(planes, {{QStringLiteral("<Sin Plan>"), 0}},
                 QStringLiteral("SELECT id,nombre FROM [Lista Planes] WHERE idcobertura = ") +
                     QString::number(id) + QStringLiteral(" ORDER BY nombre"));
    planes.asignarIndice(0);
}

} // namespace

nuevopaci::nuevopaci() {
    setWindowTitle(QStringLiteral("Nuevo Paciente"));
    auto* principal = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral(" Formulario:")));
    arriba->addWidget(opcionredu =
                          crear<QRadioButton>(QStringLiteral("opcionredu"), QStringLiteral("Reducido")));
    arriba->addWidget(opcionampli =
                          crear<QRadioButton>(QStringLiteral("opcionampli"), QStringLiteral("Amplio")));
    arriba->addWidget(info = crear<QPushButton>(QStringLiteral("info"), QStringLiteral("?")));
    arriba->addStretch();
    principal->addLayout(arriba);
    opcionredu->setChecked(true);

    framereducido = caja(QStringLiteral("framereducido"));
    auto* r = new QGridLayout(framereducido);
    apellidor = fila<QLineEdit>(*r, 0, QStringLiteral("Apellido:"), QStringLiteral("apellidor"), 30);
    nombresr = fila<QLineEdit>(*r, 1, QStringLiteral("Nombres:"), QStringLiteral("nombresr"), 30);
    dnir = fila<QLineEdit>(*r, 2, QStringLiteral("Doc. Identidad:"), QStringLiteral("dnir"), 15, 2);
    r->addWidget(noverifr = crear<QCheckBox>(QStringLiteral("noverifr"), QStringLiteral("No Verificar")), 2,
                 3);
    telcelr = fila<QLineEdit>(*r, 3, QStringLiteral("Teléfono Celular:"), QStringLiteral("telcelr"), 30, 2);
    r->addWidget(quitarespacioscelr =
                     crear<QPushButton>(QStringLiteral("quitarespacioscelr"), QStringLiteral("<>")),
                 3, 3);
    telr = fila<QLineEdit>(*r, 4, QStringLiteral("Teléfono Fijo:"), QStringLiteral("telr"), 30);
    coberturar = fila<Combo>(*r, 5, QStringLiteral("Cobertura Médica:"), QStringLiteral("coberturar"));
    planesr = fila<Combo>(*r, 6, QStringLiteral("Plan:"), QStringLiteral("planesr"), 0, 2);
    r->addWidget(pagaivar = crear<QCheckBox>(QStringLiteral("pagaivar"), QStringLiteral("Paga IVA")), 6, 3);
    nroosr = fila<QLineEdit>(*r, 7, QStringLiteral("Nº de Afiliado:"), QStringLiteral("nroosr"), 30, 2);
    r->addWidget(convenior = crear<QCheckBox>(QStringLiteral("convenior"), QStringLiteral("Convenio")), 7, 3);
    domicilior = fila<QLineEdit>(*r, 8, QStringLiteral("Dirección:"), QStringLiteral("domicilior"), 250);
    emailr = fila<QLineEdit>(*r, 9, QStringLiteral("E-Mail:"), QStringLiteral("emailr"), 100);
    principal->addWidget(framereducido);

    frameamplio = caja(QStringLiteral("frameamplio"));
    auto* a = new QGridLayout(frameamplio);
    numehistoria =
        fila<QLineEdit>(*a, 0, QStringLiteral("Nº Historia Clínica:"), QStringLiteral("numehistoria"), 30);
    apellido = fila<QLineEdit>(*a, 1, QStringLiteral("1º Apellido:"), QStringLiteral("apellido"), 30);
    apellido2 = fila<QLineEdit>(*a, 2, QStringLiteral("2º Apellido:"), QStringLiteral("apellido2"), 30);
    nombres = fila<QLineEdit>(*a, 3, QStringLiteral("Nombres:"), QStringLiteral("nombres"), 30);
    fecnac = fila<QLineEdit>(*a, 4, QStringLiteral("Fecha Nac.:"), QStringLiteral("fecnac"), 10, 1);
    a->addWidget(modiffecnac = crear<QPushButton>(QStringLiteral("modiffecnac"), QStringLiteral("...")), 4,
                 2);
    auto* filasexo = new QHBoxLayout;
    filasexo->addWidget(new QLabel(QStringLiteral("Sexo:")));
    filasexo->addWidget(sexo = crear<Combo>(QStringLiteral("sexo")));
    a->addLayout(filasexo, 4, 3);
    dni = fila<QLineEdit>(*a, 5, QStringLiteral("Doc. Identidad:"), QStringLiteral("dni"), 15, 2);
    a->addWidget(noverif = crear<QCheckBox>(QStringLiteral("noverif"), QStringLiteral("No Verificar")), 5, 3);
    telcel = fila<QLineEdit>(*a, 6, QStringLiteral("Teléfono Celular:"), QStringLiteral("telcel"), 30, 1);
    a->addWidget(quitarespacioscel =
                     crear<QPushButton>(QStringLiteral("quitarespacioscel"), QStringLiteral("<>")),
                 6, 2);
    auto* filatel = new QHBoxLayout;
    filatel->addWidget(new QLabel(QStringLiteral("Teléfono Fijo:")));
    filatel->addWidget(tel = crear<QLineEdit>(QStringLiteral("tel")));
    platform::controles::limitarTexto(tel, 30);
    a->addLayout(filatel, 6, 3);
    a->addWidget(new QLabel(QStringLiteral("Tiene Cobertura Médica:")), 7, 0);
    auto* tiene = new QWidget;
    auto* filatiene = new QHBoxLayout(tiene);
    filatiene->setContentsMargins(0, 0, 0, 0);
    filatiene->addWidget(nocober = crear<QRadioButton>(QStringLiteral("nocober"), QStringLiteral("No")));
    filatiene->addWidget(sicober = crear<QRadioButton>(QStringLiteral("sicober"), QStringLiteral("Sí")));
    filatiene->addWidget(convenio = crear<QCheckBox>(QStringLiteral("convenio"), QStringLiteral("Convenio")));
    filatiene->addWidget(pagaiva = crear<QCheckBox>(QStringLiteral("pagaiva"), QStringLiteral("Paga IVA")));
    a->addWidget(tiene, 7, 1, 1, 3);
    cobertura = fila<Combo>(*a, 8, QStringLiteral("Cobertura:"), QStringLiteral("cobertura"));
    planes = fila<Combo>(*a, 9, QStringLiteral("Plan:"), QStringLiteral("planes"));
    nroos = fila<QLineEdit>(*a, 10, QStringLiteral("Nº de Afiliado:"), QStringLiteral("nroos"), 30);
    domicilio = fila<QLineEdit>(*a, 11, QStringLiteral("Dirección:"), QStringLiteral("domicilio"), 250);
    email = fila<QLineEdit>(*a, 12, QStringLiteral("E-Mail:"), QStringLiteral("email"), 100);
    principal->addWidget(frameamplio);
    frameamplio->hide();

    QFont negrita = pagaiva->font();
    negrita.setBold(true);
    pagaiva->setFont(negrita);
    pagaivar->setFont(negrita);
    const QString ayudaVerificar = QStringLiteral("No comprueba el dígito verificador del 'Nº de Documento'");
    noverif->setToolTip(ayudaVerificar);
    noverifr->setToolTip(ayudaVerificar);
    // Neither "No" nor "Sí" is chosen at first.
    nocober->setAutoExclusive(false);
    sicober->setAutoExclusive(false);
    core::manejar(nocober, &QRadioButton::clicked, this, [this] {
        sicober->setChecked(false);
        nocober->setChecked(true);
    });
    core::manejar(sicober, &QRadioButton::clicked, this, [this] {
        nocober->setChecked(false);
        sicober->setChecked(true);
    });
    core::llenarFijas(*sexo, {QStringLiteral("Mujer"), QStringLiteral("Hombre")});
    sexo->asignarIndice(-1);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(guardar = crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar")));
    botones->addWidget(cancelar = crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar")));
    principal->addLayout(botones);

    for (QRadioButton* opcion : {opcionredu, opcionampli})
        core::manejar(opcion, &QRadioButton::clicked, this, [this] { opcion_Click(); });
    core::manejar(info, &QPushButton::clicked, this, [this] { info_Click(); });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(quitarespacioscel, &QPushButton::clicked, this, [this] { quitarespacioscel_Click(); });
    core::manejar(quitarespacioscelr, &QPushButton::clicked, this, [this] { quitarespacioscelr_Click(); });
    core::manejar(modiffecnac, &QPushButton::clicked, this, [this] { modiffecnac_Click(); });
    // Also when a procedure chooses the coverage.
    core::manejar(cobertura, &Combo::clic, this, [this] { listarplanesnewpaci(); });
    core::manejar(coberturar, &Combo::clic, this, [this] { listarplanesnewpacir(); });
    for (QWidget* caja :
         {static_cast<QWidget*>(fecnac), static_cast<QWidget*>(dni), static_cast<QWidget*>(dnir)})
        caja->installEventFilter(this);
}

bool nuevopaci::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    const auto& tecla = static_cast<const QKeyEvent&>(*evento);
    const QString texto = tecla.text();
    if (objeto == fecnac) {
        if (texto.isEmpty()) return false; // moving keys
        const bool permitida =
            tecla.key() == Qt::Key_Backspace ||
            (texto.size() == 1 && texto.at(0).unicode() >= u'/' && texto.at(0).unicode() <= u'9');
        return !permitida;
    }
    if ((objeto == dni || objeto == dnir) && texto == QStringLiteral(".") && core::puntospermitidos == 0)
        return true;
    return QWidget::eventFilter(objeto, evento);
}

void nuevopaci::Form_Unload() {
    elecpaci::habilitarelector(true);
}

void nuevopaci::listarcoberpacinuevo() {
    for (Combo* lista : {cobertura, coberturar}) {
        core::llenar(
            *lista, {{QString(), -1}},
            QStringLiteral("SELECT id,nombre FROM [Lista Coberturas] ORDER BY prioridad DESC, nombre"));
        // Choosing the first entry refills the plan list of its layout.
        lista->asignarIndice(0);
    }
}

void nuevopaci::listarplanesnewpaci() {
    llenarPlanes(*planes, *cobertura);
}

void nuevopaci::listarplanesnewpacir() {
    llenarPlanes(*planesr, *coberturar);
}

void nuevopaci::opcion_Click() {
    const bool reducido = opcionredu->isChecked();
    framereducido->setVisible(reducido);
    frameamplio->setVisible(!reducido);
    (reducido ? apellidor : numehistoria)->setFocus();
}

void nuevopaci::info_Click() {
    platform::dialogos::mensaje(
        QStringLiteral(
            "FECHA DE NACIMIENTO: Si se omite este dato, entonces el sistema asignará por defecto el valor "
            "31/12/9999, el cual podrá ser modificado desde la ficha del paciente."),
        platform::dialogos::Botones::Aceptar, platform::dialogos::Icono::Informacion,
        QStringLiteral("Información"));
}

void nuevopaci::quitarespacioscel_Click() {
    telcel->setText(quitarespacioscelular(telcel->text()));
}

void nuevopaci::quitarespacioscelr_Click() {
    telcelr->setText(quitarespacioscelular(telcelr->text()));
}

void nuevopaci::modiffecnac_Click() {
    auto& selector = core::ventana<core::fechaselec>();
    selector.ubicarJuntoA(*modiffecnac);
    selector.Tag = QString::fromUtf8(nombreVentana);
    selector.destino = fecnac;
    selector.cargar();
}

void nuevopaci::cancelar_Click() {
    descargar();
}

} // namespace patients
