#pragma once

// A benchmark's program folder: a copy of the current-schema template that the tests build, with the
// workstation files and the connection open on it as the start-up leaves them.

#include "core/archivos_estacion.h"
#include "core/verificacion.h"
#include "platform/dialogos.h"

#include <QFile>
#include <QTemporaryDir>

inline void abrirProgramaActualizado(const QTemporaryDir& carpeta) {
    QFile::copy(QStringLiteral(ORBELIA_BASE_ACTUALIZADA), carpeta.filePath(QStringLiteral("Datos.mdb")));
    qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta.path().toUtf8());
    platform::dialogos::usarGuion();
    core::crearsetup();
    core::leerred();
    core::prepararDialecto();
    core::abrirconexion();
}
