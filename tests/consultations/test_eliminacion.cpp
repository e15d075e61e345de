// Removing a consultation whole: the delete from the list, with its right, question and log line,
// and the discard of an unsaved new one when its window closes, each in one transaction.

#include "consultations/entorno_consultas.h"
#include "consultations/registros_consulta.h"
#include "core/ajustes.h"
#include "core/arranque.h"

#include <QLabel>
#include <QPushButton>

namespace prueba {
namespace {

const QString kPregunta =
    QStringLiteral("¿Seguro que desea Eliminar la Consulta Seleccionada del día y hora ");
const QString kCerrar = QStringLiteral("Si cierra la ventana no se guardará la información ingresada en la "
                                       "consulta. ¿Seguro que desea Cerrar la ventana?");

class EliminacionConsultas : public EntornoConsultas {
protected:
    // A consultation with one row in each of the 27 tables that hold rows under its id.
    static int consultaCompleta(const QDateTime& fecha) {
        const int id = agregarConsulta(fecha, core::usuarioactivo());
        for (const char* tabla : consultations::kTablasDeConsulta)
            agregar(tabla, {{"idconsulta", id}});
        return id;
    }

    // Rows under `id`: its `Consultas` row, then one count per table.
    static std::vector<int> filasDe(int id) {
        std::vector<int> cuentas{contar(QStringLiteral("SELECT id FROM [Consultas] WHERE id = %1").arg(id))};
        for (const char* tabla : consultations::kTablasDeConsulta)
            cuentas.push_back(contar(QStringLiteral("SELECT id FROM [%1] WHERE idconsulta = %2")
                                         .arg(QString::fromUtf8(tabla))
                                         .arg(id)));
        return cuentas;
    }

    static int lineasDeBorrado() {
        return contar(
            QStringLiteral("SELECT id FROM [Historial] WHERE accion = 'Se eliminó una consulta.' and "
                           "ventana = 'Ficha del Paciente'"));
    }
};

TEST_P(EliminacionConsultas, SinUsuarioOSinDerechoNoSeElimina) {
    const int id = consultaCompleta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)));
    abrirLista();
    usarUsuario(9999);
    lista().eliconsul->click();
    fijar(QStringLiteral("UPDATE [Lista Doctores] SET accesoeliminarconsulta = 0"));
    usarUsuario(usuario());
    lista().eliconsul->click();
    EXPECT_EQ(mostrados(), (QStringList{QStringLiteral("Atención...|") + kSinUsuario,
                                        QStringLiteral("Atención...|") + kSinPermiso}));
    EXPECT_EQ(filasDe(id), std::vector<int>(28, 1));
}

TEST_P(EliminacionConsultas, LaPreguntaMuestraFechaYHoraYNoNoBorraNada) {
    const int id = consultaCompleta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)));
    abrirLista();
    dialogos::usarGuion(); // the default answer: No
    lista().eliconsul->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    const auto& pregunta = dialogos::mostrados().front();
    EXPECT_EQ(pregunta.texto, kPregunta + QStringLiteral("03/03/2024\r\n09:05?"));
    EXPECT_EQ(pregunta.titulo, QStringLiteral("Atención..."));
    EXPECT_EQ(pregunta.icono, dialogos::Icono::Critico);
    EXPECT_EQ(pregunta.botones, dialogos::Botones::SiNo);
    EXPECT_EQ(filasDe(id), std::vector<int>(28, 1));
    EXPECT_EQ(lineasDeBorrado(), 0);
}

TEST_P(EliminacionConsultas, SiBorraSoloEsaConsultaEnLas28TablasYRegistraUnaLinea) {
    const int otra = consultaCompleta(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    const int id = consultaCompleta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)));
    abrirLista();
    ASSERT_EQ(lista().consultaSeleccionada(), id);
    dialogos::usarGuion({QStringLiteral("Si")});
    lista().eliconsul->click();
    EXPECT_EQ(filasDe(id), std::vector<int>(28, 0));
    EXPECT_EQ(filasDe(otra), std::vector<int>(28, 1));
    EXPECT_EQ(lineasDeBorrado(), 1);
    EXPECT_EQ(columna(0), QStringList{QString::number(otra)});

    dialogos::usarGuion({QStringLiteral("Si")});
    lista().eliconsul->click();
    EXPECT_EQ(filasDe(otra), std::vector<int>(28, 0));
    EXPECT_EQ(lista().totconsultas->text(), QStringLiteral("0"));
    EXPECT_FALSE(lista().eliconsul->isEnabled());
}

TEST_P(EliminacionConsultas, UnaFallaEnLaDecimaTablaDejaTodo) {
    const int id = consultaCompleta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)));
    abrirLista();
    ASSERT_STREQ(consultations::kTablasDeConsulta[9], "Consulta - Salud Sexual");
    fijar(QStringLiteral("DROP TABLE [Consulta - Salud Sexual]"));
    dialogos::usarGuion({QStringLiteral("Si")});
    lista().eliconsul->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados().back().titulo, QStringLiteral("Error..."));
    std::vector<int> esperadas(28, 1);
    esperadas.erase(esperadas.begin() + 10); // the table that is gone
    std::vector<int> cuentas;
    cuentas.push_back(contar(QStringLiteral("SELECT id FROM [Consultas] WHERE id = %1").arg(id)));
    for (const char* tabla : consultations::kTablasDeConsulta)
        if (qstrcmp(tabla, "Consulta - Salud Sexual") != 0)
            cuentas.push_back(contar(QStringLiteral("SELECT id FROM [%1] WHERE idconsulta = %2")
                                         .arg(QString::fromUtf8(tabla))
                                         .arg(id)));
    EXPECT_EQ(cuentas, esperadas);
    EXPECT_EQ(lineasDeBorrado(), 0);
    EXPECT_EQ(lista().totconsultas->text(), QStringLiteral("1"));
}

// The close of the consultation window, with the module state set as the openers set it.
struct CasoCierre {
    const char* nombre;
    std::int16_t editable;
    std::int16_t modificada;
    const char* respuesta; // to the question, when asked
    bool abierta;          // the window stays open
    bool borrada;          // the consultation and its rows are gone
};

TEST_P(EliminacionConsultas, CerrarPreguntaSoloParaUnaConsultaEnEdicion) {
    const CasoCierre casos[] = {
        {"nueva, No", -1, 0, "", true, false},
        {"nueva, Si", -1, 1, "Si", false, true},
        {"vista", 0, 0, nullptr, false, false},
        {"vista cambiada", 0, 1, nullptr, false, false},
    };
    for (const CasoCierre& caso : casos) {
        for (bool cajaDeCierre : {false, true}) {
            SCOPED_TRACE(std::string(caso.nombre) + (cajaDeCierre ? ", caja de cierre" : ", Cerrar"));
            const int id = consultaCompleta(QDateTime(QDate(2024, 3, 3), QTime(9, 5)));
            abrirLista();
            const int extra =
                agregarConsulta(QDateTime(QDate(2024, 3, 4), QTime(9, 5)), usuario()); // seen after a reload
            core::consultaactual = id;
            core::consultaeditable = caso.editable;
            core::consultamodificada = caso.modificada;
            core::mostrarDeshabilitando(lista(), consulta());
            dialogos::usarGuion(caso.respuesta && *caso.respuesta
                                    ? std::vector<QString>{QString::fromUtf8(caso.respuesta)}
                                    : std::vector<QString>{}); // none: the default answer
            if (cajaDeCierre)
                consulta().close();
            else
                consulta().cerrar->click();
            EXPECT_EQ(mostrados(),
                      caso.respuesta ? QStringList{QStringLiteral("Atención|") + kCerrar} : QStringList{});
            EXPECT_EQ(core::cargada<consultations::consultapaci>() != nullptr, caso.abierta);
            EXPECT_EQ(lista().isEnabled(), !caso.abierta);
            EXPECT_EQ(filasDe(id), std::vector<int>(28, caso.borrada ? 0 : 1));
            EXPECT_EQ(columna(0).contains(QString::number(extra)), !caso.abierta && caso.modificada == 1);
            if (auto* abierta = core::cargada<consultations::consultapaci>()) abierta->descargar();
            lista().descargar();
            fijar(QStringLiteral("DELETE FROM [Consultas]"));
        }
    }
}

TEST_P(EliminacionConsultas, ElIndiceDeItemsQuedaFueraDelCatalogo) {
    const auto antes = core::conexion.catalogo().indices(QStringLiteral("Consultas Items"));
    core::asegurarindicesconsultas();
    core::asegurarindicesconsultas();
    const auto despues = core::conexion.catalogo().indices(QStringLiteral("Consultas Items"));
    ASSERT_EQ(antes.size(), despues.size());
    for (std::size_t i = 0; i < antes.size(); ++i)
        EXPECT_EQ(antes[i].nombre, despues[i].nombre);
}

INSTANTIATE_TEST_SUITE_P(Motores, EliminacionConsultas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
