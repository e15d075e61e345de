#include "users/medicos.h"

#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/instalacion.h"
#include "platform/controles/grilla.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"
#include "users/medicos_permisos.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace users {

namespace {

using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

constexpr int kLargoClaveCaja = 30;
constexpr int kColumnasPermisos = 3;

QLineEdit* caja(const char* nombre, int largo = 0) {
    auto* control = core::crear<QLineEdit>(QString::fromUtf8(nombre));
    platform::controles::limitarTexto(control, largo);
    return control;
}

QPushButton* boton(const char* nombre, const QString& titulo) {
    return core::crear<QPushButton>(QString::fromUtf8(nombre), titulo);
}

// An option group of its own: options of one container exclude each other.
QWidget* grupo(std::initializer_list<QRadioButton*> opciones) {
    auto* contenedor = new QWidget;
    auto* fila = new QHBoxLayout(contenedor);
    fila->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* opcion : opciones)
        fila->addWidget(opcion);
    fila->addStretch();
    return contenedor;
}

QRadioButton* opcion(const char* nombre, const QString& titulo) {
    return core::crear<QRadioButton>(QString::fromUtf8(nombre), titulo);
}

QCheckBox* casilla(const char* nombre, const QString& titulo) {
    return core::crear<QCheckBox>(QString::fromUtf8(nombre), titulo);
}

// Where the mobile web app is downloaded from: a setting of the installation.
QString direccionAppWeb() {
    const QSettings ajustes(core::rutainstalacion(), QSettings::IniFormat);
    return ajustes.value(QStringLiteral("Web/direccionapp")).toString();
}

// The permission tab's captions end in dot leaders up to the box.
QString conPuntos(const QString& titulo) {
    return titulo + QStringLiteral(" ..........");
}

} // namespace

medicos::medicos() {
    setObjectName(QString::fromUtf8(nombreVentana));
    setWindowTitle(QStringLiteral("Usuarios del Sistema"));
    auto* raiz = new QVBoxLayout(this);
    crearLista();
    crearEditor();
    raiz->addWidget(frame1);
    raiz->addWidget(frame2);
    frame2->hide();
    conectar();
    estadoInicialPermisos();
    instalarFiltros();
}

void medicos::crearLista() {
    frame1 = core::crear<QFrame>(QStringLiteral("frame1"));
    auto* disposicion = new QGridLayout(frame1);

    listasucursal = core::crear<Combo>(QStringLiteral("listasucursal"));
    listasucursal->agregar(QStringLiteral("<Todas>"));
    for (int n = 1; n <= 10; ++n)
        listasucursal->agregar(QStringLiteral("Sucursal %1").arg(n));
    listasucursal->agregar(QStringLiteral("<Sin sucursal>"));
    disposicion->addWidget(new QLabel(QStringLiteral("Sucursal: ")), 0, 0);
    disposicion->addWidget(listasucursal, 0, 1);

    vertipot = opcion("vertipot", QStringLiteral("Todos"));
    vertipom = opcion("vertipom", QStringLiteral("Médico"));
    vertipos = opcion("vertipos", QStringLiteral("Otros (secretaria, administrador, tesorero, etc.)"));
    vertipoa = opcion("vertipoa", QStringLiteral("Sólo Agenda de Turnos"));
    vertipoadmin = opcion("vertipoadmin", QStringLiteral("Administrador"));
    vertipot->setChecked(true);
    disposicion->addWidget(new QLabel(QStringLiteral("Tipos de Usuarios: ")), 1, 0);
    disposicion->addWidget(grupo({vertipot, vertipom, vertipos, vertipoa, vertipoadmin}), 1, 1, 1, 3);

    auto* leyenda = new QHBoxLayout;
    const std::array<std::pair<QColor, QString>, 3> colores{
        {{QColor(255, 255, 192), QStringLiteral("Médicos")},
         {QColor(207, 251, 207), QStringLiteral("Otros (secretaria, administrador, tesorero, etc.)")},
         {QColor(255, 224, 192), QStringLiteral("Sólo Agenda de Turnos")}}};
    for (const auto& [color, texto] : colores) {
        auto* muestra = new QLabel(QStringLiteral("    "));
        muestra->setStyleSheet(QStringLiteral("background-color: %1").arg(color.name()));
        leyenda->addWidget(muestra);
        leyenda->addWidget(new QLabel(texto));
    }
    leyenda->addStretch();
    disposicion->addLayout(leyenda, 2, 1, 1, 3);

    buscanombre = caja("buscanombre");
    buscaespecialidad = caja("buscaespecialidad");
    disposicion->addWidget(new QLabel(QStringLiteral("Usuario: ")), 3, 0);
    disposicion->addWidget(buscanombre, 3, 1);
    disposicion->addWidget(new QLabel(QStringLiteral("Especialidad: ")), 3, 2);
    disposicion->addWidget(buscaespecialidad, 3, 3);

    lista = core::crear<Grilla>(QStringLiteral("lista"));
    lista->asignarFormato(QStringLiteral("|<Usuarios                              |<Especialidad           "
                                         "|<Agrupar en:           |^Sucursal           |^Tipo          "
                                         "|^Admin. |^Velmora       |^Turnos Online |^Prioridad "
                                         "|<Detalle (Turnos Online) |>Descuen. $ |>Porcen. % "));
    lista->asignarFilas(1);
    lista->asignarAnchoColumna(0, 0);
    disposicion->addWidget(lista, 4, 0, 1, 4);

    disposicion->addWidget(
        new QLabel(QStringLiteral("Ordene la lista haciendo click en el encabezado de cada columna.")), 5, 0,
        1, 4);
    agregar = boton("agregar", QStringLiteral("Agregar"));
    modificar = boton("modificar", QStringLiteral("Modificar"));
    eliminar = boton("eliminar", QStringLiteral("Eliminar"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(agregar);
    botones->addWidget(modificar);
    botones->addWidget(eliminar);
    botones->addStretch();
    disposicion->addLayout(botones, 6, 0, 1, 4);
}

void medicos::crearEditor() {
    frame2 = core::crear<QFrame>(QStringLiteral("frame2"));
    auto* disposicion = new QVBoxLayout(frame2);
    tab0 = opcion("tab0", QStringLiteral("Datos Generales"));
    tab1 = opcion("tab1", QStringLiteral("Configuración"));
    tab2 = opcion("tab2", QStringLiteral("Permisos"));
    tab0->setChecked(true);
    disposicion->addWidget(grupo({tab0, tab1, tab2}));
    disposicion->addWidget(crearDatos());
    disposicion->addWidget(crearConfiguracion());
    disposicion->addWidget(crearPermisos());
    frameconfi->hide();
    framepermisos->hide();

    guardar = boton("guardar", QStringLiteral("Guardar"));
    cancelar = boton("cancelar", QStringLiteral("Cancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(guardar);
    botones->addWidget(cancelar);
    disposicion->addLayout(botones);
}

QWidget* medicos::crearDatos() {
    framedatos = core::crear<QFrame>(QStringLiteral("framedatos"));
    auto* d = new QGridLayout(framedatos);
    int fila = 0;
    auto rotulo = [&d](const QString& texto, QWidget* control, int f, int c, int ancho = 1) {
        d->addWidget(new QLabel(texto), f, c);
        d->addWidget(control, f, c + 1, 1, ancho);
    };

    nombre = caja("nombre", 50);
    rotulo(QStringLiteral("Nombre: "), nombre, fila++, 0, 3);
    tipom = opcion("tipom", QStringLiteral("Médico"));
    tipos = opcion("tipos", QStringLiteral("Otros (secretaria, administrador, tesorero, etc.)"));
    tipoa = opcion("tipoa", QStringLiteral("Sólo Agenda de Turnos"));
    rotulo(QStringLiteral("Tipo de Usuario: "), grupo({tipom, tipos, tipoa}), fila++, 0, 3);
    usuarioadminsi = opcion("usuarioadminsi", QStringLiteral("Si"));
    usuarioadminno = opcion("usuarioadminno", QStringLiteral("No"));
    ayudaadmin = boton("ayudaadmin", QStringLiteral("?"));
    rotulo(QStringLiteral("Usuario con permisos de Administrador: "), grupo({usuarioadminsi, usuarioadminno}),
           fila, 0);
    d->addWidget(ayudaadmin, fila++, 2);
    claveusuario = caja("claveusuario", kLargoClaveCaja);
    claveusuario->setEchoMode(QLineEdit::Password);
    rotulo(QStringLiteral("Clave de Usuario: "), claveusuario, fila++, 0);
    orden = caja("orden", 5);
    ayuda = boton("ayuda", QStringLiteral("?"));
    rotulo(QStringLiteral("Nivel de prioriad en la Lista:"), orden, fila, 0);
    d->addWidget(ayuda, fila++, 2);
    especialidad = caja("especialidad", 100);
    rotulo(QStringLiteral("Especialidad: "), especialidad, fila++, 0, 3);
    idespecialidad = core::crear<Combo>(QStringLiteral("idespecialidad"));
    for (const QString& grupoEspecialidad : permisos::gruposEspecialidad())
        idespecialidad->agregar(grupoEspecialidad);
    rotulo(QStringLiteral(" Agrupar en:"), idespecialidad, fila, 0);
    medicoconvenio = casilla("medicoconvenio", QStringLiteral("Médico con Convenio"));
    d->addWidget(medicoconvenio, fila++, 2);
    auto* nota =
        new QLabel(QStringLiteral("Esta opción sólo se utiliza para restringir la asignación de turnos de un "
                                  "mismo paciente a varios profesionales que estén agrupados en una misma "
                                  "especialidad."));
    nota->setWordWrap(true);
    d->addWidget(nota, fila++, 1, 1, 3);
    matricula = caja("matricula", 20);
    dnimedico = caja("dnimedico", 20);
    rotulo(QStringLiteral("Matrícula: "), matricula, fila, 0);
    rotulo(QStringLiteral("DNI: "), dnimedico, fila++, 2);
    domi = caja("domi", 30);
    locali = caja("locali", 30);
    tel = caja("tel", 20);
    rotulo(QStringLiteral("Domicilio: "), domi, fila, 0);
    rotulo(QStringLiteral("Localidad: "), locali, fila++, 2);
    rotulo(QStringLiteral("Teléfono: "), tel, fila++, 0);
    descri = core::crear<QPlainTextEdit>(QStringLiteral("descri"));
    rotulo(QStringLiteral("Información adicional:"), descri, fila++, 0, 3);
    consultorio = caja("consultorio", 30);
    rotulo(QStringLiteral("Nº o Nombre del Consultorio: "), consultorio, fila++, 0);
    d->addWidget(
        new QLabel(QStringLiteral("Se muestra en el Rezozozadu para indicarle a los pacientes el consultorio "
                                  "del médico que los atenderá.")),
        fila++, 1, 1, 3);

    auto* honorarios = new QGroupBox(QStringLiteral("Cálculo de Honorarios para Caja y Órdenes: "));
    auto* h = new QGridLayout(honorarios);
    fijohonor = caja("fijohonor", 10);
    porcenhonor = caja("porcenhonor", 5);
    h->addWidget(new QLabel(QStringLiteral("Descuento Fijo de $:")), 0, 0);
    h->addWidget(fijohonor, 0, 1);
    h->addWidget(new QLabel(QStringLiteral("Aplicar porcentaje %:")), 0, 2);
    h->addWidget(porcenhonor, 0, 3);
    h->addWidget(new QLabel(QStringLiteral(
                     "Se aplica sobre el importe de cada registro que corresponda a este usuario "
                     "en la ventana Caja o de las sumas de los 'Costo Paciente' y 'Costo "
                     "Cobertura' de la ventana Órdenes.")),
                 1, 0, 1, 4);
    h->addWidget(
        new QLabel(QStringLiteral("(el porcentaje se aplica sobre el valor final luego del Descuento Fijo)")),
        2, 0, 1, 4);
    d->addWidget(honorarios, fila++, 0, 1, 4);

    auto* sucursales = new QGridLayout;
    for (int n = 1; n <= 10; ++n) {
        sucursal[n] = new QCheckBox(QStringLiteral("Sucursal %1").arg(n));
        sucursal[n]->setObjectName(QStringLiteral("sucursal%1").arg(n));
        sucursales->addWidget(sucursal[n], (n - 1) / 5, (n - 1) % 5);
    }
    d->addWidget(new QLabel(QStringLiteral("Sucursal donde trabaja: ")), fila, 0);
    d->addLayout(sucursales, fila++, 1, 1, 3);

    detalleonline = caja("detalleonline", 250);
    rotulo(QStringLiteral("Detalle para Turnos Online: "), detalleonline, fila++, 0, 3);
    d->addWidget(
        new QLabel(QStringLiteral("(se muestra junto al nombre del médico en la página web de los turnos "
                                  "online)")),
        fila++, 1, 1, 3);
    verturnoslibresonline = core::crear<Combo>(QStringLiteral("verturnoslibresonline"));
    for (const char* entrada : {"Todos", "Primeros 10", "Primeros 5"})
        verturnoslibresonline->agregar(QString::fromUtf8(entrada));
    rotulo(QStringLiteral("Turnos Online a mostrar: "), verturnoslibresonline, fila++, 0);

    fraimagen = core::crear<QFrame>(QStringLiteral("fraimagen"));
    auto* firma = new QVBoxLayout(fraimagen);
    imagenenca = core::crear<QLabel>(QStringLiteral("imagenenca"));
    imagenenca->setScaledContents(true);
    imagenenca->setFixedSize(160, 80);
    insertarimagen = boton("insertarimagen", QStringLiteral("Insertar Imagen"));
    borrarimagen = boton("borrarimagen", QStringLiteral("Borrar Imagen"));
    firma->addWidget(new QLabel(QStringLiteral("Firma Digital")));
    firma->addWidget(imagenenca);
    firma->addWidget(insertarimagen);
    firma->addWidget(borrarimagen);
    d->addWidget(fraimagen, 0, 4, fila, 1);
    return framedatos;
}

QWidget* medicos::crearConfiguracion() {
    frameconfi = core::crear<QFrame>(QStringLiteral("frameconfi"));
    auto* d = new QVBoxLayout(frameconfi);
    ventanainiciop = opcion("ventanainiciop", QStringLiteral("Pacientes"));
    ventanainicioa = opcion("ventanainicioa", QStringLiteral("Agendas"));
    d->addWidget(new QLabel(QStringLiteral(" Ventana Inicial:")));
    d->addWidget(grupo({ventanainiciop, ventanainicioa}));
    verestadisticareducida =
        casilla("verestadisticareducida",
                QStringLiteral("En ventana Reportes, ver sólo Reportes de Turnos, Ordenes y Sesiones."));
    usarcie10 = casilla("usarcie10", QStringLiteral("Usar CIE-10 en la lista de Diagnósticos y Patologías."));
    d->addWidget(verestadisticareducida);
    d->addWidget(usarcie10);

    fraespe = core::crear<QFrame>(QStringLiteral("fraespe"));
    auto* especialidades = new QVBoxLayout(fraespe);
    tipoespecialidadactiva = core::crear<Combo>(QStringLiteral("tipoespecialidadactiva"));
    for (const QString& familia : permisos::familiasEnfermedades())
        tipoespecialidadactiva->agregar(familia);
    especialidades->addWidget(new QLabel(QStringLiteral(
        " Especialidad por defecto en la Lista de Diagnósticos y Patologías en caso de no usar CIE-10:")));
    especialidades->addWidget(tipoespecialidadactiva);
    d->addWidget(fraespe);

    framemediacti = core::crear<QFrame>(QStringLiteral("framemediacti"));
    auto* mediacti = new QGridLayout(framemediacti);
    lisdocto = core::crear<Combo>(QStringLiteral("lisdocto"));
    infodoc = boton("infodoc", QStringLiteral("?"));
    mediacti->addWidget(
        new QLabel(QStringLiteral("Médico Activo: (de este se tomará el encabezado para las impresiones)")),
        0, 0, 1, 3);
    mediacti->addWidget(new QLabel(QStringLiteral(" Médico:")), 1, 0);
    mediacti->addWidget(lisdocto, 1, 1);
    mediacti->addWidget(infodoc, 1, 2);
    d->addWidget(framemediacti);

    framehorario = core::crear<QFrame>(QStringLiteral("framehorario"));
    auto* horario = new QGridLayout(framehorario);
    int fila = 0;
    horario->addWidget(new QLabel(QStringLiteral("Agenda de Turnos:")), fila++, 0, 1, 2);
    turnosweb =
        casilla("turnosweb",
                QStringLiteral("TURNOS ONLINE: A este médico se le podrá asignar turnos desde internet."));
    horario->addWidget(turnosweb, fila++, 0, 1, 2);
    horario->addWidget(new QLabel(QStringLiteral("Módulo Web")), fila++, 0, 1, 2);
    modulowebcheck =
        casilla("modulowebcheck",
                QStringLiteral("ACTIVAR VELMORA: Para este usuario, cada 1 minuto se actualizará en "
                               "internet la agenda de turnos del día de la fecha y de los 30 días "
                               "siguientes."));
    horario->addWidget(modulowebcheck, fila++, 0, 1, 2);
    claveusuarioweb = caja("claveusuarioweb");
    claveusuarioweb->setReadOnly(true);
    horario->addWidget(new QLabel(QStringLiteral("Código de Usuario Web: ")), fila, 0);
    horario->addWidget(claveusuarioweb, fila++, 1);
    Text1 = caja("Text1");
    Text1->setText(direccionAppWeb());
    Text1->setReadOnly(true);
    horario->addWidget(new QLabel(QStringLiteral("Descargar App desde: ")), fila, 0);
    horario->addWidget(Text1, fila++, 1);
    horario->addWidget(
        new QLabel(QStringLiteral(" Desde el botón 'Plantilla de Horarios' podrá definir los horarios y "
                                  "días de atención, también la duración de la consulta, la cantidad de "
                                  "sobreturnos permitidos y los días no laborables:")),
        fila++, 0, 1, 2);
    feriadosadmin = boton("feriadosadmin", QStringLiteral("Plantilla de Horarios"));
    ayudaweb = boton("ayudaweb", QStringLiteral("Importante"));
    horario->addWidget(feriadosadmin, fila, 0);
    horario->addWidget(ayudaweb, fila++, 1);
    horario->addWidget(
        new QLabel(QStringLiteral("Nota: La actualización web de la agenda de turnos la hace la PC "
                                  "servidor, por lo tanto la misma debe tener conexión a internet.")),
        fila++, 0, 1, 2);
    d->addWidget(framehorario);
    d->addStretch();
    return frameconfi;
}

QWidget* medicos::crearPermisos() {
    framepermisos = core::crear<QFrame>(QStringLiteral("framepermisos"));
    auto* d = new QGridLayout(framepermisos);
    int indice = 0;
    auto ubicar = [&d, &indice](QWidget* control) {
        d->addWidget(control, indice / kColumnasPermisos, indice % kColumnasPermisos);
        ++indice;
    };
    for (const permisos::Permiso& p : permisos::todos()) {
        auto* control = casilla(p.nombre, conPuntos(QString::fromUtf8(p.titulo)));
        permisos_.emplace(QString::fromUtf8(p.nombre), control);
        ubicar(control);
    }
    verfichareducida = casilla(
        "verfichareducida",
        conPuntos(QStringLiteral("Ver Ficha del Paciente reducida sólo a datos personales y órdenes")));
    solopredefinido =
        casilla("solopredefinido",
                conPuntos(QStringLiteral("En la Ficha del Paciente ver sólo la sección Predefinido")));
    ocultartelemail = casilla(
        "ocultartelemail",
        conPuntos(QStringLiteral("Ocultar teléfono y email en la Ficha del Paciente y Agenda de Turnos")));
    verotrasconsultas =
        casilla("verotrasconsultas",
                conPuntos(QStringLiteral("Permitirme cargar, modificar y ver información de otros médicos")));
    bloquearmisconsultas =
        casilla("bloquearmisconsultas",
                conPuntos(QStringLiteral("Ocultar las consultas de mis pacientes a todos los usuarios")));
    for (QCheckBox* control :
         {verfichareducida, solopredefinido, ocultartelemail, verotrasconsultas, bloquearmisconsultas})
        ubicar(control);

    int fila = indice / kColumnasPermisos + 1;
    labelexcepto = core::crear<QLabel>(QStringLiteral("labelexcepto"), QStringLiteral("Excepto a:"));
    listadoctoresexcepto = core::crear<Lista>(QStringLiteral("listadoctoresexcepto"));
    listadoctoresexcepto->asignarSeleccionMultiple(true);
    d->addWidget(labelexcepto, fila, 0);
    d->addWidget(listadoctoresexcepto, fila++, 1, 1, 2);

    aplicaracaja0 = opcion("aplicaracaja0", QStringLiteral("Para todos los días."));
    aplicaracaja1 = opcion("aplicaracaja1", QStringLiteral("Para el día actual en adelante."));
    aplicaracaja2 = opcion("aplicaracaja2", QStringLiteral("Desde la semana pasada en adelante."));
    d->addWidget(grupo({aplicaracaja0, aplicaracaja1, aplicaracaja2}), fila++, 0, 1, 3);
    aplicaraturnos0 = opcion("aplicaraturnos0", QStringLiteral("Todos los días."));
    aplicaraturnos1 = opcion("aplicaraturnos1", QStringLiteral("Del día actual en adelante."));
    infosolodia = boton("infosolodia", QStringLiteral("?"));
    d->addWidget(
        new QLabel(QStringLiteral("Aplicar Asignar Turnos, Modificar Turnos,          Marcar 'Atendido' y "
                                  "Eliminar Turnos a:")),
        fila++, 0, 1, 3);
    d->addWidget(grupo({aplicaraturnos0, aplicaraturnos1}), fila, 0, 1, 2);
    d->addWidget(infosolodia, fila, 2);
    for (QRadioButton* o : {aplicaracaja0, aplicaracaja1, aplicaracaja2, aplicaraturnos0, aplicaraturnos1})
        opciones_.emplace(o->objectName(), o);
    return framepermisos;
}

void medicos::conectar() {
    core::manejar(listasucursal, &Combo::clic, this, [this] { listar(); });
    for (QRadioButton* filtro : {vertipot, vertipom, vertipos, vertipoa, vertipoadmin})
        connect(filtro, &QRadioButton::toggled, this, [this](bool marcada) {
            if (marcada) core::ejecutarManejador([this] { listar(); });
        });
    core::manejar(buscanombre, &QLineEdit::textChanged, this, [this] { listar(); });
    core::manejar(buscaespecialidad, &QLineEdit::textChanged, this, [this] { listar(); });
    core::manejar(lista, &Grilla::clic, this, [this] { lista_Click(); });
    core::manejar(lista, &Grilla::dobleClic, this, [this] { lista_DblClick(); });
    connect(lista, &Grilla::teclaPulsada, this,
            [this](int tecla) { core::ejecutarManejador([this, tecla] { lista_KeyPress(tecla); }); });
    core::manejar(agregar, &QPushButton::clicked, this, [this] { agregar_Click(); });
    core::manejar(modificar, &QPushButton::clicked, this, [this] { modificar_Click(); });
    core::manejar(eliminar, &QPushButton::clicked, this, [this] { eliminar_Click(); });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });

    for (QRadioButton* pestana : {tab0, tab1, tab2})
        connect(pestana, &QRadioButton::toggled, this, [this](bool marcada) {
            if (marcada) core::ejecutarManejador([this] { tab_Click(); });
        });
    for (QRadioButton* tipo : {tipom, tipos, tipoa})
        connect(tipo, &QRadioButton::toggled, this, [this](bool marcada) {
            if (marcada) core::ejecutarManejador([this] { tipo_Click(); });
        });
    for (const permisos::Regla& regla : permisos::reglas()) {
        const QString padre = QString::fromUtf8(regla.padre);
        core::manejar(&permiso(padre), &QCheckBox::toggled, this, [this, padre] { permiso_Click(padre); });
    }
    core::manejar(bloquearmisconsultas, &QCheckBox::toggled, this, [this] { bloquearmisconsultas_Click(); });
    core::manejar(claveusuario, &QLineEdit::textChanged, this, [this] { clavecambiada = true; });

    core::manejar(insertarimagen, &QPushButton::clicked, this, [this] { insertarimagen_Click(); });
    core::manejar(borrarimagen, &QPushButton::clicked, this, [this] { borrarimagen_Click(); });
    core::manejar(feriadosadmin, &QPushButton::clicked, this, [this] { feriadosadmin_Click(); });
    core::manejar(ayudaadmin, &QPushButton::clicked, this, [this] { ayudaadmin_Click(); });
    core::manejar(ayuda, &QPushButton::clicked, this, [this] { ayuda_Click(); });
    core::manejar(infodoc, &QPushButton::clicked, this, [this] { infodoc_Click(); });
    core::manejar(infosolodia, &QPushButton::clicked, this, [this] { infosolodia_Click(); });
    core::manejar(ayudaweb, &QPushButton::clicked, this, [this] { ayudaweb_Click(); });
}

// At design time every box is clear, so each dependent control starts as its clear parent leaves it.
void medicos::estadoInicialPermisos() {
    for (const permisos::Regla& regla : permisos::reglas()) {
        if (regla.modo == permisos::Modo::Excluye) continue;
        for (const char* hijo : regla.hijos)
            permiso(QString::fromUtf8(hijo)).setEnabled(false);
        for (const char* nombreOpcion : regla.opciones)
            opciones_.at(QString::fromUtf8(nombreOpcion))->setEnabled(false);
    }
    bloquearmisconsultas_Click();
}

// The window sees every key before its controls: Esc, and the fee boxes' filter.
void medicos::instalarFiltros() {
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

bool medicos::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Escape) {
        if (frame2->isVisibleTo(this)) {
            core::ejecutarManejador([this] { cancelar_Click(); });
        } else {
            descargar();
        }
        return true;
    }
    const bool caracter =
        !tecla->text().isEmpty() && (tecla->text().front().isPrint() || tecla->text().front() == u'\r');
    if ((objeto == fijohonor || objeto == porcenhonor) && caracter) {
        auto* cajaHonor = static_cast<QLineEdit*>(objeto);
        const QChar permitida = filtrarteclahonor(tecla->text().front(), cajaHonor->text());
        if (!permitida.isNull()) cajaHonor->insert(QString(permitida));
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

QCheckBox& medicos::permiso(const QString& nombre) const {
    return *permisos_.at(nombre);
}

std::int32_t medicos::idSeleccionado() const {
    if (lista->fila() < 1) return 0;
    bool valido = false;
    const int id = lista->texto(lista->fila(), 0).trimmed().toInt(&valido);
    return valido ? id : 0;
}

QString medicos::rutaFirma(std::int32_t id) const {
    return core::carpetadatos + QStringLiteral("/Imagenes/firma") + QString::number(id);
}

} // namespace users
