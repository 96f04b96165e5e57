#!/usr/bin/python3
"""Reads the running program's pages over AT-SPI, as a screen reader would.

Walks from the welcome page to the address page, fills the required fields,
goes on to the order page and checks on each of the two that every text and
combo box carries the name the program's table gives it. Prints the tree it
read; exits non-zero on a missing or wrong name or when a page never shows.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

ADDRESS = {
    "Forename", "Name", "Company", "Address", "Address, continued", "Zip code", "City",
    "State", "Country", "E-mail", "Phone", "Fax",
}
ORDER = (
    {f"Quantity, line {n}" for n in range(1, 5)}
    | {f"Product, line {n}" for n in range(1, 5)}
    | {"Other product, line 1", "Other product, line 2"}
    | {"Amount, other product 1", "Amount, other product 2"}
    | {f"Card number, group {n} of 4" for n in range(1, 5)}
    | {"Expiry month", "Expiry year"}
)
REQUIRED = {"Forename": "Ann", "Name": "Lee", "Address": "1 High Street",
            "Zip code": "75001", "City": "Paris", "E-mail": "ann@shop.example"}
FIELD_ROLES = {"text", "combo box"}


def walk(node, depth=0, out=None):
    if out is None:
        out = []
    if node is None:
        return out
    out.append((depth, node))
    for k in range(node.get_child_count()):
        walk(node.get_child_at_index(k), depth + 1, out)
    return out


def program():
    desktop = Atspi.get_desktop(0)
    for k in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(k)
        if app is not None and app.get_name() == "zelvo-online":
            return app
    return None


def page(title, seconds=20):
    """The program's window whose name is `title`, once it shows."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        app = program()
        if app is not None:
            for k in range(app.get_child_count()):
                window = app.get_child_at_index(k)
                if window is not None and window.get_name() == title:
                    return window
        time.sleep(0.2)
    return None


def press(window, name):
    for _, node in walk(window):
        if node.get_role_name() == "push button" and node.get_name() == name:
            action = node.get_action_iface()
            for k in range(action.get_n_actions()):
                if action.get_action_name(k) in ("press", "Press", "click"):
                    action.do_action(k)
                    return True
            action.do_action(0)
            return True
    return False


def shoot(label):
    """A picture of the screen when ZELVO_SHOTS names a folder for it."""
    folder = os.environ.get("ZELVO_SHOTS")
    if folder:
        time.sleep(0.5)
        subprocess.run(["import", "-window", "root", os.path.join(folder, label + ".png")],
                       check=False)


def check(window, expected, label):
    """Prints the page's tree; returns the faults found."""
    faults = []
    print(f"== {label}: {window.get_name()!r}")
    seen = set()
    for depth, node in walk(window):
        role = node.get_role_name()
        name = node.get_name()
        relations = [r.get_relation_type().value_nick for r in node.get_relation_set()]
        print(f"{'  ' * depth}{role}: {name!r}" + (f" {relations}" if relations else ""))
        if role in FIELD_ROLES:
            if name not in expected:
                faults.append(f"{label}: {role} named {name!r}, not one of the table's names")
            seen.add(name)
    for name in sorted(expected - seen):
        faults.append(f"{label}: no control named {name!r}")
    return faults


def main():
    faults = []
    welcome = page("ZELVO On-Line")
    if welcome is None:
        print("the welcome page never showed over AT-SPI", file=sys.stderr)
        return 1
    shoot("welcome")
    press(welcome, "Continue...")
    address = page("ZELVO On-Line - Address")
    if address is None:
        print("the address page never showed", file=sys.stderr)
        return 1
    faults += check(address, ADDRESS, "address page")
    for _, node in walk(address):
        if node.get_role_name() == "text" and node.get_name() in REQUIRED:
            if not any(r.get_relation_type() == Atspi.RelationType.LABELLED_BY
                       for r in node.get_relation_set()):
                faults.append(f"address page: {node.get_name()!r} has no label")
            Atspi.EditableText.set_text_contents(node, REQUIRED[node.get_name()])
    time.sleep(0.5)
    press(address, "Order...")
    order = page("ZELVO On-Line - Order")
    if order is None:
        print("the order page never showed", file=sys.stderr)
        return 1
    shoot("order")
    faults += check(order, ORDER, "order page")
    for fault in faults:
        print("FAULT:", fault, file=sys.stderr)
    print("AT-SPI names:", "all as the table gives them" if not faults else f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
