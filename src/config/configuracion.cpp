#include "config/configuracion.h"
#include "config/configemail.h"
#include "config/configwhatsapp.h"
#include "config/encabezados.h"
#include "config/encabezadoticket.h"
#include "config/presupuestoemail.h"
#include "config/ventana_sucursal.h"

#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/desplazable.h"
#include "core/errores_ui.h"
#include "core/fechaselec.h"
#include "core/servicios_ventana.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"
#include "platform/dialogos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace config {

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::Combo;

QLineEdit* caja(const char* nombre, int largo) {
    auto* control = core::crear<QLineEdit>(QString::fromUtf8(nombre));
    platform::controles::limitarTexto(control, largo);
    return control;
}

// A long caption in lines of about `ancho` characters, broken between words: check boxes and
// option buttons do not wrap their text, and the window must fit a small screen.
QString enLineas(const QString& texto, int ancho = 90) {
    QStringList lineas;
    for (const QString& parrafo : texto.split(u'\n')) {
        QString linea;
        for (const QString& palabra : parrafo.split(u' ')) {
            if (!linea.isEmpty() && linea.size() + 1 + palabra.size() > ancho) {
                lineas << linea;
                linea.clear();
            }
            linea += (linea.isEmpty() ? QString() : QStringLiteral(" ")) + palabra;
        }
        lineas << linea;
    }
    return lineas.join(u'\n');
}

QCheckBox* casilla(const char* nombre, const QString& titulo) {
    return core::crear<QCheckBox>(QString::fromUtf8(nombre), enLineas(titulo));
}

QRadioButton* opcion(const char* nombre, const QString& titulo) {
    return core::crear<QRadioButton>(QString::fromUtf8(nombre), enLineas(titulo));
}

QPushButton* boton(const char* nombre, const QString& titulo = {}) {
    return core::crear<QPushButton>(QString::fromUtf8(nombre), titulo);
}

Combo* lista(const char* nombre, const QStringList& entradas = {}) {
    auto* control = core::crear<Combo>(QString::fromUtf8(nombre));
    core::llenarFijas(*control, entradas);
    control->asignarIndice(-1);
    return control;
}

// The options of one setting exclude each other only: each pair sits in a container of its own.
// Long groups take several rows, so that the window fits a small screen.
QWidget* grupo(std::initializer_list<QWidget*> controles) {
    constexpr int kPorFila = 3;
    auto* contenedor = new QWidget;
    auto* rejilla = new QGridLayout(contenedor);
    rejilla->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (QWidget* control : controles) {
        rejilla->addWidget(control, i / kPorFila, i % kPorFila);
        ++i;
    }
    rejilla->setColumnStretch(kPorFila, 1);
    return contenedor;
}

// A page's rows: a caption (or none) and the controls beside it.
class Filas {
public:
    explicit Filas(QWidget& pagina) : rejilla_(new QGridLayout(&pagina)) {}
    void fila(const QString& titulo, std::initializer_list<QWidget*> controles) {
        if (!titulo.isEmpty()) {
            auto* etiqueta = new QLabel(titulo);
            etiqueta->setWordWrap(true);
            rejilla_->addWidget(etiqueta, n_, 0);
        }
        rejilla_->addWidget(grupo(controles), n_, 1);
        ++n_;
    }
    void fila(std::initializer_list<QWidget*> controles) { fila({}, controles); }
    void texto(const QString& titulo) { rejilla_->addWidget(new QLabel(titulo), n_++, 0, 1, 2); }

private:
    QGridLayout* rejilla_;
    int n_ = 0;
};

const QStringList kIntervalos{QStringLiteral("5 segundos"), QStringLiteral("10 segundos"),
                              QStringLiteral("30 segundos"), QStringLiteral("60 segundos")};

void informar(const QString& texto, const QString& titulo) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Informacion, titulo);
}

} // namespace

configuracion::configuracion() : VentanaTrabajo(QStringLiteral("Configuración del Sistema")) {
    auto* pestanias = nuevo<QWidget>(QStringLiteral("pestanias"));
    auto* filaPestanias = new QHBoxLayout(pestanias);
    const std::array<QString, 6> titulos{QStringLiteral("General"),
                                         QStringLiteral("Ficha del Paciente"),
                                         QStringLiteral("Agenda de Turnos"),
                                         QStringLiteral("Backup y Escritorio"),
                                         QStringLiteral("Eliminar Registros Históricos"),
                                         QStringLiteral("Órdenes y Caja")};
    const std::array<QString, 6> marcos{
        QStringLiteral("General:"),
        QStringLiteral("Ficha del Paciente:"),
        QStringLiteral("Agenda de Turnos:"),
        QString(),
        QStringLiteral("ATENCIÓN: Los datos eliminados NO se podrán recuperar."),
        QStringLiteral("Órdenes y Caja:")};
    // The pages scroll where the screen is short; the tabs above and the buttons below stay in view.
    auto* marcoPaginas = nuevo<QWidget>(QStringLiteral("paginas"));
    auto* paginas = new QWidget;
    auto* pila = new QVBoxLayout(paginas);
    pila->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        pestania[i] = core::crear<QRadioButton>(QStringLiteral("pestania%1").arg(i), titulos[i], pestanias);
        filaPestanias->addWidget(pestania[i]);
        frame[i] = core::crear<QGroupBox>(QStringLiteral("frame%1").arg(i), {}, paginas);
        pila->addWidget(frame[i]);
        frame[i]->setTitle(marcos[i]);
        frame[i]->hide();
    }
    pila->addStretch();
    filaPestanias->addStretch();
    auto* envoltura = new QVBoxLayout(marcoPaginas);
    envoltura->setContentsMargins(0, 0, 0, 0);
    envoltura->addWidget(core::desplazable(*paginas, *marcoPaginas));
    crearPagina0(*frame[0]);
    crearPagina1(*frame[1]);
    crearPagina2(*frame[2]);
    crearPagina3(*frame[3]);
    crearPagina4(*frame[4]);
    crearPagina5(*frame[5]);

    auto* botones = nuevo<QWidget>(QStringLiteral("botones"));
    guardar = boton("guardar", QStringLiteral("Guardar"));
    infodoc = boton("infodoc", QStringLiteral("Ayuda"));
    doctores = boton("doctores", QStringLiteral("Usuarios"));
    definirencabezados = boton("definirencabezados", QStringLiteral("Encabezados de Impresión"));
    definirencabezadoticket = boton("definirencabezadoticket", QStringLiteral("Encabezado Ticket"));
    configpresu = boton("configpresu", QStringLiteral("Email Presup. Certificados"));
    auto* filaBotones = new QHBoxLayout(botones);
    for (QWidget* b : std::initializer_list<QWidget*>{guardar, infodoc, doctores, definirencabezados,
                                                      definirencabezadoticket, configpresu})
        filaBotones->addWidget(b);

    for (QLabel* etiqueta : findChildren<QLabel*>())
        if (etiqueta->text().size() > 90) etiqueta->setWordWrap(true);
    pestania[0]->setChecked(true);
    frame[0]->show();
    tipoformunewpaciredu->setChecked(true);
    forzarusuarioclave->setEnabled(false);
    conectar();
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void configuracion::crearPagina0(QWidget& pagina) {
    Filas filas(pagina);
    titulomatricula = caja("titulomatricula", 20);
    filas.fila(
        QStringLiteral("Título usado para el campo 'Matrícula' del Médico en el Reporte del Historial de "
                       "Consultas: "),
        {titulomatricula});
    selecusuariosi = opcion("selecusuariosi", QStringLiteral("Si"));
    selecusuariono = opcion("selecusuariono", QStringLiteral("No"));
    filas.fila(
        QStringLiteral("Solicitar registrarse como Usuario Activo cada vez que se inicie el sistema: "),
        {selecusuariosi, selecusuariono});
    filas.texto(QStringLiteral("Configuración aplicable sólo para la computadora actual:"));
    lisdocto = lista("lisdocto");
    filas.fila(QStringLiteral("Usuario Activo: "), {lisdocto});
    sucursalactiva = lista("sucursalactiva", core::sucursales({}).mid(1));
    filas.fila(QStringLiteral("Sucursal Activa: "), {sucursalactiva});
    timeragenda = lista("timeragenda", kIntervalos);
    filas.fila(QStringLiteral("Actualizar Agenda de Turnos cada: "),
               {timeragenda, new QLabel(QStringLiteral("(sólo para uso en red)"))});
    timerchat = lista("timerchat", kIntervalos);
    filas.fila(QStringLiteral("Actualizar Chat cada: "),
               {timerchat, new QLabel(QStringLiteral("(sólo para uso en red)"))});
    descrisi = opcion("descrisi", QStringLiteral("Si"));
    descrino = opcion("descrino", QStringLiteral("No"));
    filas.fila(QStringLiteral("Ver descripción del paciente seleccionado en ventanas 'Agenda de Turnos' y "
                              "'Elección del Paciente': "),
               {descrisi, descrino});
    const std::array<QString, 5> hojas{QStringLiteral("A4 (210x297 mm)"), QStringLiteral("Ticket (75 mm)"),
                                       QStringLiteral("Ticket (56 mm)"), QStringLiteral("Carta (216x279 mm)"),
                                       QStringLiteral("Oficio (216x356 mm)")};
    for (int i = 0; i < 5; ++i)
        tipohojarecibo[i] = core::crear<QRadioButton>(QStringLiteral("tipohojarecibo%1").arg(i), hojas[i]);
    filas.fila(
        QStringLiteral("Tipo de Hoja del Recibo de Pago y Turno: "),
        {tipohojarecibo[0], tipohojarecibo[1], tipohojarecibo[2], tipohojarecibo[3], tipohojarecibo[4]});
    impresoraticket = lista("impresoraticket");
    filas.fila(QStringLiteral("Impresora para Ticket de Recibo y Turno: "), {impresoraticket});
    enviowhatsapp = casilla("enviowhatsapp", QStringLiteral("Utilizar WhatsApp Web en el Navegador"));
    sincrosucuractiva = casilla("sincrosucuractiva",
                                QStringLiteral("Sincronizar Turnos Online solamente de la Sucursal Activa."));
    nosubirplantillaweb =
        casilla("nosubirplantillaweb",
                QStringLiteral(
                    "No subir las plantillas de horarios a las Agendas publicadas y a los Turnos Online."));
    filas.fila({enviowhatsapp});
    filas.fila({sincrosucuractiva});
    filas.fila({nosubirplantillaweb});
}

void configuracion::crearPagina1(QWidget& pagina) {
    Filas filas(pagina);
    nuhc = opcion("nuhc", QStringLiteral("Nº Historia Clínica (lo carga el usuario)"));
    nuid = opcion("nuid", QStringLiteral("Nº ID (lo genera el sistema)"));
    filas.fila(QStringLiteral("Para identificar a los Pacientes utilizar: "), {nuhc, nuid});
    reemplazoid = caja("reemplazoid", 25);
    filas.fila(QStringLiteral(" Reemplazar título 'Nº ID' por:"), {reemplazoid});
    unidadtalla = lista("unidadtalla", {QStringLiteral("Metro (m.)"), QStringLiteral("Centímetro (cm.)")});
    filas.fila(QStringLiteral("Unidad utilizada en la Talla del Examen Físico y Percentilo: "),
               {unidadtalla});
    sumfpp = caja("sumfpp", 3);
    filas.fila(QStringLiteral(" FPP (según FUM) ="),
               {new QLabel(QStringLiteral("FUM +")), sumfpp, new QLabel(QStringLiteral("días"))});
    forzarguardarpaci = casilla(
        "forzarguardarpaci",
        QStringLiteral(
            "Forzar el ingreso del Apellido, Nombres, Doc. de Identidad, Sexo, Fecha de Nac., Teléfono, "
            "Email, Dirección, Cobertura Médica y Nº de Afiliado."));
    forzarguion =
        casilla("forzarguion", QStringLiteral("Exigir guión y dígito verificador al final del número de "
                                              "Documento de Identidad y forzarlo a 8 dígitos."));
    infodni = boton("infodni", QStringLiteral("?"));
    forzarnopuntos = casilla("forzarnopuntos", QStringLiteral("No ingresar puntos en el Doc. de Identidad."));
    ExaFisiHC =
        casilla("ExaFisiHC", QStringLiteral("Copiar en la HC los nuevos Exámenes Físicos que se agreguen."));
    filas.fila({forzarguardarpaci});
    filas.fila({forzarguion, infodni});
    filas.fila({forzarnopuntos});
    filas.fila({ExaFisiHC});
    filas.texto(QStringLiteral("Al crear un nuevo paciente:"));
    altapaciweb =
        casilla("altapaciweb", QStringLiteral("Permitir que los Pacientes se den de Alta de forma Online."));
    filas.fila({altapaciweb});
    filas.texto(QStringLiteral("Próximo Nº Historia Clínica: "));
    prefijohc = caja("prefijohc", 5);
    numerohc = caja("numerohc", 6);
    vistapreviaHC = core::crear<QLabel>(QStringLiteral("vistapreviaHC"), QStringLiteral(" "));
    filas.fila(QStringLiteral("Prefijo:"), {prefijohc, new QLabel(QStringLiteral("Número:")), numerohc,
                                            new QLabel(QStringLiteral("Vista Previa: ")), vistapreviaHC});
    filas.texto(QStringLiteral("Nota: Si existe un valor en el campo ' Número ', entonces este valor se irá "
                               "incrementando automáticamente cada vez que se registre un nuevo paciente."));
    quitarpuntosdni = boton("quitarpuntosdni", QStringLiteral("Quitar puntos (.) a todos los DNI"));
    quitarcerosdni = boton("quitarcerosdni", QStringLiteral("Quitar cero inicial a todos los DNI"));
    quitarletrasdni = boton("quitarletrasdni", QStringLiteral("Quitar letras y guiones a todos los DNI"));
    quitar549 = boton("quitar549", QStringLiteral("Quitar 549 inicial a todos los Celulares"));
    quitarespacioscel = boton(
        "quitarespacioscel", QStringLiteral("Quitar espacios, guiones y cero inicial a todos los Celulares"));
    filas.fila({quitarpuntosdni, quitarcerosdni, quitarletrasdni});
    filas.fila({quitar549, quitarespacioscel});
}

void configuracion::crearPagina2(QWidget& pagina) {
    Filas filas(pagina);
    forzarmotivo = casilla("forzarmotivo", QStringLiteral("Forzar ingreso del Motivo de Consulta."));
    filas.fila(QStringLiteral(" Al asignar un turno:"), {forzarmotivo});
    tipoformunewpaciampli = opcion("tipoformunewpaciampli", QStringLiteral("Amplio"));
    tipoformunewpaciredu = opcion("tipoformunewpaciredu", QStringLiteral("Reducido"));
    filas.fila(QStringLiteral(" Formulario por defecto de la ventana 'Nuevo Paciente':"),
               {tipoformunewpaciampli, tipoformunewpaciredu});
    primerdiaagendaturnos =
        lista("primerdiaagendaturnos", {QStringLiteral("Domingo"), QStringLiteral("Lunes")});
    infodia1agenda = boton("infodia1agenda", QStringLiteral("?"));
    filas.fila(QStringLiteral("Primer día de la Semana: "), {primerdiaagendaturnos, infodia1agenda});
    impriturafi = casilla("impriturafi", QStringLiteral("Incluir Nº de Afiliado"));
    impriturtel = casilla("impriturtel", QStringLiteral("Incluir Nº de Teléfono y Nº de Documento"));
    imprimirturnosdomi = casilla("imprimirturnosdomi", QStringLiteral("Incluir Domicilio"));
    filas.fila(QStringLiteral(" Impresión de Turnos:"), {impriturafi, impriturtel, imprimirturnosdomi});
    versaldoanioactual = casilla("versaldoanioactual", {});
    filas.fila(QStringLiteral(" Saldo del Paciente:"), {versaldoanioactual});
    pagocaja = casilla(
        "pagocaja",
        QStringLiteral(
            "Al marcar un turno como 'llegó', registrar un Pago en Caja correspondiente a dicho turno. "
            "Además, en la planilla de turnos, en lugar de la columna Saldo, ver una columna con los "
            "Importes de pagos en Caja correspondientes a cada turno que se pagó."));
    filas.fila(QStringLiteral(" Pagos en Caja y   NO en Órdenes:"), {pagocaja});
    nomostrarsaldos =
        casilla("nomostrarsaldos", QStringLiteral("Ocultarla para los Médicos del sistema (Tampoco "
                                                  "pueden realizar pagos desde la Agenda)."));
    filas.fila(QStringLiteral(" Columna Importes y Saldos:"), {nomostrarsaldos});
    llegosolosecretarias =
        casilla("llegosolosecretarias", QStringLiteral("Sólo para Usuarios que no sean médicos."));
    filas.fila(QStringLiteral(" Marcar turno como 'Llegó' o 'Confirmado' o 'No Asistirá' :"),
               {llegosolosecretarias});
    atenderconhc = casilla(
        "atenderconhc",
        QStringLiteral(
            "Sólo si el médico ha ingresado información en la ventana Historia Clínica (Agregar HC) o en "
            "la ventana Consultas de la ficha del paciente del turno. Además, se restringe dicha acción "
            "a los turnos del día actual."));
    filas.fila(QStringLiteral(" Marcar turno como 'Atendido' (para HC):"), {atenderconhc});
    atenderconsesiones =
        casilla("atenderconsesiones",
                QStringLiteral(
                    "Sólo si el paciente del turno tiene una orden con sesiones pendientes por realizar."));
    filas.fila(QStringLiteral(" Marcar turno como 'Atendido' (para sesiones):"), {atenderconsesiones});
    noborraratendidos = casilla(
        "noborraratendidos",
        QStringLiteral(
            "Bloquearlo para todos los usuarios (no se podrá volver a marcar como 'no atendido', "
            "tampoco se podrá eliminar o cambiar la fecha y hora del turno, y tampoco se podrá "
            "modificar o eliminar un pago de caja). Excepto, los administradores que podrán modificar "
            "hasta tres veces un pago de caja, pero tampoco podrán borrarlo."));
    filas.fila(QStringLiteral(" NO Modificar turno 'Atendido' :"), {noborraratendidos});
    controlausencias = lista("controlausencias", QStringList{QString()} + core::numeros(1, 10));
    controldias = lista("controldias", {QString(), QStringLiteral("7"), QStringLiteral("15"),
                                        QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("90"),
                                        QStringLiteral("180"), QStringLiteral("365")});
    filas.fila(QStringLiteral("Control de Ausentismos: "),
               {new QLabel(QStringLiteral("No Asignar Turnos a Pacientes con")), controlausencias,
                new QLabel(QStringLiteral("o más ausencias en los últimos ")), controldias,
                new QLabel(QStringLiteral("días."))});
    autoconfirwhatsapp = casilla(
        "autoconfirwhatsapp",
        QStringLiteral(
            "Enviar confirmación de forma automática utilizando la aplicación de escritorio de "
            "WhatsApp.                  ATENCIÓN: Esta opción se aconseja utilizarla sólo si el equipo "
            "servidor es dedicado, es decir que nadie lo utiliza."));
    filas.fila(QStringLiteral("Confirmación Automática de Turnos Online:"), {autoconfirwhatsapp});
    configrecordatorio = boton("configrecordatorio", QStringLiteral("Recordatorio por WhatsApp"));
    configrecordatorioemail = boton("configrecordatorioemail", QStringLiteral("Recordatorio por Email"));
    filas.fila({configrecordatorio, configrecordatorioemail});
}

void configuracion::crearPagina3(QWidget& pagina) {
    auto* columna = new QVBoxLayout(&pagina);
    auto* backup = new QGroupBox(QStringLiteral("Backup Automático (lo realiza la PC servidor):"));
    Filas filasBackup(*backup);
    hacerbackupautomatico = casilla(
        "hacerbackupautomatico",
        QStringLiteral(
            "Realizar en segundo plano una copia de respaldo de la base de datos. Si el programa utiliza "
            "la base de datos por defecto que es Access, entonces las copias de respaldo se hacen cada "
            "10 minutos y las mismas pueden ser recuperadas desde la ventana 'Backup'. En caso que se "
            "utilice la base de datos SQL Server, se hará una copia de respaldo cada vez que se cierre "
            "el programa en la PC Servidor y dicha copia se almacenará en una carpeta llamada "
            "'BackupSQL-Orbelia' del 'Disco C'."));
    infobackup = boton("infobackup", QStringLiteral("?"));
    filasBackup.fila({hacerbackupautomatico, infobackup});
    auto* escritorio = new QGroupBox(QStringLiteral("Fondo de Escritorio:"));
    Filas filasFondo(*escritorio);
    colorfondo = core::crear<QLabel>(QStringLiteral("colorfondo"), QStringLiteral("      "));
    colorfondo->setAutoFillBackground(true);
    mascolores2 = boton("mascolores2", QStringLiteral("Cambiar Color"));
    insertarfondo = boton("insertarfondo", QStringLiteral("Insertar Imagen"));
    borrarfondo = boton("borrarfondo", QStringLiteral("Borrar Imagen"));
    filasFondo.fila(QStringLiteral("Color"), {colorfondo, mascolores2});
    filasFondo.fila(QStringLiteral("Imagen"), {insertarfondo, borrarfondo});
    columna->addWidget(backup);
    columna->addWidget(escritorio);
}

void configuracion::crearPagina4(QWidget& pagina) {
    auto* rejilla = new QGridLayout(&pagina);
    const auto fila = [&](int r, int c, const QString& titulo, QLineEdit*& campo, const char* nombre,
                          QPushButton** selector, const char* nombreSelector, QPushButton*& purga,
                          const char* nombrePurga) {
        campo = caja(nombre, 10);
        purga = boton(nombrePurga, QStringLiteral("Eliminar"));
        std::initializer_list<QWidget*> sinSelector{campo, purga};
        if (selector) {
            *selector = boton(nombreSelector);
            (*selector)->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
            rejilla->addWidget(grupo({campo, *selector, purga}), r, c + 1);
        } else {
            rejilla->addWidget(grupo(sinSelector), r, c + 1);
        }
        rejilla->addWidget(new QLabel(titulo), r, c);
    };
    fila(0, 0, QStringLiteral("Eliminar Turnos anteriores a: "), fechaturnos, "fechaturnos",
         &modiffechaturnos, "modiffechaturnos", eliminarturnosanteriores, "eliminarturnosanteriores");
    fila(1, 0, QStringLiteral("Eliminar Accesos anteriores a: "), fechahistorial, "fechahistorial",
         &modiffechahistorial, "modiffechahistorial", eliminarhistorial, "eliminarhistorial");
    fila(2, 0, QStringLiteral("Eliminar Pacientes con Nº ID menor a: "), idpacientes, "idpacientes", nullptr,
         "", eliminarpacientes, "eliminarpacientes");
    fila(0, 2, QStringLiteral("Eliminar Caja anterior a: "), fechacaja, "fechacaja", &modiffechacaja,
         "modiffechacaja", eliminarcaja, "eliminarcaja");
    fila(1, 2, QStringLiteral("Eliminar Ordenes anteriores a: "), fechaordenes, "fechaordenes",
         &modiffechaordenes, "modiffechaordenes", eliminarordenes, "eliminarordenes");
    fila(2, 2, QStringLiteral("Eliminar Pagos anteriores a: "), fechapagos, "fechapagos", &modiffechapagos,
         "modiffechapagos", eliminarpagos, "eliminarpagos");
}

void configuracion::crearPagina5(QWidget& pagina) {
    Filas filas(pagina);
    filas.texto(QStringLiteral("Órdenes"));
    honorcalcuprecio = opcion("honorcalcuprecio", QStringLiteral("Precio del Nomenclador"));
    honorcalcuporcen = opcion("honorcalcuporcen", QStringLiteral("Descuento Fijo y Porcentaje del Médico"));
    filas.fila(QStringLiteral("Calcular Honorarios en la ventana Ordenes y Sesiones utilizando: "),
               {honorcalcuprecio, honorcalcuporcen});
    valoresdefecto =
        casilla("valoresdefecto",
                QStringLiteral(
                    "Al cargar una Nueva Orden, en los campos Autorizada y Entregada mostrar por defecto el "
                    "valor 'No' y en el Tipo de Asistencia el valor 'Voluntario'."));
    actustock = casilla("actustock", QStringLiteral("Actualizar el stock de artículos del profesional que "
                                                    "corresponda al registrar una Orden."));
    filas.fila({valoresdefecto});
    filas.fila({actustock});
    filas.texto(QStringLiteral(" Al guardar una orden del paciente, forzar el ingreso de:"));
    forzarnumeorden = casilla("forzarnumeorden", QStringLiteral("El número de la orden."));
    forzarusuario =
        casilla("forzarusuario", QStringLiteral("El usuario que registra la orden y/o el pago de la misma."));
    forzarusuarioclave =
        casilla("forzarusuarioclave",
                QStringLiteral("La clave del usuario que registra la orden y/o el pago de la misma."));
    forzarpractica = casilla("forzarpractica", QStringLiteral("La práctica que se realizará."));
    forzarcantidadsesiones =
        casilla("forzarcantidadsesiones", QStringLiteral("La cantidad de sesiones que se harán."));
    forzarderivador = casilla("forzarderivador", QStringLiteral("El médico derivador."));
    for (QCheckBox* c : {forzarnumeorden, forzarusuario, forzarusuarioclave, forzarpractica,
                         forzarcantidadsesiones, forzarderivador})
        filas.fila({c});
    bloquearcostos =
        casilla("bloquearcostos", QStringLiteral("Bloquear modificación manual del 'Costo' de las órdenes."));
    filas.fila({bloquearcostos});
    filas.texto(QStringLiteral("Caja"));
    indicarcobercaja = casilla("indicarcobercaja",
                               QStringLiteral("Indicar si el Pago en Caja es o no por Cobertura Médica."));
    filas.fila({indicarcobercaja});
    calcuhonorsolocajasi =
        opcion("calcuhonorsolocajasi",
               QStringLiteral("Sólo el Descuento y Porcentaje ingresado en el Pago de Caja."));
    calcuhonorsolocajano =
        opcion("calcuhonorsolocajano",
               QStringLiteral(
                   "El Descuento y Porcentaje ingresado en el Pago de Caja, pero si estos están en cero (0), "
                   "utilizar el definido en la Ficha del Médico."));
    filas.fila(QStringLiteral("Calcular Honorarios de Caja utilizando: "),
               {calcuhonorsolocajasi, calcuhonorsolocajano});
    forzarsucursalcaja = casilla("forzarsucursalcaja",
                                 QStringLiteral("Forzar el ingreso de la 'Sucursal' en los Pagos de Caja."));
    filas.fila({forzarsucursalcaja});
    recargocredito = caja("recargocredito", 5);
    recargodebito = caja("recargodebito", 5);
    recargomercadopago = caja("recargomercadopago", 5);
    filas.fila(QStringLiteral(" Recargo Tarjeta Crédito: %"), {recargocredito});
    filas.fila(QStringLiteral(" Recargo Tarjeta Débito: %"), {recargodebito});
    filas.fila(QStringLiteral(" Recargo Mercado Pago: %"), {recargomercadopago});
}

void configuracion::conectar() {
    for (int i = 0; i < 6; ++i)
        core::manejar(pestania[i], &QRadioButton::toggled, this, [this, i] {
            if (pestania[i]->isChecked()) pestania_Click(i);
        });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(doctores, &QPushButton::clicked, this, [this] { doctores_Click(); });
    core::manejar(definirencabezados, &QPushButton::clicked, this, [this] { definirencabezados_Click(); });
    core::manejar(definirencabezadoticket, &QPushButton::clicked, this,
                  [this] { definirencabezadoticket_Click(); });
    core::manejar(configrecordatorio, &QPushButton::clicked, this, [this] { configrecordatorio_Click(); });
    core::manejar(configrecordatorioemail, &QPushButton::clicked, this,
                  [this] { configrecordatorioemail_Click(); });
    core::manejar(configpresu, &QPushButton::clicked, this, [this] { configpresu_Click(); });
    core::manejar(infodoc, &QPushButton::clicked, this, [this] { infodoc_Click(); });
    core::manejar(infodia1agenda, &QPushButton::clicked, this, [this] { infodia1agenda_Click(); });
    core::manejar(infobackup, &QPushButton::clicked, this, [this] { infobackup_Click(); });
    core::manejar(infodni, &QPushButton::clicked, this, [this] { infodni_Click(); });
    // A state set from code runs the handler too, as a click does.
    core::manejar(forzarusuario, &QCheckBox::toggled, this, [this] { forzarusuario_Click(); });
    core::manejar(prefijohc, &QLineEdit::textChanged, this, [this] { actualizarvistapreviaHC(); });
    core::manejar(numerohc, &QLineEdit::textChanged, this, [this] { actualizarvistapreviaHC(); });
    core::manejar(quitarpuntosdni, &QPushButton::clicked, this, [this] { quitarpuntosdni_Click(); });
    core::manejar(quitarcerosdni, &QPushButton::clicked, this, [this] { quitarcerosdni_Click(); });
    core::manejar(quitarletrasdni, &QPushButton::clicked, this, [this] { quitarletrasdni_Click(); });
    core::manejar(quitar549, &QPushButton::clicked, this, [this] { quitar549_Click(); });
    core::manejar(quitarespacioscel, &QPushButton::clicked, this, [this] { quitarespacioscel_Click(); });
    core::manejar(modiffechaturnos, &QPushButton::clicked, this,
                  [this] { elegirFecha(*modiffechaturnos, *fechaturnos); });
    core::manejar(modiffechahistorial, &QPushButton::clicked, this,
                  [this] { elegirFecha(*modiffechahistorial, *fechahistorial); });
    core::manejar(modiffechacaja, &QPushButton::clicked, this,
                  [this] { elegirFecha(*modiffechacaja, *fechacaja); });
    core::manejar(modiffechaordenes, &QPushButton::clicked, this,
                  [this] { elegirFecha(*modiffechaordenes, *fechaordenes); });
    core::manejar(modiffechapagos, &QPushButton::clicked, this,
                  [this] { elegirFecha(*modiffechapagos, *fechapagos); });
    core::manejar(eliminarturnosanteriores, &QPushButton::clicked, this,
                  [this] { eliminarturnosanteriores_Click(); });
    core::manejar(eliminarhistorial, &QPushButton::clicked, this, [this] { eliminarhistorial_Click(); });
    core::manejar(eliminarcaja, &QPushButton::clicked, this, [this] { eliminarcaja_Click(); });
    core::manejar(eliminarordenes, &QPushButton::clicked, this, [this] { eliminarordenes_Click(); });
    core::manejar(eliminarpagos, &QPushButton::clicked, this, [this] { eliminarpagos_Click(); });
    core::manejar(eliminarpacientes, &QPushButton::clicked, this, [this] { eliminarpacientes_Click(); });
    core::manejar(mascolores2, &QPushButton::clicked, this, [this] { mascolores2_Click(); });
    core::manejar(insertarfondo, &QPushButton::clicked, this, [this] { insertarfondo_Click(); });
    core::manejar(borrarfondo, &QPushButton::clicked, this, [this] { borrarfondo_Click(); });
}

// The window sees every key before its controls: Esc closes it, and the typed fields take only
// the characters they hold.
bool configuracion::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return VentanaTrabajo::eventFilter(objeto, evento);
    if (core::esEscape(*evento)) {
        descargar();
        return true;
    }
    const auto& tecla = static_cast<const QKeyEvent&>(*evento);
    if (tecla.text().isEmpty()) return false;
    const QChar c = tecla.text().front();
    const bool digito = c >= u'0' && c <= u'9';
    const bool retroceso = c == u'\b';
    if (objeto == sumfpp || objeto == numerohc || objeto == idpacientes) return !(digito || retroceso);
    for (QLineEdit* fecha : {fechaturnos, fechahistorial, fechacaja, fechaordenes, fechapagos})
        if (objeto == fecha) return !(digito || retroceso || c == u'/');
    for (QLineEdit* recargo : {recargocredito, recargodebito, recargomercadopago}) {
        if (objeto != recargo) continue;
        if (digito || retroceso) return false;
        const QChar separador = QLocale().toString(2.5).at(1);
        if ((c == u'.' || c == u',' || c == separador) && !recargo->text().contains(separador))
            recargo->insert(separador);
        return true;
    }
    return false;
}

void configuracion::keyPressEvent(QKeyEvent* evento) {
    if (core::esEscape(*evento)) {
        descargar();
        return;
    }
    VentanaTrabajo::keyPressEvent(evento);
}

void configuracion::pestania_Click(int indice) {
    for (QGroupBox* pagina : frame)
        pagina->hide();
    frame[indice]->show();
}

void configuracion::forzarusuario_Click() {
    if (forzarusuario->isChecked()) {
        forzarusuarioclave->setEnabled(true);
    } else {
        forzarusuarioclave->setEnabled(false);
        forzarusuarioclave->setChecked(false);
    }
}

void configuracion::actualizarvistapreviaHC() {
    const QString numero = numerohc->text();
    vistapreviaHC->setText(QStringLiteral(" ") + prefijohc->text().trimmed().toUpper() +
                           (numero.isEmpty() ? QString() : numero.rightJustified(6, u'0')));
}

void configuracion::infodoc_Click() {
    core::abrirayuda(QStringLiteral("configuracion.html"));
}

void configuracion::infodia1agenda_Click() {
    informar(QStringLiteral(
                 "Para que se actualice el calendario de la ventana 'Agenda de Turnos' con el primer día "
                 "de la semana que elija, entonces deberá cerrar la ventana 'Agenda de Turnos' y luego "
                 "volver a abrirla."),
             QStringLiteral("Importante"));
}

void configuracion::infobackup_Click() {
    informar(
        QStringLiteral("El backup automático sólo se realiza desde la PC que está configurada en modo 'PC "
                       "Servidor'. La computadora servidor es aquella que aloja la base de datos del "
                       "programa. En la ventana 'Red' del menú principal se define si la computadora "
                       "trabajará como servidor o cliente. Una computadora funciona como servidor sólo si se "
                       "activa la opción 'PC Servidor'."),
        QStringLiteral("Importante"));
}

void configuracion::infodni_Click() {
    informar(QStringLiteral(
                 "Activando esta opción, el número de documento de identidad del paciente tendrá que "
                 "tener 8 dígitos más un guión al final con un dígito verificador. El sistema verificará "
                 "si el último dígito es el correcto mediante el método utilizado en Chile para los "
                 "números RUT."),
             QStringLiteral("Información"));
}

void configuracion::elegirFecha(QPushButton& boton, QLineEdit& campo) {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(boton);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.fechaframe->setProperty("Tag", campo.objectName());
    picker.destino = &campo;
    picker.cargar();
}

// The users window, listed for the workstation's branch, with this window disabled until it closes.
void configuracion::doctores_Click() {
    abrirmedicos(*this);
}

// The branch windows, each with this window disabled until it closes.
void configuracion::definirencabezados_Click() {
    abrirsucursal<encabezados>(*this);
}

void configuracion::definirencabezadoticket_Click() {
    abrirsucursal<encabezadoticket>(*this);
}

void configuracion::configrecordatorio_Click() {
    abrirsucursal<configwhatsapp>(*this);
}

void configuracion::configrecordatorioemail_Click() {
    abrirsucursal<configemail>(*this);
}

void configuracion::configpresu_Click() {
    abrirsucursal<presupuestoemail>(*this);
}

} // namespace config
