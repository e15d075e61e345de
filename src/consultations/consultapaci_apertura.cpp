#include "catalogs/comun.h"
#include "config/ventana_sucursal.h"
#include "consultations/apertura_consulta.h"
#include "consultations/consultapaci.h"
#include "consultations/listaconsultas.h"
#include "consultations/privacidad.h"
#include "consultations/registros_consulta.h"
#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "patients/pacientes.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace consultations {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;
using platform::db::Valor;

const QString kRegistroEliminado =
    QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario.");

// What the set-up keeps of the mode's record for the later steps.
struct Registro {
    int doctor = 0;
    int orden = 0;
};

struct Modo {
    std::int16_t editable;
    const char* titulo;
    bool leida; // the record is read: its items, doctor, order and marks
    // Step 5: the dates and the record; false when it is gone.
    bool (*trabajo)(consultapaci& consulta, Registro& registro);
};

int entero(const Valor& valor) {
    return valor.esNulo() ? 0 : static_cast<int>(valor.aEntero());
}

bool nueva(consultapaci& consulta, Registro&) {
    const QDateTime ahora = QDateTime::currentDateTime();
    consulta.fechaactual->setText(ahora.toString(QStringLiteral("dd/MM/yyyy")));
    consulta.horaactual->setText(ahora.toString(QStringLiteral("HH:mm")));
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Consultas] WHERE id = 0"));
    rs.agregarNuevo();
    rs.asignar(QStringLiteral("NroPaci"), pacienteabierto());
    rs.actualizar();
    core::consultaactual = static_cast<std::int32_t>(rs.valor("id").aEntero());
    return true;
}

void mostrarTexto(QPlainTextEdit& caja, const Valor& valor) {
    if (!valor.esNulo() && !valor.aTexto().trimmed().isEmpty())
        config::mostrarMultilinea(caja, valor.aTexto().trimmed());
}

bool leer(consultapaci& consulta, Registro& registro) {
    core::consultaactual = core::ventana<listaconsultas>().consultaSeleccionada();
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Consultas] WHERE id = ") +
                                     QString::number(core::consultaactual));
    if (rs.fin()) {
        dialogos::mensaje(kRegistroEliminado, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                          QStringLiteral("Atención..."));
        return false;
    }
    if (const Valor fecha = rs.valor("Fecha"); !fecha.esNulo()) {
        consulta.fechaactual->setText(fecha.aFecha().toString(QStringLiteral("dd/MM/yyyy")));
        consulta.horaactual->setText(fecha.aFecha().toString(QStringLiteral("HH:mm")));
    }
    mostrarTexto(*consulta.histoenferactu, rs.valor("histoenferactu"));
    mostrarTexto(*consulta.observaciones, rs.valor("observaciones"));
    for (const TipoItem& tipo : kTiposItem)
        mostrarTexto(consulta.detalle(tipo.tipo), rs.valor(tipo.columnaLibre));
    const int control = entero(rs.valor("control"));
    QRadioButton* const opciones[] = {consulta.control1, consulta.control2, consulta.control3};
    if (control >= 1 && control <= 3) opciones[control - 1]->setChecked(true);
    if (const Valor dias = rs.valor("controldias");
        control == 3 && !dias.esNulo() && !dias.aTexto().trimmed().isEmpty())
        consulta.controldias->setText(dias.aTexto().trimmed());
    registro.doctor = entero(rs.valor("iddoctor"));
    registro.orden = entero(rs.valor("idordenconsulta"));
    return true;
}

const Modo& modo(ModoConsulta m) {
    static const Modo kNueva{-1, "Nueva Consulta", false, nueva};
    static const Modo kVer{0, "Consulta Realizada", true, leer};
    return m == ModoConsulta::Nueva ? kNueva : kVer;
}

// The first entry from 0 whose item data is `dato`; the selection stays when there is none.
void elegirSiEsta(platform::controles::Combo& combo, int dato) {
    for (int i = 0; i < combo.cantidad(); ++i)
        if (combo.datoItem(i) == dato) return combo.asignarIndice(i);
}

void profesional(consultapaci& consulta, const Modo& m, const Registro& registro) {
    consulta.listardoctores();
    if (m.leida) {
        core::elegirDato(*consulta.lisdocto, registro.doctor, 0, 0);
        return;
    }
    const auto& filtro = *core::ventana<listaconsultas>().lisdocto;
    if (filtro.indice() >= 1) elegirSiEsta(*consulta.lisdocto, filtro.datoItem(filtro.indice()));
}

void botonesPorSexo(consultapaci& consulta) {
    const bool mujer = core::ventana<patients::pacientes>().sexo->indice() == 0;
    consulta.sistemas[4]->setVisible(mujer);
    consulta.sistemas[8]->setText(mujer ? QStringLiteral("Urinario") : QStringLiteral("Genitourinario"));
    consulta.examenes[9]->setVisible(!mujer);
    consulta.examenes[11]->setVisible(mujer);
}

void ocultarEdicion(consultapaci& consulta) {
    for (QPushButton* boton :
         {consulta.guardar, consulta.agremoticonsul, consulta.agreesturecien, consulta.agreestusoli,
          consulta.agretratamedi, consulta.agretratacomple, consulta.agrediag, consulta.elimimoticonsul,
          consulta.elimiesturecien, consulta.elimiestusoli, consulta.elimitrata, consulta.elimidiag})
        boton->hide();
}

void encabezado(consultapaci& consulta) {
    const auto& ficha = core::ventana<patients::pacientes>();
    consulta.paciente->setText(u' ' + ficha.nombres->text() + u' ' + ficha.apellido->text());
    consulta.edad->setText(ficha.edad->text());
    consulta.cobertura->setText(u' ' + ficha.cobertura->texto());
    consulta.nuafiliado->setText(u' ' + ficha.nuafiliado->text());
}

void preferencias(consultapaci& consulta) {
    core::leersetup();
    const core::RegistroSetup setup = core::registrosetup;
    for (const TipoItem& tipo : kTiposItem)
        if ((setup.*tipo.campoSetup).trimmed() == QStringLiteral("1"))
            consulta.verdetalles.at(static_cast<std::size_t>(tipo.verdetalles))->setChecked(true);
    if (setup.ocultarapartados.trimmed() == QStringLiteral("1")) consulta.ocultarapartados->setChecked(true);
}

void preparar(consultapaci& consulta, const Modo& m, const Registro& registro) {
    profesional(consulta, m, registro);
    if (m.leida)
        for (int tipo = 1; tipo <= 5; ++tipo)
            consulta.listarconsulta(tipo, pacienteabierto(), core::consultaactual);
    botonesPorSexo(consulta);
    if (m.editable == 0 && core::hcbloqueada == 0) ocultarEdicion(consulta);
    if (!core::permiteverotrasconsultas()) consulta.lisdocto->asignarBloqueado(true);
    if (m.leida) consulta.marcarresultadosanormales();
    encabezado(consulta);
    preferencias(consulta);
    consulta.listarordenes();
    if (m.editable == 0) core::elegirDato(*consulta.listaordenes, registro.orden, 0, 0);
}

} // namespace

void abrirconsulta(ModoConsulta modoConsulta) {
    const Modo& m = modo(modoConsulta);
    auto& lista = core::ventana<listaconsultas>();
    bool provisional = false;
    try {
        core::PunteroOcupado espera;
        core::consultaeditable = m.editable;
        core::consultamodificada = 0;
        auto& consulta = core::ventana<consultapaci>();
        consulta.setWindowTitle(QString::fromUtf8(m.titulo));
        core::centrarventana(consulta);
        Registro registro;
        if (!m.trabajo(consulta, registro)) {
            consulta.descargar();
            return;
        }
        provisional = m.editable != 0;
        preparar(consulta, m, registro);
        core::mostrarDeshabilitando(lista, consulta);
    } catch (...) {
        const platform::Error error = core::comoError(std::current_exception());
        if (provisional) core::sinErrores([] { eliminarconsulta(core::consultaactual); });
        if (auto* consulta = core::cargada<consultapaci>()) consulta->descargar();
        lista.setEnabled(true);
        core::mostrarError(error);
    }
}

void consultapaci::listardoctores() {
    lisdocto->limpiar();
    lisdocto->asignarDatoItem(lisdocto->agregar(QStringLiteral("<Médico sin Identificar>")), 0);
    for (Registros rs(core::conexion, sentenciaProfesionalesVisibles(core::usuarioactivo())); !rs.fin();
         rs.moverSiguiente())
        lisdocto->asignarDatoItem(lisdocto->agregar(core::recortado(rs, "NomDoc")), entero(rs.valor("id")));
    core::elegirDato(*lisdocto, core::medicoefectivo(), 0, 0);
}

namespace {

QString textoOrden(const Registros& rs) {
    QString texto = QStringLiteral("Fecha: ");
    if (const Valor fecha = rs.valor("fecha"); !fecha.esNulo())
        texto += fecha.aFecha().toString(QStringLiteral("dd/MM/yyyy"));
    if (const Valor numero = rs.valor("numero"); !numero.esNulo() && numero.aDoble() > 0)
        texto += QStringLiteral("     Nº: ") + QLocale().toString(numero.aDoble(), 'g', 15);
    if (const QString codigo = core::recortado(rs, "codigopractica"); !codigo.isEmpty())
        texto += QStringLiteral("     Código Práctica: ") + codigo;
    if (const QString nombre = core::recortado(rs, "nombrepractica"); !nombre.isEmpty())
        texto += QStringLiteral("     Nombre Práctica: ") + nombre;
    return texto;
}

} // namespace

void consultapaci::listarordenes() {
    if (!core::verificarbase()) return;
    listaordenes->limpiar();
    listaordenes->asignarDatoItem(listaordenes->agregar(QStringLiteral("<Ninguna>")), 0);
    const QString sql =
        QStringLiteral(
            "SELECT id,numero,fecha,(SELECT codigo FROM [Lista Nomenclador] WHERE [Lista Nomenclador].id "
            "= [Pacientes Ordenes].idpractica) as codigopractica,(SELECT nombre FROM [Lista Nomenclador] "
            "WHERE [Lista Nomenclador].id = [Pacientes Ordenes].idpractica) as nombrepractica FROM "
            "[Pacientes Ordenes] WHERE NroPaci = ") +
        QString::number(pacienteabierto()) + QStringLiteral(" ORDER BY numero,fecha");
    for (Registros rs(core::conexion, sql); !rs.fin(); rs.moverSiguiente())
        listaordenes->asignarDatoItem(listaordenes->agregar(textoOrden(rs)), entero(rs.valor("id")));
    listaordenes->asignarIndice(0);
}

void consultapaci::marcarresultadosanormales() {}

void listaconsultas::nuevaconsul_Click() {
    if (!core::verificarbase()) return;
    if (!catalogs::permitido({"accesoagregarconsulta"})) return;
    if (!core::ventana<patients::pacientes>().verificarpaciente()) return;
    abrirconsulta(ModoConsulta::Nueva);
}

void listaconsultas::verconsul_Click() {
    if (!core::verificarbase()) return;
    if (!core::ventana<patients::pacientes>().verificarpaciente()) return;
    abrirconsulta(ModoConsulta::Ver);
}

} // namespace consultations
