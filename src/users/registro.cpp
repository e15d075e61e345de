#include "users/registro.h"

#include "users/acceso.h"
#include "users/acceso2.h"
#include "users/historial_accesos.h"
#include "users/medicos.h"
#include "users/usuariosadmin.h"

namespace users {

namespace {

template <class T> void registrar() {
    core::registrarVentana(QString::fromUtf8(T::nombreVentana), [] { return new T; });
}

} // namespace

void registrarVentanas() {
    core::registrarVentana(QString::fromUtf8(medicos::nombreVentana), [] { return new medicos; });
    registrar<acceso>();
    registrar<acceso2>();
    registrar<usuariosadmin>();
    registrar<historial>();
}

} // namespace users
