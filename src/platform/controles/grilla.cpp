#include "platform/controles/grilla.h"

#include "platform/controles/comun.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <optional>

namespace platform::controles {

namespace {

// Room for the grid lines and the margins on both sides of a header's text.
constexpr int margenTexto = 8;

// Whether a text is a number, answered without the locale's parse where that is plain: digits with
// an optional minus sign and one decimal separator between digits are one, and a text holding a letter
// that no number spells (only the exponent's "e" and "inf" or "nan" do) is none.
std::optional<bool> numeroEvidente(QStringView texto, QChar separador) {
    if (texto.isEmpty()) return false;
    qsizetype i = texto.front() == u'-' ? 1 : 0;
    bool digitos = false;
    bool conSeparador = false;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            digitos = true;
        } else if (c == separador && !conSeparador && digitos && i + 1 < texto.size()) {
            conSeparador = true;
        } else {
            break;
        }
    }
    if (i == texto.size() && digitos) return true;
    const QChar inicial =
        texto.size() > 1 && (texto.front() == u'-' || texto.front() == u'+') ? texto[1] : texto.front();
    if (QStringLiteral("iInN").contains(inicial)) return std::nullopt;
    for (const QChar c : texto) {
        const bool letra = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (letra && c != u'e' && c != u'E') return false;
    }
    return std::nullopt;
}

Qt::Alignment comoQt(Alineacion alineacion, const QString& texto) {
    switch (alineacion) {
    case Alineacion::Izquierda:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Alineacion::Centro:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alineacion::Derecha:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alineacion::General:
        break;
    }
    // Numbers to the right, any other text to the left.
    if (texto.isEmpty()) return Qt::AlignLeft | Qt::AlignVCenter;
    const QLocale regional;
    const QStringView recortado = QStringView(texto).trimmed();
    const QString decimal = regional.decimalPoint();
    std::optional<bool> numero = numeroEvidente(recortado, decimal.size() == 1 ? decimal.front() : QChar());
    if (!numero) {
        bool leido = false;
        regional.toDouble(recortado, &leido);
        numero = leido;
    }
    return (*numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

Alineacion alineacionDeMarca(QChar marca) {
    if (marca == '<') return Alineacion::Izquierda;
    if (marca == '^') return Alineacion::Centro;
    if (marca == '>') return Alineacion::Derecha;
    return Alineacion::General;
}

constexpr int rolAlineacionPropia = Qt::UserRole + 1;

// A data cell that keeps its text and alignment in members instead of the item's list of values:
// a listing fills hundreds of thousands of cells, and the list costs two allocations per cell.
// Other roles (colours, font, image) stay in the list.
class CeldaCompacta final : public QTableWidgetItem {
public:
    CeldaCompacta(const QString& texto, Qt::Alignment alineacion)
        : texto_(texto), alineacion_(int(alineacion)) {}

    QTableWidgetItem* clone() const override { return new CeldaCompacta(*this); }

    QVariant data(int rol) const override {
        if (rol == Qt::DisplayRole || rol == Qt::EditRole) return texto_;
        if (rol == Qt::TextAlignmentRole) return alineacion_;
        return QTableWidgetItem::data(rol);
    }

    void setData(int rol, const QVariant& valor) override {
        if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
            QString texto = valor.toString();
            if (texto == texto_) return;
            texto_ = std::move(texto);
            avisar({Qt::DisplayRole, Qt::EditRole});
        } else if (rol == Qt::TextAlignmentRole) {
            const int alineacion = valor.toInt();
            if (alineacion == alineacion_) return;
            alineacion_ = alineacion;
            avisar({Qt::TextAlignmentRole});
        } else {
            QTableWidgetItem::setData(rol, valor);
        }
    }

private:
    CeldaCompacta(const CeldaCompacta&) = default;

    // What the table's own cells tell it on a change, for a cell already in a table.
    void avisar(const QList<int>& roles) {
        auto* tabla = tableWidget();
        if (!tabla) return;
        const QModelIndex indice = tabla->model()->index(row(), column());
        emit tabla->model()->dataChanged(indice, indice, roles);
    }

    QString texto_;
    int alineacion_;
};

struct FilaMovida {
    QList<QTableWidgetItem*> celdas;
    QTableWidgetItem* encabezado; // carries the row's datum
    QString texto;
    double numero;
};

} // namespace

Grilla::Grilla(QWidget* padre) : QTableWidget(padre) {
    verticalHeader()->hide();
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setMouseTracking(true);
    horizontalHeader()->setHighlightSections(false);
    // A header click is the window's to handle (most sort on it); it does not select a column.
    // Older Qt connects by name, newer by member pointer: take both away.
    disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, &QTableView::selectColumn);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int columna) {
        filaPuntero_ = 0;
        columnaPuntero_ = columna;
        emit clic();
    });
    auto leer = [this] { leerSeleccionDeLaTabla(); };
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, leer);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, leer);
    asignarColumnas(2);
    asignarFilas(2);
}

void Grilla::verificarFila(int fila) const {
    verificarIndice(fila, filas());
}
void Grilla::verificarColumna(int columna) const {
    verificarIndice(columna, columnas());
}

template <class Cambio> void Grilla::cambiarFilas(Cambio cambio) {
    mostrando_ = true;
    cambio();
    mostrando_ = false;
    const int ultima = filas() - 1;
    fila_ = std::min(fila_, ultima);
    filaSel_ = std::min(filaSel_, ultima);
    mostrarSeleccion();
}

void Grilla::asignarFilas(int cantidad) {
    if (cantidad < 1) errorValorPropiedad();
    cambiarFilas([&] { setRowCount(cantidad - 1); });
}

void Grilla::asignarColumnas(int cantidad) {
    if (cantidad < 0) errorValorPropiedad();
    const int antes = columnCount();
    setColumnCount(cantidad);
    alineaciones_.resize(cantidad, Alineacion::General);
    for (int c = antes; c < cantidad; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    columna_ = std::clamp(columna_, 0, std::max(cantidad - 1, 0));
    columnaSel_ = std::clamp(columnaSel_, 0, std::max(cantidad - 1, 0));
}

QTableWidgetItem* Grilla::celda(int fila, int columna) const {
    verificarFila(fila);
    verificarColumna(columna);
    return fila == 0 ? horizontalHeaderItem(columna) : item(fila - 1, columna);
}

QTableWidgetItem& Grilla::celdaCreada(int fila, int columna) {
    if (auto* existente = celda(fila, columna)) return *existente;
    auto* nueva = celdaNueva(columna, {});
    setItem(fila - 1, columna, nueva);
    return *nueva;
}

// Text and alignment set before the cell joins the table, so the table hears of it once.
QTableWidgetItem* Grilla::celdaNueva(int columna, const QString& texto) const {
    return new CeldaCompacta(texto, comoQt(alineaciones_[columna], texto));
}

void Grilla::escribirCelda(int fila, int columna, const QString& texto) {
    if (auto* existente = celda(fila, columna)) {
        existente->setText(texto);
        aplicarAlineacion(*existente, columna);
    } else {
        setItem(fila - 1, columna, celdaNueva(columna, texto));
    }
}

void Grilla::avisarCambioDeDatos(int desde, int hasta, int columnas) {
    if (hasta < desde || columnas <= 0) return;
    emit model()->dataChanged(model()->index(desde - 1, 0), model()->index(hasta - 1, columnas - 1));
}

void Grilla::aplicarAlineacion(QTableWidgetItem& item, int columna) const {
    if (item.data(rolAlineacionPropia).toBool()) return;
    item.setTextAlignment(comoQt(alineaciones_[columna], item.text()));
}

QString Grilla::texto(int fila, int columna) const {
    const auto* item = celda(fila, columna);
    return item ? item->text() : QString();
}

void Grilla::asignarTexto(int fila, int columna, const QString& texto) {
    escribirCelda(fila, columna, texto);
}

void Grilla::asignarTextosFila(int fila, const QStringList& textos) {
    verificarFila(fila);
    const int cuantas = std::min(int(textos.size()), columnas());
    if (fila == 0) {
        for (int c = 0; c < cuantas; ++c)
            escribirCelda(0, c, textos[c]);
        return;
    }
    {
        const QSignalBlocker sinAvisos(model());
        for (int c = 0; c < cuantas; ++c)
            escribirCelda(fila, c, textos[c]);
    }
    avisarCambioDeDatos(fila, fila, cuantas);
}

int Grilla::datoFila(int fila) const {
    verificarFila(fila);
    if (fila == 0) return datoEncabezado_;
    const auto* encabezado = verticalHeaderItem(fila - 1);
    return encabezado ? encabezado->data(Qt::UserRole).toInt() : 0;
}

void Grilla::asignarDatoFila(int fila, int dato) {
    verificarFila(fila);
    if (fila == 0) {
        datoEncabezado_ = dato;
        return;
    }
    // The datum is never shown and the row header is hidden: telling the header would only make it lay
    // itself out again, once per row of a fill.
    const QSignalBlocker sinAviso(model());
    auto* encabezado = verticalHeaderItem(fila - 1);
    if (!encabezado) {
        encabezado = new QTableWidgetItem;
        setVerticalHeaderItem(fila - 1, encabezado);
    }
    encabezado->setData(Qt::UserRole, dato);
}

void Grilla::agregarFila(const QString& texto, int posicion) {
    if (posicion == -1) posicion = filas();
    if (posicion < 1 || posicion > filas()) errorIndice();
    cambiarFilas([&] { insertRow(posicion - 1); });
    const auto partes = texto.split('\t');
    for (int c = 0; c < std::min(int(partes.size()), columnas()); ++c)
        asignarTexto(posicion, c, partes[c]);
}

void Grilla::quitarFila(int fila) {
    if (fila < 1 || fila >= filas()) errorIndice();
    cambiarFilas([&] { removeRow(fila - 1); });
}

void Grilla::asignarFormato(const QString& formato) {
    const auto partes = formato.split('|');
    asignarColumnas(int(partes.size()));
    for (int c = 0; c < columnas(); ++c) {
        QString encabezado = partes[c];
        const auto alineacion = encabezado.isEmpty() ? Alineacion::General : alineacionDeMarca(encabezado[0]);
        if (alineacion != Alineacion::General) encabezado.remove(0, 1);
        asignarAlineacionColumna(c, alineacion);
        asignarTexto(0, c, encabezado);
        if (!encabezado.isEmpty())
            setColumnWidth(c, horizontalHeader()->fontMetrics().horizontalAdvance(encabezado) + margenTexto);
    }
}

int Grilla::anchoColumna(int columna) const {
    verificarColumna(columna);
    return isColumnHidden(columna) ? 0 : aTwips(columnWidth(columna));
}

void Grilla::asignarAnchoColumna(int columna, int twips) {
    verificarColumna(columna);
    // 0 hides the column (its cells still hold values); -1 gives back the default width.
    setColumnHidden(columna, twips == 0);
    if (twips != 0)
        setColumnWidth(columna, twips < 0 ? horizontalHeader()->defaultSectionSize() : aPixeles(twips));
}

int Grilla::altoFila(int fila) const {
    verificarFila(fila);
    if (fila > 0) return aTwips(rowHeight(fila - 1));
    const auto* encabezado = horizontalHeader();
    return aTwips(std::max(encabezado->minimumHeight(), encabezado->sizeHint().height()));
}

void Grilla::asignarAltoFila(int fila, int twips) {
    verificarFila(fila);
    if (fila == 0)
        horizontalHeader()->setFixedHeight(aPixeles(twips));
    else
        setRowHeight(fila - 1, std::max(aPixeles(twips), verticalHeader()->minimumSectionSize()));
}

void Grilla::asignarAltoMinimoFila(int twips) {
    verticalHeader()->setMinimumSectionSize(aPixeles(twips));
    verticalHeader()->setDefaultSectionSize(
        std::max(aPixeles(twips), verticalHeader()->defaultSectionSize()));
}

Alineacion Grilla::alineacionColumna(int columna) const {
    verificarColumna(columna);
    return alineaciones_[columna];
}

void Grilla::asignarAlineacionColumna(int columna, Alineacion alineacion) {
    verificarColumna(columna);
    alineaciones_[columna] = alineacion;
    for (int r = 0; r < rowCount(); ++r)
        if (auto* item = this->item(r, columna)) aplicarAlineacion(*item, columna);
}

void Grilla::asignarAlineacionCelda(int fila, int columna, Alineacion alineacion) {
    auto& item = celdaCreada(fila, columna);
    item.setData(rolAlineacionPropia, true);
    item.setTextAlignment(comoQt(alineacion, item.text()));
}

QColor Grilla::fondoCelda(int fila, int columna) const {
    const auto* item = celda(fila, columna);
    if (item && item->background().style() != Qt::NoBrush) return item->background().color();
    return palette().color(fila == 0 ? QPalette::Button : QPalette::Base);
}

void Grilla::asignarFondoCelda(int fila, int columna, const QColor& color) {
    celdaCreada(fila, columna).setBackground(color);
}

QColor Grilla::colorTextoCelda(int fila, int columna) const {
    const auto* item = celda(fila, columna);
    if (item && item->foreground().style() != Qt::NoBrush) return item->foreground().color();
    return palette().color(fila == 0 ? QPalette::ButtonText : QPalette::Text);
}

void Grilla::asignarColorTextoCelda(int fila, int columna, const QColor& color) {
    celdaCreada(fila, columna).setForeground(color);
}

bool Grilla::negritaCelda(int fila, int columna) const {
    const auto* item = celda(fila, columna);
    return item && item->font().bold();
}

void Grilla::asignarNegritaCelda(int fila, int columna, bool negrita) {
    auto& item = celdaCreada(fila, columna);
    QFont fuente = item.font();
    fuente.setBold(negrita);
    item.setFont(fuente);
}

void Grilla::asignarImagenCelda(int fila, int columna, const QPixmap& imagen) {
    celdaCreada(fila, columna).setData(Qt::DecorationRole, imagen);
}

void Grilla::asignarFila(int fila) {
    verificarFila(fila);
    fila_ = filaSel_ = fila;
    mostrarSeleccion();
}

void Grilla::asignarColumna(int columna) {
    verificarColumna(columna);
    columna_ = columnaSel_ = columna;
    mostrarSeleccion();
}

void Grilla::asignarFilaSel(int fila) {
    verificarFila(fila);
    filaSel_ = fila;
    mostrarSeleccion();
}

void Grilla::asignarColumnaSel(int columna) {
    verificarColumna(columna);
    columnaSel_ = columna;
    mostrarSeleccion();
}

// The table cannot select header cells: only the data rows of the selection are shown selected.
void Grilla::mostrarSeleccion() {
    mostrando_ = true;
    auto* seleccion = selectionModel();
    seleccion->clearSelection();
    if (fila_ >= 1 && columnas() > 0)
        seleccion->setCurrentIndex(model()->index(fila_ - 1, columna_), QItemSelectionModel::NoUpdate);
    else
        seleccion->clearCurrentIndex();
    const int desde = std::max(primeraFilaSeleccionada(), 1);
    const int hasta = ultimaFilaSeleccionada();
    if (hasta >= 1 && columnas() > 0) {
        const auto arriba = model()->index(desde - 1, std::min(columna_, columnaSel_));
        const auto abajo = model()->index(hasta - 1, std::max(columna_, columnaSel_));
        seleccion->select(QItemSelection(arriba, abajo), QItemSelectionModel::Select);
    }
    mostrando_ = false;
}

void Grilla::leerSeleccionDeLaTabla() {
    if (mostrando_) return;
    const auto actual = currentIndex();
    if (!actual.isValid()) return;
    const int anterior = fila_;
    fila_ = filaSel_ = actual.row() + 1;
    columna_ = columnaSel_ = actual.column();
    for (const auto& rango : selectionModel()->selection()) {
        if (!rango.contains(actual)) continue;
        filaSel_ = (rango.top() == actual.row() ? rango.bottom() : rango.top()) + 1;
        columnaSel_ = rango.left() == actual.column() ? rango.right() : rango.left();
    }
    emit seleccionCambiada();
    if (fila_ != anterior) emit filaCambiada(fila_);
}

void Grilla::pegar(const QString& bloque) {
    static const QRegularExpression saltos(QStringLiteral("\r\n|\r|\n"));
    auto lineas = bloque.split(saltos);
    if (lineas.size() > 1 && lineas.back().isEmpty()) lineas.pop_back();
    const int primeraColumna = std::min(columna_, columnaSel_);
    const int ultimaColumna = std::max(columna_, columnaSel_);
    for (int i = 0; i < lineas.size() && primeraFilaSeleccionada() + i <= ultimaFilaSeleccionada(); ++i) {
        const auto partes = lineas[i].split('\t');
        for (int j = 0; j < partes.size() && primeraColumna + j <= ultimaColumna; ++j)
            asignarTexto(primeraFilaSeleccionada() + i, primeraColumna + j, partes[j]);
    }
}

double Grilla::comoNumero(const QString& texto) const {
    const QString limpio = texto.trimmed();
    bool bien = false;
    double numero = QLocale().toDouble(limpio, &bien);
    if (!bien) numero = QLocale::c().toDouble(limpio, &bien);
    if (bien) return numero;
    static const QRegularExpression inicial(QStringLiteral("^[-+]?\\d+"));
    const auto coincidencia = inicial.match(limpio);
    return coincidencia.hasMatch() ? coincidencia.captured().toDouble() : 0.0;
}

void Grilla::ordenar(int columna, Orden orden, int desde, int hasta) {
    verificarColumna(columna);
    if (hasta == -1) hasta = filas() - 1;
    if (desde < 1 || hasta >= filas()) errorIndice();
    if (desde >= hasta) return;

    // The cells move with the table's notices held back; it hears of the whole range once.
    const int cuantasColumnas = columnas();
    std::vector<FilaMovida> movidas;
    movidas.reserve(std::size_t(hasta - desde + 1));
    {
        const QSignalBlocker sinAvisos(model());
        for (int r = desde - 1; r < hasta; ++r) {
            FilaMovida fila{{}, takeVerticalHeaderItem(r), {}, 0};
            fila.celdas.reserve(cuantasColumnas);
            for (int c = 0; c < cuantasColumnas; ++c)
                fila.celdas.append(takeItem(r, c));
            const auto* clave = fila.celdas[columna];
            fila.texto = clave ? clave->text() : QString();
            movidas.push_back(std::move(fila));
        }
    }

    const bool sinMayusculas =
        orden == Orden::TextoSinMayusculasAscendente || orden == Orden::TextoSinMayusculasDescendente;
    const bool numerica = orden == Orden::NumeroAscendente || orden == Orden::NumeroDescendente;
    const bool descendente = orden == Orden::NumeroDescendente || orden == Orden::TextoDescendente ||
                             orden == Orden::TextoSinMayusculasDescendente;
    // Keys worked out once per row, not once per comparison.
    for (auto& fila : movidas) {
        if (numerica)
            fila.numero = comoNumero(fila.texto);
        else if (sinMayusculas)
            fila.texto = fila.texto.toCaseFolded();
    }
    auto compara = [&](const FilaMovida& a, const FilaMovida& b) {
        if (numerica) return a.numero < b.numero ? -1 : (b.numero < a.numero ? 1 : 0);
        return QString::localeAwareCompare(a.texto, b.texto);
    };
    std::stable_sort(movidas.begin(), movidas.end(), [&](const FilaMovida& a, const FilaMovida& b) {
        return descendente ? compara(b, a) < 0 : compara(a, b) < 0;
    });

    {
        const QSignalBlocker sinAvisos(model());
        for (int i = 0; i < int(movidas.size()); ++i) {
            const int r = desde - 1 + i;
            setVerticalHeaderItem(r, movidas[i].encabezado);
            for (int c = 0; c < cuantasColumnas; ++c)
                setItem(r, c, movidas[i].celdas[c]);
        }
    }
    emit model()->headerDataChanged(Qt::Vertical, desde - 1, hasta - 1);
    avisarCambioDeDatos(desde, hasta, cuantasColumnas);
}

int Grilla::filaSuperior() const {
    const int r = rowAt(0);
    return r < 0 ? 1 : r + 1;
}

void Grilla::asignarFilaSuperior(int fila) {
    verificarFila(fila);
    if (fila == 0 || columnas() == 0) return;
    scrollTo(model()->index(fila - 1, columnAt(0) < 0 ? 0 : columnAt(0)), PositionAtTop);
}

bool Grilla::filaVisible(int fila) const {
    verificarFila(fila);
    if (fila == 0) return true;
    const int arriba = rowViewportPosition(fila - 1);
    return rowHeight(fila - 1) > 0 && arriba + rowHeight(fila - 1) > 0 && arriba < viewport()->height();
}

void Grilla::anotarPuntero(const QPoint& punto) {
    const int r = rowAt(punto.y());
    const int c = columnAt(punto.x());
    filaPuntero_ = r < 0 ? -1 : r + 1;
    columnaPuntero_ = c;
}

void Grilla::mousePressEvent(QMouseEvent* evento) {
    anotarPuntero(evento->position().toPoint());
    emit botonPresionado(evento->button());
    // The right button leaves the selection alone: windows decide what it selects.
    if (evento->button() != Qt::RightButton) QTableWidget::mousePressEvent(evento);
}

void Grilla::mouseMoveEvent(QMouseEvent* evento) {
    anotarPuntero(evento->position().toPoint());
    QTableWidget::mouseMoveEvent(evento);
}

void Grilla::mouseReleaseEvent(QMouseEvent* evento) {
    anotarPuntero(evento->position().toPoint());
    QTableWidget::mouseReleaseEvent(evento);
    emit botonSoltado(evento->button());
    if (evento->button() == Qt::LeftButton) emit clic();
}

void Grilla::mouseDoubleClickEvent(QMouseEvent* evento) {
    anotarPuntero(evento->position().toPoint());
    QTableWidget::mouseDoubleClickEvent(evento);
    if (evento->button() == Qt::LeftButton) emit dobleClic();
}

void Grilla::keyPressEvent(QKeyEvent* evento) {
    emit teclaPulsada(evento->key());
    QTableWidget::keyPressEvent(evento);
}

} // namespace platform::controles
