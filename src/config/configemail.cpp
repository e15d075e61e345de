#include "config/configemail.h"

#include "config/configwhatsapp.h"
#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/registros.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace config {

namespace {

// Long notes wrap; captions stay on one line.
QLabel* nota(const QString& texto, const char* nombre = nullptr) {
    QLabel* etiqueta = rotulo(texto, texto.size() > 80);
    if (nombre) etiqueta->setObjectName(QString::fromUtf8(nombre));
    return etiqueta;
}

QLineEdit* caja(const char* nombre, int largo) {
    auto* control = crear<QLineEdit>(QString::fromUtf8(nombre));
    platform::controles::limitarTexto(control, largo);
    return control;
}

QPlainTextEdit* cuerpo(const char* nombre) {
    auto* control = crear<QPlainTextEdit>(QString::fromUtf8(nombre));
    control->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    control->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    control->setMinimumHeight(80);
    control->setTabChangesFocus(true);
    return control;
}

// 0 cleared, 1 ticked: what the senders take as on.
void marcar(QCheckBox& casilla, const platform::db::Valor& valor) {
    if (!valor.esNulo() && valor.esNumero()) casilla.setChecked(valor.aEntero() == 1);
}

} // namespace

configemail::configemail()
    : VentanaSucursal(
          {QStringLiteral("Plantilla y Configuración para enviar Dizorodezezir de Turnos por Email"),
           QStringLiteral("Configuración del Sistema - Plantilla para enviar dizorodezezir de "
                          "Turnos por Email."),
           QStringLiteral("Se presionó el botón Guardar para la ")}) {
    tituloweb = caja("tituloweb", 250);
    servidoremail = caja("servidoremail", 100);
    puertoemail = caja("puertoemail", 5);
    sslemail = crear<QCheckBox>(
        QStringLiteral("sslemail"),
        QStringLiteral("Utilizar Seguridad SSL   (Para Gmail, Hotmail y Outlook debe activarlo)"));
    autenticaremail = crear<QCheckBox>(
        QStringLiteral("autenticaremail"),
        QStringLiteral(
            "Autenticarse con Usuario y Contraseña    (En Gmail, Hotmail y Outlook necesita autenticarse)"));
    labelusuario = nota(QStringLiteral("Usuario: "), "labelusuario");
    usuarioemail = caja("usuarioemail", 100);
    labelautenti = nota(QStringLiteral("(Nombre de la cuenta de email desde la que se enviarán los correos)"),
                        "labelautenti");
    labelpassword = nota(QStringLiteral("Contraseña: "), "labelpassword");
    passwordemail = caja("passwordemail", 100);
    passwordemail->setEchoMode(QLineEdit::Password);
    asuntoemail = caja("asuntoemail", 100);
    mensajeemail = cuerpo("mensajeemail");
    asuntoemail2 = caja("asuntoemail2", 100);
    mensajeemail2 = cuerpo("mensajeemail2");

    auto* marco = new QGroupBox;
    auto* d = new QGridLayout(marco);
    int fila = 0;
    const auto linea = [&](const QString& rotulo, QWidget* control) {
        d->addWidget(nota(rotulo), fila, 0);
        d->addWidget(control, fila++, 1);
    };
    linea(QStringLiteral("Nombre de la Sucursal: "), tituloweb);
    d->addWidget(nota(QStringLiteral("(Sólo se utiliza en la página web de los turnos online)")), fila++, 1);
    linea(QStringLiteral("Servidor de Email: "), servidoremail);
    d->addWidget(nota(QStringLiteral("Gmail: smtp.gmail.com")), fila++, 1);
    d->addWidget(nota(QStringLiteral("Outlook y Hotmail: smtp-mail.outlook.com")), fila++, 1);
    linea(QStringLiteral("Puerto: "), puertoemail);
    d->addWidget(nota(QStringLiteral("(Para Gmail es 465 y para Hotmail y Outlook es 25)")), fila++, 1);
    d->addWidget(sslemail, fila++, 0, 1, 2);
    d->addWidget(autenticaremail, fila++, 0, 1, 2);
    d->addWidget(labelusuario, fila, 0);
    d->addWidget(usuarioemail, fila++, 1);
    d->addWidget(labelautenti, fila++, 1);
    d->addWidget(labelpassword, fila, 0);
    d->addWidget(passwordemail, fila++, 1);
    d->addWidget(
        nota(QStringLiteral(
            "Algunos proveedores de email, para enviar correos desde fuera de su casilla, requieren "
            "activar la verificación en dos pasos y crear una contraseña de aplicación, que es la que "
            "debe ingresar aquí.")),
        fila++, 0, 1, 2);
    linea(QStringLiteral("Asunto del Mensaje para Nuevo Turno: "), asuntoemail);
    d->addWidget(nota(QStringLiteral(" Mensaje para Nuevo Turno:")), fila++, 0, 1, 2);
    d->addWidget(mensajeemail, fila++, 0, 1, 2);
    linea(QStringLiteral("Asunto del Mensaje para Recordatorio de Turno Asignado: "), asuntoemail2);
    d->addWidget(nota(QStringLiteral(" Mensaje para Recordatorio de Turno Asignado:")), fila++, 0, 1, 2);
    d->addWidget(mensajeemail2, fila++, 0, 1, 2);
    d->addWidget(etiquetasTurno(), 0, 2, fila, 1);
    d->addWidget(notaModuloWeb(), fila++, 0, 1, 3);
    auto* propios = new QVBoxLayout;
    propios->addWidget(marco);
    armar(propios);

    connect(autenticaremail, &QCheckBox::toggled, this, [this] { autenticaremail_Click(); });
    autenticaremail_Click();
}

void configemail::autenticaremail_Click() {
    const bool activa = autenticaremail->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{labelusuario, usuarioemail, labelautenti,
                                                            labelpassword, passwordemail})
        control->setEnabled(activa);
}

void configemail::vaciar() {
    for (QLineEdit* control :
         {tituloweb, servidoremail, puertoemail, usuarioemail, passwordemail, asuntoemail, asuntoemail2})
        control->clear();
    mensajeemail->clear();
    mensajeemail2->clear();
    sslemail->setChecked(false);
    autenticaremail->setChecked(false);
}

void configemail::llenar(const platform::db::Registros& fila) {
    const auto texto = [&fila](const char* columna) {
        return textoRecortado(fila[QString::fromUtf8(columna)]);
    };
    tituloweb->setText(texto("tituloweb"));
    servidoremail->setText(texto("servidoremail"));
    puertoemail->setText(texto("puertoemail"));
    usuarioemail->setText(texto("usuarioemail"));
    passwordemail->setText(texto("passwordemail"));
    asuntoemail->setText(texto("asuntoemail"));
    mostrarMultilinea(*mensajeemail, texto("mensajeemail"));
    asuntoemail2->setText(texto("asuntoemail2"));
    mostrarMultilinea(*mensajeemail2, texto("mensajeemail2"));
    marcar(*sslemail, fila[QStringLiteral("sslemail")]);
    marcar(*autenticaremail, fila[QStringLiteral("autenticaremail")]);
}

void configemail::escribir(platform::db::Registros& fila) {
    const auto texto = [&fila](const char* columna, const QString& valor) {
        fila.asignar(QString::fromUtf8(columna), core::recortarespacios(valor));
    };
    texto("tituloweb", tituloweb->text());
    texto("servidoremail", servidoremail->text());
    texto("puertoemail", puertoemail->text());
    fila.asignar(QStringLiteral("sslemail"), sslemail->isChecked() ? 1 : 0);
    fila.asignar(QStringLiteral("autenticaremail"), autenticaremail->isChecked() ? 1 : 0);
    texto("usuarioemail", usuarioemail->text());
    texto("passwordemail", passwordemail->text());
    texto("asuntoemail", asuntoemail->text());
    texto("mensajeemail", textoMultilinea(*mensajeemail));
    texto("asuntoemail2", asuntoemail2->text());
    texto("mensajeemail2", textoMultilinea(*mensajeemail2));
}

// A database's description may quote the values it refused: the password never reaches the box.
void configemail::mostrarErrorAlGuardar(const platform::Error& error) {
    QString descripcion = error.descripcion();
    const QString clave = core::recortarespacios(passwordemail->text());
    if (!clave.isEmpty()) descripcion.replace(clave, QString(clave.size(), u'*'));
    core::mostrarError(platform::Error(error.numero(), descripcion));
}

} // namespace config
