"""Reads the scores of assets/sound/, whose README.md describes the notation."""
import dataclasses
import re

from job import SourceError

BEATS_PER_BAR = 4
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}

# General MIDI programs, counted from 0. The drums have a channel of their own instead.
PROGRAMS = {
    "drums": 0, "piano": 0, "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "guitar": 24, "bass": 32, "tremolo-strings": 44, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 48, "slow-strings": 49, "trumpet": 56, "horn": 60, "bassoon": 70, "clarinet": 71, "flute": 73,
    "kalimba": 108, "woodblock": 115, "taiko": 116,
}
DRUMS = {"kick": 36, "stick": 37, "snare": 38, "hihat": 42, "crash": 49, "shaker": 70, "claves": 75, "triangle": 81}


@dataclasses.dataclass
class Note:
    start: float
    beats: float
    key: int
    velocity: int


@dataclasses.dataclass
class Voice:
    instrument: str
    volume: float = 100
    pan: float = 0
    ring: float = 0  # The least time for which a note is held.
    strum: float = 0  # The time from each note of a chord to the next.
    notes: list = dataclasses.field(default_factory=list)


@dataclasses.dataclass
class Piece:
    kind: str
    number: int
    name: str
    tempo: float = 60
    length: float = 1
    level: float = 0
    reverb: float = 30
    variants: tuple = (0,)
    chords: dict = dataclasses.field(default_factory=dict)
    harmony: list = dataclasses.field(default_factory=list)  # The keys of the chord that holds at each beat.
    voices: list = dataclasses.field(default_factory=list)

    @property
    def seconds(self):
        return self.length * 60 / self.tempo


def key_of(name):
    if name in DRUMS:
        return DRUMS[name]
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"{name} is not a note")
    return 12 * (int(match[3]) + 1) + SEMITONES[match[1]] + ACCIDENTALS[match[2]]


def words_of(text):
    """With the repeats written out."""
    replaced = True
    while replaced:
        text, replaced = re.subn(r"\(([^()]*)\)\*(\d+)", lambda repeat: f" {repeat[1]} " * int(repeat[2]), text)
    return text.split()


def split_beats(word, beats_so_far):
    name, _, beats = word.partition(":")
    return name, float(beats or beats_so_far)


def read_harmony(piece, text):
    beats = BEATS_PER_BAR
    for word in words_of(text):
        name, beats = split_beats(word, beats)
        piece.harmony += [piece.chords[name]] * int(beats)


def read_notes(piece, voice, text):
    time, beats, velocity = 0, 1, 90
    for word in words_of(text):
        if word == "|":
            if time % BEATS_PER_BAR:
                raise ValueError(f"a bar line falls on beat {time}")
        elif word.startswith("v"):
            velocity = int(word[1:])
        else:
            names, beats = split_beats(word, beats)
            for index, name in enumerate(names.split("+") if names != "-" else []):
                key = piece.harmony[int(time)][int(name) - 1] if name.isdigit() else key_of(name)
                voice.notes.append(Note(time + index * voice.strum, max(beats, voice.ring), key, velocity))
            time += beats


def read_voice(piece, instrument, text):
    options, _, notes = text.partition(":")
    voice = Voice(instrument, **{name: float(value) for name, value in re.findall(r"(\w+)=(\S+)", options)})
    read_notes(piece, voice, notes)
    piece.voices.append(voice)


def read_statement(pieces, statement):
    keyword, text = re.match(r"([\w-]*)(.*)", statement, re.DOTALL).groups()
    words = text.split()
    if keyword in ("effect", "music"):
        pieces.append(Piece(keyword, int(words[0]), words[1]))
    elif keyword in ("tempo", "length", "level", "reverb"):
        setattr(pieces[-1], keyword, float(text))
    elif keyword == "variants":
        pieces[-1].variants = tuple(map(int, words))
    elif keyword == "chord":
        pieces[-1].chords[words[0]] = [key_of(name) for name in words[1:]]
    elif keyword == "harmony":
        read_harmony(pieces[-1], text)
    elif keyword in PROGRAMS:
        read_voice(pieces[-1], keyword, text)
    else:
        raise ValueError(f"{keyword} is neither a statement nor an instrument")


def read_score(file):
    text = re.sub(r"(^| )#.*", "", file.read_text(), flags=re.MULTILINE)
    pieces = []
    for statement in re.finditer(r"^\S.*(\n( .*)?$)*", text, re.MULTILINE):
        try:
            read_statement(pieces, statement[0])
        except (ValueError, LookupError, TypeError) as error:
            line = text.count("\n", 0, statement.start()) + 1
            raise SourceError(f"{file}:{line}: {error}") from error
    return pieces
