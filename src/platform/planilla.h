#pragma once

#include <QString>
#include <memory>

struct lxw_workbook;
struct lxw_worksheet;

// Spreadsheet workbooks written as files (the current workbook format): sheets of text cells. The
// file comes into being when the workbook is closed.
namespace platform::planilla {

class Libro;

// One sheet of a workbook, valid while its workbook is open.
class Hoja {
public:
    // Rows and columns from 0. An empty text leaves the cell empty.
    void escribirTexto(int fila, int columna, const QString& texto);

private:
    friend class Libro;
    explicit Hoja(lxw_worksheet* hoja) : hoja_(hoja) {}
    lxw_worksheet* hoja_;
};

class Libro {
public:
    // Nothing is written yet: the file is made by `cerrar`.
    explicit Libro(const QString& ruta);
    // A workbook that was not closed is dropped without writing anything.
    ~Libro();
    Libro(const Libro&) = delete;
    Libro& operator=(const Libro&) = delete;

    // Adds a sheet after the others. A name the format refuses (empty, over 31 characters, holding
    // [ ] : * ? / \, beginning or ending with an apostrophe, or already used in any case) raises
    // platform::Error with the library's number and description, and adds nothing.
    Hoja agregarHoja(const QString& nombre);
    int hojas() const { return hojas_; }

    // Writes the file. A workbook without sheets writes no file, as a workbook holds one at least.
    // A failure raises platform::Error.
    void cerrar();

private:
    QString ruta_;
    lxw_workbook* libro_ = nullptr;
    int hojas_ = 0;
};

} // namespace platform::planilla
