"""assets/files/ mirrors the package, with each .svg standing for a .png; assets/art/ draws the rest.

A module of assets/art/ that has a function files() yields (name in the package, text) pairs. The text of a .png is SVG.
"""
import functools
import importlib
import subprocess
import sys

from job import Job, plain_file


def file_job(name, content):
    if not name.endswith(".png"):
        return plain_file(name, content)
    svg = content.encode() if isinstance(content, str) else content
    return Job(name, svg, lambda target: subprocess.run(["rsvg-convert", "--output", target], input=svg, check=True))


def draw_all(assets):
    for source in sorted((assets / "files").rglob("*")):
        if source.is_file():
            name = source.relative_to(assets / "files")
            yield file_job((name.with_suffix(".png") if name.suffix == ".svg" else name).as_posix(), source.read_bytes())

    sys.path.insert(0, str(assets))
    for script in sorted((assets / "art").rglob("*.py")):
        module = importlib.import_module(".".join(script.relative_to(assets).with_suffix("").parts))
        for name, content in getattr(module, "files", tuple)():
            yield file_job(name, content)


@functools.cache
def jobs(assets):
    """Drawn once, though the layouts ask too."""
    return list(draw_all(assets))
