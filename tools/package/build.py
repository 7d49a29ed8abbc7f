#!/usr/bin/python3
"""Turns the sources in assets/ into the application package, rebuilding only what changed.

Each module of steps/ has a function jobs(assets) that yields one Job for each file that it makes.
"""
import argparse
import concurrent.futures
import hashlib
import importlib
import json
import os
import pathlib
import subprocess
import sys

from job import SourceError


def collect_jobs(assets):
    jobs = {}
    for step in sorted((pathlib.Path(__file__).parent / "steps").glob("*.py")):
        for job in importlib.import_module(f"steps.{step.stem}").jobs(assets):
            if jobs.setdefault(job.name, job) is not job:
                raise SourceError(f"{job.name} has two sources")
    return jobs


def remove_strays(package, jobs):
    for file in package.rglob("*"):
        if file.is_file() and file.relative_to(package).as_posix() not in jobs:
            file.unlink()


def build(assets, package):
    jobs = collect_jobs(assets)
    record_file = package.with_suffix(".record.json")
    record = json.loads(record_file.read_text()) if record_file.exists() else {}
    digests = {name: hashlib.sha256(job.recipe).hexdigest() for name, job in jobs.items()}
    stale = [job for name, job in jobs.items() if record.get(name) != digests[name] or not (package / name).exists()]

    def make(job):
        target = package / job.name
        target.parent.mkdir(parents=True, exist_ok=True)
        job.make(target)

    # Until the build has succeeded, the record must not vouch for a file that is being replaced.
    record_file.parent.mkdir(parents=True, exist_ok=True)
    record_file.write_text(json.dumps({**record, **{job.name: None for job in stale}}))
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(make, stale))
    remove_strays(package, jobs)
    record_file.write_text(json.dumps(digests))
    if stale:
        print(f"package: made {len(stale)} of {len(jobs)} files")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=pathlib.Path)
    parser.add_argument("package", type=pathlib.Path)
    arguments = parser.parse_args()
    try:
        build(arguments.assets.resolve(), arguments.package.resolve())
    except (SourceError, subprocess.CalledProcessError) as error:
        sys.exit(f"package: {error}")


if __name__ == "__main__":
    main()
