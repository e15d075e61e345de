#pragma once

#include "platform/db/motor.h"

#include <memory>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::db {

class CatalogoSqlite;
class PuestoImpresion;

// Collation of the Boolean columns: any non-zero number equals any other, so that "= 1", "= -1"
// and "= True" all match a stored -1. Boolean columns have text affinity for this: SQLite applies
// a column's collation only when both sides compare as text, and a constant compared with a
// text-affinity column is turned into text.
inline constexpr const char* kColacionBooleana = "BOOLEANO";

// Makes an open handle ready for the files of this system: the Jet functions, the ES collation and
// the Boolean one (also needed to rebuild indexes during a compaction).
void prepararHandleSqlite(sqlite3* db);

// Raises the last error of `db` as platform::Error, with the Spanish text of the value rules.
[[noreturn]] void lanzarErrorSqlite(sqlite3* db, const QString& contexto = {});

// One prepared statement, finalized when the object goes.
class Sentencia {
public:
    Sentencia(sqlite3* db, const QString& sql);
    // A statement prepared before and kept by its owner: reset, not finalized, at the end.
    Sentencia(sqlite3* db, sqlite3_stmt* prestada) : db_(db), stmt_(prestada), propia_(false) {}
    ~Sentencia();
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;

    void enlazar(const std::vector<Valor>& valores);
    bool paso(); // true while a row is ready
    void ejecutarTodo();
    Valor columna(int indice) const;
    int cantidadColumnas() const;
    sqlite3_stmt* get() const { return stmt_; }
    // Hands the prepared statement over to the caller, who finalizes it.
    sqlite3_stmt* soltar() {
        propia_ = false;
        return std::exchange(stmt_, nullptr);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool propia_ = true;
};

// Runs one statement without values on a raw handle.
void ejecutarSqlite(sqlite3* db, const QString& sql);
// Quotes a name for SQLite ("a b" -> "\"a b\"").
QString citarNombre(const QString& nombre);

class MotorSqlite : public Motor {
public:
    explicit MotorSqlite(const QString& archivo);
    ~MotorSqlite() override;

    Dialecto dialecto() const override { return Dialecto::Jet; }
    long long ejecutar(const QString& sql, const std::vector<Valor>& valores) override;
    Resultado consultar(const QString& sql, const std::vector<Valor>& valores) override;

    Valor insertarFila(const QString& tabla, const std::vector<QString>& columnas,
                       const std::vector<Valor>& valores) override;
    void actualizarFila(const QString& tabla, const Valor& identidad, const std::vector<QString>& columnas,
                        const std::vector<Valor>& valores) override;
    void eliminarFila(const QString& tabla, const Valor& identidad) override;
    std::vector<Valor> leerFila(const QString& tabla, const Valor& identidad,
                                const std::vector<QString>& columnas) override;

    void iniciarTransaccion() override;
    void confirmarTransaccion() override;
    void deshacerTransaccion() override;
    bool enTransaccion() const override;

    Catalogo& catalogo() override;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    QString archivo_;
    int bloqueo_ = -1;
    std::unique_ptr<CatalogoSqlite> catalogo_;
    std::unique_ptr<PuestoImpresion> puesto_;
    // The last data statement, prepared: a pass that runs one statement per row translates and
    // prepares it once.
    QString ultimaJet_;
    sqlite3_stmt* ultimaPreparada_ = nullptr;
};

} // namespace platform::db
