#include "history/vacunas.h"

#include "catalogs/abmitempaci.h"
#include "catalogs/comun.h"
#include "catalogs/ranuras.h"
#include "core/construccion.h"
#include "core/fechas.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "history/paciente_abierto.h"
#include "history/vacunas_registros.h"
#include "obstetrics/teclas.h"
#include "platform/controles/grilla.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>
#include <vector>

namespace history {

namespace {

using platform::controles::Grilla;
using platform::controles::SinRedibujar;
using platform::db::Registros;
namespace dialogos = platform::dialogos;

const QString kFormatoDosis = QStringLiteral("|<Vacuna") + QString(40, u' ') +
                              QStringLiteral("|^Dosis |>Edad Sugerida |^Fecha") + QString(10, u' ') +
                              QStringLiteral("|>Edad") + QString(8, u' ') +
                              QStringLiteral("|<Observaciones") + QString(69, u' ') + QStringLiteral("|||");
const QString kFormatoEspeciales = QStringLiteral("|<Vacuna") + QString(40, u' ') +
                                   QStringLiteral("|^Fecha") + QString(10, u' ') + QStringLiteral("|>Edad") +
                                   QString(8, u' ') + QStringLiteral("|<Observaciones") + QString(107, u' ') +
                                   QStringLiteral("||");
const QString kSinRegistro = QStringLiteral("999999");
constexpr int kLargoObservaciones = 250;

// Where each type keeps its cells: the special vaccines have no dose, suggested age or its key.
struct Columnas {
    int fecha, edad, observaciones, clavefecha, claveedad;
};
constexpr Columnas kColumnasDosis{4, 5, 6, 8, 9};
constexpr Columnas kColumnasEspeciales{2, 3, 4, 5, 6};

const Columnas& columnasDe(bool porDosis) {
    return porDosis ? kColumnasDosis : kColumnasEspeciales;
}

// The sort key column and order of a heading; no column: "Vacuna", a refill in list order.
struct Orden {
    int columna;
    Grilla::Orden orden;
};

std::optional<Orden> ordenDe(bool porDosis, int encabezado) {
    using enum Grilla::Orden;
    const Columnas& c = columnasDe(porDosis);
    if (porDosis && encabezado == 2) return Orden{2, TextoSinMayusculasAscendente};
    if (porDosis && encabezado == 3) return Orden{7, NumeroAscendente};
    if (encabezado == c.fecha) return Orden{c.clavefecha, NumeroDescendente};
    if (encabezado == c.edad) return Orden{c.claveedad, NumeroAscendente};
    if (encabezado == c.observaciones) return Orden{c.observaciones, TextoSinMayusculasAscendente};
    return std::nullopt;
}

// The cells of a grid row: the record's, then the keys.
QStringList celdas(const RenglonVacuna& r, bool porDosis, const QDate& nacimiento, const QDate& hoy) {
    QStringList texto(porDosis ? 10 : 7);
    const Columnas& c = columnasDe(porDosis);
    texto[0] = QString::number(r.registrado ? r.id : 0);
    texto[1] = r.vacuna;
    if (porDosis) {
        texto[2] = QString::number(r.dosis) + u'ª';
        texto[3] = edadsugerida(r.meses);
        texto[7] = QString::number(r.meses.aEntero());
    }
    texto[c.clavefecha] = kSinRegistro;
    if (!r.registrado) return texto;
    texto[c.fecha] = r.fecha.toString(QStringLiteral("dd/MM/yyyy"));
    texto[c.observaciones] = r.observaciones.trimmed();
    texto[c.clavefecha] = QString::number(r.fecha.daysTo(hoy));
    if (nacimiento.isValid()) {
        texto[c.edad] = core::calcularedad(nacimiento, r.fecha);
        texto[c.claveedad] = QString::number(nacimiento.daysTo(r.fecha));
    }
    return texto;
}

QLabel* rotulo(const char* nombre, const QString& texto, QWidget* padre) {
    return core::crear<QLabel>(QString::fromUtf8(nombre), texto, padre);
}

QPushButton* boton(const char* nombre, const QString& texto, QWidget* padre) {
    return core::crear<QPushButton>(QString::fromUtf8(nombre), texto, padre);
}

} // namespace

vacunas::vacunas() {
    construir();
    conectar();
}

void vacunas::construir() {
    setWindowTitle(QStringLiteral("Carnet de Vacunas"));
    fecnac = rotulo("fecnac", {}, this);
    edadactu = rotulo("edadactu", {}, this);
    opciones = core::crear<QGroupBox>(QStringLiteral("opciones"), {}, this);
    vacuofi =
        core::crear<QRadioButton>(QStringLiteral("vacuofi"), QStringLiteral("Vacunas Oficiales"), opciones);
    vacuespe =
        core::crear<QRadioButton>(QStringLiteral("vacuespe"), QStringLiteral("Vacunas Especiales"), opciones);
    vacuotra =
        core::crear<QRadioButton>(QStringLiteral("vacuotra"), QStringLiteral("Otras Vacunas"), opciones);
    vacuofi->setChecked(true);
    auto* tipos = new QHBoxLayout(opciones);
    for (QRadioButton* opcion : {vacuofi, vacuespe, vacuotra})
        tipos->addWidget(opcion);
    abmsitem = boton("abmsitem2", QStringLiteral("+"), this);
    abmsitem->setToolTip(QStringLiteral("Agregar - modificar - eliminar ítems"));

    auto* paciente = new QHBoxLayout;
    paciente->addWidget(new QLabel(QStringLiteral("Fecha Nac.:"), this));
    paciente->addWidget(fecnac);
    paciente->addSpacing(30);
    paciente->addWidget(new QLabel(QStringLiteral("Edad Actual:"), this));
    paciente->addWidget(edadactu);
    paciente->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(opciones, 1);
    arriba->addWidget(abmsitem);
    auto* disposicion = new QGridLayout(this);
    disposicion->addLayout(paciente, 0, 0);
    disposicion->addLayout(arriba, 1, 0);
    // Both panels in one place: one shows at a time.
    disposicion->addWidget(construirLista(), 2, 0);
    disposicion->addWidget(construirEdicion(), 2, 0);
    disposicion->setRowStretch(2, 1);
    frame2->hide();
    resize(960, 560);
}

QWidget* vacunas::construirLista() {
    frame1 = core::crear<QGroupBox>(QStringLiteral("frame1"), {}, this);
    tituorden =
        rotulo("tituorden0",
               QStringLiteral("Ordene la lista haciendo click en el encabezado de cada columna."), frame1);
    lista = core::crear<Grilla>(QStringLiteral("lista"), {}, frame1);
    lista->horizontalHeader()->setCursor(Qt::UpArrowCursor);
    modificar = boton("modificar", QStringLiteral("Modificar"), frame1);
    imprimir = boton("imprimir", QStringLiteral("Imprimir"), frame1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(tituorden, 1);
    botones->addWidget(modificar);
    botones->addWidget(imprimir);
    auto* disposicion = new QVBoxLayout(frame1);
    disposicion->addWidget(lista, 1);
    disposicion->addLayout(botones);
    return frame1;
}

QWidget* vacunas::construirEdicion() {
    frame2 = core::crear<QGroupBox>(QStringLiteral("frame2"), {}, this);
    vacu = rotulo("vacu", {}, frame2);
    titunudosis = rotulo("titunudosis", QStringLiteral("Nº Dosis:"), frame2);
    nudosis = rotulo("nudosis", {}, frame2);
    tituedadsuge = rotulo("tituedadsuge", QStringLiteral("Edad Sugerida:"), frame2);
    edadsuge = rotulo("edadsuge", {}, frame2);
    fecha = core::crear<QLineEdit>(QStringLiteral("fecha"), {}, frame2);
    platform::controles::limitarTexto(fecha, 10);
    modiffecha = boton("modiffecha", QStringLiteral("..."), frame2);
    modiffecha->setToolTip(QStringLiteral("Seleccione la fecha del calendario"));
    obser = core::crear<QPlainTextEdit>(QStringLiteral("obser"), {}, frame2);
    obser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::controles::limitarTexto(obser, kLargoObservaciones);
    guardar = boton("guardar", QStringLiteral("Guardar"), frame2);
    cancelar = boton("cancelar", QStringLiteral("Cancelar"), frame2);

    auto* campos = new QGridLayout(frame2);
    campos->addWidget(new QLabel(QStringLiteral("Vacuna:"), frame2), 0, 0);
    campos->addWidget(vacu, 0, 1, 1, 3);
    campos->addWidget(titunudosis, 1, 0);
    campos->addWidget(nudosis, 1, 1, 1, 3);
    campos->addWidget(tituedadsuge, 2, 0);
    campos->addWidget(edadsuge, 2, 1, 1, 3);
    campos->addWidget(new QLabel(QStringLiteral("Fecha:"), frame2), 3, 0);
    campos->addWidget(fecha, 3, 1);
    campos->addWidget(modiffecha, 3, 2);
    campos->addWidget(new QLabel(QStringLiteral("Observaciones:"), frame2), 4, 0, Qt::AlignTop);
    campos->addWidget(obser, 4, 1, 1, 3);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(guardar);
    botones->addWidget(cancelar);
    campos->addLayout(botones, 5, 0, 1, 4, Qt::AlignTop);
    campos->setColumnStretch(3, 1);
    campos->setRowStretch(6, 1);
    obser->setFixedHeight(obser->fontMetrics().lineSpacing() * 6 + 12);
    for (QPushButton* chico : {modiffecha, abmsitem})
        chico->setFixedWidth(chico->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    fecha->setFixedWidth(fecha->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    return frame2;
}

void vacunas::conectar() {
    for (QRadioButton* opcion : {vacuofi, vacuespe, vacuotra})
        core::manejar(opcion, &QRadioButton::clicked, this, [this] { opcion_Click(); });
    core::manejar(lista, &Grilla::clic, this, [this] { lista_Click(); });
    core::manejar(lista, &Grilla::dobleClic, this, [this] { lista_DblClick(); });
    core::manejar(modificar, &QPushButton::clicked, this, [this] { modificar_Click(); });
    core::manejar(imprimir, &QPushButton::clicked, this, [this] { imprimir_Click(); });
    core::manejar(modiffecha, &QPushButton::clicked, this, [this] { modiffecha_Click(); });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(abmsitem, &QPushButton::clicked, this, [this] { abmsitem_Click(); });
    installEventFilter(this);
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
}

bool vacunas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    if (core::esEscape(*evento)) {
        core::ejecutarManejador([this] {
            if (frame2->isVisibleTo(this))
                cancelar_Click();
            else
                descargar();
        });
        return true;
    }
    if (objeto == fecha) return obstetrics::rechazaTeclaFecha(*static_cast<QKeyEvent*>(evento));
    return QWidget::eventFilter(objeto, evento);
}

int vacunas::tipo() const {
    if (vacuespe->isChecked()) return 1;
    return vacuotra->isChecked() ? 2 : 0;
}

void vacunas::mostrarLista(bool enLista) {
    frame1->setVisible(enLista);
    frame2->setVisible(!enLista);
    opciones->setEnabled(enLista);
    abmsitem->setEnabled(enLista);
}

void vacunas::seleccionarPrimera() {
    lista->asignarFilaSuperior(1);
    lista->asignarFila(1);
    lista->asignarColumna(0);
    lista->asignarFilaSel(1);
    lista->asignarColumnaSel(lista->columnas() - 1);
}

void vacunas::listarvacunas2() {
    mostrarLista(true);
    const bool dosis = porDosis();
    const QDate nacimiento = core::textoafecha(fecnac->text().mid(1));
    SinRedibujar sinRedibujar(*lista);
    lista->limpiarFilas();
    lista->asignarFormato(dosis ? kFormatoDosis : kFormatoEspeciales);
    const std::vector<int> claves = dosis ? std::vector<int>{0, 7, 8, 9} : std::vector<int>{0, 5, 6};
    for (int columna : claves)
        lista->asignarAnchoColumna(columna, 0);
    // The rows go in at once; a failure part-way keeps those read so far.
    struct Filas {
        vacunas& v;
        std::vector<std::pair<QStringList, int>> leidas;
        ~Filas() {
            v.lista->asignarFilas(static_cast<int>(leidas.size()) + 1);
            for (std::size_t i = 0; i < leidas.size(); ++i) {
                v.lista->asignarTextosFila(static_cast<int>(i) + 1, leidas[i].first);
                v.lista->asignarDatoFila(static_cast<int>(i) + 1, leidas[i].second);
            }
            v.modificar->setEnabled(!leidas.empty());
            if (!leidas.empty()) v.seleccionarPrimera();
        }
    } filas{*this, {}};
    const QDate hoy = QDate::currentDate();
    recorrervacunas(tipo(), pacienteabierto(), [&](const RenglonVacuna& renglon) {
        filas.leidas.emplace_back(celdas(renglon, dosis, nacimiento, hoy), renglon.idvacuna);
    });
}

void vacunas::opcion_Click() {
    if (!core::verificarbase()) return;
    listarvacunas2();
    lista->setFocus();
}

void vacunas::lista_Click() {
    if (lista->filaPuntero() != 0 || lista->filas() < 2) return;
    lista->asignarFilaSuperior(1);
    lista->asignarFila(1);
    lista->asignarFilaSel(lista->filas() - 1);
    const auto orden = ordenDe(porDosis(), lista->columnaPuntero());
    if (!orden) {
        if (lista->columnaPuntero() == 1 && core::verificarbase()) listarvacunas2();
        return;
    }
    lista->ordenar(orden->columna, orden->orden);
    seleccionarPrimera();
}

void vacunas::lista_DblClick() {
    if (modificar->isEnabled()) modificar_Click();
}

void vacunas::modificar_Click() {
    if (!core::verificarbase()) return;
    mostrarLista(false);
    const int fila = lista->fila();
    const bool dosis = porDosis();
    const Columnas& c = columnasDe(dosis);
    vacu->setText(lista->texto(fila, 1));
    for (QLabel* rotulo : {titunudosis, nudosis, tituedadsuge, edadsuge})
        rotulo->setVisible(dosis);
    if (dosis) {
        nudosis->setText(lista->texto(fila, 2));
        edadsuge->setText(lista->texto(fila, 3));
    }
    fecha->setText(lista->texto(fila, c.fecha));
    obser->setPlainText(
        lista->texto(fila, c.observaciones).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    fecha->setFocus();
}

void vacunas::modiffecha_Click() {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(*modiffecha);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.destino = fecha;
    picker.cargar();
}

void vacunas::guardar_Click() {
    if (!core::verificarbase()) return;
    if (fecha->text().trimmed().isEmpty()) {
        dialogos::mensaje(QStringLiteral("Debe ingresar la 'Fecha' de vacunación."),
                          dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
        fecha->setFocus();
        return;
    }
    if (core::validarfecha(fecha->text(), QStringLiteral("ERROR en la 'Fecha'") + QChar(13)) == 1) {
        fecha->setFocus();
        return;
    }
    const int fila = lista->fila();
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Vacunas] WHERE id = ?"),
                 {catalogs::entero(lista->texto(fila, 0))});
    // A record deleted meanwhile on another workstation is added again.
    if (rs.cantidad() == 0)
        rs.agregarNuevo();
    else
        rs.moverUltimo();
    rs.asignar(QStringLiteral("NroPaci"), pacienteabierto());
    rs.asignar(QStringLiteral("idvacuna"), lista->datoFila(fila));
    if (porDosis()) rs.asignar(QStringLiteral("dosis"), catalogs::entero(lista->texto(fila, 2)));
    rs.asignar(QStringLiteral("fecha"), core::textoafecha(fecha->text()));
    rs.asignar(QStringLiteral("observaciones"),
               obser->toPlainText().replace(u'\n', QStringLiteral("\r\n")).trimmed());
    rs.actualizar();
    rs.cerrar();
    listarvacunas2();
    lista->setFocus();
}

void vacunas::cancelar_Click() {
    mostrarLista(true);
    lista->setFocus();
}

void vacunas::abmsitem_Click() {
    if (!core::verificarbase() || !catalogs::permitido({"accesoconfiguracion"})) return;
    catalogs::Apertura apertura;
    apertura.ranura = 1;
    apertura.tipo = 32;
    apertura.titulo = QStringLiteral("Vacunas");
    apertura.abridor = this;
    apertura.preparar = [tipo = tipo()](catalogs::abmitempaci& lista) {
        catalogs::configurarSoloMantenimiento(lista);
        catalogs::configurarTipoVacuna(lista, tipo);
    };
    catalogs::abrirabmitempaci(apertura);
}

} // namespace history
