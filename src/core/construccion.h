#pragma once

#include "core/errores_ui.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <utility>

namespace core {

// How every window builds and wires its controls.

// A control named as the window names it (its objectName), showing `texto` where it has a text;
// without `padre` the layout it is put in adopts it.
template <class T> T* crear(const QString& nombre, const QString& texto = {}, QWidget* padre = nullptr) {
    auto* control = new T(padre);
    control->setObjectName(nombre);
    if constexpr (requires { control->setText(texto); })
        if (!texto.isNull()) control->setText(texto);
    return control;
}

// Runs `manejador` on every `senal` of `emisor` while `contexto` lives, inside the standard error
// path: a failure abandons the action and shows the error box, and the window stays usable.
template <class E, class S, class F>
QMetaObject::Connection manejar(E* emisor, S senal, const QObject* contexto, F manejador) {
    return QObject::connect(emisor, senal, contexto, protegido(std::move(manejador)));
}

} // namespace core
