#pragma once

#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "platform/db/catalogo.h"
#include "platform/dialogos.h"
#include "support/base_prueba.h"
#include "support/definiciones_prueba.h"

#include <QTemporaryDir>
#include <initializer_list>

namespace prueba {

// A program folder of its own (setup.dat, ruta.dat), scripted dialogs, and the process-wide values
// back at their start once the test is over.
class CarpetaPrograma {
public:
    CarpetaPrograma() {
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        platform::dialogos::usarGuion();
    }
    ~CarpetaPrograma() {
        core::reiniciarglobales();
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
        platform::dialogos::usarGuion();
    }
    CarpetaPrograma(const CarpetaPrograma&) = delete;
    CarpetaPrograma& operator=(const CarpetaPrograma&) = delete;

    QString ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }

    static void usuarioActivo(int id) {
        core::escribirsetup([id](core::RegistroSetup& r) { r.idusuarioactivo = id; });
    }

private:
    QTemporaryDir carpeta_;
};

inline void crearTabla(platform::db::Conexion& cn, const char* nombre,
                       std::initializer_list<platform::db::DefinicionColumna> columnas) {
    cn.catalogo().crearTabla({QString::fromUtf8(nombre), columnas, {}});
}

// A database test with its own program folder, the active user written to setup.dat and
// `core::conexion` on the test's database.
class PruebaCore : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        carpeta_ = std::make_unique<CarpetaPrograma>();
        core::crearsetup();
        core::conexion = cn();
        core::dialectosql = esJet() ? 0 : 1;
    }
    void TearDown() override {
        carpeta_.reset();
        PruebaConBase::TearDown();
    }
    CarpetaPrograma& carpeta() { return *carpeta_; }

private:
    std::unique_ptr<CarpetaPrograma> carpeta_;
};

} // namespace prueba
