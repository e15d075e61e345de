#pragma once

#include "platform/informes/composicion.h"
#include "platform/informes/datos.h"
#include "platform/informes/diseno.h"

#include <QString>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;

namespace platform::db {
class Conexion;
}

namespace platform::informes {

// A report: one design and the settings a printing window gives it before its output. Every
// output reads the scratch tables afresh and lays out the pages once.
class Informe {
public:
    // Loads the design "<nombre>.json" from `carpeta`, by default the program folder's "informes".
    explicit Informe(const QString& nombre, const QString& carpeta = {});
    static QString carpetaPredeterminada();
    static void fijarCarpetaPredeterminada(const QString& carpeta);

    const QString& nombre() const { return diseno_.nombre; }

    // Points the report at the program's open connection; no password is handed over.
    void conectar(db::Conexion& conexion);
    void usarDatos(std::shared_ptr<FuenteDatos> datos) { datos_ = std::move(datos); }

    // Sections count from 1 in design order.
    int cantidadSecciones() const { return static_cast<int>(diseno_.secciones.size()); }
    void ocultarSeccion(int numero) { seccion(numero).oculta = true; }
    void mostrarSeccion(int numero) { seccion(numero).oculta = false; }
    bool seccionOculta(int numero) { return seccion(numero).oculta; }

    // "{Imprimir2.nrohc} = 0" (a number or a quoted text) keeps the lines whose column equals the
    // value; an empty formula keeps every line.
    void fijarSeleccion(const QString& formula);
    // Lines in ascending order of a column of `Imprimir2`; an empty name keeps the order read.
    void ordenarPor(const QString& columna) { orden_ = columna; }

    // Paper by its printer paper-size number (1 letter, 5 legal, 9 A4, ...); 0 keeps the design's.
    void fijarPapel(int codigo);
    // A roll of paper of this width, as long as the content.
    void fijarPapelRollo(double anchoMm);
    void fijarMargenes(double superior, double izquierdo, double derecho, double inferior); // twips
    void fijarAnchoCampo(const QString& campo, double twips);
    // A suppressed field is neither drawn nor exported.
    void ocultarCampo(const QString& campo) { this->campo(campo).oculto = true; }
    void mostrarCampo(const QString& campo) { this->campo(campo).oculto = false; }
    bool campoOculto(const QString& campo) { return this->campo(campo).oculto; }
    // The field grows with its text, up to `lineas` lines (0: no limit).
    void fijarLineasCampo(const QString& campo, int lineas);

    // The pages as the outputs print them.
    std::shared_ptr<const Composicion> componer() const;
    void exportarPdf(const QString& ruta) const;
    void exportarTexto(const QString& ruta) const;
    // Asks for the file through the save dialog (PDF or text); false when cancelled.
    bool exportarConDialogo() const;
    // Prints without a dialog on the printer of that name, or the default printer when empty.
    void imprimir(const QString& impresora = {}) const;

private:
    Seccion& seccion(int numero);
    Campo& campo(const QString& nombre);
    std::vector<Fila> lineasSeleccionadas(std::vector<Fila> lineas) const;

    Diseno diseno_;
    std::shared_ptr<FuenteDatos> datos_;
    QString columnaSeleccion_;
    db::Valor valorSeleccion_;
    QString orden_;
};

// The installed printers' names, in the order the system lists them.
QStringList impresorasinstaladas();
// Tests put printers of their own in place of the system's: a printout on one of them, or on the
// default printer (then the first of the list), is written as the PDF file "<carpeta>/<name>.pdf".
// An empty folder brings the system's printers back.
void usarImpresorasDePrueba(const QStringList& nombres, const QString& carpeta);

// Paints every page of a composition on a PDF writer or a printer.
void pintar(const Composicion& composicion, QPagedPaintDevice& dispositivo, const QString& destino);

} // namespace platform::informes
