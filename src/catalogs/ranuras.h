#pragma once

#include "core/ventanas.h"

#include <QString>
#include <functional>

namespace consultations {
class abmana;
}

namespace catalogs {

class abmitempaci;
class saveitempaci;

[[noreturn]] void errorSubindice(); // 9, "Subíndice fuera del intervalo"

// The six slots of the coded-list window, its editor and the editor's analyses template, elements 0
// to 5 for slots 1 to 6. An element is loaded at its first reference, by the window registry, under
// the window's name followed by the slot number ("abmitempaci3"); an element outside 0 to 5 is
// error 9.
abmitempaci& ventanasabmitempaci(int elemento);
saveitempaci& ventanassaveitempaci(int elemento);
consultations::abmana& ventanasabmana(int elemento);

// The name under which a slot's window is loaded.
QString nombreEnRanura(const char* ventana, int ranura);

// Element `elemento` (0 to `ranuras` - 1) of a process-wide array of windows of class T, loaded at
// its first reference under T's name and the element number + 1; another element is error 9.
template <class T> T& ventanaEnRanura(int elemento, int ranuras = 6) {
    if (elemento < 0 || elemento >= ranuras) errorSubindice();
    const QString nombre = nombreEnRanura(T::nombreVentana, elemento + 1);
    if (!core::ventanas().registrada(nombre)) core::registrarVentana(nombre, [] { return new T; });
    return dynamic_cast<T&>(core::ventanas().ventana(nombre));
}

// Unloads the window loaded under `nombre`, if any.
void descargarSiCargada(const QString& nombre);

constexpr int kAltoLista = 6750;        // twips
constexpr int kAltoListaDetalle = 9000; // with the treatment-detail frame

// What an opener hands the coded-list window.
struct Apertura {
    int ranura = 1; // 1 to 6
    int tipo = 0;   // the list kind
    QString titulo;
    core::Ventana* abridor = nullptr;
    // The set-up beyond the common steps (abmitempaci's configurar* helpers and the opener's own).
    // A filtered kind is filled by choosing its selector's entry here.
    std::function<void(abmitempaci&)> preparar;
    int alto = kAltoLista;
};

// The opener protocol: the slot's window, loaded afresh (a window that still holds the slot for an
// earlier opener is unloaded first, which enables that opener again), sized and placed, its tag,
// caption, `formuprimario` and `abmformu` written, set up, filled, then shown with the opener
// disabled until it unloads.
abmitempaci& abrirabmitempaci(const Apertura& apertura);

// Set-ups the openers share.
void configurarSoloMantenimiento(abmitempaci& lista); // "Seleccionar" hidden, no check boxes, plain rows
void configurarEspecialidad(abmitempaci& lista, int indice);
void configurarTipoEstudio(abmitempaci& lista, int indice);
void configurarTipoVacuna(abmitempaci& lista, int indice);
void configurarMedicamento(abmitempaci& lista); // search options shown, priority hidden
void configurarDetalleTratamiento(abmitempaci& lista);

} // namespace catalogs
