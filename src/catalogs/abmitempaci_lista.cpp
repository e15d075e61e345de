#include "catalogs/abmitempaci.h"
#include "catalogs/comun.h"
#include "catalogs/tipos_lista.h"
#include "consultations/consultagine.h"
#include "consultations/estudioslista.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "history/antegene.h"
#include "history/vacunas.h"
#include "patients/pacientes.h"
#include "platform/controles/arbol.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace catalogs {

namespace {

using platform::controles::Arbol;
using platform::controles::Combo;
using platform::controles::Nodo;
using platform::db::Registros;
using platform::db::Valor;

const QString kSinItems = QStringLiteral(" NO HAY NINGÚN ITEM CARGADO");

// What a null in a column the tree needs raises.
const Valor& requerido(const Registros& rs, const QString& columna) {
    const Valor& valor = rs.valor(columna);
    if (valor.esNulo()) throw platform::Error(94, QStringLiteral("Uso no válido de Null"));
    return valor;
}

bool positivo(const Valor& valor) {
    return !valor.esNulo() && valor.esNumero() && valor.aDoble() > 0;
}

QString textoNodo(const TipoLista& tipo, const Registros& rs) {
    QString texto = requerido(rs, tipo.nombreColumna()).aTexto().trimmed();
    if (tipo.grupo == Grupo::Cobertura) {
        const Valor& porcentaje = rs["Porcentaje_Cobertura"];
        if (!porcentaje.esNulo() && porcentaje.esNumero())
            texto += QStringLiteral("  (") + textoRegional(porcentaje.aDoble(), 15) + QStringLiteral("%)");
    }
    if (tipo.grupo == Grupo::Motivo) {
        const Valor& importe = rs["importemotivo"];
        const Valor& honorario = rs["honormotivo"];
        if (positivo(importe))
            texto += QStringLiteral("  (Importe: $") + textoRegional(importe.aDoble(), 7) + u')';
        if (positivo(honorario))
            texto += QStringLiteral("  (Honorario: $") + textoRegional(honorario.aDoble(), 7) + u')';
    }
    return texto;
}

// The opener's list that "Cerrar" refills for kinds 1 to 15 and 31.
Combo* listaDelAbridor(int codigo) {
    if (codigo >= 1 && codigo <= 12) {
        auto& ficha = core::ventana<patients::pacientes>();
        const std::array<Combo*, 12> listas{ficha.cobertura,   ficha.tipodoc,        ficha.ocupacion,
                                            ficha.relacion,    ficha.ocupacionpadre, ficha.ocupacionmadre,
                                            ficha.estadocivil, ficha.etnia,          ficha.ciudad,
                                            ficha.provincia,   ficha.pais,           ficha.estatus};
        return listas.at(static_cast<std::size_t>(codigo - 1));
    }
    if (codigo >= 13 && codigo <= 15) {
        auto& antecedentes = core::ventana<history::antegene>();
        const std::array<Combo*, 3> listas{antecedentes.tabaco, antecedentes.alcohol, antecedentes.drogas};
        return listas.at(static_cast<std::size_t>(codigo - 13));
    }
    if (codigo == 31) return core::ventana<consultations::consultagine>().papresullis;
    return nullptr;
}

} // namespace

void abmitempaci::listarabm() {
    core::PunteroOcupado espera;
    const TipoLista* tipoLista = tipoActual();
    try {
        if (tree->cantidad() > 0) {
            tree->nodo(1).seleccionar();
            tree->nodo(1).asegurarVisible();
        }
        tree->limpiar();
        if (!tipoLista)
            throw platform::Error(
                3709, QStringLiteral("No se ha establecido el texto del comando para el objeto de comando."));
        Registros rs(core::conexion, consultaLista(*tipoLista, indiceFiltro()));
        for (; !rs.fin(); rs.moverSiguiente()) {
            const QString clave = u'*' + requerido(rs, QStringLiteral("id")).aTexto().trimmed();
            const QString texto = textoNodo(*tipoLista, rs);
            const QString prioridad = requerido(rs, QStringLiteral("prioridad")).aTexto().trimmed();
            const bool hijo =
                tipoLista->dosNiveles() && requerido(rs, QStringLiteral("nivel")).aEntero() != 0;
            Nodo nodo = hijo ? tree->agregar(u'*' + rs["nivel"].aTexto().trimmed(), Arbol::Relacion::Hijo,
                                             clave, texto)
                             : tree->agregar(clave, texto);
            nodo.asignarEtiqueta(tipoLista->grupo == Grupo::Medicamento ? recortado(rs["Descripcion"])
                                                                        : prioridad);
        }
        if (tree->cantidad() == 0) {
            nom->setText(kSinItems);
            orden->setText(QStringLiteral("0"));
            if (tipoLista->detalleMedicamento()) {
                presenta->clear();
                concentracion->clear();
                dosisminima->setText(QStringLiteral(" 0"));
                dosismaxima->setText(QStringLiteral(" 0"));
            }
            return;
        }
        Nodo primero = tree->nodo(1);
        primero.seleccionar();
        nom->setText(u' ' + primero.texto());
        orden->setText(primero.etiqueta());
        if (tipoLista->detalleMedicamento()) detallemedicamento();
    } catch (const std::exception& e) {
        core::mostrarError(core::comoError(e));
    }
}

void abmitempaci::detallemedicamento() {
    const std::optional<Nodo> seleccionado = tree->seleccionado();
    if (!seleccionado) return;
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Lista Vademecum] WHERE id = ?"),
                 {idDeClave(seleccionado->clave())});
    if (rs.cantidad() == 0) return;
    rs.moverUltimo();
    const Valor& indice = rs["presentacion"];
    const int entrada = indice.esNumero() ? static_cast<int>(indice.aEntero()) : -1;
    presenta->setText(u' ' + (entrada >= 0 && entrada < presentacion->cantidad()
                                  ? presentacion->texto(entrada)
                                  : QString()));
    for (auto [etiqueta, columna] :
         {std::pair{dosisminima, "dosisminima"}, std::pair{dosismaxima, "dosismaxima"}}) {
        const QString valor = recortado(rs[columna]);
        etiqueta->setText(valor.isEmpty() ? QString() : u' ' + valor);
    }
    static const std::array<const char*, 7> unidades{" mg/unidad", " mcg/unidad", " g/unidad",      " %",
                                                     " mg/ml",     " mcg/ml",     " mcg/inhalación"};
    QString lineas;
    for (int k = 1; k <= 7; ++k) {
        const QString valor = recortado(rs[QStringLiteral("concen%1").arg(k)]);
        if (!valor.isEmpty())
            lineas += valor + QString::fromUtf8(unidades.at(static_cast<std::size_t>(k - 1))) +
                      QStringLiteral("\r\n");
    }
    concentracion->setText(lineas);
}

void abmitempaci::tree_NodeClick(const Nodo& nodo) {
    nom->setText(u' ' + nodo.texto());
    orden->setText(nodo.etiqueta());
    const TipoLista* tipoLista = tipoActual();
    if (tipoLista && tipoLista->detalleMedicamento()) detallemedicamento();
}

void abmitempaci::reiniciarBusqueda() {
    busprevia = nivelencon = encon2 = QStringLiteral("0");
    encon = QStringLiteral("1");
}

void abmitempaci::texbus_Change() {
    reiniciarBusqueda();
    buscaritem();
}

void abmitempaci::buscarnom_Click() {
    texbus_Change();
}

void abmitempaci::buscardes_Click() {
    texbus_Change();
}

void abmitempaci::marcarEncontrado(Nodo nodo) {
    nodo.asegurarVisible();
    nodo.seleccionar();
    nodo.asignarNegrita(true);
    tree_NodeClick(nodo);
}

void abmitempaci::buscaritem() {
    const QString buscado = texbus->text().trimmed().toUpper();
    if (buscado.isEmpty() || tree->cantidad() == 0) return;
    // Only the last match is bold; after a delete its number may name another node.
    for (int i = 1; i <= tree->cantidad(); ++i)
        tree->nodo(i).asignarNegrita(false);

    const int superiores = tree->topLevelItemCount();
    int i = encon.toInt();
    int j = encon2.toInt();
    int nivel = nivelencon.toInt();
    // A position that names no node since a refill or a delete: the search starts again at the top.
    // A child position runs from the first child of node `encon` to one past its last.
    auto hijoValido = [&] {
        if (j == 0) return true;
        if (i < 1 || i > superiores) return false;
        const Nodo superior = tree->nodo(i);
        const int hijos = superior.cantidadHijos();
        return hijos > 0 && j >= superior.hijo(0).indice() && j <= superior.hijo(hijos - 1).indice() + 1;
    };
    if (i < 1 || i > superiores + 1 || !hijoValido()) {
        i = 1;
        j = 0;
        nivel = 0;
    }
    auto coincide = [&](const Nodo& nodo) {
        const QString texto = buscarnom->isChecked() ? nodo.texto() : nodo.etiqueta();
        return texto.toUpper().contains(buscado);
    };
    auto encontrado = [&](int superior, int hijo, int nivelNuevo) {
        marcarEncontrado(tree->nodo(hijo != 0 ? hijo : superior));
        busprevia = QStringLiteral("1");
        Nodo padre = tree->nodo(superior);
        if (nivelNuevo == 1 && padre.cantidadHijos() == 0) {
            nivelencon = QStringLiteral("0");
            encon = QString::number(superior + 1);
        } else {
            nivelencon = QString::number(nivelNuevo);
            encon = QString::number(superior);
        }
        enconante = QString::number(superior);
        encon2 = QString::number(nivelNuevo == 2 ? hijo + 1 : 0);
        encon2ante = QString::number(hijo);
    };
    for (; i <= superiores; ++i) {
        const Nodo superior = tree->nodo(i);
        if (nivel == 0 && coincide(superior)) return encontrado(i, 0, 1);
        if (superior.cantidadHijos() > 0) {
            if (j == 0) j = superior.hijo(0).indice();
            const int ultimo = superior.hijo(superior.cantidadHijos() - 1).indice();
            for (; j <= ultimo; ++j)
                if (coincide(tree->nodo(j))) return encontrado(i, j, 2);
        }
        nivel = 0;
        j = 0;
    }
    if (busprevia == QStringLiteral("1"))
        platform::dialogos::mensaje(
            QStringLiteral("No se encontraron más coincidencias."), platform::dialogos::Botones::Aceptar,
            platform::dialogos::Icono::Informacion, QStringLiteral("Resultados de la búsqueda"));
    reiniciarBusqueda();
}

void abmitempaci::cancelar_Click() {
    if (!core::verificarbase()) return;
    if (sicambios == QStringLiteral("1")) {
        const int codigo = abmformu.trimmed().toInt();
        if (Tag == QStringLiteral("1") && (codigo <= 15 || codigo == 31)) {
            if (Combo* lista = listaDelAbridor(codigo)) {
                const int elegido = lista->indice() >= 0 ? lista->datoItem(lista->indice()) : -1;
                core::ventana<patients::pacientes>().listarlistas(codigo, 0, 0);
                int entrada = 0;
                for (int k = 0; k < lista->cantidad(); ++k) {
                    if (lista->datoItem(k) == elegido) {
                        entrada = k;
                        break;
                    }
                }
                if (lista->cantidad() > 0) lista->asignarIndice(entrada);
            }
        }
        if (codigo == 24)
            if (auto* estudios = core::cargada<consultations::estudioslista>()) estudios->listarcategorias();
        if (codigo == 32)
            if (auto* carnet = core::cargada<history::vacunas>()) carnet->listarvacunas2();
    }
    descargar();
}

} // namespace catalogs
