"""Writes the page's index.html with its style sheet and its scripts inside
it, each let in by its hash in the page's Content Security Policy: a page
opened from disk waits some 20 ms for each file it reads before its first
script can run, longer than the whole page takes to parse.

    python3 inline_page.py <index.html> <out index.html> <folder>...

Each `<link rel="stylesheet" href="F">` and `<script src="F"></script>` of
the page takes the text of F, the first found among the folders given.
"""
import base64
import hashlib
import pathlib
import re
import sys

source, target, *folders = sys.argv[1:]
page = pathlib.Path(source).read_text(encoding="utf-8")
hashes = {"script-src": [], "style-src": []}


def text_of(name, closing):
    for folder in folders:
        path = pathlib.Path(folder) / name
        if path.is_file():
            text = path.read_text(encoding="utf-8")
            # Either would end or upset the element that carries the text.
            for breaker in (closing, "<!--"):
                if breaker in text.lower():
                    sys.exit(f"inline_page.py: {name} holds \"{breaker}\" and cannot go inside the page")
            return text
    sys.exit(f"inline_page.py: {name} is in none of {', '.join(folders)}")


def inline(directive, tag):
    def replace(match):
        text = text_of(match.group(1), "</" + tag)
        digest = base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")
        hashes[directive].append(f"'sha256-{digest}'")
        return f"<{tag}>{text}</{tag}>"
    return replace


page = re.sub(r'<link rel="stylesheet" href="([^"]+)">', inline("style-src", "style"), page)
page = re.sub(r'<script src="([^"]+)"></script>', inline("script-src", "script"), page)


def let_in(match):
    directives = [directive.split() for directive in match.group(1).split(";")]
    for name, added in hashes.items():
        if added and not any(words[:1] == [name] for words in directives):
            sys.exit(f"inline_page.py: the page's Content Security Policy has no {name} to let its own in")
    return 'content="' + "; ".join(" ".join(words + hashes.get(words[0], [])) for words in directives if words) + '"'


page, policies = re.subn(r'(?<=http-equiv="Content-Security-Policy" )content="([^"]*)"', let_in, page)
if policies != 1:
    sys.exit("inline_page.py: the page has no Content Security Policy to let its scripts in")
pathlib.Path(target).write_text(page, encoding="utf-8")
