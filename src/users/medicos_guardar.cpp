#include "users/medicos.h"

#include "core/archivos_estacion.h"
#include "core/arranque.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/verificacion.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"
#include "users/claves.h"
#include "users/medicos_permisos.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace users {

namespace {

using platform::db::Registros;
using platform::db::Valor;
namespace dialogos = platform::dialogos;

const QString kAviso = QStringLiteral("Aviso...");

void avisar(const QString& texto, const QString& titulo) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, titulo);
}

Valor bandera(bool marcada) {
    return marcada ? Valor(static_cast<int>(core::valorverdadero)) : Valor(0);
}

Valor bandera(const QCheckBox& casilla) {
    return bandera(casilla.isChecked());
}

Valor valorCasilla(const QCheckBox& casilla) {
    return casilla.isChecked() ? 1 : 0;
}

// The number at the start of the text, in the plain notation; 0 when it holds none.
double numeroInicial(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)))"));
    const QRegularExpressionMatch encontrado = numero.match(texto);
    return encontrado.hasMatch() ? encontrado.captured(1).toDouble() : 0.0;
}

float numeroSimple(const QString& texto) {
    return QLocale().toFloat(texto.trimmed());
}

} // namespace

void medicos::ignorarFallos(const std::function<void()>& paso) noexcept {
    try {
        paso();
    } catch (...) {
    }
}

void medicos::guardar_Click() {
    if (!core::verificarbase()) return;
    const bool agregando = users::medicos::modousuario == 1;
    const std::int32_t idEditado = agregando ? 0 : idSeleccionado();
    if (!revisarFormulario(idEditado)) return;

    // The row and its exception pairs are written together, so a failure leaves neither half-saved.
    std::int32_t id = 0;
    core::conexion.iniciarTransaccion();
    try {
        Registros rs;
        if (agregando) {
            rs.abrir(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = 0"));
            rs.agregarNuevo();
        } else {
            rs.abrir(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ?"),
                     {idEditado});
        }
        if (!agregando && rs.cantidad() == 0) {
            core::conexion.deshacerTransaccion();
            avisar(QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario."),
                   QStringLiteral("Atención..."));
            return;
        }
        escribirFila(rs);
        rs.actualizar();
        id = static_cast<std::int32_t>(rs["id"].aEntero());
        escribirExcepciones(id);
        core::conexion.confirmarTransaccion();
    } catch (...) {
        if (core::conexion.enTransaccion()) core::conexion.deshacerTransaccion();
        throw;
    }
    iniciarSincronizadorSiHaceFalta();

    if (!agregando && tipos->isChecked())
        ignorarFallos([this, idEditado] { QFile::remove(rutaFirma(idEditado)); });
    const QString nombreRegistrado = agregando ? nombre->text().trimmed() : lista->texto(lista->fila(), 1);
    core::registrarhistorial(QStringLiteral("Configuración del Sistema - Usuarios"),
                             QStringLiteral("Se presionó el botón Guardar en la Ficha del Usuario ") +
                                 nombreRegistrado + u'.');
    mostrarPanelLista();
    ignorarFallos([this] {
        listar();
        lista->setFocus();
    });
    ignorarFallos([] {
        if (auto* principal = core::cargada<shell::sistema>()) principal->activarbotonesmenu();
    });
}

bool medicos::revisarFormulario(std::int32_t id) {
    if (nombre->text().trimmed().isEmpty()) {
        mostrarPrimeraPestana();
        avisar(QStringLiteral("Debe ingresar el nombre del Usuario."), kAviso);
        nombre->setFocus();
        return false;
    }
    const QString claveEscrita = claveusuario->text().trimmed();
    if (usuarioadminsi->isChecked()) {
        bool sinClave = claveEscrita.isEmpty();
        if (!clavecambiada) {
            const Registros rs(core::conexion,
                               QStringLiteral("SELECT claveusuario FROM [Lista Doctores] WHERE id = ?"),
                               {id});
            sinClave =
                rs.cantidad() == 0 || rs["claveusuario"].esNulo() || rs["claveusuario"].aTexto().isEmpty();
        }
        if (sinClave) {
            mostrarPrimeraPestana();
            avisar(QStringLiteral(
                       "Si el usuario será Administrador del sistema, entonces debe asignarle una Clave de "
                       "Usuario."),
                   kAviso);
            claveusuario->setFocus();
            return false;
        }
    }
    if (users::medicos::modousuario == 2 && (tipos->isChecked() || tipoa->isChecked())) {
        const Registros otros(core::conexion,
                              QStringLiteral("SELECT id FROM [Lista Doctores] WHERE tipo = 0 and id <> ?"),
                              {id});
        if (otros.cantidad() == 0) {
            avisar(QStringLiteral(
                       "No puede cambiarle el atributo de 'Médico' al usuario ya que en el sistema debe "
                       "haber al menos un Médico cargado."),
                   kAviso);
            return false;
        }
    }
    // A password the login boxes cannot take would lock the user out.
    if (clavecambiada && !claveEscrita.isEmpty() && !clavevalida(claveEscrita)) {
        mostrarPrimeraPestana();
        avisar(
            QStringLiteral("La Clave de Usuario debe tener como máximo %1 caracteres, sin espacios, eñes ni "
                           "acentos: sólo letras, números y los signos : ; < = > ? @ [ \\ ] ^ _ `")
                .arg(kLargoMaximoClave),
            kAviso);
        claveusuario->setFocus();
        return false;
    }
    return revisarHonorario(*fijohonor, QStringLiteral("Descuento Fijo ($)")) &&
           revisarHonorario(*porcenhonor, QStringLiteral("Porcentaje (%)"));
}

bool medicos::revisarHonorario(QLineEdit& caja, const QString& rotulo) {
    const QString texto = caja.text().trimmed();
    if (texto.isEmpty()) {
        caja.setText(QStringLiteral("0"));
        return true;
    }
    bool esNumero = false;
    const float valor = QLocale().toFloat(texto, &esNumero);
    if (esNumero && valor >= 0) return true;
    mostrarPrimeraPestana();
    avisar(QStringLiteral("El valor ingresado en ' %1 ' ").arg(rotulo) +
               (esNumero ? QStringLiteral("debe ser mayor o igual a cero.")
                         : QStringLiteral("no es un número válido.")),
           QStringLiteral("ERROR..."));
    caja.setFocus();
    return false;
}

void medicos::escribirFila(Registros& rs) {
    if (tipom->isChecked() || tipos->isChecked() || tipoa->isChecked())
        rs.asignar(QStringLiteral("tipo"), tipom->isChecked() ? 0 : tipos->isChecked() ? 1 : 2);
    escribirClave(rs);
    if (usuarioadminsi->isChecked() || usuarioadminno->isChecked())
        rs.asignar(QStringLiteral("administrador"), bandera(usuarioadminsi->isChecked()));
    rs.asignar(QStringLiteral("consultorio"), consultorio->text().trimmed());
    rs.asignar(QStringLiteral("NomDoc"), nombre->text().trimmed());
    rs.asignar(QStringLiteral("Descripcion"), descri->toPlainText());
    rs.asignar(QStringLiteral("Especialidad"), especialidad->text().trimmed());
    rs.asignar(QStringLiteral("Matricula"), matricula->text().trimmed());
    rs.asignar(QStringLiteral("Domi"), domi->text().trimmed());
    rs.asignar(QStringLiteral("Locali"), locali->text().trimmed());
    rs.asignar(QStringLiteral("Tel"), tel->text().trimmed());
    rs.asignar(QStringLiteral("Prioridad"), numeroInicial(orden->text()));
    rs.asignar(QStringLiteral("tipoespecialidadactiva"), tipoespecialidadactiva->indice());
    rs.asignar(QStringLiteral("ventanainicio"), ventanainiciop->isChecked() ? 0 : 1);
    rs.asignar(QStringLiteral("cie10"), bandera(*usarcie10));
    for (QCheckBox* casilla : {bloquearmisconsultas, verotrasconsultas, verfichareducida, ocultartelemail,
                               solopredefinido, verestadisticareducida})
        rs.asignar(casilla->objectName(), bandera(*casilla));
    const bool conMedico = tipos->isChecked() && lisdocto->indice() >= 0;
    rs.asignar(QStringLiteral("medisecre"), conMedico ? lisdocto->datoItem(lisdocto->indice()) : 0);
    for (int n = 1; n <= 10; ++n)
        rs.asignar(sucursal[n]->objectName(), valorCasilla(*sucursal[n]));
    rs.asignar(QStringLiteral("idespecialidad"), idespecialidad->indice());
    rs.asignar(QStringLiteral("medicoconvenio"), valorCasilla(*medicoconvenio));
    rs.asignar(QStringLiteral("detalleonline"), detalleonline->text().trimmed());
    rs.asignar(QStringLiteral("fijohonor"), static_cast<double>(numeroSimple(fijohonor->text())));
    rs.asignar(QStringLiteral("porcenhonor"), static_cast<double>(numeroSimple(porcenhonor->text())));
    escribirPermisos(rs);
    rs.asignar(QStringLiteral("moduloweb"), bandera(*modulowebcheck));
    rs.asignar(QStringLiteral("turnosweb"), bandera(*turnosweb));
    rs.asignar(QStringLiteral("dnimedico"), dnimedico->text().trimmed());
    rs.asignar(QStringLiteral("verturnoslibresonline"), verturnoslibresonline->indice());
}

// A dependent right is stored false whatever its box shows while its parent is not ticked.
void medicos::escribirPermisos(Registros& rs) {
    for (const permisos::Permiso& p : permisos::todos()) {
        const bool padreMarcado = !p.padre || permiso(QString::fromUtf8(p.padre)).isChecked();
        rs.asignar(QString::fromUtf8(p.nombre),
                   bandera(padreMarcado && permiso(QString::fromUtf8(p.nombre)).isChecked()));
    }
    const bool agendas = permiso(QStringLiteral("accesoagendas")).isChecked();
    rs.asignar(QStringLiteral("aplicaraturnos"), agendas && !aplicaraturnos0->isChecked() ? 1 : 0);
    int alcanceCaja = 0;
    if (permiso(QStringLiteral("accesocaja")).isChecked())
        alcanceCaja = aplicaracaja1->isChecked() ? 1 : aplicaracaja2->isChecked() ? 2 : 0;
    rs.asignar(QStringLiteral("aplicaracaja"), alcanceCaja);
}

// Only the salted hash is ever stored; a legacy plain-text password is converted when the user is
// saved without a new one.
void medicos::escribirClave(Registros& rs) {
    if (clavecambiada) {
        rs.asignar(QStringLiteral("claveusuario"), cifrarclave(claveusuario->text().trimmed()));
        return;
    }
    const Valor guardada = rs["claveusuario"];
    if (!guardada.esNulo() && esclaveantigua(guardada.aTexto()))
        rs.asignar(QStringLiteral("claveusuario"), cifrarclave(guardada.aTexto().trimmed()));
}

void medicos::escribirExcepciones(std::int32_t id) {
    for (int i = 0; i < listadoctoresexcepto->cantidad(); ++i) {
        const int excepto = listadoctoresexcepto->datoItem(i);
        if (!listadoctoresexcepto->seleccionado(i)) {
            core::conexion.ejecutar(
                QStringLiteral("DELETE FROM [ExceptoConsultas] WHERE iddoctor = ? and iddoctorexcepto = ?"),
                {id, excepto});
            continue;
        }
        const Registros existente(
            core::conexion,
            QStringLiteral("SELECT id FROM [ExceptoConsultas] WHERE iddoctor = ? and iddoctorexcepto = ?"),
            {id, excepto});
        if (existente.cantidad() == 0)
            core::conexion.ejecutar(
                QStringLiteral("INSERT INTO [ExceptoConsultas] (iddoctor, iddoctorexcepto) VALUES (?, ?)"),
                {id, excepto});
    }
}

// The synchroniser is started by the first professional whose web features are switched on; once
// one is listed as "Activado" it is already running.
void medicos::iniciarSincronizadorSiHaceFalta() {
    if (core::modocliente()) return;
    if (!modulowebcheck->isChecked() && !turnosweb->isChecked()) return;
    if (algunoActivadoEnLista()) return;
    core::lanzarsincronizador();
}

bool medicos::algunoActivadoEnLista() const {
    for (int columna : {7, 8}) {
        for (int fila = 1; fila < lista->filas(); ++fila) {
            if (lista->texto(fila, columna) == QStringLiteral("Activado")) return true;
        }
    }
    return false;
}

} // namespace users
