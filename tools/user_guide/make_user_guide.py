#!/usr/bin/env python3
"""Writes the user guide: the README's sections for users, as one HTML page.

usage: make_user_guide.py README.md OUTPUT.html SECTION...

The title and the opening paragraphs come first, then each named "## "
section in README order. Pictures are referred to by file name alone: they
are installed beside the page. Only the Markdown that the README uses is
understood: headings, paragraphs, numbered and dashed lists, fenced code,
tables, pictures, links, `code` and **strong**.
"""
import html
import re
import sys


def inline(text):
    parts = re.split(r"(`[^`]*`)", text)
    out = []
    for part in parts:
        if part.startswith("`") and part.endswith("`") and len(part) > 1:
            out.append("<code>" + html.escape(part[1:-1]) + "</code>")
            continue
        part = html.escape(part, quote=False)
        part = re.sub(r"!\[([^\]]*)\]\(([^)]*)\)",
                      lambda m: '<img src="%s" alt="%s">' % (m.group(2).rsplit("/", 1)[-1], m.group(1)), part)
        part = re.sub(r"\[([^\]]*)\]\(([^)]*)\)", r'<a href="\2">\1</a>', part)
        part = re.sub(r"\*\*([^*]+)\*\*", r"<strong>\1</strong>", part)
        out.append(part)
    return "".join(out)


def anchor(heading):
    """The id a heading gets, as the README's own links spell it."""
    text = re.sub(r"[^\w\- ]", "", heading.replace("`", "").lower())
    return text.replace(" ", "-")


def unlink_missing(page):
    """Links to sections the page leaves out become plain text."""
    ids = set(re.findall(r' id="([^"]*)"', page))
    return re.sub(r'<a href="#([^"]*)">(.*?)</a>',
                  lambda m: m.group(0) if m.group(1) in ids else m.group(2), page)


def table(rows):
    cells = [[c.strip() for c in row.strip().strip("|").split("|")] for row in rows]
    head, body = cells[0], cells[2:]
    out = ["<table>", "<tr>" + "".join("<th>%s</th>" % inline(c) for c in head) + "</tr>"]
    out += ["<tr>" + "".join("<td>%s</td>" % inline(c) for c in row) + "</tr>" for row in body]
    return "\n".join(out + ["</table>"])


def blocks(lines):
    out = []
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.strip():
            i += 1
        elif line.startswith("```"):
            end = next(j for j in range(i + 1, len(lines)) if lines[j].startswith("```"))
            out.append("<pre><code>" + html.escape("\n".join(lines[i + 1:end])) + "</code></pre>")
            i = end + 1
        elif line.startswith("#"):
            level = len(line) - len(line.lstrip("#"))
            text = line[level:].strip()
            out.append('<h%d id="%s">%s</h%d>' % (level, anchor(text), inline(text), level))
            i += 1
        elif line.startswith("|"):
            end = i
            while end < len(lines) and lines[end].startswith("|"):
                end += 1
            out.append(table(lines[i:end]))
            i = end
        elif re.match(r"(\d+\.|-) ", line):
            tag = "ol" if line[0].isdigit() else "ul"
            items = []
            while i < len(lines) and (re.match(r"(\d+\.|-) ", lines[i]) or lines[i].startswith("  ")):
                if re.match(r"(\d+\.|-) ", lines[i]):
                    items.append(lines[i].split(" ", 1)[1])
                else:
                    items[-1] += " " + lines[i].strip()
                i += 1
            out.append("<%s>\n%s\n</%s>" % (tag, "\n".join("<li>%s</li>" % inline(t) for t in items), tag))
        else:
            text = []
            while i < len(lines) and lines[i].strip() and not re.match(r"(#|```|\||\d+\. |- )", lines[i]):
                text.append(lines[i].strip())
                i += 1
            out.append("<p>%s</p>" % inline(" ".join(text)))
    return out


def main():
    readme, output, wanted = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(readme, encoding="utf-8") as f:
        lines = f.read().splitlines()
    sections = {}
    name = None
    for line in lines:
        if line.startswith("## "):
            name = line[3:].strip()
        sections.setdefault(name, []).append(line)
    missing = [w for w in wanted if w not in sections]
    if missing:
        sys.exit("make_user_guide: the README has no section " + ", ".join(missing))
    chosen = sections[None] + sum((sections[w] for w in wanted), [])
    title = html.escape(chosen[0].lstrip("# ").strip())
    page = ["<!DOCTYPE html>", '<html lang="en">', "<head>", '<meta charset="utf-8">',
            "<title>%s user guide</title>" % title,
            "<style>body{font-family:sans-serif;max-width:50em;margin:2em auto;padding:0 1em;line-height:1.4}"
            "table{border-collapse:collapse}td,th{border:1px solid #bbb;padding:.2em .5em;text-align:left}"
            "pre{background:#f4f4f4;padding:.5em;overflow:auto}img{max-width:100%}</style>",
            "</head>", "<body>"] + blocks(chosen) + ["</body>", "</html>", ""]
    with open(output, "w", encoding="utf-8") as f:
        f.write(unlink_missing("\n".join(page)))


if __name__ == "__main__":
    main()
