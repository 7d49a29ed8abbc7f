"""The layout compiler, against the game's own theme, pieces and pictures."""
import json
import pathlib
import sys
import tempfile
import unittest

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tools/package"))

from job import SourceError
from layout.source import Kit
from steps import layouts

KIT = Kit(REPOSITORY / "assets/layouts")
FILES = layouts.package_files(REPOSITORY / "assets") | {"sheet.png": [120, 60]}


def compiled(source):
    with tempfile.TemporaryDirectory() as folder:
        file = pathlib.Path(folder) / "sample.json"
        file.write_text(json.dumps(source))
        return layouts.compile_layout(file, KIT, FILES)


def children(*sources):
    return compiled({"size": [400, 200], "children": sources})["children"]


def named(widget):
    """The descendants that have a name, by that name."""
    found = {}
    for child in widget.get("children", []):
        found |= named(child) | ({child["name"]: child} if "name" in child else {})
    return found


class LayoutTest(unittest.TestCase):
    def test_a_pop_up_gives_its_size_and_children_to_its_frame(self):
        root = compiled({"include": "popup", "size": [600, 500], "visible": False,
                         "with": {"caption": "f_tile", "close": None},
                         "children": [{"name": "games", "type": "list", "size": ["100%-48", "50%"]}]})
        self.assertEqual((root["at"], root["size"], root["visible"]), ([0, 0], [720, 1200], False))
        inside = named(named(root)["box"])
        self.assertEqual(inside.keys(), {"games", "title", "f_tile"})
        self.assertEqual((inside["games"]["at"], inside["games"]["size"]), ([300, 250], [552, 250]))

    def test_later_styles_win_and_own_keys_win_over_all(self):
        [label] = children({"style": ["small", "ink"], "fontSize": 40, "valign": None, "shadow": "black 50%"})
        self.assertEqual(label, {"type": "label", "fontSize": 40, "color": KIT.colors["ink"], "align": "center",
                                 "shadow": "#00000080", "at": [200, 100]})

    def test_repeats_number_and_place_their_copies(self):
        cases = (
            ({"to": 3, "columns": 2, "step": [10, -20]}, "a{n:02}",
             {"a01": [200, 100], "a02": [210, 100], "a03": [200, 80]}),
            ({"values": ["x", "y"], "step": [10, 0], "centered": True}, "{n}{n_index}",
             {"x0": [195, 100], "y1": [205, 100]}),
            ([{"to": 2, "step": [0, 5]}, {"var": "k", "to": "{n}", "step": [1, 0]}], "{n}_{k-1}",
             {"1_0": [200, 100], "2_0": [200, 105], "2_1": [201, 105]}),
            ({"from": 0, "to": 0}, "{n}", {"0": [200, 100]}),
        )
        for repeat, name, expected in cases:
            with self.subTest(name):
                copies = children({"repeat": repeat, "name": name})
                self.assertEqual({copy["name"]: copy["at"] for copy in copies}, expected)

    def test_a_cell_is_cut_from_its_sheet_and_keeps_its_proportions(self):
        [cell] = children({"image": "sheet.png", "cell": 4, "cellSize": [40, 30], "size": ["auto", 60]})
        self.assertEqual((cell["frame"], cell["size"]), ([40, 30, 40, 30], [80, 60]))

    def test_mistakes_name_the_file_and_the_culprit(self):
        cases = (
            ({"postion": [0, 0]}, "postion"),
            ({"type": "image", "fontSize": 20}, "fontSize"),
            ({"style": "crad"}, "crad.*similar: card"),
            ({"include": "pop-up"}, "pop-up"),
            ({"include": "button", "with": {"colour": "gold"}}, "colour"),
            ({"include": "round-button", "with": {"icon": "unicorn"}}, "round-button.*icon/unicorn.png"),
            ({"color": "mauve"}, "mauve"),
            ({"at": ["half", 0]}, "half"),
            ({"name": "row{k}"}, "{k}"),
            ({"image": "sheet.png", "cell": 6, "cellSize": [40, 30]}, "no cell 6"),
            ({"type": "label", "children": [{"name": "inner"}]}, "inner.*as large as its text"),
        )
        for source, culprit in cases:
            with self.subTest(culprit), self.assertRaisesRegex(SourceError, f"sample.json.*{culprit}"):
                children(source)

    def test_every_piece_compiles_and_every_slice_leaves_a_middle(self):
        children(*({"include": piece} for piece in KIT.pieces))
        surfaces = [{"style": style} for style in KIT.styles if {"slice", "image"} <= KIT.styled({"style": style}).keys()]
        for widget in children(*surfaces):
            with self.subTest(widget["image"]):
                left, top, right, bottom = widget["slice"] if isinstance(widget["slice"], list) else [widget["slice"]] * 4
                width, height = FILES[widget["image"]]
                self.assertLess(left + right, width)
                self.assertLess(top + bottom, height)

    def test_words_of_a_layout_come_from_the_string_tables(self):
        """A literal word would stay English in every language; switch captions read alike in all three."""
        def literal_words(node):
            if isinstance(node, dict):
                text = node.get("text")
                if isinstance(text, str) and any(c.isalpha() for c in text) and "{" not in text:
                    yield text
                for value in node.values():
                    yield from literal_words(value)
            elif isinstance(node, list):
                for value in node:
                    yield from literal_words(value)

        for source in sorted((REPOSITORY / "assets/layouts").rglob("*.json")):
            with self.subTest(source.name):
                words = set(literal_words(json.loads(source.read_text()))) - {"ON", "OFF"}
                self.assertFalse(words, f"{source.name} spells out {sorted(words)}")


if __name__ == "__main__":
    unittest.main()
