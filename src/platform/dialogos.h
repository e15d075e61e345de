#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>
#include <vector>

namespace platform::dialogos {

enum class Icono { Ninguno, Critico, Pregunta, Exclamacion, Informacion };
enum class Botones { Aceptar, AceptarCancelar, AbortarReintentarIgnorar, SiNoCancelar, SiNo, ReintentarCancelar };
enum class Respuesta { Aceptar = 1, Cancelar = 2, Abortar = 3, Reintentar = 4, Ignorar = 5, Si = 6, No = 7 };

// Message box. An empty title shows the program's own title. `predeterminado` counts the buttons
// from 1 (2 = the second button is the default one).
Respuesta mensaje(const QString& texto, Botones botones = Botones::Aceptar, Icono icono = Icono::Ninguno,
                  const QString& titulo = {}, int predeterminado = 1);

// Input box; `clave` masks what is typed. No value when cancelled.
std::optional<QString> entrada(const QString& texto, const QString& titulo = {}, const QString& inicial = {},
                               bool clave = false);

// File, folder, colour, font and printer dialogs; no value (or an empty path) when cancelled.
QString abrirArchivo(const QString& titulo, const QString& carpeta = {}, const QString& filtro = {});
QString guardarArchivo(const QString& titulo, const QString& carpeta = {}, const QString& filtro = {});
QString elegirCarpeta(const QString& titulo, const QString& carpeta = {});
std::optional<QColor> elegirColor(const QColor& inicial = {});
std::optional<QFont> elegirFuente(const QFont& inicial = {});
std::optional<QString> elegirImpresora(const QString& inicial = {});

// What a dialog showed, as recorded in scripted mode.
struct Mostrado {
    QString clase;   // "mensaje", "entrada", "archivo", "carpeta", "color", "fuente", "impresora"
    QString titulo;
    QString texto;
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
    QString respuesta; // the answer given, as a script line
};

// Scripted mode: no dialog is shown; each takes the next answer line ("Si", "No", "Aceptar",
// "Cancelar", "Abortar", "Reintentar", "Ignorar", a typed text, a path, a colour "#rrggbb", a
// font description, a printer name) or, past the end, its default answer, and is recorded.
void usarGuion(const std::vector<QString>& respuestas = {});
void agregarRespuesta(const QString& respuesta);
void usarDialogosReales();
bool enModoGuion();
const std::vector<Mostrado>& mostrados();
void olvidarMostrados();

} // namespace platform::dialogos
