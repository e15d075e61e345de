#pragma once

#include "core/ventana_trabajo.h"
#include "platform/controles/barra_formato.h"
#include "platform/controles/texto_enriquecido.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace catalogs {

// The resource editor: adds a resource to the library or changes the one selected in it. The row
// is written first, then the chosen files are copied into the resources folder.
class nuevografi : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "nuevografi";

    // What a file label's tag holds for the resource's file left as it is.
    static inline const QString kNoModificado = QStringLiteral("NO MODIFICADO");

    nuevografi();

    void Form_Load() override;
    void listarsubcate();

    void categoria_Click();
    void selecima_Click();
    void selecarchi_Click();
    void borrarimag_Click();
    void borrararchi_Click();
    void guardar_Click();
    void mascolores_Click();

    QLineEdit* descrip;
    Combo* categoria;
    Combo* subcategoria;
    QLabel* imagen;
    QString imagenTag; // a chosen file's full path, kNoModificado, or empty
    QLabel* archivo;
    QString archivoTag;
    QPushButton* selecima;
    QPushButton* borrarimag;
    QPushButton* selecarchi;
    QPushButton* borrararchi;
    QPushButton* guardar;
    QPushButton* cancelar;
    platform::controles::TextoEnriquecido* memo;
    platform::controles::BarraFormato* barra;
    QPushButton* vinieta; // the toolbar's bullet switch

private:
    // The copy of a chosen file and the deletion of the one it replaces; `columna` of the browser's
    // row names the resource's current file.
    void guardarArchivo(const QString& nombre, const QString& tag, int columna);

    QPointer<platform::controles::TextoEnriquecido> objetivo_;
    QColor colorElegido_ = Qt::black; // the editor's own colour dialog starts from it
};

} // namespace catalogs
