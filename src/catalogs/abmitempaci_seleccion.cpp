#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/resulbusque.h"
#include "agenda/resulbusque2.h"
#include "catalogs/abmitempaci.h"
#include "catalogs/comun.h"
#include "catalogs/filas_clinicas.h"
#include "catalogs/informe_consultas.h"
#include "consultations/estudios.h"
#include "core/ajustes.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/verificacion.h"
#include "documents/certificados.h"
#include "history/historiaclinicanew.h"
#include "icu/utiinsumos.h"
#include "platform/controles/arbol.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <optional>
#include <vector>

namespace catalogs {

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::Nodo;
using platform::db::Registros;
using platform::db::Valor;

const QString kNuevaLinea = QStringLiteral("\r\n");

// What "Seleccionar" takes from the tree.
enum class Eleccion {
    Marcados,     // the ticked nodes, at least one
    Seleccionado, // the selected node
    Libre,        // the ticked nodes, none allowed
};

// The chosen nodes in collection order.
using Elegidos = std::vector<Nodo>;

// A hand-back; false ends the action without the unload (the window stays open, or the hand-back
// closed it itself).
using Devolucion = bool (*)(abmitempaci& lista, const Elegidos& elegidos);

bool filasClinicas(abmitempaci& lista, const Elegidos& elegidos);
bool cambiarMotivo(abmitempaci& lista, const Elegidos& elegidos);
bool informeConsultas(abmitempaci& lista, const Elegidos& elegidos);
bool estudioLaboratorio(abmitempaci& lista, const Elegidos& elegidos);
bool medicamentoCertificado(abmitempaci& lista, const Elegidos& elegidos);
bool estudiosCertificado(abmitempaci& lista, const Elegidos& elegidos);
bool diagnosticosHistoria(abmitempaci& lista, const Elegidos& elegidos);
bool insumoTerapia(abmitempaci& lista, const Elegidos& elegidos);

struct Destino {
    int modo; // the window's Tag
    std::vector<int> codigos;
    Eleccion eleccion;
    Devolucion devolver;
};

// Every (mode, kind) that shows "Seleccionar"; any other pair has no hand-back.
const std::array<Destino, 10> kDestinos{{
    {1, {16, 17, 18, 19, 20, 21, 25, 26, 28, 29, 30}, Eleccion::Marcados, filasClinicas},
    {1, {27}, Eleccion::Seleccionado, filasClinicas},
    {1, {24}, Eleccion::Seleccionado, estudioLaboratorio},
    {1, {34}, Eleccion::Seleccionado, medicamentoCertificado},
    {1, {35}, Eleccion::Marcados, estudiosCertificado},
    {1, {39}, Eleccion::Marcados, diagnosticosHistoria},
    {2, {22}, Eleccion::Seleccionado, cambiarMotivo},
    {6, {22}, Eleccion::Seleccionado, cambiarMotivo},
    {4, {16, 17, 22, 24, 28}, Eleccion::Libre, informeConsultas},
    {5, {37, 38}, Eleccion::Seleccionado, insumoTerapia},
}};

const Destino* destino(int modo, int codigo) {
    for (const Destino& d : kDestinos)
        if (d.modo == modo && std::find(d.codigos.begin(), d.codigos.end(), codigo) != d.codigos.end())
            return &d;
    return nullptr;
}

int codigoDe(const abmitempaci& lista) {
    return entero(lista.abmformu);
}

// The node key without its leading "*".
QString idTexto(const Nodo& nodo) {
    return nodo.clave().mid(1);
}

QString textoItem(const Nodo& nodo) {
    return nodo.texto().trimmed();
}

Registros filaPorId(const char* tabla, int id) {
    return Registros(
        core::conexion,
        QStringLiteral("SELECT * FROM [%1] WHERE id = %2").arg(QString::fromUtf8(tabla)).arg(id));
}

// The last row of a lookup by id, if any.
std::optional<Registros> ultimaFila(const char* tabla, int id) {
    Registros rs = filaPorId(tabla, id);
    if (rs.cantidad() == 0) return std::nullopt;
    rs.moverUltimo();
    return rs;
}

// --- Controls of the calling window ---------------------------------------------------------------

bool estudioLaboratorio(abmitempaci&, const Elegidos& elegidos) {
    auto& ventana = core::ventana<consultations::estudios>();
    ventana.idtipolab->setText(QStringLiteral("0"));
    ventana.idcatelab->setText(QStringLiteral("0"));
    ventana.idestulab->setText(QStringLiteral("0"));
    ventana.nomestulab->setText(QString());
    if (auto rs = ultimaFila("Lista Estudios", idDeClave(elegidos.front().clave()))) {
        ventana.idtipolab->setText((*rs)["tipo"].aTexto());
        ventana.idcatelab->setText((*rs)["nivel"].aTexto());
        ventana.idestulab->setText((*rs)["id"].aTexto());
        ventana.nomestulab->setText(recortado((*rs)["nombre"]));
    }
    return true;
}

QString campo(const QLineEdit* caja) {
    return caja->text().trimmed();
}

QString campo(const platform::controles::Combo* combo) {
    return combo->texto().trimmed();
}

bool medicamentoCertificado(abmitempaci& lista, const Elegidos& elegidos) {
    QString texto = textoItem(elegidos.front()).toUpper();
    const QString cantidad = campo(lista.comprarcanti);
    if (!cantidad.isEmpty()) {
        texto += kNuevaLinea + QStringLiteral("Comprar: ") + cantidad;
        if (const QString envase = campo(lista.comprartipo); !envase.isEmpty()) texto += u' ' + envase;
    }
    const QString dosis = campo(lista.dosis);
    if (!dosis.isEmpty()) {
        texto += kNuevaLinea + QStringLiteral("Dosis: ") + dosis;
        if (const QString unidad = campo(lista.unidad); !unidad.isEmpty()) texto += u' ' + unidad;
    }
    if (const QString frecuencia = campo(lista.frecuencia); !frecuencia.isEmpty())
        texto += kNuevaLinea + QStringLiteral("Frecuencia: ") + frecuencia;
    if (const QString durante = campo(lista.durante); !durante.isEmpty())
        texto += kNuevaLinea + QStringLiteral("Durante: ") + durante + QStringLiteral(" días");
    auto& composer = core::ventana<documents::certificados>();
    const std::array<QLineEdit*, 4> cajas{composer.medicamento, composer.medicamento2, composer.medicamento3,
                                          composer.medicamento4};
    const int ranura = core::ranuraitemcertificado - 3;
    if (ranura >= 0 && ranura < int(cajas.size())) cajas[std::size_t(ranura)]->setText(texto);
    return true;
}

bool estudiosCertificado(abmitempaci&, const Elegidos& elegidos) {
    QStringList textos;
    for (const Nodo& nodo : elegidos)
        textos << textoItem(nodo).toUpper();
    auto& composer = core::ventana<documents::certificados>();
    const std::array<QLineEdit*, 3> cajas{composer.estudio, composer.estudio2, composer.estudio3};
    const int ranura = core::ranuraitemcertificado;
    if (ranura >= 0 && ranura < int(cajas.size()))
        cajas[std::size_t(ranura)]->setText(textos.join(kNuevaLinea));
    return true;
}

bool diagnosticosHistoria(abmitempaci&, const Elegidos& elegidos) {
    QStringList textos;
    for (const Nodo& nodo : elegidos)
        textos << textoItem(nodo);
    core::ventana<history::historiaclinicanew>().agregarparrafos(textos);
    return true;
}

bool insumoTerapia(abmitempaci& lista, const Elegidos& elegidos) {
    auto& insumos = core::ventana<icu::utiinsumos>();
    insumos.tipoinsumo->setText(codigoDe(lista) == 37 ? QStringLiteral("1") : QStringLiteral("2"));
    insumos.detalle->setText(textoItem(elegidos.front()));
    insumos.idinsumo->setText(idTexto(elegidos.front()));
    return true;
}

// --- Rows of the clinical item tables -------------------------------------------------------------

// Code 27's item: the name, a purchase line when there is a package kind, a dosage line when
// there is a unit.
QString textoReceta(const abmitempaci& lista, const Nodo& nodo) {
    QString texto = textoItem(nodo).left(150);
    if (const QString envase = campo(lista.comprartipo); !envase.isEmpty()) {
        texto += kNuevaLinea;
        if (const QString cantidad = campo(lista.comprarcanti); !cantidad.isEmpty()) texto += cantidad + u' ';
        texto += envase;
    }
    if (const QString unidad = campo(lista.unidad); !unidad.isEmpty()) {
        texto += kNuevaLinea;
        if (const QString dosis = campo(lista.dosis); !dosis.isEmpty()) texto += dosis + u' ';
        texto += unidad;
        if (const QString frecuencia = campo(lista.frecuencia); !frecuencia.isEmpty())
            texto += u' ' + frecuencia;
        if (const QString durante = campo(lista.durante); !durante.isEmpty())
            texto += QStringLiteral(" durante ") + durante + QStringLiteral(" días.");
    }
    return texto;
}

bool filasClinicas(abmitempaci& lista, const Elegidos& elegidos) {
    const int codigo = codigoDe(lista);
    std::vector<ItemClinico> items;
    for (const Nodo& nodo : elegidos)
        items.push_back({idDeClave(nodo.clave()), codigo == 27 ? textoReceta(lista, nodo) : textoItem(nodo)});
    escribirfilasclinicas(codigo, items);
    return true;
}

// --- Reason for consultation ----------------------------------------------------------------------

void avisarSinPermiso() {
    core::mostrarsinpermiso();
}

// A user limited to appointments from today on may not change an earlier one from the histories
// either, as the day view already refuses.
bool limitadoADesdeHoy() {
    const Registros rs = core::leerusuarioactivo();
    if (rs.fin()) return false;
    return entero(rs["aplicaraturnos"].aTexto()) == 1;
}

std::vector<int> turnosSeleccionados(const platform::controles::Lista& turnos) {
    std::vector<int> ids;
    for (int i = 0; i < turnos.cantidad(); ++i)
        if (turnos.seleccionado(i)) ids.push_back(turnos.datoItem(i));
    return ids;
}

bool algunoAnteriorAHoy(const std::vector<int>& ids) {
    for (int id : ids)
        if (Registros(core::conexion,
                      QStringLiteral("SELECT id FROM [Agenda Turnos] WHERE id = %1 AND Fecha < ?").arg(id),
                      {Valor(QDate::currentDate())})
                .cantidad() > 0)
            return true;
    return false;
}

// The history windows' branch; false when the user declines or may not change these appointments.
bool cambiarEnHistorial(int motivo, const platform::controles::Lista& turnos, std::int16_t& cambiados,
                        const QString& ventana) {
    const std::vector<int> ids = turnosSeleccionados(turnos);
    if (limitadoADesdeHoy() && algunoAnteriorAHoy(ids)) {
        avisarSinPermiso();
        return false;
    }
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea Modificar el Motivo de Consulta de el/los "
                                         "turno/s seleccionado/s?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Atención..."),
                          2) != dialogos::Respuesta::Si)
        return false;
    cambiados = 1;
    enTransaccion([&] {
        for (int id : ids)
            core::conexion.ejecutar(
                QStringLiteral("UPDATE [Agenda Turnos] SET motivo = %1 WHERE id = %2").arg(motivo).arg(id));
    });
    core::registrarhistorial(ventana,
                             QStringLiteral("Se modificó el motivo de consulta de algunos turnos en la "
                                            "ventana Historial de Turnos del Paciente."));
    return true;
}

QString nombreMotivo(int motivo) {
    auto rs = ultimaFila("Lista Motivos Consulta", motivo);
    return rs ? (*rs)["Motivo"].aTexto() : QString();
}

bool cambiarMotivo(abmitempaci& lista, const Elegidos& elegidos) {
    const int motivo = idDeClave(elegidos.front().clave());
    const QString abridor = lista.formuprimario;
    if (abridor == QString::fromUtf8(agenda::agendanuevoturno::nombreVentana)) {
        auto& turno = core::ventana<agenda::agendanuevoturno>();
        turno.motivo->Tag = idTexto(elegidos.front());
        turno.motivo->setText(QString());
        if (ultimaFila("Lista Motivos Consulta", motivo)) turno.motivo->setText(nombreMotivo(motivo));
    }
    if (abridor == QString::fromUtf8(agenda::agendas::nombreVentana)) {
        auto* grilla = core::ventana<agenda::agendas>().lista;
        const int filaGrilla = grilla->currentRow() + 1;
        auto rs = ultimaFila("Agenda Turnos", entero(grilla->texto(filaGrilla, 7)));
        if (rs) {
            rs->asignar(QStringLiteral("motivo"), motivo);
            rs->actualizar();
            grilla->asignarTexto(filaGrilla, 3, QString());
            if (ultimaFila("Lista Motivos Consulta", motivo))
                grilla->asignarTexto(filaGrilla, 3, nombreMotivo(motivo));
        }
    }
    if (abridor == QString::fromUtf8(agenda::resulbusque::nombreVentana))
        return cambiarEnHistorial(motivo, *core::ventana<agenda::resulbusque>().lista, core::motivoscambiados,
                                  QStringLiteral("Agenda de Turnos"));
    if (abridor == QString::fromUtf8(agenda::resulbusque2::nombreVentana))
        return cambiarEnHistorial(motivo, *core::ventana<agenda::resulbusque2>().lista,
                                  core::motivoscambiados2, QStringLiteral("Ficha del Paciente"));
    return true;
}

// --- Consultation report --------------------------------------------------------------------------

// The report unloads the list itself before its viewer opens, so the action has nothing left to
// close.
bool informeConsultas(abmitempaci& lista, const Elegidos& elegidos) {
    std::vector<int> ids;
    for (const Nodo& nodo : elegidos)
        ids.push_back(idDeClave(nodo.clave()));
    informeconsultas(codigoDe(lista), ids, [&lista] { lista.descargar(); });
    return false;
}

} // namespace

void abmitempaci::aceptar_Click() {
    if (!core::verificarbase()) return;
    const int modo = entero(Tag);
    const Destino* d = destino(modo, codigoDe(*this));
    if (!d) return;
    if (tree->cantidad() == 0) {
        avisar(QStringLiteral("Debe cargar la lista con los ítems correspondientes y luego seleccionar uno."),
               QStringLiteral("Atención"), false);
        return;
    }
    Elegidos elegidos;
    if (d->eleccion == Eleccion::Seleccionado) {
        if (const std::optional<Nodo> nodo = tree->seleccionado()) elegidos.push_back(*nodo);
        if (elegidos.empty()) {
            avisar(QStringLiteral("Debe seleccionar un ítem de la lista."), QStringLiteral("Atención"),
                   false);
            return;
        }
    } else {
        elegidos = tree->marcados();
        if (elegidos.empty() && d->eleccion == Eleccion::Marcados) {
            avisar(QStringLiteral("Debe tildar al menos un ítem de la lista."), QStringLiteral("Atención"),
                   false);
            return;
        }
    }
    if (!d->devolver(*this, elegidos)) return;
    descargar();
}

} // namespace catalogs
