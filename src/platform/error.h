#pragma once

#include <QString>
#include <exception>
#include <string>

namespace platform {

// Every failure of the system's own code and of its stand-ins: a number and a description,
// shown to the user as "(" number ") " description.
class Error : public std::exception {
public:
    Error(long numero, QString descripcion);

    long numero() const { return numero_; }
    const QString& descripcion() const { return descripcion_; }
    // "(" number ") " description, the form every error box shows.
    QString textoMensaje() const;
    const char* what() const noexcept override { return what_.c_str(); }

private:
    long numero_;
    QString descripcion_;
    std::string what_;
};

} // namespace platform
