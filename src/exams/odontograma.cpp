#include "exams/odontograma.h"

#include "core/construccion.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/ventana_trabajo.h"
#include "core/verificacion.h"
#include "patients/fotopaciente.h"
#include "patients/pacientes.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <cmath>
#include <optional>

namespace exams {

namespace {

namespace dialogos = platform::dialogos;
namespace grafico = odontografico;
using platform::db::Registros;

constexpr int kAnchoVentana = 14910 / 15;
constexpr int kAltoVentana = 8520 / 15;
const QPoint kLugarOdonto(10, 40);

const char* const kHerramientas[] = {
    "Lápiz",           "Prótesis Fijas", "Prótesis Removibles", "Diente Faltante", "Corona",
    "Extracción",      "Endodoncia",     "Ortodoncia",          "Odontopediatría", "Periodoncia",
    "Radiología",      "Cirugía Bucal",  "Cirugía Periodontal", "Implante",        "Limpiar Diente",
    "Borrar Prótesis", "Eliminar Diente"};

// The chart shown and saved as `odoguardado`'s kind: caption, `tipo` and picture prefix.
struct Clase {
    const char* titulo;
    int tipo;
    const char* prefijo;
};
constexpr Clase kInicial{"Odontograma Inicial", 0, "Odoini"};
constexpr Clase kActual{"Odontograma Actual", 1, "Odoact"};

int botonesDe(Qt::MouseButtons botones) {
    return (botones & Qt::LeftButton ? 1 : 0) | (botones & Qt::RightButton ? 2 : 0) |
           (botones & Qt::MiddleButton ? 4 : 0);
}

int shiftDe(Qt::KeyboardModifiers teclas) {
    return (teclas & Qt::ShiftModifier ? 1 : 0) | (teclas & Qt::ControlModifier ? 2 : 0) |
           (teclas & Qt::AltModifier ? 4 : 0);
}

template <class T>
T* ubicado(const QString& nombre, const QString& texto, QWidget* padre, const QRect& lugar) {
    auto* control = core::crear<T>(nombre, texto, padre);
    control->setGeometry(lugar);
    return control;
}

QGroupBox* grupo(const QString& nombre, const QString& titulo, QWidget* padre, const QRect& lugar) {
    auto* g = ubicado<QGroupBox>(nombre, {}, padre, lugar);
    g->setTitle(titulo);
    return g;
}

QLabel* etiqueta(const QString& texto, QWidget* padre, const QRect& lugar) {
    auto* l = new QLabel(texto, padre);
    l->setGeometry(lugar);
    return l;
}

QString textoFecha(const platform::db::Valor& valor) {
    return valor.aFechaReloj().dia.toString(QStringLiteral("dd/MM/yyyy"));
}

// The numeric value of an order's tooth text, rounded as the chart's conversions round.
int numeroDiente(const QString& texto) {
    bool ok = false;
    const double numero = texto.trimmed().toDouble(&ok);
    return ok ? static_cast<int>(std::nearbyint(numero)) : 0;
}

int pacienteAbierto() {
    return core::ventana<patients::pacientes>().HC->text().trimmed().toInt();
}

QString carpetaOdontogramas() {
    return core::carpetadatos + QStringLiteral("/Imagenes/Odontogramas");
}

} // namespace

Dibujo::Dibujo(QWidget* padre) : QLabel(padre) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    asignarImagen(grafico::enBlanco());
}

grafico::Lienzo Dibujo::lienzo() {
    grafico::Lienzo l(imagen);
    l.color = colortrazo;
    l.ancho = anchotrazo;
    return l;
}

void Dibujo::asignarImagen(const QImage& nueva) {
    imagen = nueva.convertToFormat(QImage::Format_RGB32);
    setFixedSize(imagen.size());
    refrescar();
}

void Dibujo::refrescar() {
    setPixmap(QPixmap::fromImage(imagen));
}

void Dibujo::mousePressEvent(QMouseEvent* evento) {
    if (alPresionar)
        alPresionar(botonesDe(evento->buttons() | evento->button()), shiftDe(evento->modifiers()),
                    evento->position().x(), evento->position().y());
}

void Dibujo::mouseMoveEvent(QMouseEvent* evento) {
    if (alMover)
        alMover(botonesDe(evento->buttons()), shiftDe(evento->modifiers()), evento->position().x(),
                evento->position().y());
}

odontograma::odontograma() : hoja_(grafico::hojaTodas()) {
    setWindowTitle(QStringLiteral("Odontograma"));
    setFixedSize(kAnchoVentana, kAltoVentana);
    construirCabecera();
    construirLapiz();
    construirHerramientas();
    construirDestino();
    construirPaneles();
    conectar();
    installEventFilter(this);
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

void odontograma::construirCabecera() {
    etiqueta(QStringLiteral(" Odontograma:"), this, {10, 10, 95, 22});
    verodo = ubicado<platform::controles::Combo>(QStringLiteral("verodo"), {}, this, {105, 10, 100, 22});
    verodo->agregar(QStringLiteral("Inicial"));
    verodo->agregar(QStringLiteral("Actual"));
    etiqueta(QStringLiteral(" Fecha Modificación:"), this, {215, 10, 120, 22});
    fecha = ubicado<QLineEdit>(QStringLiteral("fecha"), {}, this, {340, 10, 90, 22});
    ayuda = ubicado<QPushButton>(QStringLiteral("ayuda"), {}, this, {620, 8, 28, 26});
    ayuda->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    ayuda->setToolTip(QStringLiteral("Ayuda"));
    odonto = ubicado<Dibujo>(QStringLiteral("odonto"), {}, this,
                             {kLugarOdonto, QSize(grafico::kAncho, grafico::kAlto)});
    todas = ubicado<QLabel>(QStringLiteral("todas"), {}, this, {0, 0, 129, 41});
    todas->setPixmap(QPixmap::fromImage(hoja_));
    todas->hide();
    picsave = ubicado<QLabel>(QStringLiteral("picsave"), {}, this, {0, 0, grafico::kAncho, grafico::kAlto});
    picsave->hide();
    etiqueta(QStringLiteral("Notas Importantes:"), this, {10, 375, 200, 20});
    obser = ubicado<QPlainTextEdit>(QStringLiteral("obser"), {}, this, {10, 395, 639, 70});
    auto* hint =
        etiqueta(QStringLiteral("AYUDA: Para Ingresar o Borrar una Prestación en el Odontograma, presione el "
                                "botón secundario del \"ratón\" (mouse) sobre la cara de la pieza que "
                                "corresponda."),
                 this, {10, 472, 639, 40});
    hint->setObjectName(QStringLiteral("Label5(4)"));
    hint->setWordWrap(true);
}

void odontograma::construirLapiz() {
    auto* marco =
        grupo(QStringLiteral("marcolapiz"), QStringLiteral("Color del lápiz:"), this, {665, 35, 320, 85});
    colorojo = ubicado<QRadioButton>(QStringLiteral("colorojo"), QStringLiteral("Prestación Anterior"), marco,
                                     {10, 20, 150, 22});
    coloazul = ubicado<QRadioButton>(QStringLiteral("coloazul"), QStringLiteral("Prestación a Realizar"),
                                     marco, {165, 20, 150, 22});
    coloverde = ubicado<QRadioButton>(QStringLiteral("coloverde"), QStringLiteral("Prestación Realizada"),
                                      marco, {10, 50, 150, 22});
    goma = ubicado<QRadioButton>(QStringLiteral("goma"), QStringLiteral("Blanco (borrar)"), marco,
                                 {165, 50, 150, 22});
    coloazul->setChecked(true);
    pincel =
        ubicado<QCheckBox>(QStringLiteral("pincel"), QStringLiteral("Pintar caras completas con el lápiz"),
                           this, {665, 125, 320, 22});
    pincel->setChecked(true);
    mostrarhcdi =
        ubicado<QCheckBox>(QStringLiteral("mostrarhcdi"),
                           QStringLiteral("Mostrar prestaciones registradas en la ventana Ordenes para el "
                                          "diente señalado por el cursor"),
                           this, {10, 345, 639, 22});
    mostrarhcdi->setChecked(true);
}

void odontograma::construirHerramientas() {
    auto* marco = grupo(QStringLiteral("marcoherramientas"), QStringLiteral("Herramientas gráficas:"), this,
                        {10, 265, 639, 75});
    for (int i = 1; i <= 17; ++i) {
        auto* b = ubicado<QToolButton>(QStringLiteral("boton(%1)").arg(i), {}, marco,
                                       {6 + (i - 1) * 37, 20, 36, 50});
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setAutoRaise(true);
        b->setIcon(QPixmap::fromImage(grafico::iconoHerramienta(i)));
        b->setIconSize(QSize(28, 38));
        b->setToolTip(QString::fromUtf8(kHerramientas[i - 1]));
        boton[static_cast<std::size_t>(i)] = b;
    }
    boton[1]->setChecked(true);
}

void odontograma::construirDestino() {
    auto* marco = grupo(QStringLiteral("marcodestino"), QStringLiteral("Guardar prestaciones nuevas en:"),
                        this, {665, 200, 320, 150});
    noingre = ubicado<QRadioButton>(QStringLiteral("noingre"), QStringLiteral("Sólo en Odontograma"), marco,
                                    {10, 20, 300, 22});
    ingreplan =
        ubicado<QRadioButton>(QStringLiteral("ingreplan"),
                              QStringLiteral("Odontograma y ventana Presupuesto"), marco, {10, 45, 300, 22});
    ingretrata =
        ubicado<QRadioButton>(QStringLiteral("ingretrata"), QStringLiteral("Odontograma y ventana Ordenes"),
                              marco, {10, 70, 300, 22});
    etiqueta(QStringLiteral(" Médico:"), marco, {10, 110, 60, 22});
    lisdocto = ubicado<platform::controles::Combo>(QStringLiteral("lisdocto"), {}, marco, {70, 110, 240, 22});
    guardarodonto = ubicado<QPushButton>(QStringLiteral("guardarodonto"), QStringLiteral("Guardar"), this,
                                         {665, 365, 320, 30});
    guardarodonto->setToolTip(QStringLiteral("Guardar los cambios realizados en el odontograma"));
    imprimirgra = ubicado<QPushButton>(QStringLiteral("imprimirgra"), QStringLiteral("Imprimir Gráfico"),
                                       this, {665, 405, 155, 30});
    imprimirgra->setToolTip(QStringLiteral("Imprime la imagen del odontograma"));
    imprimirdat = ubicado<QPushButton>(QStringLiteral("imprimirdat"), QStringLiteral("Imprimir Datos"), this,
                                       {830, 405, 155, 30});
    imprimirdat->setToolTip(QStringLiteral("Imprime las prestaciones registradas en el odontograma"));
}

// The two floating panels, in twips converted at 15 to a pixel.
void odontograma::construirPaneles() {
    fra2 = ubicado<QFrame>(QStringLiteral("fra2"), {}, this, {0, 0, 1635 / 15, 1185 / 15});
    fra2->setFrameShape(QFrame::Box);
    QPalette blanco = fra2->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    fra2->setPalette(blanco);
    fra2->setAutoFillBackground(true);
    labfra2 = ubicado<QLabel>(QStringLiteral("labfra2"), {}, fra2, {240 / 15, 0, 1125 / 15, 195 / 15 + 1});
    labfra2->setAlignment(Qt::AlignCenter);
    QFont negrita = labfra2->font();
    negrita.setBold(true);
    labfra2->setFont(negrita);
    const QRect lados[] = {{360, 240, 885, 285},
                           {90, 240, 285, 855},
                           {360, 510, 885, 315},
                           {1230, 240, 285, 855},
                           {360, 810, 885, 285}};
    for (int i = 1; i <= 5; ++i) {
        const QRect& t = lados[i - 1];
        lado2[static_cast<std::size_t>(i)] =
            ubicado<QLineEdit>(QStringLiteral("lado2(%1)").arg(i), {}, fra2,
                               {t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15});
        lado2[static_cast<std::size_t>(i)]->setReadOnly(true);
        lado2[static_cast<std::size_t>(i)]->setFocusPolicy(Qt::NoFocus);
        lado2[static_cast<std::size_t>(i)]->setAutoFillBackground(true);
    }
    fra2->hide();

    frahctra = ubicado<QFrame>(QStringLiteral("frahctra"), {}, this, {0, 0, 100, 40});
    hcdi = ubicado<QLabel>(QStringLiteral("hcdi"), {}, frahctra, {0, 0, 100, 225 / 15});
    hcdi->setFont(negrita);
    hcdi->setAlignment(Qt::AlignCenter);
    hcdi->setStyleSheet(QStringLiteral("background: rgb(255,245,245); border: 1px solid black;"));
    hctra = ubicado<QLabel>(QStringLiteral("hctra"), {}, frahctra, {0, 245 / 15, 100, 20});
    hctra->setStyleSheet(QStringLiteral("background: rgb(255,255,192); border: 1px solid black;"));
    frahctra->hide();

    menuodonto = new QMenu(QStringLiteral("Menu Odontograma"), this);
    menuodonto->setObjectName(QStringLiteral("menuodonto"));
    menupresta = menuodonto->addAction(QStringLiteral("Ingresar Prestación"));
    menupresta->setObjectName(QStringLiteral("menupresta"));
    menuborrar = menuodonto->addAction(QStringLiteral("Borrar Prestación"));
    menuborrar->setObjectName(QStringLiteral("menuborrar"));
}

void odontograma::conectar() {
    core::manejar(verodo, &platform::controles::Combo::clic, this, [this] { verodo_Click(); });
    core::manejar(ayuda, &QPushButton::clicked, this, [this] { ayuda_Click(); });
    core::manejar(guardarodonto, &QPushButton::clicked, this, [this] { guardarodonto_Click(); });
    core::manejar(imprimirgra, &QPushButton::clicked, this, [this] { imprimirgra_Click(); });
    core::manejar(imprimirdat, &QPushButton::clicked, this, [this] { imprimirdat_Click(); });
    core::manejar(menupresta, &QAction::triggered, this, [this] { menupresta_Click(); });
    core::manejar(menuborrar, &QAction::triggered, this, [this] { menuborrar_Click(); });
    const std::pair<QRadioButton*, QColor> colores[] = {{colorojo, QColor(255, 0, 0)},
                                                        {coloazul, QColor(0, 0, 255)},
                                                        {coloverde, QColor(0, 192, 0)},
                                                        {goma, QColor(255, 255, 255)}};
    for (const auto& [opcion, color] : colores)
        connect(opcion, &QRadioButton::clicked, this, [this, color] { odonto->colortrazo = color; });
    for (int i = 1; i <= 17; ++i)
        connect(boton[static_cast<std::size_t>(i)], &QToolButton::clicked, this, [this] { boton_Click(); });
    odonto->alPresionar = [this](int b, int s, double x, double y) {
        core::ejecutarManejador([&] { odonto_MouseDown(b, s, x, y); });
    };
    odonto->alMover = [this](int b, int s, double x, double y) {
        core::ejecutarManejador([&] { odonto_MouseMove(b, s, x, y); });
    };
}

// Esc closes the window wherever it is typed.
bool odontograma::eventFilter(QObject* objeto, QEvent* evento) {
    if (core::esEscape(*evento)) {
        descargar();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void odontograma::ayuda_Click() {
    dialogos::mensaje(
        QStringLiteral("BOTÓN IZQUIERDO DEL MOUSE: Pinta o dibuja en el odontograma.\r\n\r\nBOTÓN "
                       "DERECHO DEL MOUSE: Carga los códigos de las prestaciones en las caras/lados de "
                       "las piezas del odontograma."),
        dialogos::Botones::Aceptar, dialogos::Icono::Informacion, QStringLiteral("Ayuda"));
}

void odontograma::boton_Click() {
    protesisinicio = 0;
}

void odontograma::listarlisdocto() {
    core::llenar(
        *lisdocto, {{QStringLiteral("<Médico sin Identificar>"), 0}},
        QStringLiteral(
            "SELECT id, NomDoc FROM [Lista Doctores] WHERE tipo = 0 ORDER BY prioridad DESC, NomDoc"),
        core::columnaRecortada("NomDoc"));
    core::elegirDato(*lisdocto, core::medicoefectivo(), 0, 1);
}

// Unsaved edits are dropped. A picture that does not load leaves the blank chart, so that a later
// save cannot store the previous chart's drawing under this chart's file.
void odontograma::verodo_Click() {
    if (!core::verificarbase()) return;
    std::optional<core::PunteroOcupado> ocupado(std::in_place);
    fecha->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    obser->clear();
    dientesel = 18;
    odoguardado = Dientes();
    odoeditado = Dientes();
    hcdiente.vaciar();
    const int paciente = pacienteAbierto();
    leerPracticas(paciente);
    const Clase& clase = verodo->indice() == 1 ? kActual : kInicial;
    setWindowTitle(QString::fromUtf8(clase.titulo));
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT * FROM [Pacientes Odontogramas] WHERE NroPaci = ? AND tipo = ? ORDER BY id"),
        {paciente, clase.tipo});
    if (rs.fin()) return;
    rs.moverUltimo();
    const QString dientes = rs["Dientes"].aTexto();
    if (!dientes.isEmpty()) {
        odoguardado = Dientes::desdeTexto(dientes);
        odoeditado = odoguardado;
    }
    fecha->setText(textoFecha(rs["fecha"]));
    const QString notas = rs["observaciones"].aTexto();
    if (!notas.isEmpty()) obser->setPlainText(notas.trimmed());
    try {
        cargarImagen(carpetaOdontogramas() + u'/' + QString::fromUtf8(clase.prefijo) +
                     QString::number(paciente));
    } catch (const std::exception& error) {
        ocupado.reset();
        odonto->asignarImagen(grafico::enBlanco());
        dialogos::mensaje(patients::textoerrorfoto(error), dialogos::Botones::Aceptar,
                          dialogos::Icono::Critico, QStringLiteral("Error..."));
    }
}

// One statement names the practice of every order: a catalogue row per order would cost a round
// trip each.
void odontograma::leerPracticas(int paciente) {
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT o.diente, o.fecha, o.cara, n.id AS idnomenclador, n.codigo, n.nombre FROM "
                       "[Pacientes Ordenes] AS o LEFT JOIN [Lista Nomenclador] AS n ON n.id = o.idpractica "
                       "WHERE o.NroPaci = ? ORDER BY o.id"),
        {paciente});
    for (; !rs.fin(); rs.moverSiguiente()) {
        const QString diente = rs["diente"].aTexto().trimmed();
        if (diente.isEmpty()) continue;
        const int numero = numeroDiente(diente);
        if (ranuradiente(numero) == 0) continue;
        const QString practica = rs["idnomenclador"].esNulo()
                                     ? QString()
                                     : u'(' + rs["codigo"].aTexto().trimmed() + QStringLiteral(") ") +
                                           rs["nombre"].aTexto().trimmed();
        hcdiente.agregar(numero, PracticasPorDiente::linea(textoFecha(rs["fecha"]), practica,
                                                           rs["cara"].aTexto().trimmed()));
    }
}

void odontograma::cargarImagen(const QString& ruta) {
    if (!QFileInfo::exists(ruta)) throw platform::Error(53, QStringLiteral("No se encontró el archivo"));
    odonto->asignarImagen(patients::cargarfoto(ruta).toImage());
}

void odontograma::pasarcodtrat(const QString& codtrat) {
    odoeditado.asignarCodigo(dientesel, carasel, codtrat);
}

void odontograma::recibirpractica(const QString&, const QString& codigo, const QString&) {
    pasarcodtrat(codigo);
}

void odontograma::menupresta_Click() {
    consultations::abrirelegirprac(consultations::elegirprac::kOdontograma, *this);
}

void odontograma::menuborrar_Click() {
    pasarcodtrat(QString());
}

void odontograma::guardaimagen(const QString& imagodon) {
    if (!core::verificarbase()) return;
    try {
        patients::crearcarpetasimagenes(QStringLiteral("Odontogramas"));
        if (!odonto->imagen.save(carpetaOdontogramas() + u'/' + imagodon, "BMP"))
            throw platform::Error(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
    } catch (const std::exception& error) {
        dialogos::mensaje(
            core::comoError(error).textoMensaje() +
                QStringLiteral("\r\n\r\nNO se pueden guardar los cambios realizados en la imagen pero SI "
                               "se guardaron los datos. Verifique que la carpeta del programa en la PC "
                               "servidor esté compartida con los permisos de lectura y escritura "
                               "habilitados."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Error..."));
    }
}

} // namespace exams
