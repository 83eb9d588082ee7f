#!/usr/bin/env python3
"""Lists the component types that the sources define: every class or struct that derives, at any distance, from
Engine::Component. Writes a JSON object of each type's full name and the component types it derives from directly.

Usage: component_types.py SOURCE_FOLDER OUTPUT_FILE
"""
import json
import os
import re
import sys

BASE = "Engine::Component"

# Comments, string and character literals (raw strings first), and preprocessor lines with their continuations.
NOISE = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|(?<![\w\'])\'(?:\\.|[^\'\\\n])+\'|^[ \t]*#(?:\\\n|[^\n])*',
    re.S | re.M)
# What opens and closes a scope. A class head is matched up to its brace, so declarations and uses are passed over.
SCOPES = re.compile(
    r'\bnamespace\s+([\w:]*)\s*(?:\[\[[^\]]*\]\]\s*)?\{'
    r'|(?<!enum )\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*|alignas\([^)]*\)\s*)*(\w+)\s*(?:final\s*)?(:[^;{}()]*(?:\([^)]*\)[^;{}()]*)*)?\{'
    r'|[{}]')


def strip(text):
    return NOISE.sub(lambda match: '""' if match.group(0).startswith(('"', 'R')) else ' ', text)


def split_bases(clause):
    bases, depth, current = [], 0, ""
    for char in clause:
        depth += char == "<"
        depth -= char == ">"
        if char == "," and depth == 0:
            bases.append(current)
            current = ""
        else:
            current += char
    bases.append(current)
    names = []
    for base in bases:
        base = re.sub(r"\b(public|protected|private|virtual)\b", "", base)
        base = base.split("<")[0].strip()
        if base:
            names.append(base.removeprefix("::"))
    return names


def scan(text, path, classes):
    scopes = []
    for match in SCOPES.finditer(strip(text)):
        token = match.group(0)
        if token == "{":
            scopes.append(None)
        elif token == "}":
            if scopes:
                scopes.pop()
        elif token.startswith("namespace"):
            scopes.append(match.group(1) or "(anonymous namespace)")
        else:
            enclosing = [scope for scope in scopes if scope]
            name = "::".join(enclosing + [match.group(2)])
            bases = split_bases(match.group(3)[1:]) if match.group(3) else []
            classes.setdefault(name, {"bases": set(), "scope": enclosing, "files": set()})
            classes[name]["bases"].update(bases)
            classes[name]["files"].add(path)
            scopes.append(match.group(2))


def resolve(base, scope, classes):
    """The class that a base names from inside `scope`: the innermost enclosing scope that has it, else any class
    whose full name ends with it (the sources pull in namespaces with `using`), else any class of its last name (a
    namespace may be known by an alias)."""
    for depth in range(len(scope), -1, -1):
        candidate = "::".join(scope[:depth] + [base])
        if candidate in classes:
            return [candidate]
    found = [name for name in classes if name.endswith("::" + base)]
    last = base.split("::")[-1]
    return found or [name for name in classes if name == last or name.endswith("::" + last)]


def main(source, output):
    classes = {}
    for folder, _, files in os.walk(source):
        for file in sorted(files):
            if file.endswith((".h", ".cpp")):
                path = os.path.join(folder, file)
                with open(path, encoding="utf-8") as text:
                    scan(text.read(), os.path.relpath(path, source), classes)

    parents = {name: [found for base in info["bases"] for found in resolve(base, info["scope"], classes)]
               for name, info in classes.items()}
    known = {}

    def is_component(name, seen=()):
        if name == BASE:
            return True
        if name not in known:
            known[name] = any(parent not in seen and is_component(parent, seen + (name,)) for parent in parents[name])
        return known[name]

    components = {name: sorted(parent for parent in parents[name] if is_component(parent))
                  for name in sorted(classes) if name != BASE and is_component(name)}
    with open(output + ".part", "w", encoding="utf-8") as out:
        json.dump({name: {"bases": bases, "files": sorted(classes[name]["files"])} for name, bases in components.items()},
                  out, indent=1)
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main(*sys.argv[1:])
