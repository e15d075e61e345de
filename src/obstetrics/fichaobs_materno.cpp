// The maternal controls of the selected pregnancy: the tab's list and editor, the listing, and the
// editor's derived fields (gestational age of the control and weight gained).

#include "catalogs/comun.h"
#include "core/construccion.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "obstetrics/construccion_obs.h"
#include "obstetrics/fichaobs.h"
#include "patients/pacientes.h"
#include "platform/controles/grilla.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <vector>

namespace obstetrics {

using platform::controles::Grilla;
using platform::db::Registros;
using platform::db::TipoValor;
using platform::db::Valor;

FormatoSimple::FormatoSimple() {
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    // The plain notation serves a region that writes numbers with it but for the decimal separator.
    const QString decimal = regional.decimalPoint();
    if (regional.zeroDigit() == u"0" && regional.negativeSign() == u"-" && regional.exponential() == u"e" &&
        decimal.size() == 1)
        separador = decimal.front();
}

QString fichaobs::textoSimple(float valor, const FormatoSimple& formato) {
    if (formato.separador.isNull()) return formato.regional.toString(static_cast<double>(valor), 'g', 7);
    char texto[32];
    const auto fin =
        std::to_chars(texto, texto + sizeof texto, static_cast<double>(valor), std::chars_format::general, 7)
            .ptr;
    QString resultado = QString::fromLatin1(texto, fin - texto);
    resultado.replace(u'.', formato.separador);
    return resultado;
}

namespace {

constexpr int kColumnaId = 0;
constexpr int kColumnaFecha = 1;
constexpr int kColumnaEdad = 2;
constexpr int kColumnaPeso = 4;
constexpr int kColumnaObservaciones = 16;
constexpr int kColumnaDias = 17;
const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

// The cell texts of the listed controls; one regional format serves the whole listing.
class Celdas {
public:
    // A single-precision column in its shortest text; empty when the value is no number.
    QString simple(const Valor& valor) const {
        return valor.esNumero() ? fichaobs::textoSimple(static_cast<float>(valor.aDoble()), formato_)
                                : QString();
    }

private:
    FormatoSimple formato_;
};

QString textoEntero(const Valor& valor) {
    return valor.esNumero() ? QString::number(valor.aEntero()) : QString();
}

QString siNo(const Valor& valor) {
    return valor.esNumero() && valor.aEntero() == core::valorverdadero ? QStringLiteral("Si")
                                                                       : QStringLiteral("No");
}

QDate fechaGuardada(const Valor& valor) {
    return valor.tipo() == TipoValor::FechaHora ? valor.aFechaReloj().dia : QDate();
}

// "dd/mm/yy" without the cost of a date format.
QString fechaCorta(const QDate& fecha) {
    if (!fecha.isValid()) return {};
    const auto dos = [](int n) { return QString::number(n / 10) + QString::number(n % 10); };
    return dos(fecha.day()) + u'/' + dos(fecha.month()) + u'/' + dos(((fecha.year() % 100) + 100) % 100);
}

// The columns a listed control shows, in the grid's order from column 3 on, and how each is written.
enum class Clase { Simple, Entero, SiNo, Texto };
struct Columna {
    const char* nombre;
    Clase clase;
};
constexpr Columna kColumnas[] = {{"AltuUter", Clase::Simple},    {"pesoactual", Clase::Simple},
                                 {"PesoGana", Clase::Simple},    {"latidosfetales", Clase::Entero},
                                 {"Sistolica", Clase::Simple},   {"Diastolica", Clase::Simple},
                                 {"fr", Clase::Simple},          {"pulso", Clase::Simple},
                                 {"temperatura", Clase::Simple}, {"MoviFeta", Clase::SiNo},
                                 {"Edema", Clase::SiNo},         {"DinaUter", Clase::Simple},
                                 {"prurito", Clase::Texto},      {"Observaciones", Clase::Texto}};
constexpr std::size_t kCantidad = std::size(kColumnas);

// The listed columns' positions in the rows read, found once per listing.
std::array<int, kCantidad> posiciones(const Registros& rs) {
    std::array<int, kCantidad> p{};
    for (std::size_t k = 0; k < kCantidad; ++k) {
        p[k] = -1;
        for (int i = 0; i < rs.cantidadCampos() && p[k] < 0; ++i)
            if (rs.nombreCampo(i).compare(QLatin1String(kColumnas[k].nombre), Qt::CaseInsensitive) == 0)
                p[k] = i;
    }
    return p;
}

// A listed control: its cells from column 0 to the day count, and its date.
struct Renglon {
    QStringList celdas;
    QDate fecha;
    qint64 dias = 0;
};

Renglon renglonDe(const Registros& rs, const std::array<int, kCantidad>& p, const Celdas& f,
                  const QDate& inicio, const QDate& hoy) {
    Renglon r;
    r.fecha = fechaGuardada(rs["Fecha"]);
    r.dias = r.fecha.isValid() ? r.fecha.daysTo(hoy) : 0;
    r.celdas.reserve(18);
    r.celdas << QString::number(rs["id"].aEntero()) << fechaCorta(r.fecha)
             << fichaobs::edadDeControl(inicio, r.fecha);
    for (std::size_t k = 0; k < kCantidad; ++k) {
        // A column the rows lack raises the database layer's own error.
        const Valor& v = p[k] < 0 ? rs[kColumnas[k].nombre] : rs.valorEn(p[k]);
        switch (kColumnas[k].clase) {
        case Clase::Simple:
            r.celdas << f.simple(v);
            break;
        case Clase::Entero:
            r.celdas << textoEntero(v);
            break;
        case Clase::SiNo:
            r.celdas << siNo(v);
            break;
        case Clase::Texto:
            r.celdas << catalogs::recortado(v);
            break;
        }
    }
    r.celdas << (r.fecha.isValid() ? QString::number(r.dias) : QString());
    return r;
}

} // namespace

QWidget* fichaobs::crearControlesMaternos() {
    auto* pagina = new QWidget;
    auto* d = new QVBoxLayout(pagina);
    frame11 = core::crear<QFrame>(QStringLiteral("frame11"));
    auto* lista11 = new QVBoxLayout(frame11);
    listam = core::crear<Grilla>(QStringLiteral("listam"));
    lista11->addWidget(listam);
    lista11->addLayout(botonesDeLista('m', agregarm, modificarm, eliminarm, imprimirm));
    d->addWidget(frame11);
    d->addWidget(crearEditorMaterno());
    return pagina;
}

QWidget* fichaobs::crearEditorMaterno() {
    frame12 = core::crear<QFrame>(QStringLiteral("frame12"));
    auto* editor = new QVBoxLayout(frame12);
    auto* d = new QGridLayout;
    fecham = caja(QStringLiteral("fecham"), 10);
    modiffecham = botonFecha("modiffecham");
    egm = caja(QStringLiteral("egm"), 10);
    egm->setReadOnly(true);
    renglon(*d, 0, 0, QStringLiteral("Fecha:"), enLinea({fecham, modiffecham}));
    renglon(*d, 0, 2, QStringLiteral("E.G.:"), egm);

    altuute = caja(QStringLiteral("altuute"), 10);
    pesoactual = caja(QStringLiteral("pesoactual"), 10);
    pesogana = caja(QStringLiteral("pesogana"), 10);
    ayupesogana = boton("ayupesogana", QStringLiteral("?"));
    ayupesogana->setToolTip(QStringLiteral("Ayuda"));
    renglon(*d, 1, 0, QStringLiteral("Alt. Uterina (mm.):"), altuute);
    renglon(*d, 1, 2, QStringLiteral("Peso Actual (Kg.):"), pesoactual);
    renglon(*d, 1, 4, QStringLiteral("Peso Ganado (Kg.):"), enLinea({pesogana, ayupesogana}));

    latidosfetales = caja(QStringLiteral("latidosfetales"), 3);
    pasist = caja(QStringLiteral("pasist"), 10);
    padiast = caja(QStringLiteral("padiast"), 10);
    renglon(*d, 2, 0, QStringLiteral("Latidos Fetales:"), latidosfetales);
    renglon(*d, 2, 2, QStringLiteral("P.A. Sist. (mm. Hg.):"), pasist);
    renglon(*d, 2, 4, QStringLiteral("P.A. Diast. (mm. Hg.):"), padiast);

    fr = caja(QStringLiteral("fr"), 5);
    pulso = caja(QStringLiteral("pulso"), 5);
    temperatura = caja(QStringLiteral("temperatura"), 5);
    renglon(*d, 3, 0, QStringLiteral("Frecuencia Respiratoria (rpm):"), fr);
    renglon(*d, 3, 2, QStringLiteral("Pulso (lpm):"), pulso);
    renglon(*d, 3, 4, QStringLiteral("Temperatura (Cº):"), temperatura);

    movifeta = core::crear<QCheckBox>(QStringLiteral("movifeta"), QStringLiteral("Mov. Fetales"));
    edema = core::crear<QCheckBox>(QStringLiteral("edema"), QStringLiteral("Edema MMII"));
    dinaute = caja(QStringLiteral("dinaute"), 10);
    d->addWidget(movifeta, 4, 1);
    d->addWidget(edema, 4, 3);
    renglon(*d, 4, 4, QStringLiteral("Dinám. Uterina:"), dinaute);

    prurito = caja(QStringLiteral("prurito"), 20);
    d->addWidget(new QLabel(QStringLiteral("Prurito: ")), 5, 0);
    d->addWidget(prurito, 5, 1, 1, 3);
    obserm = textoLargo(QStringLiteral("obserm"));
    obserm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    d->addWidget(new QLabel(QStringLiteral("Observaciones:")), 6, 0, Qt::AlignTop);
    d->addWidget(obserm, 6, 1, 1, 6);
    d->setColumnStretch(6, 1);
    editor->addLayout(d, 1);

    guardarm = boton("guardarm", QStringLiteral("Guardar"));
    cancelarm = boton("cancelarm", QStringLiteral("Cancelar"));
    editor->addLayout(filaDeBotones({guardarm, cancelarm}));
    frame12->hide();
    return frame12;
}

void fichaobs::conectarMaterno() {
    core::manejar(agregarm, &QPushButton::clicked, this, [this] { agregarm_Click(); });
    core::manejar(modificarm, &QPushButton::clicked, this, [this] { modificarm_Click(); });
    core::manejar(listam, &Grilla::dobleClic, this, [this] {
        if (modificarm->isEnabled()) modificarm_Click();
    });
    core::manejar(eliminarm, &QPushButton::clicked, this, [this] { eliminarm_Click(); });
    core::manejar(imprimirm, &QPushButton::clicked, this, [this] { imprimirm_Click(); });
    core::manejar(guardarm, &QPushButton::clicked, this, [this] { guardarm_Click(); });
    core::manejar(cancelarm, &QPushButton::clicked, this, [this] { cancelarm_Click(); });
    core::manejar(ayupesogana, &QPushButton::clicked, this, [this] { ayupesogana_Click(); });
    core::manejar(modiffecham, &QPushButton::clicked, this, [this] { modiffecham_Click(); });
    for (QLineEdit* caja : {fecham, pesoactual})
        core::manejar(caja, &QLineEdit::textChanged, this, [this, caja] { alCambiar(*caja); });
}

void fichaobs::listarmaterno() {
    frame11->show();
    frame12->hide();
    listam->limpiarFilas();
    listam->asignarAnchoColumna(kColumnaId, 0);
    listam->asignarAnchoColumna(kColumnaDias, 0);
    listam->asignarFila(0);
    listam->asignarColumna(0);
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Pacientes Control Materno] WHERE NroPaci = %1 And NroEmba = "
                                "%2 ORDER BY id")
                     .arg(nropaci())
                     .arg(nroemba()));
    const bool hay = rs.cantidad() > 0;
    if (hay) {
        const Celdas formato;
        const QDate inicio = iniciogestacion();
        const QDate hoy = reloj();
        std::vector<Renglon> renglones;
        renglones.reserve(static_cast<std::size_t>(rs.cantidad()));
        const auto columnas = posiciones(rs);
        for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente())
            renglones.push_back(renglonDe(rs, columnas, formato, inicio, hoy));
        // Oldest first: the day count descending, controls of one day in the order read.
        std::stable_sort(renglones.begin(), renglones.end(),
                         [](const Renglon& a, const Renglon& b) { return a.dias > b.dias; });
        listam->asignarFilas(static_cast<int>(renglones.size()) + 1);
        for (int fila = 1; fila < listam->filas(); ++fila) {
            const Renglon& r = renglones[static_cast<std::size_t>(fila - 1)];
            listam->asignarTextosFila(fila, r.celdas);
            listam->asignarDatoFila(fila, r.fecha.isValid() ? datoDeFecha(r.fecha) : 0);
        }
        listam->asignarFila(1);
        listam->asignarColumna(0);
        listam->asignarFilaSel(1);
        listam->asignarColumnaSel(kColumnaObservaciones);
    }
    for (QPushButton* b : {modificarm, eliminarm, imprimirm})
        b->setEnabled(hay);
}

namespace {

bool pacienteVigente() {
    return core::verificarbase() && core::ventana<patients::pacientes>().verificarpaciente();
}

} // namespace

void fichaobs::agregarm_Click() {
    if (!pacienteVigente()) return;
    nuevocontrolmaterno = true;
    ponerTexto(*fecham, reloj().toString(kFormatoFecha));
    for (QLineEdit* c :
         {altuute, pesoactual, pesogana, latidosfetales, pasist, padiast, fr, pulso, temperatura})
        ponerTexto(*c, {});
    movifeta->setChecked(false);
    edema->setChecked(false);
    ponerTexto(*dinaute, {});
    ponerTexto(*prurito, {});
    obserm->clear();
    abrirEditorMaterno();
}

void fichaobs::modificarm_Click() {
    if (!pacienteVigente()) return;
    nuevocontrolmaterno = false;
    const int fila = listam->fila();
    const auto celda = [&](int columna) { return listam->texto(fila, columna).trimmed(); };
    // The row's full date, so that a year past 2029 comes back as it was stored.
    const QDate fecha = fechaDeDato(listam->datoFila(fila));
    ponerTexto(*fecham, fecha.isValid() ? fecha.toString(kFormatoFecha) : QString());
    ponerTexto(*egm, celda(kColumnaEdad));
    int columna = 3;
    for (QLineEdit* c :
         {altuute, pesoactual, pesogana, latidosfetales, pasist, padiast, fr, pulso, temperatura})
        ponerTexto(*c, celda(columna++));
    movifeta->setChecked(celda(columna++) == QStringLiteral("Si"));
    edema->setChecked(celda(columna++) == QStringLiteral("Si"));
    ponerTexto(*dinaute, celda(columna++));
    ponerTexto(*prurito, celda(columna++));
    obserm->setPlainText(celda(columna).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    abrirEditorMaterno();
}

void fichaobs::abrirEditorMaterno() {
    frame11->hide();
    frame12->show();
    fecham->setFocus();
}

void fichaobs::fecham_Change() {
    egm->clear();
    const QDate fecha = fechaDe(fecham->text());
    const QDate inicio = iniciogestacion();
    if (fecha.isValid() && inicio.isValid()) egm->setText(core::calculartiempo(inicio, fecha));
}

void fichaobs::pesoactual_Change() {
    pesogana->clear();
    const auto peso = numeroDe(pesoactual->text());
    if (!peso) return;
    const int previa = nuevocontrolmaterno ? listam->filas() - 1 : listam->fila() - 1;
    if (previa < 1) return;
    const auto anterior = numeroDe(listam->texto(previa, kColumnaPeso));
    if (!anterior) return;
    pesogana->setText(QLocale().toString(static_cast<double>(*peso - *anterior), 'f', 2));
}

} // namespace obstetrics
