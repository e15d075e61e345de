#include "users/claves.h"

#include "core/globales.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace users {

namespace {

constexpr char kPrefijo[] = "pbkdf2-sha256";
constexpr int kIteraciones = 100000;
constexpr int kLargoSal = 16;
constexpr int kLargoHash = 32;

QByteArray derivar(const QString& clave, const QByteArray& sal, int iteraciones, int largo) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, clave.toUtf8(), sal, iteraciones,
                                              static_cast<quint64>(largo));
}

// Same time whatever the first differing byte, so a timing cannot reveal how much matched.
bool igualesEnTiempoConstante(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char diferencia = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        diferencia |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diferencia == 0;
}

struct ClaveCifrada {
    int iteraciones = 0;
    QByteArray sal;
    QByteArray hash;
};

bool leerCifrada(const QString& guardada, ClaveCifrada& salida) {
    const QStringList partes = guardada.split(QLatin1Char('$'));
    if (partes.size() != 4 || partes[0] != QLatin1String(kPrefijo)) {
        return false;
    }
    bool ok = false;
    salida.iteraciones = partes[1].toInt(&ok);
    if (!ok || salida.iteraciones <= 0) {
        return false;
    }
    const auto sal =
        QByteArray::fromBase64Encoding(partes[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash =
        QByteArray::fromBase64Encoding(partes[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!sal || !hash || sal.decoded.isEmpty() || hash.decoded.isEmpty()) {
        return false;
    }
    salida.sal = sal.decoded;
    salida.hash = hash.decoded;
    return true;
}

} // namespace

QString cifrarclave(const QString& clave) {
    const QString recortada = clave.trimmed();
    if (recortada.isEmpty()) {
        return {};
    }
    QByteArray sal(kLargoSal, Qt::Uninitialized);
    QRandomGenerator::system()->generate(sal.begin(), sal.end());
    const QByteArray hash = derivar(recortada, sal, kIteraciones, kLargoHash);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kPrefijo))
        .arg(kIteraciones)
        .arg(QString::fromLatin1(sal.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool esclaveantigua(const QString& guardada) {
    const QString recortada = guardada.trimmed();
    return !recortada.isEmpty() && !recortada.startsWith(QLatin1String(kPrefijo) + u'$');
}

bool comprobarclave(const QString& escrita, const QString& guardada) {
    const QString tecleada = escrita.trimmed();
    const QString almacenada = guardada.trimmed();
    if (almacenada.isEmpty()) {
        return tecleada.isEmpty();
    }
    if (esclaveantigua(almacenada)) {
        return igualesEnTiempoConstante(tecleada.toUtf8(), almacenada.toUtf8());
    }
    ClaveCifrada cifrada;
    if (!leerCifrada(almacenada, cifrada)) {
        return false;
    }
    const QByteArray hash =
        derivar(tecleada, cifrada.sal, cifrada.iteraciones, static_cast<int>(cifrada.hash.size()));
    return igualesEnTiempoConstante(hash, cifrada.hash);
}

bool clavevalida(const QString& clave) {
    if (clave.size() > kLargoMaximoClave) {
        return false;
    }
    for (const QChar c : clave) {
        if (c.unicode() < 48 || c.unicode() > 122) {
            return false;
        }
    }
    return true;
}

void rehacerclaveantigua(std::int32_t id, const QString& escrita, const QString& guardada) noexcept {
    if (!esclaveantigua(guardada)) return;
    try {
        // Only while the row still holds that value: a password changed meanwhile elsewhere stays.
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Lista Doctores] SET claveusuario = ? WHERE id = ? AND claveusuario = ?"),
            {cifrarclave(escrita), id, guardada});
    } catch (...) {
    }
}

} // namespace users
