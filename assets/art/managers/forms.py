"""The Lua scripts whose forms show the managers' figures. Every form holds all five; the game shows one of them."""
from art.managers.pictures import FIGURE_SIZE, MANAGERS

# For each script, its forms and how tall their figures are, in points.
SCRIPTS = {
    "manager.lua": {"manager": 336},
    "manager_lobbyinfo.lua": {"manager": 264},
    "manager_shop.lua": {"manager": 168},
    "ingamechar.lua": {"MyManagerNormal": 300, "EnemyManagerNormal": 204, "CenterManager": 420},
}


def picture_box(kind, height):
    frame_width, frame_height = FIGURE_SIZE
    width = height * frame_width / frame_height
    return (f'    {{ Type = "PictureBox", Name = "char_{kind}", Width = {width:g}, Height = {height}, Visible = true,\n'
            f'      Image = {{ {{ "manager_{kind + 1}.png", 0, 0, {frame_width}, {frame_height} }} }} }},\n')


def form(name, height):
    """It has no size, so that its figures are centred on its position."""
    boxes = "".join(picture_box(kind, height) for kind in range(len(MANAGERS)))
    return f'UI:AddForm("{name}", {{\n    Type = "Form", Width = 0, Height = 0, Visible = true,\n{boxes}}})\n'


def files():
    for script, forms in SCRIPTS.items():
        yield script, "\n".join(form(name, height) for name, height in forms.items())
