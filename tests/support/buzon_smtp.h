#pragma once

// The SMTP sink that scripts/test-servers.sh starts (scripts/smtp_prueba.py): its ports, its test
// authority and the messages it took, each a JSON file in one mailbox folder shared by every test.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace prueba {

struct ServidorSmtp {
    int plano = 0;
    int starttls = 0;
    int tls = 0;
    QString buzon;
    QString autoridad; // PEM of the certificate the TLS listeners present
    bool disponible() const { return plano > 0 && starttls > 0 && tls > 0 && !buzon.isEmpty(); }
};

inline ServidorSmtp servidorSmtp() {
    ServidorSmtp s;
    s.plano = qEnvironmentVariableIntValue("ORBELIA_SMTP_PUERTO");
    s.starttls = qEnvironmentVariableIntValue("ORBELIA_SMTP_PUERTO_STARTTLS");
    s.tls = qEnvironmentVariableIntValue("ORBELIA_SMTP_PUERTO_TLS");
    s.buzon = qEnvironmentVariable("ORBELIA_SMTP_BUZON");
    s.autoridad = qEnvironmentVariable("ORBELIA_SMTP_CA");
    return s;
}

// A recipient no other test uses, so that a test finds its own messages in the shared mailbox.
inline QString destinatarioUnico(const QString& usuario = QStringLiteral("paciente")) {
    return usuario + u'.' + QUuid::createUuid().toString(QUuid::Id128).left(12) +
           QStringLiteral("@correo.test");
}

// Every message taken for `destinatario` (compared without regard to case), oldest first.
inline std::vector<QJsonObject> mensajesPara(const QString& destinatario) {
    std::vector<QJsonObject> encontrados;
    const QDir buzon(servidorSmtp().buzon);
    for (const QString& nombre : buzon.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile archivo(buzon.filePath(nombre));
        if (!archivo.open(QIODevice::ReadOnly)) continue;
        const QJsonObject mensaje = QJsonDocument::fromJson(archivo.readAll()).object();
        for (const auto& rcpt : mensaje[QStringLiteral("rcpt_tos")].toArray())
            if (rcpt.toString().compare(destinatario, Qt::CaseInsensitive) == 0) {
                encontrados.push_back(mensaje);
                break;
            }
    }
    return encontrados;
}

// The decoded content of the message's part of this type ("text/html"), and its charset.
inline QJsonObject parte(const QJsonObject& mensaje, const QString& tipo) {
    for (const auto& p : mensaje[QStringLiteral("partes")].toArray())
        if (p.toObject()[QStringLiteral("tipo")].toString() == tipo) return p.toObject();
    return {};
}

// A port on 127.0.0.1 where nothing listens: one the system just handed out and took back.
inline int puertoCerrado() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in direccion{};
    direccion.sin_family = AF_INET;
    direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof direccion;
    ::bind(s, reinterpret_cast<sockaddr*>(&direccion), largo);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&direccion), &largo);
    ::close(s);
    return ntohs(direccion.sin_port);
}

} // namespace prueba
