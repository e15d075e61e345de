#pragma once

// Both engines: a program folder whose database holds the coded lists, the active user's row and
// the access log at the current schema (the upgraded template itself on SQLite, its tables carried
// to a fresh server database on PostgreSQL), the locale es_AR, and an opener window.

#include "catalogs/abmitempaci.h"
#include "catalogs/ranuras.h"
#include "catalogs/saveitempaci.h"
#include "core/verificacion.h"
#include "platform/controles/arbol.h"
#include "platform/controles/lista.h"
#include "schema/creacion/copia_tablas.h"
#include "support/entorno_ventanas.h"

#include <QFile>

namespace prueba {

using catalogs::abmitempaci;
using catalogs::saveitempaci;
using platform::controles::Nodo;

// The window that opens the lists in the tests.
class abridorprueba : public QWidget, public core::Ventana {
public:
    static constexpr char nombreVentana[] = "abridorprueba";
};

class Listas : public EntornoVentanas {
public:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EntornoVentanas::SetUp());
        usuario_ =
            agregar("Lista Doctores",
                    {{"NomDoc", "Dra. Lista"}, {"accesoconfiguracion", -1}, {"accesoeliminaritems", -1}});
        usarUsuario(usuario_);
        core::motivoscambiados = core::motivoscambiados2 = 0;
        core::claveitemeditado.clear();
    }

protected:
    void descargarVentanas() override {
        for (int ranura = 1; ranura <= 6; ++ranura)
            for (const char* ventana : {"abmana", "saveitempaci", "abmitempaci"})
                descargar(catalogs::nombreEnRanura(ventana, ranura));
        for (const char* ventana : {"pacientes", "antegene", "consultagine", "estudioslista", "vacunas",
                                    "resulbusque", "resulbusque2", "utiinsumos", "abridorprueba", "agendas"})
            descargar(QString::fromUtf8(ventana));
    }

public:
    static abridorprueba& abridor() { return core::ventana<abridorprueba>(); }

    // The list of `tipo` opened in `ranura` by the test's opener; a filtered kind on entry `filtro`.
    static abmitempaci& abrir(int tipo, int ranura = 3, int filtro = 0,
                              QString titulo = QStringLiteral("Lista")) {
        catalogs::Apertura apertura;
        apertura.ranura = ranura;
        apertura.tipo = tipo;
        apertura.titulo = titulo;
        apertura.abridor = &abridor();
        apertura.preparar = [tipo, filtro](abmitempaci& lista) {
            if (tipo == 16 || tipo == 18 || tipo == 29 || tipo == 39)
                catalogs::configurarEspecialidad(lista, filtro);
            if (tipo == 24 || tipo == 26 || tipo == 30 || tipo == 35)
                catalogs::configurarTipoEstudio(lista, filtro);
            if (tipo == 32) catalogs::configurarTipoVacuna(lista, filtro);
        };
        return catalogs::abrirabmitempaci(apertura);
    }

    static saveitempaci& editor(int ranura = 3) { return catalogs::ventanassaveitempaci(ranura - 1); }
    static bool editorAbierto(int ranura = 3) {
        return core::ventanas().existe(catalogs::nombreEnRanura("saveitempaci", ranura));
    }

    // The tree in display order: each node "text [tag]", a child indented by two blanks.
    static QStringList arbol(const abmitempaci& lista) {
        QStringList lineas;
        for (int i = 0; i < lista.tree->topLevelItemCount(); ++i) {
            auto* superior = lista.tree->topLevelItem(i);
            lineas << superior->text(0) + QStringLiteral(" [") + lista.tree->nodo(i + 1).etiqueta() + u']';
            for (int h = 0; h < superior->childCount(); ++h) {
                const Nodo hijo = lista.tree->nodo(i + 1).hijo(h);
                lineas << QStringLiteral("  ") + hijo.texto() + QStringLiteral(" [") + hijo.etiqueta() + u']';
            }
        }
        return lineas;
    }

    static void elegir(abmitempaci& lista, const QString& texto) {
        for (int i = 1; i <= lista.tree->cantidad(); ++i) {
            const QString nodo = lista.tree->nodo(i).texto();
            // An insurer or a reason is named with its decorations after two blanks.
            if (nodo == texto || nodo.startsWith(texto + QStringLiteral("  ("))) {
                lista.tree->nodo(i).seleccionar();
                return;
            }
        }
        ADD_FAILURE() << "no node " << texto.toStdString();
    }

    static int negritas(const abmitempaci& lista) {
        int cuantas = 0;
        for (int i = 1; i <= lista.tree->cantidad(); ++i)
            cuantas += lista.tree->nodo(i).negrita() ? 1 : 0;
        return cuantas;
    }
};

} // namespace prueba
