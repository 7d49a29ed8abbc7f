"""Reads a layout source and writes out its repeats, pieces and styles, leaving a tree of plain drafts."""
import contextlib
import dataclasses
import difflib
import json
import re

from job import SourceError

FIELD = re.compile(r"\{([^{}:]+)(?::([^{}]+))?\}")
SLOT = "..."
REPEAT_KEYS = {"var", "from", "to", "values", "step", "columns", "centered"}
STRUCTURE_KEYS = {"repeat", "if", "children", "parameters", "note", "animations"}


class Mistake(Exception):
    """Something wrong in a source. `blamed` adds where."""


@contextlib.contextmanager
def blamed(place):
    try:
        yield
    except (Mistake, TypeError, ValueError, KeyError) as error:
        raise SourceError(f"{place}: {error}") from error


def known(kind, name, choices):
    """Returns `name` if it is among the choices."""
    if name not in choices:
        close = difflib.get_close_matches(str(name), list(choices), n=3)
        raise Mistake(f'unknown {kind} "{name}"' + (f" (similar: {', '.join(close)})" if close else ""))
    return name


def read(file):
    with blamed(file):
        return json.loads(file.read_text(encoding="utf-8"))


def as_list(value):
    return value if isinstance(value, list) else [] if value is None else [value]


def evaluate(expression, scope):
    try:
        return eval(expression, {"__builtins__": {}}, scope)  # Sources are trusted like the scripts beside them.
    except Exception as error:
        raise Mistake(f"{{{expression}}}: {error}") from error


def substitute(value, scope):
    """Fills in each {expression}. A text that is nothing else takes the expression's type."""
    if isinstance(value, list):
        return [substitute(item, scope) for item in value]
    if isinstance(value, dict):
        return {key: substitute(item, scope) for key, item in value.items()}
    if not isinstance(value, str):
        return value
    whole = FIELD.fullmatch(value)
    if whole and not whole[2]:
        return evaluate(whole[1], scope)
    return FIELD.sub(lambda field: format(evaluate(field[1], scope), field[2] or ""), value)


def repeat_values(repeat):
    for key in repeat:
        known("repeat key", key, REPEAT_KEYS)
    if ("values" in repeat) == ("to" in repeat):
        raise Mistake('a repeat needs either "to" or "values"')
    return repeat["values"] if "values" in repeat else range(repeat.get("from", 1), repeat["to"] + 1)


def grid_shift(repeat, index, count):
    columns = repeat.get("columns")
    place = (index % columns, index // columns) if columns else (index, index)
    last = (min(count, columns) - 1, (count - 1) // columns) if columns else (count - 1, count - 1)
    share = 0.5 if repeat.get("centered") else 0
    return [(at - end * share) * step for at, end, step in zip(place, last, repeat.get("step", [0, 0]))]


def copies(repeats, scope, shift=(0, 0)):
    """The scope and the shift of each copy. The first of the repeats is the outermost."""
    if not repeats:
        yield scope, shift
        return
    repeat = substitute(repeats[0], scope)
    values, variable = repeat_values(repeat), repeat.get("var", "n")
    for index, value in enumerate(values):
        moved = [a + b for a, b in zip(shift, grid_shift(repeat, index, len(values)))]
        yield from copies(repeats[1:], {**scope, variable: value, f"{variable}_index": index}, moved)


def animations(sources, scope):
    """By name. One with a repeat stands for an animation for each copy."""
    return {substitute(name, inner): substitute({key: source[key] for key in source if key != "repeat"}, inner)
            for name, source in sources.items() for inner, _ in copies(as_list(source.get("repeat")), scope)}


@dataclasses.dataclass
class Draft:
    """One widget, its measures, colours and pictures still as they were written."""

    keys: dict
    children: list
    origin: str
    shift: tuple = (0, 0)


class Kit:
    """The theme and the pieces that all layouts share."""

    def __init__(self, folder):
        theme = read(folder / "theme.json")
        self.colors = theme["colors"]
        self.styles = theme["styles"]
        self.pieces = {file.stem: read(file) for file in (folder / "pieces").glob("*.json")}

    def styled(self, keys, trail=()):
        """The keys of each named style in turn, then the widget's own."""
        merged = {}
        for name in as_list(keys.get("style")):
            if name in trail:
                raise Mistake(f'style "{name}" extends itself')
            merged |= self.styled(self.styles[known("style", name, self.styles)], (*trail, name))
        return merged | {key: value for key, value in keys.items() if key != "style"}

    def expand(self, source, scope, trail, slot=()):
        """The drafts that one entry of a list of children stands for. `trail` is the file and the pieces it is in."""
        if source == SLOT:
            return list(slot)
        label = source.get("name", source.get("include")) if isinstance(source, dict) else None
        with blamed(" > ".join(trail) + (f', "{label}"' if label else "")):
            if not isinstance(source, dict):
                raise Mistake(f"{source!r} is not a widget")
            return [self._draft(source, inner, trail, slot, shift)
                    for inner, shift in copies(as_list(source.get("repeat")), scope)
                    if substitute(source.get("if", True), inner)]

    def _draft(self, source, scope, trail, slot, shift):
        keys = self.styled(substitute({key: source[key] for key in source if key not in STRUCTURE_KEYS}, scope))
        children = [draft for child in source.get("children", []) for draft in self.expand(child, scope, trail, slot)]
        draft = self._include(keys, children, trail) if "include" in keys else Draft(keys, children, " > ".join(trail))
        if "animations" in source:
            draft.keys["animations"] = animations(source["animations"], scope)
        return dataclasses.replace(draft, shift=shift)

    def _include(self, keys, children, trail):
        name = known("piece", keys.pop("include"), self.pieces)
        if name in trail:
            raise Mistake(f'piece "{name}" includes itself')
        piece = self.pieces[name]
        defaults = piece.get("parameters", {})
        given = {known(f"parameter of {name}", key, defaults): value for key, value in keys.pop("with", {}).items()}
        given |= {key: keys.pop(key) for key in defaults if key in keys}
        [draft] = self.expand(piece, defaults | given, (*trail, name), children)
        draft.keys |= keys
        draft.children += [] if has_slot(piece) else children
        return draft


def has_slot(source):
    return source == SLOT or any(map(has_slot, source.get("children", [])))
