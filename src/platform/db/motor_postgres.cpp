#include "platform/db/motor_postgres.h"

#include "platform/db/catalogo_postgres.h"
#include "platform/db/compatibilidad_postgres.h"
#include "platform/db/errores.h"
#include "platform/db/traductor_sqlserver.h"
#include "platform/error.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <charconv>
#include <functional>

namespace platform::db {

namespace {

// Numbers by SQLSTATE class, for the faults that have no number of their own in errores.h.
constexpr long kErrorSintaxis = -2147217900;
constexpr long kErrorIntegridad = -2147217873;
constexpr long kErrorDato = -2147217913;
constexpr long kErrorServidor = -2147467259;
constexpr Oid kOidBool = 16, kOidBytea = 17, kOidInt8 = 20, kOidInt2 = 21, kOidInt4 = 23, kOidFloat4 = 700,
              kOidFloat8 = 701, kOidNumeric = 1700, kOidFecha = 1082, kOidFechaHora = 1114,
              kOidFechaHoraZona = 1184;
constexpr long long kLlaveInstalacion = 0x4f7262656c6961; // advisory lock around the first installation

QString campo(const PGresult* r, int codigo) {
    return QString::fromUtf8(PQresultErrorField(r, codigo));
}

// The error of a failed statement, with the layer's number and the table and column it names
// (`nombres` gives them as they were written).
Error errorDeResultado(
    const PGresult* r, const QString& mensajeConexion,
    const std::function<std::pair<QString, QString>(const QString&, const QString&)>& nombres) {
    const QString estado = campo(r, PG_DIAG_SQLSTATE);
    const QString restriccion = campo(r, PG_DIAG_CONSTRAINT_NAME);
    QString columna = campo(r, PG_DIAG_COLUMN_NAME);
    if (columna.isEmpty() && restriccion.size() > 6 && restriccion[5] == u'_') columna = restriccion.mid(6);
    QString tabla = campo(r, PG_DIAG_TABLE_NAME);
    if (!tabla.isEmpty()) std::tie(tabla, columna) = nombres(tabla, columna);
    QString mensaje = campo(r, PG_DIAG_MESSAGE_PRIMARY);
    if (mensaje.isEmpty()) mensaje = mensajeConexion.trimmed();
    const QString descripcion = QStringLiteral("%1 (SQLSTATE %2)").arg(mensaje, estado);
    if (restriccion.startsWith(QLatin1String("ancho_")) || estado == QLatin1String("22001"))
        return Error(kErrorTextoDemasiadoLargo,
                     QStringLiteral("El texto es demasiado largo para el campo '%1.%2'. %3")
                         .arg(tabla, columna, descripcion));
    if (restriccion.startsWith(QLatin1String("rango_")) || estado == QLatin1String("22003"))
        return Error(kErrorFueraDeRango,
                     QStringLiteral("El valor está fuera del intervalo del campo '%1.%2'. %3")
                         .arg(tabla, columna, descripcion));
    if (estado == QLatin1String("23502"))
        return Error(
            kErrorNuloNoPermitido,
            QStringLiteral("El campo '%1.%2' no admite valores nulos. %3").arg(tabla, columna, descripcion));
    if (estado == QLatin1String("21000"))
        return Error(
            kErrorSintaxis,
            QStringLiteral("La subconsulta ha devuelto más de un valor, lo que no es correcto cuando va a "
                           "continuación de =, !=, <, <=, >, >= o cuando se utiliza como expresión. "
                           "(SQLSTATE %1)")
                .arg(estado));
    const QString clase = estado.left(2);
    const long numero = clase == QLatin1String("08")   ? kErrorConexionFallida
                        : clase == QLatin1String("42") ? kErrorSintaxis
                        : clase == QLatin1String("23") ? kErrorIntegridad
                        : clase == QLatin1String("22") ? kErrorDato
                                                       : kErrorServidor;
    return Error(numero, descripcion);
}

// "yyyy-MM-dd[ HH:mm:ss[.ffffff]]", as the server writes with DateStyle ISO; read by hand into the
// wall-clock value, without a QDateTime, since whole tables of dates pass through here.
FechaReloj leerFechaHora(const char* texto, int largo) {
    const auto numero = [&](int desde, int cifras) {
        int n = 0;
        for (int i = desde; i < desde + cifras && i < largo; ++i)
            n = n * 10 + (texto[i] - '0');
        return n;
    };
    const QDate fecha(numero(0, 4), numero(5, 2), numero(8, 2));
    if (!fecha.isValid()) return {};
    const QTime hora = largo >= 19 ? QTime(numero(11, 2), numero(14, 2), numero(17, 2)) : QTime(0, 0);
    return {fecha, hora.isValid() ? hora.msecsSinceStartOfDay() : 0};
}

QByteArray textoParametro(const Valor& v) {
    switch (v.tipo()) {
    case TipoValor::FechaHora:
        return v.aTexto().toUtf8(); // "yyyy-MM-dd HH:mm:ss", without a time-zone lookup
    case TipoValor::Doble:
        return QByteArray::number(v.aDoble(), 'g', 17);
    case TipoValor::Bytes:
        return v.aBytes();
    default:
        return v.aTexto().toUtf8();
    }
}

} // namespace

// "(local)" and "." are this machine through its local socket (where peer authentication works);
// "host\instance" takes a port when the instance is a number and the default port otherwise, and
// so does "host,port".
std::pair<QString, QString> servidorYPuerto(const QString& fuente) {
    QString host = fuente.trimmed(), puerto;
    const qsizetype corte = host.indexOf(QRegularExpression(QStringLiteral("[\\\\,]")));
    if (corte >= 0) {
        const QString resto = host.mid(corte + 1).trimmed();
        host = host.left(corte).trimmed();
        bool numero = false;
        resto.toUShort(&numero);
        if (numero) puerto = resto;
    }
    if (host == QLatin1String("(local)") || host == QLatin1String(".")) host.clear();
    return {host, puerto};
}

SesionPostgres::SesionPostgres(const ParametrosConexion& p) {
    const auto [host, puerto] = servidorYPuerto(p.valor(QStringLiteral("Data Source")));
    QString usuario = p.valor(QStringLiteral("User Id"));
    if (usuario.isEmpty()) usuario = p.valor(QStringLiteral("UID"));
    QString clave = p.tiene(QStringLiteral("Password")) ? p.valor(QStringLiteral("Password"))
                                                        : p.valor(QStringLiteral("PWD"));
    QString base = p.valor(QStringLiteral("Initial Catalog")).toLower();
    if (base == QLatin1String("master")) base = QStringLiteral("postgres");
    std::vector<std::pair<QByteArray, QByteArray>> pares{
        {"dbname", base.toUtf8()},
        {"client_encoding", "UTF8"},
        {"connect_timeout", "10"},
        {"application_name", "orbelia"},
        {"options", "-c search_path=public -c DateStyle=ISO,YMD -c extra_float_digits=1"}};
    if (!host.isEmpty()) pares.emplace_back("host", host.toUtf8());
    if (!puerto.isEmpty()) pares.emplace_back("port", puerto.toUtf8());
    if (!usuario.isEmpty()) pares.emplace_back("user", usuario.toUtf8());
    if (!clave.isEmpty()) pares.emplace_back("password", clave.toUtf8());
    std::vector<const char*> claves, valores;
    for (const auto& [k, v] : pares) {
        claves.push_back(k.constData());
        valores.push_back(v.constData());
    }
    claves.push_back(nullptr);
    valores.push_back(nullptr);
    cn_ = PQconnectdbParams(claves.data(), valores.data(), 0);
    if (PQstatus(cn_) != CONNECTION_OK) {
        const QString mensaje = QString::fromUtf8(PQerrorMessage(cn_)).trimmed();
        PQfinish(cn_);
        cn_ = nullptr;
        throw Error(kErrorConexionFallida,
                    QStringLiteral("No se pudo conectar con el servidor de base de datos: %1").arg(mensaje));
    }
    PQsetNoticeProcessor(
        cn_, [](void*, const char*) {}, nullptr); // notices are not errors
    compatibilidad_ = base != QLatin1String("postgres");
    if (compatibilidad_) instalarCompatibilidad();
    leerTiposDominio();
}

SesionPostgres::~SesionPostgres() {
    if (cn_) PQfinish(cn_);
}

void SesionPostgres::instalarCompatibilidad() {
    const QString marca = QStringLiteral("SELECT obj_description(oid, 'pg_namespace') = %1 FROM pg_namespace "
                                         "WHERE nspname = 'orbelia'")
                              .arg(literalPostgres(marcaCompatibilidad()));
    const auto instalada = [&] {
        const auto r = correr(marca);
        return PQntuples(r.get()) == 1 && QByteArray(PQgetvalue(r.get(), 0, 0)) == "t";
    };
    if (instalada()) return;
    correrGuion(QStringLiteral("BEGIN; SELECT pg_advisory_xact_lock(%1)").arg(kLlaveInstalacion));
    try {
        if (!instalada())
            correrGuion(guionCompatibilidad() + QStringLiteral(";COMMENT ON SCHEMA orbelia IS ") +
                        literalPostgres(marcaCompatibilidad()));
        correrGuion(QStringLiteral("COMMIT"));
    } catch (...) {
        PQclear(PQexec(cn_, "ROLLBACK"));
        throw;
    }
}

void SesionPostgres::leerTiposDominio() {
    const auto r = correr(QStringLiteral("SELECT oid, typbasetype FROM pg_type WHERE typtype = 'd'"));
    for (int i = 0; i < PQntuples(r.get()); ++i)
        dominios_[static_cast<Oid>(std::stoul(PQgetvalue(r.get(), i, 0)))] =
            static_cast<Oid>(std::stoul(PQgetvalue(r.get(), i, 1)));
}

RespuestaPostgres SesionPostgres::comprobar(PGresult* r) {
    RespuestaPostgres respuesta(r);
    const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK || estado == PGRES_EMPTY_QUERY)
        return respuesta;
    if (PQstatus(cn_) == CONNECTION_BAD)
        throw Error(kErrorConexionFallida,
                    QStringLiteral("Se perdió la conexión con el servidor de base de datos: %1")
                        .arg(QString::fromUtf8(PQerrorMessage(cn_)).trimmed()));
    throw errorDeResultado(r, QString::fromUtf8(PQerrorMessage(cn_)),
                           [this](const QString& t, const QString& c) { return nombresEscritos(t, c); });
}

std::pair<QString, QString> SesionPostgres::nombresEscritos(const QString& tabla, const QString& columna) {
    // A failed transaction takes no more queries: the folded names do then.
    if (PQtransactionStatus(cn_) != PQTRANS_IDLE) return {tabla, columna};
    RespuestaPostgres r(PQexecParams(
        cn_,
        "SELECT coalesce(obj_description(c.oid, 'pg_class'), c.relname), coalesce((SELECT "
        "col_description(c.oid, "
        "a.attnum) FROM pg_attribute a WHERE a.attrelid = c.oid AND a.attname = $2), $2) FROM pg_class c "
        "WHERE c.oid = orbelia.object_id($1)",
        2, nullptr,
        std::array<const char*, 2>{tabla.toUtf8().constData(), columna.toUtf8().constData()}.data(), nullptr,
        nullptr, 0));
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) != 1) return {tabla, columna};
    return {QString::fromUtf8(PQgetvalue(r.get(), 0, 0)), QString::fromUtf8(PQgetvalue(r.get(), 0, 1))};
}

RespuestaPostgres SesionPostgres::correr(const QString& sql, const std::vector<Valor>& valores) {
    std::vector<QByteArray> textos;
    std::vector<const char*> punteros;
    std::vector<int> largos, formatos;
    std::vector<Oid> tipos;
    textos.reserve(valores.size());
    for (const Valor& v : valores) {
        textos.push_back(textoParametro(v));
        const bool binario = v.tipo() == TipoValor::Bytes;
        punteros.push_back(v.esNulo() ? nullptr : textos.back().constData());
        largos.push_back(static_cast<int>(textos.back().size()));
        formatos.push_back(binario ? 1 : 0);
        tipos.push_back(binario ? kOidBytea : 0);
    }
    return comprobar(PQexecParams(cn_, sql.toUtf8().constData(), static_cast<int>(valores.size()),
                                  tipos.data(), punteros.data(), largos.data(), formatos.data(), 0));
}

void SesionPostgres::correrGuion(const QString& sql) {
    comprobar(PQexec(cn_, sql.toUtf8().constData()));
}

Oid SesionPostgres::tipoBase(const PGresult* r, int columna) const {
    const Oid tipo = PQftype(r, columna);
    const auto it = dominios_.find(tipo);
    return it == dominios_.end() ? tipo : it->second;
}

Valor SesionPostgres::valorCelda(const PGresult* r, int fila, int columna) const {
    return valorCelda(r, fila, columna, tipoBase(r, columna));
}

Valor SesionPostgres::valorCelda(const PGresult* r, int fila, int columna, Oid tipo) const {
    if (PQgetisnull(r, fila, columna)) return {};
    const char* texto = PQgetvalue(r, fila, columna);
    switch (tipo) {
    case kOidInt2:
    case kOidInt4:
    case kOidInt8:
        return Valor(static_cast<long long>(std::strtoll(texto, nullptr, 10)));
    case kOidFloat4:
    case kOidFloat8:
    case kOidNumeric: {
        double d = 0; // from_chars ignores the process locale, which may use a decimal comma
        std::from_chars(texto, texto + PQgetlength(r, fila, columna), d);
        return Valor(d);
    }
    case kOidBool:
        return Valor(texto[0] == 't');
    case kOidFecha:
    case kOidFechaHora:
    case kOidFechaHoraZona:
        return Valor(leerFechaHora(texto, PQgetlength(r, fila, columna)));
    case kOidBytea: {
        size_t largo = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(texto), &largo);
        QByteArray salida(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(largo));
        PQfreemem(bytes);
        return Valor(salida);
    }
    default:
        return Valor(QString::fromUtf8(texto, PQgetlength(r, fila, columna)));
    }
}

namespace {

class MotorPostgres : public Motor {
public:
    explicit MotorPostgres(const ParametrosConexion& p) : sesion_(p), catalogo_(sesion_), puesto_(catalogo_) {
        if (sesion_.conCompatibilidad()) puesto_.crearCopias();
    }

    Dialecto dialecto() const override { return Dialecto::SqlServer; }

    long long ejecutar(const QString& sql, const std::vector<Valor>& valores) override {
        if (const auto condicional = analizarCondicional(sql)) return ejecutarCondicional(*condicional);
        if (const auto orden = analizarEsquemaSqlServer(sql)) {
            puesto_.cambiarEsquema(sql, [&] { catalogo_.ejecutar(*orden); });
            return 0;
        }
        if (const auto especial = traducirOrdenEspecial(sql)) {
            puesto_.cambiarEsquema(sql, [&] { sesion_.correr(*especial); });
            catalogo_.olvidarClaves();
            return 0;
        }
        const auto r = sesion_.correr(traducirSqlServer(sql), valores);
        return std::atoll(PQcmdTuples(r.get()));
    }

    Resultado consultar(const QString& sql, const std::vector<Valor>& valores) override {
        const QString tabla = tablaUnica(sql);
        const QString clave = tabla.isEmpty() ? QString() : catalogo_.clave(tabla);
        const auto r = sesion_.correr(traducirSqlServer(sql, clave), valores);
        return leerResultado(r.get(), clave.isEmpty() ? QString() : tabla);
    }

    Valor insertarFila(const QString& tabla, const std::vector<QString>& columnas,
                       const std::vector<Valor>& valores) override {
        QStringList nombres, marcas;
        for (std::size_t i = 0; i < columnas.size(); ++i) {
            nombres << identificador(columnas[i]);
            marcas << QStringLiteral("$%1").arg(i + 1);
        }
        const QString cuerpo =
            columnas.empty() ? QStringLiteral("DEFAULT VALUES")
                             : QStringLiteral("(%1) VALUES (%2)").arg(nombres.join(", "), marcas.join(", "));
        const auto r = sesion_.correr(QStringLiteral("INSERT INTO %1 %2 RETURNING %3")
                                          .arg(identificador(tabla), cuerpo, identificador(claveDe(tabla))),
                                      valores);
        return sesion_.valorCelda(r.get(), 0, 0);
    }

    void actualizarFila(const QString& tabla, const Valor& identidad, const std::vector<QString>& columnas,
                        const std::vector<Valor>& valores) override {
        if (columnas.empty()) return;
        QStringList asignaciones;
        for (std::size_t i = 0; i < columnas.size(); ++i)
            asignaciones << QStringLiteral("%1 = $%2").arg(identificador(columnas[i])).arg(i + 1);
        std::vector<Valor> todos = valores;
        todos.push_back(identidad);
        const auto r = sesion_.correr(
            QStringLiteral("UPDATE %1 SET %2 WHERE %3 = $%4")
                .arg(identificador(tabla), asignaciones.join(", "), identificador(claveDe(tabla)))
                .arg(todos.size()),
            todos);
        exigirFila(std::atoll(PQcmdTuples(r.get())), tabla);
    }

    void eliminarFila(const QString& tabla, const Valor& identidad) override {
        const auto r = sesion_.correr(QStringLiteral("DELETE FROM %1 WHERE %2 = $1")
                                          .arg(identificador(tabla), identificador(claveDe(tabla))),
                                      {identidad});
        exigirFila(std::atoll(PQcmdTuples(r.get())), tabla);
    }

    std::vector<Valor> leerFila(const QString& tabla, const Valor& identidad,
                                const std::vector<QString>& columnas) override {
        QStringList nombres;
        for (const QString& c : columnas)
            nombres << identificador(c);
        const auto r =
            sesion_.correr(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = $1")
                               .arg(nombres.join(", "), identificador(tabla), identificador(claveDe(tabla))),
                           {identidad});
        exigirFila(PQntuples(r.get()), tabla);
        std::vector<Valor> fila;
        for (int c = 0; c < PQnfields(r.get()); ++c)
            fila.push_back(sesion_.valorCelda(r.get(), 0, c));
        return fila;
    }

    void iniciarTransaccion() override {
        sesion_.correr(QStringLiteral("BEGIN"));
        transaccion_ = true;
    }
    void confirmarTransaccion() override {
        transaccion_ = false;
        sesion_.correr(QStringLiteral("COMMIT"));
    }
    void deshacerTransaccion() override {
        transaccion_ = false;
        sesion_.correr(QStringLiteral("ROLLBACK"));
    }
    bool enTransaccion() const override { return transaccion_; }
    Catalogo& catalogo() override { return puesto_; }

private:
    long long ejecutarCondicional(const Condicional& c) {
        const auto r =
            sesion_.correr(QStringLiteral("SELECT EXISTS (%1)").arg(traducirSqlServer(c.consulta)));
        const bool existe = QByteArray(PQgetvalue(r.get(), 0, 0)) == "t";
        long long cambios = 0;
        if (existe != c.negado)
            for (const QString& sentencia : c.cuerpo)
                cambios += ejecutar(sentencia, {});
        return cambios;
    }

    QString claveDe(const QString& tabla) {
        const QString clave = catalogo_.clave(tabla);
        if (clave.isEmpty())
            throw Error(kErrorFilaNoEncontrada,
                        QStringLiteral("La tabla '%1' no existe o no tiene clave.").arg(tabla));
        return clave;
    }

    static void exigirFila(long long filas, const QString& tabla) {
        if (filas == 0)
            throw Error(
                kErrorFilaNoEncontrada,
                QStringLiteral("No se encontró la fila para actualizar en la tabla '%1': otro usuario "
                               "pudo haberla cambiado o eliminado.")
                    .arg(tabla));
    }

    Resultado leerResultado(const PGresult* r, const QString& tabla) const {
        Resultado salida;
        int identidad = -1;
        std::vector<int> visibles;
        std::vector<Oid> tipos;
        for (int c = 0; c < PQnfields(r); ++c) {
            const QByteArray nombre = PQfname(r, c);
            if (nombre == "__identidad")
                identidad = c;
            else if (nombre != "__fila") {
                visibles.push_back(c);
                tipos.push_back(sesion_.tipoBase(r, c));
                salida.columnas.push_back(QString::fromUtf8(nombre));
            }
        }
        if (identidad >= 0) { // read after the visible cells
            salida.tabla = tabla;
            visibles.push_back(identidad);
            tipos.push_back(sesion_.tipoBase(r, identidad));
        }
        for (int f = 0; f < PQntuples(r); ++f)
            salida.agregarFilaCon(
                [&](std::size_t c) { return sesion_.valorCelda(r, f, visibles[c], tipos[c]); });
        return salida;
    }

    SesionPostgres sesion_;
    CatalogoPostgres catalogo_;
    PuestoImpresion puesto_;
    bool transaccion_ = false;
};

} // namespace

std::unique_ptr<Motor> crearMotorPostgres(const ParametrosConexion& parametros) {
    return std::make_unique<MotorPostgres>(parametros);
}

} // namespace platform::db
