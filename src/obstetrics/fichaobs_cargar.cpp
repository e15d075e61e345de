// Opening the record: the patient's header, the pregnancy list and the load of the selected one.

#include "catalogs/comun.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "obstetrics/fichaobs.h"
#include "patients/pacientes.h"
#include "platform/controles/lista.h"
#include "platform/controles/pestanas.h"
#include "platform/db/registros.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace obstetrics {

using platform::controles::Combo;
using platform::db::Registros;
using platform::db::TipoValor;
using platform::db::Valor;

namespace {

const QString kNoHay = QStringLiteral("No Hay");
constexpr int kMesesMenor = 192; // 16 years
constexpr int kMesesMayor = 420; // 35 years
// The first entries of the column table, which the selection loads by steps of their own.
constexpr std::size_t kCamposPrevios = 3;

QString textoFecha(const Valor& valor) {
    return valor.tipo() == TipoValor::FechaHora
               ? valor.aFechaReloj().dia.toString(QStringLiteral("dd/MM/yyyy"))
               : QString();
}

// A stored list index; the first entry for a null or one outside the list.
int indiceGuardado(const Valor& valor, int desplazamiento, int cantidad) {
    if (!valor.esNumero()) return 0;
    const auto indice = valor.aEntero() - desplazamiento;
    return indice >= 0 && indice < cantidad ? static_cast<int>(indice) : 0;
}

// A single-precision number in the regional form; empty for 0, a null or anything below.
QString textoNumero(const Valor& valor) {
    if (!valor.esNumero()) return {};
    const auto numero = static_cast<float>(valor.aDoble());
    return numero > 0 ? catalogs::textoRegional(numero, 7) : QString();
}

// Clears `bandera` however the scope ends.
class Bandera {
public:
    explicit Bandera(std::int16_t& bandera) : bandera_(bandera) { bandera_ = 1; }
    ~Bandera() { bandera_ = 0; }
    Bandera(const Bandera&) = delete;
    Bandera& operator=(const Bandera&) = delete;

private:
    std::int16_t& bandera_;
};

} // namespace

std::int32_t fichaobs::nropaci() {
    return catalogs::entero(core::ventana<patients::pacientes>().HC->text());
}

std::int32_t fichaobs::nroemba() const {
    return lista->indice() < 0 ? 0 : catalogs::entero(lista->texto());
}

bool fichaobs::finalizado() const {
    return lista->indice() < 0 || lista->datoItem(lista->indice()) != 0;
}

void fichaobs::cargar() {
    mayormenor->hide();
    mostrarEdad();
    cargarSangre();
    lista->limpiar();
    mostrado_ = -1;
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Pacientes Embarazos] WHERE NroPaci = %1 ORDER BY NroEmba")
                     .arg(nropaci()));
    if (rs.cantidad() > 0) {
        llenarLista(rs);
        int abierto = -1;
        for (int i = 0; i < lista->cantidad() && abierto < 0; ++i)
            if (lista->datoItem(i) == 0) abierto = i;
        nuevo->setEnabled(abierto < 0);
        elegir(*lista, abierto >= 0 ? abierto : lista->cantidad() - 1);
        habilitarComandos(true);
    } else {
        lista->asignarDatoItem(lista->agregar(kNoHay), 1);
        elegir(*lista, 0);
        limpiar();
        nuevo->setEnabled(true);
        habilitarComandos(false);
    }
}

void fichaobs::mostrarEdad() {
    const QDate nacimiento = core::textoafecha(core::ventana<patients::pacientes>().fecnac->text());
    if (!nacimiento.isValid()) {
        edad->clear();
        mayormenor->clear();
        return;
    }
    const QDate hoy = reloj();
    edad->setText(core::calcularedad(nacimiento, hoy));
    if (nacimiento.daysTo(hoy) < 0) return;
    const int meses = 12 * (hoy.year() - nacimiento.year()) + hoy.month() - nacimiento.month();
    if (meses < kMesesMenor)
        mayormenor->setText(QStringLiteral("Menor de 16 años"));
    else if (meses > kMesesMayor)
        mayormenor->setText(QStringLiteral("Mayor de 35 años"));
    else
        return;
    mayormenor->show();
}

void fichaobs::cargarSangre() {
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = %1").arg(nropaci()));
    Valor grupo;
    Valor factor;
    if (rs.cantidad() > 0) {
        rs.moverUltimo();
        grupo = rs["GrupoSanguineo"];
        factor = rs["FactorSanguineo"];
    }
    gruposangui->asignarIndice(indiceGuardado(grupo, 0, gruposangui->cantidad()));
    factorsangui->asignarIndice(indiceGuardado(factor, 0, factorsangui->cantidad()));
}

void fichaobs::llenarLista(Registros& rs) {
    for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente()) {
        const Valor& fin = rs["FinEmba"];
        const bool terminado = fin.esNumero() && fin.aEntero() == core::valorverdadero;
        lista->asignarDatoItem(lista->agregar(QString::number(rs["NroEmba"].aEntero())), terminado ? 1 : 0);
    }
}

void fichaobs::habilitarComandos(bool hayEmbarazos) {
    for (QWidget* control : {static_cast<QWidget*>(guardar), static_cast<QWidget*>(listab),
                             static_cast<QWidget*>(botgrafi), static_cast<QWidget*>(finemba)})
        control->setEnabled(hayEmbarazos);
}

void fichaobs::lista_Click() {
    if (!core::verificarbase()) {
        volverASeleccion();
        return;
    }
    mostrado_ = lista->indice();
    limpiar();
    if (lista->texto() == kNoHay) return;
    const bool terminado = finalizado();
    estaemba->setText(terminado ? QStringLiteral("Embarazo Finalizado")
                                : QStringLiteral("Embarazo sin Finalizar"));
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Pacientes Embarazos] WHERE NroPaci = %1 And NroEmba = %2")
                     .arg(nropaci())
                     .arg(nroemba()));
    if (rs.cantidad() == 0) return;
    rs.moverUltimo();
    if (terminado) {
        fppfum->setText(textoFecha(rs["FechaParto"]));
        fumfg->setText(QStringLiteral("F.G.:"));
        fppft->setText(QStringLiteral("Fecha de Parto:"));
    } else {
        fumfg->setText(QStringLiteral("F.U.M.:"));
        fppft->setText(QStringLiteral("F.P.P. (según F.U.M.):"));
    }
    ponerTexto(*fum, textoFecha(rs["FUM"]));
    if (const QString eco = textoFecha(rs["fppeco"]); !eco.isEmpty()) ponerTexto(*fppeco, eco);
    {
        const Bandera cargando(cargandoembarazo);
        embarcanti->setEnabled(true);
        elegir(*embarcanti, indiceGuardado(rs["CantiFeto"], 1, embarcanti->cantidad()));
    }
    for (std::size_t i = kCamposPrevios; i < campos_.size(); ++i)
        cargarCampo(campos_[i], rs);
    llenarFetos();
    listarmaterno();
}

void fichaobs::cargarCampo(const Campo& campo, const Registros& rs) {
    const Valor& valor = rs[campo.columna];
    const auto texto = [&valor] {
        // Multi-line boxes break lines with LF alone.
        return valor.esNulo() ? QString()
                              : valor.aTexto().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    switch (campo.clase) {
    case Clase::Opcion:
    case Clase::OpcionNumerica:
        elegirOpcion(*std::get<Opciones*>(campo.control),
                     valor.esNumero() ? static_cast<int>(valor.aEntero()) : 0);
        break;
    case Clase::Casilla:
        std::get<QCheckBox*>(campo.control)
            ->setChecked(valor.esNumero() && valor.aEntero() == core::valorverdadero);
        break;
    case Clase::Texto:
        ponerTexto(*std::get<QLineEdit*>(campo.control), texto().trimmed());
        break;
    case Clase::TextoRecortado:
        std::get<QPlainTextEdit*>(campo.control)->setPlainText(texto().trimmed());
        break;
    case Clase::TextoLibre:
        std::get<QPlainTextEdit*>(campo.control)->setPlainText(texto());
        break;
    case Clase::Numero:
        ponerTexto(*std::get<QLineEdit*>(campo.control), textoNumero(valor));
        break;
    case Clase::Fecha:
        if (const QString fecha = textoFecha(valor); !fecha.isEmpty())
            ponerTexto(*std::get<QLineEdit*>(campo.control), fecha);
        break;
    case Clase::Lista: {
        Combo& combo = *std::get<Combo*>(campo.control);
        elegir(combo, indiceGuardado(valor, 0, combo.cantidad()));
        break;
    }
    case Clase::ListaDesdeUno: {
        Combo& combo = *std::get<Combo*>(campo.control);
        elegir(combo, indiceGuardado(valor, 1, combo.cantidad()));
        break;
    }
    }
}

void fichaobs::llenarFetos() {
    lisfeto->limpiar();
    for (int n = 1; n <= embarcanti->indice() + 1; ++n)
        lisfeto->agregar(QStringLiteral(" %1").arg(n));
    elegir(*lisfeto, 0);
}

void fichaobs::volverASeleccion() {
    if (mostrado_ < 0 || mostrado_ >= lista->cantidad()) return;
    const bool antes = lista->blockSignals(true);
    lista->asignarIndice(mostrado_);
    lista->blockSignals(antes);
}

void fichaobs::ponerTexto(QLineEdit& caja, const QString& texto) {
    const bool antes = caja.blockSignals(true);
    caja.setText(texto);
    caja.blockSignals(antes);
    alCambiar(caja);
}

void fichaobs::elegir(Combo& combo, int indice) {
    const bool antes = combo.blockSignals(true);
    combo.asignarIndice(indice);
    combo.blockSignals(antes);
    alElegir(combo);
}

void fichaobs::alCambiar(const QLineEdit& caja) {
    if (&caja == fum)
        fum_Change();
    else if (&caja == fppeco)
        fppeco_Change();
    else if (&caja == pesohabi)
        pesohabi_Change();
    else if (&caja == talla)
        talla_Change();
    else if (&caja == imc)
        imc_Change();
    else if (&caja == fechaultiemba)
        fechaultiemba_Change();
    else if (&caja == fecham)
        fecham_Change();
    else if (&caja == pesoactual)
        pesoactual_Change();
}

void fichaobs::alElegir(const Combo& combo) {
    if (&combo == lista)
        lista_Click();
    else if (&combo == embarcanti)
        embarcanti_Click();
    else if (&combo == lisfeto)
        lisfeto_Click();
}

} // namespace obstetrics
