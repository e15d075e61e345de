#pragma once

#include "platform/controles/comun.h"

#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace platform::controles {

// The windows' grid. Rows keep the original numbering: row 0 is the fixed header row (shown as the
// table's header), rows 1 to filas() - 1 are the data rows. There is no fixed column. Every data row
// carries a 32-bit datum that travels with it through insertion, removal and sorting. A row or
// column that does not exist raises error 381.
class Grilla : public QTableWidget {
    Q_OBJECT

public:
    enum class Orden {
        NumeroAscendente,
        NumeroDescendente,
        TextoAscendente,
        TextoDescendente,
        TextoSinMayusculasAscendente,
        TextoSinMayusculasDescendente
    };

    explicit Grilla(QWidget* padre = nullptr);

    // Counts include the header row; at least 1. Shrinking drops the last rows or columns,
    // growing adds empty ones.
    int filas() const { return rowCount() + 1; }
    void asignarFilas(int cantidad);
    int columnas() const { return columnCount(); }
    void asignarColumnas(int cantidad);

    QString texto(int fila, int columna) const;
    void asignarTexto(int fila, int columna, const QString& texto);
    // The row's cells from column 0 on, one text each (a text may hold tabs or line breaks); the
    // texts past the last column are dropped. Quicker than cell by cell for filling many rows.
    void asignarTextosFila(int fila, const QStringList& textos);

    int datoFila(int fila) const;
    void asignarDatoFila(int fila, int dato);

    // Adds a row whose cells are the tab-separated parts of `texto`, at `posicion` (the new row's
    // number) or at the end (-1). The new row's datum is 0.
    void agregarFila(const QString& texto = {}, int posicion = -1);
    void quitarFila(int fila);
    // Only the header row is left; the header texts stay.
    void limpiarFilas() { asignarFilas(1); }

    // Column layout from a format text: "|" separates the columns, a leading "<", "^" or ">"
    // aligns a column left, centre or right, and the header text (trailing blanks included) sets
    // the column's width. The column count becomes the number of parts.
    void asignarFormato(const QString& formato);

    int anchoColumna(int columna) const; // twips
    void asignarAnchoColumna(int columna, int twips);
    int altoFila(int fila) const; // twips
    void asignarAltoFila(int fila, int twips);
    void asignarAltoMinimoFila(int twips);

    Alineacion alineacionColumna(int columna) const;
    void asignarAlineacionColumna(int columna, Alineacion alineacion);
    void asignarAlineacionCelda(int fila, int columna, Alineacion alineacion);

    QColor fondoCelda(int fila, int columna) const;
    void asignarFondoCelda(int fila, int columna, const QColor& color);
    QColor colorTextoCelda(int fila, int columna) const;
    void asignarColorTextoCelda(int fila, int columna, const QColor& color);
    bool negritaCelda(int fila, int columna) const;
    void asignarNegritaCelda(int fila, int columna, bool negrita);
    void asignarImagenCelda(int fila, int columna, const QPixmap& imagen);

    // Current cell and the other corner of the selection. Setting the row (column) collapses the
    // selection's row (column) end onto it, as the original did; set the ends afterwards.
    int fila() const { return fila_; }
    void asignarFila(int fila);
    int columna() const { return columna_; }
    void asignarColumna(int columna);
    int filaSel() const { return filaSel_; }
    void asignarFilaSel(int fila);
    int columnaSel() const { return columnaSel_; }
    void asignarColumnaSel(int columna);
    // Rows `fila()` to `filaSel()` in ascending order.
    int primeraFilaSeleccionada() const { return std::min(fila_, filaSel_); }
    int ultimaFilaSeleccionada() const { return std::max(fila_, filaSel_); }

    // Writes a block of text into the selected cells from the current one: tabs separate the cells,
    // line breaks (CR, LF or CR LF) the rows; what falls outside the selection is dropped.
    void pegar(const QString& bloque);

    // Sorts the data rows `desde` to `hasta` (all when -1) by one column; equal rows keep their order.
    // A numeric sort reads each text as a number (in the workstation's or the plain notation, or its
    // leading number; 0 when there is none).
    void ordenar(int columna, Orden orden, int desde = 1, int hasta = -1);

    // The first data row shown at the top (1 when there are none).
    int filaSuperior() const;
    void asignarFilaSuperior(int fila);
    bool filaVisible(int fila) const;

    // Row and column under the pointer at the last mouse event (0 on the header row; -1 outside).
    int filaPuntero() const { return filaPuntero_; }
    int columnaPuntero() const { return columnaPuntero_; }

    void asignarRedibujar(bool redibujar) { setUpdatesEnabled(redibujar); }

    // Signals follow what the user does; a change made by code raises none.
signals:
    void clic(); // also on the header row, with filaPuntero() 0
    void dobleClic();
    void seleccionCambiada();    // current cell or selection moved
    void filaCambiada(int fila); // the current row became another one
    void teclaPulsada(int tecla);
    void botonPresionado(Qt::MouseButton boton);
    void botonSoltado(Qt::MouseButton boton);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void verificarFila(int fila) const;
    void verificarColumna(int columna) const;
    QTableWidgetItem* celda(int fila, int columna) const;
    QTableWidgetItem& celdaCreada(int fila, int columna);
    QTableWidgetItem* celdaNueva(int columna, const QString& texto) const;
    void escribirCelda(int fila, int columna, const QString& texto);
    // Cells changed while the table's notices were held back: rows `desde` to `hasta`, columns
    // 0 to `columnas` - 1.
    void avisarCambioDeDatos(int desde, int hasta, int columnas);
    void aplicarAlineacion(QTableWidgetItem& item, int columna) const;
    void mostrarSeleccion();
    void leerSeleccionDeLaTabla();
    void anotarPuntero(const QPoint& punto);
    template <class Cambio> void cambiarFilas(Cambio cambio);
    double comoNumero(const QString& texto) const;

    int fila_ = 0;
    int columna_ = 0;
    int filaSel_ = 0;
    int columnaSel_ = 0;
    int filaPuntero_ = -1;
    int columnaPuntero_ = -1;
    int datoEncabezado_ = 0;
    bool mostrando_ = false; // the table's selection is being set from ours
    std::vector<Alineacion> alineaciones_;
};

// Drawing suspended for the life of the object and resumed however the filling ends.
class SinRedibujar {
public:
    explicit SinRedibujar(Grilla& grilla) : grilla_(grilla) { grilla_.asignarRedibujar(false); }
    ~SinRedibujar() { grilla_.asignarRedibujar(true); }
    SinRedibujar(const SinRedibujar&) = delete;
    SinRedibujar& operator=(const SinRedibujar&) = delete;

private:
    Grilla& grilla_;
};

} // namespace platform::controles
