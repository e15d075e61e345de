#include "consultations/formularios_consulta.h"

#include "catalogs/ranuras.h"
#include "consultations/consultaexagene.h"
#include "consultations/consultagine.h"
#include "consultations/consultapaci.h"
#include "consultations/listaexamenes.h"
#include "consultations/privacidad.h"
#include "consultations/registros_consulta.h"
#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "core/usuarios_consultas.h"
#include "core/ventana_trabajo.h"
#include "core/verificacion.h"
#include "patients/pacientes.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/controles/multilinea.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QDateTime>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace consultations {

namespace {

using platform::db::Registros;

template <class T> FormularioRevision& cargada() {
    return core::ventana<T>();
}

} // namespace

const std::array<FilaFormulario, 22> kFormularios{{
    {false, 0, "General", "consultagene", 0, "Consulta - Estado General", Marca::Siempre,
     "revi-estadogeneral", nullptr, cargada<consultagene>},
    {false, 1, "Cardiopulmonar", "consultacardio", 1, "Consulta - Cardiopulmonar", Marca::Siempre,
     "revi-cardiopulmonar", nullptr, cargada<consultacardio>},
    {false, 2, "Digestivo", "consultadiges", 2, "Consulta - Digestivo", Marca::Siempre, "revi-digestivo",
     nullptr, cargada<consultadiges>},
    {false, 3, "Endocrino", "consultaendo", 3, "Consulta - Endocrino", Marca::Siempre, "revi-endocrino",
     nullptr, cargada<consultaendo>},
    {false, 4, "Ginecológico", "consultagine", 4, "Consulta - Ginecologico", Marca::Nunca, nullptr, nullptr,
     cargada<consultagine>},
    {false, 5, "Músculoesquel.", "consultamuscu", 5, "Consulta - Musculoesqueletico", Marca::Siempre, nullptr,
     nullptr, cargada<consultamuscu>},
    {false, 6, "Neurológico", "consultaneuro", 6, "Consulta - Neurologico", Marca::Siempre,
     "revi-neurologico", nullptr, cargada<consultaneuro>},
    {false, 7, "ONG (ORL)", "consultaorl", 7, "Consulta - ORL", Marca::Siempre, "revi-ong", nullptr,
     cargada<consultaorl>},
    {false, 8, "Urinario / Genit.", "consultauri", 8, "Consulta - Urinario", Marca::Siempre,
     "revi-genitourinario-hombres", "revi-urinario-mujeres", cargada<consultauri>},
    {false, 9, "Salud Mental", "consultamental", 9, "Consulta - Salud Mental", Marca::Siempre,
     "revi-saludmental", nullptr, cargada<consultamental>},
    {false, 10, "Salud Sexual", "consultasexual", 10, "Consulta - Salud Sexual", Marca::Siempre,
     "revi-saludsexual-hombres", "revi-saludsexual-mujeres", cargada<consultasexual>},
    {true, 0, "Físico General", "consultaexagene", 100, "Consulta Exa - Fisico General", Marca::Siempre,
     "exa-fisicogeneral", nullptr, cargada<consultaexagene>},
    {true, 1, "Sistema Cardiovascular", "consultaexacardio", 101, "Consulta Exa - Cardio Vascular",
     Marca::Siempre, "exa-cardiovascular", nullptr, cargada<consultaexacardio>},
    {true, 2, "Sistema Respiratorio", "consultaexarespi", 102, "Consulta Exa - Respiratorio", Marca::Siempre,
     "exa-respiratorio", nullptr, cargada<consultaexarespi>},
    {true, 3, "Abdominal", "consultaexaabdo", 103, "Consulta Exa - Abdominal", Marca::Siempre,
     "exa-abdominal", nullptr, cargada<consultaexaabdo>},
    {true, 4, "Dermatológico", "consultaexaderma", 104, "Consulta Exa - Dermatologico", Marca::Siempre,
     "exa-dermatologico", nullptr, cargada<consultaexaderma>},
    {true, 5, "Neurológico", "consultaexaneuro", 105, "Consulta Exa - Neurologico", Marca::Siempre,
     "exa-neurologico", nullptr, cargada<consultaexaneuro>},
    {true, 6, "Mental", "consultaexamenal", 106, "Consulta Exa - Mental", Marca::Siempre, "exa-mental",
     nullptr, cargada<consultaexamenal>},
    {true, 7, "Oftalmológico", "consultaexaoftal", 107, "Consulta Exa - Oftalmologico", Marca::Siempre,
     "exa-oftalmologico", nullptr, cargada<consultaexaoftal>},
    {true, 8, "ONG (ORL)", "consultaexaorl", 108, "Consulta Exa - ORL", Marca::Siempre, "exa-ong", nullptr,
     cargada<consultaexaorl>},
    {true, 9, "Genitourinario", "consultaexauri", 109, "Consulta Exa - Genitourinario", Marca::Hombre,
     "exa-genitourinario-hombres", nullptr, cargada<consultaexauri>},
    {true, 11, "Ginecológico", "consultaexagine", 111, "Consulta Exa - Ginecologico", Marca::Mujer, nullptr,
     nullptr, cargada<consultaexagine>},
}};

const FilaFormulario& formularioDeTipo(int tipo) {
    for (const FilaFormulario& fila : kFormularios)
        if (fila.tipo == tipo) return fila;
    catalogs::errorSubindice();
}

const FilaFormulario& formularioLlamado(const QString& nombre) {
    for (const FilaFormulario& fila : kFormularios)
        if (nombre == QLatin1String(fila.nombre)) return fila;
    catalogs::errorSubindice();
}

FormularioRevision::FormularioRevision(const QString& nombre) : fila_(formularioLlamado(nombre)) {
    setWindowTitle((fila_.examen ? QStringLiteral("Examen del Paciente - ")
                                 : QStringLiteral("Revisión por Aparatos y Sistemas - ")) +
                   QString::fromUtf8(fila_.boton));
    auto* disposicion = new QVBoxLayout(this);
    framefecdoc = core::crear<QFrame>(QStringLiteral("framefecdoc"));
    auto* fechaDoctor = new QHBoxLayout(framefecdoc);
    fechaDoctor->setContentsMargins(0, 0, 0, 0);
    fechaDoctor->addWidget(new QLabel(QStringLiteral(" Fecha:")));
    fechaDoctor->addWidget(fecha = core::crear<QLabel>(QStringLiteral("fecha")));
    fechaDoctor->addWidget(new QLabel(QStringLiteral(" Médico:")));
    fechaDoctor->addWidget(lisdocto = core::crear<platform::controles::Combo>(QStringLiteral("lisdocto")), 1);
    disposicion->addWidget(framefecdoc);
    disposicion->addLayout(campos_ = new QFormLayout);
    if (fila_.plantilla) {
        disposicion->addWidget(new QLabel(QStringLiteral(" Detalles y Comentarios:")));
        disposicion->addWidget(comentarios = core::crear<QPlainTextEdit>(QStringLiteral("comentarios")), 1);
        comentarios->setTabChangesFocus(true);
        QWidget::setTabOrder(comentarios, lisdocto); // the comments come first
    }
    if (tieneEstadoNormal(fila_)) {
        auto* respuesta = new QHBoxLayout;
        respuesta->addWidget(
            new QLabel(fila_.examen ? QStringLiteral("Examen Normal: ") : QStringLiteral("Estado Normal: ")));
        respuesta->addWidget(examennormalsi = core::crear<QRadioButton>(QStringLiteral("examennormalsi"),
                                                                        QStringLiteral("Si")));
        respuesta->addWidget(examennormalno = core::crear<QRadioButton>(QStringLiteral("examennormalno"),
                                                                        QStringLiteral("No")));
        respuesta->addStretch();
        disposicion->addLayout(respuesta);
    }
    if (!comentarios) disposicion->addStretch();
    auto* comandos = new QHBoxLayout;
    if (fila_.plantilla) {
        comandos->addWidget(plantilla = core::crear<QPushButton>(QStringLiteral("plantilla"),
                                                                 QStringLiteral("Usar Plantilla")));
        plantilla->setToolTip(
            QStringLiteral("Colocar como base la plantilla predefinida en la ventana \"Mantenimiento\""));
        core::manejar(plantilla, &QPushButton::clicked, this, [this] { plantilla_Click(); });
    }
    comandos->addStretch();
    comandos->addWidget(guardar =
                            core::crear<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Guardar")));
    comandos->addWidget(cerrar =
                            core::crear<QPushButton>(QStringLiteral("cerrar"), QStringLiteral("Cerrar")));
    disposicion->addLayout(comandos);
    guardar->setToolTip(QStringLiteral("Guardar"));
    cerrar->setToolTip(QStringLiteral("Cerrar"));
    guardar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cerrar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cerrar, &QPushButton::clicked, this, [this] { descargar(); });
}

namespace {

// The records of the open patient and consultation in a form's table, oldest first.
QString sentenciaRegistro(const FilaFormulario& fila) {
    return QStringLiteral("SELECT * FROM [%1] WHERE nropaci = %2 and idconsulta = %3 ORDER BY id")
        .arg(QString::fromUtf8(fila.tabla))
        .arg(pacienteabierto())
        .arg(core::consultaactual);
}

} // namespace

namespace {

// Every mode but the stand-alone list's is the consultation's.
bool deConsulta() {
    return core::origenconsultaespecial != 2;
}

// The stand-alone record selected in the list, in column 0 of its current row.
std::int32_t registroDeLista() {
    const auto& grilla = *core::ventana<listaexamenes>().lista;
    return grilla.texto(grilla.fila(), 0).trimmed().toInt();
}

QString sentenciaPorId(const FilaFormulario& fila, std::int32_t id) {
    return QStringLiteral("SELECT * FROM [%1] WHERE id = %2").arg(QString::fromUtf8(fila.tabla)).arg(id);
}

// A stored date and time as the date label shows it: the day alone at exactly midnight.
QString textoFecha(const platform::db::Valor& valor) {
    if (valor.esNulo()) return {};
    const QDateTime momento = valor.aFecha();
    return momento.toString(momento.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy")
                                                          : QStringLiteral("dd/MM/yyyy HH:mm"));
}

// The date label read back to the minute; invalid when it holds none.
QDateTime fechaDeTexto(const QString& texto) {
    const QStringList partes = texto.trimmed().split(u' ', Qt::SkipEmptyParts);
    const QDate dia = core::textoafecha(partes.value(0));
    const QTime hora =
        partes.size() > 1 ? QTime::fromString(partes.at(1), QStringLiteral("H:mm")) : QTime(0, 0);
    return dia.isValid() && hora.isValid() ? QDateTime(dia, hora) : QDateTime();
}

int datoElegido(const platform::controles::Combo& combo) {
    return combo.indice() < 0 ? 0 : combo.datoItem(combo.indice());
}

// A professional of no branch is kept only when the user says so.
bool confirmarSucursal(int doctor) {
    return doctor <= 0 || core::perteneceasucursal(doctor) ||
           platform::dialogos::mensaje(
               QStringLiteral("El usuario o profesional seleccionado no corresponde a ninguna sucursal. "
                              "¿Desea continuar con el proceso?"),
               platform::dialogos::Botones::SiNo, platform::dialogos::Icono::Exclamacion,
               QStringLiteral("Atención..."), 2) == platform::dialogos::Respuesta::Si;
}

} // namespace

void FormularioRevision::cargar() {
    Registros rs(core::conexion,
                 deConsulta() ? sentenciaRegistro(fila_) : sentenciaPorId(fila_, registroDeLista()));
    if (rs.fin()) return;
    rs.moverUltimo();
    if (examennormalsi) {
        const platform::db::Valor respuesta = rs.valor("examennormal");
        const long long valor = respuesta.esNulo() ? 0 : respuesta.aEntero();
        if (valor == 1) examennormalsi->setChecked(true);
        if (valor == 2) examennormalno->setChecked(true);
    }
    if (comentarios) {
        const platform::db::Valor texto = rs.valor("comentarios");
        if (!texto.esNulo() && !texto.aTexto().trimmed().isEmpty())
            platform::controles::mostrarMultilinea(*comentarios, texto.aTexto().trimmed());
    }
    if (!deConsulta()) {
        fecha->setText(textoFecha(rs.valor("fecha")));
        const platform::db::Valor doctor = rs.valor("iddoctor");
        listardoctores(doctor.esNulo() ? 0 : static_cast<std::int32_t>(doctor.aEntero()));
    }
    cargarCampos(rs);
}

void FormularioRevision::listardoctores(std::int32_t doctor) {
    lisdocto->limpiar();
    lisdocto->asignarDatoItem(lisdocto->agregar(QStringLiteral("<Médico sin Identificar>")), 0);
    for (Registros rs(core::conexion, sentenciaProfesionalesVisibles(core::usuarioactivo())); !rs.fin();
         rs.moverSiguiente())
        lisdocto->asignarDatoItem(lisdocto->agregar(rs.valor("NomDoc").aTexto().trimmed()),
                                  static_cast<int>(rs.valor("id").aEntero()));
    core::elegirDato(*lisdocto, doctor, 0, 0);
}

// The record the save writes: the consultation's, else the stand-alone one, new or selected; closed
// after the message when that one is gone.
Registros FormularioRevision::registroAGuardar() {
    if (deConsulta()) {
        Registros rs(core::conexion, sentenciaRegistro(fila_));
        if (rs.fin()) {
            rs.agregarNuevo();
            rs.asignar(QStringLiteral("nropaci"), pacienteabierto());
            rs.asignar(QStringLiteral("idconsulta"), core::consultaactual);
        } else {
            rs.moverUltimo();
        }
        return rs;
    }
    const bool nuevo = agregado_ == 0 && Tag.trimmed().toInt() == 1;
    Registros rs(core::conexion, sentenciaPorId(fila_, nuevo            ? 0
                                                       : agregado_ != 0 ? agregado_
                                                                        : registroDeLista()));
    if (nuevo) {
        rs.agregarNuevo();
    } else if (rs.fin()) {
        platform::dialogos::mensaje(
            QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario."),
            platform::dialogos::Botones::Aceptar, platform::dialogos::Icono::Critico,
            QStringLiteral("Atención..."));
        rs.cerrar();
        return rs;
    } else {
        rs.moverUltimo();
    }
    rs.asignar(QStringLiteral("nropaci"), pacienteabierto());
    rs.asignar(QStringLiteral("idconsulta"), 0);
    if (const QDateTime momento = fechaDeTexto(fecha->text()); momento.isValid())
        rs.asignar(QStringLiteral("fecha"), momento);
    rs.asignar(QStringLiteral("iddoctor"), datoElegido(*lisdocto));
    return rs;
}

void FormularioRevision::guardar_Click() {
    if (!core::verificarbase() || !core::ventana<patients::pacientes>().verificarpaciente()) return;
    const bool consulta = deConsulta();
    if (!consulta && !confirmarSucursal(datoElegido(*lisdocto))) return;
    Registros rs = registroAGuardar();
    if (!rs.abierto()) return;
    if (examennormalsi && examennormalsi->isChecked()) rs.asignar(QStringLiteral("examennormal"), 1);
    if (examennormalno && examennormalno->isChecked()) rs.asignar(QStringLiteral("examennormal"), 2);
    if (comentarios)
        rs.asignar(QStringLiteral("comentarios"),
                   platform::controles::textoMultilinea(*comentarios).trimmed());
    guardarCampos(rs);
    rs.actualizar();
    // Saved again after a failed refresh, a new stand-alone record is updated, not added twice.
    if (!consulta && agregado_ == 0) agregado_ = static_cast<std::int32_t>(rs.valor("id").aEntero());
    if (!consulta) {
        auto& lista = core::ventana<listaexamenes>();
        lista.cargaexamenes(static_cast<std::int16_t>(lista.Tag.trimmed().toInt()));
    } else if (tieneEstadoNormal(fila_)) {
        core::ventana<consultapaci>().marcarresultadosanormales();
    }
    descargar();
}

void FormularioRevision::plantilla_Click() {
    const bool mujer = core::ventana<patients::pacientes>().sexo->indice() == 0;
    const char* columna = mujer && fila_.plantillaMujer ? fila_.plantillaMujer : fila_.plantilla;
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Plantillas Consulta]"));
    if (rs.cantidad() > 0 && rs.tieneCampo(QString::fromUtf8(columna))) {
        rs.moverUltimo();
        const platform::db::Valor texto = rs.valor(columna);
        if (!texto.esNulo() && !texto.aTexto().isEmpty())
            platform::controles::mostrarMultilinea(*comentarios, texto.aTexto());
    }
    comentarios->setFocus();
}

} // namespace consultations
