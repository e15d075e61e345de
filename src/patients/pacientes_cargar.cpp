#include "patients/pacientes.h"

#include "core/config_consultas.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "patients/pacientesalertas.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace patients {

namespace {

using platform::controles::Combo;
using platform::db::Registros;
using platform::db::Valor;
namespace dialogos = platform::dialogos;

const QString kSinTurno = QStringLiteral("\n- - - - - - - -");

// Text rule: a value that is neither null nor empty, trimmed; otherwise the box keeps its text.
void texto(QLineEdit& caja, const Valor& valor) {
    if (valor.esNulo()) return;
    const QString t = valor.aTexto();
    if (!t.isEmpty()) caja.setText(t.trimmed());
}

// Date rule: a valid date in the short regional form; otherwise the box keeps its text.
void fecha(QLineEdit& caja, const Valor& valor) {
    if (valor.esNulo()) return;
    QDate d;
    try {
        d = valor.aFecha().date();
    } catch (const std::exception&) {
        return;
    }
    if (d.isValid()) caja.setText(core::fecharegional(d));
}

int numeroHC(const QLabel& hc) {
    bool ok = false;
    const double n = hc.text().trimmed().toDouble(&ok);
    return ok ? static_cast<int>(n) : 0;
}

} // namespace

void pacientes::elegirPorDato(Combo& combo, int id) {
    const int cantidad = combo.cantidad();
    for (int i = 0; i < cantidad; ++i)
        if (combo.datoItem(i) == id) {
            combo.asignarIndice(i);
            return;
        }
    if (cantidad > 0) combo.asignarIndice(0);
}

void pacientes::vaciar() {
    for (QLineEdit* caja : findChildren<QLineEdit*>())
        caja->clear();
    notas->clear();
    for (QLabel* l : {HC, edad, edadpadre, edadmadre, proximoturno})
        l->clear();
    altaonline->hide();
    for (QCheckBox* c : {pacienteinactivo, pagaiva, convenio})
        c->setChecked(false);
    grupocober->setExclusive(false);
    sicober->setChecked(false);
    nocober->setChecked(false);
    grupocober->setExclusive(true);
    for (Combo* c : {sexo, identidadgen, orientacionsex})
        c->asignarIndice(-1);
    for (Combo* c : {cobertura, planes, tipodoc, ocupacion, relacion, ocupacionpadre, ocupacionmadre,
                     estadocivil, etnia, ciudad, provincia, pais, estatus})
        c->limpiar();
    fotopaci->clear();
    nofoto->show();
}

void pacientes::cargapaciente() {
    if (!core::verificarbase()) return;
    // A window left loaded and hidden must not lend its earlier patient's values to this one.
    vaciar();
    activar();
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = %1").arg(core::pacienteacargar));
    rs.moverUltimo();
    altaonline->hide();
    const Valor& web = rs["altapaciweb"];
    if (!web.esNulo() && web.esNumero() && web.aDoble() == 1) altaonline->show();

    auto lookup = [this, &rs](int lista, Combo& combo, const char* columna) {
        const Valor id = rs[columna];
        listarlistas(lista, 0, 0);
        elegirPorDato(combo, id.esNulo() ? -1 : static_cast<int>(id.aEntero()));
    };
    auto casilla = [&rs](QCheckBox& c, const char* columna) {
        const Valor& v = rs[columna];
        c.setChecked(!v.esNulo() && v.esNumero() && v.aEntero() == 1);
    };

    HC->setText(QString::number(rs["NroHC"].aEntero()));
    fecha(*ultcon, rs["UltimaCons"]);
    const Valor& inactivo = rs["pacienteinactivo"];
    pacienteinactivo->setChecked(!inactivo.esNulo() && inactivo.esNumero() &&
                                 inactivo.aEntero() == core::valorverdadero);
    if (pacienteinactivo->isChecked()) texto(*motivoinactividad, rs["motivoinactividad"]);
    const Valor& cober = rs["cobertura"];
    const int estadoCober = cober.esNulo() || !cober.esNumero() ? 0 : static_cast<int>(cober.aEntero());
    if (estadoCober == 1) sicober->setChecked(true);
    if (estadoCober == 2) nocober->setChecked(true);
    {
        const Valor id = rs["idcobertura"];
        listarlistas(1, 0, 0);
        const int buscado = id.esNulo() ? -1 : static_cast<int>(id.aEntero());
        bool hallado = false;
        for (int i = 0; i < cobertura->cantidad(); ++i)
            if (cobertura->datoItem(i) == buscado) {
                cobertura->asignarIndice(i);
                hallado = true;
                break;
            }
        if (hallado) {
            const Valor plan = rs["idplan"];
            elegirPorDato(*planes, plan.esNulo() ? 0 : static_cast<int>(plan.aEntero()));
        } else if (cobertura->cantidad() > 0) {
            cobertura->asignarIndice(0);
        }
    }
    casilla(*pagaiva, "pagaiva");
    casilla(*convenio, "convenio");
    texto(*nuafiliado, rs["NroOS"]);
    texto(*numehistoria, rs["numehistoria"]);
    apellido->setText(rs["Apellido"].esNulo() ? QString() : rs["Apellido"].aTexto().trimmed());
    texto(*apellido2, rs["apellido2"]);
    nombres->setText(rs["Nombres"].esNulo() ? QString() : rs["Nombres"].aTexto().trimmed());
    fecha(*fecnac, rs["FeNac"]);
    {
        const Valor& s = rs["sexo"];
        sexo->asignarIndice(s.esNulo() ? -1 : static_cast<int>(s.aEntero()));
    }
    for (auto [combo, columna] :
         {std::pair{identidadgen, "identidadgen"}, std::pair{orientacionsex, "orientacionsex"}}) {
        const Valor& v = rs[columna];
        const int i = !v.esNulo() && v.esNumero() ? static_cast<int>(v.aEntero()) : 0;
        combo->asignarIndice(i >= 0 && i < combo->cantidad() ? i : 0);
    }
    texto(*dni, rs["DNI"]);
    lookup(2, *tipodoc, "idtipodoc");
    lookup(3, *ocupacion, "idocupacion");
    texto(*descriocupacion, rs["detallesocupacion"]);
    texto(*telpar, rs["Tel"]);
    texto(*telcel, rs["TelCelular"]);
    texto(*tellab, rs["TelLaboral"]);
    texto(*nompadre, rs["nombrepadre"]);
    fecha(*fenacpadre, rs["nacipadre"]);
    lookup(5, *ocupacionpadre, "idocupacionpadre");
    texto(*horashogarpadre, rs["horashogarpadre"]);
    texto(*nommadre, rs["nombremadre"]);
    fecha(*fenacmadre, rs["nacimadre"]);
    lookup(6, *ocupacionmadre, "idocupacionmadre");
    texto(*horashogarmadre, rs["horashogarmadre"]);
    texto(*nuhermanos, rs["nrohermanos"]);
    texto(*edadhermanos, rs["edadhermanos"]);
    texto(*nuhermanas, rs["nrohermanas"]);
    texto(*edadhermanas, rs["edadhermanas"]);
    texto(*detasitufami, rs["detallesfamilia"]);
    texto(*ape1contacto, rs["ape1contacto"]);
    texto(*ape2contacto, rs["ape2contacto"]);
    texto(*nomcontacto, rs["nombrecontacto"]);
    lookup(4, *relacion, "idrelacion");
    texto(*telparcontacto, rs["telparcontacto"]);
    texto(*telcelcontacto, rs["telcelcontacto"]);
    texto(*tellabcontacto, rs["tellabcontacto"]);
    lookup(7, *estadocivil, "idestadocivil");
    lookup(8, *etnia, "idetnia");
    texto(*domicilio, rs["Domicilio"]);
    lookup(9, *ciudad, "idciudad");
    texto(*cp, rs["CP"]);
    lookup(10, *provincia, "idprovincia");
    lookup(11, *pais, "idpais");
    lookup(12, *estatus, "idestatus");
    texto(*email, rs["Email"]);
    texto(*referente, rs["referente"]);
    if (const Valor& n = rs["Notas"]; !n.esNulo() && !n.aTexto().isEmpty())
        notas->setPlainText(n.aTexto().trimmed());
    rs.cerrar();
    verproximoturno();

    nofoto->hide();
    QPixmap foto;
    if (foto.load(core::carpetadatos + QStringLiteral("/Imagenes/Fotos/Foto") + HC->text())) {
        fotopaci->setPixmap(foto.scaled(fotopaci->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        fotopaci->clear();
        nofoto->show();
    }
}

void pacientes::verproximoturno() {
    proximoturno->setText(kSinTurno);
    const QDateTime ahora = reloj();
    const QString numero = QString::number(numeroHC(*HC));
    QString sql;
    if (core::dialectosql == 1)
        sql = QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE NroHC = ") + numero +
              QStringLiteral(" and Fecha > '") + ahora.toString(QStringLiteral("yyyyMMdd HH:mm")) +
              QStringLiteral("' and (Atendido = 0 or Atendido is null) ORDER BY Fecha");
    else
        sql = QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE NroHC = ") + numero +
              QStringLiteral(" and Fecha > #") + ahora.toString(QStringLiteral("MM/dd/yyyy HH:mm")) +
              QStringLiteral("# and (Atendido = 0 or isnull(Atendido) <> 0) ORDER BY Fecha");
    Registros rs(core::conexion, sql);
    if (rs.cantidad() == 0) return;
    rs.moverPrimero();
    const QDateTime turno = rs["Fecha"].aFecha();
    proximoturno->setText(QLocale().dayName(turno.date().dayOfWeek()).toUpper() + u'\n' +
                          turno.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\na las ") +
                          turno.toString(QStringLiteral("HH:mm")));
}

void pacientes::estadoPaciente(bool activo) {
    for (QWidget* w : std::initializer_list<QWidget*>{impri,
                                                      historialtur,
                                                      actualizarproxitur,
                                                      elegirfoto,
                                                      borrarfoto,
                                                      fraespecialidades,
                                                      opcigeneral,
                                                      opcipediatria,
                                                      opcioftalmologia,
                                                      opciodontologia,
                                                      frageneral,
                                                      botconsul,
                                                      botante,
                                                      signosvitales,
                                                      estucomple,
                                                      botcirugias,
                                                      bothc,
                                                      botordenes,
                                                      certifi,
                                                      botonpresu,
                                                      archivosadjuntos,
                                                      frapediatria,
                                                      percentilo,
                                                      vacun,
                                                      alim,
                                                      paut,
                                                      fraoftalmologia,
                                                      biomicro,
                                                      fondo,
                                                      nervio,
                                                      fraginecologia,
                                                      antecedentesgine,
                                                      examenes.at(12),
                                                      examenes.at(10),
                                                      esquecolpos,
                                                      levulva,
                                                      ultrasoni,
                                                      verhistorialpap,
                                                      secciones,
                                                      framerevision,
                                                      frameexamen,
                                                      webcaminiciar})
        w->setEnabled(activo);
    for (std::size_t i = 0; i <= 10; ++i)
        if (i != 4) sistemas.at(i)->setEnabled(activo);
    for (std::size_t i = 0; i <= 8; ++i)
        examenes.at(i)->setEnabled(activo);
    // The sex-dependent controls follow the sex chosen now; with none chosen they keep their state.
    if (sexo->indice() == 0) {
        sistemas.at(4)->setEnabled(activo);
        examenes.at(11)->setEnabled(activo);
    }
    if (sexo->indice() == 1) examenes.at(9)->setEnabled(activo);
    opciginecologia->setEnabled(activo && sexo->indice() == 0);
    framefoto->show();
    webcaminiciar->show();
    webcampic->hide();
    webcamcapturar->hide();
    webcamcancelar->hide();
}

void pacientes::activar() {
    estadoPaciente(true);
    if (core::solopredefinido()) {
        if (secciones->indice() == 3)
            secciones_Click();
        else
            secciones->asignarIndice(3);
        secciones->asignarBloqueado(true);
    }
}

void pacientes::desactivar() {
    estadoPaciente(false);
}

void pacientes::nuevopaciente() {
    fotopaci->clear();
    nofoto->show();
    for (int lista = 1; lista <= 15; ++lista)
        listarlistas(lista, 0, 0);
    altaonline->hide();
    HC->clear();
    ultcon->clear();
    pacienteinactivo->setChecked(false);
    motivoinactividad->clear();
    grupocober->setExclusive(false);
    sicober->setChecked(false);
    nocober->setChecked(false);
    grupocober->setExclusive(true);
    pagaiva->setChecked(false);
    convenio->setChecked(false);
    nuafiliado->clear();
    numehistoria->setText(core::proximonumerohc());
    for (QLineEdit* c : {apellido, apellido2, nombres, fecnac})
        c->clear();
    edad->clear();
    if (sexo->indice() == 0)
        sexo_Click();
    else
        sexo->asignarIndice(0);
    identidadgen->asignarIndice(0);
    orientacionsex->asignarIndice(0);
    for (QLineEdit* c :
         {dni,          descriocupacion, telpar,         telcel,         tellab,          nompadre,
          fenacpadre,   horashogarpadre, nommadre,       fenacmadre,     horashogarmadre, nuhermanos,
          edadhermanos, nuhermanas,      edadhermanas,   detasitufami,   ape1contacto,    ape2contacto,
          nomcontacto,  telparcontacto,  telcelcontacto, tellabcontacto, domicilio,       cp,
          email,        referente})
        c->clear();
    notas->clear();
    edadpadre->clear();
    edadmadre->clear();
    proximoturno->setText(kSinTurno);
    if (secciones->indice() == 0)
        secciones_Click();
    else
        secciones->asignarIndice(0);
    if (fichapaci->isChecked())
        fichapaci_Click();
    else
        fichapaci->setChecked(true);
    if (opcigeneral->isChecked())
        opcigeneral_Click();
    else
        opcigeneral->setChecked(true);
    desactivar();
}

bool pacientes::verificarpaciente() {
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = %1").arg(numeroHC(*HC)));
    if (rs.cantidad() > 0) return true;
    dialogos::mensaje(QStringLiteral("El Paciente acaba de ser Eliminado por otro usuario."),
                      dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
    return false;
}

void pacientes::mostraralertas() {
    if (!core::verificarbase()) return;
    if (!verificarpaciente()) return;
    QString texto;
    {
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = %1").arg(numeroHC(*HC)));
        rs.moverUltimo();
        const Valor& alergias = rs["alergias"];
        if (!alergias.esNulo()) texto = alergias.aTexto().trimmed();
    }
    if (texto.isEmpty()) return;
    auto& popup = core::ventana<pacientesalertas>();
    popup.alertas->setPlainText(texto);
    core::centrarventana(popup);
    core::mostrarDeshabilitando(*this, popup);
}

} // namespace patients
