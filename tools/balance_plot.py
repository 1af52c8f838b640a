#!/usr/bin/env python3
"""Sums up `lab campaign --csv` files, one per seed: a Markdown table per chapter (tries, fight
minutes, account level, the hero's attack and health; min / median / max over the seeds) on
standard output, and with --svg a plot of the fight minutes and tries per chapter.

    tools/balance_plot.py seed1.csv seed2.csv ... [--svg docs/balance.svg]
"""
import argparse
import csv
import statistics
import sys
from collections import defaultdict

# The project's palette: ink, cream, text on cream, the main action and the neutral colour.
INK, CREAM, TEXT = "#1D1440", "#FFFAEC", "#5A3C58"
MINUTES, TRIES = "#FFAB1A", "#2A86F5"

COLUMNS = [
    ("tries", "tries", int),
    ("fight_minutes", "fight min", float),
    ("player_level", "account level", int),
    ("attack", "attack", int),
    ("health", "health", int),
    ("longest_level_seconds", "longest level s", float),
]


def read(paths):
    """Rows by chapter: one dict per seed that reached the chapter."""
    chapters = defaultdict(list)
    for path in paths:
        with open(path, newline="") as file:
            for row in csv.DictReader(file):
                chapters[int(row["chapter"])].append(row)
    return dict(sorted(chapters.items()))


def spread(values):
    return min(values), statistics.median(values), max(values)


def show(value):
    return f"{value:.1f}" if isinstance(value, float) and not value.is_integer() else f"{value:g}"


def table(chapters, seeds):
    header = ["chapter", "seeds cleared"] + [title for _, title, _ in COLUMNS]
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    for chapter, rows in chapters.items():
        cleared = sum(int(row["cleared"]) for row in rows)
        cells = [str(chapter), f"{cleared}/{seeds}"]
        for key, _, kind in COLUMNS:
            low, middle, high = spread([kind(row[key]) for row in rows])
            cells.append(f"{show(low)} / {show(middle)} / {show(high)}")
        lines.append("| " + " | ".join(cells) + " |")
    total = defaultdict(float)
    for rows in chapters.values():
        for row in rows:
            total[row["seed"]] += float(row["fight_minutes"])
    if total:
        low, middle, high = spread(list(total.values()))
        lines.append("")
        lines.append(f"Whole campaign: {low / 60:.2f} / {middle / 60:.2f} / {high / 60:.2f} hours of fight "
                     "(min / median / max).")
    return "\n".join(lines)


def svg(chapters):
    width, height, left, right, top, bottom = 760, 420, 70, 70, 50, 60
    plot_w, plot_h = width - left - right, height - top - bottom
    numbers = list(chapters)
    minutes = {c: spread([float(r["fight_minutes"]) for r in rows]) for c, rows in chapters.items()}
    tries = {c: spread([int(r["tries"]) for r in rows]) for c, rows in chapters.items()}
    top_minutes = max(1.0, max(high for _, _, high in minutes.values())) * 1.1
    top_tries = max(1, max(high for _, _, high in tries.values())) + 1
    step = plot_w / max(1, len(numbers))

    def x(index):
        return left + step * (index + 0.5)

    def y_minutes(value):
        return top + plot_h * (1 - value / top_minutes)

    def y_tries(value):
        return top + plot_h * (1 - value / top_tries)

    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="13">',
        f'<rect width="{width}" height="{height}" rx="16" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>',
        f'<text x="{width / 2}" y="30" text-anchor="middle" font-size="16" font-weight="bold" fill="{TEXT}">'
        "Fight minutes (bars: median, whiskers: min to max) and tries (dots) per chapter</text>",
        f'<line x1="{left}" y1="{top + plot_h}" x2="{left + plot_w}" y2="{top + plot_h}" stroke="{INK}" '
        'stroke-width="2"/>',
    ]
    for tick in range(0, 6):
        value = top_minutes * tick / 5
        y = y_minutes(value)
        out.append(f'<line x1="{left}" y1="{y:.1f}" x2="{left + plot_w}" y2="{y:.1f}" stroke="{TEXT}" '
                   'stroke-opacity="0.15"/>')
        out.append(f'<text x="{left - 8}" y="{y + 4:.1f}" text-anchor="end" fill="{MINUTES}">{value:.0f}</text>')
    for tick in range(0, top_tries + 1):
        y = y_tries(tick)
        out.append(f'<text x="{left + plot_w + 8}" y="{y + 4:.1f}" fill="{TRIES}">{tick}</text>')
    out.append(f'<text x="18" y="{top + plot_h / 2}" fill="{MINUTES}" transform="rotate(-90 18 {top + plot_h / 2})" '
               'text-anchor="middle">fight minutes</text>')
    out.append(f'<text x="{width - 14}" y="{top + plot_h / 2}" fill="{TRIES}" '
               f'transform="rotate(90 {width - 14} {top + plot_h / 2})" text-anchor="middle">tries</text>')
    for index, chapter in enumerate(numbers):
        low, middle, high = minutes[chapter]
        bar = step * 0.5
        out.append(f'<rect x="{x(index) - bar / 2:.1f}" y="{y_minutes(middle):.1f}" width="{bar:.1f}" '
                   f'height="{top + plot_h - y_minutes(middle):.1f}" fill="{MINUTES}" stroke="{INK}" '
                   'stroke-width="2"/>')
        out.append(f'<line x1="{x(index):.1f}" y1="{y_minutes(low):.1f}" x2="{x(index):.1f}" '
                   f'y2="{y_minutes(high):.1f}" stroke="{INK}" stroke-width="2"/>')
        t_low, t_middle, t_high = tries[chapter]
        out.append(f'<line x1="{x(index) + bar / 2 + 6:.1f}" y1="{y_tries(t_low):.1f}" '
                   f'x2="{x(index) + bar / 2 + 6:.1f}" y2="{y_tries(t_high):.1f}" stroke="{TRIES}" '
                   'stroke-width="2"/>')
        out.append(f'<circle cx="{x(index) + bar / 2 + 6:.1f}" cy="{y_tries(t_middle):.1f}" r="5" '
                   f'fill="{TRIES}" stroke="{INK}" stroke-width="1.5"/>')
        out.append(f'<text x="{x(index):.1f}" y="{top + plot_h + 20}" text-anchor="middle" fill="{TEXT}">'
                   f"{chapter}</text>")
    out.append(f'<text x="{left + plot_w / 2}" y="{height - 14}" text-anchor="middle" fill="{TEXT}">chapter</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("csv", nargs="+", help="lab campaign --csv files, one per seed")
    parser.add_argument("--svg", help="writes the plot here")
    args = parser.parse_args()
    chapters = read(args.csv)
    if not chapters:
        sys.exit("balance_plot: the files hold no chapter")
    print(table(chapters, len(args.csv)))
    if args.svg:
        with open(args.svg, "w") as file:
            file.write(svg(chapters))


if __name__ == "__main__":
    main()
