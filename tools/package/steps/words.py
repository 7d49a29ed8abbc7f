"""The string tables, one Lua script for each language, from assets/words/ and the numbers in src/app/Texts.h.

An entry is keyed by its enumerator; a list fills a run from that enumerator on. A text that only layouts show has no
enumerator and gives its own "number".
"""
import json
import re

from job import SourceError, plain_file

LANGUAGES = ("en", "kr", "jp")
FIRST_LAYOUT_NUMBER = 5000


def enumerators(assets):
    header = (assets.parent / "src/app/Texts.h").read_text(encoding="utf-8")
    return {name: int(number) for name, number in re.findall(r"^ +(\w+) = (\d+),", header, re.MULTILINE)}


def entries(assets):
    """Yields (where, name, entry) in file order."""
    for file in sorted((assets / "words").glob("*.json")):
        def without_repeats(pairs):
            if len(dict(pairs)) != len(pairs):
                raise SourceError(f"words/{file.name}: a key occurs twice")
            return dict(pairs)

        try:
            content = json.loads(file.read_text(encoding="utf-8"), object_pairs_hook=without_repeats)
        except json.JSONDecodeError as error:
            raise SourceError(f"words/{file.name}: {error}") from error
        for name, entry in content.items():
            yield f"words/{file.name}: {name}", name, entry


def numbers(assets):
    """The number of every text by its name, for the steps that refer to texts."""
    known = enumerators(assets)
    for where, name, entry in entries(assets):
        if "number" in entry:
            if name in known or entry["number"] < FIRST_LAYOUT_NUMBER:
                raise SourceError(f"{where} needs a name of its own and a number from {FIRST_LAYOUT_NUMBER} up")
            known[name] = entry["number"]
        elif name not in known:
            raise SourceError(f'{where} is not in Texts.h and has no "number"')
    return known


def texts_by_number(assets):
    known = numbers(assets)
    texts = {}
    for where, name, entry in entries(assets):
        for number, text in enumerate(entry if isinstance(entry, list) else [entry], known[name]):
            if number in texts:
                raise SourceError(f"{where}: number {number} already has a text")
            if not all(text.get(language) for language in LANGUAGES):
                raise SourceError(f"{where} needs {', '.join(LANGUAGES)}")
            texts[number] = text
    if missing := [name for name, number in known.items() if number not in texts]:
        raise SourceError(f"words/ has no text for {', '.join(missing)}")
    return texts


def lua_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def jobs(assets):
    texts = texts_by_number(assets)
    for language in LANGUAGES:
        lines = (f"StringInst():add({number}, {lua_string(texts[number][language])})\n" for number in sorted(texts))
        yield plain_file(f"table/stringtable_{language}.lua", "".join(lines))
