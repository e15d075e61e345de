#include "patients/elecpaci.h"

#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "billing/contables.h"
#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/ventana_trabajo.h"
#include "core/verificacion.h"
#include "icu/utipaciente.h"
#include "patients/filtros_pacientes.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"
#include "shell/sistema_apertura.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace patients {

namespace {

using core::crear;
using platform::controles::Grilla;

// A field with its caption before it, in a row of a frame's grid.
template <class T>
T* campo(QGridLayout& rejilla, int fila, int columna, const QString& nombre, const QString& titulo,
         QLabel** etiqueta = nullptr) {
    auto* rotulo = new QLabel(titulo);
    if (etiqueta) *etiqueta = rotulo;
    rejilla.addWidget(rotulo, fila, columna);
    auto* control = crear<T>(nombre);
    rejilla.addWidget(control, fila, columna + 1);
    return control;
}

QGroupBox* caja(const QString& nombre, const QString& titulo) {
    auto* grupo = new QGroupBox(titulo);
    grupo->setObjectName(nombre);
    return grupo;
}

} // namespace

elecpaci::elecpaci() {
    setWindowTitle(QStringLiteral("Elección del Paciente"));
    auto* principal = new QVBoxLayout(this);

    auto* filaopciones = new QHBoxLayout;
    filaopciones->addWidget(new QLabel(QStringLiteral("Usar Filtro: ")));
    filaopciones->addWidget(
        opcionredu = crear<QRadioButton>(QStringLiteral("opcionredu"), QStringLiteral("Reducido")));
    filaopciones->addWidget(opcionampli =
                                crear<QRadioButton>(QStringLiteral("opcionampli"), QStringLiteral("Amplio")));
    filaopciones->addStretch();
    principal->addLayout(filaopciones);
    opcionredu->setChecked(true);

    framereducido = caja(QStringLiteral("framereducido"), QStringLiteral("Buscar Paciente por:"));
    auto* redu = new QGridLayout(framereducido);
    apellidoredu =
        campo<QLineEdit>(*redu, 0, 0, QStringLiteral("apellidoredu"), QStringLiteral("Apellido: "));
    nombresredu = campo<QLineEdit>(*redu, 0, 2, QStringLiteral("nombresredu"), QStringLiteral("Nombres: "));
    numehistoriaredu =
        campo<QLineEdit>(*redu, 1, 0, QStringLiteral("numehistoriaredu"), QString(), &titulonumehistoriaredu);
    dniredu = campo<QLineEdit>(*redu, 1, 2, QStringLiteral("dniredu"), QStringLiteral("Nº Doc. Identidad: "));
    principal->addWidget(framereducido);

    frameamplio = caja(QStringLiteral("frameamplio"), QStringLiteral("Buscar Paciente por:"));
    auto* ampli = new QGridLayout(frameamplio);
    apellido = campo<QLineEdit>(*ampli, 0, 0, QStringLiteral("apellido"), QStringLiteral("1º Apellido: "));
    apellido2 = campo<QLineEdit>(*ampli, 0, 2, QStringLiteral("apellido2"), QStringLiteral(" 2º Apellido: "));
    nombres = campo<QLineEdit>(*ampli, 0, 4, QStringLiteral("nombres"), QStringLiteral("Nombres: "));
    nroos = campo<QLineEdit>(*ampli, 1, 0, QStringLiteral("nroos"), QStringLiteral("Nº Afiliado: "));
    dni = campo<QLineEdit>(*ampli, 1, 2, QStringLiteral("dni"), QStringLiteral("Nº Doc. Identidad: "));
    numehistoria =
        campo<QLineEdit>(*ampli, 1, 4, QStringLiteral("numehistoria"), QString(), &titulonumehistoria);
    telcel = campo<QLineEdit>(*ampli, 2, 0, QStringLiteral("telcel"), QStringLiteral("Teléfono Celular: "));
    fecnac = campo<QLineEdit>(*ampli, 2, 2, QStringLiteral("fecnac"), QStringLiteral("Fecha Nac.: "));
    ampli->addWidget(modiffecnac = crear<QPushButton>(QStringLiteral("modiffecnac"), QStringLiteral("...")),
                     2, 4);
    sexo = campo<Combo>(*ampli, 3, 0, QStringLiteral("sexo"), QStringLiteral("Sexo: "));
    auto* actividad = new QHBoxLayout;
    actividad->addWidget(new QLabel(QStringLiteral("Ver Pacientes:")));
    auto* grupoactividad = new QWidget;
    auto* disposicionactividad = new QHBoxLayout(grupoactividad);
    disposicionactividad->setContentsMargins(0, 0, 0, 0);
    disposicionactividad->addWidget(
        activos = crear<QRadioButton>(QStringLiteral("activos"), QStringLiteral("Activos")));
    disposicionactividad->addWidget(
        inactivos = crear<QRadioButton>(QStringLiteral("inactivos"), QStringLiteral("Inactivos")));
    disposicionactividad->addWidget(
        todos = crear<QRadioButton>(QStringLiteral("todos"), QStringLiteral("Todos")));
    actividad->addWidget(grupoactividad);
    ampli->addLayout(actividad, 3, 2, 1, 4);
    activos->setChecked(true);
    auto* grupocober = new QWidget;
    auto* disposicioncober = new QHBoxLayout(grupocober);
    disposicioncober->setContentsMargins(0, 0, 0, 0);
    disposicioncober->addWidget(new QLabel(QStringLiteral("Cobertura Médica: ")));
    disposicioncober->addWidget(
        todascober = crear<QRadioButton>(QStringLiteral("todascober"), QStringLiteral("Todas")));
    disposicioncober->addWidget(
        nosabecober = crear<QRadioButton>(QStringLiteral("nosabecober"), QStringLiteral("N/S")));
    disposicioncober->addWidget(nocober =
                                    crear<QRadioButton>(QStringLiteral("nocober"), QStringLiteral("No")));
    disposicioncober->addWidget(sicober =
                                    crear<QRadioButton>(QStringLiteral("sicober"), QStringLiteral("Sí")));
    disposicioncober->addWidget(coberfiltro = crear<Combo>(QStringLiteral("coberfiltro")));
    ampli->addWidget(grupocober, 4, 0, 1, 6);
    todascober->setChecked(true);
    ciudad = campo<Combo>(*ampli, 5, 0, QStringLiteral("ciudad"), QStringLiteral("Ciudad: "));
    auto* grupoedad = new QWidget;
    auto* disposicionedad = new QHBoxLayout(grupoedad);
    disposicionedad->setContentsMargins(0, 0, 0, 0);
    disposicionedad->addWidget(new QLabel(QStringLiteral("Rango de Edad: ")));
    disposicionedad->addWidget(new QLabel(QStringLiteral("Desde:")));
    disposicionedad->addWidget(edad1 = crear<Combo>(QStringLiteral("edad1")));
    disposicionedad->addWidget(new QLabel(QStringLiteral("años")));
    disposicionedad->addWidget(new QLabel(QStringLiteral(" Hasta:")));
    disposicionedad->addWidget(edad2 = crear<Combo>(QStringLiteral("edad2")));
    disposicionedad->addWidget(new QLabel(QStringLiteral("años")));
    ampli->addWidget(grupoedad, 5, 2, 1, 4);
    principal->addWidget(frameamplio);
    frameamplio->hide();

    resulbus = new QFrame;
    resulbus->setObjectName(QStringLiteral("resulbus"));
    resulbus->setAutoFillBackground(true);
    resulbus->setStyleSheet(QStringLiteral("QFrame#resulbus { background-color: rgb(255, 224, 192); }"));
    auto* pista =
        new QLabel(QStringLiteral("INGRESE LAS PRIMERAS LETRAS DEL APELLIDO O NOMBRE DEL PACIENTE QUE "
                                  "DESEA BUSCAR Y LUEGO PRESIONE LA TECLA ENTER"));
    pista->setWordWrap(true);
    (new QVBoxLayout(resulbus))->addWidget(pista);
    principal->addWidget(resulbus);

    frametitu = new QFrame;
    frametitu->setObjectName(QStringLiteral("frametitu"));
    auto* titulo = new QHBoxLayout(frametitu);
    titulo->setContentsMargins(0, 0, 0, 0);
    titulo->addWidget(
        new QLabel(QStringLiteral("Ordene la lista haciendo click en el encabezado de cada columna.")));
    titulo->addStretch();
    titulo->addWidget(new QLabel(QStringLiteral("Pacientes Encontrados:")));
    titulo->addWidget(totpacenc = crear<QLabel>(QStringLiteral("totpacenc")));
    principal->addWidget(frametitu);

    auto* centro = new QHBoxLayout;
    centro->addWidget(listapaci = crear<Grilla>(QStringLiteral("listapaci")), 1);
    listapaci->setMinimumHeight(200);
    listapaci->horizontalHeader()->setCursor(Qt::UpArrowCursor);
    frameordenpendiente = new QFrame;
    frameordenpendiente->setObjectName(QStringLiteral("frameordenpendiente"));
    auto* panel = new QVBoxLayout(frameordenpendiente);
    panel->addWidget(titulopaciente =
                         crear<QLabel>(QStringLiteral("Label19_2"), QStringLiteral("Paciente Seleccionado")));
    fondopaciente = crear<QLabel>(QStringLiteral("Label2_2"));
    auto* capapaciente = new QVBoxLayout(fondopaciente);
    capapaciente->addWidget(turnoseleccionado = crear<QLabel>(QStringLiteral("turnoseleccionado")));
    panel->addWidget(fondopaciente, 1);
    panel->addWidget(tituloorden = crear<QLabel>(QStringLiteral("Label19_3"),
                                                 QStringLiteral("Orden Pendiente del Paciente")));
    fondoorden = crear<QLabel>(QStringLiteral("Label3"));
    auto* capaorden = new QVBoxLayout(fondoorden);
    capaorden->addWidget(turnoseleccionado2 = crear<QLabel>(QStringLiteral("turnoseleccionado2")));
    panel->addWidget(fondoorden, 1);
    for (QLabel* etiqueta : {fondopaciente, fondoorden})
        etiqueta->setAutoFillBackground(true);
    for (QLabel* texto : {turnoseleccionado, turnoseleccionado2})
        texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frameordenpendiente->setMinimumWidth(230);
    centro->addWidget(frameordenpendiente);
    principal->addLayout(centro, 1);

    auto* botones = new QHBoxLayout;
    botones->addWidget(aceptar =
                           crear<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Elegir Paciente")));
    botones->addWidget(nuevo = crear<QPushButton>(QStringLiteral("nuevo"), QStringLiteral("Nuevo Paciente")));
    botones->addWidget(modiftelemail = crear<QPushButton>(QStringLiteral("modiftelemail"),
                                                          QStringLiteral("Modif. Tel y Email")));
    botones->addWidget(bustur =
                           crear<QPushButton>(QStringLiteral("bustur"), QStringLiteral("Historial Turnos")));
    botones->addWidget(
        eliminar = crear<QPushButton>(QStringLiteral("eliminar"), QStringLiteral("Eliminar Paciente")));
    botones->addStretch();
    botones->addWidget(ayuda = crear<QPushButton>(QStringLiteral("ayuda"), QStringLiteral("Ayuda")));
    principal->addLayout(botones);
    for (QPushButton* oculto : {bustur, modiftelemail}) {
        oculto->setVisible(false);
        oculto->setEnabled(false);
    }

    core::llenarFijas(*sexo, {QStringLiteral("<Ambos>"), QStringLiteral("Mujer"), QStringLiteral("Hombre")});
    colorpanel(QColor(255, 255, 208));

    for (QRadioButton* opcion : {opcionredu, opcionampli})
        core::manejar(opcion, &QRadioButton::clicked, this, [this] { opcion_Click(); });
    for (QRadioButton* filtro : {activos, inactivos, todos, todascober, nosabecober, nocober, sicober})
        core::manejar(filtro, &QRadioButton::clicked, this, [this] { filtro_Click(); });
    for (Combo* filtro : {sexo, ciudad, edad1, edad2})
        core::manejar(filtro, &Combo::clic, this, [this] { filtro_Click(); });
    core::manejar(coberfiltro, &Combo::clic, this, [this] { coberfiltro_Click(); });
    for (QLineEdit* texto : {apellidoredu, nombresredu, numehistoriaredu, dniredu, apellido, apellido2,
                             nombres, numehistoria, dni, telcel, nroos, fecnac})
        core::manejar(texto, &QLineEdit::returnPressed, this, [this] { abrir(); });
    core::manejar(modiffecnac, &QPushButton::clicked, this, [this] { modiffecnac_Click(); });
    core::manejar(listapaci, &Grilla::clic, this, [this] { listapaci_Click(); });
    core::manejar(listapaci, &Grilla::seleccionCambiada, this, [this] { verordenpendientepaci(); });
    core::manejar(listapaci, &Grilla::dobleClic, this, [this] { aceptarFila(); });
    connect(listapaci, &Grilla::teclaPulsada, this, [this](int tecla) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            core::ejecutarManejador([this] { aceptarFila(); });
    });
    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(nuevo, &QPushButton::clicked, this, [this] { nuevo_Click(); });
    core::manejar(bustur, &QPushButton::clicked, this, [this] { bustur_Click(); });
    core::manejar(modiftelemail, &QPushButton::clicked, this, [this] { modiftelemail_Click(); });
    core::manejar(eliminar, &QPushButton::clicked, this, [this] { eliminar_Click(); });
    core::manejar(ayuda, &QPushButton::clicked, this, [this] { ayuda_Click(); });

    // The window sees key presses before its controls: Esc closes it from anywhere, and the
    // birth date takes only digits and slashes.
    installEventFilter(this);
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

void elecpaci::Form_Load() {
    struct Modo {
        QString aceptar;
        QString ayuda;
    };
    static const Modo modos[] = {
        {QStringLiteral("Ver Paciente"), QStringLiteral("Mostrar Ficha del Paciente")},
        {QStringLiteral("Elegir Paciente"),
         QStringLiteral("Seleccione al paciente que le asignará un turno")},
        {QStringLiteral("Buscar Turno"), QStringLiteral("Buscar Turno")},
        {QStringLiteral("Elegir Paciente"), QStringLiteral("Seleccione al paciente que le asignará un pago")},
        {QStringLiteral("Elegir Paciente"),
         QStringLiteral("Seleccione al paciente que le asignará una cama")}};
    if (modoelecpaci < 1 || modoelecpaci > 5) return;
    const Modo& modo = modos[modoelecpaci - 1];
    aceptar->setText(modo.aceptar);
    aceptar->setToolTip(modo.ayuda);
    if (modoelecpaci == 3 || modoelecpaci == 4) nuevo->setVisible(false);
    if (modoelecpaci == 4) eliminar->setVisible(false);
}

void elecpaci::Form_Unload() {
    switch (modoelecpaci) {
    case 2:
        core::habilitar<agenda::agendanuevoturno>();
        break;
    case 3:
        core::habilitar<agenda::agendas>();
        core::refrescaragenda = 1;
        break;
    case 4:
        core::habilitar<billing::contables>();
        break;
    case 5:
        core::habilitar<icu::utipaciente>();
        break;
    default:
        break;
    }
}

elecpaci* elecpaci::abrirelecpaci(std::int16_t modo, core::Ventana* abridor,
                                  const std::function<bool()>& valido) {
    core::descargarVentanas<elecpaci>();
    if (valido && !valido()) return nullptr;
    modoelecpaci = modo;
    auto& v = core::ventana<elecpaci>();
    elecpacilisto = 0;
    v.sexo->asignarIndice(0);
    shell::apertura::llenaredades(*v.edad1, *v.edad2);
    v.listarlistaselec(1);
    v.listarlistaselec(9);
    elecpacilisto = 1;
    v.opcionredu->setChecked(true);
    v.framereducido->show();
    v.frameamplio->hide();
    core::centrarventana(v);
    v.eliminar->setVisible(modo == 1);
    if (modo == 2) {
        v.bustur->setVisible(true);
        v.modiftelemail->setVisible(true);
    }
    v.abrir();
    if (modo >= 2 && modo <= 5 && abridor) abridor->widget().setEnabled(false);
    if (modo == 3) core::refrescaragenda = 0;
    v.mostrar();
    return &v;
}

void elecpaci::habilitarelector(bool habilitado) {
    if (auto* elector = core::cargada<elecpaci>()) elector->setEnabled(habilitado);
    if (auto* principal = core::cargada<shell::sistema>()) principal->menpacientes->setEnabled(habilitado);
}

void elecpaci::listarlistaselec(std::int16_t tipolista) {
    llenarFiltroPacientes(tipolista, *coberfiltro, *ciudad);
}

bool elecpaci::eventFilter(QObject* objeto, QEvent* evento) {
    if (core::esEscape(*evento)) {
        core::ejecutarManejador([this] { descargar(); });
        return true;
    }
    if (objeto == fecnac && evento->type() == QEvent::KeyPress) {
        const auto& tecla = static_cast<const QKeyEvent&>(*evento);
        const QString texto = tecla.text();
        if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
            // Enter still searches; the character itself goes nowhere.
            core::ejecutarManejador([this] { abrir(); });
            return true;
        }
        const bool permitida = tecla.key() == Qt::Key_Backspace || texto == QStringLiteral("/") ||
                               (texto.size() == 1 && texto.at(0).isDigit() && texto.at(0).unicode() < 128);
        const bool edicion = tecla.key() == Qt::Key_Left || tecla.key() == Qt::Key_Right ||
                             tecla.key() == Qt::Key_Delete || tecla.key() == Qt::Key_Home ||
                             tecla.key() == Qt::Key_End || tecla.key() == Qt::Key_Tab;
        if (!permitida && !edicion) return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void elecpaci::opcion_Click() {
    const bool reducido = opcionredu->isChecked();
    framereducido->setVisible(reducido);
    frameamplio->setVisible(!reducido);
    (reducido ? apellidoredu : apellido)->setFocus();
}

void elecpaci::filtro_Click() {
    if (elecpacilisto == 1 && core::verificarbase()) abrir();
}

void elecpaci::coberfiltro_Click() {
    if (elecpacilisto == 1 && sicober->isChecked() && core::verificarbase()) abrir();
}

void elecpaci::modiffecnac_Click() {
    auto& selector = core::ventana<core::fechaselec>();
    selector.ubicarJuntoA(*modiffecnac);
    selector.Tag = QString::fromUtf8(nombreVentana);
    selector.destino = fecnac;
    selector.cargar();
}

void elecpaci::ayuda_Click() {
    platform::dialogos::mensaje(
        QStringLiteral(
            "BÚSQUEDA: Para aplicar filtros de búsqueda, debe ingresar en cada casilla del ítem a "
            "buscar una palabra completa o simplemente parte de la palabra, y luego presionar la tecla "
            "' ENTER '. En el caso de la fecha de nacimiento debe ingresar una fecha completa del tipo "
            "' dd/mm/aaaa '."),
        platform::dialogos::Botones::Aceptar, platform::dialogos::Icono::Informacion,
        QStringLiteral("Ayuda"));
}

void elecpaci::listapaci_Click() {
    if (listapaci->filaPuntero() != 0 || listapaci->filas() < 2) return;
    using Orden = Grilla::Orden;
    const int columna = listapaci->columnaPuntero();
    Orden orden;
    switch (columna) {
    case 1:
    case 3:
    case 5:
        orden = Orden::NumeroAscendente;
        break;
    case 2:
    case 4:
        orden = Orden::TextoSinMayusculasAscendente;
        break;
    default:
        return;
    }
    listapaci->asignarFilaSuperior(1);
    listapaci->ordenar(columna, orden);
    listapaci->asignarFila(1);
    listapaci->asignarColumna(0);
    listapaci->asignarFilaSel(1);
    listapaci->asignarColumnaSel(5);
    verordenpendientepaci();
}

void elecpaci::aceptarFila() {
    if (listapaci->filas() > 1) aceptar_Click();
}

QString elecpaci::celda(int columna) const {
    const int fila = listapaci->fila();
    if (fila < 1 || fila >= listapaci->filas()) return {};
    return listapaci->texto(fila, columna);
}

std::int32_t elecpaci::pacienteelegido() const {
    return celda(0).trimmed().toInt();
}

void elecpaci::colorpanel(const QColor& color) {
    for (QLabel* etiqueta : {fondopaciente, fondoorden, turnoseleccionado, turnoseleccionado2}) {
        QPalette paleta = etiqueta->palette();
        paleta.setColor(QPalette::Window, color);
        etiqueta->setPalette(paleta);
        etiqueta->setAutoFillBackground(true);
    }
}

void elecpaci::habilitarbotones(bool habilitados) {
    aceptar->setEnabled(habilitados);
    eliminar->setEnabled(habilitados);
    if (bustur->isVisibleTo(this)) bustur->setEnabled(habilitados);
    if (modiftelemail->isVisibleTo(this)) modiftelemail->setEnabled(habilitados);
}

void elecpaci::vaciarlista() {
    listapaci->limpiarFilas();
    listapaci->asignarFila(0);
    listapaci->asignarFilaSel(0);
    habilitarbotones(false);
}

} // namespace patients
