#include "schema/jet/motor_jet.h"

#include "platform/error.h"
#include "schema/jet/actualizacion_jet.h"

namespace schema {

using platform::db::DefinicionColumna;
using platform::db::DefinicionTabla;
using platform::db::Registros;

namespace {

// The probes count with a 16-bit index, as the steps always did.
constexpr std::size_t kMaximoIndice = 32767;
constexpr long kErrorDesbordamiento = 6;
constexpr long kErrorElementoNoEncontrado = 3265;

template <class... F> struct Sobrecarga : F... { using F::operator()...; };
template <class... F> Sobrecarga(F...) -> Sobrecarga<F...>;

Columna deTipo(const QString& nombre, TipoColumna tipo, std::optional<Valor> defecto) {
    Columna c;
    c.nombre = nombre;
    c.tipo = tipo;
    c.defecto = std::move(defecto);
    return c;
}

bool esTexto(TipoColumna tipo) {
    return tipo == TipoColumna::VarWChar || tipo == TipoColumna::LongVarWChar;
}

DefinicionColumna definicion(const Columna& c) {
    DefinicionColumna d;
    d.nombre = c.nombre;
    d.tipo = c.tipo;
    d.tamano = c.tamano;
    d.defecto = c.defecto;
    d.nulable = c.nulable;
    d.permiteLongitudCero = esTexto(c.tipo);
    d.autoincremento = c.autoincremento;
    return d;
}

// Loop-built families written out: prefix followed by each number, no padding.
std::vector<Columna> expandir(const std::vector<Columna>& columnas) {
    std::vector<Columna> resultado;
    for (const Columna& c : columnas) {
        if (c.desde == 0) {
            resultado.push_back(c);
            continue;
        }
        for (int n = c.desde; n <= c.hasta; ++n) {
            Columna una = c;
            una.nombre = c.nombre + QString::number(n);
            una.desde = una.hasta = 0;
            resultado.push_back(una);
        }
    }
    return resultado;
}

void comprobarCantidad(std::size_t cantidad) {
    if (cantidad > kMaximoIndice)
        throw platform::Error(kErrorDesbordamiento, QStringLiteral("Desbordamiento"));
}

std::vector<bool> sondear(const std::vector<QString>& hallados, const std::vector<QString>& buscados) {
    comprobarCantidad(hallados.size());
    std::vector<bool> presentes(buscados.size(), false);
    for (const QString& hallado : hallados)
        for (std::size_t i = 0; i < buscados.size(); ++i)
            if (mismoNombre(hallado, buscados[i])) presentes[i] = true;
    return presentes;
}

std::vector<bool> sondearTablas(const std::vector<QString>& nombres) {
    std::vector<QString> hallados;
    for (const auto& tabla : catalogo->tablas())
        hallados.push_back(tabla.nombre);
    return sondear(hallados, nombres);
}

void crearTabla(const TablaNueva& tabla) {
    if (tabla.marcaCambio) esquemacambiado = 1;
    DefinicionTabla d;
    d.nombre = tabla.nombre;
    for (const Columna& c : expandir(tabla.columnas)) {
        d.columnas.push_back(definicion(c));
        if (c.indice != Indice::Ninguno) d.indices.push_back({c.nombre, c.nombre, c.indice == Indice::Unico});
    }
    catalogo->crearTabla(d);
    if (tabla.alCrear) tabla.alCrear();
}

void crearTablas(const CrearTablas& paso) {
    std::vector<QString> nombres;
    for (const TablaNueva& t : paso.tablas)
        nombres.push_back(t.nombre);
    const std::vector<bool> presentes = sondearTablas(nombres);
    for (std::size_t i = 0; i < paso.tablas.size(); ++i)
        if (!presentes[i]) crearTabla(paso.tablas[i]);
}

void escribirPrimerosValores(const QString& tabla, const std::vector<Columna>& agregadas,
                             FormaRelleno forma) {
    std::vector<const Columna*> suyas;
    for (const Columna& c : agregadas)
        if (c.relleno == forma) suyas.push_back(&c);
    if (suyas.empty()) return;
    const auto escribir = [&suyas](Registros& rs) {
        for (const Columna* c : suyas)
            rs.asignar(c->nombre, c->valorInicial);
    };
    if (forma == FormaRelleno::UltimaFila)
        escribirUltimaFila(tabla, escribir);
    else
        escribirCadaFila(tabla, escribir);
}

// Only columns added in this run get a first value, so stored data is never overwritten.
void rellenar(const QString& tabla, const std::vector<Columna>& agregadas) {
    for (const Columna& c : agregadas)
        if (c.relleno == FormaRelleno::Sentencia)
            conexion2.ejecutar(
                QStringLiteral("UPDATE [%1] SET %2 = %3").arg(tabla, c.nombre, c.valorInicial.aTexto()));
    escribirPrimerosValores(tabla, agregadas, FormaRelleno::UltimaFila);
    escribirPrimerosValores(tabla, agregadas, FormaRelleno::CadaFila);
}

std::vector<QString> nombresDe(const std::vector<Columna>& columnas) {
    std::vector<QString> nombres;
    for (const Columna& c : columnas)
        nombres.push_back(c.nombre);
    return nombres;
}

// An index added to an existing table comes right after its column, as in a new table.
void crearIndiceDe(const QString& tabla, const Columna& c) {
    if (c.indice != Indice::Ninguno)
        catalogo->crearIndice(tabla, {c.nombre, c.nombre, c.indice == Indice::Unico});
}

void agregarColumnas(const AgregarColumnas& paso) {
    const std::vector<Columna> columnas = expandir(paso.columnas);
    const std::vector<bool> presentes = sondearColumnas(paso.tabla, nombresDe(columnas));
    std::vector<Columna> agregadas;
    std::vector<DefinicionColumna> definiciones;
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        if (presentes[i]) continue;
        if (columnas[i].marcaCambio) esquemacambiado = 1;
        definiciones.push_back(definicion(columnas[i]));
        agregadas.push_back(columnas[i]);
    }
    // Together, since each change of a table's definition costs about as much as several.
    if (!definiciones.empty()) catalogo->agregarColumnas(paso.tabla, definiciones);
    for (const Columna& c : agregadas)
        crearIndiceDe(paso.tabla, c);
    if (paso.alAgregar) paso.alAgregar(nombresDe(agregadas));
    rellenar(paso.tabla, agregadas);
}

const DefinicionColumna* buscar(const std::vector<DefinicionColumna>& columnas, const QString& nombre) {
    for (const DefinicionColumna& c : columnas)
        if (mismoNombre(c.nombre, nombre)) return &c;
    return nullptr;
}

platform::Error elementoNoEncontrado() {
    return platform::Error(kErrorElementoNoEncontrado,
                           QStringLiteral("No se encontró el elemento en la colección que corresponde al "
                                          "nombre o al ordinal solicitado."));
}

// Also finishes a widening that an earlier run left half done: <columna>tempo already added
// (copy again, then rename), or the old column already renamed (only the last rename is left).
// A full-width column beside <columna>SinUso is the finished state and is left alone.
void ensanchar(const Ensanchar& paso) {
    const QString temporal = paso.columna + QStringLiteral("tempo");
    const std::vector<DefinicionColumna> columnas = catalogo->columnas(paso.tabla);
    const DefinicionColumna* actual = buscar(columnas, paso.columna);
    const bool hayTemporal = buscar(columnas, temporal) != nullptr;
    if (actual && actual->tamano >= paso.ancho) return;
    if (!actual && !hayTemporal) throw elementoNoEncontrado();
    esquemacambiado = 1;
    if (actual) {
        if (!hayTemporal) catalogo->agregarColumna(paso.tabla, definicion(texto(temporal, paso.ancho)));
        const auto copiar = [&](Registros& rs) { rs.asignar(temporal, rs.valor(paso.columna)); };
        if (paso.copia == FormaRelleno::UltimaFila)
            escribirUltimaFila(paso.tabla, copiar);
        else
            escribirCadaFila(paso.tabla, copiar);
        catalogo->renombrarColumna(paso.tabla, paso.columna, paso.columna + QStringLiteral("SinUso"));
    }
    catalogo->renombrarColumna(paso.tabla, temporal, paso.columna);
}

void cambiarTipo(const CambiarTipo& paso) {
    const std::vector<DefinicionColumna> columnas = catalogo->columnas(paso.tabla);
    const DefinicionColumna* actual = buscar(columnas, paso.columna);
    if (!actual) throw elementoNoEncontrado();
    if (!paso.hayQueCambiar(*actual)) return;
    conexion2.ejecutar(
        QStringLiteral("ALTER TABLE [%1] ALTER %2 %3").arg(paso.tabla, paso.columna, paso.tipoNuevo));
    if (paso.marcaCambio) esquemacambiado = 1;
}

void ejecutarEtapa(const Etapa& etapa) {
    conexion2.iniciarTransaccion();
    try {
        for (const Paso& paso : etapa)
            std::visit(Sobrecarga{[](const CrearTablas& p) { crearTablas(p); },
                                  [](const AgregarColumnas& p) { agregarColumnas(p); },
                                  [](const Ensanchar& p) { ensanchar(p); },
                                  [](const CambiarTipo& p) { cambiarTipo(p); }, [](const Accion& a) { a(); }},
                       paso);
        conexion2.confirmarTransaccion();
    } catch (...) {
        try {
            if (conexion2.enTransaccion()) conexion2.deshacerTransaccion();
        } catch (...) {
            // The failure path closes the connection, which discards the transaction anyway.
        }
        throw;
    }
}

} // namespace

Columna Columna::indexada() const {
    Columna c = *this;
    c.indice = Indice::Simple;
    return c;
}

Columna Columna::sinDefecto() const {
    Columna c = *this;
    c.defecto.reset();
    return c;
}

Columna Columna::familia(int primero, int ultimo) const {
    Columna c = *this;
    c.desde = primero;
    c.hasta = ultimo;
    return c;
}

Columna Columna::conRelleno(FormaRelleno forma, const Valor& valor) const {
    Columna c = *this;
    c.relleno = forma;
    c.valorInicial = valor;
    return c;
}

Columna Columna::sentencia(const Valor& valor) const {
    return conRelleno(FormaRelleno::Sentencia, valor);
}

Columna Columna::ultimaFila(const Valor& valor) const {
    return conRelleno(FormaRelleno::UltimaFila, valor);
}

Columna Columna::cadaFila(const Valor& valor) const {
    return conRelleno(FormaRelleno::CadaFila, valor);
}

Columna Columna::sinMarcarCambio() const {
    Columna c = *this;
    c.marcaCambio = false;
    return c;
}

TablaNueva TablaNueva::sinMarcarCambio() const {
    TablaNueva t = *this;
    t.marcaCambio = false;
    return t;
}

CambiarTipo CambiarTipo::sinMarcarCambio() const {
    CambiarTipo c = *this;
    c.marcaCambio = false;
    return c;
}

CambiarTipo aTextoLargo(const QString& tabla, const QString& columna) {
    return {tabla, columna, [](const DefinicionColumna& c) { return c.tipo != TipoColumna::LongVarWChar; },
            QStringLiteral("Memo")};
}

CambiarTipo ensancharSiMide(const QString& tabla, const QString& columna, int ancho, int nuevo) {
    return {tabla, columna, [ancho](const DefinicionColumna& c) { return c.tamano == ancho; },
            QStringLiteral("TEXT(%1)").arg(nuevo)};
}

CambiarTipo ensancharHasta(const QString& tabla, const QString& columna, int ancho) {
    return {
        tabla, columna,
        [ancho](const DefinicionColumna& c) { return c.tipo == TipoColumna::VarWChar && c.tamano < ancho; },
        QStringLiteral("TEXT(%1)").arg(ancho)};
}

Columna identidad() {
    Columna c = deTipo(QStringLiteral("id"), TipoColumna::Integer, std::nullopt);
    c.autoincremento = true;
    c.nulable = false;
    c.indice = Indice::Unico;
    return c;
}

Columna corto(const QString& nombre, int defecto) {
    return deTipo(nombre, TipoColumna::SmallInt, Valor(defecto));
}
Columna entero(const QString& nombre, int defecto) {
    return deTipo(nombre, TipoColumna::Integer, Valor(defecto));
}
Columna simple(const QString& nombre) {
    return deTipo(nombre, TipoColumna::Single, Valor(0));
}
Columna doble(const QString& nombre) {
    return deTipo(nombre, TipoColumna::Double, Valor(0));
}
Columna fecha(const QString& nombre) {
    return deTipo(nombre, TipoColumna::Date, std::nullopt);
}
Columna memo(const QString& nombre) {
    return deTipo(nombre, TipoColumna::LongVarWChar, std::nullopt);
}

Columna imagen(const QString& nombre) {
    Columna c = deTipo(nombre, TipoColumna::LongVarBinary, std::nullopt);
    c.nulable = false;
    return c;
}

std::vector<Columna> clavePaciente() {
    return {identidad(), entero(QStringLiteral("NroPaci")).indexada()};
}

Columna booleano(const QString& nombre, bool defecto) {
    Columna c = deTipo(nombre, TipoColumna::Boolean, Valor(defecto));
    c.nulable = false;
    return c;
}

Columna texto(const QString& nombre, int tamano) {
    Columna c = deTipo(nombre, TipoColumna::VarWChar, std::nullopt);
    c.tamano = tamano;
    return c;
}

std::vector<Columna> unidas(std::vector<Columna> a, const std::vector<Columna>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool mismoNombre(const QString& a, const QString& b) {
    return a.toLower() == b.toLower();
}

std::vector<bool> sondearColumnas(const QString& tabla, const std::vector<QString>& nombres) {
    std::vector<QString> hallados;
    for (const DefinicionColumna& c : catalogo->columnas(tabla))
        hallados.push_back(c.nombre);
    return sondear(hallados, nombres);
}

int cantidadFilas(const QString& tabla) {
    return Registros(conexion2, QStringLiteral("SELECT * FROM [%1]").arg(tabla)).cantidad();
}

void escribirUltimaFila(const QString& tabla, const std::function<void(Registros&)>& escribir) {
    Registros rs(conexion2, QStringLiteral("SELECT * FROM [%1]").arg(tabla));
    rs.moverUltimo();
    escribir(rs);
    rs.actualizar();
    rs.cerrar();
}

void escribirCadaFila(const QString& tabla, const std::function<void(Registros&)>& escribir) {
    Registros rs(conexion2, QStringLiteral("SELECT * FROM [%1]").arg(tabla));
    if (rs.cantidad() > 0) {
        rs.moverUltimo();
        const int n = rs.cantidad();
        for (int p = 1; p <= n; ++p) {
            rs.irA(p);
            escribir(rs);
            rs.actualizar();
        }
    }
    rs.cerrar();
}

void ejecutarEtapas(const std::vector<Etapa>& etapas) {
    for (const Etapa& etapa : etapas)
        ejecutarEtapa(etapa);
}

} // namespace schema
