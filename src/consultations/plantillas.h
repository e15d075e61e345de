#pragma once

#include "core/ventana_trabajo.h"
#include "platform/controles/barra_formato.h"
#include "platform/controles/texto_enriquecido.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

namespace consultations {

// The editor of the default clinical texts: one plain text per review and examination form, the
// observations of a consultation, and the formatted clinical-history template. Each is a column of
// the one row of `Plantillas Consulta`; a save writes only the column being edited.
class plantillas : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "plantillas";

    plantillas();

    void sistemas_Click(int indice);
    void examenes_Click(int indice);
    void botobser_Click();
    void bothc_Click();
    void guardar_Click();
    void cancelar_Click();
    void Form_KeyPress(int tecla);

    QGroupBox* framerevision;
    QGroupBox* frameexamen;
    QGroupBox* frameobser;
    QGroupBox* framehc;
    std::array<QPushButton*, 13> sistemas{}; // no elements 4 and 5
    std::array<QPushButton*, 10> examenes{};
    QPushButton* botobser;
    QPushButton* bothc;

    QGroupBox* framemodificar;
    QPlainTextEdit* planti;
    platform::controles::TextoEnriquecido* plantihc;
    platform::controles::BarraFormato* frameformathc;
    QPushButton* guardar;
    QPushButton* cancelar;

    QString columnaplantilla;

    // A choice button: the template it edits and how the edit frame names it.
    struct Plantilla;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void elegir(const Plantilla& plantilla);
    void editar(const QString& titulo, bool enriquecida);
    void volverAElegir();

    QPointer<platform::controles::TextoEnriquecido> objetivo_;
};

} // namespace consultations
