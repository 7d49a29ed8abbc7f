"""Compiles assets/layouts/<name>.json, as docs/layouts.md describes it, into ui_reversi/<name>.ExportJson."""
import json
import re

from job import plain_file
from layout.source import Kit, blamed, read
from layout.widgets import WidgetMaker
from steps import pictures


def picture_size(job):
    """Read from the opening tag of the picture's SVG; None for any other file."""
    if not job.name.endswith(".png"):
        return None
    tag = re.search(rb"<svg[^>]*>", job.recipe)[0]
    return [round(float(re.search(rb'\s%s="([\d.]+)' % side, tag)[1])) for side in (b"width", b"height")]


def package_files(assets):
    return {job.name: picture_size(job) for job in pictures.jobs(assets)}


def compile_layout(file, kit, files):
    origin = f"layouts/{file.name}"
    with blamed(origin):
        [draft] = kit.expand(read(file), {}, (origin,))
    return WidgetMaker(kit.colors, files).root(draft)


def jobs(assets):
    kit = Kit(assets / "layouts")
    files = package_files(assets)
    for file in sorted((assets / "layouts").glob("*.json")):
        if file.name != "theme.json":
            text = json.dumps(compile_layout(file, kit, files), ensure_ascii=False, separators=(",", ":"))
            yield plain_file(f"ui_reversi/{file.stem}.ExportJson", text)
