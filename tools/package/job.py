"""What every step of the package build hands to the builder."""
import dataclasses
import pathlib
import typing


class SourceError(Exception):
    """A mistake in assets/; the message names the file."""


@dataclasses.dataclass
class Job:
    """One file of the package. It is made again exactly when its recipe has changed."""

    name: str
    recipe: bytes
    make: typing.Callable[[pathlib.Path], None]


def plain_file(name, content):
    data = content.encode() if isinstance(content, str) else content
    return Job(name, data, lambda target: target.write_bytes(data))
