#pragma once

#include "core/ventanas.h"

#include <QWidget>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

class QFormLayout;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform::controles {
class Combo;
}
namespace platform::db {
class Registros;
}

// The review-of-systems and examination forms that the consultation window opens, one family on
// one frame: each form keeps one record table, and a record of a consultation is found by patient
// and `idconsulta`.
namespace consultations {

class FormularioRevision;

// Which patients' records colour a button's mark. The gynaecological review keeps no "Estado Normal"
// answer, so it never does.
enum class Marca { Nunca, Siempre, Mujer, Hombre }; // Mujer: sex index 0, Hombre: sex index 1

// A review or examination button of the consultation window and the form it opens.
struct FilaFormulario {
    bool examen;        // an `examenes` button, else a `sistemas` one
    int indice;         // of the button and of its mark
    const char* boton;  // the button's caption
    const char* nombre; // the form's window name
    int tipo;           // the form's type code in the stand-alone examination list
    const char* tabla;  // its record table
    Marca marca;
    // The column of `Plantillas Consulta` that "Usar Plantilla" puts into the comments, the women's
    // where it depends on the patient's sex; none where the form has no template.
    const char* plantilla;
    const char* plantillaMujer;
    FormularioRevision& (*ventana)(); // the form, loaded when it is not
};

// The reviews by index, then the examinations by index.
extern const std::array<FilaFormulario, 22> kFormularios;
const FilaFormulario& formularioDeTipo(int tipo);
const FilaFormulario& formularioLlamado(const QString& nombre);

// Whether a record table has the "Estado Normal" answer `examennormal` (1 "Si", 2 "No").
inline bool tieneEstadoNormal(const FilaFormulario& fila) {
    return fila.marca != Marca::Nunca;
}

// The frame of every form of the family: the date and professional of a stand-alone record, the
// form's own fields, the "Estado Normal" answer and the command row.
class FormularioRevision : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    bool esHija() const override { return true; }
    const FilaFormulario& fila() const { return fila_; }

    // Shows the record of the mode (`origenconsultaespecial`): 2, the stand-alone record selected in
    // the examination list, with its date and professional; any other, the last record of the open
    // patient and consultation. With none the form stays empty.
    void cargar();
    // Fills `lisdocto`: none, then the professionals the active user may see; `doctor` chosen, else
    // none.
    void listardoctores(std::int32_t doctor);
    // Writes the record of the mode (a new stand-alone one when `Tag` is "1"), refreshes the opener
    // (the consultation's marks or the examination list) and unloads.
    void guardar_Click();
    // The template text of the form's column, when there is one, replaces the comments.
    void plantilla_Click();

    QFrame* framefecdoc;
    QLabel* fecha;
    platform::controles::Combo* lisdocto;
    QRadioButton* examennormalsi = nullptr; // none where the table keeps no answer
    QRadioButton* examennormalno = nullptr;
    QPlainTextEdit* comentarios = nullptr; // where the form has a template
    QPushButton* plantilla = nullptr;      // none where the form has no template
    QPushButton* guardar;
    QPushButton* cerrar;
    QString Tag; // stand-alone mode: "1" a new record, else the list's selected one

protected:
    explicit FormularioRevision(const QString& nombre);

    // The form's own fields, laid out between the date frame and the answer.
    QFormLayout& campos() const { return *campos_; }
    virtual void cargarCampos(const platform::db::Registros&) {}
    virtual void guardarCampos(platform::db::Registros&) {}

private:
    platform::db::Registros registroAGuardar();

    const FilaFormulario& fila_;
    std::int32_t agregado_ = 0; // the stand-alone record this window added
    QFormLayout* campos_;
};

// A window name as a template argument.
template <std::size_t N> struct NombreVentana {
    char texto[N];
    constexpr NombreVentana(const char (&nombre)[N]) { std::copy_n(nombre, N, texto); }
};

// A member of the family with nothing of its own beyond its name and its row.
template <NombreVentana N> class MiembroRevision final : public FormularioRevision {
public:
    static constexpr const char* nombreVentana = N.texto;
    MiembroRevision() : FormularioRevision(QString::fromUtf8(nombreVentana)) {}
};

using consultagene = MiembroRevision<"consultagene">;
using consultacardio = MiembroRevision<"consultacardio">;
using consultadiges = MiembroRevision<"consultadiges">;
using consultaendo = MiembroRevision<"consultaendo">;
using consultamuscu = MiembroRevision<"consultamuscu">;
using consultaneuro = MiembroRevision<"consultaneuro">;
using consultaorl = MiembroRevision<"consultaorl">;
using consultauri = MiembroRevision<"consultauri">;
using consultamental = MiembroRevision<"consultamental">;
using consultasexual = MiembroRevision<"consultasexual">;
using consultaexacardio = MiembroRevision<"consultaexacardio">;
using consultaexarespi = MiembroRevision<"consultaexarespi">;
using consultaexaabdo = MiembroRevision<"consultaexaabdo">;
using consultaexaderma = MiembroRevision<"consultaexaderma">;
using consultaexaneuro = MiembroRevision<"consultaexaneuro">;
using consultaexamenal = MiembroRevision<"consultaexamenal">;
using consultaexaoftal = MiembroRevision<"consultaexaoftal">;
using consultaexaorl = MiembroRevision<"consultaexaorl">;
using consultaexauri = MiembroRevision<"consultaexauri">;
using consultaexagine = MiembroRevision<"consultaexagine">;

} // namespace consultations
