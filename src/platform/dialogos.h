#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>
#include <vector>

namespace platform::dialogos {

enum class Icono { Ninguno, Critico, Pregunta, Exclamacion, Informacion };
enum class Botones {
    Aceptar,
    AceptarCancelar,
    AbortarReintentarIgnorar,
    SiNoCancelar,
    SiNo,
    ReintentarCancelar
};
enum class Respuesta { Aceptar = 1, Cancelar = 2, Abortar = 3, Reintentar = 4, Ignorar = 5, Si = 6, No = 7 };

// Message box. An empty title shows the program's own title. `predeterminado` counts the buttons
// from 1 (2 = the second button is the default one).
Respuesta mensaje(const QString& texto, Botones botones = Botones::Aceptar, Icono icono = Icono::Ninguno,
                  const QString& titulo = {}, int predeterminado = 1);

// Input box; `clave` masks what is typed. No value when cancelled.
std::optional<QString> entrada(const QString& texto, const QString& titulo = {}, const QString& inicial = {},
                               bool clave = false);

// File, folder, colour, font and printer dialogs; no value (or an empty path) when cancelled.
// `elegido`: the entry of `filtro` preselected (";;" separates them).
QString abrirArchivo(const QString& titulo, const QString& carpeta = {}, const QString& filtro = {},
                     const QString& elegido = {});
QString guardarArchivo(const QString& titulo, const QString& carpeta = {}, const QString& filtro = {});
QString elegirCarpeta(const QString& titulo, const QString& carpeta = {});
std::optional<QColor> elegirColor(const QColor& inicial = {});
std::optional<QFont> elegirFuente(const QFont& inicial = {});
std::optional<QString> elegirImpresora(const QString& inicial = {});

// What a dialog showed, as recorded in scripted mode.
struct Mostrado {
    QString clase; // "mensaje", "entrada", "archivo", "carpeta", "color", "fuente", "impresora"
    QString titulo;
    QString texto;
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
    QString respuesta; // the answer given, as a script line
};

// Scripted mode: no dialog is shown; each takes the next answer line ("Si", "No", "Aceptar",
// "Cancelar", "Abortar", "Reintentar", "Ignorar", a typed text, a path, a colour "#rrggbb", a
// font description, a printer name) or, past the end, its default answer, and is recorded.
// The default answer is the default button of a message box and cancel for every other dialog;
// the line "Cancelar" cancels any dialog. A line that does not fit the dialog (a button the box
// lacks, a colour that is no colour) is a fault of the script: std::invalid_argument.
// Starting a script forgets what was recorded before.
void usarGuion(const std::vector<QString>& respuestas = {});
// Scripted mode with the lines of a text file (UTF-8) as answers; a missing file gives none.
void usarGuionDeArchivo(const QString& ruta);
void agregarRespuesta(const QString& respuesta);
void usarDialogosReales();
bool enModoGuion();
const std::vector<Mostrado>& mostrados();
void olvidarMostrados();

// Appends a line per dialog, scripted or real, to `ruta`: title, icon, buttons (or the kind of a
// dialog that is no message box), text, answer, tab-separated, with line breaks, tabs and
// backslashes of the texts written as \n, \t and \\. An empty path stops it.
void registrarEn(const QString& ruta);

// Names used in script and log lines.
QString nombre(Respuesta respuesta);
QString nombre(Icono icono);
QString nombre(Botones botones);

} // namespace platform::dialogos
