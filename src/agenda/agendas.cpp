#include "agenda/agendas.h"

#include "core/archivos_estacion.h"
#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "patients/elecpaci.h"

#include <QDate>
#include <QVBoxLayout>

namespace agenda {

using core::ancho;
using core::centrarEncabezado;
using core::enAlgunaSucursal;
using core::encabezar;
using core::llenarFijas;
using core::meses;
using core::numeroConfig;
using core::recortado;
using core::sucursales;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

namespace {

constexpr int kDiasPorMes = 42;

QString textoProfesional(const platform::db::Registros& rs, bool porNombre) {
    const QString nombre = recortado(rs, "NomDoc");
    const QString especialidad = recortado(rs, "Especialidad");
    if (especialidad.isEmpty()) return nombre;
    return porNombre ? nombre + " - " + especialidad : especialidad + " - " + nombre;
}

} // namespace

agendas::agendas()
    : VentanaTrabajo(QStringLiteral("Agenda de Turnos y Agenda Telefónica")),
      faltodosveces12meses(nuevo<QCheckBox>(
          QStringLiteral("faltodosveces12meses"),
          QStringLiteral(
              "Mostrar primer celda en amarillo si paciente tiene dos o más ausencias en los últimos 12 "
              "meses. (ralentiza la agenda)"))),
      sucursal(nuevo<Combo>(QStringLiteral("sucursal"))),
      ordenarnom(nuevo<QRadioButton>(QStringLiteral("ordenarnom"), QStringLiteral("Nombre"))),
      ordenarespe(nuevo<QRadioButton>(QStringLiteral("ordenarespe"), QStringLiteral("Especialidad"))),
      lisdocto(nuevo<Combo>(QStringLiteral("lisdocto"))),
      fechaanio(nuevo<QLabel>(QStringLiteral("fechaanio"))),
      fechames(nuevo<Combo>(QStringLiteral("fechames"))),
      fechaactiva(nuevo<QLabel>(QStringLiteral("fechaactiva"))),
      fechaframe(nuevo<QFrame>(QStringLiteral("fechaframe"))),
      framedias(nuevo<QFrame>(QStringLiteral("framedias"), {}, fechaframe)),
      fechadia(nuevos<QRadioButton>(QStringLiteral("fechadia"), 1, 2 * kDiasPorMes, *framedias)),
      framedetalle2(nuevo<QFrame>(QStringLiteral("framedetalle2"))),
      lista(nuevo<Grilla>(QStringLiteral("lista"))), frameayuda(nuevo<QFrame>(QStringLiteral("frameayuda"))),
      ayuda(nuevo<QPushButton>(QStringLiteral("ayuda"), QStringLiteral("Ayuda"))) {
    (new QVBoxLayout(fechaframe))->addWidget(framedias);
    llenarFijas(*sucursal, sucursales(QStringLiteral("<Todas>")));
    llenarFijas(*fechames, meses());
    for (int i = 0; i < 2 * kDiasPorMes; ++i)
        connect(fechadia[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
            if (marcado) core::ejecutarManejador([this, i] { fechadia_Click(i + 1); });
        });
    // Set by code or by the user alike, as the design's clicks were.
    core::manejar(faltodosveces12meses, &QCheckBox::toggled, this, [this] {
        const QString marca = faltodosveces12meses->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        core::escribirsetup([&marca](core::RegistroSetup& r) { r.marcarausencias = marca; });
    });
    core::manejar(sucursal, &Combo::clic, this, [this] {
        const auto indice = static_cast<std::int16_t>(sucursal->indice());
        core::escribirsetup([indice](core::RegistroSetup& r) { r.sucursalagenda = indice; });
        listardoctoresturno();
    });
    for (QRadioButton* opcion : {ordenarnom, ordenarespe})
        connect(opcion, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado) core::ejecutarManejador([this] { ordenar_Click(); });
        });
    core::manejar(fechames, &Combo::clic, this, [this] { establecerdias(); });
    core::manejar(lisdocto, &Combo::clic, this, [this] { lisdocto_Click(); });
}

void agendas::listardoctoresturno() {
    const int efectivo = core::medicoefectivo();
    const int indice = sucursal->indice();
    const QString condicion = indice < 1 ? enAlgunaSucursal() : QStringLiteral("sucursal%1 = 1").arg(indice);
    const bool porNombre = ordenarnom->isChecked();
    lisdocto->limpiar();
    platform::db::Registros rs(
        core::conexion,
        "SELECT id,NomDoc,Especialidad FROM [Lista Doctores] WHERE (tipo = 0 OR tipo = 2) and " + condicion +
            (porNombre ? QStringLiteral(" ORDER BY prioridad DESC,NomDoc")
                       : QStringLiteral(" ORDER BY prioridad DESC,Especialidad,NomDoc")));
    int elegido = 0;
    for (; !rs.fin(); rs.moverSiguiente()) {
        const int id = static_cast<int>(rs.valor("id").aEntero());
        const int posicion = lisdocto->agregar(textoProfesional(rs, porNombre));
        lisdocto->asignarDatoItem(posicion, id);
        if (id == efectivo && elegido == 0) elegido = posicion;
    }
    if (lisdocto->cantidad() == 0)
        lisdocto->asignarDatoItem(lisdocto->agregar(QStringLiteral("<NO SE ENCONTRARON MÉDICOS>")), -1);
    lisdocto->asignarIndice(elegido);
}

void agendas::listarturnos() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado ocupado;
    const QString importe =
        numeroConfig("pagocaja") == 1 ? QStringLiteral("Importe $") : QStringLiteral("Saldo $");
    encabezar(*lista,
              QStringList{"^" + ancho(QStringLiteral("#"), 5), "^" + ancho(QStringLiteral("Hora"), 7),
                          "<" + ancho(QStringLiteral("Paciente"), 64),
                          "<" + ancho(QStringLiteral("Motivo de Consulta"), 26), ">" + ancho(importe, 17),
                          "^" + ancho(QStringLiteral("Llegó"), 9), "^" + ancho(QStringLiteral("Atendido"), 8),
                          QString(), QString(), QString(), QString()}
                  .join(u'|'),
              {7, 8, 9, 10});
    centrarEncabezado(*lista);
}

// The captions and enabled states of the day buttons for the month of `fechames` in the year of
// `fechaanio` and the month after it; then the 1st of the first month is the shown date.
void agendas::establecerdias() {
    const int anio = fechaanio->text().toInt();
    if (fechames->indice() < 0 || anio < 1) return;
    int primerDiaSemana = Qt::Sunday;
    try {
        if (numeroConfig("primerdiaagendaturnos") == 1) primerDiaSemana = Qt::Monday;
    } catch (const std::exception&) {
        // The calendar is laid out from Sunday then.
    }
    const QDate primerMes(anio, fechames->indice() + 1, 1);
    for (int bloque = 0; bloque < 2; ++bloque) {
        const QDate primero = primerMes.addMonths(bloque);
        const int desfase = (primero.dayOfWeek() - primerDiaSemana + 7) % 7;
        for (int k = 0; k < kDiasPorMes; ++k) {
            QRadioButton& boton = *fechadia[bloque * kDiasPorMes + k];
            const int dia = k - desfase + 1;
            const bool esDia = dia >= 1 && dia <= primero.daysInMonth();
            boton.setText(esDia ? QString::number(dia) : QString());
            boton.setEnabled(esDia);
        }
    }
    const int primerBoton = (primerMes.dayOfWeek() - primerDiaSemana + 7) % 7;
    fechadia[primerBoton]->setChecked(true);
    asignarFechaactiva(primerMes);
}

void agendas::fechadia_Click(int indice) {
    const int anio = fechaanio->text().toInt();
    const int dia = fechadia[indice - 1]->text().toInt();
    if (fechames->indice() < 0 || anio < 1 || dia < 1) return;
    const QDate mes = QDate(anio, fechames->indice() + 1, 1).addMonths(indice > kDiasPorMes ? 1 : 0);
    asignarFechaactiva(QDate(mes.year(), mes.month(), dia));
}

// The shown date; once the window is set up, its change lists the day.
void agendas::asignarFechaactiva(const QDate& fecha) {
    const QString texto = fecha.toString(QStringLiteral("dd/MM/yyyy"));
    if (fechaactiva->text() == texto) return;
    fechaactiva->setText(texto);
    if (agenda::agendas::agendalista == 1) listarturnos();
}

void agendas::lisdocto_Click() {
    if (agenda::agendas::agendalista == 1 && core::verificarbase()) listarturnos();
}

void agendas::ordenar_Click() {
    const std::int16_t orden = ordenarnom->isChecked() ? 0 : 1;
    core::escribirsetup([orden](core::RegistroSetup& r) { r.ordenmedicosagenda = orden; });
    listardoctoresturno();
}

void agendas::buscar_Click() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado ocupado;
    patients::elecpaci::abrirelecpaci(3, this);
}

} // namespace agenda
