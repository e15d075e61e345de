#pragma once

#include "platform/controles/comun.h"
#include "platform/rtf/rtf.h"

#include <QTextBlock>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <vector>

namespace platform::controles {

// A rich-text box holding RTF. While unedited it gives back exactly the RTF it was given.
// Positions count characters of the plain text from 0, a paragraph break being one.
// The selection's attributes read as no value when the selection is partly formatted.
class TextoEnriquecido : public QTextEdit {
    Q_OBJECT

public:
    explicit TextoEnriquecido(QWidget* padre = nullptr);

    QByteArray textoRtf() const;
    // An empty text clears the box; text that is not RTF is shown as plain text.
    void asignarTextoRtf(const QByteArray& rtf);
    QString texto() const { return toPlainText(); }

    int inicioSeleccion() const;
    // Moves the caret there, leaving nothing selected.
    void asignarInicioSeleccion(int inicio);
    int largoSeleccion() const;
    void asignarLargoSeleccion(int largo);
    QString textoSeleccionado() const;
    // Replaces the selection with plain text that takes the formatting of the selection's start.
    void asignarTextoSeleccionado(const QString& texto);
    // Replaces the selection with rich text; a bare group such as "{\par text}" is read as RTF too.
    void insertarRtf(const QByteArray& rtf);

    // Looks for `buscado`, without regard to letter case, wholly inside `desde` to `hasta` (the end
    // when -1); selects the first match and returns its position, or -1.
    int buscar(const QString& buscado, int desde = 0, int hasta = -1);

    std::optional<bool> negrita() const;
    void asignarNegrita(bool activo);
    std::optional<bool> cursiva() const;
    void asignarCursiva(bool activo);
    std::optional<bool> subrayado() const;
    void asignarSubrayado(bool activo);
    std::optional<bool> tachado() const;
    void asignarTachado(bool activo);
    std::optional<QColor> color() const;
    void asignarColor(const QColor& color);
    std::optional<QString> fuente() const;
    void asignarFuente(const QString& nombre);
    std::optional<double> tamano() const;
    void asignarTamano(double puntos);
    std::optional<Alineacion> alineacion() const;
    void asignarAlineacion(Alineacion alineacion);
    // Bullets of the paragraphs of the selection.
    std::optional<bool> vinieta() const;
    void asignarVinieta(bool activo);

private:
    // The value of an attribute over the selection (at the caret without one), or none when mixed.
    template <class T> std::optional<T> comun(const std::function<T(const QTextCharFormat&)>& leer) const;
    void aplicar(const std::function<void(QTextCharFormat&)>& cambio);
    // The paragraphs the selection touches (the caret's one without a selection).
    std::vector<QTextBlock> bloquesSeleccionados() const;

    rtf::RtfGuardado guardado_;
};

} // namespace platform::controles
