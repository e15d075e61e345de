#include "core/ubicacion.h"
#include "users/medicos.h"

#include "agenda/agendahorarios.h"
#include "config/configuracion.h"
#include "core/ajustes.h"
#include "core/arranque.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/controles/comun.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "users/medicos_permisos.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace users {

namespace {

using platform::controles::Combo;
using platform::db::Registros;
namespace dialogos = platform::dialogos;

const QString kDebeGuardar =
    QStringLiteral("Para usar esta opción primero debe guardar al usuario por primera vez.");

void informar(const QString& texto, const QString& titulo) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Informacion, titulo);
}

void limpiarOpcion(QRadioButton& opcion) {
    // An exclusive option cannot be cleared on its own.
    opcion.setAutoExclusive(false);
    opcion.setChecked(false);
    opcion.setAutoExclusive(true);
}

void pintar(QWidget& control, QPalette::ColorRole rol, const QColor& color) {
    QPalette paleta = control.palette();
    paleta.setColor(rol, color);
    control.setPalette(paleta);
}

} // namespace

void medicos::tab_Click() {
    framedatos->setVisible(tab0->isChecked());
    frameconfi->setVisible(tab1->isChecked());
    framepermisos->setVisible(tab2->isChecked());
}

void medicos::tipo_Click() {
    const bool conAgenda = !tipos->isChecked();
    framehorario->setVisible(conAgenda);
    framemediacti->setVisible(!conAgenda);
    for (QWidget* control :
         std::initializer_list<QWidget*>{idespecialidad, medicoconvenio, insertarimagen, borrarimagen})
        control->setEnabled(conAgenda);
    if (!conAgenda) {
        idespecialidad->asignarIndice(0);
        medicoconvenio->setChecked(false);
        limpiarFirma();
        return;
    }
    if (users::medicos::modousuario == 1) {
        limpiarFirma();
    } else {
        cargarFirma();
    }
}

void medicos::permiso_Click(const QString& nombre) {
    aplicarRegla(nombre);
}

void medicos::aplicarRegla(const QString& padre) {
    const auto& reglas = permisos::reglas();
    const auto regla = std::find_if(reglas.begin(), reglas.end(), [&padre](const permisos::Regla& r) {
        return padre == QString::fromUtf8(r.padre);
    });
    if (regla == reglas.end()) return;
    const bool marcado = permiso(padre).isChecked();
    for (const char* nombreHijo : regla->hijos) {
        QCheckBox& hijo = permiso(QString::fromUtf8(nombreHijo));
        switch (regla->modo) {
        case permisos::Modo::Sigue:
            hijo.setEnabled(marcado);
            hijo.setChecked(marcado && nombreHijo != regla->hijoSinMarcar);
            break;
        case permisos::Modo::Habilita:
            hijo.setEnabled(marcado);
            if (!marcado) hijo.setChecked(false);
            break;
        case permisos::Modo::Excluye:
            hijo.setEnabled(!marcado);
            hijo.setChecked(!marcado);
            break;
        }
    }
    for (std::size_t i = 0; i < regla->opciones.size(); ++i) {
        QRadioButton& opcion = *opciones_.at(QString::fromUtf8(regla->opciones[i]));
        opcion.setEnabled(marcado);
        if (marcado && i == 0) {
            opcion.setChecked(true);
        } else {
            limpiarOpcion(opcion);
        }
    }
}

void medicos::bloquearmisconsultas_Click() {
    const bool marcado = bloquearmisconsultas->isChecked();
    listadoctoresexcepto->setEnabled(marcado);
    pintar(*listadoctoresexcepto, QPalette::Base, marcado ? QColor(255, 255, 255) : QColor(192, 192, 192));
    pintar(*labelexcepto, QPalette::WindowText, marcado ? QColor(0, 0, 0) : QColor(128, 128, 128));
}

QChar medicos::filtrarteclahonor(QChar tecla, const QString& actual) {
    const QString separador = QLocale().decimalPoint();
    if (tecla.isDigit() && tecla.unicode() < 128) return tecla;
    if (tecla == u'.' || tecla == u',' || QString(tecla) == separador)
        return actual.contains(separador) ? QChar() : separador.front();
    return {};
}

void medicos::cargarFirma() {
    const QPixmap firma(rutaFirma(idSeleccionado()));
    if (firma.isNull()) {
        limpiarFirma();
    } else {
        imagenenca->setPixmap(firma);
    }
}

void medicos::limpiarFirma() {
    imagenenca->clear();
}

void medicos::insertarimagen_Click() {
    if (!core::verificarbase()) return;
    if (users::medicos::modousuario == 1) {
        informar(kDebeGuardar, QStringLiteral("Información"));
        return;
    }
    const QString elegido = dialogos::abrirArchivo(
        {}, QDir::homePath(),
        QStringLiteral("Todas las imágenes. (*.jpg *.bmp);;Imagen *.jpg (*.jpg);;Imagen *.bmp (*.bmp)"));
    if (elegido.isEmpty()) return;
    QDir().mkpath(core::carpetadatos + QStringLiteral("/Imagenes"));
    const QString destino = rutaFirma(idSeleccionado());
    QFile::remove(destino);
    QFile::copy(elegido, destino);
    cargarFirma();
}

void medicos::borrarimagen_Click() {
    if (!core::verificarbase()) return;
    if (users::medicos::modousuario == 1) {
        informar(kDebeGuardar, QStringLiteral("Información"));
        return;
    }
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea Eliminar la imagen usada como Firma Digital?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Atención..."),
                          2) != dialogos::Respuesta::Si)
        return;
    QFile firma(rutaFirma(idSeleccionado()));
    if (!firma.remove()) {
        constexpr long kArchivoNoEncontrado = 53;
        core::mostrarError(platform::Error(
            firma.exists() ? static_cast<long>(firma.error()) : kArchivoNoEncontrado,
            firma.exists() ? firma.errorString() : QStringLiteral("No se encontró el archivo")));
        return;
    }
    limpiarFirma();
}

void medicos::feriadosadmin_Click() {
    if (!core::verificarbase()) return;
    if (users::medicos::modousuario == 1) {
        dialogos::mensaje(
            QStringLiteral("Primero debe guardar por primera vez al usuario que está dando de alta y luego "
                           "proceder a configurar los horarios y días de atención."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
        return;
    }
    setEnabled(false);
    auto& plantillas = core::ventana<agenda::agendahorarios>();
    core::centrarventana(plantillas);
    plantillas.lishorarios();
    plantillas.lisferiados();
    core::mostrarDeshabilitando(*this, plantillas);
}

void medicos::ayudaadmin_Click() {
    informar(QStringLiteral(
                 "USUARIO CON PERMISOS DE ADMINISTRADOR: El usuario que tenga permisos de Administrador "
                 "estará habilitado para acceder con su Clave de Usuario a la ventana 'Configuración' del "
                 "sistema. Si a ningún usuario se le asigna permisos de Administrador, entonces el acceso a "
                 "la ventana 'Configuración' estará habilitado para todos los usuarios del sistema."),
             QStringLiteral("Ayuda"));
}

void medicos::ayuda_Click() {
    informar(
        QStringLiteral(
            "PRIORIDAD: Es el nivel de prioridad de cada ítem dentro del listado, por defecto todos los "
            "ítems tienen nivel cero y se ordenan alfabeticamente. Por ejemplo: Puede asignar a un grupo "
            "de ítems un nivel 1 para que se muestren al principio de la lista. El ordenamiento se hace "
            "por nivel de prioridad y luego alfabeticamente. Mientras mayor es el nivel de prioridad, "
            "más prioridad tienen los ítems dentro del listado."),
        QStringLiteral("Ayuda"));
}

void medicos::infodoc_Click() {
    informar(
        QStringLiteral(
            "MÉDICO ACTIVO: En las impresiones irán los datos y configuración del Médico Activo, excepto "
            "si selecciona la opción <Médico sin Identificar>.\r\n\r\n<MÉDICO SIN IDENTIFICAR>: Si desea "
            "que las consultas registradas y los movimientos en caja NO se identifiquen con ningún "
            "médico en particular, entonces puede seleccionar como Médico Activo la opción <Médico sin "
            "Identificar>."),
        QStringLiteral("Información"));
}

void medicos::infosolodia_Click() {
    informar(QStringLiteral(
                 "CONSEJO: Si elige la opción 'Del día actual en adelante', entonces tenga en cuenta "
                 "restringir a los usuarios (desde Windows) la modificación de la fecha de la computadora ya "
                 "que el sistema tiene en cuenta esta fecha para determinar el día actual."),
             QStringLiteral("Información"));
}

void medicos::ayudaweb_Click() {
    const QString usuario = lista->fila() >= 1 ? lista->texto(lista->fila(), 1) : QString();
    informar(
        QStringLiteral(
            "El profesional que tenga la Velmora activada, podrá consultar desde su dispositivo móvil la "
            "agenda de turnos de los próximos 30 días.\r\n\r\nPor ejemplo, en este caso el usuario ") +
            usuario +
            QStringLiteral(
                " debe ir al navegador web de su dispositivo móvil y descargar desde la dirección ") +
            Text1->text() +
            QStringLiteral(
                " la Aplicación Web que mostrará los turnos. Luego, con el código de usuario web ") +
            claveusuarioweb->text() +
            QStringLiteral(
                " podrá acceder a la agenda de turnos web que le mostrará los turnos de los próximos 30 "
                "días, tal cual como lo ve en la PC del consultorio."),
        QStringLiteral("Información"));
}

void medicos::cancelar_Click() {
    mostrarPanelLista();
    lista->setFocus();
}

void medicos::Form_Unload() {
    if (auto* configuracion = core::cargada<config::configuracion>()) {
        configuracion->setEnabled(true);
        core::ejecutarManejador([configuracion] { refrescarUsuariosConfiguracion(*configuracion); });
    }
    core::ejecutarManejador([] {
        if (core::enlacesArranque().escribirusuarioactivo)
            core::enlacesArranque().escribirusuarioactivo(QStringLiteral("Usuario Activo: ") +
                                                          core::nombreusuarioactivo());
    });
}

void medicos::refrescarUsuariosConfiguracion(config::configuracion& configuracion) {
    Combo& usuarios = *configuracion.lisdocto;
    usuarios.limpiar();
    usuarios.agregar(QStringLiteral("<Usuario sin Identificar>"));
    usuarios.asignarDatoItem(0, 0);
    const std::int32_t activo = core::usuarioactivo();
    int elegido = 0;
    for (Registros rs(core::conexion,
                      QStringLiteral("SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo <> 2 ORDER BY "
                                     "prioridad DESC,NomDoc"));
         !rs.fin(); rs.moverSiguiente()) {
        const int indice =
            usuarios.agregar(rs["NomDoc"].esNulo() ? QString() : rs["NomDoc"].aTexto().trimmed());
        const int id = static_cast<int>(rs["id"].aEntero());
        usuarios.asignarDatoItem(indice, id);
        if (id == activo && elegido == 0) elegido = indice;
    }
    usuarios.asignarIndice(elegido);
}

} // namespace users
