#include "consultations/listaconsultas.h"
#include "consultations/privacidad.h"
#include "consultations/registros_consulta.h"
#include "core/ajustes.h"
#include "core/globales.h"
#include "core/usuarios_consultas.h"
#include "platform/db/registros.h"

#include <QCheckBox>
#include <QLabel>

namespace consultations {

namespace {

using platform::db::Registros;

const QString kFormato = QStringLiteral(
    "  |^Fecha y Hora   |<Motivo de la Consulta           |<Historia de la Enf. Actual       |<Estudios "
    "Realizados             |< Estudios Solicitados             |<Diagnóstico                                "
    " "
    "|<Tratamiento                                |");
const QString kSalto = QStringLiteral("\r\n");
constexpr int kAltoFila = 1620;

// The free texts of a consultation and the grid column each is added to.
constexpr std::pair<const char*, int> kTextosLibres[] = {
    {"detallemotivo", 2},   {"histoenferactu", 3}, {"detalleestureali", 4},
    {"detalleestusoli", 5}, {"detallediagnos", 6}, {"detalletrata", 7},
};

QString textoDe(const platform::db::Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto();
}

void agregarItem(QString& celda, const QString& nombre) {
    celda = celda.trimmed().isEmpty() ? nombre + u'.' : celda + kSalto + nombre + u'.';
}

void agregarLibre(QString& celda, const QString& texto) {
    if (texto.isEmpty()) return;
    celda = celda.isEmpty() ? texto : celda + kSalto + texto;
}

// The items of one kind into their cell, in entry order: a looked-up name that is gone is left out;
// with `principal` only the first diagnosis and treatment.
void agregarItems(QString& celda, const QString& consulta, const TipoItem& tipo, bool principal) {
    const bool propio = tipo.tablaNombre == nullptr;
    const QString sql =
        QStringLiteral("SELECT ") + (propio && principal ? QStringLiteral("TOP 1 ") : QString()) +
        QStringLiteral("tipoconsulta,") + columnaTextoItem(tipo) +
        QStringLiteral(" as nombreitem FROM [Consultas Items] WHERE idconsulta = ") + consulta +
        QStringLiteral(" and tipoconsulta = ") + QString::number(tipo.tipo) + QStringLiteral(" ORDER BY id");
    for (Registros rs(core::conexion, sql); !rs.fin(); rs.moverSiguiente()) {
        QString nombre = textoDe(rs.valorEn(1));
        if (!propio && nombre.isEmpty()) continue;
        if (tipo.tipo == 3) nombre.replace(kSalto, QStringLiteral("  "));
        agregarItem(celda, nombre);
    }
}

} // namespace

void listaconsultas::listardoctoresficha() {
    core::ejecutarManejador([this] {
        lisdocto->limpiar();
        lisdocto->asignarDatoItem(lisdocto->agregar(QStringLiteral("<Todos los Médicos>")), -1);
        lisdocto->asignarDatoItem(lisdocto->agregar(QStringLiteral("<Médico sin Identificar>")), 0);
        for (Registros rs(core::conexion, sentenciaProfesionalesVisibles(core::usuarioactivo())); !rs.fin();
             rs.moverSiguiente())
            lisdocto->asignarDatoItem(lisdocto->agregar(core::recortado(rs, "NomDoc")),
                                      static_cast<int>(rs.valor("id").aEntero()));
        core::elegirDato(*lisdocto, core::medicoefectivo(), 1, 2);
    });
}

void listaconsultas::cargaconsultas() {
    core::ejecutarManejador([this] {
        platform::controles::SinRedibujar sinRedibujar(*consultas);
        core::encabezar(*consultas, kFormato, {8});
        for (int c = 0; c <= 7; ++c)
            consultas->asignarAlineacionCelda(0, c, platform::controles::Alineacion::Centro);
        QString sql = QStringLiteral("SELECT id,Fecha,iddoctor,detallemotivo,detallediagnos,detalletrata,"
                                     "histoenferactu,detalleestusoli,detalleestureali FROM [Consultas] WHERE "
                                     "NroPaci = ") +
                      QString::number(pacienteabierto());
        if (lisdocto->indice() >= 1)
            sql +=
                QStringLiteral(" and iddoctor = ") + QString::number(lisdocto->datoItem(lisdocto->indice()));
        else
            sql += clausulaPrivacidad(QStringLiteral("Consultas"), core::usuarioactivo());
        sql += QStringLiteral(" ORDER BY Fecha DESC");
        Registros rs(core::conexion, sql);
        for (; !rs.fin(); rs.moverSiguiente())
            agregarConsulta(rs);
        mostrarBotones(consultas->filas() - 1);
    });
}

void listaconsultas::agregarConsulta(const Registros& rs) {
    const QString id = rs.valor("id").aTexto();
    QStringList celdas(9);
    celdas[0] = id;
    if (const platform::db::Valor fecha = rs.valor("Fecha"); !fecha.esNulo()) {
        const QDateTime momento = fecha.aFecha();
        celdas[1] = momento.toString(QStringLiteral("dd/MM/yyyy")) + kSalto +
                    momento.toString(QStringLiteral("HH:mm"));
    }
    const bool principal = itemprincipal->isChecked();
    for (const TipoItem& tipo : kTiposItem)
        agregarItems(celdas[tipo.columnaGrilla], id, tipo, principal);
    for (const auto& [columna, celda] : kTextosLibres)
        agregarLibre(celdas[celda], textoDe(rs.valor(columna)).trimmed());
    celdas[8] = textoDe(rs.valor("iddoctor"));
    const int fila = consultas->filas();
    consultas->asignarFilas(fila + 1);
    consultas->asignarTextosFila(fila, celdas);
    consultas->asignarColorTextoCelda(fila, 0, consultas->fondoCelda(0, 0));
    consultas->asignarAltoFila(fila, kAltoFila);
}

void listaconsultas::mostrarBotones(int listadas) {
    const bool hay = listadas > 0;
    consultas->asignarFila(hay ? 1 : 0);
    consultas->asignarColumna(0);
    consultas->asignarFilaSel(hay ? 1 : 0);
    consultas->asignarColumnaSel(hay ? 7 : 0);
    for (QPushButton* boton : {controlconsul, verconsul, eliconsul, imprimir, imprimirpagos})
        boton->setEnabled(hay);
    totconsultas->setText(QString::number(listadas));
}

} // namespace consultations
