#include "patients/abrirficha.h"

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/config_consultas.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "patients/pacientes.h"
#include "patients/pacientesredu.h"
#include "platform/controles/comun.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/sistema_apertura.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace patients {

namespace {

namespace dialogos = platform::dialogos;

constexpr int kAnchoParcial = 9300;
constexpr int kAnchoSinOrdenes = 4440;

void enmascarar(std::initializer_list<QLineEdit*> cajas) {
    for (QLineEdit* caja : cajas) {
        caja->setReadOnly(true);
        caja->setEchoMode(QLineEdit::Password);
    }
}

void cambiarAncho(core::Ventana& ventana, int twips) {
    ventana.widget().setMinimumWidth(0);
    ventana.widget().resize(platform::controles::aPixeles(twips), ventana.widget().height());
    core::centrarventana(ventana);
}

void abrirreducida(std::int32_t nrohc, bool nuevo) {
    const auto usuario = core::usuarioconderechos();
    if (!usuario) return;
    auto& v = core::ventana<pacientesredu>();
    if (!core::tienederecho(*usuario, QStringLiteral("accesoordenes"))) {
        v.ayuda->hide();
        cambiarAncho(v, kAnchoSinOrdenes);
        v.frameaccesoordenes->setEnabled(false);
    }
    core::centrarventana(v);
    if (nuevo) {
        v.nuevopaciente();
    } else {
        core::pacienteacargar = nrohc;
        v.cargapaciente();
    }
    if (!core::permiteverotrasconsultas()) {
        v.medico->asignarBloqueado(true);
        v.medicop->asignarBloqueado(true);
    }
    v.tituloid->setText(core::tituloid() + QStringLiteral(":"));
    if (!nuevo && core::ocultatelemail()) enmascarar({v.telcel, v.telpar, v.tellab, v.email});
    core::puntospermitidos = core::permitepuntos() ? 1 : 0;
    v.mostrar();
}

void abrircompleta(std::int32_t nrohc, bool nuevo) {
    auto& v = core::ventana<pacientes>();
    core::centrarventana(v);
    if (nuevo) {
        v.nuevopaciente();
    } else {
        core::pacienteacargar = nrohc;
        v.cargapaciente();
    }
    const auto usuario = core::usuarioconderechos();
    if (!usuario) return;
    if ((*usuario)["accesoparcialpaciente"].aEntero() == core::valorverdadero) {
        for (QWidget* parte : std::initializer_list<QWidget*>{v.fraespecialidades, v.frageneral, v.secciones,
                                                              v.framerevision, v.frameexamen})
            parte->setEnabled(false);
        cambiarAncho(v, kAnchoParcial);
    }
    v.tituloid->setText(core::tituloid() + QStringLiteral(":"));
    core::leersetup();
    const QString seccion = core::registrosetup.seccionpaciente.trimmed();
    const int indice = seccion.toInt();
    // Only the record window writes the field, always 0 to 3; anything else opens the first section.
    v.secciones->asignarIndice(indice >= 0 && indice <= 3 ? indice : 0);
    v.secciones_Click(); // choosing an entry shows its section
    v.cargaraccesosdirectos();
    if (!nuevo && core::ocultatelemail()) enmascarar({v.telcel, v.telpar, v.tellab, v.email});
    core::puntospermitidos = core::permitepuntos() ? 1 : 0;
    v.mostrar();
    if (!nuevo) v.mostraralertas();
}

} // namespace

bool verificarfichaabierta(const core::Posicion& lugar) {
    for (core::Ventana* ficha : {static_cast<core::Ventana*>(core::cargada<pacientesredu>()),
                                 static_cast<core::Ventana*>(core::cargada<pacientes>())}) {
        if (!ficha || !shell::apertura::mostrada(*ficha)) continue;
        dialogos::mensaje(QStringLiteral("Un Paciente está siendo atendido, para seguir debe cerrar la "
                                         "ficha del "
                                         "Paciente que se encuentra oculta detrás de alguna ventana"),
                          dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                          QStringLiteral("Atención..."));
        core::ubicar(core::marcoDe(*ficha), lugar);
        return true;
    }
    return false;
}

void abrirfichapaciente(std::int32_t nrohc, bool nuevo) {
    std::optional<core::PunteroOcupado> ocupado;
    if (!nuevo) ocupado.emplace();
    core::pacientenuevo = nuevo ? -1 : 0;
    if (core::usafichareducida())
        abrirreducida(nrohc, nuevo);
    else
        abrircompleta(nrohc, nuevo);
}

} // namespace patients
