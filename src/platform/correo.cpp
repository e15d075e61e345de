#include "platform/correo.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QMutex>
#include <QTextDocument>
#include <QUrl>
#include <QUuid>
#include <cstdlib>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace platform::correo {

namespace {

QMutex cerrojoAutoridades;
QString autoridadesPrueba;

void iniciarCurl() {
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Liberar {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
template <class T> using Propio = std::unique_ptr<T, Liberar>;

// An address goes into a header and a command line: a line break or an angle bracket would let it
// add lines of its own.
bool direccionValida(const QString& direccion) {
    if (direccion.trimmed().isEmpty()) return false;
    for (const QChar c : direccion)
        if (c.unicode() < 0x20 || c == u'<' || c == u'>' || c == u'\x7f') return false;
    return true;
}

bool soloAsciiVisible(const QString& texto) {
    for (const QChar c : texto)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// RFC 2047 encoded words of at most 45 bytes of UTF-8 each, never splitting a character.
QByteArray encabezadoCodificado(const QString& texto) {
    if (soloAsciiVisible(texto)) return texto.toUtf8();
    QByteArray salida;
    QByteArray trozo;
    const auto volcar = [&] {
        if (trozo.isEmpty()) return;
        if (!salida.isEmpty()) salida += ' ';
        salida += "=?UTF-8?B?" + trozo.toBase64() + "?=";
        trozo.clear();
    };
    for (qsizetype i = 0; i < texto.size();) {
        const qsizetype largo = texto[i].isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        const QByteArray caracter = texto.mid(i, largo).toUtf8();
        if (trozo.size() + caracter.size() > 45) volcar();
        trozo += caracter;
        i += largo;
    }
    volcar();
    return salida;
}

QByteArray fechaRfc() {
    const QDateTime ahora = QDateTime::currentDateTime();
    const int minutos = ahora.offsetFromUtc() / 60;
    const int absoluto = std::abs(minutos);
    return QLocale::c().toString(ahora, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() +
           (minutos < 0 ? "-" : "+") + QByteArray::number(absoluto / 60).rightJustified(2, '0') +
           QByteArray::number(absoluto % 60).rightJustified(2, '0');
}

Resultado falla(CURLcode codigo, const char* detalle) {
    const QString texto =
        detalle && *detalle ? QString::fromUtf8(detalle) : QString::fromUtf8(curl_easy_strerror(codigo));
    return {static_cast<long>(codigo), texto};
}

Resultado enviarConCurl(const Cuenta& cuenta, const Mensaje& mensaje) {
    if (!direccionValida(mensaje.para))
        return {CURLE_URL_MALFORMAT, QStringLiteral("Falta la dirección del destinatario o no es válida.")};
    if (!direccionValida(mensaje.de))
        return {CURLE_URL_MALFORMAT, QStringLiteral("Falta la dirección del remitente o no es válida.")};

    const bool implicito = cuenta.seguridad == Seguridad::Implicita;
    QUrl url;
    url.setScheme(implicito ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(cuenta.servidor.trimmed(), QUrl::StrictMode);
    url.setPort(cuenta.puerto > 0 ? cuenta.puerto : (implicito ? 465 : 25));
    if (!url.isValid() || url.host().isEmpty())
        return {CURLE_URL_MALFORMAT, QStringLiteral("El servidor de correo no es válido.")};

    iniciarCurl();
    Propio<CURL> h(curl_easy_init());
    if (!h) return {CURLE_FAILED_INIT, QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT))};
    char error[CURL_ERROR_SIZE] = {};
    CURL* c = h.get();
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    const QByteArray direccion = url.toString(QUrl::FullyEncoded).toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, direccion.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(cuenta.esperaConexion));
    if (cuenta.seguridad == Seguridad::StartTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (cuenta.seguridad == Seguridad::SiSeOfrece)
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    QByteArray autoridades;
    {
        QMutexLocker bloqueo(&cerrojoAutoridades);
        autoridades = autoridadesPrueba.toLocal8Bit();
    }
    if (!autoridades.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, autoridades.constData());

    const QByteArray usuario = cuenta.usuario.toUtf8();
    const QByteArray clave = cuenta.clave.toUtf8();
    if (cuenta.autenticar) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, clave.constData());
    }

    const QByteArray de = "<" + mensaje.de.toUtf8() + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    Propio<curl_slist> destinatarios(
        curl_slist_append(nullptr, ("<" + mensaje.para.toUtf8() + ">").constData()));
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatarios.get());

    Propio<curl_slist> encabezados;
    const auto agregar = [&encabezados](const QByteArray& linea) {
        encabezados.reset(curl_slist_append(encabezados.release(), linea.constData()));
    };
    agregar("Date: " + fechaRfc());
    agregar("From: " + mensaje.de.toUtf8());
    agregar("To: " + mensaje.para.toUtf8());
    agregar("Subject: " + encabezadoCodificado(mensaje.asunto));
    agregar("Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
            url.host().toUtf8() + ">");
    agregar("MIME-Version: 1.0");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, encabezados.get());

    const QByteArray html = mensaje.html.toUtf8();
    const QByteArray texto = textoDeHtml(mensaje.html).toUtf8();
    Propio<curl_mime> cuerpo(curl_mime_init(c));
    curl_mimepart* alternativas = curl_mime_addpart(cuerpo.get());
    curl_mime* partes = curl_mime_init(c);
    for (const auto& [datos, tipo] :
         {std::pair{&texto, "text/plain; charset=utf-8"}, std::pair{&html, "text/html; charset=utf-8"}}) {
        curl_mimepart* parte = curl_mime_addpart(partes);
        curl_mime_data(parte, datos->constData(), static_cast<size_t>(datos->size()));
        curl_mime_type(parte, tipo);
        curl_mime_encoder(parte, "base64");
    }
    curl_mime_subparts(alternativas, partes); // the part owns them from here
    curl_mime_type(alternativas, "multipart/alternative");
    curl_easy_setopt(c, CURLOPT_MIMEPOST, cuerpo.get());

    const CURLcode codigo = curl_easy_perform(c);
    if (codigo != CURLE_OK) return falla(codigo, error);
    return {};
}

} // namespace

Resultado enviar(const Cuenta& cuenta, const Mensaje& mensaje) {
    try {
        return enviarConCurl(cuenta, mensaje);
    } catch (const std::exception& e) {
        return {CURLE_OUT_OF_MEMORY, QString::fromLocal8Bit(e.what())};
    }
}

QString textoDeHtml(const QString& html) {
    QTextDocument documento;
    documento.setHtml(html);
    return documento.toPlainText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

void usarAutoridadesDePrueba(const QString& archivoPem) {
    QMutexLocker bloqueo(&cerrojoAutoridades);
    autoridadesPrueba = archivoPem;
}

} // namespace platform::correo
