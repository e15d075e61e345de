#include "core/globales.h"
#include "core/ventanas.h"
#include "platform/controles/lista.h"
#include "provisional/provisional.h"
#include "support/programa_actualizado.h"

#include <QLabel>
#include <QMetaMethod>

namespace {

class EsquemaReal : public prueba::ProgramaActualizado {};

// Every statement of the stand-ins runs on the real schema: each procedure without arguments (and
// both patient filter lists) works on the upgraded template, and none has anything to report.
TEST_F(EsquemaReal, CadaProcedimientoCorreSobreLaBaseActualizada) {
    provisional::registrarVentanas();
    const char* ventanas[] = {
        "elecpaci",      "listados",      "agendas",           "graficos",      "uti",
        "caja",          "contable",      "sesiones",          "contables",     "saldosfiltro",
        "estadisticas",  "estadisticas2", "presupuestoslista", "configuracion", "mantenimiento",
        "agendahorarios"};
    int llamados = 0;
    for (const char* nombre : ventanas) {
        SCOPED_TRACE(nombre);
        core::Ventana& v = core::ventanas().ventana(QString::fromUtf8(nombre));
        const QMetaObject& meta = *v.widget().metaObject();
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod metodo = meta.method(i);
            // The users window belongs to another subsystem.
            if (metodo.parameterCount() != 0 || metodo.name() == "doctores_Click") continue;
            EXPECT_NO_THROW(core::llamar(v, metodo.name().constData())) << metodo.name().constData();
            ++llamados;
        }
        if (v.nombre() == QStringLiteral("agendas")) { // the calendar reads the week's first day
            core::control<QLabel>(v, QStringLiteral("fechaanio")).setText(QStringLiteral("2026"));
            EXPECT_NO_THROW(
                core::control<platform::controles::Combo>(v, QStringLiteral("fechames")).asignarIndice(0));
        }
        v.descargar();
    }
    EXPECT_EQ(llamados, 39); // every procedure without arguments but the users window's opening
    for (const auto& [nombre, procedimiento] :
         {std::pair{"elecpaci", "listarlistaselec"}, std::pair{"listados", "listarlistaslistado"}})
        for (int tipo : {1, 9})
            EXPECT_NO_THROW(core::llamar(core::ventanas().ventana(nombre), procedimiento, {tipo}));
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
    for (const char* nombre : {"elecpaci", "listados"})
        core::ventanas().ventana(nombre).descargar();
}

} // namespace
