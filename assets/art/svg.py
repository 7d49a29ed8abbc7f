"""Small builders for SVG text. Keyword arguments become attributes: stroke_width=2 is stroke-width="2"."""


def element(tag, *children, **attributes):
    def shown(value):
        return f"{value:.6g}" if isinstance(value, float) else value

    listed = "".join(f' {key.replace("_", "-")}="{shown(value)}"' for key, value in attributes.items() if value is not None)
    return f"<{tag}{listed}>{''.join(children)}</{tag}>"


def picture(width, height, *children):
    return element("svg", *children, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                   viewBox=f"0 0 {width} {height}")


def group(*children, **attributes):
    return element("g", *children, **attributes)


def placed(x, y, *children, scale=1, angle=0, **attributes):
    return group(*children, transform=f"translate({x:.6g} {y:.6g}) rotate({angle:.6g}) scale({scale:.6g})", **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(outline, fill="none", **attributes):
    return element("path", d=outline, fill=fill, **{"stroke_linecap": "round", "stroke_linejoin": "round", **attributes})


def _stops(stops):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    return [element("stop", offset=stop[0], stop_color=stop[1], stop_opacity=stop[2] if stop[2:] else None) for stop in stops]


def linear_gradient(name, *stops, **attributes):
    """Top to bottom unless x1, y1, x2 and y2 say otherwise. Fill with f"url(#{name})"."""
    return element("linearGradient", *_stops(stops), id=name, **{"x1": 0, "y1": 0, "x2": 0, "y2": 1, **attributes})


def radial_gradient(name, *stops, **attributes):
    return element("radialGradient", *_stops(stops), id=name, **attributes)


def sheet(cell_width, cell_height, columns, cells, definitions=""):
    """A sprite sheet, row by row. Each cell is drawn in its own coordinates and cut at its edges."""
    cells = list(cells)
    frames = (element("svg", cell, x=index % columns * cell_width, y=index // columns * cell_height, width=cell_width,
                      height=cell_height) for index, cell in enumerate(cells))
    return picture(columns * cell_width, -(-len(cells) // columns) * cell_height, definitions, *frames)
