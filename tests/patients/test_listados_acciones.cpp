#include "entorno_listados.h"
#include "patients/pacientes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>

namespace {

using namespace prueba;

class ListadoAcciones : public EntornoListados {
protected:
    static void clicEncabezado(listados& v, int columna) {
        emit v.lista->horizontalHeader()->sectionClicked(columna);
    }
};

struct CasoOrden {
    int columna;
    QStringList nrohc; // of the rows after the sort
};

// Grid order after a re-list (by number): 1, 1, 2, 3, 4.
TEST_P(ListadoAcciones, OrdenPorCadaClaseDeColumnaSobreviveAlRelistado) {
    cargarPacientes();
    const std::vector<CasoOrden> casos = {
        {3, {"4", "2", "1", "1", "3"}},  // text without case: abad, gómez, Pérez, Zapata
        {5, {"3", "4", "2", "1", "1"}},  // age as a number, the unknown one as 0
        {4, {"1", "1", "2", "4", "3"}},  // earliest birth first, the dateless one last
        {12, {"2", "4", "1", "1", "3"}}, // dateless first, then the oldest consultation
        {1, {"1", "1", "2", "3", "4"}},
    };
    auto& v = abrir();
    for (const CasoOrden& caso : casos) {
        SCOPED_TRACE(caso.columna);
        clicEncabezado(v, caso.columna);
        EXPECT_EQ(listados::columnaordenlistado, caso.columna);
        EXPECT_EQ(columna(v, 1), caso.nrohc);
        v.listarlis_Click();
        EXPECT_EQ(columna(v, 1), caso.nrohc);
        clicEncabezado(v, caso.columna); // the same way again
        EXPECT_EQ(columna(v, 1), caso.nrohc);
        EXPECT_EQ(v.lista->fila(), 1);
        EXPECT_EQ(v.lista->filaSel(), 1);
        EXPECT_EQ(v.lista->columnaSel(), 20);
    }
    // The due date: the dateless rows first, the one with a date last.
    clicEncabezado(v, 14);
    EXPECT_EQ(columna(v, 14), QStringList({"", "", "", "", "01/01/2025"}));
    // Hidden columns sort nothing but go back to the first row.
    clicEncabezado(v, 3);
    const QStringList antes = columna(v, 1);
    for (int oculta : {0, 16, 20}) {
        v.lista->asignarFila(3);
        clicEncabezado(v, oculta);
        EXPECT_EQ(columna(v, 1), antes) << oculta;
        EXPECT_EQ(v.lista->fila(), 1);
    }
}

struct CasoCopia {
    int modo;
    int desde, hasta; // the grid selection
    QString texto;
    QString mensaje;
};

TEST_P(ListadoAcciones, CopiaAlPortapapeles) {
    cargarPacientes();
    const std::vector<CasoCopia> casos = {
        {0, 4, 2, "11-5555-1111, 11-5555-2222",
         "Se copió al portapapeles los números de celulares seleccionados de la lista separados por una "
         "coma."},
        {0, 4, 4, "", "Se copió al portapapeles el número de celular seleccionado de la lista."},
        {1, 4, 4, "11-5555-1111, 11-5555-1111, 11-5555-2222, 11-5555-4444",
         "Se copiaron al portapapeles todos los números de celulares de la lista separados por una coma."},
        {2, 3, 5, "4444-3333",
         "Se copió al portapapeles los números de los teléfonos fijos seleccionados de la lista separados "
         "por una "
         "coma."},
        {2, 1, 1, "4444-1111",
         "Se copió al portapapeles el número del teléfono fijo seleccionado de la lista."},
        {3, 1, 1, "4444-1111, 4444-1111, 4444-3333",
         "Se copiaron al portapapeles todos los números de teléfonos fijos de la lista separados por una "
         "coma."},
        {4, 1, 1, "ana@correo.com", "Se copió al portapapeles el email seleccionado de la lista."},
        {4, 2, 4, "ana@correo.com, carla@correo.com",
         "Se copiaron al portapapeles los email seleccionados de la lista separados por una coma para que "
         "puedan ser "
         "pegados en la casilla 'Destinatario' de su agente de correos."},
        {5, 1, 1, "ana@correo.com, ana@correo.com, carla@correo.com, diego@correo.com",
         "Se copiaron al portapapeles todos los email de la lista separados por una coma para que puedan ser "
         "pegados "
         "en la casilla 'Destinatario' de su agente de correos."},
    };
    auto& v = abrir();
    for (const CasoCopia& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString() + " " + std::to_string(caso.modo));
        dialogos::usarGuion();
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        v.listacopia->asignarIndice(caso.modo);
        v.lista->asignarFila(caso.desde);
        v.lista->asignarFilaSel(caso.hasta);
        v.copiar_Click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), caso.texto);
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Listo!"));
        EXPECT_EQ(dialogos::mostrados()[0].texto, caso.mensaje);
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Informacion);
    }
}

TEST_P(ListadoAcciones, CopiaConContactosOcultos) {
    cargarPacientes();
    ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET ocultartelemail = -1 WHERE id = %1").arg(usuario()));
    auto& v = abrir();
    v.listacopia->asignarIndice(5);
    v.copiar_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringList(5, QStringLiteral("**********")).join(", "));
}

TEST_P(ListadoAcciones, DobleClicAbrePorLaSecuenciaDelElector) {
    cargarPacientes();
    auto& v = abrir();
    v.show();
    v.lista->asignarFila(3);
    v.lista_DblClick();
    EXPECT_TRUE(dialogos::mostrados().empty());
    ASSERT_NE(core::cargada<patients::pacientes>(), nullptr);
    EXPECT_TRUE(core::cargada<patients::pacientes>()->isVisible());
    EXPECT_EQ(core::pacienteacargar, 2);
    EXPECT_EQ(core::pacientenuevo, 0);
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(v.isEnabled());

    // A record window is open: the chooser's refusal.
    v.lista->asignarFila(1);
    v.lista_DblClick();
    EXPECT_EQ(mostrados(),
              QStringList({"Atención...|Un Paciente está siendo atendido, para seguir debe cerrar la ficha "
                           "del Paciente que se encuentra oculta detrás de alguna ventana"}));
    EXPECT_EQ(core::pacienteacargar, 2);
    core::cargada<patients::pacientes>()->descargar();

    // A patient deleted meanwhile: the message, and the list as it was.
    dialogos::usarGuion();
    ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC = 4"));
    v.lista->asignarFila(5);
    v.lista_DblClick();
    EXPECT_EQ(mostrados(),
              QStringList({"Atención...|Este paciente no Existe, probablemente a sido eliminado."}));
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Critico);
    EXPECT_EQ(core::cargada<patients::pacientes>(), nullptr);
    EXPECT_EQ(columna(v, 1), QStringList({"1", "1", "2", "3", "4"}));
    EXPECT_EQ(v.totpacenc->text(), QStringLiteral("5 de 4"));
}

TEST_P(ListadoAcciones, ListadoConSusColumnasYSuOrden) {
    auto& v = core::ventana<listados>();
    auto& lista = *v.lista;
    v.listarlistado();
    ASSERT_EQ(lista.columnas(), 21);
    EXPECT_EQ(lista.texto(0, 3), QStringLiteral("Apellido y Nombres").leftJustified(33));
    for (int oculta : {0, 2, 16, 20})
        EXPECT_EQ(lista.anchoColumna(oculta), 0) << oculta;
    EXPECT_GT(lista.anchoColumna(1), 0);
    ejecutar(QStringLiteral("UPDATE [Config] SET nuidhc = 1"));
    v.listarlistado();
    EXPECT_EQ(lista.anchoColumna(1), 0);
    EXPECT_GT(lista.anchoColumna(2), 0);

    // Rows: id, birth date with its days since birth in column 16.
    const auto fila = [](const char* id, const char* nacimiento, const char* dias) {
        QStringList celdas(21);
        celdas[1] = QString::fromUtf8(id);
        celdas[4] = QString::fromUtf8(nacimiento);
        celdas[16] = QString::fromUtf8(dias);
        return celdas.join(u'\t');
    };
    lista.agregarFila(fila("10", "01/01/2000", "9000"));
    listados::columnaordenlistado = 1;
    v.ordenarlistado(); // one row: nothing to sort
    lista.agregarFila(fila("9", "01/01/1990", "12000"));
    lista.agregarFila(fila("100", "01/01/2010", "5000"));
    v.ordenarlistado();
    EXPECT_EQ(QStringList({lista.texto(1, 1), lista.texto(2, 1), lista.texto(3, 1)}),
              QStringList({"9", "10", "100"}));
    listados::columnaordenlistado = 4; // the earliest birth date first
    v.ordenarlistado();
    EXPECT_EQ(QStringList({lista.texto(1, 4), lista.texto(3, 4)}), QStringList({"01/01/1990", "01/01/2010"}));
    EXPECT_EQ(lista.fila(), 1);
    EXPECT_EQ(lista.filaSel(), 1);
    EXPECT_EQ(lista.columnaSel(), 20);
}

TEST_P(ListadoAcciones, EscapeCierraLaVentana) {
    auto& v = abrir();
    v.Form_KeyPress(27);
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("listados")));
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoAcciones, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
