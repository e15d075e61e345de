#pragma once

// Both engines: the current schema with a small four-level ICD-10 catalogue (row id 2 kept for the
// reachability probe), the active user, an open patient and consultation, recording doubles of the
// windows whose lists a pick refills, and two test windows that open the ICD-10 window.

#include "catalogs/ranuras.h"
#include "consultations/cie10.h"
#include "core/globales.h"
#include "platform/controles/arbol.h"
#include "support/entorno_ventanas.h"
#include "support/refrescos_prueba.h"

#include <QLabel>
#include <QPushButton>

namespace prueba {

using consultations::cie10;
using platform::controles::Nodo;

class abridorcie10 : public QWidget, public core::Ventana {
public:
    static constexpr char nombreVentana[] = "abridorcie10";
};

class otroabridorcie10 : public QWidget, public core::Ventana {
public:
    static constexpr char nombreVentana[] = "otroabridorcie10";
};

class Cie10 : public EntornoVentanas {
public:
    static constexpr int kPaciente = 77;
    static constexpr int kConsulta = 12;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoVentanas::SetUp());
        usuario_ = agregar("Lista Doctores", {{"NomDoc", "Dra. Lista"}});
        usarUsuario(usuario_);
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [CIE10]"));
        for (const auto& [id, codigo, descripcion, nivel] : catalogo())
            core::conexion.ejecutar(
                QStringLiteral(
                    "INSERT INTO [CIE10] (id, iddiagnostico, diagnostico, nivel) VALUES (?, ?, ?, ?)"),
                {id, QString::fromUtf8(codigo), QString::fromUtf8(descripcion), QString::fromUtf8(nivel)});
        grabarRefrescos();
        core::ventana<patients::pacientes>().HC->setText(QString::number(kPaciente));
        core::consultaactual = kConsulta;
        core::familiarseleccionado = 0;
        core::consultamodificada = 0;
    }

    struct Entrada {
        int id;
        const char* codigo;
        const char* descripcion;
        const char* nivel;
    };

    // Two chapters; a code repeated and a parent missing, both left out of the tree.
    static std::vector<Entrada> catalogo() {
        return {
            {1, "A00-B99", "Capítulo I: Ciertas enfermedades infecciosas", "*0"},
            {2, "A00-A09", "Enfermedades infecciosas intestinales", "A00-B99"},
            {3, "A00", "Cólera", "A00-A09"},
            {4, "A00.0", "Cólera debido a Vibrio cholerae 01, biotipo cholerae", "A00"},
            {5, "A00.1", "Cólera debido a Vibrio cholerae 01, biotipo El Tor", "A00"},
            {6, "A01", "Fiebres tifoidea y paratifoidea", "A00-A09"},
            {7, "A01.0", "Fiebre tifoidea", "A01"},
            {8, "A15-A19", "Tuberculosis", "A00-B99"},
            {9, "A15", "Tuberculosis respiratoria", "A15-A19"},
            {10, "A15.0", "Tuberculosis del pulmón {confirmada}", "A15"},
            {11, "J00-J99", "Capítulo X: Enfermedades del sistema respiratorio", "*0"},
            {12, "J09-J18", "Influenza y neumonía", "J00-J99"},
            {13, "J10", "Influenza debida a virus identificado", "J09-J18"},
            {14, "J10.0", "Influenza con neumonía, virus identificado", "J10"},
            {15, "J10.1", "Influenza con otras manifestaciones, virus identificado", "J10"},
            {16, "J11", "Influenza debida a virus no identificado", "J09-J18"},
            {17, "J11.0", "Influenza con neumonía, virus no identificado", "J11"},
            {18, "J11.1", "Influenza (gripe) 50% 'típica'", "J11"},
            {19, "A00", "Cólera repetido", "A00-A09"},
            {20, "Z99.0", "Sin padre", "Z99"},
        };
    }

protected:
    void descargarVentanas() override {
        for (int elemento = 1; elemento <= 2; ++elemento)
            descargar(catalogs::nombreEnRanura(cie10::nombreVentana, elemento));
        for (const char* ventana :
             {"abridorcie10", "otroabridorcie10", "pacientes", "consultapaci", "historiaclinicanew"})
            descargar(QString::fromUtf8(ventana));
    }

public:
    static abridorcie10& abridor() { return core::ventana<abridorcie10>(); }

    static cie10& abrir(int codigo = 29) { return consultations::abrircie10(abridor(), codigo); }

    static bool abierta(int elemento = 0) {
        return core::ventanas().existe(catalogs::nombreEnRanura(cie10::nombreVentana, elemento + 1));
    }

    // The tree in display order, one line a node: its text, indented two blanks a level.
    static QStringList arbol(const cie10& ventana) {
        QStringList lineas;
        std::function<void(QTreeWidgetItem*, int)> recorrer = [&](QTreeWidgetItem* item, int nivel) {
            lineas << QString(nivel * 2, u' ') + item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                recorrer(item->child(i), nivel + 1);
        };
        for (int i = 0; i < ventana.tree->topLevelItemCount(); ++i)
            recorrer(ventana.tree->topLevelItem(i), 0);
        return lineas;
    }

    static void tildar(cie10& ventana, const QStringList& codigos) {
        for (const QString& codigo : codigos)
            ventana.tree->nodo(codigo).asignarMarcado(true);
    }

    static QStringList negritas(const cie10& ventana) {
        QStringList claves;
        for (int i = 1; i <= ventana.tree->cantidad(); ++i)
            if (ventana.tree->nodo(i).negrita()) claves << ventana.tree->nodo(i).clave();
        return claves;
    }

    static QString seleccionado(const cie10& ventana) {
        const auto nodo = ventana.tree->seleccionado();
        return nodo ? nodo->clave() : QString();
    }
};

} // namespace prueba
