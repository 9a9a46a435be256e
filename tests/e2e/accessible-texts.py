#!/usr/bin/env python3
"""Prints name and description of every accessible object of the
applications on the AT-SPI bus, one "name<TAB>description" per line.

Reads the bus with gdbus only, one property at a time (Qt 6.4 crashes on
Properties.GetAll)."""
import ast
import os
import re
import subprocess
import sys

REGISTRY = "org.a11y.atspi.Registry"
ROOT = "/org/a11y/atspi/accessible/root"
# gdbus writes texts in the locale's encoding, and without a UTF-8 locale
# (a fresh system has none set) "‰" comes out escaped: it always gets one,
# and its output is read as UTF-8.
GDBUS_ENV = {**os.environ, "LC_ALL": "C.UTF-8"}


def gdbus(*args, check=False, timeout=None):
    return subprocess.run(["gdbus", *args], check=check, capture_output=True, encoding="utf-8", env=GDBUS_ENV,
                          timeout=timeout).stdout


def bus_address():
    out = gdbus("call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus", "--method",
                "org.a11y.Bus.GetAddress", check=True)
    return ast.literal_eval(out.strip())[0]


def call(address, dest, path, method, *args):
    out = gdbus("call", "--address", address, "--dest", dest, "--object-path", path, "--method", method, *args,
                timeout=10).strip()
    # GVariant text: drop type annotations such as "objectpath", "@a(so)" or "<...>" wrappers.
    out = re.sub(r"\bobjectpath\s+", "", out)
    out = re.sub(r"@[a-z(){}]+\s+", "", out)
    out = re.sub(r"<(.*)>", r"\1", out)
    return ast.literal_eval(out) if out else None


def prop(address, dest, path, name):
    value = call(address, dest, path, "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible", name)
    return value[0] if value else ""


def walk(address, dest, path, depth=0):
    if depth > 40:
        return
    print(f"{prop(address, dest, path, 'Name')}\t{prop(address, dest, path, 'Description')}")
    children = call(address, dest, path, "org.a11y.atspi.Accessible.GetChildren")
    for child_dest, child_path in (children[0] if children else []):
        walk(address, child_dest, child_path, depth + 1)


def main():
    # The caller compares bytes: UTF-8, whatever the locale.
    sys.stdout.reconfigure(encoding="utf-8")
    address = bus_address()
    apps = call(address, REGISTRY, ROOT, "org.a11y.atspi.Accessible.GetChildren")
    for dest, path in (apps[0] if apps else []):
        walk(address, dest, path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
