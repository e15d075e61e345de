#include "platform/db/registros.h"

#include "platform/error.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

namespace platform::db {

namespace {

constexpr long kErrorSinFilaActual = 3021;
constexpr long kErrorFueraDeLimites = 3001;
constexpr long kErrorNoActualizable = 3251;
constexpr long kErrorCampoNoEncontrado = 3265;

struct ClaveOrden {
    int campo;
    bool descendente;
};

const QCollator& colacionEspanola() {
    static const QCollator colacion = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return colacion;
}

char16_t minusculaAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// Column names match without letter case. An ASCII name compares letter by letter; only a column
// name beyond ASCII needs Unicode case folding. Folding keeps the length, so that is checked first.
bool mismoNombre(const QString& columna, QLatin1StringView nombre) {
    if (columna.size() != nombre.size()) return false;
    for (qsizetype i = 0; i < columna.size(); ++i) {
        const char16_t c = columna[i].unicode();
        if (c >= 0x80) return columna.compare(nombre, Qt::CaseInsensitive) == 0;
        if (minusculaAscii(c) != minusculaAscii(char16_t(nombre[i].unicode()))) return false;
    }
    return true;
}

bool mismoNombre(const QString& columna, const QString& nombre) {
    return columna.compare(nombre, Qt::CaseInsensitive) == 0;
}

// A remembered name against one that may sit at the same address with other contents; stops at
// the first difference, so it never reads past the end of either.
bool mismoTexto(const std::string& recordado, const char* nombre) {
    for (const char c : recordado)
        if (*nombre++ != c) return false;
    return *nombre == '\0';
}

bool esNumerico(TipoValor t) {
    return t == TipoValor::Entero || t == TipoValor::Doble;
}

// NULL first; numbers by value; text as the ES collation orders it.
int comparar(const Valor& a, const Valor& b) {
    if (a.esNulo() || b.esNulo()) return int(b.esNulo()) - int(a.esNulo());
    if (esNumerico(a.tipo()) && esNumerico(b.tipo())) {
        const double x = a.aDoble(), y = b.aDoble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.tipo() == TipoValor::FechaHora && b.tipo() == TipoValor::FechaHora) {
        const FechaReloj x = a.aFechaReloj(), y = b.aFechaReloj();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    return colacionEspanola().compare(a.aTexto(), b.aTexto());
}

} // namespace

void Registros::abrir(Conexion& conexion, const QString& sql, const std::vector<Valor>& valores) {
    auto motor = conexion.motor();
    Resultado resultado = motor->consultar(sql, valores);
    cerrar();
    motor_ = std::move(motor);
    sql_ = sql;
    valores_ = valores;
    resultado_ = std::move(resultado);
    aplicarVista();
}

void Registros::cerrar() {
    motor_.reset();
    resultado_ = {};
    recordados_ = {};
    vista_.clear();
    actual_ = 0;
    filtro_ = nullptr;
    orden_.clear();
    terminarEdicion();
    borrado_ = false;
}

int Registros::cantidad() const {
    return int(vista_.size());
}
bool Registros::fin() const {
    return !nuevo_ && (vista_.empty() || actual_ >= int(vista_.size()));
}
bool Registros::inicio() const {
    return !nuevo_ && (vista_.empty() || actual_ < 0);
}

int Registros::posicion() const {
    return !nuevo_ && !borrado_ && actual_ >= 0 && actual_ < int(vista_.size()) ? actual_ + 1 : 0;
}

// A pending change is written before the cursor leaves its row, as the original record lists did.
void Registros::antesDeMover() {
    if (editando_ || nuevo_) actualizar();
}

void Registros::moverPrimero() {
    antesDeMover();
    borrado_ = false;
    actual_ = 0;
}

void Registros::moverUltimo() {
    antesDeMover();
    borrado_ = false;
    actual_ = int(vista_.size()) - 1;
}

void Registros::moverSiguiente() {
    antesDeMover();
    if (borrado_) { // the row after the deleted one already sits at its place
        borrado_ = false;
        return;
    }
    if (fin()) requiereFila();
    ++actual_;
}

void Registros::moverAnterior() {
    antesDeMover();
    if (inicio()) requiereFila();
    borrado_ = false;
    --actual_;
}

void Registros::irA(int posicion) {
    antesDeMover();
    if (posicion < 1 || posicion > int(vista_.size()))
        throw Error(kErrorFueraDeLimites,
                    QStringLiteral("La posición %1 está fuera del conjunto de %2 registros.")
                        .arg(posicion)
                        .arg(vista_.size()));
    borrado_ = false;
    actual_ = posicion - 1;
}

int Registros::cantidadCampos() const {
    return int(resultado_.columnas.size());
}

QString Registros::nombreCampo(int indice) const {
    if (indice < 0 || indice >= cantidadCampos())
        throw Error(kErrorCampoNoEncontrado, QStringLiteral("No existe el campo número %1.").arg(indice));
    return resultado_.columnas[std::size_t(indice)];
}

bool Registros::tieneCampo(const QString& nombre) const {
    return std::any_of(resultado_.columnas.begin(), resultado_.columnas.end(),
                       [&](const QString& c) { return c.compare(nombre, Qt::CaseInsensitive) == 0; });
}

template <class Nombre> int Registros::buscarCampo(const Nombre& nombre) const {
    const int n = cantidadCampos();
    for (int k = 0; k < n; ++k) {
        const int i = (ultimoCampo_ + k) % n;
        if (mismoNombre(resultado_.columnas[std::size_t(i)], nombre)) return ultimoCampo_ = i;
    }
    throw Error(kErrorCampoNoEncontrado,
                QStringLiteral("No se encontró el campo '%1' en el conjunto de registros.").arg(nombre));
}

int Registros::indiceCampo(const QString& nombre) const {
    return buscarCampo(nombre);
}

// Names written in the code are ASCII, which Latin-1 compares exactly as the QString would.
int Registros::indiceCampo(const char* nombre) const {
    for (std::size_t k = 0; k < recordados_.size(); ++k) {
        const std::size_t i = (siguienteProbado_ + k) % recordados_.size();
        const NombreRecordado& r = recordados_[i];
        if (r.direccion == nombre && mismoTexto(r.texto, nombre)) {
            siguienteProbado_ = i + 1;
            return r.indice;
        }
    }
    const QLatin1StringView latin(nombre);
    const int indice =
        std::all_of(latin.begin(), latin.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })
            ? buscarCampo(latin)
            : buscarCampo(QString::fromUtf8(nombre));
    recordados_[proximoRecordado_++ % recordados_.size()] = {nombre, nombre, indice};
    return indice;
}

void Registros::requiereFila() const {
    if (filaEvaluada_ >= 0 || nuevo_) return;
    if (borrado_ || actual_ < 0 || actual_ >= int(vista_.size()))
        throw Error(kErrorSinFilaActual,
                    QStringLiteral("No hay un registro actual: se está antes del primero o "
                                   "después del último, o el registro fue eliminado."));
}

void Registros::requiereTabla() const {
    if (!motor_ || resultado_.tabla.isEmpty())
        throw Error(kErrorNoActualizable,
                    QStringLiteral("El conjunto de registros no admite cambios: su consulta no "
                                   "lee una sola tabla."));
}

std::size_t Registros::filaActual() const {
    return filaEvaluada_ >= 0 ? std::size_t(filaEvaluada_) : std::size_t(vista_[std::size_t(actual_)]);
}

const Valor& Registros::celda(std::size_t campo) const {
    if (filaEvaluada_ >= 0) return resultado_.celda(std::size_t(filaEvaluada_), campo);
    if (editando_ || nuevo_) return edicion_[campo];
    requiereFila();
    return resultado_.celda(std::size_t(vista_[std::size_t(actual_)]), campo);
}

const Valor& Registros::valor(const QString& campo) const {
    return celda(std::size_t(indiceCampo(campo)));
}

const Valor& Registros::valor(const char* campo) const {
    return celda(std::size_t(indiceCampo(campo)));
}

const Valor& Registros::valorEn(int indice) const {
    if (indice < 0 || indice >= cantidadCampos())
        throw Error(kErrorCampoNoEncontrado, QStringLiteral("No existe el campo número %1.").arg(indice));
    return celda(std::size_t(indice));
}

void Registros::asignar(const QString& campo, const Valor& valor) {
    const auto i = std::size_t(indiceCampo(campo));
    if (!editando_ && !nuevo_) {
        requiereTabla();
        requiereFila();
        const auto fila = resultado_.fila(filaActual());
        edicion_.assign(fila.begin(), fila.end());
        cambiados_.assign(edicion_.size(), false);
        editando_ = true;
    }
    edicion_[i] = valor;
    cambiados_[i] = true;
}

void Registros::agregarNuevo() {
    requiereTabla();
    antesDeMover();
    actualAntesDeNuevo_ = actual_;
    nuevo_ = true;
    edicion_.assign(resultado_.columnas.size(), Valor());
    cambiados_.assign(edicion_.size(), false);
}

void Registros::actualizar() {
    if (!editando_ && !nuevo_) return;
    requiereTabla();
    std::vector<QString> columnas;
    std::vector<Valor> valores;
    for (std::size_t i = 0; i < edicion_.size(); ++i)
        if (cambiados_[i]) {
            columnas.push_back(resultado_.columnas[i]);
            valores.push_back(edicion_[i]);
        }
    const QString& tabla = resultado_.tabla;
    if (nuevo_) {
        const Valor identidad = motor_->insertarFila(tabla, columnas, valores);
        resultado_.agregarFila(motor_->leerFila(tabla, identidad, resultado_.columnas), identidad);
        vista_.push_back(int(resultado_.cantidadFilas()) - 1);
        actual_ = int(vista_.size()) - 1;
    } else {
        const std::size_t fila = filaActual();
        motor_->actualizarFila(tabla, resultado_.identidad(fila), columnas, valores);
        resultado_.reemplazarFila(fila,
                                  motor_->leerFila(tabla, resultado_.identidad(fila), resultado_.columnas));
    }
    terminarEdicion();
}

void Registros::cancelarActualizacion() {
    if (nuevo_) actual_ = actualAntesDeNuevo_;
    terminarEdicion();
}

void Registros::terminarEdicion() {
    editando_ = false;
    nuevo_ = false;
    edicion_.clear();
    cambiados_.clear();
}

void Registros::eliminar() {
    requiereTabla();
    if (nuevo_) return cancelarActualizacion();
    requiereFila();
    const std::size_t fila = filaActual();
    motor_->eliminarFila(resultado_.tabla, resultado_.identidad(fila));
    terminarEdicion();
    quitarFila(fila);
    borrado_ = true;
}

void Registros::quitarFila(std::size_t fila) {
    resultado_.quitarFila(fila);
    vista_.erase(std::remove(vista_.begin(), vista_.end(), int(fila)), vista_.end());
    for (int& v : vista_)
        if (v > int(fila)) --v;
}

void Registros::reconsultar() {
    if (!motor_)
        throw Error(3704, QStringLiteral("La operación no está permitida si el objeto está cerrado."));
    resultado_ = motor_->consultar(sql_, valores_);
    recordados_ = {}; // the columns may have changed
    terminarEdicion();
    aplicarVista();
}

void Registros::filtrar(std::function<bool(const Registros&)> condicion) {
    antesDeMover();
    filtro_ = std::move(condicion);
    aplicarVista();
}

void Registros::quitarFiltro() {
    filtrar(nullptr);
}

void Registros::ordenar(const QString& criterio) {
    antesDeMover();
    orden_ = criterio;
    aplicarVista();
}

void Registros::aplicarVista() {
    const int filas = int(resultado_.cantidadFilas());
    vista_.clear();
    if (!filtro_) {
        vista_.resize(std::size_t(filas));
        std::iota(vista_.begin(), vista_.end(), 0);
    } else {
        for (int i = 0; i < filas; ++i) {
            filaEvaluada_ = i;
            try {
                if (filtro_(*this)) vista_.push_back(i);
            } catch (...) {
                filaEvaluada_ = -1;
                throw;
            }
        }
        filaEvaluada_ = -1;
    }
    std::vector<ClaveOrden> claves;
    for (const QString& parte : orden_.split(u',', Qt::SkipEmptyParts)) {
        QStringList palabras = parte.trimmed().split(u' ', Qt::SkipEmptyParts);
        const bool descendente =
            palabras.size() > 1 && palabras.last().compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        if (palabras.size() > 1 &&
            (descendente || palabras.last().compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0))
            palabras.removeLast();
        QString nombre = palabras.join(u' ');
        if (nombre.startsWith(u'[') && nombre.endsWith(u']')) nombre = nombre.mid(1, nombre.size() - 2);
        claves.push_back({indiceCampo(nombre), descendente});
    }
    if (!claves.empty())
        std::stable_sort(vista_.begin(), vista_.end(), [&](int a, int b) {
            for (const ClaveOrden& k : claves) {
                const int c = comparar(resultado_.celda(std::size_t(a), std::size_t(k.campo)),
                                       resultado_.celda(std::size_t(b), std::size_t(k.campo)));
                if (c != 0) return k.descendente ? c > 0 : c < 0;
            }
            return false;
        });
    actual_ = 0;
    borrado_ = false;
}

} // namespace platform::db
