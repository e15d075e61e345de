#include "agenda/agendanuevoturno.h"

#include "agenda/abrir_dialogo.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "agenda/turnos_sentencias.h"
#include "catalogs/ranuras.h"
#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/construccion.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "patients/elecpaci.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace agenda {

using platform::db::Registros;
using platform::dialogos::Botones;
using platform::dialogos::Icono;

agendanuevoturno::agendanuevoturno() {
    setWindowTitle(QStringLiteral("Asignar Nuevo Turno"));
    llamoventana = core::crear<QLabel>(QStringLiteral("llamoventana"), {}, this);
    llamoventanaidmedico = core::crear<QLabel>(QStringLiteral("llamoventanaidmedico"), {}, this);
    llamoventanaindexlista = core::crear<QLabel>(QStringLiteral("llamoventanaindexlista"), {}, this);
    llamoventanafecha = core::crear<QLabel>(QStringLiteral("llamoventanafecha"), {}, this);
    for (QLabel* oculta : {llamoventana, llamoventanaidmedico, llamoventanaindexlista, llamoventanafecha})
        oculta->hide();

    auto* disposicion = new QVBoxLayout(this);

    auto* paciente = new QGroupBox(QStringLiteral("Paciente:"));
    paciente->setObjectName(QStringLiteral("Frame1_0"));
    auto* gp = new QGridLayout(paciente);
    gp->addWidget(new QLabel(QStringLiteral("Paciente: ")), 0, 0);
    gp->addWidget(nompaci = core::crear<QLabel>(QStringLiteral("nompaci")), 0, 1, 1, 3);
    gp->addWidget(new QLabel(QStringLiteral("Doc. Identidad: ")), 1, 0);
    gp->addWidget(dnipaci = core::crear<QLabel>(QStringLiteral("dnipaci")), 1, 1);
    gp->addWidget(Label2[2] = core::crear<QLabel>(QStringLiteral("Label2_2"), QStringLiteral("Nro xxx: ")), 1,
                  2);
    gp->addWidget(nrohc = core::crear<core::Etiqueta>(QStringLiteral("nrohc")), 1, 3);
    gp->addWidget(pacientes = core::crear<QPushButton>(QStringLiteral("pacientes"),
                                                       QStringLiteral("Seleccionar Paciente")),
                  2, 0, 1, 4);
    auto* columnas = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    columnas->addLayout(izquierda);
    disposicion->addLayout(columnas);
    izquierda->addWidget(paciente);

    auto* razon = new QGroupBox(QStringLiteral("Motivo:"));
    razon->setObjectName(QStringLiteral("Frame1_1"));
    auto* gm = new QGridLayout(razon);
    gm->addWidget(new QLabel(QStringLiteral("Motivo de la Consulta")), 0, 0);
    gm->addWidget(motivo = core::crear<Motivo>(QStringLiteral("motivo")), 0, 1);
    gm->addWidget(
        quitarmotivo = core::crear<QPushButton>(QStringLiteral("quitarmotivo"), QStringLiteral("X")), 0, 2);
    gm->addWidget(elegirmotivo = core::crear<QPushButton>(QStringLiteral("elegirmotivo"),
                                                          QStringLiteral("Elegir Motivo de la Consulta")),
                  1, 0, 1, 3);
    izquierda->addWidget(razon);

    auto* frameturno = new QGroupBox(QStringLiteral("Fecha:"));
    frameturno->setObjectName(QStringLiteral("frameturno"));
    auto* gf = new QGridLayout(frameturno);
    gf->addWidget(new QLabel(QStringLiteral("Fecha y Hora")), 0, 0);
    gf->addWidget(listaturnos = core::crear<platform::controles::Lista>(QStringLiteral("listaturnos")), 1, 0,
                  1, 3);
    listaturnos->setMinimumHeight(90);
    gf->addWidget(fechahora = core::crear<QPushButton>(QStringLiteral("fechahora"),
                                                       QStringLiteral("Seleccionar Fecha y Hora")),
                  2, 0, 1, 3);
    gf->addWidget(imprimirconstanciaturno = core::crear<QCheckBox>(
                      QStringLiteral("imprimirconstanciaturno"), QStringLiteral("Imprimir Ticket de Turno")),
                  3, 0);
    gf->addWidget(infoturno = core::crear<QPushButton>(QStringLiteral("infoturno"), QStringLiteral("?")), 3,
                  2);
    gf->addWidget(new QLabel(QStringLiteral(" Detalle del Ticket:")), 4, 0);
    gf->addWidget(detallesturno = core::crear<QLineEdit>(QStringLiteral("detallesturno")), 4, 1, 1, 2);
    gf->addWidget(enviarwhatsapp = core::crear<QCheckBox>(QStringLiteral("enviarwhatsapp"),
                                                          QStringLiteral("Enviar aviso por WhatsApp")),
                  5, 0);
    gf->addWidget(enviaremail = core::crear<QCheckBox>(QStringLiteral("enviaremail"),
                                                       QStringLiteral("Enviar aviso por Email")),
                  5, 1);
    columnas->addWidget(frameturno);

    disposicion->addWidget(new QLabel(QStringLiteral(" Observaciones:")));
    disposicion->addWidget(observacionestur = core::crear<QLineEdit>(QStringLiteral("observacionestur")));

    crearframesorden(*disposicion);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(guardar =
                           core::crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Asignar")));
    botones->addWidget(cancelar =
                           core::crear<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar")));
    disposicion->addLayout(botones);

    pintardetalles();
    core::manejar(pacientes, &QPushButton::clicked, this, [this] { pacientes_Click(); });
    core::manejar(fechahora, &QPushButton::clicked, this, [this] { fechahora_Click(); });
    core::manejar(elegirmotivo, &QPushButton::clicked, this, [this] { elegirmotivo_Click(); });
    core::manejar(quitarmotivo, &QPushButton::clicked, this, [this] { quitarmotivo_Click(); });
    core::manejar(infoturno, &QPushButton::clicked, this, [this] { infoturno_Click(); });
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
    core::manejar(imprimirconstanciaturno, &QCheckBox::clicked, this,
                  [this] { imprimirconstanciaturno_Click(); });
    core::manejar(enviarwhatsapp, &QCheckBox::clicked, this, [this] { enviarwhatsapp_Click(); });
    core::manejar(enviaremail, &QCheckBox::clicked, this, [this] { enviaremail_Click(); });
}

void agendanuevoturno::keyPressEvent(QKeyEvent* evento) {
    if (core::esEscape(*evento)) {
        cancelar->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void agendanuevoturno::pacientes_Click() {
    if (!core::verificarbase()) return;
    const auto usuario = core::usuarioconderechos();
    if (!usuario) return;
    const bool consobreturnos = core::tienederecho(*usuario, QStringLiteral("accesoasignarsobreturnos"));
    if (listaturnos->cantidad() == 1) {
        const QString linea = listaturnos->texto(0);
        const QDateTime momento =
            QDateTime::fromString(linea.left(10) + u' ' + linea.right(5), QStringLiteral("dd/MM/yyyy HH:mm"));
        const auto doctor = static_cast<std::int32_t>(llamoventanaidmedico->text().trimmed().toLongLong());
        if (turnos::bloqueado(momento, doctor)) {
            platform::dialogos::mensaje(
                QStringLiteral(
                    "El turno seleccionado no se puede asignar ya que corresponde a un horario bloqueado."),
                Botones::Aceptar, Icono::Critico, QStringLiteral("Atención..."));
            return;
        }
        if (!core::ventana<agendas>().permitirsobreturno(momento, doctor, 0)) {
            if (!consobreturnos) {
                platform::dialogos::mensaje(
                    QStringLiteral("Se llegó al límite de sobreturnos. No tiene permiso "
                                   "para asignar más sobreturnos."),
                    Botones::Aceptar, Icono::Critico, QStringLiteral("Atención..."));
                return;
            }
            if (platform::dialogos::mensaje(
                    QStringLiteral("Se llegó al límite de sobreturnos. ¿Desea continuar con "
                                   "la asignación del turno de todos modos?"),
                    Botones::SiNo, Icono::Exclamacion, QStringLiteral("Atención..."),
                    2) != platform::dialogos::Respuesta::Si)
                return;
        }
    }
    core::PunteroOcupado ocupado;
    patients::elecpaci::abrirelecpaci(2, this);
}

void agendanuevoturno::elegirmotivo_Click() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado ocupado;
    catalogs::Apertura apertura;
    apertura.ranura = 2;
    apertura.tipo = 22;
    apertura.titulo = QStringLiteral("Seleccione el Motivo de la Consulta");
    apertura.abridor = this;
    catalogs::abrirabmitempaci(apertura);
}

void agendanuevoturno::quitarmotivo_Click() {
    motivo->setText(QString());
    motivo->Tag.clear();
}

void agendanuevoturno::cobertura_Click() {
    if (core::verificarbase()) listarplanespaci();
}

void agendanuevoturno::listarplanespaci() {
    if (core::verificarbase()) listarplanes(*cobertura, *planes);
}

void agendanuevoturno::pintardetalles() {
    const bool marcada = imprimirconstanciaturno->isChecked();
    detallesturno->setEnabled(marcada);
    QPalette paleta = detallesturno->palette();
    paleta.setColor(QPalette::Base, marcada ? QColor(Qt::white) : QColor(224, 224, 224));
    detallesturno->setPalette(paleta);
}

void agendanuevoturno::guardaropciones() {
    const auto uno = [](const QCheckBox* c) {
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    core::escribirsetup([&](core::RegistroSetup& r) {
        r.imprimirticketturno = uno(imprimirconstanciaturno);
        r.avisowhatsappturno = uno(enviarwhatsapp);
        r.avisoemailturno = uno(enviaremail);
    });
}

void agendanuevoturno::imprimirconstanciaturno_Click() {
    pintardetalles();
    guardaropciones();
}

void agendanuevoturno::enviarwhatsapp_Click() {
    guardaropciones();
}

void agendanuevoturno::enviaremail_Click() {
    guardaropciones();
}

void agendanuevoturno::marcar(QCheckBox* casilla, bool marcada) {
    casilla->setChecked(marcada);
    if (casilla == imprimirconstanciaturno)
        imprimirconstanciaturno_Click();
    else
        guardaropciones();
}

void agendanuevoturno::infoturno_Click() {
    platform::dialogos::mensaje(
        QStringLiteral("TICKET DE CONSTANCIA DE TURNO: El encabezado y la impresora del ticket de turno se "
                       "configura desde la ventana 'Configuración' del menú principal."),
        Botones::Aceptar, Icono::Informacion, QStringLiteral("Información"));
}

void agendanuevoturno::cancelar_Click() {
    descargar();
}

void agendanuevoturno::Form_Unload() {
    devolverAbridor(llamoventana->text());
}

} // namespace agenda
