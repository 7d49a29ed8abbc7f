"""Renders the scores of assets/sound/ to Ogg Vorbis, and lists the files in the sound table."""
import dataclasses
import functools
import io
import math
import pathlib
import random
import re
import subprocess
import tempfile

import mido

from job import Job, SourceError, plain_file
from score import PROGRAMS, read_score

SOUND_FONT = pathlib.Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 44100
TICKS_PER_BEAT = 960
DRUM_CHANNEL = 9
VOLUME_CONTROL, PAN_CONTROL = 7, 10
TAIL_SECONDS = 4  # Enough for any note, and the room, to die away.
UNEVENNESS = 4  # Of velocities in music, as from a player's hand.

# In dB of full scale: music by its average, an effect by its loudest 50 ms. The ceiling leaves room to mix several.
LOUDNESS = {"music": ("RMS lev dB", -28), "effect": ("RMS Pk dB", -18)}
PEAK_CEILING = -4


def note_events(voice, channel, vary):
    """(beat, message) pairs. A note ends before its key is struck again, or its end would cut the new note."""
    for note in voice.notes:
        again = [other.start for other in voice.notes if other.key == note.key and other.start > note.start]
        yield note.start, mido.Message("note_on", channel=channel, note=note.key, velocity=vary(note.velocity))
        yield min([note.start + note.beats, *again]), mido.Message("note_off", channel=channel, note=note.key)


def setup_messages(voice, channel):
    yield mido.Message("program_change", channel=channel, program=PROGRAMS[voice.instrument])
    yield mido.Message("control_change", channel=channel, control=VOLUME_CONTROL, value=int(voice.volume))
    yield mido.Message("control_change", channel=channel, control=PAN_CONTROL, value=64 + int(voice.pan))


def piece_events(piece):
    hand, spread = random.Random(piece.name), UNEVENNESS if piece.kind == "music" else 0
    yield 0, mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(piece.tempo))
    for index, voice in enumerate(piece.voices):
        channel = DRUM_CHANNEL if voice.instrument == "drums" else index + (index >= DRUM_CHANNEL)
        yield from ((0, message) for message in setup_messages(voice, channel))
        yield from note_events(voice, channel, lambda velocity: min(127, velocity + hand.randint(-spread, spread)))
    yield piece.length + TAIL_SECONDS * piece.tempo / 60, mido.MetaMessage("marker", text="end")


def to_midi(piece):
    events = [(round(beat * TICKS_PER_BEAT), message) for beat, message in piece_events(piece)]
    track, now = mido.MidiTrack(), 0
    for tick, message in sorted(events, key=lambda event: (event[0], event[1].type == "note_on")):
        track.append(message.copy(time=tick - now))
        now = tick
    content = io.BytesIO()
    mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[track]).save(file=content)
    return content.getvalue()


def sox(*arguments):
    """Gives what sox has measured. -R makes its output the same on every run."""
    return subprocess.run(["sox", "-R", *map(str, arguments)], check=True, capture_output=True, text=True).stderr


def measure(wave, figure, *effects):
    return float(re.search(rf"{figure} +(\S+)", sox(wave, "-n", *effects, "stats"))[1])


def synthesise(piece, folder):
    midi, wave = folder / "score.mid", folder / "dry.wav"
    midi.write_bytes(to_midi(piece))
    subprocess.run(["fluidsynth", "-niq", "--reverb=0", "--chorus=0", "--gain=0.3", f"--sample-rate={RATE}",
                    "--audio-file-format=float", f"--fast-render={wave}", SOUND_FONT, midi],
                   check=True, stdout=subprocess.DEVNULL)
    return wave


def room(piece):
    damping, scale, stereo_depth, delay_ms, wet_db = 60, 70, 100, 12, -4
    return ["highpass", 35, "reverb", piece.reverb, damping, scale, stereo_depth, delay_ms, wet_db]


def shape_effect(piece, dry, shaped):
    skip_silence = ["silence", 1, "1s", "-70d"]
    fade_out = ["fade", "h", 0, piece.seconds, min(0.5, piece.seconds / 3)]
    sox(dry, shaped, *skip_silence, "trim", 0, piece.seconds, *room(piece), *fade_out)


def shape_loop(piece, dry, shaped):
    """What sounds past the end is laid over the beginning, so the loop has no seam."""
    wet, tail = dry.with_name("wet.wav"), dry.with_name("tail.wav")
    end = f"{round(piece.seconds * RATE)}s"
    sox(dry, wet, *room(piece))
    sox(wet, tail, "trim", end)
    sox("--combine", "mix", "-v", 1, wet, "-v", 1, tail, shaped, "trim", 0, end)


def gain_for(piece, wave):
    figure, wanted = LOUDNESS[piece.kind]
    settle_meter = ["pad", 0.3]  # It ignores the first quarter of a second.
    discount_bass = ["highpass", -1, 150]  # As the ear does.
    heard = measure(wave, figure, *settle_meter, *discount_bass)
    if not math.isfinite(heard):
        raise SourceError(f"the score of {piece.name} is silent")
    return min(wanted + piece.level - heard, PEAK_CEILING - measure(wave, "Pk lev dB"))


def render(piece, target):
    with tempfile.TemporaryDirectory() as folder:
        dry = synthesise(piece, pathlib.Path(folder))
        shaped = dry.with_name("shaped.wav")
        (shape_loop if piece.kind == "music" else shape_effect)(piece, dry, shaped)
        sox(shaped, "--compression", 5, "--comment", "", target, "gain", gain_for(piece, shaped))


def transposed(voice, semitones):
    if voice.instrument == "drums":
        return voice
    notes = [dataclasses.replace(note, key=note.key + semitones) for note in voice.notes]
    return dataclasses.replace(voice, notes=notes)


def variants_of(piece):
    for index, semitones in enumerate(piece.variants):
        yield dataclasses.replace(piece, number=piece.number + index, name=f"{piece.name}{index + 1 if index else ''}",
                                  voices=[transposed(voice, semitones) for voice in piece.voices])


def file_of(piece):
    return f"sound/{piece.name}.ogg"


def sound_table(pieces):
    methods = {"music": "AddBackgroundSound", "effect": "AddEffectSound"}
    lines = [f'sounds:{methods[piece.kind]}({piece.number}, "{file_of(piece)}")\n' for piece in pieces]
    return "local sounds = SoundInst()\n" + "".join(lines)


def jobs(assets):
    if not SOUND_FONT.exists():
        raise SourceError(f"{SOUND_FONT} is not installed")
    scores = (assets / "sound").glob("*.score")
    pieces = [variant for score in scores for piece in read_score(score) for variant in variants_of(piece)]
    pieces.sort(key=lambda piece: (piece.kind != "music", piece.number))

    renderer = pathlib.Path(__file__).read_text() + repr(PROGRAMS)
    for piece in pieces:
        yield Job(file_of(piece), (renderer + repr(piece)).encode(), functools.partial(render, piece))
    yield plain_file("table/soundtable.lua", sound_table(pieces))
