"""The data tables, one file for each language. assets/tables/README.md describes their sources."""
import json

from job import SourceError, plain_file

LANGUAGES = ("en", "kr", "jp")
MANAGERS = ("rusty", "sage", "mochi", "bruno", "pip")
NO_REWARD = -1
SPEECH_BYTES = 1023  # the game reads no more for one manager in one situation


def in_language(value, language):
    """`value` with every {"en": ..., "kr": ..., "jp": ...} in it reduced to one language."""
    if isinstance(value, list):
        return [in_language(item, language) for item in value]
    if isinstance(value, dict) and "en" in value:
        return value[language]
    if isinstance(value, dict):
        return {key: in_language(item, language) for key, item in value.items()}
    return value


def filled(row):
    """`row` with each {column} in its texts replaced. A text may quote those before it."""
    done = dict(row)
    for column, value in row.items():
        if isinstance(value, str):
            done[column] = value.format_map(done)
    return done


def plain_rows(source, _terms):
    return source["rows"]


def level_rows(source, _terms):
    """One row that holds, under each level's number, the experience at which it begins."""
    starts, total = {}, 0
    for level in range(1, source["levels"] + 1):
        starts[str(level)] = total
        total += source["first_step"] + source["step_growth"] * (level - 1)
    return [starts]


def ability_rows(source, _terms):
    steps = [(kind, accum) for kind in source["types"] for accum in kind["accum"]]
    return [{"type": kind["type"], "accum": accum, "pid": kind["type"], "disc": kind["disc"]} for kind, accum in steps]


def with_task(row, terms, goal):
    """Unless the row has a description of its own, its counter and its goal give one."""
    return row if "disc" in row else {**row, "disc": terms["counters"][str(row["_type"])].format(n=row[goal])}


def title_rows(source, terms):
    rows = [with_task(row, terms, "goal") for row in source["rows"]]
    return [{**row, "msg0": row.get("msg0", source["msg0"]), "msg1": row["appellation"]} for row in rows]


def achievement_rows(source, terms):
    def complete(row):
        columns = {"type1": NO_REWARD, "num1": 0, **with_task(row, terms, "maxcnt")}
        rewards = [(columns["type0"], columns["num0"]), (columns["type1"], columns["num1"])]
        award = ", ".join(terms["rewards"][str(kind)].format(n=count) for kind, count in rewards if count)
        return {**columns, "award": award}

    return [complete(row) for row in source["rows"]]


def speech_rows(source, _terms):
    def lines(situation, manager):
        model = source["rows"][situation["like"]] if "like" in situation else situation
        text = model.get(manager, model.get("all", ""))
        if len(text.encode()) > SPEECH_BYTES:
            raise ValueError(f"{manager} says too much in \"{situation['disc']}\"")
        return text

    return [{"disc": situation["disc"], **{str(number): lines(situation, name) for number, name in enumerate(MANAGERS)}}
            for situation in source["rows"]]


# Source, the package's name for it, and what makes its rows.
TABLES = (
    ("abilities", "table_{}_badge_ability", ability_rows),
    ("achievements_daily", "archivement_{}_day", achievement_rows),
    ("achievements_overall", "archivement_{}_all", achievement_rows),
    ("badges", "table_{}_badge_info", plain_rows),
    ("keeps", "table_{}_keep", plain_rows),
    ("levels", "table_{}_char_lv", level_rows),
    ("managers", "table_{}_manager_info", plain_rows),
    ("missions", "table_{}_mission", plain_rows),
    ("regions", "table_{}_region", plain_rows),
    ("rooms", "balance_{}_balance", plain_rows),
    ("skins", "skin_{}_balance", plain_rows),
    ("speech", "table_{}_manager_say", speech_rows),
    ("titles", "table_{}_appellation", title_rows),
)


def load(path, language):
    try:
        return in_language(json.loads(path.read_text(encoding="utf-8")), language)
    except (KeyError, ValueError) as error:
        raise SourceError(f"{path} ({language}): {error!r}") from error


def table_text(path, make_rows, terms, language):
    try:
        rows = make_rows(load(path, language), terms)
        lines = [json.dumps(filled({"index": at, **row}), ensure_ascii=False) for at, row in enumerate(rows)]
    except (KeyError, ValueError) as error:
        raise SourceError(f"{path} ({language}): {error!r}") from error
    return "[\n" + ",\n".join(lines) + "\n]\n"


def jobs(assets):
    folder = assets / "tables"
    for language in LANGUAGES:
        terms = load(folder / "terms.json", language)
        for source, name, make_rows in TABLES:
            text = table_text(folder / f"{source}.json", make_rows, terms, language)
            yield plain_file(f"table/{name.format(language)}.json", text)
