#include "users/historial.h"

#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/controles/grilla.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

namespace users {

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::Alineacion;
using platform::controles::Grilla;
using platform::controles::SinRedibujar;
using platform::db::Registros;
using platform::db::Valor;

const QString kFormato = QStringLiteral(
    "|^Fecha y Hora |<Usuario                              |<Equipo                            |<Sección del "
    "Programa                           |<Operación Realizada                                              "
    "                                               ");
constexpr int kColumnas = 6;
const char* const kCampos[kColumnas] = {"id", "fechahora", "usuario", "equipo", "ventana", "accion"};
constexpr int kColumnaUsuario = 2;
constexpr int kAltoMinimoFila = 440;
constexpr int kAltoEncabezado = 300;
constexpr int kTeclaEscape = 27;

QLineEdit* cajaFecha(const char* nombre, QWidget* padre) {
    auto* caja = core::crear<QLineEdit>(QString::fromUtf8(nombre), {}, padre);
    platform::controles::limitarTexto(caja, 10);
    return caja;
}

QRadioButton* opcion(const char* nombre, const QString& texto, QWidget* padre) {
    return core::crear<QRadioButton>(QString::fromUtf8(nombre), texto, padre);
}

QPushButton* botonFecha(const char* nombre, QWidget* padre) {
    return core::crear<QPushButton>(QString::fromUtf8(nombre), QStringLiteral("..."), padre);
}

// A date box as day/month/year; two-digit years fall in 1930 to 2029. No value when it is no date.
std::optional<QDate> leerFecha(const QString& texto) {
    const QStringList partes = texto.trimmed().split(u'/');
    if (partes.size() != 3) return std::nullopt;
    bool bienDia = false, bienMes = false, bienAnio = false;
    const int dia = partes[0].toInt(&bienDia);
    const int mes = partes[1].toInt(&bienMes);
    int anio = partes[2].toInt(&bienAnio);
    if (!bienDia || !bienMes || !bienAnio || partes[2].size() > 4) return std::nullopt;
    if (partes[2].size() <= 2) anio += anio < 30 ? 2000 : 1900;
    const QDate fecha(anio, mes, dia);
    if (!fecha.isValid()) return std::nullopt;
    return fecha;
}

bool fechaValida(const QLineEdit& caja) {
    return caja.text().trimmed().isEmpty() || leerFecha(caja.text()).has_value();
}

QDateTime desde(const QLineEdit& caja) {
    const auto fecha = leerFecha(caja.text());
    return QDateTime(fecha.value_or(QDate(1900, 1, 1)), QTime(0, 0, 0));
}

QDateTime hasta(const QLineEdit& caja) {
    const auto fecha = leerFecha(caja.text());
    return QDateTime(fecha.value_or(QDate(9999, 12, 31)), QTime(23, 59, 59));
}

void aviso(const QString& texto, const QString& titulo) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, titulo);
}

} // namespace

historial::historial() {
    construir();
    conectar();
    prepararGrilla();
}

void historial::construir() {
    setWindowTitle(QStringLiteral("Historial de Accesos al Sistema"));
    frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("frame1"));
    inifecha = cajaFecha("inifecha", frame1);
    modifinifecha = botonFecha("modifinifecha", frame1);
    finfecha = cajaFecha("finfecha", frame1);
    modiffinfecha = botonFecha("modiffinfecha", frame1);
    ordenfecha = opcion("ordenfecha", QStringLiteral("Fecha"), frame1);
    ordenusuario = opcion("ordenusuario", QStringLiteral("Usuario"), frame1);
    ordenequipo = opcion("ordenequipo", QStringLiteral("Equipo"), frame1);
    ordenventana = opcion("ordenventana", QStringLiteral("Sección"), frame1);
    ordenaccion = opcion("ordenaccion", QStringLiteral("Operación"), frame1);
    ordenfecha->setChecked(true);
    botonlistar = new QPushButton(QStringLiteral("Actualizar"), this);
    botonlistar->setObjectName(QStringLiteral("botonlistar"));
    lista = new Grilla(this);
    lista->setObjectName(QStringLiteral("lista"));

    auto* filtros = new QHBoxLayout(frame1);
    filtros->addWidget(new QLabel(QStringLiteral("Filtrar Fecha: "), frame1));
    filtros->addWidget(new QLabel(QStringLiteral("Desde:"), frame1));
    filtros->addWidget(inifecha);
    filtros->addWidget(modifinifecha);
    filtros->addWidget(new QLabel(QStringLiteral("Hasta:"), frame1));
    filtros->addWidget(finfecha);
    filtros->addWidget(modiffinfecha);
    filtros->addWidget(new QLabel(QStringLiteral("Ordenar por: "), frame1));
    for (QRadioButton* orden : {ordenfecha, ordenusuario, ordenequipo, ordenventana, ordenaccion})
        filtros->addWidget(orden);
    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(frame1, 0, 0);
    disposicion->addWidget(botonlistar, 0, 1);
    disposicion->addWidget(lista, 1, 0, 1, 2);
}

void historial::conectar() {
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    core::manejar(botonlistar, &QPushButton::clicked, this, [this] { botonlistar_Click(); });
    core::manejar(modifinifecha, &QPushButton::clicked, this, [this] { modifinifecha_Click(); });
    core::manejar(modiffinfecha, &QPushButton::clicked, this, [this] { modiffinfecha_Click(); });
    for (QRadioButton* orden : {ordenfecha, ordenequipo, ordenventana, ordenaccion})
        core::manejar(orden, &QRadioButton::clicked, this, [this] { botonlistar_Click(); });
    core::manejar(ordenusuario, &QRadioButton::clicked, this, [this] { ordenusuario_Click(); });
}

bool historial::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    const auto& tecla = static_cast<const QKeyEvent&>(*evento);
    if (core::esEscape(tecla)) {
        Form_KeyPress(kTeclaEscape);
        return true;
    }
    if ((objeto == inifecha || objeto == finfecha) && !tecla.text().isEmpty()) {
        // Only the slash, the digits and Backspace reach the date boxes.
        const char16_t codigo = tecla.text().front().unicode();
        return !((codigo >= u'/' && codigo <= u'9') || codigo == u'\b');
    }
    return QWidget::eventFilter(objeto, evento);
}

void historial::Form_KeyPress(int tecla) {
    if (tecla == kTeclaEscape) descargar();
}

void historial::elegirFecha(QPushButton& boton, QLineEdit* caja) {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(boton);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.destino = caja;
    picker.cargar();
}

void historial::modifinifecha_Click() {
    elegirFecha(*modifinifecha, inifecha);
}

void historial::modiffinfecha_Click() {
    elegirFecha(*modiffinfecha, finfecha);
}

void historial::botonlistar_Click() {
    const QString titulo = QStringLiteral("Aviso...");
    if (!fechaValida(*inifecha)) {
        aviso(QStringLiteral("La Fecha Inicial de filtro NO es válida."), titulo);
        inifecha->setFocus();
        return;
    }
    if (!fechaValida(*finfecha)) {
        aviso(QStringLiteral("La Fecha Final de filtro NO es válida."), titulo);
        finfecha->setFocus();
        return;
    }
    core::PunteroOcupado ocupado;
    listar();
    lista->setFocus();
}

void historial::ordenusuario_Click() {
    if (lista->filas() < 2) return;
    core::PunteroOcupado ocupado;
    ordenarPorUsuario();
    lista->setFocus();
}

void historial::ordenarPorUsuario() {
    lista->ordenar(kColumnaUsuario, Grilla::Orden::TextoSinMayusculasAscendente);
    elegirPrimeraFila();
}

void historial::elegirPrimeraFila() {
    lista->asignarFila(1);
    lista->asignarColumna(0);
    lista->asignarFilaSel(1);
    lista->asignarColumnaSel(lista->columnas() - 1);
}

void historial::prepararGrilla() {
    lista->limpiarFilas();
    lista->asignarFormato(kFormato);
    lista->asignarAltoMinimoFila(kAltoMinimoFila);
    lista->asignarAltoFila(0, kAltoEncabezado);
    lista->asignarAnchoColumna(0, 0);
    for (int columna = 0; columna < lista->columnas(); ++columna)
        lista->asignarAlineacionCelda(0, columna, Alineacion::Centro);
}

void historial::listar() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado ocupado;
    bool cupo = true;
    try {
        cupo = llenar();
    } catch (const std::exception& e) {
        core::mostrarError(core::comoError(e));
        return;
    }
    if (!cupo)
        aviso(QStringLiteral("Sólo se pueden visualizar hasta 50 mil registros. Filtre el listado aplicando "
                             "algunos parámetros de búsqueda."),
              QStringLiteral("Atención..."));
}

bool historial::llenar() {
    const bool servidor = core::dialectosql == 1;
    QString sql = servidor ? QStringLiteral("SELECT id,format(fecha,'dd/MM/yyyy HH:mm') AS fechahora,")
                           : QStringLiteral("SELECT id,format(fecha,'dd/mm/yyyy hh:nn') AS fechahora,");
    sql += QStringLiteral(
        "(SELECT NomDoc FROM [Lista Doctores] WHERE [Lista Doctores].id = [Historial].iddoctor) "
        "AS usuario,equipo,ventana,accion FROM [Historial] "
        "WHERE ([Historial].fecha Between ? and ?) ");
    if (ordenfecha->isChecked()) sql += QStringLiteral("ORDER BY id DESC");
    if (ordenequipo->isChecked()) sql += QStringLiteral("ORDER BY equipo");
    if (ordenventana->isChecked()) sql += QStringLiteral("ORDER BY ventana");
    if (ordenaccion->isChecked()) sql += QStringLiteral("ORDER BY accion");
    const std::vector<Valor> limites = {desde(*inifecha), hasta(*finfecha)};

    SinRedibujar sinRedibujar(*lista);
    prepararGrilla();
    Registros rs(core::conexion, sql, limites);
    if (rs.cantidad() > kFilasMaximas) return false;
    lista->asignarFilas(rs.cantidad() + 1);
    for (int fila = 1; !rs.fin(); rs.moverSiguiente(), ++fila)
        for (int columna = 0; columna < kColumnas; ++columna) {
            const Valor valor = rs.valor(kCampos[columna]);
            lista->asignarTexto(fila, columna, valor.esNulo() ? QString() : valor.aTexto());
        }
    if (lista->filas() < 2) return true;
    if (ordenusuario->isChecked())
        lista->ordenar(kColumnaUsuario, Grilla::Orden::TextoSinMayusculasAscendente);
    elegirPrimeraFila();
    return true;
}

} // namespace users
