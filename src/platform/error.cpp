#include "platform/error.h"

namespace platform {

Error::Error(long numero, QString descripcion)
    : numero_(numero), descripcion_(std::move(descripcion)), what_(textoMensaje().toStdString()) {}

QString Error::textoMensaje() const {
    return QStringLiteral("(%1) %2").arg(numero_).arg(descripcion_);
}

} // namespace platform
