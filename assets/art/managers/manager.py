"""What the five managers have in common."""
from dataclasses import dataclass

from art.managers.faces import Expression
from art.managers.shapes import SHADE, form, symmetric
from art.svg import ellipse, placed

# A body hangs from its neck at the origin, and stands on y = 120.
TORSO = symmetric("M0,-12 C30,-12 42,6 48,36 C56,72 56,106 24,108 L0,108")
CHIN_SHADOW = ellipse(0, 4, 70, 20, SHADE, opacity=0.2)
NECK_TO_HEAD = 68


@dataclass(frozen=True)
class Manager:
    """The parts are SVG text. `ears` lie behind the skull, `front` (nose, glasses, hat) over the expression."""
    fur: str
    iris: str
    backdrop: str
    skull: str
    markings: str
    ears: str
    front: str
    teeth: str
    hand: str
    body: str
    held: str
    at_ease: Expression
    tilt: float

    def head(self, expression):
        return (self.ears + form(self.skull, self.fur, self.markings, expression.wash)
                + expression.features(self.iris, self.teeth) + self.front)

    def figure(self):
        return self.body + placed(0, 0, placed(0, -NECK_TO_HEAD, self.head(self.at_ease)), angle=self.tilt) + self.held
