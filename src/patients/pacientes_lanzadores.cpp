#include "patients/pacientes.h"

#include "billing/ordenes.h"
#include "budgets/presupuestoslista.h"
#include "catalogs/comun.h"
#include "consultations/estudioslista.h"
#include "consultations/listaconsultas.h"
#include "consultations/listaexamenes.h"
#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/derechos.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "documents/certificadoshistorial.h"
#include "exams/biomicroscopia.h"
#include "exams/esquemacolpos.h"
#include "exams/esquemapatomama.h"
#include "exams/fondodeojo.h"
#include "exams/graficasp.h"
#include "exams/historialpap.h"
#include "exams/historialsignos.h"
#include "exams/lesionesvulva.h"
#include "exams/nerviooptico.h"
#include "exams/odontograma.h"
#include "history/alimentos.h"
#include "history/antegene.h"
#include "history/antegine.h"
#include "history/cirugias.h"
#include "history/histoclinica.h"
#include "history/pautas.h"
#include "history/vacunas.h"
#include "obstetrics/fichaobs.h"
#include "obstetrics/ultrasonido.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <set>

namespace patients {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

// Who a launcher checks before it prepares its window.
enum class Usuario {
    Ninguno, // no user check at all: the patient check comes right after the database check
    Fila,    // the active user's row must exist
    Derecho, // and its right column must not be 0
};

// One launcher: the checks, the hourglass and the preparation of the module window, which it
// returns for placement and showing.
struct Lanzador {
    Usuario usuario;
    const char* derecho;
    bool reloj;
    core::Ventana& (*preparar)(pacientes& ficha);
};

QString recortado(const QLineEdit* caja) {
    return caja->text().trimmed();
}

// The caption of the patient number, as every statement reads it.
int numeroPaciente(const pacientes& ficha) {
    return ficha.HC->text().trimmed().toInt();
}

// Consultations and histories locked against change: the setting that bars it is on, which the
// main window keeps as `hcbloqueada` 0 (1 means they may be changed).
bool historiabloqueada() {
    return core::hcbloqueada == 0;
}

void mensajeAtencion(const QString& texto, dialogos::Icono icono = dialogos::Icono::Critico) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, icono, QStringLiteral("Atención..."));
}

core::Ventana& prepararEstudios(pacientes& ficha) {
    auto& v = core::ventana<consultations::estudioslista>();
    v.tipo->asignarIndice(0);
    v.setWindowTitle(QStringLiteral("Estudios del paciente ") + recortado(ficha.apellido) +
                     QStringLiteral(", ") + recortado(ficha.nombres));
    return v;
}

core::Ventana& prepararOrdenes(pacientes&) {
    auto& v = core::ventana<billing::ordenes>();
    core::ordenescargadas = 0;
    v.listarordenes();
    core::ordenescargadas = 1;
    v.listarsesiones();
    v.listarpagos();
    if (!core::permiteverotrasconsultas()) {
        v.medico->asignarBloqueado(true);
        v.medicop->asignarBloqueado(true);
    }
    const int anchos[] = {0, 0, 780, 915};
    for (int i = 0; i < 4; ++i)
        v.lista2->asignarAnchoColumna(7 + i, anchos[i]);
    core::leersetup();
    if (core::recortarespacios(core::registrosetup.columnasdental) == QStringLiteral("1"))
        v.moduodonto->setChecked(true);
    return v;
}

core::Ventana& prepararCertificados(pacientes&) {
    auto& v = core::ventana<documents::certificadoshistorial>();
    v.Tag = QStringLiteral("1");
    v.listar();
    return v;
}

core::Ventana& prepararCirugias(pacientes&) {
    auto& v = core::ventana<history::cirugias>();
    v.cargar();
    return v;
}

core::Ventana& prepararPercentilo(pacientes& ficha) {
    auto& v = core::ventana<exams::graficasp>();
    v.paciente->setText(u' ' + ficha.nombres->text() + u' ' + ficha.apellido->text());
    v.edad->setText(ficha.edad->text());
    v.listarcontroles();
    return v;
}

core::Ventana& prepararVacunas(pacientes& ficha) {
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = %1").arg(numeroPaciente(ficha)));
    const platform::db::Valor nacimiento = rs.cantidad() > 0 ? rs.valor("FeNac") : platform::db::Valor();
    rs.cerrar();
    auto& v = core::ventana<history::vacunas>();
    v.fecnac->setText(u' ' + (nacimiento.esNulo()
                                  ? QString()
                                  : nacimiento.aFecha().toString(QStringLiteral("dd/MM/yyyy"))));
    v.edadactu->setText(u' ' + ficha.edad->text());
    v.listarvacunas2();
    return v;
}

template <class V, void (V::*procedimiento)()> core::Ventana& prepararCon(pacientes&) {
    auto& v = core::ventana<V>();
    (v.*procedimiento)();
    return v;
}

core::Ventana& prepararUltrasonido(pacientes& ficha) {
    auto& v = core::ventana<obstetrics::ultrasonido>();
    v.cargarpelvi();
    v.cargarprimer();
    v.cargartercer();
    v.nombrepaci->setText(u' ' + recortado(ficha.nombres) + u' ' + recortado(ficha.apellido) + u' ' +
                          recortado(ficha.apellido2));
    return v;
}

core::Ventana& prepararHistorialPap(pacientes&) {
    auto& v = core::ventana<exams::historialpap>();
    core::origenhistorialpap = 2;
    v.listar();
    return v;
}

core::Ventana& prepararSignos(pacientes&) {
    auto& v = core::ventana<exams::historialsignos>();
    v.Tag = QStringLiteral("1");
    v.listar();
    return v;
}

core::Ventana& prepararOdontograma(pacientes&) {
    auto& v = core::ventana<exams::odontograma>();
    v.odonto->anchotrazo = 4;
    v.odonto->colortrazo = QColor(0, 0, 255);
    v.listarlisdocto();
    if (!core::permiteverotrasconsultas()) v.lisdocto->asignarBloqueado(true);
    v.verodo->asignarIndice(1);
    return v;
}

core::Ventana& prepararConsultas(pacientes&) {
    auto& v = core::ventana<consultations::listaconsultas>();
    core::listaconsultaslista = 0;
    v.listardoctoresficha();
    core::listaconsultaslista = 1;
    if (!core::permiteverotrasconsultas()) v.lisdocto->asignarBloqueado(true);
    if (historiabloqueada()) v.eliconsul->setVisible(false);
    v.cargaconsultas();
    return v;
}

core::Ventana& prepararAntecedentes(pacientes& ficha) {
    auto& v = core::ventana<history::antegene>();
    const int paciente = numeroPaciente(ficha);
    for (int lista : {50, 51, 13, 14, 15})
        ficha.listarlistas(lista, paciente, 0);
    return v;
}

core::Ventana& prepararAntecedentesGine(pacientes& ficha) {
    auto& v = core::ventana<history::antegine>();
    const int paciente = numeroPaciente(ficha);
    for (int lista : {52, 53})
        ficha.listarlistas(lista, paciente, 0);
    return v;
}

// The launchers as a table: who is checked, the right, the hourglass and the preparation of the
// module window.
const Lanzador kEstudios{Usuario::Derecho, "accesoestudios", true, prepararEstudios};
const Lanzador kOrdenes{Usuario::Derecho, "accesoordenes", false, prepararOrdenes};
const Lanzador kCertificados{Usuario::Derecho, "accesocertificados", false, prepararCertificados};
const Lanzador kCirugias{Usuario::Derecho, "accesocirugias", true, prepararCirugias};
const Lanzador kPercentilo{Usuario::Derecho, "accesopediatria", true, prepararPercentilo};
const Lanzador kVacunas{Usuario::Derecho, "accesopediatria", true, prepararVacunas};
const Lanzador kAlimentos{Usuario::Derecho, "accesopediatria", false,
                          prepararCon<history::alimentos, &history::alimentos::cargar>};
const Lanzador kPautas{Usuario::Derecho, "accesopediatria", false,
                       prepararCon<history::pautas, &history::pautas::cargarpautas>};
const Lanzador kColposcopia{Usuario::Derecho, "accesoginecologia", false,
                            prepararCon<exams::esquemacolpos, &exams::esquemacolpos::listaresquecolpos>};
const Lanzador kVulva{Usuario::Derecho, "accesoginecologia", false,
                      prepararCon<exams::lesionesvulva, &exams::lesionesvulva::listarlesionesvulva>};
const Lanzador kUltrasonido{Usuario::Derecho, "accesoginecologia", false, prepararUltrasonido};
const Lanzador kHistorialPap{Usuario::Derecho, "accesoginecologia", false, prepararHistorialPap};
const Lanzador kBiomicroscopia{
    Usuario::Derecho, "accesooftalmologia", false,
    prepararCon<exams::biomicroscopia, &exams::biomicroscopia::listarbiomicroscopia>};
const Lanzador kFondo{Usuario::Derecho, "accesooftalmologia", false,
                      prepararCon<exams::fondodeojo, &exams::fondodeojo::listarfondodeojo>};
const Lanzador kNervio{Usuario::Derecho, "accesooftalmologia", false,
                       prepararCon<exams::nerviooptico, &exams::nerviooptico::listarnerviooptico>};
const Lanzador kSignos{Usuario::Ninguno, nullptr, true, prepararSignos};
const Lanzador kOdontograma{Usuario::Derecho, "accesoodontologia", true, prepararOdontograma};
const Lanzador kConsultas{Usuario::Ninguno, nullptr, true, prepararConsultas};
const Lanzador kAntecedentes{Usuario::Fila, nullptr, false, prepararAntecedentes};
const Lanzador kAntecedentesGine{Usuario::Derecho, "accesoginecologia", false, prepararAntecedentesGine};

// Places the module window, takes the hourglass off and shows it with the patient window disabled
// until it closes.
void mostrarModulo(pacientes& ficha, core::Ventana& modulo, std::optional<core::PunteroOcupado>& reloj) {
    core::centrarventana(modulo);
    reloj.reset();
    core::mostrarDeshabilitando(ficha, modulo);
}

std::set<QString> ventanasCargadas() {
    std::set<QString> cargadas;
    for (const QString& nombre : core::ventanas().nombres())
        if (core::ventanas().buscar(nombre)) cargadas.insert(nombre);
    return cargadas;
}

// Runs a launcher's steps; a failure shows the standard error box and leaves the patient window
// usable, with the normal pointer. A module window loaded on the way is unloaded, so that the next
// opening prepares a fresh one rather than showing a half-prepared one.
template <class Pasos> void ejecutar(pacientes& ficha, Pasos pasos) {
    const std::set<QString> antes = ventanasCargadas();
    if (core::ejecutarManejador(pasos)) return;
    for (const QString& nombre : ventanasCargadas())
        if (!antes.count(nombre))
            if (core::Ventana* modulo = core::ventanas().buscar(nombre)) modulo->descargar();
    ficha.setEnabled(true);
}

void lanzar(pacientes& ficha, const Lanzador& l) {
    ejecutar(ficha, [&] {
        if (!core::verificarbase()) return;
        if (l.usuario == Usuario::Fila && !catalogs::permitido({})) return;
        if (l.usuario == Usuario::Derecho && !catalogs::permitido({l.derecho})) return;
        if (!ficha.verificarpaciente()) return;
        std::optional<core::PunteroOcupado> reloj;
        if (l.reloj) reloj.emplace();
        mostrarModulo(ficha, l.preparar(ficha), reloj);
    });
}

// The review and examination buttons: `sistemas` is a review (type code = index), else an
// examination (type code = index + 100; 10 and 12 open windows of their own).
void lanzarexamen(pacientes& ficha, bool revision, int Index) {
    ejecutar(ficha, [&ficha, revision, Index] {
        if (!core::verificarbase() || !ficha.verificarpaciente()) return;
        const bool ginecologia = revision ? Index == 4 : Index >= 10;
        if (ginecologia && !catalogs::permitido({"accesoginecologia"})) return;
        const int sexo = ficha.sexo->indice();
        if (sexo == 1 && ((revision && Index == 4) || (!revision && Index == 11))) {
            mensajeAtencion(QStringLiteral("Módulo no disponible para pacientes de sexo masculino."));
            return;
        }
        if (sexo == 0 && !revision && Index == 9) {
            mensajeAtencion(QStringLiteral("Módulo no disponible para pacientes de sexo femenino."));
            return;
        }
        std::optional<core::PunteroOcupado> sinReloj;
        if (!revision && Index == 10) {
            auto& mamas = core::ventana<exams::esquemapatomama>();
            mamas.cargar();
            mostrarModulo(ficha, mamas, sinReloj);
            return;
        }
        if (!revision && Index == 12) {
            auto& obstetricia = core::ventana<obstetrics::fichaobs>();
            try {
                obstetricia.cargar();
            } catch (...) {
                // A record that failed to load is not shown.
                obstetricia.descargar();
                throw;
            }
            mostrarModulo(ficha, obstetricia, sinReloj);
            return;
        }
        auto& lista = core::ventana<consultations::listaexamenes>();
        if ((revision && (Index == 4 || Index == 5)) || (!revision && Index == 11)) {
            lista.fravistaprevia->setVisible(false);
            lista.resize(platform::controles::aPixeles(4770), lista.height());
        }
        core::centrarventana(lista);
        core::listaexameneslista = 0;
        lista.listardoctoresficha();
        core::listaexameneslista = 1;
        if (!core::permiteverotrasconsultas()) lista.lisdocto->asignarBloqueado(true);
        if (historiabloqueada()) lista.eliminar->setVisible(false);
        if (!revision && Index == 0) lista.signosvitales->setVisible(true);
        const auto tipo = static_cast<std::int16_t>(revision ? Index : Index + 100);
        lista.Tag = QString::number(tipo);
        lista.cargaexamenes(tipo);
        const auto indice = static_cast<std::size_t>(Index);
        const QPushButton* boton = revision ? ficha.sistemas.at(indice) : ficha.examenes.at(indice);
        lista.setWindowTitle((revision ? QStringLiteral("Revisión por Aparatos y Sistemas - ")
                                       : QStringLiteral("Examen del Paciente - ")) +
                             boton->text());
        core::mostrarDeshabilitando(ficha, lista);
    });
}

} // namespace

void pacientes::bothc_Click() {
    ejecutar(*this, [this] { abrirhistoclinica(*this, QStringLiteral("1")); });
}

void pacientes::abrirhistoclinica(core::Ventana& abridor, const QString& tag) {
    if (!core::verificarbase()) return;
    std::optional<core::PunteroOcupado> reloj(std::in_place);
    if (!catalogs::permitido({"accesohc"})) return;
    Registros usuario = core::leerusuarioactivo();
    const platform::db::Valor modificar = usuario.valor("accesomodificarhc");
    usuario.cerrar();
    if (!verificarpaciente()) return;
    auto& historia = core::ventana<history::histoclinica>();
    Registros rs(core::conexion,
                 QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = %1").arg(numeroPaciente(*this)));
    if (rs.cantidad() > 0) {
        rs.moverUltimo();
        const QString alergias = catalogs::recortado(rs.valor("alergias"));
        if (!alergias.isEmpty()) historia.alergias->setPlainText(alergias);
        const QString antecedentes = catalogs::recortado(rs.valor("antecedenteshc"));
        if (!antecedentes.isEmpty()) historia.antecedenteshc->setPlainText(antecedentes);
        // A group or factor never stored, or outside the lists, chooses nothing.
        const auto posicion = [&rs](const char* columna, int cantidad) {
            const platform::db::Valor& v = rs.valor(columna);
            const int p = v.esNulo() ? -1 : static_cast<int>(v.aEntero());
            return p >= 0 && p < cantidad ? p : -1;
        };
        historia.gruposangui->asignarIndice(posicion("GrupoSanguineo", historia.gruposangui->cantidad()));
        historia.factorsangui->asignarIndice(posicion("FactorSanguineo", historia.factorsangui->cantidad()));
        const platform::db::Valor& texto = rs.valor("HC");
        historia.hcleida = texto;
        if (!texto.esNulo() && !texto.aTexto().isEmpty())
            historia.historia->asignarTextoRtf(texto.aTexto().toUtf8());
    }
    rs.cerrar();
    const bool bloqueada = historiabloqueada() || (modificar.esNumero() && modificar.aDoble() == 0);
    historia.bloquear(bloqueada);
    historia.Tag = tag;
    core::centrarventana(historia);
    reloj.reset();
    historia.historia->asignarInicioSeleccion(historia.historia->texto().size());
    core::mostrarDeshabilitando(abridor, historia);
}

void pacientes::estucomple_Click() {
    lanzar(*this, kEstudios);
}
void pacientes::botordenes_Click() {
    lanzar(*this, kOrdenes);
}
void pacientes::certifi_Click() {
    lanzar(*this, kCertificados);
}
void pacientes::botcirugias_Click() {
    lanzar(*this, kCirugias);
}
void pacientes::percentilo_Click() {
    lanzar(*this, kPercentilo);
}
void pacientes::vacun_Click() {
    lanzar(*this, kVacunas);
}
void pacientes::alim_Click() {
    lanzar(*this, kAlimentos);
}
void pacientes::paut_Click() {
    lanzar(*this, kPautas);
}
void pacientes::esquecolpos_Click() {
    lanzar(*this, kColposcopia);
}
void pacientes::levulva_Click() {
    lanzar(*this, kVulva);
}
void pacientes::ultrasoni_Click() {
    lanzar(*this, kUltrasonido);
}
void pacientes::verhistorialpap_Click() {
    lanzar(*this, kHistorialPap);
}
void pacientes::biomicro_Click() {
    lanzar(*this, kBiomicroscopia);
}
void pacientes::fondo_Click() {
    lanzar(*this, kFondo);
}
void pacientes::nervio_Click() {
    lanzar(*this, kNervio);
}
void pacientes::signosvitales_Click() {
    lanzar(*this, kSignos);
}
void pacientes::botonodonto_Click() {
    lanzar(*this, kOdontograma);
}
void pacientes::botconsul_Click() {
    lanzar(*this, kConsultas);
}
void pacientes::botante_Click() {
    lanzar(*this, kAntecedentes);
}
void pacientes::antecedentesgine_Click() {
    lanzar(*this, kAntecedentesGine);
}

void pacientes::botonpresu_Click() {
    ejecutar(*this, [this] {
        if (!core::verificarbase()) return;
        if (auto* abierta = core::cargada<budgets::presupuestoslista>(); abierta && !abierta->isHidden()) {
            if (abierta->isEnabled()) abierta->mostrar();
            if (abierta->nuhcpacipresu->text().trimmed().toInt() <= 0)
                mensajeAtencion(
                    QStringLiteral("La ventana Presupuestos fue abierta desde el Menú Principal. Ciérrela y "
                                   "vuelvala abrir desde la Ficha del Paciente si desea ver y/o cargar "
                                   "presupuestos del paciente actual."),
                    dialogos::Icono::Exclamacion);
            return;
        }
        if (!catalogs::permitido({}) || !verificarpaciente()) return;
        auto& presupuestos = core::ventana<budgets::presupuestoslista>();
        core::centrarventana(presupuestos);
        presupuestos.nuhcpacipresu->setText(HC->text());
        presupuestos.listar();
        core::mostrarDeshabilitando(*this, presupuestos);
        core::registrarhistorial(
            QStringLiteral("Ficha del Paciente"),
            QStringLiteral("Se ingresó a la ventana Presupuestos desde la Ficha del Paciente."));
    });
}

void pacientes::sistemas_Click(int Index) {
    lanzarexamen(*this, true, Index);
}

void pacientes::examenes_Click(int Index) {
    lanzarexamen(*this, false, Index);
}

} // namespace patients
