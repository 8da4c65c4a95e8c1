"""A pixel grid of palette names (None = transparent) and the shapes drawn on it."""
from palette import PALETTE
from png import encode_rgba


def rect_mask(x0, y0, x1, y1):
    """Pixels of the rectangle with corners (x0, y0) and (x1, y1), both included."""
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}


def disc_mask(cx2, cy2, d):
    """Pixels whose centres lie within a circle of diameter d around (cx2 / 2, cy2 / 2).

    Coordinates are doubled so that even and odd diameters centre exactly, with integers only."""
    r = d / 2
    lo_x, hi_x = int((cx2 / 2) - r) - 1, int((cx2 / 2) + r) + 1
    lo_y, hi_y = int((cy2 / 2) - r) - 1, int((cy2 / 2) + r) + 1
    return {(x, y) for y in range(lo_y, hi_y + 1) for x in range(lo_x, hi_x + 1)
            if (2 * x + 1 - cx2) ** 2 + (2 * y + 1 - cy2) ** 2 <= d * d}


def polygon_mask(points):
    """Pixels whose centres lie inside the polygon (even-odd rule, exact integer arithmetic)."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    inside = set()
    for y in range(min(ys), max(ys) + 1):
        for x in range(min(xs), max(xs) + 1):
            px, py = 2 * x + 1, 2 * y + 1
            crossings = 0
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                ax, ay, bx, by = 2 * ax, 2 * ay, 2 * bx, 2 * by
                if (ay > py) != (by > py):
                    # x of the edge at height py, compared without division
                    lhs = (px - ax) * (by - ay)
                    rhs = (bx - ax) * (py - ay)
                    if (lhs < rhs) == (by > ay):
                        crossings += 1
            if crossings % 2:
                inside.add((x, y))
    return inside


def edge_of(mask):
    """Pixels of the mask that touch a pixel outside it (4-neighbourhood)."""
    return {(x, y) for x, y in mask
            if any(n not in mask for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))}


def shifted(mask, dx, dy):
    return {(x + dx, y + dy) for x, y in mask}


def grown(mask, by=1):
    """The mask and every pixel within by pixels of it, diagonals included."""
    steps = range(-by, by + 1)
    return {(x + dx, y + dy) for x, y in mask for dx in steps for dy in steps}


def emboldened(mask):
    """Every stroke doubled to the right."""
    return mask | shifted(mask, 1, 0)


def scaled_mask(mask, k, left=0, top=0):
    """Each pixel as a k x k block, the whole moved to (left, top)."""
    return {(left + x * k + dx, top + y * k + dy)
            for x, y in mask for dx in range(k) for dy in range(k)}


class Canvas:
    def __init__(self, width, height, fill=None):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def paint(self, mask, colour):
        for x, y in mask:
            self.set(x, y, colour)

    def part(self, mask, fill, edge):
        """A filled shape with a one-pixel rim of its own."""
        self.paint(mask, fill)
        self.paint(edge_of(mask), edge)

    def rect(self, x0, y0, x1, y1, colour):
        self.paint(rect_mask(x0, y0, x1, y1), colour)

    def bevel(self, x0, y0, x1, y1, light, dark):
        """Raised rim: light along the top and left, dark along the bottom and right."""
        self.rect(x0, y0, x1, y0, light)
        self.rect(x0, y0, x0, y1, light)
        self.rect(x0, y1, x1, y1, dark)
        self.rect(x1, y0, x1, y1, dark)

    def blit(self, src, left, top):
        for y in range(src.height):
            for x in range(src.width):
                if src.px[y][x]:
                    self.set(left + x, top + y, src.px[y][x])

    def rotated_cw(self):
        """A quarter turn clockwise; square canvases only."""
        n = self.width
        out = Canvas(n, n)
        out.px = [[self.px[n - 1 - x][y] for x in range(n)] for y in range(n)]
        return out

    def scaled(self, k):
        out = Canvas(self.width * k, self.height * k)
        out.px = [[c for c in row for _ in range(k)] for row in self.px for _ in range(k)]
        return out

    def recoloured(self, mapping):
        out = Canvas(self.width, self.height)
        out.px = [[mapping.get(c, c) for c in row] for row in self.px]
        return out

    def png(self):
        def rgba(c):
            return bytes(PALETTE[c]) + b"\xff" if c else b"\x00\x00\x00\x00"
        return encode_rgba(self.width, self.height,
                           [b"".join(rgba(c) for c in row) for row in self.px])
