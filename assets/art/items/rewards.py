"""Entry items, tickets and room emblems, and the sheets whose frames the data tables name by number."""
from art.items import symbols
from art.items.currency import COIN, coin, coin_piles, dia, heart, star
from art.items.emblems import badge, flame, sprout
from art.items.gifts import gift
from art.items.honours import crown, trophy
from art.items.jewels import AQUAMARINE, jewel
from art.items.paint import (BLUE, BRONZE, ICE, ITEM, LEMON, PEARL, RUBY, SILVER, VIOLET, gleam, halo, icon, icon_sheet,
                             solid, sunken)
from art.items.shapes import box, disc
from art.palette import CREAM, DUSK, lighter
from art.svg import circle, path, placed


def potion(color, emblem):
    flask = "M-10-31H10V-19C44-8 40 44 0 44C-40 44-44-8-10-19Z"
    liquid = solid("M-45-4Q-20-12 0-5T45-6V50H-45Z", color, line=0, depth=9)
    bubbles = path(disc(2.6, 3, -14) + disc(1.7, -3, -21), color)
    bottle = (solid(box(-8, -46, 16, 14), BRONZE, line=2.2, depth=2)
              + solid(flask, lighter(ICE, 0.7), liquid, bubbles, gleam(-24, 4, 11, 3, -65))
              + solid(box(-14, -35, 28, 8), PEARL, line=2.2, depth=2) + placed(0, 16, emblem, scale=0.42))
    return placed(-3, 0, bottle, scale=0.97) + placed(31, -19, symbols.arrow_up(), scale=0.36)


def entry_items():
    """Score Boost, Coin Boost and EXP Boost, in the order of the room choice."""
    return potion(LEMON, symbols.score()), potion(RUBY, coin()), potion(VIOLET, star())


def medallion(drawing, metal=COIN, enamel=DUSK, scale=0.62):
    field = sunken(disc(38, 0, -0.7), enamel, circle(0, 0, 42, halo(lighter(enamel, 0.45))))
    return solid(disc(44), metal, field, line=2.4, depth=2.5) + placed(0, -1, drawing, scale=scale)


def room_emblems():
    champion = placed(0, 8, symbols.swords(), scale=0.95) + placed(0, -32, crown(), scale=0.56)
    return {"watch": medallion(symbols.eye(), SILVER, VIOLET, 0.68), "single": medallion(symbols.robot(), SILVER, BLUE),
            "beginner": medallion(sprout(), SILVER, lighter(ICE, 0.3)), "expert": medallion(champion, COIN, "#B32B4A", 0.7)}


def ability_icons():
    drawings = (coin(), star(), symbols.score(), symbols.corner(), jewel(*AQUAMARINE), symbols.mission(), trophy(), heart())
    plate = solid(box(-44, -44, 88, 88, 28), CREAM, line=2.4, edge=DUSK)
    return [plate + placed(0, -1, drawing, scale=0.74) for drawing in drawings]


def achievement_icons():
    return (symbols.stones(), trophy(), symbols.robot(), symbols.swords(), symbols.corner(), symbols.flip(),
            symbols.mission(), jewel(*AQUAMARINE), symbols.envelope(), symbols.marked(badge(1), symbols.arrow_up()),
            symbols.eye(), symbols.scholar_cap(), symbols.marked(star(), symbols.arrow_up()), flame(), symbols.friends(),
            symbols.fox())


def reward_icons():
    """Kinds above 8 have no meaning to the client, so they are all shown as a gift."""
    score_boost, coin_boost, experience_boost = entry_items()
    return (dia(), coin_piles()[2], heart(), coin_boost, experience_boost, score_boost, symbols.beginner_ticket(),
            symbols.expert_ticket(), *[gift()] * 5)


def files():
    for number, item in enumerate(entry_items(), 1):
        yield ITEM.format(f"entry_{number}"), icon(112, item)
    for name, emblem in room_emblems().items():
        yield ITEM.format(f"room_{name}"), icon(128, emblem)
    yield ITEM.format("ticket_beginner"), icon(80, symbols.beginner_ticket())
    yield ITEM.format("ticket_expert"), icon(80, symbols.expert_ticket())
    yield "images/b_ability_icon.png", icon_sheet(60, 8, ability_icons())
    yield "images/achievement.png", icon_sheet(88, 8, achievement_icons())
    yield "images/get_item.png", icon_sheet(110, 13, reward_icons())
