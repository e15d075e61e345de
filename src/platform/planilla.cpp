#include "platform/planilla.h"

#include "platform/error.h"

#include <clocale>
#include <locale.h>
#include <xlsxwriter.h>

namespace platform::planilla {

namespace {

[[noreturn]] void fallar(lxw_error error) {
    throw Error(static_cast<long>(error), QString::fromUtf8(lxw_strerror(error)));
}

// The library formats its numbers (page margins, sizes) with the C library, in the process's locale:
// under one with a decimal comma it would write "0,7", which no reader accepts. While it writes, this
// thread formats numbers the C way; the rest of the program keeps its locale.
class NumerosEnC {
public:
    NumerosEnC() {
        if (locale_t copia = duplocale(uselocale(static_cast<locale_t>(0)))) {
            c_ = newlocale(LC_NUMERIC_MASK, "C", copia);
            if (!c_) freelocale(copia);
        }
        if (c_) anterior_ = uselocale(c_);
    }
    ~NumerosEnC() {
        if (!c_) return;
        uselocale(anterior_);
        freelocale(c_);
    }
    NumerosEnC(const NumerosEnC&) = delete;
    NumerosEnC& operator=(const NumerosEnC&) = delete;

private:
    locale_t c_ = static_cast<locale_t>(0);
    locale_t anterior_ = static_cast<locale_t>(0);
};

} // namespace

void Hoja::escribirTexto(int fila, int columna, const QString& texto) {
    if (texto.isEmpty()) return;
    const lxw_error error =
        worksheet_write_string(hoja_, static_cast<lxw_row_t>(fila), static_cast<lxw_col_t>(columna),
                               texto.toUtf8().constData(), nullptr);
    if (error != LXW_NO_ERROR) fallar(error);
}

Libro::Libro(const QString& ruta) : ruta_(ruta) {
    libro_ = workbook_new(ruta_.toUtf8().constData());
    if (!libro_) fallar(LXW_ERROR_MEMORY_MALLOC_FAILED);
}

Libro::~Libro() {
    if (libro_) lxw_workbook_free(libro_);
}

Hoja Libro::agregarHoja(const QString& nombre) {
    const QByteArray utf8 = nombre.toUtf8();
    // The library would name an empty sheet by itself; here the caller's name is the sheet's name.
    if (utf8.isEmpty()) fallar(LXW_ERROR_PARAMETER_VALIDATION);
    if (const lxw_error error = workbook_validate_sheet_name(libro_, utf8.constData()); error != LXW_NO_ERROR)
        fallar(error);
    lxw_worksheet* hoja = workbook_add_worksheet(libro_, utf8.constData());
    if (!hoja) fallar(LXW_ERROR_MEMORY_MALLOC_FAILED);
    ++hojas_;
    return Hoja(hoja);
}

void Libro::cerrar() {
    lxw_workbook* libro = libro_;
    libro_ = nullptr;
    if (hojas_ == 0) {
        lxw_workbook_free(libro);
        return;
    }
    const NumerosEnC numeros;
    if (const lxw_error error = workbook_close(libro); error != LXW_NO_ERROR) fallar(error);
}

} // namespace platform::planilla
