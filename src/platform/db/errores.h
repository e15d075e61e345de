#pragma once

#include "platform/error.h"

#include <QString>

namespace platform::db {

// Error numbers that both engines give for the same fault, so that callers and messages do not
// depend on the engine.
inline constexpr long kErrorTextoDemasiadoLargo = -2147217833;
inline constexpr long kErrorFueraDeRango = -2147217887;
inline constexpr long kErrorNuloNoPermitido = -2147467259;
inline constexpr long kErrorFilaNoEncontrada = -2147217864; // an update or delete that found no row
inline constexpr long kErrorConexionFallida = -2147467259;
inline constexpr long kErrorBaseEnUso = -2147467259; // exclusive use refused: another program holds it
inline constexpr long kErrorTipoNoCoincide = 13;     // a value that does not convert
inline constexpr long kErrorFormaNoAdmitida = 3251;  // a form whose original value the engine cannot give

// Why a database could not be opened, told apart so that the user learns the real cause.
enum class CausaApertura {
    Otra,
    SinArchivo,         // no database file at the path
    CarpetaSoloLectura, // its folder cannot be written (no lock file, no journal)
    ArchivoSoloLectura, // the file itself cannot be written
    NoEsBase,           // the file is no database (empty, text, random bytes)
    Danada,             // the engine reports a damaged database
    EnUso,              // another program or workstation holds it for an exclusive task
};

class ErrorApertura : public Error {
public:
    ErrorApertura(CausaApertura causa, long numero, QString descripcion, QString carpeta = {})
        : Error(numero, std::move(descripcion)), causa_(causa), carpeta_(std::move(carpeta)) {}
    CausaApertura causa() const { return causa_; }
    // The folder that the cause concerns (the database's folder for the read-only causes).
    const QString& carpeta() const { return carpeta_; }

private:
    CausaApertura causa_;
    QString carpeta_;
};

} // namespace platform::db
