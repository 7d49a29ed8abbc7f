"""The typefaces, copied from their Debian packages."""
import pathlib
import shutil

from job import Job, SourceError

FONTS = {
    "fonts/NanumGodicBold.ttf": "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
    "fonts/Fallback.otf": "/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf",
}


def jobs(_assets):
    for name, path in FONTS.items():
        source = pathlib.Path(path)
        if not source.exists():
            raise SourceError(f"{source} is not installed")
        status = source.stat()
        recipe = f"{source} {status.st_size} {status.st_mtime_ns}".encode()
        yield Job(name, recipe, lambda target, source=source: shutil.copyfile(source, target))
