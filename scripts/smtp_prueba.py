#!/usr/bin/python3
"""SMTP sink for the tests, on 127.0.0.1: three listeners sharing one mailbox folder.

  plain     no TLS; AUTH offered without TLS, never required
  starttls  STARTTLS offered and required before MAIL
  tls       implicit TLS from the first byte

Every accepted message becomes one JSON file in the mailbox (written whole, then renamed): the
envelope, the login and password the client gave (null without AUTH), the listener, the decoded
headers and every text part with its declared charset and decoded content.

Usage: smtp_prueba.py BUZON CERT KEY PORT_PLAIN PORT_STARTTLS PORT_TLS
"""

import email
import email.policy
import itertools
import json
import os
import signal
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

buzon, certificado, clave = sys.argv[1:4]
puertos = [int(p) for p in sys.argv[4:7]]
contador = itertools.count(1)
cerrojo = threading.Lock()


def autenticador(server, session, envelope, mechanism, auth_data):
    # Any account is accepted: the tests check what the client sent, not a password policy.
    if isinstance(auth_data, LoginPassword):
        return AuthResult(success=True, auth_data=auth_data)
    return AuthResult(success=False, handled=False)


class Buzon:
    def __init__(self, nombre):
        self.nombre = nombre

    async def handle_DATA(self, server, session, envelope):
        mensaje = email.message_from_bytes(envelope.content, policy=email.policy.default)
        partes = []
        for parte in mensaje.walk():
            if parte.get_content_maintype() != "text":
                continue
            partes.append({
                "tipo": parte.get_content_type(),
                "charset": parte.get_content_charset(),
                "contenido": parte.get_content(),
            })
        credenciales = session.auth_data if isinstance(session.auth_data, LoginPassword) else None
        registro = {
            "servidor": self.nombre,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "login": credenciales.login.decode("utf-8") if credenciales else None,
            "password": credenciales.password.decode("utf-8") if credenciales else None,
            "from": str(mensaje.get("From", "")),
            "to": str(mensaje.get("To", "")),
            "subject": str(mensaje.get("Subject", "")),
            "partes": partes,
        }
        with cerrojo:
            numero = next(contador)
        final = os.path.join(buzon, "%06d-%d.json" % (numero, os.getpid()))
        temporal = final + ".tmp"
        with open(temporal, "w", encoding="utf-8") as archivo:
            json.dump(registro, archivo, ensure_ascii=False)
        os.rename(temporal, final)
        return "250 OK"


def contexto_servidor():
    contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    contexto.load_cert_chain(certificado, clave)
    return contexto


comunes = dict(hostname="127.0.0.1", authenticator=autenticador, auth_required=False,
               auth_require_tls=False)
controladores = [
    Controller(Buzon("plain"), port=puertos[0], **comunes),
    Controller(Buzon("starttls"), port=puertos[1], tls_context=contexto_servidor(),
               require_starttls=True, **comunes),
    Controller(Buzon("tls"), port=puertos[2], ssl_context=contexto_servidor(), **comunes),
]
for controlador in controladores:
    controlador.start()

fin = threading.Event()
signal.signal(signal.SIGTERM, lambda *_: fin.set())
signal.signal(signal.SIGINT, lambda *_: fin.set())
print("listo", flush=True)
fin.wait()
for controlador in controladores:
    controlador.stop()
