#include "shell/anuncios.h"

#include "platform/sonido.h"

#include "core/ajustes.h"
#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/servicios_ventana.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/controles/comun.h"
#include "platform/controles/lista.h"
#include "platform/controles/texto_enriquecido.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"
#include "shell/sistema_apertura.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>

namespace shell {

namespace {

namespace dialogos = platform::dialogos;
using platform::controles::aPixeles;
using platform::db::Conexion;
using platform::db::Registros;

constexpr int kTodos = -1;
const QString kSeparador = QStringLiteral("\r\n\r\n");
const QString kAtencion = QStringLiteral("Atención...");

void avisar(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, kAtencion);
}

std::function<void(const QString&)>& reproductor() {
    static std::function<void(const QString&)> actual = platform::sonido::reproducir;
    return actual;
}

// The conversation grows in the database itself, so that concurrent appends do not overwrite
// each other; an empty conversation takes the message without separator.
QString sentenciaAgregar(bool servidor, bool todosmenos) {
    const QString valor =
        servidor ? QStringLiteral("CASE WHEN anuncio IS NULL OR anuncio = '' THEN ? ELSE anuncio + ? END")
                 : QStringLiteral("iif(anuncio IS NULL OR anuncio = '', ?, anuncio & ?)");
    return QStringLiteral("UPDATE [Lista Doctores] SET anuncio = %1 WHERE id %2 ?")
        .arg(valor, todosmenos ? QStringLiteral("<>") : QStringLiteral("="));
}

// Clears only the text that was shown: a message that arrived meanwhile is kept.
long long borrarconversacion(std::int32_t usuario, const QString& vista) {
    if (vista.isEmpty())
        return core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET anuncio = '' WHERE id = ? "
                                                      "AND (anuncio IS NULL OR anuncio = '')"),
                                       {usuario});
    return core::conexion.ejecutar(
        QStringLiteral("UPDATE [Lista Doctores] SET anuncio = '' WHERE id = ? AND anuncio = ?"),
        {usuario, vista});
}

QString armarmensaje(const QString& destinatario, const QString& texto) {
    return QStringLiteral("Enviado por ''") + core::nombreusuarioactivo() + QStringLiteral("'' a ''") +
           destinatario + QStringLiteral("'' (") +
           QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
           QStringLiteral(")\r\n") + texto;
}

QLabel* etiqueta(const QString& texto, QWidget* padre) {
    auto* rotulo = new QLabel(texto, padre);
    QFont fuente = rotulo->font();
    fuente.setBold(true);
    rotulo->setFont(fuente);
    return rotulo;
}

} // namespace

QString leerconversacion() {
    Registros rs(core::conexion, QStringLiteral("SELECT anuncio FROM [Lista Doctores] WHERE id = ?"),
                 {core::usuarioactivo()});
    if (rs.cantidad() == 0) return {};
    rs.moverUltimo();
    return rs.valor("anuncio").aTexto();
}

long long agregaranuncio(Conexion& conexion, const QString& mensaje, std::int32_t id, bool todosmenos) {
    return conexion.ejecutar(sentenciaAgregar(core::dialectosql == 1, todosmenos),
                             {mensaje, kSeparador + mensaje, id});
}

void sonarchat() {
    const QString archivo = QDir(core::rutaprograma()).filePath(QStringLiteral("chat.wav"));
    if (QFile::exists(archivo) && reproductor()) reproductor()(archivo);
}

void fijarreproductor(std::function<void(const QString&)> nuevo) {
    reproductor() = nuevo ? std::move(nuevo) : platform::sonido::reproducir;
}

anuncios::anuncios()
    : anuncio(new platform::controles::TextoEnriquecido(this)), mensaje(new QLineEdit(this)),
      lisdocto(new platform::controles::Lista(this)), enviar(new QPushButton(QStringLiteral("Enviar"), this)),
      limpiar(new QPushButton(QStringLiteral("Borrar Conversación"), this)) {
    setWindowTitle(QStringLiteral("Chat"));
    anuncio->setObjectName(QStringLiteral("anuncio"));
    anuncio->setReadOnly(true);
    mensaje->setObjectName(QStringLiteral("mensaje"));
    lisdocto->setObjectName(QStringLiteral("lisdocto"));
    enviar->setObjectName(QStringLiteral("enviar"));
    limpiar->setObjectName(QStringLiteral("limpiar"));

    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(etiqueta(QStringLiteral(" Conversación:"), this), 0, 0);
    disposicion->addWidget(anuncio, 1, 0, 3, 1);
    disposicion->addWidget(etiqueta(QStringLiteral(" Mensaje:"), this), 4, 0);
    disposicion->addWidget(mensaje, 5, 0);
    disposicion->addWidget(etiqueta(QStringLiteral(" Mensaje con Destino a:"), this), 0, 1);
    disposicion->addWidget(lisdocto, 1, 1);
    disposicion->addWidget(enviar, 2, 1);
    disposicion->addWidget(limpiar, 3, 1);
    disposicion->setColumnStretch(0, 3);
    disposicion->setColumnStretch(1, 2);
    resize(aPixeles(8400), aPixeles(5400));

    connect(enviar, &QPushButton::clicked, this, core::protegido([this] { enviar_Click(); }));
    connect(limpiar, &QPushButton::clicked, this, core::protegido([this] { limpiar_Click(); }));
    for (QWidget* hijo : findChildren<QWidget*>())
        hijo->installEventFilter(this);
    installEventFilter(this);
}

void anuncios::listardoctores() {
    lisdocto->limpiar();
    lisdocto->asignarDatoItem(lisdocto->agregar(QStringLiteral("<Todos los Usuarios>")), kTodos);
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo <> 2 AND (sucursal1 = 1 OR "
                       "sucursal2 = 1 OR sucursal3 = 1 OR sucursal4 = 1 OR sucursal5 = 1 OR sucursal6 = 1 "
                       "OR sucursal7 = 1 OR sucursal8 = 1 OR sucursal9 = 1 OR sucursal10 = 1) ORDER BY "
                       "prioridad DESC,NomDoc"));
    for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente()) {
        const int indice = lisdocto->agregar(core::recortarespacios(rs.valor("NomDoc").aTexto()));
        lisdocto->asignarDatoItem(indice, static_cast<int>(rs.valor("id").aEntero()));
    }
    lisdocto->asignarIndice(-1);
}

void anuncios::enviar_Click() {
    if (!core::verificarbase()) return;
    if (mensaje->text().isEmpty()) {
        mensaje->setFocus();
        return;
    }
    const int elegido = lisdocto->indice();
    if (elegido < 0) {
        avisar(QStringLiteral("Debe seleccionar al destinatario del mensaje."));
        lisdocto->setFocus();
        return;
    }
    const std::int32_t destino = lisdocto->datoItem(elegido);
    if (!core::continuarsinsucursal(destino)) return;
    bool guardado = false;
    core::ejecutarManejador([&] {
        // Sending needs the chat right too, whichever window the message comes from.
        if (!apertura::permitido(QStringLiteral("accesochat"))) return;
        apertura::PunteroOcupado ocupado;
        guardarmensaje(armarmensaje(lisdocto->texto(elegido), mensaje->text()), destino,
                       core::usuarioactivo());
        guardado = true;
    });
    if (!guardado) return;
    core::ventana<sistema>().tiempo_Timer();
    mensaje->clear();
    mensaje->setFocus();
}

void anuncios::guardarmensaje(const QString& texto, std::int32_t destino, std::int32_t usuario) {
    // The recipients' and the sender's copies are stored together or not at all.
    core::conexion.iniciarTransaccion();
    try {
        if (destino == kTodos)
            agregaranuncio(core::conexion, texto, usuario, true);
        else if (destino != usuario)
            agregaranuncio(core::conexion, texto, destino);
        if (destino != usuario) agregaranuncio(core::conexion, texto, usuario);
        core::conexion.confirmarTransaccion();
    } catch (...) {
        core::conexion.deshacerTransaccion();
        throw;
    }
}

void anuncios::limpiar_Click() {
    if (!core::verificarbase()) return;
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea eliminar el historial de mensajes recibidos?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico,
                          QStringLiteral("Confirmación..."), 2) != dialogos::Respuesta::Si)
        return;
    if (borrarconversacion(core::usuarioactivo(), mostrada_) > 0)
        mostrarconversacion({});
    else
        mostrarconversacion(leerconversacion()); // a message arrived meanwhile, or the user is gone
}

void anuncios::mostrarconversacion(const QString& texto) {
    mostrada_ = texto;
    anuncio->setPlainText(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    anuncio->moveCursor(QTextCursor::End);
}

void anuncios::ubicar() {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const int anchoPantalla = pantalla ? pantalla->geometry().width() : 0;
    auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget& ventana = marco ? static_cast<QWidget&>(*marco) : *this;
    ventana.move(anchoPantalla - ventana.width() - aPixeles(60), 0);
}

void anuncios::enfocar() {
    mostrar();
    setFocus();
}

void anuncios::mensaje_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    core::ejecutarManejador([this] { enviar_Click(); });
}

void anuncios::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii != 27) return;
    KeyAscii = 0;
    descargar();
}

bool anuncios::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    int KeyAscii = 0;
    if (tecla->key() == Qt::Key_Escape)
        KeyAscii = 27;
    else if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        KeyAscii = 13;
    if (KeyAscii == 0) return false;
    if (KeyAscii == 13 && objeto == mensaje) mensaje_KeyPress(KeyAscii);
    if (KeyAscii == 27) Form_KeyPress(KeyAscii);
    return KeyAscii == 0;
}

} // namespace shell
