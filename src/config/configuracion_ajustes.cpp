// The settings of the window: the columns of `Config` as one table that both the fill and the save
// walk, and this workstation's `setup.dat` fields.

#include "config/configuracion.h"

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/arranque.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/verificacion.h"
#include "platform/controles/comun.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/informes/informe.h"

#include <QLocale>
#include <array>
#include <variant>

namespace config {

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::Combo;
using platform::db::Registros;
using platform::db::Valor;
using C = configuracion;

enum class Regla {
    Uno,          // ticked = 1
    UnoConserva,  // ticked = 1; a column without a number leaves the box as it is
    Verdadero,    // ticked = valorverdadero
    OpcionIgual,  // `si` when the column equals its value, else `no`
    OpcionNoCero, // `si` when the column is a number other than `no`'s value, else `no`
    Texto,        // trimmed text
    Mayusculas,   // trimmed text, saved in capitals
    Matricula,    // trimmed text, "Matrícula" for none
    Entero,       // a number typed as digits
    Posicion,     // a list's entry at the stored position
    PrimerDia,    // entry 1 for a stored 1, else entry 0
    NumeroEntrada,
    Real, // single precision, by the locale's rules
};

constexpr int kVerdadero = -32768; // stands for core::valorverdadero, which is known at run time

using Opciones = std::pair<QRadioButton * C::*, QRadioButton * C::*>;
using Control = std::variant<QCheckBox * C::*, QLineEdit * C::*, Combo * C::*, Opciones>;

struct Columna {
    const char* nombre;
    Regla regla;
    Control control;
    int valorSi = 1;
    int valorNo = 0;
};

// `forzarusuario` comes before `forzarusuarioclave`: ticking it makes the other usable.
const std::array<Columna, 45> kColumnas{{
    {"selecusuario", Regla::OpcionIgual, Opciones{&C::selecusuariosi, &C::selecusuariono}, kVerdadero, 0},
    {"titulomatricula", Regla::Matricula, &C::titulomatricula},
    {"nuidhc", Regla::OpcionNoCero, Opciones{&C::nuhc, &C::nuid}, 1, 0},
    {"reemplazoid", Regla::Texto, &C::reemplazoid},
    {"unidadtalla", Regla::Posicion, &C::unidadtalla},
    {"sumfpp", Regla::Entero, &C::sumfpp},
    {"forzarguardarpaci", Regla::Uno, &C::forzarguardarpaci},
    {"forzarguion", Regla::Uno, &C::forzarguion},
    {"forzarnopuntos", Regla::Uno, &C::forzarnopuntos},
    {"ExaFisiHC", Regla::Uno, &C::ExaFisiHC},
    {"altapaciweb", Regla::Uno, &C::altapaciweb},
    {"prefijohc", Regla::Mayusculas, &C::prefijohc},
    {"forzarmotivo", Regla::Uno, &C::forzarmotivo},
    {"tipoformunewpaci", Regla::OpcionNoCero, Opciones{&C::tipoformunewpaciampli, &C::tipoformunewpaciredu},
     1, 0},
    {"primerdiaagendaturnos", Regla::PrimerDia, &C::primerdiaagendaturnos},
    {"imprimirturnos", Regla::UnoConserva, &C::impriturafi},
    {"imprimirturnostel", Regla::UnoConserva, &C::impriturtel},
    {"imprimirturnosdomi", Regla::UnoConserva, &C::imprimirturnosdomi},
    {"versaldoanioactual", Regla::Uno, &C::versaldoanioactual},
    {"pagocaja", Regla::Uno, &C::pagocaja},
    {"nomostrarsaldos", Regla::Uno, &C::nomostrarsaldos},
    {"llegosolosecretarias", Regla::Uno, &C::llegosolosecretarias},
    {"atenderconhc", Regla::Uno, &C::atenderconhc},
    {"atenderconsesiones", Regla::Uno, &C::atenderconsesiones},
    {"noborraratendidos", Regla::Uno, &C::noborraratendidos},
    {"controlausencias", Regla::NumeroEntrada, &C::controlausencias},
    {"controldias", Regla::NumeroEntrada, &C::controldias},
    {"autoconfirwhatsapp", Regla::UnoConserva, &C::autoconfirwhatsapp},
    {"hacerbackupautomatico", Regla::Uno, &C::hacerbackupautomatico},
    {"honorcalcu", Regla::OpcionIgual, Opciones{&C::honorcalcuporcen, &C::honorcalcuprecio}, 2, 1},
    {"valoresdefecto", Regla::Uno, &C::valoresdefecto},
    {"actualizarstock", Regla::Verdadero, &C::actustock},
    {"forzarnumeorden", Regla::Uno, &C::forzarnumeorden},
    {"forzarusuario", Regla::Uno, &C::forzarusuario},
    {"forzarusuarioclave", Regla::Uno, &C::forzarusuarioclave},
    {"forzarpractica", Regla::Uno, &C::forzarpractica},
    {"forzarcantidadsesiones", Regla::Uno, &C::forzarcantidadsesiones},
    {"forzarderivador", Regla::Uno, &C::forzarderivador},
    {"bloquearcostos", Regla::Uno, &C::bloquearcostos},
    {"indicarcobercaja", Regla::UnoConserva, &C::indicarcobercaja},
    {"calcuhonorsolocaja", Regla::OpcionIgual, Opciones{&C::calcuhonorsolocajano, &C::calcuhonorsolocajasi},
     0, 1},
    {"forzarsucursalcaja", Regla::Verdadero, &C::forzarsucursalcaja},
    {"recargocredito", Regla::Real, &C::recargocredito},
    {"recargodebito", Regla::Real, &C::recargodebito},
    {"recargomercadopago", Regla::Real, &C::recargomercadopago},
}};
// The 46th column, `numerohc`, is a counter that patients advance: written apart, only when changed.

constexpr std::array<int, 4> kIntervalos{5, 10, 30, 60};

int valorDe(int valor) {
    return valor == kVerdadero ? core::valorverdadero : valor;
}

bool esNumero(const Valor& v) {
    return !v.esNulo() && v.esNumero();
}

bool igual(const Valor& v, int n) {
    return esNumero(v) && v.aEntero() == n;
}

QString textoDe(const Valor& v) {
    return v.esNulo() ? QString() : v.aTexto().trimmed();
}

void llenarColumna(C& v, const Columna& c, const Valor& dato) {
    switch (c.regla) {
    case Regla::Uno:
        (v.*std::get<QCheckBox * C::*>(c.control))->setChecked(igual(dato, 1));
        return;
    case Regla::UnoConserva:
        if (esNumero(dato)) (v.*std::get<QCheckBox * C::*>(c.control))->setChecked(dato.aEntero() == 1);
        return;
    case Regla::Verdadero:
        (v.*std::get<QCheckBox * C::*>(c.control))->setChecked(igual(dato, core::valorverdadero));
        return;
    case Regla::OpcionIgual:
    case Regla::OpcionNoCero: {
        const auto [si, no] = std::get<Opciones>(c.control);
        const bool elegidoSi = c.regla == Regla::OpcionIgual ? igual(dato, valorDe(c.valorSi))
                                                             : esNumero(dato) && dato.aEntero() != c.valorNo;
        (v.*(elegidoSi ? si : no))->setChecked(true);
        return;
    }
    case Regla::Texto:
    case Regla::Mayusculas:
        (v.*std::get<QLineEdit * C::*>(c.control))->setText(textoDe(dato));
        return;
    case Regla::Matricula: {
        const QString texto = textoDe(dato);
        (v.*std::get<QLineEdit * C::*>(c.control))
            ->setText(texto.isEmpty() ? QStringLiteral("Matrícula") : texto);
        return;
    }
    case Regla::Entero:
        (v.*std::get<QLineEdit * C::*>(c.control))
            ->setText(esNumero(dato) ? QString::number(dato.aEntero()) : QStringLiteral("0"));
        return;
    case Regla::Posicion: {
        Combo& lista = *(v.*std::get<Combo * C::*>(c.control));
        if (esNumero(dato)) {
            const auto posicion = dato.aEntero();
            lista.asignarIndice(posicion >= 0 && posicion < lista.cantidad() ? static_cast<int>(posicion)
                                                                             : -1);
        }
        return;
    }
    case Regla::PrimerDia:
        (v.*std::get<Combo * C::*>(c.control))->asignarIndice(igual(dato, 1) ? 1 : 0);
        return;
    case Regla::NumeroEntrada: {
        Combo& lista = *(v.*std::get<Combo * C::*>(c.control));
        lista.asignarIndice(0);
        if (!esNumero(dato)) return;
        for (int i = 1; i < lista.cantidad(); ++i) {
            if (lista.texto(i).toLongLong() == dato.aEntero()) {
                lista.asignarIndice(i);
                return;
            }
        }
        return;
    }
    case Regla::Real:
        (v.*std::get<QLineEdit * C::*>(c.control))
            ->setText(esNumero(dato) ? QLocale().toString(static_cast<float>(dato.aDoble()))
                                     : QStringLiteral("0"));
        return;
    }
}

Valor valorColumna(const C& v, const Columna& c) {
    switch (c.regla) {
    case Regla::Uno:
    case Regla::UnoConserva:
        return (v.*std::get<QCheckBox * C::*>(c.control))->isChecked() ? 1 : 0;
    case Regla::Verdadero:
        return (v.*std::get<QCheckBox * C::*>(c.control))->isChecked()
                   ? static_cast<int>(core::valorverdadero)
                   : 0;
    case Regla::OpcionIgual:
    case Regla::OpcionNoCero: {
        const auto [si, no] = std::get<Opciones>(c.control);
        return (v.*si)->isChecked() ? valorDe(c.valorSi) : c.valorNo;
    }
    case Regla::Texto:
        return (v.*std::get<QLineEdit * C::*>(c.control))->text().trimmed();
    case Regla::Mayusculas:
        return (v.*std::get<QLineEdit * C::*>(c.control))->text().trimmed().toUpper();
    case Regla::Matricula: {
        const QString texto = (v.*std::get<QLineEdit * C::*>(c.control))->text().trimmed();
        return texto.isEmpty() ? QStringLiteral("Matrícula") : texto;
    }
    case Regla::Entero: {
        const QString texto = (v.*std::get<QLineEdit * C::*>(c.control))->text().trimmed();
        qsizetype fin = 0;
        while (fin < texto.size() && texto[fin].isDigit())
            ++fin;
        return texto.left(fin).toInt();
    }
    case Regla::Posicion:
    case Regla::PrimerDia:
        return (v.*std::get<Combo * C::*>(c.control))->indice();
    case Regla::NumeroEntrada: {
        const Combo& lista = *(v.*std::get<Combo * C::*>(c.control));
        return lista.indice() <= 0 ? 0 : lista.texto(lista.indice()).toInt();
    }
    case Regla::Real:
        return static_cast<double>(
            QLocale().toFloat((v.*std::get<QLineEdit * C::*>(c.control))->text().trimmed()));
    }
    return {};
}

// The counter as digits without leading zeros; 0 becomes 1. Empty for an empty box.
QString numeroHc(QLineEdit& caja) {
    const QString texto = caja.text().trimmed();
    if (texto.isEmpty()) return {};
    qlonglong numero = 0;
    for (const QChar c : texto) {
        if (!c.isDigit()) break;
        numero = numero * 10 + c.digitValue();
    }
    if (numero == 0) {
        numero = 1;
        caja.setText(QStringLiteral("1"));
    }
    return QString::number(numero);
}

void aviso(const QString& texto, const QString& titulo) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, titulo);
}

} // namespace

void configuracion::listargeneral() {
    listarusuarios();
    llenarEstacion();
    llenarAjustes();
}

void configuracion::listarusuarios() {
    const int activo = core::usuarioactivo();
    core::llenar(
        *lisdocto, {{QStringLiteral("<Usuario sin Identificar>"), 0}},
        QStringLiteral(
            "SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo <> 2 ORDER BY prioridad DESC, NomDoc"),
        core::columnaRecortada("NomDoc"));
    core::elegirDato(*lisdocto, activo, 0, 1);
}

void configuracion::llenarEstacion() {
    const int sucursal = core::sucursalactiva() - 1;
    sucursalactiva->asignarIndice(sucursal < sucursalactiva->cantidad() ? sucursal : -1);
    sincrosucuractiva->setChecked(core::leersincrosucuractiva() == 1);
    nosubirplantillaweb->setChecked(core::leernosubirplantillaweb() == 1);
    enviowhatsapp->setChecked(core::leerenviowhatsapp() == 1);
    const auto posicionIntervalo = [](int segundos) {
        const auto i = std::find(kIntervalos.begin(), kIntervalos.end(), segundos);
        return i == kIntervalos.end() ? -1 : static_cast<int>(i - kIntervalos.begin());
    };
    timeragenda->asignarIndice(posicionIntervalo(core::leertimeragenda()));
    timerchat->asignarIndice(posicionIntervalo(core::leertimerchat()));
    const int info = core::leerinfoadicional();
    if (info == 0) descrisi->setChecked(true);
    if (info == 1) descrino->setChecked(true);
    const int hoja = core::leertipohojarecibo();
    if (hoja >= 0 && hoja < static_cast<int>(tipohojarecibo.size())) tipohojarecibo[hoja]->setChecked(true);

    impresoraticket->limpiar();
    for (const QString& impresora : platform::informes::impresorasinstaladas())
        impresoraticket->agregar(impresora);
    impresoraticket->asignarIndice(-1);
    const QString guardada = core::leerimpresoraticket();
    if (!guardada.isEmpty()) {
        for (int i = 0; i < impresoraticket->cantidad(); ++i) {
            if (impresoraticket->texto(i).trimmed() == guardada) {
                impresoraticket->asignarIndice(i);
                break;
            }
        }
    }
}

void configuracion::llenarAjustes() {
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
    rs.moverUltimo();
    for (const Columna& c : kColumnas)
        llenarColumna(*this, c, rs.valor(c.nombre));
    numerohc->setText(textoDe(rs.valor("numerohc")));
    numerohcLeido_ = numerohc->text();
    const Valor color = rs.valor("fondoaplicacion");
    if (esNumero(color)) {
        QPalette colores = colorfondo->palette();
        colores.setColor(QPalette::Window,
                         platform::controles::colorDesdeValor(static_cast<long>(color.aEntero())));
        colorfondo->setPalette(colores);
    }
}

void configuracion::guardar_Click() {
    if (!core::verificarbase()) return;
    if (lisdocto->indice() <= 0) {
        pestania[0]->setChecked(true);
        if (lisdocto->isEnabled()) lisdocto->setFocus();
        aviso(QStringLiteral(
                  "Debe indicar como Usuario Activo a cualquier usuario válido que esté registrado en el "
                  "sistema."),
              QStringLiteral("Aviso..."));
        return;
    }
    if (!revisarRecargos()) return;
    guardarAjustes();
    guardarEstacion();
    // A failure there was shown; the window stays open and the save is not logged as done.
    if (!core::presentarusuarioactivo()) return;
    core::registrarhistorial(QStringLiteral("Configuración del Sistema"),
                             QStringLiteral("Se presionó el botón Guardar."));
    descargar();
}

bool configuracion::revisarRecargos() {
    const std::array<std::pair<QLineEdit*, QString>, 3> recargos{{
        {recargocredito,
         QStringLiteral("El valor ingresado en ' Recargo Tarjeta Crédito ' no es un número válido.")},
        {recargodebito,
         QStringLiteral("El valor ingresado en ' Recargo Tarjeta Débito ' no es un número válido.")},
        {recargomercadopago,
         QStringLiteral("El valor ingresado en ' Recargo Mercado Pago ' no es un número válido.")},
    }};
    for (const auto& [caja, mensaje] : recargos) {
        const QString texto = caja->text().trimmed();
        if (texto.isEmpty()) {
            caja->setText(QStringLiteral("0"));
            continue;
        }
        bool numero = false;
        QLocale().toFloat(texto, &numero);
        if (!numero) {
            pestania[5]->setChecked(true);
            aviso(mensaje, QStringLiteral("ERROR..."));
            caja->setFocus();
            return false;
        }
    }
    return true;
}

// One update of the window's own columns: the other columns of the row stay as others left them.
void configuracion::guardarAjustes() {
    QStringList asignaciones;
    std::vector<Valor> valores;
    for (const Columna& c : kColumnas) {
        asignaciones << QStringLiteral("[%1] = ?").arg(QString::fromUtf8(c.nombre));
        valores.push_back(valorColumna(*this, c));
    }
    if (numerohc->text().trimmed() != numerohcLeido_.trimmed()) {
        asignaciones << QStringLiteral("[numerohc] = ?");
        valores.emplace_back(numeroHc(*numerohc));
    }
    core::conexion.ejecutar(QStringLiteral("UPDATE [Config] SET ") + asignaciones.join(QStringLiteral(", ")),
                            valores);
    numerohcLeido_ = numerohc->text();
}

void configuracion::guardarEstacion() {
    const int usuario = lisdocto->datoItem(lisdocto->indice());
    const int sucursal = sucursalactiva->indice() + 1;
    const int agenda = timeragenda->indice();
    const int chat = timerchat->indice();
    int hoja = -1;
    for (int i = 0; i < static_cast<int>(tipohojarecibo.size()); ++i)
        if (tipohojarecibo[i]->isChecked()) hoja = i;
    const QString impresora = impresoraticket->indice() >= 0
                                  ? impresoraticket->texto(impresoraticket->indice()).trimmed()
                                  : QString();
    const auto estado = [](const QCheckBox* c) { return static_cast<std::int16_t>(c->isChecked() ? 1 : 0); };
    core::escribirsetup([&](core::RegistroSetup& r) {
        r.idusuarioactivo = usuario;
        r.idsucursalactiva = static_cast<std::int16_t>(sucursal);
        r.usarwhatsappweb = estado(enviowhatsapp);
        r.sincronizarsolosucursal = estado(sincrosucuractiva);
        r.nosubirplantillaweb = estado(nosubirplantillaweb);
        if (hoja >= 0) r.hojarecibo = static_cast<std::int16_t>(hoja);
        r.nombreimpresoraticket = impresora;
        if (agenda >= 0) r.intervaloagenda = static_cast<std::int16_t>(kIntervalos[agenda]);
        if (chat >= 0) r.intervalochat = static_cast<std::int16_t>(kIntervalos[chat]);
        if (descrisi->isChecked()) r.infoadicional = 0;
        if (descrino->isChecked()) r.infoadicional = 1;
    });
}

} // namespace config
