"""Turns drafts into the widgets that the engine reads: measures in points, colours in hex, files by their full names."""
import re

from layout.source import Mistake, blamed, known

SCREEN = [720, 1200]
ROOT_DEFAULTS = {"at": [0, 0], "anchor": [0, 0], "size": SCREEN}
DATA_FOLDER = "ui_reversi/data/"

COMMON_KEYS = {"type", "name", "tag", "z", "at", "size", "anchor", "scale", "rotation", "visible", "touch", "clip",
               "opacity", "color", "fill", "image", "slice", "frame", "tile", "flip", "additive", "cell", "cellSize",
               "animations"}
KEYS_OF_TYPE = {
    "panel": set(),
    "image": set(),
    "button": {"dim"},
    "checkbox": {"mark"},
    "label": {"text", "fontSize", "align", "valign", "shadow", "outline", "wrap"},
    "digits": {"font", "text"},
    "field": {"fontSize", "align", "placeholder"},
    "bar": {"percent"},
    "scroll": {"direction", "inner"},
    "list": {"direction", "gap", "padding"},
}
CHOICES = {"align": ("left", "center", "right"), "valign": ("top", "center", "bottom"),
           "direction": ("vertical", "horizontal")}

NUMBER = r"\d+(?:\.\d+)?"
RELATIVE = re.compile(rf"(-?{NUMBER})%((?:[+-]-?{NUMBER})*)")
COLOR = re.compile(r"(#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?|[a-z-]+)(?: (\d+)%)?")


def tidy(number):
    return int(number) if number == int(number) else round(number, 2)


def measure(value, whole):
    """A number of points, or a share of the parent such as "100%-24"."""
    if not isinstance(value, str):
        return value
    relative = RELATIVE.fullmatch(value.replace(" ", ""))
    if not relative:
        raise Mistake(f'"{value}" is neither a number nor like "100%-24"')
    if whole is None:
        raise Mistake('its parent is as large as its text, so it needs an "at" and a "size" in points')
    offsets = re.findall(rf"([+-])(-?{NUMBER})", relative[2])
    return float(relative[1]) * whole / 100 + sum(float(sign + "1") * float(points) for sign, points in offsets)


def measure_pair(pair, parent_size, shift=(0, 0)):
    if not isinstance(pair, list) or len(pair) != 2:
        raise Mistake(f"{pair!r} is not a pair")
    return [tidy(measure(value, whole) + moved) for value, whole, moved in zip(pair, parent_size, shift)]


def check_keys(widget):
    kind = known("type", widget.get("type", "panel"), KEYS_OF_TYPE)
    for key, value in widget.items():
        known(f"{kind} key", key, COMMON_KEYS | KEYS_OF_TYPE[kind])
        if key in CHOICES:
            known(key, value, CHOICES[key])


class WidgetMaker:
    def __init__(self, colors, files):
        """`files` maps each name in the package to its size in pixels, or to None if it is no picture."""
        self.colors = colors
        self.files = files

    def root(self, draft):
        draft.keys = ROOT_DEFAULTS | draft.keys
        return self._widget(draft, SCREEN)

    def _widget(self, draft, parent_size):
        widget = {key: value for key, value in draft.keys.items() if value is not None}
        with blamed(draft.origin + (f', "{widget["name"]}"' if "name" in widget else "")):
            check_keys(widget)
            self._resolve_names(widget)
            self._cut_cell(widget)
            self._place(widget, parent_size, draft.shift)
        if draft.children:
            widget["children"] = [self._widget(child, self._room(widget)) for child in draft.children]
        return widget

    def _resolve_names(self, widget):
        for key in widget.keys() & {"image", "dim", "mark"}:
            widget[key] = self._file("picture", widget[key], DATA_FOLDER, ".png")
        for key in widget.keys() & {"color", "fill", "shadow"}:
            widget[key] = self._color(widget[key])
        if "outline" in widget:
            widget["outline"] = [self._color(widget["outline"][0]), widget["outline"][1]]
        if "name" in widget:
            widget["name"] = str(widget["name"])
        if widget.get("type") == "digits":
            widget["font"] = self._file("font", widget.get("font", ""), DATA_FOLDER + "font/", ".fnt")
            widget["text"] = str(widget.get("text", ""))

    def _file(self, kind, name, folder, suffix):
        return known(kind, name if name.endswith(suffix) else folder + name + suffix, self.files)

    def _color(self, text):
        parts = COLOR.fullmatch(text)
        if not parts:
            raise Mistake(f'"{text}" is not a colour')
        color = parts[1] if text.startswith("#") else self.colors[known("colour", parts[1], self.colors)]
        return f"{color[:7]}{round(int(parts[2]) * 255 / 100):02X}" if parts[2] else color

    def _cut_cell(self, widget):
        cell_size, index = widget.pop("cellSize", None), widget.pop("cell", None)
        if index is None:
            return
        if not cell_size or "image" not in widget:
            raise Mistake('"cell" needs an "image" and a "cellSize"')
        columns, rows = (whole // part for whole, part in zip(self.files[widget["image"]], cell_size))
        if not 0 <= index < columns * rows:
            raise Mistake(f"{widget['image']} has no cell {index}")
        widget["frame"] = [index % columns * cell_size[0], index // columns * cell_size[1], *cell_size]

    def _place(self, widget, parent_size, shift):
        widget["at"] = measure_pair(widget.get("at", ["50%", "50%"]), parent_size, shift)
        if "size" in widget:
            widget["size"] = self._size(widget, parent_size)
        if "inner" in widget:
            widget["inner"] = measure_pair(widget["inner"], widget.get("size", [0, 0]))

    def _size(self, widget, parent_size):
        """One side may be "auto", which keeps the picture's proportions."""
        size = widget["size"]
        if "auto" not in size:
            return measure_pair(size, parent_size)
        if "image" not in widget:
            raise Mistake('"auto" needs an "image"')
        given = 1 - size.index("auto")
        natural = self._picture_size(widget)
        return [tidy(side * measure(size[given], parent_size[given]) / natural[given]) for side in natural]

    def _picture_size(self, widget):
        return widget["frame"][2:] if "frame" in widget else self.files[widget["image"]]

    def _room(self, widget):
        """The size that the widget's children are measured against."""
        if "inner" in widget or "size" in widget:
            return widget.get("inner") or widget["size"]
        if "image" in widget:
            return self._picture_size(widget)
        return [None, None] if widget.get("type") in ("label", "digits") else [0, 0]
